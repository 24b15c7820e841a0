// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MainWindow.h"

#include "AlertLabel.h"
#include "BarGauge.h"
#include "CanvasImage.h"
#include "Centring.h"
#include "ColourConversion.h"
#include "ColourBookWindow.h"
#include "ColourExchange.h"
#include "ColourPanel.h"
#include "DesignFont.h"
#include "ErrorBox.h"
#include "Dialogs.h"
#include "HelpDialog.h"
#include "KeptColoursFile.h"
#include "MainWindowDesign.h"
#include "MeasuredPaints.h"
#include "MixingChoice.h"
#include "ModelDisplay.h"
#include "ModelEditor.h"
#include "PaintMatching.h"
#include "PicturePicking.h"
#include "QuestionBox.h"
#include "RawImage.h"
#include "RecipeText.h"
#include "RectangleShape.h"
#include "SampleSaving.h"
#include "UserScrollBar.h"
#include "ValueColumnWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QDir>
#include <QSettings>
#include <QShortcut>

namespace tintara {
namespace {

// A text of the design, in the user's language.
QString designText(const char* text)
{
    return QCoreApplication::translate("MainWindowDesign", text);
}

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

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_model(startState()), m_display(std::make_unique<ModelDisplay>(m_model))
{
    m_editor = std::make_unique<ModelEditor>(m_model, this);
    m_replaceQuestion = std::make_unique<QuestionBox>(this);
    m_replaceQuestion->setObjectName(QStringLiteral("replaceQuestion"));
    m_samples = std::make_unique<SampleSaving>(*m_replaceQuestion, this);
    createControls();
    createMixing();
    m_exchange = std::make_unique<ColourExchange>(*m_editor, *m_display, *m_picking, *m_matching, *m_mixing,
                                                  *m_replaceQuestion, this);
    connect(m_exchange.get(), &ColourExchange::addToBookAsked, this,
            guarded([this](const Paint& paint) { showBook().addColour(paint); }));
    connect(m_exchange.get(), &ColourExchange::bookAsked, this, guarded([this] { showBook(); }));
    connect(m_exchange.get(), &ColourExchange::paintBoxAsked, this, guarded([this](Colour target) { mixFromPaintBox(target); }));
    m_display->showAll();
    m_model.setObserver([this](const ModelChange& change) { m_display->show(change); });
    // A premix is named after its recipe, in the user's language.
    m_model.setPremixNamer([](const FourShares& parts, const WindowState& state) {
        std::array<std::string, 4> given;
        for (int k = 0; k < PaintMixer::SlotCount; ++k)
            given[k] = state.paints[k].name;
        return partsText(parts, paintNames(state.paintSet().colours, given)).toStdString();
    });
    m_model.book().setObserver([this](const BookChange& change) {
        if (m_book)
            m_book->showChange(change);
        if (m_kept)
            m_kept->keepBook(m_model.book());
    });
    createShortcuts();
    centreOnScreen(*this);
}

MainWindow::~MainWindow()
{
    // Nothing shows the model while its parts go.
    m_model.setObserver({});
    m_model.book().setObserver({});
}

// Where the book's window was left, kept beside the colours.
static QString bookPlaceFile(const KeptColoursFile& kept)
{
    return QDir(kept.folder()).filePath(QStringLiteral("windows.ini"));
}

void MainWindow::addFixedPalettes()
{
    // The measured paints are fitted when the book is first wanted, not at every start.
    if (m_model.book().ownCount() < m_model.book().paletteCount())
        return;
    std::vector<BookPalette> measured;
    for (const MeasuredPalette& palette : measuredPalettes())
        measured.push_back({palette.name, palette.paints});
    m_model.book().setFixedPalettes(std::move(measured));
}

void MainWindow::mixFromPaintBox(Colour target)
{
    addFixedPalettes();
    const ColourBook& book = m_model.book();
    const int box = book.paintBox();
    if (box < 0 || box >= book.paletteCount()) {
        m_matching->tell(tr("No paint box yet: choose a palette in the colour book (Ctrl+B) and \"Use as paint box\"."));
        return;
    }
    const BookPalette& palette = book.palette(box);
    const QString name = QString::fromStdString(palette.name);
    if (palette.entries.empty()) {
        //: %1: the name of the palette marked as the paint box.
        m_matching->tell(tr("The paint box \"%1\" holds no paints.").arg(name));
        return;
    }
    if (palette.entries.size() > std::size_t(MaxPaintBoxSize)) {
        //: %1: the name of the palette marked as the paint box; %2: the most paints a paint box holds; %n: how many it holds.
        m_matching->tell(tr("The paint box \"%1\" holds %Ln paints: at most %L2 can be chosen from.", nullptr,
                            int(palette.entries.size()))
                             .arg(name)
                             .arg(MaxPaintBoxSize));
        return;
    }
    m_matching->matchFromBox(target, {palette.entries.begin(), palette.entries.end()});
}

ColourBookWindow& MainWindow::bookWindow()
{
    if (!m_book) {
        addFixedPalettes();
        m_book = new ColourBookWindow(*m_editor, *m_replaceQuestion, this);
        if (m_kept)
            m_book->restoreGeometry(QSettings(bookPlaceFile(*m_kept), QSettings::IniFormat)
                                        .value(QStringLiteral("colour-book")).toByteArray());
        // The picture shown as the preview sees it; picking reads the raster itself.
        connect(m_book, &ColourBookWindow::previewChanged, this, guarded([this](const VisionPreview& preview) {
            if (preview.kind == ColourVision::Normal) {
                m_pictureView->setDisplayFilter({});
                return;
            }
            m_pictureView->setDisplayFilter([filter = VisionFilter(preview)](QImage& shown) {
                for (int y = 0; y < shown.height(); ++y)
                    filter.applyToRow(shown.scanLine(y), std::size_t(shown.width()));
            });
        }));
    }
    return *m_book;
}

ColourBookWindow& MainWindow::showBook()
{
    bookWindow().showBook();
    return *m_book;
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
    QPalette palette = designPalette();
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
        const QString caption = designText(heading.caption);
        QLabel* label = isHint ? new AlertLabel(caption, this) : new QLabel(caption, this);
        styleLabel(*label, heading.font);
        label->move(heading.position);
        label->adjustSize();
        label->setVisible(heading.visible);
        label->setObjectName(QString::fromLatin1(heading.name));
        if (isHint)
            m_display->setCarryingHint(label);
    }

