// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"

#include <atomic>

namespace tintara::testing_support {

// A read control that asks to stop at the first progress report, and counts
// the reports that still come after it: a read that heeds the stop gives at
// most one (the report under way when the flag is seen).
class StopAtFirstReport {
public:
    StopAtFirstReport()
    {
        m_control.cancel = &m_cancel;
        m_control.progress = [this](double) {
            m_reportsAfterCancel += m_cancel ? 1 : 0;
            m_cancel = true;
        };
    }
    StopAtFirstReport(const StopAtFirstReport&) = delete;
    StopAtFirstReport& operator=(const StopAtFirstReport&) = delete;

    const ReadControl& control() const { return m_control; }
    int reportsAfterCancel() const { return m_reportsAfterCancel; }

private:
    std::atomic<bool> m_cancel{false};
    int m_reportsAfterCancel = 0;
    ReadControl m_control;
};

} // namespace tintara::testing_support
