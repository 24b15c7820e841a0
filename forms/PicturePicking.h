// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QUrl>

#include "Colour.h"

#include <memory>

class QWidget;

namespace tintara {

class CanvasImage;
class ColourDialog;
class OpenFileDialog;

class FullResolution;
class ModelEditor;
class PictureLoader;
class PictureLoupe;
class ScreenPicker;

// Picking colours: pictures opened, dropped or pasted into the view, a click
// on the view, the loupe over it at the picture's full resolution, picking
// from anywhere on the screen, and the colour dialog behind PALETTE.
class PicturePicking : public QObject {
    Q_OBJECT
public:
    PicturePicking(ModelEditor& editor, CanvasImage* view, QWidget* window);

    ColourDialog* colourDialog() const { return m_colourDialog; }
    OpenFileDialog* openDialog() const { return m_openDialog; }

    void openPicture();
    void choosePaletteColour();
    // Only the first file counts, as a drop of several does.
    void openFiles(const QList<QUrl>& files);
    // A file named on the command line: read whatever its name, and one that
    // is missing or not on this machine is reported.
    void openNamedFile(const QUrl& file);
    void showPictureFile(const QString& fileName);
    // A picture held in memory; name stands for it in errors.
    void showPictureBytes(const QByteArray& bytes, const QString& name);
    // The loupe on the picture pixel under the pointer, when the pointer is over the view.
    void openLoupe();
    void pickFromScreen();
    // Ends a screen pick waiting on the desktop.
    void cancelScreenPick();
    PictureLoupe* loupe() const { return m_loupe; }
    ScreenPicker* screenPicker() const { return m_screen; }
    // The picture shown, at full resolution, once it is open; null before.
    const std::shared_ptr<FullResolution>& fullResolution() const { return m_full; }

signals:
    // The full-resolution picture of the picture shown is open (or could not be).
    void fullResolutionSettled();

private:
    // What the last picture asked for was read from.
    struct PictureOrigin {
        QString name;
        QByteArray bytes; // empty for a file
    };
    void pickAt(QPoint at);
    void pick(Colour colour);
    void pictureShown();
    PictureLoader& loader();

    ModelEditor& m_editor;
    CanvasImage* m_view;
    QWidget* m_window;
    ColourDialog* m_colourDialog;
    OpenFileDialog* m_openDialog;
    PictureLoader* m_loader = nullptr;
    PictureLoupe* m_loupe;
    ScreenPicker* m_screen;
    PictureOrigin m_asked;
    std::shared_ptr<FullResolution> m_full;
    QFutureWatcher<std::shared_ptr<FullResolution>> m_fullOpening;
};

} // namespace tintara