    for (const WindowedDesign& windowed : design.windowed)
        std::visit([this](const auto& control) { create(control); }, windowed);

    m_picking->colourDialog()->setObjectName(QString::fromLatin1(design.colourDialogName));
    m_picking->openDialog()->setObjectName(QString::fromLatin1(design.openDialogName));
    m_samples->dialog()->setObjectName(QString::fromLatin1(design.saveDialogName));

    for (RectangleShape* shape : windowShapes)
        shape->lower();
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
        image->setAccessibleName(designText(design.accessibleName));
        m_picking = std::make_unique<PicturePicking>(*m_editor, image, this);
        m_pictureView = image;
        break;
    case ImageRole::PickedColourStrip:
        panel->setFilled(true); // the strip paints its own white background
        image->setCursor(Qt::PointingHandCursor);
        m_display->setStrip(image);
        addColourPlace({Place::Strip}, image, designText(design.accessibleName));
        break;
    }
}

void MainWindow::create(const ButtonDesign& design)
{
    auto* button = new QPushButton(designText(design.caption), this);
    button->setGeometry(design.bounds);
    button->setFont(fontOf(mainWindowDesign().buttonFont));
    button->setObjectName(QString::fromLatin1(design.name));
    button->setAccessibleName(designText(design.accessibleName));
    connect(button, &QPushButton::clicked, this, guarded([this, role = design.role] {
        switch (role) {
        case ButtonRole::Open: m_picking->openPicture(); break;
        case ButtonRole::Palette: m_picking->choosePaletteColour(); break;
        case ButtonRole::SaveStripColour: m_samples->save(m_model.state().picked); break;
        case ButtonRole::Help: showHelp(); break;
        case ButtonRole::SaveBigSwatchColour: m_samples->save(m_model.state().swatches[0].colour); break;
        }
    }));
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
    panel->setCursor(Qt::PointingHandCursor);
    panel->setObjectName(QString::fromLatin1(design.name));

    PlaceId place{Place::Swatch, design.index};
    switch (design.role) {
    case ColourPanelRole::StructureColour: place = {Place::Structure}; break;
    case ColourPanelRole::MixedColour: place = {Place::Mixed}; break;
    case ColourPanelRole::Swatch: break;
    }
    addColourPlace(place, panel, designText(design.accessibleName));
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
    column->setAccessibleName(designText(design.accessibleName));
    column->slider()->setAccessibleName(designText(design.accessibleName));
    column->gauge()->setAccessibleName(designText(design.accessibleName));
    column->setBarColour(toQColor(design.barColour));
    if (design.paint) {
        column->paintFrame()->setObjectName(QString::fromLatin1(design.paint->shapeName));
        column->paint()->setObjectName(QString::fromLatin1(design.paint->panelName));
        addColourPlace({Place::Paint, design.index}, column->paint(), designText(design.paint->accessibleName));
    }

    // One drag of a slider is one undo step: its moves fold together until it is let go.
    const auto merge = [slider = column->slider(), id = static_cast<int>(design.role) * 10 + design.index] {
        return StepMerge{id, slider->isSliderDown()};
    };
    if (isShare) {
        m_display->setShareColumn(design.index, column);
        connect(column, &ValueColumnWidget::userChanged, this, guarded([this, merge, slot = design.index](int share) {
            m_editor->edit(tr("Share of paint %1").arg(slot),
                           [slot, share](WindowModel& model) { model.setShare(slot, share); }, merge());
        }));
    } else {
        m_display->setChannelColumn(design.index, column);
        connect(column, &ValueColumnWidget::userChanged, this,
                guarded([this, merge, channel = design.index](int value) {
                    m_editor->edit(tr("Colour structure"),
                                   [channel, value](WindowModel& model) { model.setChannel(channel, value); }, merge());
                }));
    }
}

