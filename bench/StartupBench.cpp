// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Times a program from launch until its centred 851 x 481 window shows an
// expected colour at a point, by polling the X server's screen, and reads
// the program's peak RSS. Two programs are measured in turns in one run.
//
// Usage: startup-bench RUNS NAME X Y RRGGBB PROGRAM  NAME X Y RRGGBB PROGRAM
// X and Y are within the window's client area.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Subject {
    std::string name;
    int x = 0, y = 0;
    unsigned long colour = 0;
    std::string program;
    std::vector<double> seconds;
    std::vector<long> peakKb;
};

unsigned long PixelAt(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

void WaitFor(Display* display, int x, int y, unsigned long colour, bool equal)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((PixelAt(display, x, y) == colour) != equal) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "timed out waiting for the screen\n");
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

void RunOnce(Display* display, Subject& subject)
{
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    // Qt centres the window as QRect::center() rounds.
    const int left = (screenWidth - 1) / 2 - 850 / 2;
    const int top = (screenHeight - 1) / 2 - 480 / 2;
    const int x = left + subject.x, y = top + subject.y;
    WaitFor(display, x, y, subject.colour, false); // the last window is gone

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(subject.program.c_str(), subject.program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    WaitFor(display, x, y, subject.colour, true);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    subject.seconds.push_back(elapsed.count());
    subject.peakKb.push_back(usage.ru_maxrss);
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 12) {
        std::fprintf(stderr, "usage: %s RUNS NAME X Y RRGGBB PROGRAM NAME X Y RRGGBB PROGRAM\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    Subject subjects[2];
    for (int i = 0; i < 2; ++i) {
        char** a = argv + 2 + 5 * i;
        subjects[i].name = a[0];
        subjects[i].x = std::atoi(a[1]);
        subjects[i].y = std::atoi(a[2]);
        subjects[i].colour = std::strtoul(a[3], nullptr, 16);
        subjects[i].program = a[4];
    }
    RunOnce(display, subjects[0]); // warm the caches; not counted
    RunOnce(display, subjects[1]);
    for (Subject& s : subjects) {
        s.seconds.clear();
        s.peakKb.clear();
    }
    for (int r = 0; r < runs; ++r)
        for (Subject& s : subjects)
            RunOnce(display, s);

    for (const Subject& s : subjects)
        std::printf("%-8s launch to painted window: median %.1f ms (best %.1f ms), peak RSS %.1f MB\n",
                    s.name.c_str(), 1000 * Median(s.seconds),
                    1000 * *std::min_element(s.seconds.begin(), s.seconds.end()), Median(s.peakKb) / 1024.0);
    std::printf("ratio %s / %s: time %.2f, peak RSS %.2f\n", subjects[0].name.c_str(), subjects[1].name.c_str(),
                Median(subjects[0].seconds) / Median(subjects[1].seconds),
                static_cast<double>(Median(subjects[0].peakKb)) / static_cast<double>(Median(subjects[1].peakKb)));
    XCloseDisplay(display);
    return 0;
}
