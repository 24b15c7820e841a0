// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureLoupe.h"

#include "Loupe.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tintara {

namespace {

// The exact pixels from the picture at full resolution; the view's pixels,
// each enlarged over the picture pixels it covers, meanwhile.
class ViewBackedSource : public LoupeSource {
public:
    // Holds its own copies of the mapping and the view's pixels, so it keeps describing one
    // picture at one placement whatever the owner sets later.
    ViewBackedSource(std::shared_ptr<LoupeSource> full, PictureMapping mapping, const QImage& view)
        : m_full(std::move(full)), m_mapping(mapping), m_view(view.convertToFormat(QImage::Format_RGB32))
    {
    }

    QSize size() const override { return m_full->size(); }
    QImage readyPixels(const QRect& area) override { return m_full->readyPixels(area); }
    QImage slowPixels(const QRect& area, const std::atomic<bool>& stop) override
    {
        return m_full->slowPixels(area, stop);
    }
    QImage coarsePixels(const QRect& area) override
    {
        // A null image tells the loupe that there is nothing to show yet.
        if (m_view.isNull())
            return {};
        QImage coarse(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                // Each picture pixel takes the view pixel under its centre; in a reduced view,
                // neighbours share one and appear as larger blocks. Clamping covers centres that
                // fall beyond the view image.
                const QPointF at = m_mapping.viewPointOf(area.topLeft() + QPoint(x, y));
                const int vx = std::clamp(static_cast<int>(std::floor(at.x())), 0, m_view.width() - 1);
                const int vy = std::clamp(static_cast<int>(std::floor(at.y())), 0, m_view.height() - 1);
                coarse.setPixel(x, y, m_view.pixel(vx, vy));
            }
        }
        return coarse;
    }

private:
    std::shared_ptr<LoupeSource> m_full;
    PictureMapping m_mapping;
    QImage m_view;
};

} // namespace

QPoint PictureMapping::pixelAt(QPointF viewPoint) const
{
    if (!isValid())
        return {};
    // A picture 4000 wide placed at x = 10 with width 400: view x 50 gives 40 * 4000 / 400 = 400.
    // Points outside the placement go to the nearest edge pixel.
    const double x = (viewPoint.x() - m_placement.x()) * m_picture.width() / m_placement.width();
    const double y = (viewPoint.y() - m_placement.y()) * m_picture.height() / m_placement.height();
    return {std::clamp(static_cast<int>(std::floor(x)), 0, m_picture.width() - 1),
            std::clamp(static_cast<int>(std::floor(y)), 0, m_picture.height() - 1)};
}

QPointF PictureMapping::viewPointOf(QPoint pixel) const
{
    if (!isValid())
        return {};
    // The half aims at the pixel's centre, so pixelAt() leads back to the same pixel: 400 gives 10
    // + 400.5 * 400 / 4000 = 50.05, and that gives 400 again.
    return {m_placement.x() + (pixel.x() + 0.5) * m_placement.width() / m_picture.width(),
            m_placement.y() + (pixel.y() + 0.5) * m_placement.height() / m_picture.height()};
}

PictureLoupe::PictureLoupe(QWidget* view) : QObject(view), m_view(view) {}

PictureLoupe::~PictureLoupe()
{
    // The loupe is a child of the view, not of this object, so it would otherwise stay behind;
    // deleting null does nothing.
    delete m_loupe;
}

void PictureLoupe::setPicture(std::shared_ptr<LoupeSource> fullResolution, QRect placement, const QImage& viewPixels)
{
    if (!fullResolution) {
        // An invalid mapping makes open() do nothing until the next picture is set.
        m_mapping = {};
        m_source.reset();
        close();
        return;
    }
    // The size must be read before the next statement moves the source away.
    m_mapping = PictureMapping(fullResolution->size(), placement);
    m_source = std::make_shared<ViewBackedSource>(std::move(fullResolution), m_mapping, viewPixels);
    if (m_loupe)
        m_loupe->setSource(m_source);
}

void PictureLoupe::open(QPointF viewPoint)
{
    if (!m_mapping.isValid())
        return;
    // Created on first use and then kept, so the signals are connected just once and the sample
    // size survives closing.
    if (!m_loupe) {
        m_loupe = new Loupe(m_view);
        connect(m_loupe, &Loupe::picked, this, &PictureLoupe::picked);
        connect(m_loupe, &Loupe::closed, this, &PictureLoupe::closed);
        connect(m_loupe, &Loupe::pointerMoved, this, &PictureLoupe::follow);
        m_loupe->setSource(m_source);
    }
    // Comes after setSource(), as the loupe can keep its centre within the picture only once it
    // has a source.
    m_loupe->setCentre(m_mapping.pixelAt(viewPoint));
    m_loupe->placeNear(m_view->mapToGlobal(viewPoint).toPoint());
    m_loupe->show();
    m_loupe->setFocus(Qt::PopupFocusReason);
}

void PictureLoupe::close()
{
    if (m_loupe)
        m_loupe->close();
}

Loupe* PictureLoupe::loupe() const
{
    return m_loupe;
}

bool PictureLoupe::isOpen() const
{
    return m_loupe && m_loupe->isVisible();
}

void PictureLoupe::follow(QPointF globalPointer)
{
    // The loupe reports global positions, while the mapping works in the view's coordinates.
    m_loupe->setCentre(m_mapping.pixelAt(m_view->mapFromGlobal(globalPointer)));
    m_loupe->placeNear(globalPointer.toPoint());
}

} // namespace tintara
