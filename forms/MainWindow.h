// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "FocusGroup.h"
#include "WindowModel.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <memory>


namespace tintara {

class QuestionBox;
class ColourPlaceWidget;

struct ButtonDesign;
struct ColourPanelDesign;
struct ColumnDesign;
struct ImagePanelDesign;
class CanvasImage;
class ColourBookWindow;
class ColourExchange;
class KeptColoursFile;
class MixingChoice;
class ModelDisplay;
class ModelEditor;
class PaintMatching;
class PicturePicking;
class SampleSaving;

// The main window: the picture view with the picked-colour strip, the colour
// structure columns, the paint mixer and the swatches, built from its design
// around the window's model. Picking, colours in and out and samples are
// parts of their own.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const WindowModel& model() const { return m_model; }
    ModelEditor& editor() { return *m_editor; }
    // The colour book's window, shown and brought forward.
    ColourBookWindow& showBook();

    // Restores the colours kept in folder and keeps every later change there.
    void keepColoursIn(const QString& folder);
    // A file named on the command line; what cannot be shown is reported.
    void openNamedFile(const QUrl& file);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void create(const ImagePanelDesign& design);
    void create(const ButtonDesign& design);
    void create(const ColumnDesign& design);
    void create(const ColourPanelDesign& design);
    void addColourPlace(PlaceId place, ColourPlaceWidget* widget, const QString& accessibleName);
    void createShortcuts();
    void createMixing();
    void showHelp();
    void colourPlaceClicked(PlaceId place);
    // The colour book's window, made when it is first asked for.
    ColourBookWindow& bookWindow();
    // The palettes that come with the program, put in the book when first wanted.
    void addFixedPalettes();
    void mixFromPaintBox(Colour target);

    // The parts in the order they are made, each using only those before it:
    // they go in the reverse order, before the window's widgets.
    FocusGroup m_swatchKeys; // the row of swatches, one stop for Tab
    FocusGroup m_paintKeys;  // the four paints, likewise
    WindowModel m_model;
    std::unique_ptr<ModelDisplay> m_display;
    std::unique_ptr<ModelEditor> m_editor;
    std::unique_ptr<QuestionBox> m_replaceQuestion;
    std::unique_ptr<SampleSaving> m_samples;
    std::unique_ptr<PicturePicking> m_picking;
    std::unique_ptr<PaintMatching> m_matching;
    std::unique_ptr<MixingChoice> m_mixing;
    std::unique_ptr<ColourExchange> m_exchange;
    std::unique_ptr<KeptColoursFile> m_kept;
    ColourBookWindow* m_book = nullptr; // a child window, gone with this one
    CanvasImage* m_pictureView = nullptr;
};

} // namespace tintara
