// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// Work measured in other processes: reference commands timed, and the peak
// memory that a piece of work adds, measured in a fresh run of this program.
#include "Timing.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// The wall-clock seconds that a shell command takes; says so when it fails.
inline double CommandSeconds(const std::string& command)
{
    return Seconds([&] {
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "failed: %s\n", command.c_str());
    });
}

// A field of /proc/self/status, in kB; -1 when it is not there.
inline long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// Runs this program again as `program flag 'path'`, whose main answers with
// PrintAddedPeak: the peak RSS its work added, in MB; -1 when it gave none.
inline double AddedPeakMbInChild(const char* flag, const QString& path)
{
    const std::string command = "'" + QCoreApplication::applicationFilePath().toStdString() + "' " + flag + " '" +
                                path.toStdString() + "'";
    FILE* child = popen(command.c_str(), "r");
    double added = -1;
    if (child && std::fscanf(child, "%lf", &added) != 1)
        added = -1;
    if (child)
        pclose(child);
    return added;
}

// Prints the peak RSS, in MB, that work adds to this idle program.
template <typename F>
int PrintAddedPeak(F&& work)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts from now
    const long idle = StatusKb("VmRSS:");
    work();
    std::printf("%.1f\n", (StatusKb("VmHWM:") - idle) / 1024.0);
    return 0;
}
