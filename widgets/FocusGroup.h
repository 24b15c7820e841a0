// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tintara {

// Places that Tab reaches as one stop, as a row of swatches is: only the
// member focused last takes Tab focus, and the arrow keys move the focus
// along the group (Left and Up back, Right and Down on, stopping at its ends).
class FocusGroup : public QObject {
    Q_OBJECT
public:
    explicit FocusGroup(QObject* parent = nullptr) : QObject(parent) {}

    // In the order the arrow keys follow; the first added is Tab's stop.
    void add(QWidget* member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeCurrent(std::size_t index);

    std::vector<QPointer<QWidget>> m_members;
};

} // namespace tintara
