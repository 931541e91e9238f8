// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/driver_registry.h"

#include "rotator/core/arslink.h"
#include "rotator/core/easycomm.h"
#include "rotator/core/fodtrack.h"
#include "rotator/core/gs232.h"
#include "rotator/core/hamlib.h"
#include "rotator/core/poursat.h"

namespace rotovia
{

namespace
{

using P = const DriverParts &;

const InterfaceEntry Entries[] = {
    {PourSatCaps,
     [](P p) -> std::unique_ptr<RotatorDriver> {
         return std::make_unique<PourSatDriver>(p.ports.portIo, p.beeper);
     }},
    {FodTrackCaps,
     [](P p) -> std::unique_ptr<RotatorDriver> {
         return std::make_unique<FodTrackDriver>(p.ports.portIo, p.beeper);
     }},
    {ArslinkCaps,
     [](P p) -> std::unique_ptr<RotatorDriver> {
         return std::make_unique<ArslinkDriver>(p.ports.arswin, p.beeper, p.boxes);
     }},
    {Gs232Caps,
     [](P p) -> std::unique_ptr<RotatorDriver> {
         return std::make_unique<Gs232Driver>(p.ports.gs232, p.state, p.boxes, p.beeper);
     }},
    {EasyCommCaps,
     [](P p) -> std::unique_ptr<RotatorDriver> {
         return std::make_unique<EasyCommDriver>(p.ports.easyComm, p.state, p.boxes, p.beeper);
     }},
    {HamlibCaps,
     [](P p) -> std::unique_ptr<RotatorDriver> {
         return std::make_unique<HamlibDriver>(p.ports.hamlib, p.beeper);
     }},
};

// One entry per InterfaceKind, in the file's naming order.
static_assert(std::size(Entries) == InterfaceFileNames.size());

} // namespace

std::span<const InterfaceEntry> Interfaces()
{
    return Entries;
}

const DriverCaps *CapsOf(InterfaceKind kind)
{
    const int k = int(kind);
    return k >= 0 && k < int(std::size(Entries)) ? &Entries[k].caps : nullptr;
}

} // namespace rotovia
