#include "MainWindow.h"

#include "BarGauge.h"
#include "CanvasImage.h"
#include "Centring.h"
#include "ColourConversion.h"
#include "ColourPanel.h"
#include "ColourSample.h"
#include "DesignFont.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "HelpDialog.h"
#include "MainWindowDesign.h"
#include "PictureKinds.h"
#include "PictureLoader.h"
#include "RawImage.h"
#include "RectangleShape.h"
#include "UserScrollBar.h"
#include "ValueColumnWidget.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>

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

void setColourOf(ColourPanel& panel, Colour colour)
{
    panel.setColor(toQColor(colour));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    createControls();
    m_mixer.reset();
    setStructureColour(makeColour(127, 127, 127));
    m_carrier.clear();
    setAcceptDrops(true); // files dropped from file managers and the shell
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

    setObjectName(QStringLiteral("Form1"));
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
        auto* label = new QLabel(QString::fromLatin1(heading.caption), this);
        styleLabel(*label, heading.font);
        label->move(heading.position);
        label->adjustSize();
        label->setVisible(heading.visible);
        label->setObjectName(QString::fromLatin1(heading.name));
        if (qstrcmp(heading.name, design.carryingHintName) == 0)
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

    for (RectangleShape* shape : windowShapes)
        shape->lower();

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
        // Every button picks.
        connectGuarded(image, &CanvasImage::pressed, [this](Qt::MouseButton, QPoint at) { pickColourAt(at); });
        break;
    case ImageRole::PickedColourStrip:
        m_pickedColourStrip = image;
        panel->setFilled(true); // the strip paints its own white background
        image->setCursor(Qt::PointingHandCursor);
        connectGuarded(image, &CanvasImage::clicked, [this] { stripClicked(); });
        break;
    }
}

void MainWindow::create(const ButtonDesign& design)
{
    auto* button = new QPushButton(QString::fromLatin1(design.caption), this);
    button->setGeometry(design.bounds);
    button->setFont(fontOf(mainWindowDesign().buttonFont));
    button->setObjectName(QString::fromLatin1(design.name));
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
    setColourOf(*panel, design.colour);
    panel->setCursor(Qt::PointingHandCursor);
    panel->setObjectName(QString::fromLatin1(design.name));

    switch (design.role) {
    case ColourPanelRole::StructureColour:
        m_structureColour = panel;
        connectGuarded(panel, &ColourPanel::clicked, [this] { structureClicked(); });
        break;
    case ColourPanelRole::MixedColour:
        m_mixedColour = panel;
        connectGuarded(panel, &ColourPanel::clicked, [this] { mixedClicked(); });
        break;
    case ColourPanelRole::Swatch:
        m_swatches.at(design.index) = panel;
        connectGuarded(panel, &ColourPanel::clicked, [this, index = design.index] { swatchClicked(index); });
        break;
    }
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
    column->setBarColor(toQColor(design.barColour));
    column->setValue(design.startValue);
    if (design.paint) {
        column->paintFrame()->setObjectName(QString::fromLatin1(design.paint->shapeName));
        column->paint()->setObjectName(QString::fromLatin1(design.paint->panelName));
        setColourOf(*column->paint(), design.paint->colour);
        connectGuarded(column->paint(), &ColourPanel::clicked, [this, slot = design.index] { paintClicked(slot); });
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
    setColourOf(*m_structureColour, colour);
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

void MainWindow::showPictureFile(const QString& fileName)
{
    // Read off the GUI thread; on failure the view keeps its content and the error box names the file.
    if (!m_pictureLoader) {
        m_pictureLoader = new PictureLoader(this);
        connect(m_pictureLoader, &PictureLoader::loaded, this, [this](const QImage& view) {
            m_pictureView->raster() = view;
            m_pictureView->update();
        });
    }
    m_pictureLoader->load(fileName);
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    const QList<QUrl> files = event->mimeData()->urls();
    runHandler([&] { openDroppedFiles(files); });
}

// --- colour samples --------------------------------------------------------------------

void MainWindow::saveSample(SampleSource source)
{
    // The dialog is modal: the colour cannot change meanwhile.
    const Colour colour = source == SampleSource::PickedColour ? stripColour() : colourOf(*m_swatches[0]);
    m_saveDialog->setFileName(QString::fromStdString(colourNumberText(colour)));
    if (!m_saveDialog->exec(this))
        return;
    // Always appended, whatever the chosen name ends with.
    m_saveDialog->setFileName(m_saveDialog->fileName() + QStringLiteral(".jpg"));
    writeColourSample(QFile::encodeName(m_saveDialog->fileName()).toStdString(),
                      {static_cast<std::uint8_t>(redOf(colour)), static_cast<std::uint8_t>(greenOf(colour)),
                       static_cast<std::uint8_t>(blueOf(colour))});
}

// --- help ------------------------------------------------------------------------------

void MainWindow::showHelp()
{
    // A fresh window each time; it frees itself when closed.
    auto* help = new HelpDialog(this);
    help->exec();
}

// --- carrying --------------------------------------------------------------------------

void MainWindow::showCarrying()
{
    m_carryingHint->setVisible(m_carrier.isCarrying());
}

void MainWindow::stripClicked()
{
    m_carrier.click(Place::Strip, stripColour());
    showCarrying();
}

void MainWindow::structureClicked()
{
    const ClickResult result = m_carrier.click(Place::Structure, colourOf(*m_structureColour));
    if (result.done == Role::Target)
        showInStructure(result.colour);
    showCarrying();
}

void MainWindow::mixedClicked()
{
    m_carrier.click(Place::Mixed, colourOf(*m_mixedColour));
    showCarrying();
}

void MainWindow::swatchClicked(int index)
{
    ColourPanel& swatch = *m_swatches.at(index);
    const ClickResult result = m_carrier.click(Place::Swatch, colourOf(swatch));
    if (result.done == Role::Target)
        setColourOf(swatch, result.colour);
    showCarrying();
}

// --- the paints ------------------------------------------------------------------------

void MainWindow::setMixedColour(Colour colour)
{
    setColourOf(*m_mixedColour, colour);
}

void MainWindow::shareScrolled(int slot, int share)
{
    setMixedColour(m_mixer.setPaintShare(slot, share));
}

void MainWindow::paintClicked(int slot)
{
    ValueColumnWidget& column = *m_shareColumns.at(slot - 1);
    const ClickResult result = m_carrier.click(Place::Paint, colourOf(*column.paint()));
    if (result.done != Role::Target)
        return; // nothing carried: no remix
    showCarrying();
    setColourOf(*column.paint(), result.colour);
    column.setBarColor(toQColor(result.colour));
    setMixedColour(m_mixer.setPaintColour(slot, result.colour));
}

} // namespace tintara
