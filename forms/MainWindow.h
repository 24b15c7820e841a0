// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ColourCarrier.h"
#include "PaintMixer.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class CanvasImage;
class ColourDialog;
class ColourPanel;
class ColourPlaceWidget;
class OpenFileDialog;
class QLabel;
class QMimeData;
class QuestionBox;
class SaveFileDialog;
class ValueColumnWidget;

namespace tintara {

struct ButtonDesign;
struct ColourPanelDesign;
struct ColumnDesign;
struct ImagePanelDesign;
class PictureLoader;

// The main window: the picture view with the picked-colour strip, the colour
// structure columns, the paint mixer and the swatches.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int SwatchCount = 22;
    static constexpr int ChannelCount = 3;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The colour carried for "TO ADD COLOUR".
    const ColourCarrier& carrier() const { return m_carrier; }
    void openDroppedFiles(const QList<QUrl>& files);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Which colour a SAVE button writes.
    enum class SampleSource { PickedColour, BigSwatch };

    // A place that shows a colour: its kind, and which swatch (0 the big
    // one) or paint (slot 1 to 4) it is.
    struct ColourPlace {
        Place kind;
        int index = 0;
    };
    struct PlaceWidget {
        ColourPlace place;
        ColourPlaceWidget* widget;
    };

    void createControls();
    void create(const ImagePanelDesign& design);
    void create(const ButtonDesign& design);
    void create(const ColumnDesign& design);
    void create(const ColourPanelDesign& design);
    // Connects a signal to a handler that runs guarded: what it throws is shown in the error box.
    template <typename Sender, typename Signal, typename Handler>
    void connectGuarded(Sender* sender, Signal signal, Handler handler);
    void addColourPlace(ColourPlace place, ColourPlaceWidget* widget, const QString& accessibleName);
    void createShortcuts();

    // Handlers of the user's actions.
    void openPicture();
    void choosePaletteColour();
    void saveSample(SampleSource source);
    void showHelp();
    void pickColourAt(QPoint at);
    void channelScrolled();
    void shareScrolled(int slot, int share);
    void colourPlaceClicked(ColourPlace place);
    void showColourMenu(ColourPlace place, QPoint globalPosition);
    void copyColour(Colour colour, bool asCss);
    void pasteColourOn(ColourPlace place);
    void paste();
    void letGoOfCarriedColour();
    void saveSwatchesAsPalette();
    void loadPalette();

    // The shared steps of the handlers.
    PictureLoader& pictureLoader();
    void showPictureFile(const QString& fileName);
    // Asks before an existing file is replaced with `replacement`; true to go on.
    bool mayReplace(const QString& fileName, const QString& replacement);
    void setStructureColour(Colour colour);
    void showInStructure(Colour colour);
    void takeColour(Colour colour);
    void fillStrip(Colour colour);
    Colour stripColour() const;
    void setMixedColour(Colour colour);
    void showCarrying();
    void showPictureBytes(const QByteArray& bytes, const QString& name);
    Colour colourAt(ColourPlace place) const;
    // Puts a colour on a place as a carried colour dropped there would be.
    void dropColourOn(ColourPlace place, Colour colour);
    static bool takesColours(ColourPlace place);
    std::optional<ColourPlace> colourPlaceAt(QPoint at) const;
    // A panel shows its colour, and says it to assistive technologies.
    void showColour(ColourPanel& panel, Colour colour);
    void describe(ColourPlace place);

    std::array<ValueColumnWidget*, ChannelCount> m_channelColumns{};
    std::array<ValueColumnWidget*, PaintMixer::SlotCount> m_shareColumns{};
    std::array<ColourPanel*, SwatchCount> m_swatches{};
    ColourPanel* m_structureColour = nullptr;
    ColourPanel* m_mixedColour = nullptr;
    QLabel* m_carryingHint = nullptr;
    CanvasImage* m_pictureView = nullptr;
    CanvasImage* m_pickedColourStrip = nullptr;
    ColourDialog* m_colourDialog = nullptr;
    OpenFileDialog* m_openDialog = nullptr;
    PictureLoader* m_pictureLoader = nullptr;
    SaveFileDialog* m_saveDialog = nullptr;
    SaveFileDialog* m_paletteSaveDialog = nullptr;
    OpenFileDialog* m_paletteOpenDialog = nullptr;
    std::vector<PlaceWidget> m_places;
    QuestionBox* m_replaceQuestion = nullptr;

    PaintMixer m_mixer;
    ColourCarrier m_carrier;
};

} // namespace tintara
