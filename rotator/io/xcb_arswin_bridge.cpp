// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/io/xcb_arswin_bridge.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <xcb/xcb.h>

namespace rotovia
{

namespace
{

// Finds one particular window on an X display and posts a number to it as an event. Each post()
// opens its own connection, lets findArswin() walk the window tree, interns the message atom and
// sends the event, waiting for the server's verdict. A window has to match by class and then by
// title; the class is asked of each window visited, the title only of those whose class fits.
// Replies and the connection are held by smart pointers, so the early returns release them. Only
// the display name outlives a call.
constexpr std::string_view ArswinWindowClass = "ThunderForm";
constexpr std::string_view ArswinWindowTitle = "ARSWIN";
constexpr std::string_view ArswinMessageName = "AZIMUTH";

// Enough for any sensible WM_CLASS or title; longer ones cannot match anyway.
constexpr std::uint32_t PropertyLongs = 1024;

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Error replies are ours to free; a window that vanished mid-walk just yields no reply.
template <typename T, typename Cookie, typename Fn>
Reply<T> reply(xcb_connection_t *c, Fn fn, Cookie cookie)
{
    xcb_generic_error_t *error = nullptr;
    Reply<T> result(fn(c, cookie, &error));
    std::free(error);
    return result;
}

std::string_view propertyText(const xcb_get_property_reply_t *r)
{
    // Only byte strings that arrived whole are accepted. A value above 4096 bytes (1024 units of
    // four) leaves bytes_after non-zero and gives an empty view, which matches neither name. The
    // view points into the reply, so the reply must outlive it.
    if (r == nullptr || r->type == XCB_NONE || r->format != 8 || r->bytes_after != 0)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(r)),
            static_cast<std::size_t>(xcb_get_property_value_length(r))};
}

bool hasArswinClass(const xcb_get_property_reply_t *r)
{
    // WM_CLASS holds "instance\0class\0"; the class is the second string.
    const std::string_view value = propertyText(r);
    const std::size_t end = value.find('\0');
    if (end == std::string_view::npos)
        return false;
    std::string_view windowClass = value.substr(end + 1);
    // The trailing NUL has to go, since string_view counts it when comparing. For
    // "abc\0ThunderForm\0", end is 3, the rest is "ThunderForm\0", and cutting at 11 leaves the
    // bare class.
    if (const std::size_t classEnd = windowClass.find('\0'); classEnd != std::string_view::npos)
        windowClass = windowClass.substr(0, classEnd);
    return windowClass == ArswinWindowClass;
}

xcb_atom_t internAtom(xcb_connection_t *c, std::string_view name)
{
    // The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE from
    // here means the request failed, not that the name is unknown.
    const auto r = reply<xcb_intern_atom_reply_t>(
        c, xcb_intern_atom_reply,
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_get_property_cookie_t getProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    return xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, PropertyLongs);
}

bool hasArswinTitle(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netWmName)
{
    if (netWmName != XCB_ATOM_NONE) {
        const auto r = reply<xcb_get_property_reply_t>(c, xcb_get_property_reply,
                                                       getProperty(c, w, netWmName));
        // A _NET_WM_NAME that is set decides alone, even when it differs; WM_NAME counts only when
        // that property is absent or could not be read.
        if (r && r->type != XCB_NONE)
            return propertyText(r.get()) == ArswinWindowTitle;
    }
    const auto r = reply<xcb_get_property_reply_t>(c, xcb_get_property_reply,
                                                   getProperty(c, w, XCB_ATOM_WM_NAME));
    return propertyText(r.get()) == ArswinWindowTitle;
}

// Walks every window of every screen, level by level, with the requests of a level in flight
// together. Under a window manager ARSWIN's window sits inside a frame, so no level is skipped.
xcb_window_t findArswin(xcb_connection_t *c)
{
    const xcb_atom_t netWmName = internAtom(c, "_NET_WM_NAME");
    std::vector<xcb_window_t> level;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0; xcb_screen_next(&it))
        level.push_back(it.data->root);

    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> trees;
        std::vector<xcb_get_property_cookie_t> classes;
        trees.reserve(level.size());
        classes.reserve(level.size());
        for (const xcb_window_t w : level) {
            trees.push_back(xcb_query_tree(c, w));
            classes.push_back(getProperty(c, w, XCB_ATOM_WM_CLASS));
        }
        std::vector<xcb_window_t> next;
        std::vector<xcb_window_t> candidates;
        for (std::size_t i = 0; i < level.size(); ++i) {
            if (const auto tree =
                    reply<xcb_query_tree_reply_t>(c, xcb_query_tree_reply, trees[i])) {
                const xcb_window_t *children = xcb_query_tree_children(tree.get());
                // The children array lies inside the tree reply, which is freed at the end of this
                // block, so the ids are copied out here.
                next.insert(next.end(), children,
                            children + xcb_query_tree_children_length(tree.get()));
            }
            const auto windowClass =
                reply<xcb_get_property_reply_t>(c, xcb_get_property_reply, classes[i]);
            if (hasArswinClass(windowClass.get()))
                candidates.push_back(level[i]);
        }
        // Each title costs a round trip of its own, which is why only class matches get here. The
        // first match wins, so a window nearer the root goes before a deeper one.
        for (const xcb_window_t w : candidates) {
            if (hasArswinTitle(c, w, netWmName))
                return w;
        }
        if (xcb_connection_has_error(c))
            return XCB_WINDOW_NONE;
        level = std::move(next);
    }
    return XCB_WINDOW_NONE;
}

} // namespace

XcbArswinBridge::XcbArswinBridge(QByteArray display) : display_(std::move(display)) {}

ArswinBridge::PostResult XcbArswinBridge::post(std::int32_t value)
{
    const QByteArray display = display_ ? *display_ : qgetenv("DISPLAY");
    if (display.isEmpty())
        return PostResult::NotRunning;
    // xcb_connect gives a non-null object even when it fails; the error has to be asked of it, and
    // it still needs disconnecting.
    const Connection connection(xcb_connect(display.constData(), nullptr));
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c))
        return PostResult::NotRunning;

    const xcb_window_t window = findArswin(c);
    if (window == XCB_WINDOW_NONE)
        return PostResult::NotRunning;

    const xcb_atom_t message = internAtom(c, ArswinMessageName);
    if (message == XCB_ATOM_NONE)
        return PostResult::Failed;

    xcb_client_message_event_t event;
    // The event travels as raw bytes, so the data words not set below must be zero rather than
    // leftover stack content.
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = message;
    event.data.data32[0] = static_cast<std::uint32_t>(value); // -1: all bits set
    event.data.data32[1] = 0;
    // No event mask: the event goes to the client that created the window, ARSWIN itself.
    const xcb_void_cookie_t sent = xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char *>(&event));
    // Waits for the server's answer, which catches a window that disappeared after the walk and
    // makes sure the event is out before the connection closes on return.
    if (xcb_generic_error_t *error = xcb_request_check(c, sent)) {
        std::free(error);
        return PostResult::Failed;
    }
    // No error is returned either when the connection itself broke, so that is checked before
    // claiming success.
    return xcb_connection_has_error(c) ? PostResult::Failed : PostResult::Posted;
}

} // namespace rotovia
