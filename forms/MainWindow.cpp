// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MainWindow.h"

#include "AlertLabel.h"
#include "BarGauge.h"
#include "CanvasImage.h"
#include "Centring.h"
#include "ColourConversion.h"
#include "ColourPanel.h"
#include "ColourSample.h"
#include "ColourText.h"
#include "DesignFont.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "HelpDialog.h"
#include "MainWindowDesign.h"
#include "PictureKinds.h"
#include "PictureLoader.h"
#include "QuestionBox.h"
#include "RawImage.h"
#include "RectangleShape.h"
#include "UserScrollBar.h"
#include "ValueColumnWidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include <type_traits>

namespace tintara {
namespace {

QFont fontOf(const FontDesign& font)
{
    return designFont(QString::fromLatin1(font.family), font.pixelHeight);
}

void styleLabel(QLabel& label, const FontDesign& font)
{
    label.setFont(fontOf(font));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, toQColor(font.colour));
    label.setPalette(palette);
}

Colour colourOf(const ColourPanel& panel)
{
    return fromQColor(panel.color());
}

constexpr char PaletteFilter[] = "GIMP Palette (*.gpl)|*.gpl";

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    createControls();
    m_mixer.reset();
    setStructureColour(makeColour(127, 127, 127));
    m_carrier.clear();
    setAcceptDrops(true); // files and colours dropped from other programs
    createShortcuts();
    centreOnScreen(*this);
}

MainWindow::~MainWindow() = default;

template <typename Sender, typename Signal, typename Handler>
void MainWindow::connectGuarded(Sender* sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [handler](const auto&... arguments) {
        runHandler([&] {
            // A handler may take fewer arguments than the signal carries, as Qt's own connections allow.
            if constexpr (std::is_invocable_v<Handler, decltype(arguments)...>)
                handler(arguments...);
            else
                handler();
        });
    });
}

void MainWindow::createControls()
{
    const MainWindowDesign& design = mainWindowDesign();

    setObjectName(QString::fromLatin1(design.windowName));
    setWindowTitle(QStringLiteral("Tintara"));
    const QSize iconSize(design.iconSize, design.iconSize);
    setWindowIcon(QPixmap::fromImage(loadRawImage(QString::fromLatin1(design.icon), iconSize, QImage::Format_RGBA8888)));
    setFixedSize(MainWindowWidth, MainWindowHeight);
    setFont(fontOf(design.windowFont));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    std::vector<RectangleShape*> windowShapes;
    for (const ShapeDesign& shape : design.shapes) {
        auto* widget = new RectangleShape(this);
        widget->setGeometry(shape.bounds);
        widget->setObjectName(QString::fromLatin1(shape.name));
        windowShapes.push_back(widget);
    }
    for (const LabelDesign& heading : design.headings) {
        const bool isHint = qstrcmp(heading.name, design.carryingHintName) == 0;
        const QString caption = QString::fromLatin1(heading.caption);
        QLabel* label = isHint ? new AlertLabel(caption, this) : new QLabel(caption, this);
        styleLabel(*label, heading.font);
        label->move(heading.position);
        label->adjustSize();
        label->setVisible(heading.visible);
        label->setObjectName(QString::fromLatin1(heading.name));
        if (isHint)
            m_carryingHint = label;
    }

    for (const WindowedDesign& windowed : design.windowed)
        std::visit([this](const auto& control) { create(control); }, windowed);

    m_colourDialog = new ColourDialog(this);
    m_colourDialog->setObjectName(QString::fromLatin1(design.colourDialogName));
    m_openDialog = new OpenFileDialog(this);
    m_openDialog->setFilter(openDialogFilter());
    m_openDialog->setObjectName(QString::fromLatin1(design.openDialogName));
    m_saveDialog = new SaveFileDialog(this);
    m_saveDialog->setObjectName(QString::fromLatin1(design.saveDialogName));
    m_paletteSaveDialog = new SaveFileDialog(this);
    m_paletteSaveDialog->setFilter(QString::fromLatin1(PaletteFilter));
    m_paletteSaveDialog->setObjectName(QStringLiteral("paletteSaveDialog"));
    m_paletteOpenDialog = new OpenFileDialog(this);
    m_paletteOpenDialog->setFilter(QString::fromLatin1(PaletteFilter));
    m_paletteOpenDialog->setObjectName(QStringLiteral("paletteOpenDialog"));
    m_replaceQuestion = new QuestionBox(this);
    m_replaceQuestion->setObjectName(QStringLiteral("replaceQuestion"));

    for (RectangleShape* shape : windowShapes)
        shape->lower();

    for (const PlaceWidget& place : m_places)
        describe(place.place);

    std::array<PaintSlot, PaintMixer::SlotCount> startPaints{};
    for (int k = 0; k < PaintMixer::SlotCount; ++k)
        startPaints[k] = {colourOf(*m_shareColumns[k]->paint()), m_shareColumns[k]->value()};
    m_mixer = PaintMixer(startPaints);
}

