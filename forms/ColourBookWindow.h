// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ColourBook.h"
#include "ColourVision.h"

#include <QWidget>

#include <memory>

class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tintara {

class BookEntries;
class BackgroundWriter;
class OpenFileDialog;
class QuestionBox;
class SaveFileDialog;
class ContrastCheck;
class HarmonyRows;
class VisionChoice;
class ModelEditor;

// The colour book's window, beside the main window and never in its way:
// the palettes, the history of picks first, and the colours of the one
// chosen, which are added, renamed, moved, removed, dragged and carried to
// and from the main window's colour places. Every change is a step of the
// main window's history.
class ColourBookWindow : public QWidget {
    Q_OBJECT
public:
    ColourBookWindow(ModelEditor& editor, QuestionBox& replaceQuestion, QWidget* mainWindow);
    ~ColourBookWindow() override;

    OpenFileDialog* importDialog() const { return m_importDialog; }
    SaveFileDialog* exportDialog() const { return m_exportDialog; }
    // Waits until the palettes asked for are written.
    void waitForWrites();

    // Shows the window and brings it forward.
    void showBook();
    int currentPalette() const;
    void setCurrentPalette(int palette);
    BookEntries& entries() { return *m_entries; }
    // Adds a colour to the palette shown, or to a new one when the history shows.
    void addColour(const Paint& paint);
    // Shows a change of the book.
    void showChange(const BookChange& change);
    VisionPreview preview() const;

signals:
    // The colour-vision preview was chosen, for the picture view to show it too.
    void previewChanged(const VisionPreview& preview);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void showPalettes();
    void paletteRenamed(QListWidgetItem* item);
    // Adds the palette after the others as one step and shows it; one
    // without a name is numbered. Gives back where it stands.
    int appendPalette(const QString& step, BookPalette palette);
    void newPalette();
    void removePalette();
    void addSwatches();
    void loadIntoSwatches();
    void importPalette();
    void exportPalette();
    void removeSelected();
    void carry(int row);
    void showEntryMenu(QPoint at);
    QString paletteName(int palette) const;
    // Neither the history nor a palette that comes with the program: the user's to change.
    bool ownPalette(int palette) const;
    void updateButtons();
    void selectionChanged();
    Colour selectedColour() const;

    ModelEditor& m_editor;
    QuestionBox& m_replaceQuestion;
    BookEntries* m_entries;
    OpenFileDialog* m_importDialog;
    SaveFileDialog* m_exportDialog;
    std::unique_ptr<BackgroundWriter> m_writer;
    QListWidget* m_palettes = nullptr;
    QListView* m_view = nullptr;
    QPushButton* m_removePalette = nullptr;
    QPushButton* m_paintBox = nullptr;
    QPushButton* m_loadIntoSwatches = nullptr;
    QPushButton* m_removeColours = nullptr;
    HarmonyRows* m_harmonies = nullptr;
    ContrastCheck* m_contrast = nullptr;
    VisionChoice* m_vision = nullptr;
    bool m_showingPalettes = false;
};

} // namespace tintara
