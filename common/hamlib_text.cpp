// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/hamlib_text.h"

#include <cmath>

namespace kv
{

std::optional<double> parseHamlibNumber(const QByteArray &text)
{
    const QByteArray t = text.trimmed();
    if (t.isEmpty() || t.size() > 32)
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> parseRprt(const QByteArray &line)
{
    if (!line.startsWith("RPRT "))
        return std::nullopt;
    bool ok = false;
    // The prefix is five characters with its space: "RPRT -1\n" leaves "-1". With nothing after
    // the prefix, toInt() fails and the answer is nullopt.
    const int code = line.mid(5).trimmed().toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

} // namespace kv
