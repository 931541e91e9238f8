// SPDX-License-Identifier: GPL-3.0-or-later
// kv-x11: the few things the end-to-end tests and measurements need from the X server that
// xdotool does not do, with nothing but libxcb.
//
//   kv-x11 close <window>
//       Asks a window to close as a window manager would: a WM_DELETE_WINDOW client message.
//       (xdotool's windowkill/windowclose destroy it without the program ever seeing a close.)
//
//   kv-x11 startup <seconds> [--title=<title>] <program> [args...]
//       Starts the program and prints, in milliseconds from just before its start, when its first
//       top-level window was mapped and when that window was first painted (a quarter of its
//       pixels differ from what the screen showed there before), then its pid:
//           mapped_ms=<t> painted_ms=<t> pid=<pid> window=<id> first_window_ms=<t> cpu_ms=<t>
//           settled_ms=<t>
//       (first_window_ms: the program's first window of any title; cpu_ms: the CPU time the
//       program had used when the paint was seen, at the clock tick's resolution; settled_ms:
//       the last change of the window's pixels before they stayed still for 0.5 s, such as the
//       live map drawn after a first paint without it).
//       With --title, the first window of that exact title (_NET_WM_NAME) is the one timed; it
//       must not open where another of the program's windows was drawn before. Each other
//       window of the program is given the input focus when it is mapped, as a window manager
//       activates a new window (the program may wait for that before it opens the next one).
//       The program keeps running. Needs a screen without a window manager.
//
//   kv-x11 blinks <window> <x> <y> <changes> <seconds>
//       Watches the pixel at (x, y) of the window until its colour has changed <changes> times
//       (a lamp blinking), then prints the colours seen; exit status 1 when that did not happen
//       within <seconds>.
//
//   kv-x11 latency <far-pty> <count> [pause-ms]
//       Into the window that has the keyboard focus, alternately types "g" and BackSpace with the
//       XTEST extension, <count> keystrokes, and times each from the key press to the carriage
//       return that ends the rotator command read on <far-pty>. Prints one line per keystroke
//       (milliseconds and the command received) and a summary line:
//           keystrokes=<n> median_ms=<m> worst_ms=<w> mean_ms=<a>
//       Exit status 1 when a keystroke brought no command within 5 s.

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/uio.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "kv-x11: %s\n", what);
    std::exit(2);
}

struct Display {
    xcb_connection_t *c = nullptr;
    xcb_screen_t *screen = nullptr;

    Display()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c))
            die("cannot open the display (DISPLAY)");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        screen = it.data;
    }
    ~Display() { xcb_disconnect(c); }

    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        if (!r)
            die("cannot intern an atom");
        const xcb_atom_t a = r->atom;
        std::free(r);
        return a;
    }
};

xcb_window_t parseWindow(const char *text)
{
    char *end = nullptr;
    const unsigned long id = std::strtoul(text, &end, 0);
    if (!end || *end || id == 0)
        die("bad window id");
    return xcb_window_t(id);
}

// ---- close ----------------------------------------------------------------------------------

int closeWindow(xcb_window_t window)
{
    Display d;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = d.atom("WM_PROTOCOLS");
    ev.data.data32[0] = d.atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t *err =
        xcb_request_check(d.c, xcb_send_event_checked(d.c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                      reinterpret_cast<const char *>(&ev)));
    if (err) {
        std::free(err);
        die("the window does not exist");
    }
    return 0;
}

// ---- startup --------------------------------------------------------------------------------

