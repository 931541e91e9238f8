// SPDX-License-Identifier: GPL-3.0-or-later
// The cty.dat reader on arbitrary bytes: it returns a file or an error in one pass, and a file
// it returns answers every call with one of its own countries, at a position on the globe.

#include "map/core/cty_dat.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

void check(const kartovia::CtyDat &cty, const kartovia::CtyMatch &m, const QString &call)
{
    if (!m.found())
        return;
    if (m.entity >= int(cty.entities().size()) || m.length <= 0 || m.length > call.size())
        std::abort();
    if (!std::isfinite(m.latitude) || std::fabs(m.latitude) > 90 || !std::isfinite(m.longitude))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<kartovia::CtyDat> cty = kartovia::CtyDat::parse(bytes, &error);
    if (!cty) {
        // The reason quotes the file only briefly, whatever the file holds.
        if (error.isEmpty() || error.size() > 200)
            std::abort();
        return 0;
    }
    if (cty->entities().empty())
        std::abort();
    for (const kartovia::CtyEntity &e : cty->entities())
        if (e.name.isEmpty() || e.primaryPrefix.isEmpty() || std::fabs(e.latitude) > 90 ||
            std::fabs(e.longitude) > 180)
            std::abort();
    // Calls taken from the file itself: its primary prefixes, with and without additions.
    for (const kartovia::CtyEntity &e : cty->entities()) {
        for (const QString &call :
             {e.primaryPrefix, e.primaryPrefix + QStringLiteral("1ABC"),
              QStringLiteral("F/") + e.primaryPrefix + QStringLiteral("/P")}) {
            check(*cty, cty->resolve(call), call.toUpper());
            check(*cty, cty->matchPrefix(call), call);
        }
    }
    return 0;
}
