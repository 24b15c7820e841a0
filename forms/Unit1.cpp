#include "Unit1.h"

#include "ColourConversion.h"
#include "ColourSample.h"
#include "DesignFont.h"
#include "Dialogs.h"
#include "DroppedFile.h"
#include "ErrorBox.h"
#include "Gauge.h"
#include "Image.h"
#include "Panel.h"
#include "PictureReader.h"
#include "RawImage.h"
#include "ScrollBar.h"
#include "Shape.h"
#include "Unit1Design.h"
#include "Unit2.h"
#include "ValueColumn.h"

#include <QFile>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tintara {
namespace {

QFont FontOf(const TFontDesign& font)
{
    return DesignFont(QString::fromLatin1(font.Family), font.PixelHeight);
}

// A label sized to its text, as captions are shown everywhere in the window.
void SetCaption(QLabel& label, const std::string& text)
{
    label.setText(QString::fromStdString(text));
    label.adjustSize();
}

QLabel* MakeLabel(QWidget* parent, const TFontDesign& font)
{
    auto* label = new QLabel(parent);
    label->setFont(FontOf(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Colour));
    label->setPalette(palette);
    return label;
}

constexpr int ChannelColumns = 3;

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    CreateComponents();
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::Register(QObject* component, const char* name)
{
    component->setObjectName(QString::fromLatin1(name));
    components_.insert(component->objectName(), component);
}

template <typename Sender, typename Signal>
void TForm1::Wire(Sender* sender, Signal signal, void (TForm1::*handler)())
{
    if (handler)
        connect(sender, signal, this, [this, handler] { RunHandler([&] { (this->*handler)(); }); });
}

void TForm1::CreateComponents()
{
    const TForm1Design& design = Form1Design();

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tintara"));
    const QSize iconSize(design.IconSize, design.IconSize);
    setWindowIcon(QPixmap::fromImage(LoadRawImage(QString::fromLatin1(design.Icon), iconSize, QImage::Format_RGBA8888)));
    setFixedSize(FormClientWidth, FormClientHeight);
    setFont(FontOf(design.WindowFont));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    std::vector<TShape*> windowShapes;
    for (const TShapeDesign& shape : design.Shapes) {
        auto* widget = new TShape(this);
        widget->setGeometry(shape.Bounds);
        Register(widget, shape.Name);
        windowShapes.push_back(widget);
    }
    for (const TLabelDesign& heading : design.Headings) {
        QLabel* label = MakeLabel(this, heading.Font);
        label->move(heading.Position);
        SetCaption(*label, heading.Caption);
        label->setVisible(heading.Visible);
        Register(label, heading.Name);
    }

    for (const TWindowedDesign& windowed : design.Windowed)
        std::visit([this](const auto& control) { Create(control); }, windowed);

    ColorDialog1 = new TColorDialog(this);
    Register(ColorDialog1, "ColorDialog1");
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->Filter = QString::fromLatin1(design.OpenDialogFilter);
    Register(OpenDialog1, "OpenDialog1");
    SaveDialog1 = new TSaveDialog(this);
    Register(SaveDialog1, "SaveDialog1");

    for (TShape* shape : windowShapes)
        shape->lower();

    Panel15 = Component<TPanel>(QStringLiteral("Panel15"));
    Panel16 = Component<TPanel>(QStringLiteral("Panel16"));
    Label9 = Component<QLabel>(QStringLiteral("Label9"));
    Image1 = Component<TImage>(QStringLiteral("Image1"));
    Image2 = Component<TImage>(QStringLiteral("Image2"));

    std::array<TPaintSlot, TPaintMixer::SlotCount> startPaints{};
    for (int k = 0; k < TPaintMixer::SlotCount; ++k)
        startPaints[k] = {FromQColor(paints_[k].Panel->Color()), paints_[k].Column->Gauge->Progress()};
    mixer_ = TPaintMixer(startPaints);

    Component<QPushButton>(QStringLiteral("Button1"))->setFocus();
}

void TForm1::Create(const TImagePanelDesign& design)
{
    auto* panel = new TPanel(this);
    panel->setGeometry(design.Bounds);
    Register(panel, design.PanelName);
    auto* image = new TImage(panel);
    image->setGeometry(0, 0, design.Bounds.width(), design.Bounds.height());
    if (design.Picture)
        image->SetPicture(LoadRawImage(QString::fromLatin1(design.Picture), design.Bounds.size(), QImage::Format_RGB888));
    else
        image->ClearPicture(design.Bounds.size());
    Register(image, design.ImageName);
    if (const auto handler = design.OnMouseDown) {
        connect(image, &TImage::MouseDown, this, [this, handler](Qt::MouseButton button, int x, int y) {
            RunHandler([&] { (this->*handler)(button, x, y); });
        });
    }
    if (design.OnClick) {
        panel->SetPaintsOwnColor(true); // the strip paints its own white background
        image->setCursor(Qt::PointingHandCursor);
        Wire(image, &TImage::Click, design.OnClick);
    }
}

void TForm1::Create(const TButtonDesign& design)
{
    auto* button = new QPushButton(QString::fromLatin1(design.Caption), this);
    button->setGeometry(design.Bounds);
    button->setFont(FontOf(Form1Design().ButtonFont));
    Register(button, design.Name);
    Wire(button, &QPushButton::clicked, design.OnClick);
}

void TForm1::Create(const TColourPanelDesign& design)
{
    QWidget* parent = this;
    if (design.FramePanelName) {
        auto* frame = new TPanel(this);
        frame->setGeometry(design.FrameBounds);
        Register(frame, design.FramePanelName);
        auto* shape = new TShape(frame); // fills the frame: its outline is the swatch's border
        shape->setGeometry(0, 0, design.FrameBounds.width(), design.FrameBounds.height());
        Register(shape, design.FrameShapeName);
        parent = frame;
    }
    auto* panel = new TPanel(parent);
    panel->setGeometry(design.Bounds);
    panel->SetPaintsOwnColor(true);
    panel->SetColor(ToQColor(design.Colour));
    panel->setCursor(Qt::PointingHandCursor);
    Register(panel, design.Name);
    Wire(panel, &TPanel::Click, design.OnClick);
}

void TForm1::Create(const TColumnDesign& design)
{
    constexpr int Width = 54, Height = 338, Top = 86;
    auto* panel = new TPanel(this);
    panel->setGeometry(design.Left, Top, Width, Height);
    Register(panel, design.PanelName);

    const TForm1Design& form = Form1Design();
    QLabel* label = MakeLabel(panel, form.ColumnLabelFont);
    label->move(5, 2);
    SetCaption(*label, value_column::LabelText(design.StartValue));
    Register(label, design.LabelName);

    auto* gauge = new TGauge(panel);
    gauge->setGeometry(2, 25, 30, design.Height);
    gauge->SetRange(0, design.Range);
    gauge->SetProgress(design.StartValue);
    gauge->SetForeColor(ToQColor(design.BarColour));
    Register(gauge, design.GaugeName);

    const auto index = static_cast<std::size_t>(std::count_if(columns_.begin(), columns_.end(),
                                                              [](const TColumn& c) { return c.Gauge; }));
    TColumn& column = columns_.at(index);
    column = {label, gauge, nullptr, design.Range};

    if (design.Paint) {
        auto* frame = new TShape(panel);
        frame->setGeometry(2, 290, 30, 42);
        Register(frame, design.Paint->ShapeName);
        auto* paint = new TPanel(panel);
        paint->setGeometry(3, 291, 28, 40);
        paint->SetPaintsOwnColor(true);
        paint->SetColor(ToQColor(design.Paint->Colour));
        paint->setCursor(Qt::PointingHandCursor);
        Register(paint, design.Paint->PanelName);
        Wire(paint, &TPanel::Click, design.Paint->OnClick);
        paints_.at(index - ChannelColumns) = {paint, &column};
    }

    // Created after the paint, so that the paint comes first in the tab order.
    auto* scrollBar = new TScrollBar(panel);
    scrollBar->setGeometry(35, 25, 15, design.Height);
    scrollBar->setRange(0, design.Range);
    scrollBar->SetPosition(design.StartPosition);
    Register(scrollBar, design.ScrollBarName);
    Wire(scrollBar, &TScrollBar::Scroll, design.OnScroll);
    column.ScrollBar = scrollBar;
}

void TForm1::FormCreate()
{
    mixer_.Reset();
    SetColourOf(*Panel15, MakeColour(127, 127, 127));
    carrier_.Clear();
    DropPending = false;
    setAcceptDrops(true); // files dropped from file managers and the shell
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::FormDestroy()
{
    setAcceptDrops(false);
}

// --- value columns -----------------------------------------------------------

void TForm1::ReadChannelColumn(int channel)
{
    TColumn& column = columns_.at(channel);
    column.Gauge->SetProgress(value_column::ValueFromPosition(column.Range, column.ScrollBar->Position()));
    SetCaption(*column.Label, value_column::LabelText(column.Gauge->Progress()));
    SetColourOf(*Panel15, MakeColour(columns_[0].Gauge->Progress(), columns_[1].Gauge->Progress(),
                                     columns_[2].Gauge->Progress()));
}

void TForm1::ReadShareColumn(int slot)
{
    TColumn& column = *paints_.at(slot - 1).Column;
    column.Gauge->SetProgress(value_column::ValueFromPosition(column.Range, column.ScrollBar->Position()));
    SetCaption(*column.Label, value_column::LabelText(column.Gauge->PercentDone()));
    SetColourOf(*Panel16, mixer_.SetPaintShare(slot, column.Gauge->Progress()));
}

void TForm1::WriteChannelColumns(TColor colour)
{
    const int channels[ChannelColumns] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
    for (int i = 0; i < ChannelColumns; ++i) {
        TColumn& column = columns_[i];
        column.ScrollBar->SetPosition(value_column::PositionFromValue(column.Range, channels[i]));
        column.Gauge->SetProgress(channels[i]);
        SetCaption(*column.Label, value_column::LabelText(channels[i]));
    }
}

void TForm1::ScrollBar1Scroll() { ReadChannelColumn(0); }
void TForm1::ScrollBar2Scroll() { ReadChannelColumn(1); }
void TForm1::ScrollBar3Scroll() { ReadChannelColumn(2); }
void TForm1::ScrollBar4Scroll() { ReadShareColumn(1); }
void TForm1::ScrollBar5Scroll() { ReadShareColumn(2); }
void TForm1::ScrollBar6Scroll() { ReadShareColumn(3); }
void TForm1::ScrollBar7Scroll() { ReadShareColumn(4); }

// --- the structure colour, the strip and the picture ----------------------------

TColor TForm1::StripColour() const
{
    return FromQColor(Image2->Canvas().BrushColor());
}

void TForm1::FillStrip(TColor colour)
{
    TCanvas& canvas = Image2->Canvas();
    canvas.SetBrushColor(ToQColor(colour));
    canvas.FillRect(QRect(0, 0, Image2->width(), Image2->height()));
    Image2->Changed();
}

// A colour picked from the picture or chosen in the palette goes to the strip
// and to the colour structure.
void TForm1::TakeColour(TColor colour)
{
    FillStrip(colour);
    WriteChannelColumns(colour);
    SetColourOf(*Panel15, colour);
}

void TForm1::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    TakeColour(FromQColor(Image1->Canvas().Pixel(x, y)));
}

void TForm1::Button2Click()
{
    ColorDialog1->Color = ToQColor(StripColour());
    if (!ColorDialog1->Execute(this))
        return;
    TakeColour(FromQColor(ColorDialog1->Color));
}

// --- the picture view -------------------------------------------------------------

void TForm1::Button1Click()
{
    if (DropPending) {
        DropPending = false;
        OpenDialog1->FileName = DroppedFileName;
    } else if (!OpenDialog1->Execute(this)) {
        return;
    }
    // On failure the view keeps its content and the error box names the file.
    DrawPictureFile(OpenDialog1->FileName, Image1->Bitmap());
    Image1->Changed();
}

void TForm1::FormDropFiles(const QList<QUrl>& files)
{
    activateWindow();
    DropPending = false;
    if (files.isEmpty())
        return;
    // Only the first file counts; its whole name, however long.
    const QUrl& first = files.constFirst();
    DroppedFileName = first.isLocalFile() ? first.toLocalFile() : first.toString();
    if (!first.isLocalFile() || !IsDroppablePictureName(DroppedFileName))
        return;
    DropPending = true;
    Button1Click();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    const QList<QUrl> files = event->mimeData()->urls();
    RunHandler([&] { FormDropFiles(files); });
}

// --- colour samples -------------------------------------------------------------

TColor TForm1::BigSwatchColour() const
{
    return ColourOf(*Component<TPanel>(QStringLiteral("Panel8")));
}

void TForm1::ExportColourSample(TColor (TForm1::*colourOf)() const)
{
    const TColor colour = (this->*colourOf)(); // the dialog is modal: it cannot change meanwhile
    SaveDialog1->FileName = QString::fromStdString(ColourNumberText(colour));
    if (!SaveDialog1->Execute(this))
        return;
    // Always appended, whatever the chosen name ends with.
    SaveDialog1->FileName += QStringLiteral(".jpg");
    WriteColourSample(QFile::encodeName(SaveDialog1->FileName).toStdString(),
                      {static_cast<std::uint8_t>(RedOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
                       static_cast<std::uint8_t>(BlueOf(colour))});
}

void TForm1::Button3Click() { ExportColourSample(&TForm1::StripColour); }
void TForm1::Button5Click() { ExportColourSample(&TForm1::BigSwatchColour); }

// --- help -------------------------------------------------------------------------

void TForm1::Button4Click()
{
    // A fresh window each time; it frees itself when closed.
    auto* help = new TForm2(this);
    help->exec();
}

// --- carrying ------------------------------------------------------------------

TColor TForm1::ColourOf(const TPanel& panel) const
{
    return FromQColor(panel.Color());
}

void TForm1::SetColourOf(TPanel& panel, TColor colour)
{
    panel.SetColor(ToQColor(colour));
}

void TForm1::ShowCarrying()
{
    Label9->setVisible(carrier_.IsCarrying());
}

void TForm1::Image2Click()
{
    carrier_.Click(TPlace::Strip, StripColour());
    ShowCarrying();
}

void TForm1::Panel15Click()
{
    const TClickResult result = carrier_.Click(TPlace::Structure, ColourOf(*Panel15));
    if (result.Done == TRole::Target) {
        SetColourOf(*Panel15, result.Colour);
        WriteChannelColumns(result.Colour);
    }
    ShowCarrying();
}

void TForm1::Panel16Click()
{
    carrier_.Click(TPlace::Mixed, ColourOf(*Panel16));
    ShowCarrying();
}

void TForm1::SwatchClick(TPanel& swatch)
{
    const TClickResult result = carrier_.Click(TPlace::Swatch, ColourOf(swatch));
    if (result.Done == TRole::Target)
        SetColourOf(swatch, result.Colour);
    ShowCarrying();
}

#define TINTARA_DEFINE_SWATCH_CLICK(n) \
    void TForm1::Panel##n##Click() { SwatchClick(*Component<TPanel>(QStringLiteral("Panel" #n))); }
TINTARA_SWATCHES(TINTARA_DEFINE_SWATCH_CLICK)
#undef TINTARA_DEFINE_SWATCH_CLICK

// --- the paints ----------------------------------------------------------------

void TForm1::DropOnPaint(int slot)
{
    TPaint& paint = paints_.at(slot - 1);
    const TClickResult result = carrier_.Click(TPlace::Paint, ColourOf(*paint.Panel));
    if (result.Done != TRole::Target)
        return; // nothing carried: no remix
    ShowCarrying();
    SetColourOf(*paint.Panel, result.Colour);
    paint.Column->Gauge->SetForeColor(ToQColor(result.Colour));
    SetColourOf(*Panel16, mixer_.SetPaintColour(slot, result.Colour));
}

void TForm1::Panel10Click() { DropOnPaint(1); }
void TForm1::Panel12Click() { DropOnPaint(2); }
void TForm1::Panel14Click() { DropOnPaint(3); }
void TForm1::Panel6Click() { DropOnPaint(4); }

} // namespace tintara
