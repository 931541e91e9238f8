// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Call areas of the large countries: the digit of a call sign in the United States, Canada,
// Japan and Australia names a region, whose middle is a far better end for a great-circle path
// than the one point the country file gives the whole country (W1AW lies in New England, not in
// Missouri).

#include <QString>

#include <optional>

namespace kartovia
{

struct CallAreaPlace {
    double lat = 0; // degrees, north positive
    double lon = 0; // degrees, east positive
};

// The middle of the call area of `call` in the country whose primary cty.dat prefix is
// `entityPrefix` ("K", "VE", "JA", "VK"); nothing for other countries or a call without an area
// digit. A portable area ("W1AW/6") counts before the call's own digit.
std::optional<CallAreaPlace> callAreaPlace(const QString &call, const QString &entityPrefix);

} // namespace kartovia