void MainWindow::create(const ImagePanelDesign& design)
{
    auto* panel = new ColourPanel(this);
    panel->setGeometry(design.bounds);
    panel->setObjectName(QString::fromLatin1(design.panelName));
    auto* image = new CanvasImage(panel);
    image->setGeometry(0, 0, design.bounds.width(), design.bounds.height());
    image->setObjectName(QString::fromLatin1(design.imageName));
    if (design.picture)
        image->setPicture(loadRawImage(QString::fromLatin1(design.picture), design.bounds.size(), QImage::Format_RGB888));
    else
        image->clearPicture(design.bounds.size());

    switch (design.role) {
    case ImageRole::PictureView:
        m_pictureView = image;
        image->setAccessibleName(QString::fromLatin1(design.accessibleName));
        // Every button picks.
        connectGuarded(image, &CanvasImage::pressed, [this](Qt::MouseButton, QPoint at) { pickColourAt(at); });
        break;
    case ImageRole::PickedColourStrip:
        m_pickedColourStrip = image;
        panel->setFilled(true); // the strip paints its own white background
        image->setCursor(Qt::PointingHandCursor);
        addColourPlace({Place::Strip}, image, QString::fromLatin1(design.accessibleName));
        break;
    }
}

void MainWindow::create(const ButtonDesign& design)
{
    auto* button = new QPushButton(QString::fromLatin1(design.caption), this);
    button->setGeometry(design.bounds);
    button->setFont(fontOf(mainWindowDesign().buttonFont));
    button->setObjectName(QString::fromLatin1(design.name));
    button->setAccessibleName(QString::fromLatin1(design.accessibleName));
    const auto handler = [this, role = design.role] {
        switch (role) {
        case ButtonRole::Open: openPicture(); break;
        case ButtonRole::Palette: choosePaletteColour(); break;
        case ButtonRole::SaveStripColour: saveSample(SampleSource::PickedColour); break;
        case ButtonRole::Help: showHelp(); break;
        case ButtonRole::SaveBigSwatchColour: saveSample(SampleSource::BigSwatch); break;
        }
    };
    connectGuarded(button, &QPushButton::clicked, handler);
    if (design.role == ButtonRole::Open)
        button->setFocus();
}

void MainWindow::create(const ColourPanelDesign& design)
{
    QWidget* parent = this;
    if (design.framePanelName) {
        auto* frame = new ColourPanel(this);
        frame->setGeometry(design.frameBounds);
        frame->setObjectName(QString::fromLatin1(design.framePanelName));
        auto* shape = new RectangleShape(frame); // fills the frame: its outline is the swatch's border
        shape->setGeometry(0, 0, design.frameBounds.width(), design.frameBounds.height());
        shape->setObjectName(QString::fromLatin1(design.frameShapeName));
        parent = frame;
    }
    auto* panel = new ColourPanel(parent);
    panel->setGeometry(design.bounds);
    panel->setFilled(true);
    panel->setColor(toQColor(design.colour));
    panel->setCursor(Qt::PointingHandCursor);
    panel->setObjectName(QString::fromLatin1(design.name));

    ColourPlace place{Place::Swatch, design.index};
    switch (design.role) {
    case ColourPanelRole::StructureColour:
        m_structureColour = panel;
        place = {Place::Structure};
        break;
    case ColourPanelRole::MixedColour:
        m_mixedColour = panel;
        place = {Place::Mixed};
        break;
    case ColourPanelRole::Swatch:
        m_swatches.at(design.index) = panel;
        break;
    }
    addColourPlace(place, panel, QString::fromLatin1(design.accessibleName));
}

void MainWindow::addColourPlace(ColourPlace place, ColourPlaceWidget* widget, const QString& accessibleName)
{
    m_places.push_back({place, widget});
    widget->setAccessibleName(accessibleName);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(widget, &QWidget::customContextMenuRequested,
                   [this, place, widget](QPoint at) { showColourMenu(place, widget->mapToGlobal(at)); });
    widget->setDragEnabled(true);
    connectGuarded(widget, &ColourPlaceWidget::clicked, [this, place] { colourPlaceClicked(place); });
}

void MainWindow::createShortcuts()
{
    const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
        {QKeySequence::Open, [this] { openPicture(); }},
        {QKeySequence(Qt::Key_F1), [this] { showHelp(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); }}, // not every desktop's key scheme has one for Quit
        {QKeySequence(Qt::Key_Escape), [this] { letGoOfCarriedColour(); }},
        {QKeySequence::Copy, [this] { copyColour(colourOf(*m_structureColour), false); }},
        {QKeySequence::Paste, [this] { paste(); }},
    };
    for (const auto& [keys, handler] : shortcuts)
        connectGuarded(new QShortcut(keys, this), &QShortcut::activated, handler);
}

