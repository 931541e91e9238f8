// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amateur radio country file cty.dat: every DXCC entity with its name, zones, continent and
// position, followed by the prefixes and whole call signs ("=CALL") that belong to it. The file
// writes longitudes positive West; here they are turned positive East like everywhere else in
// Kartovia.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace kartovia
{

struct CtyEntity {
    QString name;          // "United States of America"
    QString primaryPrefix; // "K", "FT/t"; without the leading "*" of entities that are not DXCC
    QString continent;     // "NA", "EU", ...
    int cqZone = 0;
    int ituZone = 0;
    double latitude = 0;  // degrees, North positive
    double longitude = 0; // degrees, East positive
    double utcOffset = 0;
    bool dxcc = true; // false for the file's "*" entries (WAE and similar lists)
};

struct CtyMatch {
    int entity = -1; // index into CtyDat::entities(); -1 when the file does not know the call
    int length = 0;  // characters of the prefix that matched (the whole call for an exact entry)
    bool exact = false;
    double latitude = 0; // the entity's position, or the entry's own where the file gives one
    double longitude = 0;
    bool found() const { return entity >= 0; }
};

class CtyDat
{
  public:
    // Parses the bytes of a cty.dat file (ASCII; Latin-1 is accepted). On a malformed record
    // nothing is returned and *error (when given) names the line and what is wrong.
    static std::optional<CtyDat> parse(const QByteArray &bytes, QString *error = nullptr);
    // Reads and parses a file; an unreadable file is an error like a malformed one.
    static std::optional<CtyDat> load(const QString &path, QString *error = nullptr);

    const std::vector<CtyEntity> &entities() const { return m_entities; }

    // The longest prefix entry that `text` begins with; whole-call entries are not considered.
    CtyMatch matchPrefix(QStringView text) const;
    // The entity the file gives a call sign: its whole-call entry first; for a call with "/" the
    // part that names the country (the shorter of the two parts, once operating suffixes such as
    // /P, /M, /QRP and a single call-area digit are dropped); then the longest prefix entry.
    CtyMatch resolve(const QString &call) const;
    // The whole-call entry ("=CALL") for exactly this upper-case call; nothing found when the
    // file lists no such call.
    CtyMatch exactCall(const QString &call) const { return exactMatch(call); }
    // The whole-call entries that begin with `head` and end with `tail`, in ascending order.
    QStringList exactCallsLike(const QString &head, const QString &tail) const;

  private:
    struct Entry {
        int entity = -1;
        bool ownPosition = false;
        double latitude = 0;
        double longitude = 0;
    };
    CtyMatch matchOf(const Entry &entry, int length, bool exact) const;
    CtyMatch exactMatch(const QString &call) const;

    std::vector<CtyEntity> m_entities;
    QHash<QString, Entry> m_prefixes;
    QHash<QString, Entry> m_calls;
    int m_longestPrefix = 0;
};

// The copy installed by Debian's hamradio-files package.
inline constexpr char kSystemCtyDat[] = "/usr/share/hamradio-files/cty.dat";

// Where Kartovia looks for cty.dat, in this order: "cty.dat" in its settings folder (an operator
// drops the monthly update there), then the system copy.
QStringList ctyDatSearchPaths(const QString &settingsDir);

struct CtyLoad {
    std::optional<CtyDat> cty; // nothing when no file could be used
    QString path;              // the file that was read
    QStringList problems;      // "path: reason" for every file that exists but cannot be read
};
// Reads the first usable file of `paths`; a file that does not exist is passed over silently,
// one that exists but cannot be read or parsed is noted in problems and passed over.
CtyLoad loadCtyDat(const QStringList &paths);

} // namespace kartovia
