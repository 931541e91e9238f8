// SPDX-License-Identifier: GPL-3.0-or-later
// fake-arswin: lets users and tests try Rotovia's ARSLINK interface without ARSWIN.
//
// Shows a window with WM_CLASS "fake-arswin\0ThunderForm\0" titled "ARSWIN", prints "READY" once
// it is mapped and then one line "AZIMUTH <value>" per AZIMUTH client message it receives.
// Ends on SIGTERM or SIGINT, or when the X connection closes.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace
{

// The defaults describe the window shown without arguments; parse() overwrites only what the
// command line names.
struct Options {
    std::string instance = "fake-arswin";
    std::string windowClass = "ThunderForm";
    std::string title = "ARSWIN";
    bool netWmName = true;
};

void usage(std::FILE *to)
{
    std::fputs(
        "Usage: fake-arswin [--instance NAME] [--class NAME] [--title TEXT] [--wm-name-only]\n"
        "A window standing in for ARSWIN; prints each AZIMUTH message it receives.\n"
        "  --instance NAME  first string of WM_CLASS (default fake-arswin)\n"
        "  --class NAME     second string of WM_CLASS (default ThunderForm)\n"
        "  --title TEXT     window title (default ARSWIN)\n"
        "  --wm-name-only   set the title as WM_NAME only, without _NET_WM_NAME\n",
        to);
}

// Fails on an unknown argument and on a value option that comes last; options may then be partly
// changed. A repeated option keeps its last value. The word after a value option is taken as it
// stands, so "--title --wm-name-only" sets the title to "--wm-name-only".
bool parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--instance" && hasValue)
            options.instance = argv[++i];
        else if (arg == "--class" && hasValue)
            options.windowClass = argv[++i];
        else if (arg == "--title" && hasValue)
            options.title = argv[++i];
        else if (arg == "--wm-name-only")
            options.netWmName = false;
        else
            return false;
    }
    return true;
}

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

// Waits for the server's reply, which costs one round trip per call. The 0 (only_if_exists) makes
// the server create a missing atom, so it does not matter which program asks for AZIMUTH first. A
// failed request gives XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t *c, std::string_view name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// Format 8 makes the length a byte count, and the string_view carries its own size, so zero bytes
// inside the text are sent too.
void setText(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
             std::string_view text)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
}

// Flushed per line because stdout is fully buffered on a pipe, where a waiting test would
// otherwise not see READY.
void printLine(const std::string &line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Returns false when the program should end.
bool handle(const xcb_generic_event_t *event, xcb_atom_t azimuth, bool &ready)
{
    // The top bit marks events sent with SendEvent and has to be removed before comparing: a
    // client message, type 33, then arrives as 161, and 161 & 0x7F is 33 again.
    switch (event->response_type & 0x7F) {
    case XCB_MAP_NOTIFY:
        // A window that is unmapped and mapped again does not print READY twice.
        if (!ready) {
            ready = true;
            printLine("READY");
        }
        return true;
    case XCB_CLIENT_MESSAGE: {
        const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (message->type != azimuth)
            return true;
        // The data is read as 32-bit words below, which only format 32 fills in that layout. Other
        // formats are reported instead of decoded.
        if (message->format != 32) {
            printLine("AZIMUTH ? (format " + std::to_string(message->format) + ")");
            return true;
        }
        // data32 is unsigned; the cast shows 4294967295 as -1.
        std::string line =
            "AZIMUTH " + std::to_string(static_cast<std::int32_t>(message->data.data32[0]));
        // The second parameter must be 0; say so when it is not.
        if (message->data.data32[1] != 0)
            line += " (second parameter " + std::to_string(message->data.data32[1]) + ")";
        printLine(line);
        return true;
    }
    case XCB_DESTROY_NOTIFY:
        return false;
    default:
        return true;
    }
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    // Help is recognised only as the sole argument. Beside others it reaches parse(), which
    // rejects it with exit code 2.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    if (!parse(argc, argv, options)) {
        usage(stderr);
        return 2;
    }

    // Signals arrive as readable data beside the X connection, so the loop needs no flag.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0) {
        std::perror("fake-arswin: sigprocmask");
        return 1;
    }
    // Can stay blocking because it is never read: the loop below only polls it and ends once it is
    // readable.
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd < 0) {
        std::perror("fake-arswin: signalfd");
        return 1;
    }

    int screenNumber = 0;
    // xcb_connect returns an object even when it fails, so the error is asked for separately and
    // the deleter still has to release it.
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(nullptr, &screenNumber));
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c)) {
        std::fputs("fake-arswin: cannot connect to the X display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Screens can only be reached by stepping. Display ":0.1" gives screenNumber 1, hence one
    // step.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;

    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK;
    // Values must follow the order of the mask bits, lowest first: back pixel, then event mask.
    // StructureNotify delivers the map and destroy events that handle() waits for.
    const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 240, 80, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, mask, values);

    std::string wmClass = options.instance;
    // Added with push_back because appending the literal "\0" would add nothing. The defaults give
    // 11 + 1 + 11 + 1 = 24 bytes.
    wmClass.push_back('\0');
    wmClass += options.windowClass;
    wmClass.push_back('\0');
    setText(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);
    setText(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, options.title);
    if (options.netWmName)
        setText(c, window, internAtom(c, "_NET_WM_NAME"), internAtom(c, "UTF8_STRING"),
                options.title);
    // Looked up before mapping, so the atom is known by the time READY invites messages.
    const xcb_atom_t azimuth = internAtom(c, "AZIMUTH");
    xcb_map_window(c, window);
    // Requests wait in a local buffer; without the flush, poll() could sleep with the map request
    // unsent.
    xcb_flush(c);

    bool ready = false;
    pollfd fds[] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {signalFd, POLLIN, 0}};
    for (;;) {
        // Empties the queue before sleeping, since events xcb has already read from the socket no
        // longer make it readable. handle() only borrows the event, so it is freed here.
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const bool carryOn = handle(event, azimuth, ready);
            std::free(event);
            if (!carryOn)
                return 0;
        }
        // A null event means either an empty queue or a broken connection; this tells them apart.
        if (xcb_connection_has_error(c))
            return 0; // the X server went away
        if (poll(fds, 2, -1) < 0 && errno != EINTR) {
            std::perror("fake-arswin: poll");
            return 1;
        }
        if (fds[1].revents & POLLIN)
            return 0;
    }
}