void MainWindow::create(const ColumnDesign& design)
{
    constexpr int Width = 54, Height = 338, Top = 86;
    const bool isShare = design.role == ColumnRole::Share;
    auto* column = new ValueColumnWidget(design.range, design.height,
                                         isShare ? ValueColumnWidget::Caption::Percent : ValueColumnWidget::Caption::Value,
                                         design.paint != nullptr, this);
    column->setGeometry(design.left, Top, Width, Height);
    column->setObjectName(QString::fromLatin1(design.panelName));
    styleLabel(*column->caption(), mainWindowDesign().columnCaptionFont);
    column->caption()->setObjectName(QString::fromLatin1(design.captionName));
    column->gauge()->setObjectName(QString::fromLatin1(design.gaugeName));
    column->slider()->setObjectName(QString::fromLatin1(design.sliderName));
    column->setAccessibleName(QString::fromLatin1(design.accessibleName));
    column->slider()->setAccessibleName(QString::fromLatin1(design.accessibleName));
    column->gauge()->setAccessibleName(QString::fromLatin1(design.accessibleName));
    column->setBarColor(toQColor(design.barColour));
    column->setValue(design.startValue);
    if (design.paint) {
        column->paintFrame()->setObjectName(QString::fromLatin1(design.paint->shapeName));
        column->paint()->setObjectName(QString::fromLatin1(design.paint->panelName));
        column->paint()->setColor(toQColor(design.paint->colour));
        addColourPlace({Place::Paint, design.index}, column->paint(), QString::fromLatin1(design.paint->accessibleName));
    }

    if (isShare) {
        m_shareColumns.at(design.index - 1) = column;
        connectGuarded(column, &ValueColumnWidget::userChanged,
                       [this, slot = design.index](int share) { shareScrolled(slot, share); });
    } else {
        m_channelColumns.at(design.index) = column;
        connectGuarded(column, &ValueColumnWidget::userChanged, [this](int) { channelScrolled(); });
    }
}

// --- the colour structure and the picked colour ----------------------------------------

void MainWindow::setStructureColour(Colour colour)
{
    showColour(*m_structureColour, colour);
}

// The columns follow a colour given to the structure.
void MainWindow::showInStructure(Colour colour)
{
    const int channels[ChannelCount] = {redOf(colour), greenOf(colour), blueOf(colour)};
    for (int i = 0; i < ChannelCount; ++i)
        m_channelColumns[i]->setValue(channels[i]);
    setStructureColour(colour);
}

// The moved column already shows its value; the structure colour follows all three.
void MainWindow::channelScrolled()
{
    setStructureColour(makeColour(m_channelColumns[0]->value(), m_channelColumns[1]->value(),
                                  m_channelColumns[2]->value()));
}

Colour MainWindow::stripColour() const
{
    return fromQColor(m_pickedColourStrip->canvas().brushColor());
}

void MainWindow::fillStrip(Colour colour)
{
    Canvas& canvas = m_pickedColourStrip->canvas();
    canvas.setBrushColor(toQColor(colour));
    canvas.fillRect(m_pickedColourStrip->rect());
    m_pickedColourStrip->update();
    describe({Place::Strip});
}

// A colour picked from the picture or chosen in the palette goes to the strip
// and to the colour structure.
void MainWindow::takeColour(Colour colour)
{
    fillStrip(colour);
    showInStructure(colour);
}

void MainWindow::pickColourAt(QPoint at)
{
    takeColour(fromQColor(m_pictureView->canvas().pixel(at)));
}

void MainWindow::choosePaletteColour()
{
    m_colourDialog->setColor(toQColor(stripColour()));
    if (!m_colourDialog->exec(this))
        return;
    takeColour(fromQColor(m_colourDialog->color()));
}

// --- the picture view ------------------------------------------------------------------

void MainWindow::openPicture()
{
    if (m_openDialog->exec(this))
        showPictureFile(m_openDialog->fileName());
}

// Pictures are read off the GUI thread; on failure the view keeps its content
// and the error box names the file.
PictureLoader& MainWindow::pictureLoader()
{
    if (!m_pictureLoader) {
        m_pictureLoader = new PictureLoader(this);
        connect(m_pictureLoader, &PictureLoader::loaded, this, [this](const QImage& view) {
            m_pictureView->raster() = view;
            m_pictureView->update();
        });
    }
    return *m_pictureLoader;
}

void MainWindow::showPictureFile(const QString& fileName)
{
    pictureLoader().load(fileName);
}

void MainWindow::showPictureBytes(const QByteArray& bytes, const QString& name)
{
    pictureLoader().load(bytes, name);
}

