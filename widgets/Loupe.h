// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "LoupeSource.h"

#include <QFrame>
#include <QImage>

#include <atomic>
#include <memory>
#include <optional>

class QLabel;

namespace tintara {

class LoupeGrid;

// A magnifier shown near the pointer: 15 x 15 pixels of a source around a
// centre pixel, each drawn as a square, the sample square framed, and the
// sample's colour as text. It is a popup, so that it gets every mouse and key
// event while open; it only previews: nothing leaves it but picked().
//   mouse moves    pointerMoved() (the owner maps the pointer to a centre)
//   arrows         move the centre by one pixel, with Shift by ten
//   wheel, + and - change the sample size through sampleSizes
//   click, Enter, Space   picked() with the sample colour; it stays open
//   Esc, L         close it; closed() follows every close
// While the exact pixels are not at hand, coarser ones are shown (isBusy());
// a pick then waits for the exact ones.
class Loupe : public QFrame {
    Q_OBJECT
public:
    static constexpr int side = 15; // pixels across
    static constexpr int cell = 10; // logical pixels per source pixel

    explicit Loupe(QWidget* parent = nullptr);
    ~Loupe() override;

    void setSource(std::shared_ptr<LoupeSource> source);
    const std::shared_ptr<LoupeSource>& source() const { return m_source; }
    // Kept on the source.
    void setCentre(QPoint pixel);
    QPoint centre() const { return m_centre; }
    void setSampleSize(int size);
    int sampleSize() const { return m_sampleSize; }
    // The average over the sample square of the pixels shown; nothing while none are.
    std::optional<Colour> sampleColour() const;
    bool isBusy() const { return m_busy; }
    // The pixels shown and the area of the source they cover.
    const QImage& pixels() const { return m_pixels; }
    QRect pixelArea() const { return m_area; }
    // Moves the loupe beside the pointer, wholly on the pointer's screen.
    void placeNear(QPoint globalPointer);

signals:
    void picked(tintara::Colour colour);
    void closed();
    void pointerMoved(QPointF globalPosition);
    void centreChanged(QPoint pixel);
    // A key or button is about to act: an owner that learns of pointer moves
    // late catches up now, so that nothing acts on an old centre.
    void aboutToAct();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPoint onSource(QPoint pixel) const;
    void refresh();
    void showPixels(const QImage& pixels, bool busy);
    void showColourText();
    void pick();

    std::shared_ptr<LoupeSource> m_source;
    QPoint m_centre;
    int m_sampleSize = 1;
    QRect m_area;
    QImage m_pixels;
    bool m_busy = false;
    bool m_pickWaiting = false;
    int m_request = 0; // the newest request for exact pixels; older answers are dropped
    std::shared_ptr<std::atomic<bool>> m_stop;
    int m_wheel = 0;
    LoupeGrid* m_grid;
    QLabel* m_hex;
    QLabel* m_rgb;
};

} // namespace tintara
