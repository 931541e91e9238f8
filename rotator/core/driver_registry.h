// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interfaces Rotovia drives, one entry each, in the setup window's order (= InterfaceKind):
// what each can do and how its driver is made from the outside world.

#include "common/effects.h"
#include "rotator/core/driver.h"
#include "rotator/core/ports.h"

#include <memory>
#include <span>

namespace rotovia
{

// What a driver may be built from; it keeps references, the parts outlive it.
struct DriverParts {
    RotoviaState &state;
    RotatorPorts &ports;
    kv::Beeper &beeper;
    kv::MessageBoxes &boxes;
};

struct InterfaceEntry {
    const DriverCaps &caps;
    std::unique_ptr<RotatorDriver> (*make)(const DriverParts &parts);
};

// Every interface, in InterfaceKind order.
std::span<const InterfaceEntry> Interfaces();

// The description of `kind`; nullptr for InterfaceKind::None and numbers beyond the list.
const DriverCaps *CapsOf(InterfaceKind kind);

} // namespace rotovia
