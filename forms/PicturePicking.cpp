// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PicturePicking.h"

#include "CanvasImage.h"
#include "ErrorBox.h"
#include "Loupe.h"
#include "PictureFit.h"
#include "FullResolution.h"
#include "PictureLoupe.h"
#include "ReadingPool.h"
#include "ScreenPicker.h"
#include "ColourConversion.h"
#include "Dialogs.h"
#include "ModelEditor.h"
#include "PictureFiles.h"
#include "PictureLoader.h"

#include <QCursor>
#include <QFileInfo>
#include <QWidget>
#include <QtConcurrent>

namespace tintara {
namespace {

// The loupe's pixels from the picture at full resolution.
class FullResolutionSource : public LoupeSource {
public:
    explicit FullResolutionSource(std::shared_ptr<FullResolution> picture) : m_picture(std::move(picture)) {}
    QSize size() const override { return m_picture->size(); }
    QImage readyPixels(const QRect& area) override { return m_picture->cachedRegion(area); }
    QImage slowPixels(const QRect& area, const std::atomic<bool>& stop) override
    {
        return m_picture->region(area, ReadControl{&stop, {}});
    }

private:
    std::shared_ptr<FullResolution> m_picture;
};

// The view's own pixels, for a picture that has no other (the start chart) or
// until the full-resolution one is open.
class ViewSource : public LoupeSource {
public:
    explicit ViewSource(QImage view) : m_view(std::move(view)) {}
    QSize size() const override { return m_view.size(); }
    QImage readyPixels(const QRect& area) override { return m_view.copy(area); }

private:
    QImage m_view;
};

} // namespace

PicturePicking::PicturePicking(ModelEditor& editor, CanvasImage* view, QWidget* window)
    : QObject(window), m_editor(editor), m_view(view), m_window(window), m_colourDialog(new ColourDialog(window)),
      m_openDialog(new OpenFileDialog(window)), m_loupe(new PictureLoupe(view)), m_screen(new ScreenPicker(this))
{
    m_openDialog->setFilter(openDialogFilter());
    // Every button picks.
    connect(view, &CanvasImage::pressed, this, guarded([this](Qt::MouseButton, QPoint at) { pickAt(at); }));
    connect(m_loupe, &PictureLoupe::picked, this, guarded([this](Colour colour) { pick(colour); }));
    connect(m_screen, &ScreenPicker::picked, this, guarded([this](Colour colour) { pick(colour); }));
    connect(m_screen, &ScreenPicker::failed, this, [](const QString& message) { showErrorBox(message); });
    connect(&m_fullOpening, &QFutureWatcherBase::finished, this, guarded([this] {
        if (!m_fullOpening.isCanceled())
            m_full = m_fullOpening.result();
        emit fullResolutionSettled();
    }));
}

void PicturePicking::pick(Colour colour)
{
    m_editor.edit(tr("Pick"), [colour](WindowModel& model) { model.pick(colour); });
}

void PicturePicking::pickAt(QPoint at)
{
    pick(fromQColor(m_view->canvas().pixel(at)));
}

void PicturePicking::openLoupe()
{
    const QPointF at = m_view->mapFromGlobal(QCursor::pos());
    if (!QRectF(m_view->rect()).contains(at))
        return;
    const QImage& view = m_view->picture();
    if (m_full) {
        const QSize full = m_full->size();
        const FitRect fit = fitPicture(full.width(), full.height(), view.width(), view.height());
        m_loupe->setPicture(std::make_shared<FullResolutionSource>(m_full), QRect(fit.x, fit.y, fit.width, fit.height),
                            view);
    } else {
        m_loupe->setPicture(std::make_shared<ViewSource>(view), view.rect(), view);
    }
    m_loupe->open(at);
}

void PicturePicking::pickFromScreen()
{
    m_screen->start();
}

void PicturePicking::cancelScreenPick()
{
    m_screen->cancel();
}

// The picture now shown is opened again at full resolution, off the GUI
// thread, for the loupe; until then the loupe shows the view's pixels.
void PicturePicking::pictureShown()
{
    m_loupe->close();
    m_full.reset();
    m_fullOpening.cancel();
    const PictureOrigin origin = m_asked;
    m_fullOpening.setFuture(QtConcurrent::run(&pictureReadingPool(), [origin]() -> std::shared_ptr<FullResolution> {
        try {
            return origin.bytes.isEmpty() ? FullResolutionPicture::open(origin.name)
                                          : FullResolutionPicture::open(origin.bytes, origin.name);
        } catch (...) {
            return nullptr; // the loupe keeps to the view's pixels
        }
    }));
}

void PicturePicking::choosePaletteColour()
{
    m_colourDialog->setColour(toQColor(m_editor.model().state().picked));
    if (!m_colourDialog->exec(m_window))
        return;
    const Colour colour = fromQColor(m_colourDialog->colour());
    m_editor.edit(tr("Choose colour"), [colour](WindowModel& model) { model.pick(colour); });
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
        connect(m_loader, &PictureLoader::loaded, this, guarded([this](const QImage& view) {
            m_view->raster() = view;
            m_view->update();
            pictureShown();
        }));
    }
    return *m_loader;
}

void PicturePicking::showPictureFile(const QString& fileName)
{
    m_asked = {fileName, {}};
    loader().load(fileName);
}

void PicturePicking::showPictureBytes(const QByteArray& bytes, const QString& name)
{
    m_asked = {name, bytes};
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

void PicturePicking::openNamedFile(const QUrl& file)
{
    const QString fileName = localFileOfDroppedUrl(file);
    if (fileName.isEmpty()) {
        showErrorBox(tr("\"%1\" is no file on this computer.").arg(file.toDisplayString()));
        return;
    }
    if (!QFileInfo::exists(fileName)) {
        showErrorBox(tr("The file \"%1\" does not exist.").arg(fileName));
        return;
    }
    m_openDialog->setFileName(fileName);
    showPictureFile(fileName); // the reader says when it is no picture
}

} // namespace tintara
