// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "FocusGroup.h"

#include <QKeyEvent>

#include <algorithm>

namespace tintara {

// The position in m_members is the arrow key order. A destroyed member leaves a null entry behind,
// so the indexes of the others stay valid.
void FocusGroup::add(QWidget* member)
{
    member->setFocusPolicy(m_members.empty() ? Qt::TabFocus : Qt::NoFocus);
    member->installEventFilter(this);
    m_members.emplace_back(member);
}

void FocusGroup::makeCurrent(std::size_t index)
{
    for (std::size_t i = 0; i < m_members.size(); ++i)
        if (m_members[i])
            m_members[i]->setFocusPolicy(i == index ? Qt::TabFocus : Qt::NoFocus);
}

bool FocusGroup::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::find(m_members.begin(), m_members.end(), watched);
    if (found == m_members.end())
        return false;
    const std::size_t index = static_cast<std::size_t>(found - m_members.begin());
    // Focus can also be given by other code, so Tab's stop is moved here as well as on arrow keys;
    // the event still goes on to the member.
    if (event->type() == QEvent::FocusIn) {
        makeCurrent(index);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric keypad carry KeypadModifier and count as plain ones; with Shift, Ctrl
    // or Alt the key is left to the member.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    std::size_t next = index;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        next = index > 0 ? index - 1 : index;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        next = index + 1 < m_members.size() ? index + 1 : index;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = m_members.size() - 1;
        break;
    default:
        return false;
    }
    if (next != index && m_members[next]) {
        makeCurrent(next);
        m_members[next]->setFocus(Qt::OtherFocusReason);
    }
    // The key is consumed even at an end of the group, so it does not reach the member's own
    // handling.
    return true;
}

} // namespace tintara
