// SPDX-License-Identifier: GPL-3.0-or-later
// A call area pattern against a call, both arbitrary: the pattern reads or is refused, what it
// covers lies within the call, and the time it takes grows with the pattern's length times the
// call's (libFuzzer's timeout finds a pattern that backtracks). The same call is then matched by
// a table whose one area has that pattern.
//
// Input: the first line is the pattern, the second the call (both Latin-1).

#include "map/core/call_areas.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = bytes.split('\n');
    const QString pattern = QString::fromLatin1(lines.value(0));
    const QString call = QString::fromLatin1(lines.value(1));

    const int covered = kartovia::callAreaPatternLength(pattern, call);
    if (covered < 0 || covered > call.size())
        std::abort();
    if (const auto compiled = kartovia::CallAreaPattern::compile(pattern);
        compiled && compiled->matchLength(call) != covered)
        std::abort();

    const QByteArray table =
        "@USA\tEtats-Unis\tK\tdistrict\tdistrict\nUSA\t" + lines.value(0) + "\t1\t42.25\t-71.50\n";
    if (const auto areas = kartovia::CallAreaTable::parse(table)) {
        const kartovia::CallAreaMatch m = areas->match(0, call);
        if (m.found() && (m.length <= 0 || m.length > call.size()))
            std::abort();
    }
    return 0;
}
