// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/cty_dat.h"

#include "common/file_io.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace kartovia
{

namespace
{

constexpr int kHeaderFields = 8;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// An alias with its optional overrides: "=W1AW(5)[8]<42.5/71.5>{NA}~5.0~".
struct Alias {
    QString text;
    bool exact = false;
    bool ownPosition = false;
    double latitude = 0;
    double longitude = 0; // as in the file: positive West
};

std::optional<Alias> parseAlias(QStringView token)
{
    Alias a;
    qsizetype i = 0;
    if (token.startsWith(u'=')) {
        a.exact = true;
        i = 1;
    }
    auto opens = [](QChar c) {
        return c == u'(' || c == u'[' || c == u'<' || c == u'{' || c == u'~';
    };
    const qsizetype start = i;
    while (i < token.size() && !opens(token[i]))
        ++i;
    a.text = token.mid(start, i - start).toString();
    if (std::any_of(a.text.cbegin(), a.text.cend(), [](QChar c) { return c.isLower(); }))
        a.text = a.text.toUpper();
    if (a.text.isEmpty())
        return std::nullopt;
    while (i < token.size()) {
        const QChar open = token[i];
        const QChar close = open == u'('   ? u')'
                            : open == u'[' ? u']'
                            : open == u'<' ? u'>'
                            : open == u'{' ? u'}'
                                           : u'~';
        const qsizetype end = token.indexOf(close, i + 1);
        if (end < 0)
            return std::nullopt;
        const QStringView inner = token.mid(i + 1, end - i - 1);
        if (open == u'<') {
            const qsizetype slash = inner.indexOf(u'/');
            bool okLat = false;
            bool okLon = false;
            if (slash > 0) {
                a.latitude = inner.left(slash).toDouble(&okLat);
                a.longitude = inner.mid(slash + 1).toDouble(&okLon);
            }
            if (!okLat || !okLon || !(std::fabs(a.latitude) <= 90) ||
                !(std::fabs(a.longitude) <= 180))
                return std::nullopt;
            a.ownPosition = true;
        }
        // Zones, continent and time offset of a single entry are not used by Kartovia.
        i = end + 1;
    }
    return a;
}

} // namespace

std::optional<CtyDat> CtyDat::parse(const QByteArray &bytes, QString *error)
{
    const QString text = QString::fromLatin1(bytes);
    CtyDat dat;
    // The current file has about 20 000 whole calls and 11 000 prefixes.
    dat.m_calls.reserve(1 << 15);
    dat.m_prefixes.reserve(1 << 14);
    // The message quotes at most a few dozen characters of the file, whatever it holds.
    auto fail = [&](qsizetype at, const QString &what) -> std::optional<CtyDat> {
        if (error) {
            const int line = int(QStringView(text).left(at).count(u'\n')) + 1;
            *error = QStringLiteral("line %1: %2").arg(line).arg(what);
        }
        return std::nullopt;
    };
    auto quoted = [](QStringView t) { return kv::clippedForMessage(t.toString()); };

    // Every search below moves forward only: the next line end and the next ";" are kept until
    // the reading passes them, so that a file without line ends is read in one pass too.
    const qsizetype n = text.size();
    qsizetype nextNewline = -1; // the line end at or after pos; n when there is none
    auto newlineFrom = [&](qsizetype pos) {
        if (nextNewline < pos) {
            nextNewline = text.indexOf(u'\n', pos);
            if (nextNewline < 0)
                nextNewline = n;
        }
        return nextNewline;
    };
    qsizetype pos = 0;
    while (true) {
        while (pos < n && isBlank(text[pos]))
            ++pos;
        if (pos >= n)
            break;
        // The header: eight fields on one line, each ended by ":".
        const qsizetype headerStart = pos;
        const qsizetype lineEnd = newlineFrom(pos);
        const QStringView headerLine = QStringView(text).mid(pos, lineEnd - pos);
        QStringList fields;
        qsizetype at = 0;
        for (int f = 0; f < kHeaderFields; ++f) {
            const qsizetype colon = headerLine.indexOf(u':', at);
            if (colon < 0)
                return fail(headerStart,
                            QStringLiteral("an entity line needs eight fields ended by \":\""));
            fields.append(headerLine.mid(at, colon - at).trimmed().toString());
            at = colon + 1;
        }
        pos += at;
        CtyEntity e;
        e.name = fields[0];
        bool ok[6] = {};
        e.cqZone = fields[1].toInt(&ok[0]);
        e.ituZone = fields[2].toInt(&ok[1]);
        e.continent = fields[3];
        e.latitude = fields[4].toDouble(&ok[2]);
        e.longitude = -fields[5].toDouble(&ok[3]);
        e.utcOffset = fields[6].toDouble(&ok[4]);
        e.primaryPrefix = fields[7];
        if (e.primaryPrefix.startsWith(u'*')) {
            e.dxcc = false;
            e.primaryPrefix.remove(0, 1);
        }
        ok[5] = !e.name.isEmpty() && !e.primaryPrefix.isEmpty();
        if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
            return fail(headerStart,
                        QStringLiteral("unreadable entity line \"%1\"").arg(quoted(e.name)));
        // Written so that "nan" (which the number reader accepts) is out of range too.
        if (!(e.latitude >= -90 && e.latitude <= 90 && e.longitude >= -180 && e.longitude <= 180))
            return fail(headerStart,
                        QStringLiteral("position out of range for \"%1\"").arg(quoted(e.name)));
        const int index = int(dat.m_entities.size());
        dat.m_entities.push_back(e);

        // The aliases: a comma-separated list, over any number of lines, ended by ";".
        const qsizetype end = text.indexOf(u';', pos);
        if (end < 0)
            return fail(
                headerStart,
                QStringLiteral("the prefix list of \"%1\" has no \";\"").arg(quoted(e.name)));
        QString list = text.mid(pos, end - pos);
        list.removeIf([](QChar c) { return isBlank(c); });
        for (const QStringView token : QStringView(list).split(u',', Qt::SkipEmptyParts)) {
            const std::optional<Alias> alias = parseAlias(token);
            if (!alias)
                return fail(pos, QStringLiteral("unreadable entry \"%1\"").arg(quoted(token)));
            Entry entry{index, alias->ownPosition, alias->latitude, -alias->longitude};
            // A prefix listed twice keeps its first entity, as the file's readers agree on.
            if (alias->exact) {
                dat.m_calls.insert(alias->text, entry);
            } else if (!dat.m_prefixes.contains(alias->text)) {
                dat.m_prefixes.insert(alias->text, entry);
                dat.m_longestPrefix = std::max(dat.m_longestPrefix, int(alias->text.size()));
            }
        }
        pos = end + 1;
    }
    if (dat.m_entities.empty())
        return fail(0, QStringLiteral("no entity"));
    return dat;
}

std::optional<CtyDat> CtyDat::load(const QString &path, QString *error)
{
    // A FIFO, a device or a file of many megabytes is refused before anything waits on it.
    const kv::FileReadResult read = kv::readRegularFile(path, kv::kCountryFileMaxBytes);
    if (!read.ok) {
        if (error)
            *error = kv::fileErrorMessage(read.error);
        return std::nullopt;
    }
    return parse(read.bytes, error);
}

CtyMatch CtyDat::matchOf(const Entry &entry, int length, bool exact) const
{
    CtyMatch m;
    m.entity = entry.entity;
    m.length = length;
    m.exact = exact;
    const CtyEntity &e = m_entities[std::size_t(entry.entity)];
    m.latitude = entry.ownPosition ? entry.latitude : e.latitude;
    m.longitude = entry.ownPosition ? entry.longitude : e.longitude;
    return m;
}

CtyMatch CtyDat::matchPrefix(QStringView text) const
{
    QString key = text.toString().toUpper();
    for (qsizetype len = std::min<qsizetype>(m_longestPrefix, key.size()); len > 0; --len) {
        key.truncate(len);
        const auto it = m_prefixes.constFind(key);
        if (it != m_prefixes.cend())
            return matchOf(*it, int(len), false);
    }
    return {};
}

CtyMatch CtyDat::exactMatch(const QString &call) const
{
    const auto it = m_calls.constFind(call);
    if (it == m_calls.cend())
        return {};
    return matchOf(*it, int(call.size()), true);
}

CtyMatch CtyDat::resolve(const QString &call) const
{
    const QString upper = call.trimmed().toUpper();
    if (upper.isEmpty())
        return {};
    if (const CtyMatch m = exactMatch(upper); m.found())
        return m;
    if (!upper.contains(u'/'))
        return matchPrefix(upper);

    // Operating suffixes say nothing about the country; a lone digit moves the station to
    // another call area of the same country.
    static const QStringList operating = {
        QStringLiteral("P"),   QStringLiteral("M"), QStringLiteral("MM"), QStringLiteral("AM"),
        QStringLiteral("QRP"), QStringLiteral("A"), QStringLiteral("LH"), QStringLiteral("B"),
        QStringLiteral("R"),   QStringLiteral("J"),
    };
    QStringList parts = upper.split(u'/', Qt::SkipEmptyParts);
    while (parts.size() > 1 && (operating.contains(parts.last()) ||
                                (parts.last().size() == 1 && parts.last()[0].isDigit())))
        parts.removeLast();
    if (parts.isEmpty())
        return {};
    QString base = parts.first();
    if (parts.size() > 1 && parts[1].size() < base.size())
        base = parts[1];
    if (const CtyMatch m = exactMatch(base); m.found())
        return m;
    return matchPrefix(base);
}

QStringList CtyDat::exactCallsLike(const QString &head, const QString &tail) const
{
    QStringList calls;
    for (auto it = m_calls.cbegin(); it != m_calls.cend(); ++it)
        if (it.key().size() >= head.size() + tail.size() && it.key().startsWith(head) &&
            it.key().endsWith(tail))
            calls.append(it.key());
    calls.sort();
    return calls;
}

QStringList ctyDatSearchPaths(const QString &settingsDir)
{
    QStringList paths;
    if (!settingsDir.isEmpty())
        paths.append(QDir(settingsDir).filePath(QStringLiteral("cty.dat")));
    paths.append(QString::fromLatin1(kSystemCtyDat));
    return paths;
}

CtyLoad loadCtyDat(const QStringList &paths)
{
    CtyLoad out;
    for (const QString &path : paths) {
        if (!QFile::exists(path))
            continue;
        QString error;
        out.cty = CtyDat::load(path, &error);
        if (out.cty) {
            out.path = path;
            return out;
        }
        out.problems.append(path + QStringLiteral(": ") + error);
    }
    return out;
}

} // namespace kartovia
