#pragma once

#include "ColourCarrier.h"
#include "PaintMixer.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <array>

class CanvasImage;
class ColourDialog;
class ColourPanel;
class OpenFileDialog;
class QLabel;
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

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Which colour a SAVE button writes.
    enum class SampleSource { PickedColour, BigSwatch };

    void createControls();
    void create(const ImagePanelDesign& design);
    void create(const ButtonDesign& design);
    void create(const ColumnDesign& design);
    void create(const ColourPanelDesign& design);
    // Connects a signal to a handler that runs guarded: what it throws is shown in the error box.
    template <typename Sender, typename Signal, typename Handler>
    void connectGuarded(Sender* sender, Signal signal, Handler handler);

    // Handlers of the user's actions.
    void openPicture();
    void openDroppedFiles(const QList<QUrl>& files);
    void choosePaletteColour();
    void saveSample(SampleSource source);
    void showHelp();
    void pickColourAt(QPoint at);
    void channelScrolled();
    void shareScrolled(int slot, int share);
    void stripClicked();
    void structureClicked();
    void mixedClicked();
    void swatchClicked(int index);
    void paintClicked(int slot);

    // The shared steps of the handlers.
    void showPictureFile(const QString& fileName);
    void setStructureColour(Colour colour);
    void showInStructure(Colour colour);
    void takeColour(Colour colour);
    void fillStrip(Colour colour);
    Colour stripColour() const;
    void setMixedColour(Colour colour);
    void showCarrying();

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

    PaintMixer m_mixer;
    ColourCarrier m_carrier;
};

} // namespace tintara
