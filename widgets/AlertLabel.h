// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QLabel>

namespace tintara {

// A label that comes and goes to tell the user something: assistive
// technologies know it as an alert and are told each time it appears.
class AlertLabel : public QLabel {
    Q_OBJECT
public:
    explicit AlertLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tintara
