// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class CanvasImage;
class ColourDialog;
class OpenFileDialog;
class QWidget;

namespace tintara {

class ModelEditor;
class PictureLoader;

// Picking colours: pictures opened, dropped or pasted into the view, a click
// on the view, and the colour dialog behind PALETTE.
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
    void showPictureFile(const QString& fileName);
    // A picture held in memory; name stands for it in errors.
    void showPictureBytes(const QByteArray& bytes, const QString& name);

private:
    void pickAt(QPoint at);
    PictureLoader& loader();

    ModelEditor& m_editor;
    CanvasImage* m_view;
    QWidget* m_window;
    ColourDialog* m_colourDialog;
    OpenFileDialog* m_openDialog;
    PictureLoader* m_loader = nullptr;
};

} // namespace tintara