std::optional<uint32_t> windowPid(const Display &d, xcb_window_t w, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        d.c, xcb_get_property(d.c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<uint32_t> pid;
    if (r && xcb_get_property_value_length(r) == 4)
        pid = *static_cast<uint32_t *>(xcb_get_property_value(r));
    std::free(r);
    return pid;
}

struct Rect {
    int16_t x = 0, y = 0;
    uint16_t w = 0, h = 0;
};

std::vector<uint8_t> grab(const Display &d, const Rect &r)
{
    xcb_get_image_reply_t *img = xcb_get_image_reply(
        d.c, xcb_get_image(d.c, XCB_IMAGE_FORMAT_Z_PIXMAP, d.screen->root, r.x, r.y, r.w, r.h, ~0u),
        nullptr);
    std::vector<uint8_t> bytes;
    if (img) {
        const uint8_t *p = xcb_get_image_data(img);
        bytes.assign(p, p + xcb_get_image_data_length(img));
        std::free(img);
    }
    return bytes;
}

// Share of 32-bit pixels that differ between two grabs of the same rectangle.
double changedShare(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b)
{
    const size_t n = std::min(a.size(), b.size()) / 4;
    if (n == 0)
        return 0;
    size_t changed = 0;
    for (size_t i = 0; i < n; ++i)
        if (std::memcmp(&a[i * 4], &b[i * 4], 3) != 0)
            ++changed;
    return double(changed) / double(n);
}

// CPU time (user + system) the process has used so far, in milliseconds (clock-tick resolution).
double cpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // The fields after the command name, which ends at the last ')': state is field 3, utime 14.
    const char *p = std::strrchr(buf, ')');
    unsigned long utime = 0, stime = 0;
    if (!p || std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime,
                          &stime) != 2)
        return -1;
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The window's title as the program set it (_NET_WM_NAME, UTF-8).
std::string windowTitle(const Display &d, xcb_window_t w)
{
    const xcb_atom_t name = d.atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = d.atom("UTF8_STRING");
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(d.c, xcb_get_property(d.c, 0, w, name, utf8, 0, 256), nullptr);
    std::string title;
    if (r)
        title.assign(static_cast<const char *>(xcb_get_property_value(r)),
                     size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return title;
}

int startup(double seconds, const char *title, char **argv)
{
    Display d;
    const xcb_atom_t pidAtom = d.atom("_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.c, d.screen->root, XCB_CW_EVENT_MASK, &mask);
    // What the screen shows before the program starts, to tell its painting from it.
    const Rect whole{0, 0, d.screen->width_in_pixels, d.screen->height_in_pixels};
    const std::vector<uint8_t> before = grab(d, whole);
    xcb_flush(d.c);

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        setsid(); // the program outlives us
        // Nor may it hold our output open: whoever reads it waits for its end.
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            close(null);
        }
        execvp(argv[0], argv);
        std::_Exit(127);
    }
    const Clock::time_point deadline =
        t0 + std::chrono::milliseconds(static_cast<long>(seconds * 1000));

    xcb_window_t window = 0;
    double mappedMs = -1;
    double firstMs = -1; // the program's first window of any title
    Rect where;
    while (!window && Clock::now() < deadline) {
        xcb_generic_event_t *ev = xcb_poll_for_event(d.c);
        if (!ev) {
            if (xcb_connection_has_error(d.c))
                die("display connection lost");
            pollfd p{xcb_get_file_descriptor(d.c), POLLIN, 0};
            poll(&p, 1, 5);
            continue;
        }
        if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(ev);
            const double t = msSince(t0);
            const bool ours = windowPid(d, m->window, pidAtom) == uint32_t(pid);
            if (ours && firstMs < 0)
                firstMs = t;
            if (ours && title && windowTitle(d, m->window) != title) {
                xcb_set_input_focus(d.c, XCB_INPUT_FOCUS_POINTER_ROOT, m->window, XCB_CURRENT_TIME);
                xcb_flush(d.c);
            } else if (ours) {
                xcb_get_geometry_reply_t *g =
                    xcb_get_geometry_reply(d.c, xcb_get_geometry(d.c, m->window), nullptr);
                if (g) {
                    // Only what lies on the screen can be compared.
                    const int x0 = std::max<int>(g->x, 0), y0 = std::max<int>(g->y, 0);
                    const int x1 = std::min<int>(g->x + g->width, whole.w);
                    const int y1 = std::min<int>(g->y + g->height, whole.h);
                    if (x1 > x0 && y1 > y0) {
                        window = m->window;
                        mappedMs = t;
                        where =
                            Rect{int16_t(x0), int16_t(y0), uint16_t(x1 - x0), uint16_t(y1 - y0)};
                    }
                    std::free(g);
                }
            }
        }
        std::free(ev);
    }
    if (!window) {
        std::fprintf(stderr, "kv-x11: no window of pid %d was mapped in time\n", int(pid));
        return 1;
    }

    // The part of the "before" picture under the window, row by row.
    std::vector<uint8_t> under;
    const size_t rowBytes = size_t(whole.w) * 4;
    for (int y = where.y; y < where.y + where.h; ++y)
        under.insert(under.end(), before.begin() + long(y * rowBytes + size_t(where.x) * 4),
                     before.begin() + long(y * rowBytes + size_t(where.x + where.w) * 4));
    double paintedMs = -1;
    double paintedCpuMs = -1;
    while (Clock::now() < deadline) {
        const std::vector<uint8_t> now = grab(d, where);
        const double t = msSince(t0);
        if (changedShare(under, now) >= 0.25) {
            paintedMs = t;
            paintedCpuMs = cpuMs(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After the first paint the window may still fill in (the live map is drawn on a thread):
    // the time of the last change seen before the window stayed still for 0.5 s (looked at for
    // 5 s at most).
    double settledMs = -1;
    if (paintedMs >= 0) {
        std::vector<uint8_t> last = grab(d, where);
        settledMs = paintedMs;
        while (Clock::now() < deadline && msSince(t0) - settledMs < 500 &&
               msSince(t0) - paintedMs < 5000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::vector<uint8_t> now = grab(d, where);
            const double t = msSince(t0);
            if (now != last) {
                settledMs = t;
                last = std::move(now);
            }
        }
    }
    std::printf("mapped_ms=%.1f painted_ms=%.1f pid=%d window=0x%x first_window_ms=%.1f "
                "cpu_ms=%.0f settled_ms=%.1f\n",
                mappedMs, paintedMs, int(pid), unsigned(window), firstMs, paintedCpuMs, settledMs);
    return paintedMs < 0 ? 1 : 0;
}

// ---- blinks ---------------------------------------------------------------------------------

int blinks(xcb_window_t window, int x, int y, int wanted, double seconds)
{
    Display d;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    std::vector<uint32_t> seen;
    std::optional<uint32_t> last;
    int changes = 0;
    while (changes < wanted && Clock::now() < deadline) {
        xcb_get_image_reply_t *img =
            xcb_get_image_reply(d.c,
                                xcb_get_image(d.c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(x),
                                              int16_t(y), 1, 1, ~0u),
                                nullptr);
        if (!img)
            die("cannot read the window (gone or not viewable)");
        uint32_t pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(img),
                    std::min<size_t>(4, size_t(xcb_get_image_data_length(img))));
        std::free(img);
        pixel &= 0xffffff;
        if (last && *last != pixel)
            ++changes;
        if (!last || *last != pixel)
            seen.push_back(pixel);
        last = pixel;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::printf("changes=%d colours=", changes);
    for (size_t i = 0; i < seen.size() && i < 12; ++i)
        std::printf("%s%06x", i ? "," : "", unsigned(seen[i]));
    std::printf("\n");
    return changes >= wanted ? 0 : 1;
}

// ---- latency --------------------------------------------------------------------------------

// XTEST's FakeInput request, sent raw: libxcb-xtest is not needed for one request.
xcb_extension_t xtestExtension = {"XTEST", 0};

void fakeKey(const Display &d, bool press, uint8_t keycode)
{
    struct {
        uint8_t major, minor;
        uint16_t length;
        uint8_t type, detail;
        uint16_t pad0;
        uint32_t time, root, pad1, pad2;
        int16_t rootX, rootY;
        uint32_t pad3;
        uint16_t pad4;
        uint8_t pad5, deviceid;
    } req{};
    static_assert(sizeof(req) == 36);
    req.type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    req.detail = keycode;
    req.time = XCB_CURRENT_TIME;
    req.root = XCB_NONE;
    iovec parts[4];
    parts[2].iov_base = &req;
    parts[2].iov_len = sizeof(req);
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    const xcb_protocol_request_t proto = {2, &xtestExtension, 2 /* FakeInput */, 1};
    xcb_send_request(d.c, 0, parts + 2, &proto);
}

uint8_t keycodeOf(const Display &d, uint32_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(d.c);
    const uint8_t first = setup->min_keycode;
    const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t *r =
        xcb_get_keyboard_mapping_reply(d.c, xcb_get_keyboard_mapping(d.c, first, count), nullptr);
    if (!r)
        die("no keyboard mapping");
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
    const int per = r->keysyms_per_keycode;
    uint8_t found = 0;
    for (int k = 0; k < count && !found; ++k)
        if (syms[k * per] == keysym)
            found = uint8_t(first + k);
    std::free(r);
    if (!found)
        die("a key needed is not on the keyboard");
    return found;
}

int latency(const char *farPath, int count, int pauseMs)
{
    Display d;
    xcb_query_extension_reply_t *ext =
        xcb_query_extension_reply(d.c, xcb_query_extension(d.c, 5, "XTEST"), nullptr);
    if (!ext || !ext->present)
        die("the X server has no XTEST extension");
    std::free(ext);
    const uint8_t keyG = keycodeOf(d, 0x67);      // g
    const uint8_t keyBack = keycodeOf(d, 0xff08); // BackSpace

    const int fd = open(farPath, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        die("cannot open the far end of the pty");
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
    auto drain = [fd] {
        char buf[256];
        while (read(fd, buf, sizeof buf) > 0) {
        }
    };

    std::vector<double> times;
    int lost = 0;
    for (int i = 0; i < count; ++i) {
        drain();
        const uint8_t key = i % 2 == 0 ? keyG : keyBack;
        const Clock::time_point t0 = Clock::now();
        fakeKey(d, true, key);
        fakeKey(d, false, key);
        xcb_flush(d.c);
        std::string got;
        double ms = -1;
        const Clock::time_point deadline = t0 + std::chrono::seconds(5);
        while (Clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            char buf[64];
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0)
                continue;
            got.append(buf, size_t(n));
            if (got.find('\r') != std::string::npos) {
                ms = msSince(t0);
                break;
            }
        }
        for (char &c : got)
            if (c == '\r')
                c = '|';
        if (ms < 0) {
            ++lost;
            std::printf("%d lost %s\n", i + 1, got.c_str());
        } else {
            times.push_back(ms);
            std::printf("%d %.3f %s\n", i + 1, ms, got.c_str());
        }
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    close(fd);
    if (times.empty())
        return 1;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    double sum = 0;
    for (double v : sorted)
        sum += v;
    std::printf("keystrokes=%zu lost=%d median_ms=%.3f worst_ms=%.3f mean_ms=%.3f\n", n, lost,
                median, sorted.back(), sum / double(n));
    return lost ? 1 : 0;
}

void usage()
{
    std::fprintf(stderr, "usage: kv-x11 close <window>\n"
                         "       kv-x11 startup <seconds> [--title=<title>] <program> "
                         "[args...]\n"
                         "       kv-x11 blinks <window> <x> <y> <changes> <seconds>\n"
                         "       kv-x11 latency <far-pty> <count> [pause-ms]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    signal(SIGCHLD, SIG_IGN); // a started program is not ours to reap
    if (argc < 2)
        usage();
    const std::string cmd = argv[1];
    if (cmd == "close" && argc == 3)
        return closeWindow(parseWindow(argv[2]));
    if (cmd == "startup" && argc >= 4) {
        const char *title = nullptr;
        char **program = argv + 3;
        if (std::strncmp(argv[3], "--title=", 8) == 0) {
            title = argv[3] + 8;
            ++program;
        }
        if (!*program)
            usage();
        return startup(std::atof(argv[2]), title, program);
    }
    if (cmd == "blinks" && argc == 7)
        return blinks(parseWindow(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      std::atoi(argv[5]), std::atof(argv[6]));
    if (cmd == "latency" && (argc == 4 || argc == 5))
        return latency(argv[2], std::atoi(argv[3]), argc == 5 ? std::atoi(argv[4]) : 20);
    usage();
}
