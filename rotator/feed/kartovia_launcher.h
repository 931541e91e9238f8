// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting the map program when the azimuth link cannot be reached. An interface, so the feed's
// tests can observe starts without running programs.

namespace rotovia
{

class KartoviaLauncher
{
  public:
    virtual ~KartoviaLauncher() = default;
    // Starts the map program "Kartovia", detached (it outlives Rotovia), minimised and not
    // activated. False when no such program was found or it could not be started.
    virtual bool start() = 0;
    // True while the program this launcher started last is still running.
    virtual bool isRunning() const = 0;
};

} // namespace rotovia
