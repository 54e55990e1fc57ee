// bench_start RUNS FLOOR PROGRAM...: starts FLOOR and each PROGRAM by turns, RUNS times each,
// on the X display of $DISPLAY, and measures for each start the time from fork to the MapNotify
// of the program's first window (told by its _NET_WM_PID) and the peak resident memory (VmHWM)
// up to that moment. Prints the medians, each PROGRAM's as ratios to FLOOR's; exits 1 when a
// program shows no window within ten seconds.
#include "Median.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Start
{
    double msToMap = -1;
    long peakKiB = -1;
};

long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
            == Success
        && data && items == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Handles X events until `until` or until a window of pid is mapped; true when one was.
bool waitForMap(Display *display, pid_t pid, Clock::time_point until)
{
    while (Clock::now() < until) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && windowPid(display, event.xmap.window) == pid)
                return true;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        poll(&fd, 1, int(std::max<long long>(left, 0)));
    }
    return false;
}

Start startOnce(Display *display, const char *program)
{
    Start start;
    const Clock::time_point forked = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    if (waitForMap(display, pid, forked + std::chrono::seconds(10))) {
        start.msToMap = std::chrono::duration<double, std::milli>(Clock::now() - forked).count();
        start.peakKiB = peakKiB(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return start;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS FLOOR PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2; // the floor first
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<std::vector<double>> ms(programs), kib(programs);
    for (int p = 0; p < programs; ++p)
        startOnce(display, argv[2 + p]); // warm the file cache for all
    for (int r = 0; r < runs; ++r) {
        for (int p = 0; p < programs; ++p) {
            const Start start = startOnce(display, argv[2 + p]);
            if (start.msToMap < 0) {
                std::fprintf(stderr, "%s showed no window\n", argv[2 + p]);
                return 1;
            }
            ms[p].push_back(start.msToMap);
            kib[p].push_back(double(start.peakKiB));
        }
    }
    // "NAME ms M kib K", then for a program " ms_ratio R kib_ratio R".
    const double floorMs = median(ms[0]), floorKiB = median(kib[0]);
    for (int p = 0; p < programs; ++p) {
        const char *path = argv[2 + p];
        const char *slash = std::strrchr(path, '/');
        const double m = median(ms[p]), k = median(kib[p]);
        std::printf("%s ms %.1f kib %.0f", slash ? slash + 1 : path, m, k);
        if (p > 0)
            std::printf(" ms_ratio %.3f kib_ratio %.3f", m / floorMs, k / floorKiB);
        std::printf("\n");
    }
    XCloseDisplay(display);
    return 0;
}
