// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Times a program from launch until its centred 851 x 481 window shows an
// expected colour at a point, by polling the X server's screen, and reads
// the program's peak RSS. Several programs (or one program in several
// environments) are measured in turns in one run, and their medians compared.
//
// Usage: startup-bench RUNS SUBJECT... [--goal NAME REFERENCE MOST]...
//   SUBJECT: NAME X Y RRGGBB PROGRAM [VARIABLE=VALUE]...
// X and Y are within the window's client area; the variables are set for the
// program alone. Each --goal prints NAME's median time over REFERENCE's and
// whether it is at most MOST.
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
    std::vector<std::string> environment; // VARIABLE=VALUE
    std::vector<double> seconds;
    std::vector<double> cpuSeconds; // user and system, to the end of the process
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
        for (const std::string& assignment : subject.environment)
            putenv(const_cast<char*>(assignment.c_str()));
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
    const auto toSeconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    subject.cpuSeconds.push_back(toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime));
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Goal {
    std::string name, reference;
    double most = 0;
};

const Subject* Find(const std::vector<Subject>& subjects, const std::string& name)
{
    for (const Subject& s : subjects)
        if (s.name == name)
            return &s;
    return nullptr;
}

double LoadAverage()
{
    double load[1] = {-1};
    getloadavg(load, 1);
    return load[0];
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Subject> subjects;
    std::vector<Goal> goals;
    bool wrong = argc < 3;
    for (int i = 2; i < argc && !wrong;) {
        if (std::string(argv[i]) == "--goal") {
            wrong = i + 3 >= argc;
            if (!wrong)
                goals.push_back({argv[i + 1], argv[i + 2], std::atof(argv[i + 3])});
            i += 4;
            continue;
        }
        wrong = i + 5 > argc;
        if (wrong)
            break;
        Subject subject;
        subject.name = argv[i];
        subject.x = std::atoi(argv[i + 1]);
        subject.y = std::atoi(argv[i + 2]);
        subject.colour = std::strtoul(argv[i + 3], nullptr, 16);
        subject.program = argv[i + 4];
        for (i += 5; i < argc && std::string(argv[i]).find('=') != std::string::npos; ++i)
            subject.environment.push_back(argv[i]);
        subjects.push_back(std::move(subject));
    }
    for (const Goal& goal : goals)
        wrong = wrong || !Find(subjects, goal.name) || !Find(subjects, goal.reference);
    if (wrong || subjects.empty()) {
        std::fprintf(stderr,
                     "usage: %s RUNS SUBJECT... [--goal NAME REFERENCE MOST]...\n"
                     "  SUBJECT: NAME X Y RRGGBB PROGRAM [VARIABLE=VALUE]...\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int runs = std::atoi(argv[1]);
    const double loadBefore = LoadAverage();
    for (Subject& s : subjects) // warm the caches; not counted
        RunOnce(display, s);
    for (Subject& s : subjects) {
        s.seconds.clear();
        s.cpuSeconds.clear();
        s.peakKb.clear();
    }
    // Each round starts with the next program, so that none always follows the same one.
    for (int r = 0; r < runs; ++r)
        for (std::size_t i = 0; i < subjects.size(); ++i)
            RunOnce(display, subjects[(r + i) % subjects.size()]);

    std::printf("load average (1 min) before %.1f, after %.1f, on %ld cores\n", loadBefore, LoadAverage(),
                sysconf(_SC_NPROCESSORS_ONLN));
    for (const Subject& s : subjects)
        std::printf("%-8s launch to painted window: median %.1f ms (best %.1f ms), CPU %.1f ms, peak RSS %.1f MB\n",
                    s.name.c_str(), 1000 * Median(s.seconds),
                    1000 * *std::min_element(s.seconds.begin(), s.seconds.end()), 1000 * Median(s.cpuSeconds),
                    Median(s.peakKb) / 1024.0);
    for (const Goal& goal : goals) {
        const Subject& a = *Find(subjects, goal.name);
        const Subject& b = *Find(subjects, goal.reference);
        const double ratio = Median(a.seconds) / Median(b.seconds);
        std::printf("ratio %s / %s: time %.3f (goal <= %.2f) %s; CPU %.3f, peak RSS %.2f\n", a.name.c_str(),
                    b.name.c_str(), ratio, goal.most, ratio <= goal.most ? "met" : "MISSED",
                    Median(a.cpuSeconds) / Median(b.cpuSeconds),
                    static_cast<double>(Median(a.peakKb)) / static_cast<double>(Median(b.peakKb)));
    }
    XCloseDisplay(display);
    return 0;
}
