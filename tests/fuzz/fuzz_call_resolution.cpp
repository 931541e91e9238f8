// SPDX-License-Identifier: GPL-3.0-or-later
// From a typed call to a row of the working list on arbitrary text: a prefix field of any
// characters (UTF-16, up to U+FFFF) expands to a bounded list of heads, covers at most the call,
// and the resolver answers with a row it was given.
//
// Input: the first line is the call, the second a prefix field read as UTF-8, the rest (at most
// 16) working-list rows in Windows-1252 as the settings file and the catalogue hold them.

#include "common/cp1252.h"
#include "map/core/call_resolution.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = bytes.split('\n');
    const QString call = kv::fromCp1252(lines.value(0));
    const QString field = QString::fromUtf8(lines.value(1));

    const kartovia::PrefixPattern pattern(field);
    // One head per character of the range at most, whatever the range's ends are.
    if (pattern.heads().isEmpty() || pattern.heads().size() > 0x10000)
        std::abort();
    const int covered = pattern.matchLength(call.toUpper());
    if (covered < 0 || covered > call.size())
        std::abort();

    QStringList rows;
    for (qsizetype i = 2; i < lines.size() && rows.size() < 16; ++i)
        rows.append(kv::fromCp1252(lines[i]));
    kartovia::CallResolver resolver;
    resolver.setRows(rows, rows.mid(0, rows.size() / 2));
    const int longest = resolver.longestPrefixRow(call.toUpper());
    if (longest < -1 || longest >= rows.size())
        std::abort();
    const kartovia::CallTarget target = resolver.resolve(call);
    if (target.kind == kartovia::CallTarget::Kind::Row &&
        (target.row < 0 || target.row >= rows.size()))
        std::abort();
    if (target.kind == kartovia::CallTarget::Kind::Entity)
        std::abort(); // there is no country file here
    return 0;
}