void MainWindow::addColourPlace(PlaceId place, ColourPlaceWidget* widget, const QString& accessibleName)
{
    m_display->addPlace(place, widget);
    widget->setAccessibleName(accessibleName);
    // Every colour in reach of the keyboard: a row is one stop for Tab, its arrows move along it.
    switch (place.kind) {
    case Place::Swatch: m_swatchKeys.add(widget); break;
    case Place::Paint: m_paintKeys.add(widget); break;
    default: widget->setFocusPolicy(Qt::TabFocus); break;
    }
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            guarded([this, place, widget](QPoint at) { m_exchange->showMenu(place, widget->mapToGlobal(at)); }));
    widget->setDragEnabled(true);
    connect(widget, &ColourPlaceWidget::clicked, this, guarded([this, place] { colourPlaceClicked(place); }));
}

void MainWindow::createShortcuts()
{
    const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
        {QKeySequence::Open, [this] { m_picking->openPicture(); }},
        {QKeySequence(Qt::Key_F1), [this] { showHelp(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); }}, // not every desktop's key scheme has one for Quit
        {QKeySequence(Qt::Key_Escape),
         [this] {
             m_matching->cancel();
             m_picking->cancelScreenPick();
             m_model.letGo();
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_M), [this] { m_matching->match(m_model.colourAt({Place::Structure})); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), [this] { m_mixing->switchModel(); }},
        {MixFromPaintBoxKey, [this] { mixFromPaintBox(m_model.colourAt({Place::Structure})); }},
        {QKeySequence(Qt::CTRL | Qt::Key_L), [this] { m_exchange->enterColour(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_B), [this] { showBook(); }},
        {QKeySequence(Qt::Key_L), [this] { m_picking->openLoupe(); }},
        {QKeySequence(Qt::Key_P), [this] { m_picking->pickFromScreen(); }},
        {QKeySequence::Copy, [this] { m_exchange->copyStructureColour(); }},
        {QKeySequence::Paste, [this] { m_exchange->paste(); }},
    };
    for (const auto& [keys, handler] : shortcuts)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, guarded(handler));
}

// How the paints mix, in words beside the mixer's heading while they mix like
// paint; and how close "Mix from the paints" came, in one line under both
// panels, ending under the mixed colour.
void MainWindow::createMixing()
{
    auto* words = new QLabel(tr("like paint"), this);
    words->setObjectName(QStringLiteral("mixingModel"));
    words->setGeometry(736, 51, 104, 17);
    words->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setMixingWords(words);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("mixResult"));
    text->setAccessibleName(tr("How close the mixture comes"));
    text->setGeometry(376, 464, 465, 17);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_matching = std::make_unique<PaintMatching>(*m_editor, text, this);
    m_mixing = std::make_unique<MixingChoice>(*m_editor, *m_display, this);
}

void MainWindow::showHelp()
{
    // A fresh window each time; it frees itself when closed.
    auto* help = new HelpDialog(this);
    help->exec();
}

// Picking up a colour is no step; dropping it is.
void MainWindow::colourPlaceClicked(PlaceId place)
{
    if (!m_model.carrier().isCarrying() || !WindowModel::takesColours(place)) {
        m_model.click(place);
        return;
    }
    m_editor->edit(tr("Drop on %1").arg(m_display->nameOf(place)),
                   [place](WindowModel& model) { model.click(place); });
}

void MainWindow::openNamedFile(const QUrl& file)
{
    m_picking->openNamedFile(file);
}

void MainWindow::keepColoursIn(const QString& folder)
{
    auto kept = std::make_unique<KeptColoursFile>(folder, this);
    // Two windows never silently overwrite each other's colours: this one keeps none.
    if (!kept->claim())
        return;
    // Restored before they are kept: what was just read is not written again.
    if (const std::optional<WindowState> state = kept->load())
        m_model.restore(*state);
    if (std::optional<ColourBook> book = kept->loadBook())
        m_model.book().restore(std::move(*book));
    m_kept = std::move(kept);
    connect(&m_editor->history(), &QUndoStack::indexChanged, m_kept.get(),
            guarded([this] { m_kept->keep(m_model.state()); }));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_kept)
        m_kept->flush();
    // The book is a part of this window: the program ends with it, and it is
    // shown where it was left at the next start.
    if (m_book) {
        if (m_kept)
            QSettings(bookPlaceFile(*m_kept), QSettings::IniFormat)
                .setValue(QStringLiteral("colour-book"), m_book->saveGeometry());
        m_book->close();
    }
    QWidget::closeEvent(event);
}

} // namespace tintara
