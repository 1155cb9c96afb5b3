// Start-up timer for programs run under Wine: starts a command, waits until the X server maps a window
// of the started process (Wine marks its X11 windows with _NET_WM_PID), prints the microseconds that took
// and ends the process. The command's output is discarded. Watching X events costs the measured program
// nothing, unlike polling. Usage: first_map SECONDS COMMAND [ARGUMENT...]. Needs a display without a
// reparenting window manager.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long WindowPid(Display* display, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// A window may be gone by the time its property is read; that is no reason to stop.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

int Stop(pid_t child, int status) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_map SECONDS COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const auto limit = std::chrono::seconds(std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_map: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The command's own output would mix with the figure.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (child < 0) return 2;

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowPid(display, event.xmap.window, pidAtom) == child) {
                const auto elapsed =
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
                std::printf("%lld\n", static_cast<long long>(elapsed.count()));
                return Stop(child, 0);
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "first_map: %s ended without showing a window\n", argv[2]);
            return 1;
        }
        if (Clock::now() - start > limit) {
            std::fprintf(stderr, "first_map: no window of %s within %s s\n", argv[2], argv[1]);
            return Stop(child, 1);
        }
        poll(&connection, 1, 50);
    }
}
