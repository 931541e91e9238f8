// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bridge to ARSWIN over X11: the window is found by its WM_CLASS class and its title, the
// registered message is the atom "AZIMUTH", a post is a ClientMessage event sent to the window.

#include "rotator/core/ports.h"

#include <QByteArray>

#include <optional>

namespace rotovia
{

class XcbArswinBridge final : public ArswinBridge
{
  public:
    // Connects to $DISPLAY at each post.
    XcbArswinBridge() = default;
    // Connects to this display at each post (tests); an empty name means no display.
    explicit XcbArswinBridge(QByteArray display);

    // NotRunning without a display, when the connection fails or when no window has class
    // "ThunderForm" and title "ARSWIN"; Failed when the X server refuses the event.
    PostResult post(std::int32_t value) override;

  private:
    std::optional<QByteArray> display_; // empty optional: $DISPLAY
};

} // namespace rotovia
