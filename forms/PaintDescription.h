// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Pigment.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace tintara {

// "Describe paint": a paint told from a swatch card, its masstone beside one
// tint of it with white at stated parts. The three colours are typed or
// pasted as colour texts, or taken from the picked colour (a pick from the
// picture with the loupe, or from the screen), and the dialog shows the tint
// the fitted paint gives back, so that the user sees the fit hold.
class PaintDescription : public QDialog {
    Q_OBJECT
public:
    // The paint as it is, and where to take the picked colour from.
    PaintDescription(const Paint& paint, std::function<Colour()> picked, QWidget* parent);

    enum Field { Masstone, Tint, White };
    QLineEdit* field(Field which) const { return m_fields[which]; }
    QDoubleSpinBox* paintParts() const { return m_paintParts; }
    QDoubleSpinBox* whiteParts() const { return m_whiteParts; }
    QLineEdit* name() const { return m_name; }
    // What the fit gives back, or why there is nothing to fit.
    QLabel* fit() const { return m_fit; }

    void accept() override;

signals:
    void described(const tintara::Paint& paint);

private:
    // The paint the fields describe, or nothing while a colour is refused;
    // shown as the fit's tint.
    std::optional<Paint> describedPaint();
    void showFit();

    Paint m_paint;
    std::array<QLineEdit*, 3> m_fields{};
    std::array<QLabel*, 3> m_swatches{};
    QDoubleSpinBox* m_paintParts;
    QDoubleSpinBox* m_whiteParts;
    QLineEdit* m_name;
    QLabel* m_fitSwatch;
    QLabel* m_fit;
};

} // namespace tintara
