// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PicturePicking.h"

#include "CanvasImage.h"
#include "ColourConversion.h"
#include "Dialogs.h"
#include "ModelEditor.h"
#include "PictureKinds.h"
#include "PictureLoader.h"

#include <QWidget>

namespace tintara {

PicturePicking::PicturePicking(ModelEditor& editor, CanvasImage* view, QWidget* window)
    : QObject(window), m_editor(editor), m_view(view), m_window(window), m_colourDialog(new ColourDialog(window)),
      m_openDialog(new OpenFileDialog(window))
{
    m_openDialog->setFilter(openDialogFilter());
    // Every button picks.
    connect(view, &CanvasImage::pressed, this, [this](Qt::MouseButton, QPoint at) { pickAt(at); });
}

void PicturePicking::pickAt(QPoint at)
{
    const Colour colour = fromQColor(m_view->canvas().pixel(at));
    m_editor.edit(QStringLiteral("Pick"), [colour](WindowModel& model) { model.pick(colour); });
}

void PicturePicking::choosePaletteColour()
{
    m_colourDialog->setColor(toQColor(m_editor.model().state().picked));
    if (!m_colourDialog->exec(m_window))
        return;
    const Colour colour = fromQColor(m_colourDialog->color());
    m_editor.edit(QStringLiteral("Choose colour"), [colour](WindowModel& model) { model.pick(colour); });
}

void PicturePicking::openPicture()
{
    if (m_openDialog->exec(m_window))
        showPictureFile(m_openDialog->fileName());
}

// Pictures are read off the GUI thread; on failure the view keeps its content
// and the error box names the file.
PictureLoader& PicturePicking::loader()
{
    if (!m_loader) {
        m_loader = new PictureLoader(m_window);
        connect(m_loader, &PictureLoader::loaded, this, [this](const QImage& view) {
            m_view->raster() = view;
            m_view->update();
        });
    }
    return *m_loader;
}

void PicturePicking::showPictureFile(const QString& fileName)
{
    loader().load(fileName);
}

void PicturePicking::showPictureBytes(const QByteArray& bytes, const QString& name)
{
    loader().load(bytes, name);
}

void PicturePicking::openFiles(const QList<QUrl>& files)
{
    m_window->activateWindow();
    if (files.isEmpty())
        return;
    // Only the first file counts; its whole name, however long.
    const QString fileName = localFileOfDroppedUrl(files.constFirst());
    if (fileName.isEmpty() || !isDroppablePictureName(fileName))
        return;
    m_openDialog->setFileName(fileName); // the next OPEN starts from it
    showPictureFile(fileName);
}

} // namespace tintara
