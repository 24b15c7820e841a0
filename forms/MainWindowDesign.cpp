// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MainWindowDesign.h"

namespace tintara {
namespace {

constexpr FontDesign HeadingFont{"Verdana", 13, colours::black};

constexpr ShapeDesign Shapes[] = {
    {"Shape2", {376, 72, 201, 392}},  // the colour-structure group
    {"Shape5", {583, 72, 258, 392}},  // the paint-mixing group
    {"Shape1", {389, 424, 152, 32}},  // around the structure colour
    {"Shape3", {597, 424, 211, 32}},  // around the mixed colour
    {"Shape4", {9, 90, 353, 272}},    // around the picture view
    {"Shape9", {9, 383, 353, 42}},    // around the picked-colour strip
    {"Shape11", {8, 8, 89, 33}},      // around the big swatch
};

constexpr LabelDesign Headings[] = {
    {"Label7", {394, 50}, QT_TRANSLATE_NOOP("MainWindowDesign", "COLOUR STRUCTURE"), HeadingFont, true},
    {"Label8", {608, 50}, QT_TRANSLATE_NOOP("MainWindowDesign", "MIXING OF PAINTS"), HeadingFont, true},
    {"Label9", {168, 60}, QT_TRANSLATE_NOOP("MainWindowDesign", "TO ADD COLOUR"), {"Verdana", 15, colours::navy}, false},
};

// The channel sliders start at 128, in step with the value 127 that their
// gauges and captions show.
constexpr int ChannelStart = 127;
constexpr int ShareStart = 50;
constexpr int ChannelHeight = 307;
constexpr int ShareHeight = 255;

constexpr Colour Crimson = makeColour(235, 20, 74);
constexpr Colour Cornflower = makeColour(82, 98, 245);

constexpr PaintDesign Paints[] = {
    {"Panel10", "Shape6", Crimson, QT_TRANSLATE_NOOP("MainWindowDesign", "Paint 1")},
    {"Panel12", "Shape7", colours::yellow, QT_TRANSLATE_NOOP("MainWindowDesign", "Paint 2")},
    {"Panel14", "Shape8", Cornflower, QT_TRANSLATE_NOOP("MainWindowDesign", "Paint 3")},
    {"Panel6", "Shape10", colours::white, QT_TRANSLATE_NOOP("MainWindowDesign", "Paint 4")},
};

constexpr QRect SwatchFrame(int i) { return {110 + 35 * (i - 1), 8, 28, 38}; }
constexpr QRect SmallSwatch{1, 1, 26, 36};

constexpr ColumnDesign channelColumn(int channel, const char* panel, int left, const char* caption,
                                     const char* gauge, Colour bar, const char* slider, const char* accessibleName)
{
    return {ColumnRole::Channel, channel, panel, left, caption, gauge, bar, slider,
            255, ChannelHeight, ChannelStart, nullptr, accessibleName};
}

constexpr ColumnDesign shareColumn(int slot, const char* panel, int left, const char* caption, const char* gauge,
                                   Colour bar, const char* slider, const char* accessibleName)
{
    return {ColumnRole::Share, slot, panel, left, caption, gauge, bar, slider,
            100, ShareHeight, ShareStart, &Paints[slot - 1], accessibleName};
}

constexpr ColourPanelDesign smallSwatch(int index, const char* name, Colour colour, const char* frame,
                                        const char* shape, const char* accessibleName)
{
    return {ColourPanelRole::Swatch, index, name, SmallSwatch, colour, accessibleName, frame, shape, SwatchFrame(index)};
}

using enum ButtonRole;

constexpr WindowedDesign Windowed[] = {
    ImagePanelDesign{"Panel1", "Image1", {10, 91, 351, 270}, ":/tintara/chart.rgb", ImageRole::PictureView, QT_TRANSLATE_NOOP("MainWindowDesign", "Picture")},
    ImagePanelDesign{"Panel2", "Image2", {10, 384, 351, 40}, nullptr, ImageRole::PickedColourStrip, QT_TRANSLATE_NOOP("MainWindowDesign", "Picked colour")},
    ButtonDesign{"Button1", {8, 439, 75, 25}, QT_TRANSLATE_NOOP("MainWindowDesign", " OPEN"), Open, QT_TRANSLATE_NOOP("MainWindowDesign", "Open picture")},
    ButtonDesign{"Button2", {97, 439, 75, 25}, QT_TRANSLATE_NOOP("MainWindowDesign", "PALETTE"), Palette, QT_TRANSLATE_NOOP("MainWindowDesign", "Palette")},
    ButtonDesign{"Button3", {184, 439, 87, 25}, QT_TRANSLATE_NOOP("MainWindowDesign", "SAVE"), SaveStripColour, QT_TRANSLATE_NOOP("MainWindowDesign", "Save picked colour")},
    channelColumn(0, "Panel3", 388, "Label1", "Gauge1", colours::red, "ScrollBar1", QT_TRANSLATE_NOOP("MainWindowDesign", "Red")),
    channelColumn(1, "Panel5", 448, "Label2", "Gauge2", colours::lime, "ScrollBar2", QT_TRANSLATE_NOOP("MainWindowDesign", "Green")),
    channelColumn(2, "Panel7", 508, "Label3", "Gauge3", colours::blue, "ScrollBar3", QT_TRANSLATE_NOOP("MainWindowDesign", "Blue")),
    shareColumn(1, "Panel9", 596, "Label4", "Gauge4", Crimson, "ScrollBar4", QT_TRANSLATE_NOOP("MainWindowDesign", "Share of paint 1")),
    shareColumn(2, "Panel11", 656, "Label5", "Gauge5", colours::yellow, "ScrollBar5", QT_TRANSLATE_NOOP("MainWindowDesign", "Share of paint 2")),
    shareColumn(3, "Panel13", 716, "Label6", "Gauge6", Cornflower, "ScrollBar6", QT_TRANSLATE_NOOP("MainWindowDesign", "Share of paint 3")),
    ColourPanelDesign{ColourPanelRole::StructureColour, 0, "Panel15", {390, 425, 150, 30}, makeColour(ChannelStart, ChannelStart, ChannelStart), QT_TRANSLATE_NOOP("MainWindowDesign", "Structure colour")},
    ColourPanelDesign{ColourPanelRole::MixedColour, 0, "Panel16", {598, 425, 209, 30}, makeColour(207, 158, 143), QT_TRANSLATE_NOOP("MainWindowDesign", "Mixed colour")},
    ButtonDesign{"Button4", {286, 439, 75, 25}, QT_TRANSLATE_NOOP("MainWindowDesign", "HELP"), Help,
                 QT_TRANSLATE_NOOP("MainWindowDesign", "Help")},
    shareColumn(4, "Panel4", 776, "Label10", "Gauge7", colours::buttonFace, "ScrollBar7", QT_TRANSLATE_NOOP("MainWindowDesign", "Share of paint 4")),
    ButtonDesign{"Button5", {8, 50, 89, 25}, QT_TRANSLATE_NOOP("MainWindowDesign", "SAVE"), SaveBigSwatchColour, QT_TRANSLATE_NOOP("MainWindowDesign", "Save big swatch colour")},
    ColourPanelDesign{ColourPanelRole::Swatch, 0, "Panel8", {9, 9, 87, 31}, makeColour(234, 49, 183), QT_TRANSLATE_NOOP("MainWindowDesign", "Big swatch")},
    smallSwatch(1, "Panel18", makeColour(0, 153, 125), "Panel17", "Shape12", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 2")),
    smallSwatch(2, "Panel20", makeColour(0, 160, 90), "Panel19", "Shape13", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 3")),
    smallSwatch(3, "Panel22", makeColour(124, 201, 181), "Panel21", "Shape14", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 4")),
    smallSwatch(4, "Panel24", makeColour(241, 78, 35), "Panel23", "Shape15", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 5")),
    smallSwatch(5, "Panel26", makeColour(228, 29, 48), "Panel25", "Shape16", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 6")),
    smallSwatch(6, "Panel28", makeColour(191, 80, 37), "Panel27", "Shape17", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 7")),
    smallSwatch(7, "Panel30", makeColour(142, 75, 33), "Panel29", "Shape18", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 8")),
    smallSwatch(8, "Panel32", makeColour(169, 52, 45), "Panel31", "Shape19", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 9")),
    smallSwatch(9, "Panel34", makeColour(246, 133, 103), "Panel33", "Shape20", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 10")),
    smallSwatch(10, "Panel36", makeColour(255, 223, 44), "Panel35", "Shape21", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 11")),
    smallSwatch(11, "Panel38", makeColour(247, 148, 29), "Panel37", "Shape22", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 12")),
    smallSwatch(12, "Panel40", makeColour(209, 156, 62), "Panel39", "Shape23", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 13")),
    smallSwatch(13, "Panel42", makeColour(1, 109, 184), "Panel41", "Shape24", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 14")),
    smallSwatch(14, "Panel44", makeColour(67, 65, 128), "Panel43", "Shape25", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 15")),
    smallSwatch(15, "Panel46", colours::black, "Panel45", "Shape26", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 16")),
    smallSwatch(16, "Panel48", colours::white, "Panel47", "Shape27", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 17")),
    smallSwatch(17, "Panel50", colours::white, "Panel49", "Shape28", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 18")),
    smallSwatch(18, "Panel52", colours::white, "Panel51", "Shape29", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 19")),
    smallSwatch(19, "Panel54", colours::white, "Panel53", "Shape30", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 20")),
    smallSwatch(20, "Panel56", colours::white, "Panel55", "Shape31", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 21")),
    smallSwatch(21, "Panel58", colours::white, "Panel57", "Shape32", QT_TRANSLATE_NOOP("MainWindowDesign", "Swatch 22")),
};

} // namespace

const MainWindowDesign& mainWindowDesign()
{
    static const MainWindowDesign design{
        "Form1",
        Shapes,
        Headings,
        Windowed,
        "Label9",
        {"Tahoma", 11, colours::windowText},
        {"Tahoma", 13, colours::windowText},
        {"Tahoma", 15, colours::windowText},
        "ColorDialog1",
        "OpenDialog1",
        "SaveDialog1",
        ":/tintara/icon-32.rgba",
        32,
    };
    return design;
}

WindowState startState()
{
    WindowState state;
    std::array<PaintSlot, PaintMixer::SlotCount> paints{};
    for (const WindowedDesign& windowed : mainWindowDesign().windowed) {
        if (const auto* panel = std::get_if<ColourPanelDesign>(&windowed)) {
            switch (panel->role) {
            case ColourPanelRole::StructureColour:
                state.channels = {redOf(panel->colour), greenOf(panel->colour), blueOf(panel->colour)};
                break;
            case ColourPanelRole::MixedColour: state.mixed = panel->colour; break;
            case ColourPanelRole::Swatch: state.swatches.at(panel->index).colour = panel->colour; break;
            }
        } else if (const auto* column = std::get_if<ColumnDesign>(&windowed); column && column->paint) {
            paints.at(column->index - 1) = {column->paint->colour, column->startValue};
            state.paints.at(column->index - 1).colour = column->paint->colour;
            state.bars.at(column->index - 1) = column->barColour;
        }
    }
    state.mixer = PaintMixer(paints);
    return state;
}

} // namespace tintara
