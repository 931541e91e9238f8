// SPDX-License-Identifier: GPL-3.0-or-later
// The element reader on arbitrary bytes: every problem names a line of the text, every record
// kept has lines whose checksums hold and elements in range, and propagating it gives finite
// numbers or an error state, never a crash.

#include "orbits/look.h"
#include "orbits/tle.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const orbits::TleReadResult r = orbits::parseTleText(text);
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    ++lines;
    for (const orbits::TleProblem &p : r.problems)
        if (p.line < 1 || p.line > lines || p.reason.empty())
            std::abort();
    if (r.records.size() * 2 > size_t(lines))
        std::abort();
    for (const orbits::Tle &t : r.records) {
        if (t.line1.size() != 69 || t.line2.size() != 69 ||
            orbits::tleChecksum(t.line1) != t.line1[68] - '0' ||
            orbits::tleChecksum(t.line2) != t.line2[68] - '0')
            std::abort();
        if (!(t.eccentricity >= 0 && t.eccentricity < 1) || !(t.meanMotion > 0) ||
            !(t.inclination >= 0 && t.inclination <= 180))
            std::abort();
        const orbits::Sgp4 sat(t);
        for (double minutes : {0.0, 90.0, -1440.0, 10000.0}) {
            const orbits::StateVector s = sat.at(minutes);
            if (s.error == orbits::Sgp4Error::None)
                for (int i = 0; i < 3; ++i)
                    if (!std::isfinite(s.position[i]) || !std::isfinite(s.velocity[i]))
                        std::abort();
        }
        const orbits::Look look = orbits::lookAt(sat, {48.0, 2.0, 0.1}, 1.0e9);
        if (look.error == orbits::Sgp4Error::None &&
            (!(look.azimuth >= 0 && look.azimuth < 360) || !(std::fabs(look.elevation) <= 90)))
            std::abort();
        if (look.error == orbits::Sgp4Error::None && !std::isfinite(look.rangeKm))
            std::abort();
    }
    return 0;
}
