// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "WindowModel.h"

#include <QPoint>
#include <QRect>

#include <span>
#include <variant>

namespace tintara {

// The main window's design: every control with its object name, place,
// colours, fonts, captions and role. Coordinates are left, top, width and
// height within the parent's client area.

constexpr int MainWindowWidth = 851;
constexpr int MainWindowHeight = 481;

struct FontDesign {
    const char* family;
    int pixelHeight;
    Colour colour;
};

// Rectangle frames on the window, drawn beneath every other control.
struct ShapeDesign {
    const char* name;
    QRect bounds;
};

struct LabelDesign {
    const char* name;
    QPoint position;
    const char* caption;
    FontDesign font;
    bool visible;
};

enum class ButtonRole { Open, Palette, SaveStripColour, Help, SaveBigSwatchColour };

struct ButtonDesign {
    const char* name;
    QRect bounds;
    const char* caption;
    ButtonRole role;
    const char* accessibleName; // what a screen reader says of it
};

// The picture view and the picked-colour strip under it: a borderless panel
// holding an image control that fills it.
enum class ImageRole { PictureView, PickedColourStrip };

struct ImagePanelDesign {
    const char* panelName;
    const char* imageName;
    QRect bounds;
    const char* picture; // raw RGB rows of the panel's size, or null for a white raster
    ImageRole role;
    const char* accessibleName;
};

// A paint at the foot of a share column, inside its frame shape.
struct PaintDesign {
    const char* panelName;
    const char* shapeName;
    Colour colour;
    const char* accessibleName;
};

// A value column: caption, bar gauge and inverted slider showing one number,
// either a channel of the structure colour or the share of a paint.
enum class ColumnRole { Channel, Share };

struct ColumnDesign {
    ColumnRole role;
    int index; // the channel (0 red, 1 green, 2 blue) or the paint's slot (1 to 4)
    const char* panelName;
    int left;
    const char* captionName;
    const char* gaugeName;
    Colour barColour;
    const char* sliderName;
    int range;
    int height; // of the gauge and the slider
    int startValue;
    const PaintDesign* paint; // null in the channel columns
    const char* accessibleName; // of the column's slider and gauge
};

// A panel that shows one colour and takes clicks; a small swatch stands in a
// frame panel whose shape draws its border.
enum class ColourPanelRole { StructureColour, MixedColour, Swatch };

struct ColourPanelDesign {
    ColourPanelRole role;
    int index; // a swatch's place in the row: 0 the big swatch, then left to right
    const char* name;
    QRect bounds;
    Colour colour;
    const char* accessibleName;
    const char* framePanelName = nullptr;
    const char* frameShapeName = nullptr;
    QRect frameBounds = {};
};

// The controls that take focus, in the order they are created, which is the tab order.
using WindowedDesign = std::variant<ImagePanelDesign, ButtonDesign, ColumnDesign, ColourPanelDesign>;

struct MainWindowDesign {
    const char* windowName;
    std::span<const ShapeDesign> shapes;
    std::span<const LabelDesign> headings;
    std::span<const WindowedDesign> windowed;
    const char* carryingHintName; // the heading shown while a colour is carried
    FontDesign windowFont;
    FontDesign buttonFont;
    FontDesign columnCaptionFont;
    const char* colourDialogName;
    const char* openDialogName;
    const char* saveDialogName;
    const char* icon; // raw RGBA rows
    int iconSize;
};

const MainWindowDesign& mainWindowDesign();

// What the window shows before the user changes anything: the colours, shares
// and values of its design.
WindowState startState();

} // namespace tintara