void MainWindow::openDroppedFiles(const QList<QUrl>& files)
{
    activateWindow();
    if (files.isEmpty())
        return;
    // Only the first file counts; its whole name, however long.
    const QString fileName = localFileOfDroppedUrl(files.constFirst());
    if (fileName.isEmpty() || !isDroppablePictureName(fileName))
        return;
    m_openDialog->setFileName(fileName); // the next OPEN starts from it
    showPictureFile(fileName);
}

// --- colour samples --------------------------------------------------------------------

void MainWindow::saveSample(SampleSource source)
{
    // The dialog is modal: the colour cannot change meanwhile.
    const Colour colour = source == SampleSource::PickedColour ? stripColour() : colourOf(*m_swatches[0]);
    m_saveDialog->setFileName(QString::fromStdString(colourNumberText(colour)));
    if (!m_saveDialog->exec(this))
        return;
    const std::string path = sampleFileName(QFile::encodeName(m_saveDialog->fileName()).toStdString());
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(path));
    m_saveDialog->setFileName(fileName);
    if (!mayReplace(fileName, QStringLiteral("the new colour sample")))
        return;
    writeColourSample(path, {static_cast<std::uint8_t>(redOf(colour)), static_cast<std::uint8_t>(greenOf(colour)),
                             static_cast<std::uint8_t>(blueOf(colour))});
}

bool MainWindow::mayReplace(const QString& fileName, const QString& replacement)
{
    // A folder of that name is not a file to lose: writing it reports the error.
    const QFileInfo existing(fileName);
    if (!existing.exists() || existing.isDir())
        return true;
    m_replaceQuestion->setText(QStringLiteral("A file named \"%1\" already exists. Replace it with %2?")
                                   .arg(QDir::cleanPath(existing.absoluteFilePath()), replacement));
    return m_replaceQuestion->exec(this);
}

// --- help ------------------------------------------------------------------------------

void MainWindow::showHelp()
{
    // A fresh window each time; it frees itself when closed.
    auto* help = new HelpDialog(this);
    help->exec();
}

// --- colour places and carrying ----------------------------------

void MainWindow::showColour(ColourPanel& panel, Colour colour)
{
    panel.setColor(toQColor(colour));
    for (const PlaceWidget& place : m_places)
        if (place.widget == &panel)
            describe(place.place);
}

void MainWindow::describe(ColourPlace place)
{
    for (const PlaceWidget& shown : m_places)
        if (shown.place.kind == place.kind && shown.place.index == place.index)
            shown.widget->setAccessibleDescription(QString::fromStdString(spokenColourText(colourAt(place))));
}

Colour MainWindow::colourAt(ColourPlace place) const
{
    switch (place.kind) {
    case Place::Strip: return stripColour();
    case Place::Structure: return colourOf(*m_structureColour);
    case Place::Mixed: return colourOf(*m_mixedColour);
    case Place::Swatch: return colourOf(*m_swatches.at(place.index));
    case Place::Paint: return colourOf(*m_shareColumns.at(place.index - 1)->paint());
    }
    return colours::black;
}

bool MainWindow::takesColours(ColourPlace place)
{
    return rolesOf(place.kind).whenCarrying == Role::Target;
}

std::optional<MainWindow::ColourPlace> MainWindow::colourPlaceAt(QPoint at) const
{
    const QWidget* child = childAt(at);
    for (const PlaceWidget& place : m_places)
        if (place.widget == child)
            return place.place;
    return std::nullopt;
}

void MainWindow::dropColourOn(ColourPlace place, Colour colour)
{
    switch (place.kind) {
    case Place::Structure:
        showInStructure(colour);
        break;
    case Place::Swatch:
        showColour(*m_swatches.at(place.index), colour);
        break;
    case Place::Paint: {
        ValueColumnWidget& column = *m_shareColumns.at(place.index - 1);
        showColour(*column.paint(), colour);
        column.setBarColor(toQColor(colour));
        setMixedColour(m_mixer.setPaintColour(place.index, colour));
        break;
    }
    case Place::Strip:
    case Place::Mixed:
        break; // carrying never drops here
    }
}

void MainWindow::showCarrying()
{
    m_carryingHint->setVisible(m_carrier.isCarrying());
}

void MainWindow::colourPlaceClicked(ColourPlace place)
{
    const ClickResult result = m_carrier.click(place.kind, colourAt(place));
    if (result.done == Role::Target)
        dropColourOn(place, result.colour);
    showCarrying();
}

void MainWindow::letGoOfCarriedColour()
{
    m_carrier.clear();
    showCarrying();
}

// --- the paints ------------------------------------------------------------------------

void MainWindow::setMixedColour(Colour colour)
{
    showColour(*m_mixedColour, colour);
}

void MainWindow::shareScrolled(int slot, int share)
{
    setMixedColour(m_mixer.setPaintShare(slot, share));
}

} // namespace tintara
