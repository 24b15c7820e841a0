#pragma once

#include "Colour.h"

#include <QRect>

#include <span>
#include <variant>

namespace tintara {

class TForm1;
using THandler = void (TForm1::*)();

// The main window's design: every component with its place, colours, fonts,
// captions and handlers. Coordinates are left, top, width and height within
// the parent's client area.

constexpr int FormClientWidth = 851;
constexpr int FormClientHeight = 481;

struct TFontDesign {
    const char* Family;
    int PixelHeight;
    TColor Colour;
};

// Rectangle frames on the window, drawn beneath every windowed control.
struct TShapeDesign {
    const char* Name;
    QRect Bounds;
};

struct TLabelDesign {
    const char* Name;
    QPoint Position;
    const char* Caption;
    TFontDesign Font;
    bool Visible;
};

struct TButtonDesign {
    const char* Name;
    QRect Bounds;
    const char* Caption;
    THandler OnClick; // null while the button has no handler of its own
};

// The picture view and the picked-colour strip under it: a borderless panel
// holding an image control that fills it.
struct TImagePanelDesign {
    const char* PanelName;
    const char* ImageName;
    QRect Bounds;
    const char* Picture; // raw RGB rows of the panel's size, or null for a white raster
    void (TForm1::*OnMouseDown)(Qt::MouseButton button, int x, int y);
    THandler OnClick; // the image shows the hand cursor when it has one
};

// A paint at the foot of a share column, inside its frame shape.
struct TPaintDesign {
    const char* PanelName;
    const char* ShapeName;
    TColor Colour;
    THandler OnClick;
};

// A value column: label, bar gauge and inverted slider showing one number.
struct TColumnDesign {
    const char* PanelName;
    int Left;
    const char* LabelName;
    const char* GaugeName;
    TColor BarColour;
    const char* ScrollBarName;
    THandler OnScroll;
    int Range;
    int Height; // of the gauge and the slider
    int StartValue;
    int StartPosition;
    const TPaintDesign* Paint; // null in the structure columns
};

// A panel that shows one colour and takes clicks (results and swatches);
// a small swatch stands in a frame panel whose shape draws its border.
struct TColourPanelDesign {
    const char* Name;
    QRect Bounds;
    TColor Colour;
    THandler OnClick;
    const char* FramePanelName = nullptr;
    const char* FrameShapeName = nullptr;
    QRect FrameBounds = {};
};

// The windowed controls in the order they are created, which is the tab order.
using TWindowedDesign = std::variant<TImagePanelDesign, TButtonDesign, TColumnDesign, TColourPanelDesign>;

struct TForm1Design {
    std::span<const TShapeDesign> Shapes;
    std::span<const TLabelDesign> Headings;
    std::span<const TWindowedDesign> Windowed;
    TFontDesign WindowFont;
    TFontDesign ButtonFont;
    TFontDesign ColumnLabelFont;
    const char* OpenDialogFilter;
    const char* Icon; // raw RGBA rows
    int IconSize;
};

const TForm1Design& Form1Design();

} // namespace tintara
