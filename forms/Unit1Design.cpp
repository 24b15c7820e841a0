/*
 * Holds the main window's layout as constant tables and hands them out through one accessor. The
 * paint table comes first because share columns point into it; the variant table then mixes image
 * panels, buttons, columns and colour panels in one list. The returned record views these arrays
 * through spans instead of copying them, so all of them have static storage. Each handler is
 * stored as a member pointer beside the control it serves.
 */
#include "Unit1Design.h"

#include "Unit1.h"

namespace tintara {
namespace {

constexpr TFontDesign HeadingFont{"Verdana", 13, clBlack};

// From Shape1 on, each frame reaches one pixel beyond its control on every side. Panel15 at 390,
// 425 sized 150 by 30 therefore gets 389, 424 sized 152 by 32; move or resize the two together.
constexpr TShapeDesign Shapes[] = {
    {"Shape2", {376, 72, 201, 392}},  // the colour-structure group
    {"Shape5", {583, 72, 258, 392}},  // the paint-mixing group
    {"Shape1", {389, 424, 152, 32}},  // around Panel15
    {"Shape3", {597, 424, 211, 32}},  // around Panel16
    {"Shape4", {9, 90, 353, 272}},    // around the picture view
    {"Shape9", {9, 383, 353, 42}},    // around the picked-colour strip
    {"Shape11", {8, 8, 89, 33}},      // around the big swatch
};

// Label9 starts hidden, unlike the two group headings.
constexpr TLabelDesign Headings[] = {
    {"Label7", {394, 50}, "COLOUR STRUCTURE", HeadingFont, true},
    {"Label8", {608, 50}, "MIXING OF PAINTS", HeadingFont, true},
    {"Label9", {168, 60}, "TO ADD COLOUR", {"Verdana", 15, clNavy}, false},
};


// The channel sliders start at 128, in step with the value 127 that their
// gauges and labels show.
constexpr int ChannelStart = 127;
// The slider is inverted, so its position is the range less the value: 255 - 127 = 128. Deriving
// it keeps gauge and slider in step when ChannelStart changes.
constexpr int ChannelStartPosition = 255 - ChannelStart;
// Half of the share range of 100, so all four paints start with equal shares. The mirrored
// position is also 50, yet the rows still compute 100 - ShareStart so that another start value
// stays matched.
constexpr int ShareStart = 50;

// Frames are 28 wide at a pitch of 35, which leaves gaps of 7. Index 0 starts at 110 and index 20
// at 810, ending at 838 within the client width of 851.
constexpr QRect SwatchFrame(int i) { return {110 + 35 * i, 8, 28, 38}; }
// Relative to the frame panel, not the window: 1 + 26 + 1 = 28 and 1 + 36 + 1 = 38 leave a
// one-pixel border for the frame's shape.
constexpr QRect SmallSwatch{1, 1, 26, 36};

} // namespace

// Being a friend of TForm1 lets this function take the addresses of its private handlers. The
// tables are built on the first call and last until the program ends, so callers may keep the
// reference.
const TForm1Design& Form1Design()
{
    using F = TForm1;
    // The share columns take the addresses of these elements, so the array must be static and keep
    // its order. The first three colours repeat their column's bar colour; the fourth paint is
    // white while its bar uses clBtnFace.
    static const TPaintDesign paints[] = {
        {"Panel10", "Shape6", 4855019, &F::Panel10Click},
        {"Panel12", "Shape7", clYellow, &F::Panel12Click},
        {"Panel14", "Shape8", 16081490, &F::Panel14Click},
        {"Panel6", "Shape10", clWhite, &F::Panel6Click},
    };
    // Row order is the tab order, which is why Panel4 follows the HELP button instead of its
    // sister columns. The column rows still run red, green, blue, then shares 1 to 4, as in the
    // form's columns_. Panel8 omits the frame fields and so stands directly on the window; the 21
    // small swatches name a frame panel and shape.
    static const TWindowedDesign windowed[] = {
        TImagePanelDesign{"Panel1", "Image1", {10, 91, 351, 270}, ":/tintara/chart.rgb", &F::Image1MouseDown, nullptr},
        TImagePanelDesign{"Panel2", "Image2", {10, 384, 351, 40}, nullptr, nullptr, &F::Image2Click},
        TButtonDesign{"Button1", {8, 439, 75, 25}, " OPEN", &F::Button1Click},
        TButtonDesign{"Button2", {97, 439, 75, 25}, "PALETTE", &F::Button2Click},
        TButtonDesign{"Button3", {184, 439, 87, 25}, "SAVE", &F::Button3Click},
        TColumnDesign{"Panel3", 388, "Label1", "Gauge1", clRed, "ScrollBar1", &F::ScrollBar1Scroll,
                      255, 307, ChannelStart, ChannelStartPosition, nullptr},
        TColumnDesign{"Panel5", 448, "Label2", "Gauge2", clLime, "ScrollBar2", &F::ScrollBar2Scroll,
                      255, 307, ChannelStart, ChannelStartPosition, nullptr},
        TColumnDesign{"Panel7", 508, "Label3", "Gauge3", clBlue, "ScrollBar3", &F::ScrollBar3Scroll,
                      255, 307, ChannelStart, ChannelStartPosition, nullptr},
        TColumnDesign{"Panel9", 596, "Label4", "Gauge4", 4855019, "ScrollBar4", &F::ScrollBar4Scroll,
                      100, 255, ShareStart, 100 - ShareStart, &paints[0]},
        TColumnDesign{"Panel11", 656, "Label5", "Gauge5", clYellow, "ScrollBar5", &F::ScrollBar5Scroll,
                      100, 255, ShareStart, 100 - ShareStart, &paints[1]},
        TColumnDesign{"Panel13", 716, "Label6", "Gauge6", 16081490, "ScrollBar6", &F::ScrollBar6Scroll,
                      100, 255, ShareStart, 100 - ShareStart, &paints[2]},
        TColourPanelDesign{"Panel15", {390, 425, 150, 30}, 0x9F9F00, &F::Panel15Click},
        TColourPanelDesign{"Panel16", {598, 425, 209, 30}, 9412303, &F::Panel16Click},
        TButtonDesign{"Button4", {286, 439, 75, 25}, "HELP", &F::Button4Click},
        TColumnDesign{"Panel4", 776, "Label10", "Gauge7", clBtnFace, "ScrollBar7", &F::ScrollBar7Scroll,
                      100, 255, ShareStart, 100 - ShareStart, &paints[3]},
        TButtonDesign{"Button5", {8, 50, 89, 25}, "SAVE", &F::Button5Click},
        TColourPanelDesign{"Panel8", {9, 9, 87, 31}, 12005866, &F::Panel8Click},
        TColourPanelDesign{"Panel18", SmallSwatch, 8231168, &F::Panel18Click, "Panel17", "Shape12", SwatchFrame(0)},
        TColourPanelDesign{"Panel20", SmallSwatch, 5939200, &F::Panel20Click, "Panel19", "Shape13", SwatchFrame(1)},
        TColourPanelDesign{"Panel22", SmallSwatch, 11913596, &F::Panel22Click, "Panel21", "Shape14", SwatchFrame(2)},
        TColourPanelDesign{"Panel24", SmallSwatch, 2313969, &F::Panel24Click, "Panel23", "Shape15", SwatchFrame(3)},
        TColourPanelDesign{"Panel26", SmallSwatch, 3153380, &F::Panel26Click, "Panel25", "Shape16", SwatchFrame(4)},
        TColourPanelDesign{"Panel28", SmallSwatch, 2445503, &F::Panel28Click, "Panel27", "Shape17", SwatchFrame(5)},
        TColourPanelDesign{"Panel30", SmallSwatch, 2182030, &F::Panel30Click, "Panel29", "Shape18", SwatchFrame(6)},
        TColourPanelDesign{"Panel32", SmallSwatch, 2962601, &F::Panel32Click, "Panel31", "Shape19", SwatchFrame(7)},
        TColourPanelDesign{"Panel34", SmallSwatch, 6784502, &F::Panel34Click, "Panel33", "Shape20", SwatchFrame(8)},
        TColourPanelDesign{"Panel36", SmallSwatch, 2940927, &F::Panel36Click, "Panel35", "Shape21", SwatchFrame(9)},
        TColourPanelDesign{"Panel38", SmallSwatch, 1938679, &F::Panel38Click, "Panel37", "Shape22", SwatchFrame(10)},
        TColourPanelDesign{"Panel40", SmallSwatch, 4103377, &F::Panel40Click, "Panel39", "Shape23", SwatchFrame(11)},
        TColourPanelDesign{"Panel42", SmallSwatch, 12086529, &F::Panel42Click, "Panel41", "Shape24", SwatchFrame(12)},
        TColourPanelDesign{"Panel44", SmallSwatch, 8405315, &F::Panel44Click, "Panel43", "Shape25", SwatchFrame(13)},
        TColourPanelDesign{"Panel46", SmallSwatch, clBlack, &F::Panel46Click, "Panel45", "Shape26", SwatchFrame(14)},
        TColourPanelDesign{"Panel48", SmallSwatch, clWhite, &F::Panel48Click, "Panel47", "Shape27", SwatchFrame(15)},
        TColourPanelDesign{"Panel50", SmallSwatch, clWhite, &F::Panel50Click, "Panel49", "Shape28", SwatchFrame(16)},
        TColourPanelDesign{"Panel52", SmallSwatch, clWhite, &F::Panel52Click, "Panel51", "Shape29", SwatchFrame(17)},
        TColourPanelDesign{"Panel54", SmallSwatch, clWhite, &F::Panel54Click, "Panel53", "Shape30", SwatchFrame(18)},
        TColourPanelDesign{"Panel56", SmallSwatch, clWhite, &F::Panel56Click, "Panel55", "Shape31", SwatchFrame(19)},
        TColourPanelDesign{"Panel58", SmallSwatch, clWhite, &F::Panel58Click, "Panel57", "Shape32", SwatchFrame(20)},
    };
    // Values are matched to fields by position. The three fonts share one type, so swapping them
    // would still compile: window, button, then column label. The filter alternates description
    // and pattern, separated by bars, and its first pair covers every listed format.
    static const TForm1Design design{
        Shapes,
        Headings,
        windowed,
        {"Tahoma", 11, clWindowText},
        {"Tahoma", 13, clWindowText},
        {"Tahoma", 15, clWindowText},
        "All (*.gif;*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff;*.ico;*.emf;*.wmf)|*.gif;*.png;*.jpg;*.jpeg;*.bmp;*.tif;"
        "*.tiff;*.ico;*.emf;*.wmf|GIF Image (*.gif)|*.gif|Portable Network Graphics (*.png)|*.png|JPEG Image File "
        "(*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|TIFF Images (*.tif)|*.tif|TIFF Images "
        "(*.tiff)|*.tiff|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf",
        ":/tintara/icon.rgba",
        32,
    };
    return design;
}

} // namespace tintara
