// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From what is typed in the call-sign entry to the place it names: a row of the working list
// (catalogue and My DX rows), a call area of a large country, a country of cty.dat, or a typed
// locator; or the reason why the entry cannot be pointed.
//
// The entry is a call ("W1AW", "DL/F5XYZ", "K7OM/4"), a locator of 4, 6 or 8 characters
// ("JN03", "JN18DU"), or a call followed by a space and a locator ("F5XYZ JN03"): a locator is
// pointed exactly, at the middle of its square.
//
// A call's country is cty.dat's: its whole-call entry first ("=8J1RL"), else the prefix of the
// part that names the country (the shorter part of a slashed call, "DL" of DL/F5XYZ, "KH6" of
// W1AW/KH6). Operating suffixes (/P, /M, /QRP, /A ...) change nothing; a lone digit (W1AW/4)
// moves the call to that area of the same country; /MM and /AM have no fixed place and are not
// pointed, nor do licence-class and state suffixes (/AG, /WY), /X, /C and numbers (/33); KG4
// with one or three letters after the digit is the USA, not Guantanamo. Within the country the
// call area table (call_areas) gives the area, except for a whole-call entry of cty.dat that puts
// the call in another part of the country than its prefix (RQ1A in Asiatic Russia): the file
// wins. A catalogue row of
// the same country wins where it names a place in that area (VE3 Ontario, W6 Los Angeles), and
// where no area applies the row whose prefix is the longest leading part of the call, judged by
// cty.dat: when the file places the call in another country than the row, the first catalogue
// row of the call's country is taken instead, and when the catalogue has none, the country's own
// position. Without cty.dat a call that no prefix begins is placed by the sorted-list walk of
// searchCallSign().

#include "map/core/call_area_people.h"
#include "map/core/call_areas.h"
#include "map/core/cty_dat.h"
#include "map/core/learned_locators.h"
#include "map/core/uls_index.h"

#include <QChar>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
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

// Why an entry is not pointed.
enum class Unpointable {
    None,
    MaritimeMobile,     // "/MM": a ship has no fixed direction
    AeronauticalMobile, // "/AM"
    Unknown,            // nothing knows the call
    NotLocator,         // a second word that is not a locator
};

struct CallTarget {
    enum class Kind {
        None,         // nothing fits: the selection stays as it is
        Row,          // a working-list row
        Entity,       // a country of cty.dat that the catalogue lacks, or a whole call's own place
        Place,        // a call area or a typed locator
        NotPointable, // known not to have a direction: see `reason`
    };
    Kind kind = Kind::None;
    int row = -1; // Kind::Row: index into the rows searched
    // Kind::Entity and Kind::Place: what is pointed (position North and East positive); the
    // prefix and name of the DX row made from it (entityRow).
    int entity = -1; // the cty.dat entity of the call; -1 when unknown
    QString name;
    QString prefix;
    double latitude = 0;
    double longitude = 0;
    // What was chosen, for the readouts and --bearing: the country (cty.dat's or the call area
    // table's name; empty when unknown) and the place within it (the area, the catalogue row's
    // name, or the typed locator).
    QString country;
    QString place;
    const CallArea *area = nullptr;           // the call area, when one applies
    const CallAreaTable *areaTable = nullptr; // the table `area` belongs to
    QString locator;                          // the typed locator, upper case
    Unpointable reason = Unpointable::None;
    // The area's direction was chosen for the station from where its people live (the
    // position is then on that azimuth at the distance of their centre).
    bool aimedForStation = false;
    // `locator` was heard on the air with the call at this time (UTC); invalid otherwise.
    QDateTime heard;
    // The US call's holder's state, from the FCC's licences (the place is that state's centre
    // of population).
    bool fromCallbook = false;
};

// "Japan · area 1", "USA · district 4", "Canada · VE3 Canada ONTARIO (NAm)", "France · locator
// JN03", or why the entry is not pointed ("Maritime mobile: no fixed direction"), in the language
// in force (kv::ProgramTranslator). Empty for Kind::None.
QString choiceText(const CallTarget &target);
// The same with "locator JN18 heard 2 h ago" counted to `now`.
QString choiceTextAt(const CallTarget &target, const QDateTime &now);
// The short reason of --bearing ("maritime mobile", "unknown call", ...).
QString unpointableReason(Unpointable reason);

class CallResolver
{
  public:
    // `cty` may be null (no country file); it and `areas` must outlive the resolver.
    explicit CallResolver(const CtyDat *cty = nullptr,
                          const CallAreaTable *areas = &builtInCallAreas(),
                          const CallAreaPeople *people = nullptr);

    // The rows searched, in the working list's order. A row whose prefix is one of the
    // catalogue's prefixes is a catalogue row; the others are the operator's own. Every row's
    // country is looked up here, once.
    void setRows(const QStringList &rows, const QStringList &catalogue);

    CallTarget resolve(const QString &entry) const;

    // The operator's station: a call of an area whose people the table spreads over several
    // places is pointed in the direction that serves most of them from here (worked out once
    // for every such area, here). Without a station each area has its one point.
    void setStation(double latitude, double longitude);
    void clearStation();

    // Locators heard on the air: a call (as typed, /P and all) with a learned locator is pointed
    // at it exactly. `learned` may be null; it must outlive the resolver's use of it.
    void setLearnedLocators(const LearnedLocators *learned) { m_learned = learned; }
    // The FCC's licences (null: none): an active US call points at its holder's state.
    void setUsCallbook(const UlsIndex *callbook) { m_callbook = callbook; }

    // The row whose prefix is the longest leading part of the upper-case call; -1 when none.
    int longestPrefixRow(const QString &call) const;
    // The cty.dat entity of catalogue row i; -1 when the file does not tell and for the
    // operator's rows, -2 for a row that lies far from the country of its prefix.
    int rowEntity(int i) const { return m_rowEntity.at(std::size_t(i)); }
    // Row i's position (NaN when unreadable).
    std::pair<double, double> rowPosition(int i) const { return m_rowPosition.at(std::size_t(i)); }
    const CtyDat *cty() const { return m_cty; }

  private:
    CallTarget resolveCall(const QString &call) const;
    CallTarget rowOrCountry(const QString &rowCall, const CtyMatch &m) const;
    void fillFromRow(CallTarget &t) const;
    int entityOfRow(const QString &row, const PrefixPattern &pattern) const;
    int entityOfPrefix(const PrefixPattern &pattern, bool placed, double lat, double lon) const;

    const CtyDat *m_cty;
    const CallAreaTable *m_areas;
    const CallAreaPeople *m_people;
    const LearnedLocators *m_learned = nullptr;
    const UlsIndex *m_callbook = nullptr;
    const PeoplePoint *statePoint(int country, const QString &stateName) const;
    std::vector<std::optional<AreaAim>> m_aims; // per area of m_areas, for the station
    std::vector<int> m_entityCountry;           // cty.dat entity -> call area country, -1 when none
    QStringList m_rows;
    std::vector<bool> m_fromCatalogue;
    std::vector<bool> m_rowNamesArea; // the row's prefix has a digit: it names a call area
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
