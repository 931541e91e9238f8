// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From a typed call sign to the DX it names: a row of the working list (catalogue and My DX
// rows), or, when no row fits, the country that cty.dat gives the call.
//
// The row is the one whose prefix is the longest leading part of the call (the first of rows
// with equal prefixes). With cty.dat the country file judges that row: when the file places the
// call in another country than the row, the first catalogue row of the call's country is taken
// instead, and when the catalogue has none, the country's own position. Without cty.dat a call
// that no prefix begins is placed by the sorted-list walk of searchCallSign().

#include "map/core/cty_dat.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace kartovia
{

// How a prefix field of the DX list reads:
//   "AA2-AG2"  the range AA2, AB2, ..., AG2 (both ends as long, differing in one place);
//   "AH6-7"    AH6 and AH7 (a shorter right end replaces the left end's last characters);
//   "FT.W"     FT, any digit, W ("." stands for one digit of the call);
//   "FR/T"     a call that begins with FR and ends with "/T" (a station signing /T);
//   any other text, the prefix as written. Letters compare without regard to case.
class PrefixPattern
{
  public:
    explicit PrefixPattern(const QString &field);
    // The number of characters of the (upper-case) call that the pattern covers, counting a
    // "/T" ending; 0 when the call does not fit.
    int matchLength(const QString &call) const;
    // The expanded leading parts (with "." kept) and the ending ("/T" or empty).
    const QStringList &heads() const { return m_heads; }
    const QString &tail() const { return m_tail; }

  private:
    QStringList m_heads;
    QString m_tail;
};

struct CallTarget {
    enum class Kind {
        None,   // nothing fits: the selection stays as it is
        Row,    // a working-list row
        Entity, // a country of cty.dat that the catalogue lacks
    };
    Kind kind = Kind::None;
    int row = -1; // Kind::Row: index into the rows searched
    // Kind::Entity: the country as cty.dat gives it (position North and East positive)
    int entity = -1;
    QString name;
    QString prefix;
    double latitude = 0;
    double longitude = 0;
};

class CallResolver
{
  public:
    // `cty` may be null (no country file); it must outlive the resolver.
    explicit CallResolver(const CtyDat *cty = nullptr) : m_cty(cty) {}

    // The rows searched, in the working list's order. A row whose prefix is one of the
    // catalogue's prefixes is a catalogue row; the others are the operator's own. Every row's
    // country is looked up here, once.
    void setRows(const QStringList &rows, const QStringList &catalogue);

    CallTarget resolve(const QString &entry) const;

    // The row whose prefix is the longest leading part of the upper-case call; -1 when none.
    int longestPrefixRow(const QString &call) const;
    // The cty.dat entity of catalogue row i; -1 when the file does not tell and for the
    // operator's rows, -2 for a row that lies far from the country of its prefix.
    int rowEntity(int i) const { return m_rowEntity.at(std::size_t(i)); }
    // Row i's position (NaN when unreadable).
    std::pair<double, double> rowPosition(int i) const { return m_rowPosition.at(std::size_t(i)); }
    const CtyDat *cty() const { return m_cty; }

  private:
    int entityOfRow(const QString &row, const PrefixPattern &pattern) const;
    int entityOfPrefix(const PrefixPattern &pattern, bool placed, double lat, double lon) const;

    const CtyDat *m_cty;
    QStringList m_rows;
    std::vector<PrefixPattern> m_patterns;
    std::vector<int> m_rowEntity;
    std::vector<std::pair<double, double>> m_rowPosition;
    QHash<int, int> m_firstCatalogueRow; // entity -> first catalogue row of it
};

// One call resolved against the working list's rows, for callers that resolve once (the
// command line). `cty` may be null.
CallTarget resolveCall(const QStringList &rows, const QStringList &catalogue, const CtyDat *cty,
                       const QString &call);

// An entity target as a DX row ("prefix<TAB>name<TAB>latitude<TAB>longitude", two decimals,
// written with `decimalSeparator`), for the selection that reads rows.
QString entityRow(const CallTarget &target, QChar decimalSeparator);

// Great-circle distance between two positions in degrees, km (one arc minute = 1.852 km).
double distanceKm(double lat1, double lon1, double lat2, double lon2);

} // namespace kartovia
