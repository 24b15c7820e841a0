// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "BackgroundWriter.h"
#include "ClipboardReading.h"
#include "WindowModel.h"

#include <QObject>

class QWidget;

namespace tintara {

class QuestionBox;
class OpenFileDialog;
class SaveFileDialog;

class MixingChoice;
class ModelDisplay;
class ModelEditor;
class PaintMatching;
class PicturePicking;

// Colours in and out of the main window: the colour places' context menus,
// the clipboard, colours and files dropped on the window, and palette files.
class ColourExchange : public QObject {
    Q_OBJECT
public:
    ColourExchange(ModelEditor& editor, const ModelDisplay& display, PicturePicking& picking,
                   PaintMatching& matching, MixingChoice& mixing, QuestionBox& replaceQuestion, QWidget* window);

    SaveFileDialog* paletteSaveDialog() const { return m_paletteSaveDialog; }
    OpenFileDialog* paletteOpenDialog() const { return m_paletteOpenDialog; }

    void showMenu(PlaceId place, QPoint globalPosition);
    void copyStructureColour();
    // Takes what the clipboard holds: a picture into the view, a file as if
    // dropped, a colour as if picked. Anything else changes nothing, and says
    // so, as does an owner of the clipboard that does not answer.
    void paste();
    // Opens the input for a typed colour; it goes on the place, or where a paste goes.
    void enterColour(std::optional<PlaceId> place = std::nullopt);
    // Waits until the palettes asked for are written.
    void waitForWrites() { m_writer.waitForDone(); }

signals:
    // From a colour place's menu: the place's colour, with its name, into the colour book.
    void addToBookAsked(const tintara::Paint& paint);
    void bookAsked();
    void paintBoxAsked(tintara::Colour target);

protected:
    // Drops on the window: files anywhere, a colour where carrying could drop one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copyText(const std::string& text);
    void copyColour(Colour colour);
    void pasteContents(const ClipboardContents& contents);
    void dropColourOn(PlaceId place, Colour colour, const QString& how, const std::string& name = {});
    void saveSwatchesAsPalette();
    void loadPalette();
    void resetSwatches();
    std::optional<PlaceId> colourPlaceAt(QPoint at) const;

    ModelEditor& m_editor;
    const ModelDisplay& m_display;
    PicturePicking& m_picking;
    PaintMatching& m_matching;
    MixingChoice& m_mixing;
    QuestionBox& m_replaceQuestion;
    QWidget* m_window;
    SaveFileDialog* m_paletteSaveDialog;
    OpenFileDialog* m_paletteOpenDialog;
    int m_pastes = 0; // Ctrl+V asked so far: only the last one's read is taken
    BackgroundWriter m_writer; // palettes
};

} // namespace tintara
