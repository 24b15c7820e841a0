// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "WindowModel.h"

#include <array>
#include <optional>
#include <vector>

#include <QString>

class QLabel;
class QWidget;

namespace tintara {

class CanvasImage;
class ColourPanel;
class ColourPlaceWidget;
class ValueColumnWidget;

// Shows the window's model on its controls: colour places with what they say
// to assistive technologies, the value columns, the bars and the carrying
// hint. The controls hold no state of their own that anything reads back.
class ModelDisplay {
public:
    explicit ModelDisplay(const WindowModel& model) : m_model(model) {}

    void addPlace(PlaceId place, ColourPlaceWidget* widget);
    void setStrip(CanvasImage* strip) { m_strip = strip; }
    void setChannelColumn(int channel, ValueColumnWidget* column) { m_channels.at(channel) = column; }
    void setShareColumn(int slot, ValueColumnWidget* column) { m_shares.at(slot - 1) = column; }
    void setCarryingHint(QLabel* hint) { m_carryingHint = hint; }
    // Says, while the paints mix like paint, that they do.
    void setMixingWords(QLabel* words) { m_mixingWords = words; }

    void show(const ModelChange& change);
    void showAll();

    std::optional<PlaceId> placeOf(const QWidget* widget) const;
    // What the place is called, as screen readers say it ("Swatch 5").
    QString nameOf(PlaceId place) const;
    const std::vector<std::pair<PlaceId, ColourPlaceWidget*>>& places() const { return m_places; }

private:
    void showPlace(PlaceId place);

    const WindowModel& m_model;
    std::vector<std::pair<PlaceId, ColourPlaceWidget*>> m_places;
    CanvasImage* m_strip = nullptr;
    std::array<ValueColumnWidget*, ChannelCount> m_channels{};
    std::array<ValueColumnWidget*, PaintMixer::SlotCount> m_shares{};
    QLabel* m_carryingHint = nullptr;
    QLabel* m_mixingWords = nullptr;
};

} // namespace tintara
