// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ModelDisplay.h"

#include "CanvasImage.h"
#include "ColourConversion.h"
#include "ColourPanel.h"
#include "ColourText.h"
#include "ColourWords.h"
#include "CssColourNames.h"
#include "ValueColumnWidget.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLabel>

namespace tintara {

// Brings the registered controls into line with the model. A ModelChange only tells show what to
// refresh; the values themselves are read from m_model at that time. Places and their widgets are
// kept as pairs in the order added, and are searched by widget in placeOf and by place in nameOf
// and showPlace. The columns and the two labels start as null and are used unchecked, so they must
// be set before show is given a change that touches them.
void ModelDisplay::addPlace(PlaceId place, ColourPlaceWidget* widget)
{
    m_places.emplace_back(place, widget);
}

std::optional<PlaceId> ModelDisplay::placeOf(const QWidget* widget) const
{
    // Compares the pointer itself, so a child inside a place's widget is not found; the caller
    // gets nullopt for it.
    for (const auto& [place, shown] : m_places)
        if (shown == widget)
            return place;
    return std::nullopt;
}

QString ModelDisplay::nameOf(PlaceId place) const
{
    for (const auto& [shownPlace, widget] : m_places)
        if (shownPlace == place)
            return widget->accessibleName();
    return {};
}

namespace {

// What a paint is for mixing like paint, and its strength.
QString paintKindText(const Paint& paint)
{
    // The macro only marks the texts for the translation tools; the lookup happens in translate()
    // below, once one has been chosen.
    const char* kind = QT_TRANSLATE_NOOP("ModelDisplay", "plain colour, strength %1");
    // The first match counts: a paint with a card is called described even if it is also measured.
    // No pigment, or one with none of the three, leaves "plain colour".
    if (const Pigment* pigment = paint.pigment.get()) {
        if (pigment->card)
            kind = QT_TRANSLATE_NOOP("ModelDisplay", "described from a swatch card, strength %1");
        else if (pigment->measured)
            kind = QT_TRANSLATE_NOOP("ModelDisplay", "measured paint, strength %1");
        else if (!pigment->ingredients.empty())
            kind = QT_TRANSLATE_NOOP("ModelDisplay", "premix, strength %1");
    }
    return QCoreApplication::translate("ModelDisplay", kind).arg(QLocale().toString(paint.strength));
}

} // namespace

void ModelDisplay::showPlace(PlaceId place)
{
    const Colour colour = m_model.colourAt(place);
    for (const auto& [shownPlace, widget] : m_places) {
        // Goes on to the end of the list rather than stopping at a match, so a place registered
        // with several widgets is refreshed on all of them.
        if (shownPlace != place)
            continue;
        if (widget == m_strip) {
            // The strip is a drawing surface: its fill colour is the colour it shows.
            Canvas& canvas = m_strip->canvas();
            canvas.setFillColour(toQColor(colour));
            canvas.fillRect(m_strip->rect());
            m_strip->update();
        } else {
            // The cast is not checked: every registered widget but the strip has to be a
            // ColourPanel, and the strip must be known through setStrip before it is shown.
            qobject_cast<ColourPanel*>(widget)->setColour(toQColor(colour));
        }
        const Paint paint = m_model.paintAt(place);
        const QString name = QString::fromStdString(paint.name);
        // Built up from the inside: colour words, then the paint's name in front, then a remark
        // behind for the structure colour or for a mixture made like paint.
        QString spoken = spokenColour(colour);
        if (!name.isEmpty())
            spoken = QCoreApplication::translate("ModelDisplay", "%1, %2").arg(name, spoken);
        if (place.kind == Place::Structure)
            spoken = QCoreApplication::translate("ModelDisplay", "%1, near the CSS colour %2")
                         .arg(spoken, QString::fromStdString(nearestCssName(colour)));
        if (place.kind == Place::Mixed && m_model.state().mixing == MixingModel::Paint)
            spoken = QCoreApplication::translate("ModelDisplay", "%1, mixed like paint").arg(spoken);
        widget->setAccessibleDescription(spoken);
        const QString written = QString::fromStdString(hexText(colour) + "  " + cssRgbText(colour));
        QString tip = name.isEmpty() ? written : name + QStringLiteral("  ") + written;
        if (place.kind == Place::Paint)
            tip += QLatin1Char('\n') + paintKindText(paint);
        widget->setToolTip(tip);
    }
}

void ModelDisplay::show(const ModelChange& change)
{
    for (const PlaceId place : change.places)
        showPlace(place);
    const WindowState& state = m_model.state();
    for (int c = 0; c < ChannelCount; ++c)
        if (change.channels[c])
            m_channels[c]->setValue(state.channels[c]);
    // The mixer's slots count from 1, the flags, columns and bars from 0: the share of slot 1 goes
    // to m_shares[0]. Share and bar colour have separate flags, so either can change alone.
    for (int k = 1; k <= PaintMixer::SlotCount; ++k) {
        if (change.shares[k - 1])
            m_shares[k - 1]->setValue(state.mixer.slot(k).share);
        if (change.bars[k - 1])
            m_shares[k - 1]->setBarColour(toQColor(state.bars[k - 1]));
    }
    if (change.carrying)
        m_carryingHint->setVisible(m_model.carrier().isCarrying());
    if (change.mixing) {
        m_mixingWords->setVisible(state.mixing == MixingModel::Paint);
        // The spoken description of the mixed colour names the mixing model, so it is renewed even
        // when the change does not list that place.
        showPlace({Place::Mixed});
    }
}

void ModelDisplay::showAll()
{
    // A change with everything marked takes the same path as a small one, so the first display and
    // later updates can't drift apart. A new field in ModelChange has to be set here too.
    ModelChange everything;
    for (const auto& [place, widget] : m_places)
        everything.places.push_back(place);
    everything.channels.set();
    everything.shares.set();
    everything.bars.set();
    everything.carrying = true;
    everything.mixing = true;
    show(everything);
}

} // namespace tintara
