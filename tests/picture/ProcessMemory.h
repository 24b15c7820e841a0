// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// This process's memory, as Linux tells it in /proc/self/status.
#include <fstream>
#include <string>

namespace tintara::testing_support {

// A field of the status, such as "VmRSS:" or "VmHWM:", in kB; -1 when it is not there.
inline long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// The resident memory, in MB; negative when it is not known.
inline double residentMb()
{
    return double(statusKb("VmRSS:")) / 1024.0;
}

} // namespace tintara::testing_support
