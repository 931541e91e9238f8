// SPDX-License-Identifier: GPL-3.0-or-later
// The vector world file on arbitrary bytes: no overflow or read beyond the bytes on the way
// (the sanitizers of the fuzz build watch), and a world it reads has finite coordinates and a
// colour for every country.

#include "map/vector/world_vector.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const kartovia::VectorWorld world = kartovia::parseVectorWorld(bytes);
    if (!world.ok())
        return 0;
    if (world.colourSlot.size() != world.countries.size())
        std::abort();
    auto finite = [](const std::vector<kartovia::Ring> &rings) {
        for (const kartovia::Ring &ring : rings)
            for (const kartovia::LonLat &p : ring)
                if (!std::isfinite(p.lon) || !std::isfinite(p.lat))
                    return false;
        return true;
    };
    for (const kartovia::Country &c : world.countries)
        if (!finite(c.rings))
            std::abort();
    if (!finite(world.coastlines) || !finite(world.lakes) || !finite(world.lakeIslands))
        std::abort();
    return 0;
}
