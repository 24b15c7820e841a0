// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "LoupeSource.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>

class QWidget;

namespace tintara {

class Loupe;

// Where the pixels of a picture lie in a view that draws it into `placement`
// (the rectangle fitPicture gives, in the view's logical pixels). View points
// are real numbers, so that at a device pixel ratio of 2 a pointer on either
// half of a logical pixel finds its own picture pixel.
class PictureMapping {
public:
    PictureMapping() = default;
    PictureMapping(QSize picture, QRect placement) : m_picture(picture), m_placement(placement) {}

    bool isValid() const { return !m_picture.isEmpty() && !m_placement.isEmpty(); }
    QSize pictureSize() const { return m_picture; }
    // The picture pixel shown at a view point; points off the picture go to its nearest edge pixel.
    QPoint pixelAt(QPointF viewPoint) const;
    // The view point at the centre of a pixel's place.
    QPointF viewPointOf(QPoint pixel) const;

private:
    QSize m_picture;
    QRect m_placement;
};

// The loupe over a picture view: the pointer over the view picks the centre
// pixel of the picture at full resolution; the view's own pixels stand in
// while the exact ones are read.
class PictureLoupe : public QObject {
    Q_OBJECT
public:
    // The loupe is a popup of the view's window.
    explicit PictureLoupe(QWidget* view);
    ~PictureLoupe() override;

    // The picture at full resolution, where the view draws it (fitPicture's
    // rectangle for the source's size in the view's size) and the view's pixels.
    void setPicture(std::shared_ptr<LoupeSource> fullResolution, QRect placement, const QImage& viewPixels);
    const PictureMapping& mapping() const { return m_mapping; }

    // Opens the loupe on the pixel under a point of the view; nothing without a picture.
    void open(QPointF viewPoint);
    void close();
    bool isOpen() const;
    Loupe* loupe() const;

signals:
    void picked(tintara::Colour colour);
    void closed();

private:
    void follow(QPointF globalPointer);

    QWidget* m_view;
    QPointer<Loupe> m_loupe;
    PictureMapping m_mapping;
    std::shared_ptr<LoupeSource> m_source;
};

} // namespace tintara
