#pragma once

#include "ColourCarrier.h"
#include "PaintMixer.h"

#include <QHash>
#include <QList>
#include <QUrl>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class TColorDialog;
class TGauge;
class TImage;
class TOpenDialog;
class TPanel;
class TSaveDialog;
class TScrollBar;

namespace tintara {

struct TButtonDesign;
struct TColourPanelDesign;
struct TColumnDesign;
struct TImagePanelDesign;

// The 22 swatches, by the number of their panel.
#define TINTARA_SWATCHES(X)                                                                                      \
    X(8) X(18) X(20) X(22) X(24) X(26) X(28) X(30) X(32) X(34) X(36) X(38) X(40) X(42) X(44) X(46) X(48) X(50) \
        X(52) X(54) X(56) X(58)

// The main window: the picture view with the picked-colour strip, the colour
// structure columns, the paint mixer and the swatches.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // A component of the window's design by its name, or null.
    template <typename T>
    T* Component(const QString& name) const
    {
        return qobject_cast<T*>(components_.value(name));
    }
    qsizetype ComponentCount() const { return components_.size(); }

    // The colour carried for "TO ADD COLOUR", for tests and the status of the window.
    const TColourCarrier& Carrier() const { return carrier_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One value column's controls; its value lives in the gauge.
    struct TColumn {
        QLabel* Label = nullptr;
        TGauge* Gauge = nullptr;
        TScrollBar* ScrollBar = nullptr;
        int Range = 0;
    };
    struct TPaint {
        TPanel* Panel = nullptr;
        TColumn* Column = nullptr;
    };

    void CreateComponents();
    void Register(QObject* component, const char* name);
    void Create(const TImagePanelDesign& design);
    void Create(const TButtonDesign& design);
    void Create(const TColumnDesign& design);
    void Create(const TColourPanelDesign& design);
    template <typename Sender, typename Signal>
    void Wire(Sender* sender, Signal signal, void (TForm1::*handler)());

    void FormCreate();
    void FormDestroy();

    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image2Click();
    void Button1Click();
    void FormDropFiles(const QList<QUrl>& files);
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ScrollBar1Scroll();
    void ScrollBar2Scroll();
    void ScrollBar3Scroll();
    void ScrollBar4Scroll();
    void ScrollBar5Scroll();
    void ScrollBar6Scroll();
    void ScrollBar7Scroll();
    void Panel10Click();
    void Panel12Click();
    void Panel14Click();
    void Panel6Click();
    void Panel15Click();
    void Panel16Click();
#define TINTARA_DECLARE_SWATCH_CLICK(n) void Panel##n##Click();
    TINTARA_SWATCHES(TINTARA_DECLARE_SWATCH_CLICK)
#undef TINTARA_DECLARE_SWATCH_CLICK

    // The shared steps of the handlers above.
    void ReadChannelColumn(int channel);
    void ReadShareColumn(int slot);
    void WriteChannelColumns(TColor colour);
    void DropOnPaint(int slot);
    void SwatchClick(TPanel& swatch);
    void ShowCarrying();
    TColor StripColour() const;
    void FillStrip(TColor colour);
    void TakeColour(TColor colour);
    void ExportColourSample(TColor (TForm1::*colourOf)() const);
    TColor BigSwatchColour() const;
    TColor ColourOf(const TPanel& panel) const;
    void SetColourOf(TPanel& panel, TColor colour);

    QHash<QString, QObject*> components_;

    // Columns red, green, blue, then the shares of paints 1 to 4.
    std::array<TColumn, 7> columns_{};
    std::array<TPaint, TPaintMixer::SlotCount> paints_{};
    TPanel* Panel15 = nullptr;
    TPanel* Panel16 = nullptr;
    QLabel* Label9 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TColorDialog* ColorDialog1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;

    TPaintMixer mixer_;
    TColourCarrier carrier_;
    bool DropPending = false;
    QString DroppedFileName;

    friend const struct TForm1Design& Form1Design();
};

} // namespace tintara
