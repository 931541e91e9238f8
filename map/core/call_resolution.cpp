// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/call_resolution.h"

#include "map/core/decimal_text.h"
#include "map/core/dx_pointing.h"
#include "map/core/dx_search.h"

#include "map/core/geo.h"

#include <QCoreApplication>
#include <QSet>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kartovia
{

namespace
{

// A catalogue row whose prefix cty.dat knows only in part (the file has "K" for a row "KC4")
// belongs to the file's country only when it lies near it: the catalogue's call areas of the
// large countries do, a territory under the same letters (KC4 Antarctica, KC6 Belau) does not.
constexpr double kSameCountryKm = 3500.0;

// A row that cty.dat places elsewhere than the country of its prefix.
constexpr int kElsewhere = -2;

// The catalogue's positions were taken from cty.dat: a row that lies far from the country of its
// prefix, or whose prefix the file no longer lists, but on another country's point of the file
// (within this distance) is that country (KC6 is Belau on Palau's point although cty.dat gives
// KC6 to the USA; T9 lies on Bosnia's point).
constexpr double kOnThePointKm = 150.0;
// A row on a country's point to the rounding of the catalogue's two decimals is that country even
// when its prefix names another one nearby.
constexpr double kExactPointKm = 5.0;

// A row whose prefix cty.dat gives in full but that lies this far from the country's point names
// another place under the same letters (8J: Japan's Antarctic base, 11 000 km from Japan).
constexpr double kFarFromCountryKm = 6000.0;

// The first catalogue row of a country stands for a call of that country that no row's prefix
// begins only when it lies this close to the country's point in cty.dat.
constexpr double kCountryRowKm = 1000.0;

// A catalogue row of the call's area names a place in it when it lies this close to the area's
// point (W6 Los Angeles in district 6, UA0 Yakutsk in Sakha): it is taken instead. A row whose
// prefix does not begin the call must lie on the area's place itself (UA0 Vladivostok for RA0L).
constexpr double kAreaRowKm = 250.0;
constexpr double kAreaOtherPrefixRowKm = 60.0;

// Operating suffixes: they say nothing about where the station is.
bool isOperatingSuffix(const QString &part)
{
    static const QStringList operating = {
        QStringLiteral("P"),
        QStringLiteral("M"),
        QStringLiteral("QRP"),
        QStringLiteral("QRPP"),
        QStringLiteral("A"),
        QStringLiteral("LH"),
        QStringLiteral("B"),
        QStringLiteral("R"),
        QStringLiteral("J"),
        QStringLiteral("PM"),
        QStringLiteral("LGT"),
        QStringLiteral("E"),
        // Portable indicators and the US licence-class suffixes (awaiting a new class).
        QStringLiteral("X"),
        QStringLiteral("C"),
        QStringLiteral("AG"),
        QStringLiteral("AE"),
    };
    // A number of two digits or more (/33, /70) is an event or a portable indicator too.
    const bool number = part.size() > 1 && std::all_of(part.cbegin(), part.cend(),
                                                       [](QChar c) { return c.isDigit(); });
    return number || operating.contains(part);
}

// A call split at its slashes.
struct SlashedCall {
    QString home;     // the station's own call: "W1AW" of W1AW/KH6
    QString location; // the shorter part that names a country or area: "KH6", "DL", "VY1"
    QChar digit;      // a lone digit that moves the call area (W1AW/4); null when none
    Unpointable mobile = Unpointable::None; // /MM or /AM
};

SlashedCall splitCall(const QString &call)
{
    SlashedCall s;
    QStringList parts = call.split(u'/', Qt::SkipEmptyParts);
    QStringList kept;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (i > 0 && part == QLatin1String("MM"))
            s.mobile = Unpointable::MaritimeMobile;
        else if (i > 0 && part == QLatin1String("AM"))
            s.mobile = Unpointable::AeronauticalMobile;
        else if (i > 0 && part.size() == 1 && part[0].isDigit())
            s.digit = part[0];
        else if (i == 0 || !isOperatingSuffix(part))
            kept.append(part);
    }
    if (kept.isEmpty())
        return s;
    s.home = kept.first();
    if (kept.size() > 1) {
        // The shorter part names the place: DL of DL/F5XYZ, KH6 of W1AW/KH6.
        if (kept[1].size() < kept[0].size()) {
            s.home = kept[0];
            s.location = kept[1];
        } else {
            s.home = kept[1];
            s.location = kept[0];
        }
    }
    return s;
}

// The call with its area digit (the last digit of the call) replaced: W1AW with 4 is W4AW.
QString withAreaDigit(QString call, QChar digit)
{
    for (qsizetype i = call.size() - 1; i >= 0; --i)
        if (call[i].isDigit()) {
            call[i] = digit;
            return call;
        }
    return call;
}

bool hasDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// Guantanamo's calls are KG4 and two letters; KG4 with one or three letters is a US call of
// district 4.
bool isUsKg4(const QString &call)
{
    if (!call.startsWith(QLatin1String("KG4")))
        return false;
    const QString suffix = call.mid(3);
    const bool letters =
        std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    return letters && (suffix.size() == 1 || suffix.size() == 3);
}

bool sameLength(const QString &a, const QString &b)
{
    return a.size() == b.size();
}

} // namespace

PrefixPattern::PrefixPattern(const QString &field)
{
    QString text = upperAsciiLetters(field);
    const qsizetype slash = text.indexOf(u'/');
    if (slash > 0 && slash + 1 < text.size()) {
        m_tail = text.mid(slash);
        text.truncate(slash);
    }
    const qsizetype dash = text.indexOf(u'-');
    if (dash > 0 && dash + 1 < text.size()) {
        const QString left = text.left(dash);
        QString right = text.mid(dash + 1);
        if (right.size() < left.size())
            right = left.left(left.size() - right.size()) + right;
        int differing = -1;
        int count = 0;
        for (qsizetype i = 0; sameLength(left, right) && i < left.size(); ++i)
            if (left[i] != right[i]) {
                differing = int(i);
                ++count;
            }
        if (count == 1 && left[differing] < right[differing]) {
            // Counted in int: a range ending at U+FFFF ends too.
            for (int c = left[differing].unicode(); c <= int(right[differing].unicode()); ++c) {
                QString head = left;
                head[differing] = QChar(char16_t(c));
                m_heads.append(head);
            }
            return;
        }
    }
    m_heads.append(text);
}

int PrefixPattern::matchLength(const QString &call) const
{
    for (const QString &head : m_heads) {
        if (call.size() < head.size() + m_tail.size())
            continue;
        bool fits = true;
        for (qsizetype i = 0; fits && i < head.size(); ++i)
            fits = head[i] == u'.' ? call[i].isDigit() : head[i] == call[i];
        if (fits && (m_tail.isEmpty() || call.endsWith(m_tail)))
            return int(head.size() + m_tail.size());
    }
    return 0;
}

int CallResolver::entityOfRow(const QString &row, const PrefixPattern &pattern) const
{
    long double lat = 0;
    long double lon = 0;
    const bool placed = dxRowPosition(row, u',', lat, lon) || dxRowPosition(row, u'.', lat, lon);
    const int byPrefix = entityOfPrefix(pattern, placed, double(lat), double(lon));
    if (!placed)
        return byPrefix;
    const std::vector<CtyEntity> &entities = m_cty->entities();
    auto nearestWithin = [&](double limitKm) {
        int nearest = -1;
        double nearestKm = limitKm;
        for (std::size_t i = 0; i < entities.size(); ++i) {
            // Two degrees of latitude are over 200 km: most countries are passed over cheaply.
            if (std::fabs(entities[i].latitude - double(lat)) > 2.0)
                continue;
            const double km =
                distanceKm(double(lat), double(lon), entities[i].latitude, entities[i].longitude);
            // The prefix's own country wins a tie.
            if (km < nearestKm || (km <= nearestKm && int(i) == byPrefix)) {
                nearest = int(i);
                nearestKm = km;
            }
        }
        return nearest;
    };
    // Exactly on a country's point: that country (WP7 is Desecheo, not the USA).
    if (const int exact = nearestWithin(kExactPointKm); exact >= 0)
        return exact;
    if (byPrefix >= 0) {
        const CtyEntity &e = entities[std::size_t(byPrefix)];
        if (distanceKm(double(lat), double(lon), e.latitude, e.longitude) <= kSameCountryKm)
            return byPrefix;
    }
    const int nearest = nearestWithin(kOnThePointKm);
    return nearest >= 0 ? nearest : byPrefix;
}

int CallResolver::entityOfPrefix(const PrefixPattern &pattern, bool placed, double lat,
                                 double lon) const
{
    const QString &head = pattern.heads().first();
    if (!pattern.tail().isEmpty()) {
        // "FR/T": the file lists such stations as whole calls (=FR5ZU/T).
        const QStringList calls = m_cty->exactCallsLike(head, pattern.tail());
        return calls.isEmpty() ? -1 : m_cty->resolve(calls.first()).entity;
    }
    if (head.contains(u'.')) {
        for (char d = '0'; d <= '9'; ++d) {
            QString probe = head;
            probe.replace(u'.', QChar::fromLatin1(d));
            const CtyMatch m = m_cty->matchPrefix(probe);
            if (m.length >= probe.size())
                return m.entity;
        }
        return -1;
    }
    const CtyMatch m = m_cty->resolve(head);
    if (!m.found())
        return -1;
    if (m.length >= head.size()) {
        if (placed && distanceKm(lat, lon, m.latitude, m.longitude) > kFarFromCountryKm)
            return kElsewhere;
        return m.entity;
    }
    if (!placed)
        return -1;
    return distanceKm(lat, lon, m.latitude, m.longitude) <= kSameCountryKm ? m.entity : kElsewhere;
}

CallResolver::CallResolver(const CtyDat *cty, const CallAreaTable *areas,
                           const CallAreaPeople *people)
    : m_cty(cty), m_areas(areas), m_people(people                         ? people
                                           : areas == &builtInCallAreas() ? &builtInCallAreaPeople()
                                                                          : nullptr)
{
    if (!m_cty || !m_areas)
        return;
    m_entityCountry.reserve(m_cty->entities().size());
    for (const CtyEntity &e : m_cty->entities())
        m_entityCountry.push_back(m_areas->countryOfEntity(e.primaryPrefix));
}

void CallResolver::setRows(const QStringList &rows, const QStringList &catalogue)
{
    QSet<QString> cataloguePrefixes;
    for (const QString &row : catalogue)
        cataloguePrefixes.insert(dxPrefix(row));

    m_rows = rows;
    m_patterns.clear();
    m_rowEntity.clear();
    m_firstCatalogueRow.clear();
    m_patterns.reserve(std::size_t(rows.size()));
    m_rowEntity.reserve(std::size_t(rows.size()));
    m_rowPosition.clear();
    m_rowPosition.reserve(std::size_t(rows.size()));
    m_fromCatalogue.clear();
    m_fromCatalogue.reserve(std::size_t(rows.size()));
    m_rowNamesArea.clear();
    m_rowNamesArea.reserve(std::size_t(rows.size()));
    // The same row can come twice (the operator's copy of a catalogue row): look it up once.
    QHash<QString, int> known;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString prefix = dxPrefix(rows[i]);
        m_patterns.emplace_back(prefix);
        long double lat = 0;
        long double lon = 0;
        if (dxRowPosition(rows[i], u',', lat, lon) || dxRowPosition(rows[i], u'.', lat, lon))
            m_rowPosition.push_back({double(lat), double(lon)});
        else
            m_rowPosition.push_back({qQNaN(), qQNaN()});
        const bool fromCatalogue = !prefix.isEmpty() && cataloguePrefixes.contains(prefix);
        m_fromCatalogue.push_back(fromCatalogue);
        m_rowNamesArea.push_back(hasDigit(prefix));
        int entity = -1;
        if (m_cty && fromCatalogue) {
            const auto it = known.constFind(rows[i]);
            entity = it != known.cend() ? *it : entityOfRow(rows[i], m_patterns.back());
            known.insert(rows[i], entity);
            // The country's first row stands for the country only near the file's point of it
            // (not Peter I for all of Antarctica).
            const CtyEntity *e = entity >= 0 ? &m_cty->entities()[std::size_t(entity)] : nullptr;
            const auto [rowLat, rowLon] = m_rowPosition.back();
            if (e && !m_firstCatalogueRow.contains(entity) &&
                distanceKm(rowLat, rowLon, e->latitude, e->longitude) <= kCountryRowKm)
                m_firstCatalogueRow.insert(entity, int(i));
        }
        // The operator's own rows are taken as they are; they get no country.
        m_rowEntity.push_back(fromCatalogue ? entity : -1);
    }
}

void CallResolver::setStation(double latitude, double longitude)
{
    m_aims.assign(m_areas ? m_areas->areas().size() : 0, std::nullopt);
    if (!m_people)
        return;
    for (std::size_t i = 0; i < m_aims.size(); ++i)
        if (const std::vector<PeoplePoint> &points = m_people->pointsOf(i); points.size() > 1)
            m_aims[i] = aimFrom(latitude, longitude, points);
}

const PeoplePoint *CallResolver::statePoint(int country, const QString &stateName) const
{
    if (stateName.isEmpty() || !m_people)
        return nullptr;
    for (std::size_t i = 0; i < m_areas->areas().size(); ++i)
        if (m_areas->areas()[i].country == country)
            for (const PeoplePoint &p : m_people->pointsOf(i))
                if (p.place == stateName)
                    return &p;
    return nullptr;
}

void CallResolver::clearStation()
{
    m_aims.clear();
}

int CallResolver::longestPrefixRow(const QString &call) const
{
    int best = -1;
    int bestLength = 0;
    for (std::size_t i = 0; i < m_patterns.size(); ++i) {
        const int length = m_patterns[i].matchLength(call);
        if (length > bestLength) {
            best = int(i);
            bestLength = length;
        }
    }
    return best;
}

CallTarget CallResolver::resolve(const QString &entry) const
{
    const QStringList words = upperAsciiLetters(entry.simplified()).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    long double lat = 0;
    long double lon = 0;
    if (words.size() == 1 && LocatorToPosition(words[0], lat, lon)) {
        CallTarget t;
        t.kind = CallTarget::Kind::Place;
        t.locator = words[0];
        t.prefix = t.locator;
        t.name = t.locator;
        t.place = t.locator;
        t.latitude = double(lat);
        t.longitude = double(lon);
        return t;
    }
    if (words.size() == 1 && m_learned)
        if (const std::optional<LearnedLocator> heard = m_learned->find(words[0]);
            heard && LocatorToPosition(heard->locator, lat, lon) &&
            splitCall(words[0]).mobile == Unpointable::None) {
            // Heard on the air: the station's own locator, the call names the country.
            const CallTarget call = resolveCall(words[0]);
            CallTarget t;
            t.kind = CallTarget::Kind::Place;
            t.entity = call.entity;
            t.country = call.country;
            t.locator = heard->locator;
            t.heard = heard->heard;
            t.prefix = words[0];
            t.name = words[0] + u' ' + heard->locator;
            t.place = t.locator;
            t.latitude = double(lat);
            t.longitude = double(lon);
            return t;
        }
    if (words.size() == 1)
        return resolveCall(words[0]);
    if (words.size() > 2 || !LocatorToPosition(words[1], lat, lon)) {
        CallTarget t;
        t.kind = CallTarget::Kind::NotPointable;
        t.reason = Unpointable::NotLocator;
        return t;
    }
    // A call and its locator: the locator is the place, the call names the country (a maritime
    // mobile that gives its locator is pointed there).
    const CallTarget call = resolveCall(words[0]);
    CallTarget t;
    t.kind = CallTarget::Kind::Place;
    t.entity = call.entity;
    t.country = call.country;
    t.locator = words[1];
    t.prefix = words[0];
    t.name = words[0] + u' ' + words[1];
    t.place = t.locator;
    t.latitude = double(lat);
    t.longitude = double(lon);
    return t;
}

void CallResolver::fillFromRow(CallTarget &t) const
{
    const QString &row = m_rows[t.row];
    t.place = row.section(u'\t', 1, 1);
    if (t.country.isEmpty())
        t.country = t.place;
    const auto [lat, lon] = m_rowPosition[std::size_t(t.row)];
    t.latitude = lat;
    t.longitude = lon;
}

CallTarget CallResolver::resolveCall(const QString &call) const
{
    CallTarget t;
    if (m_rows.isEmpty() && !m_cty)
        return t;
    SlashedCall parts = splitCall(call);
    if (parts.mobile != Unpointable::None) {
        t.kind = CallTarget::Kind::NotPointable;
        t.reason = parts.mobile;
        if (m_cty)
            if (const CtyMatch m = m_cty->resolve(parts.home); m.found()) {
                t.entity = m.entity;
                t.country = m_cty->entities()[std::size_t(m.entity)].name;
            }
        return t;
    }
    if (parts.home.isEmpty())
        return t;
    if (!parts.location.isEmpty() && m_cty && !hasDigit(parts.location)) {
        // A suffix without a digit that names the home call's own country is a state or a
        // class (W7ABC/WY, K4XYZ/KT): the call keeps its area.
        const CtyMatch place = m_cty->resolve(parts.location);
        const CtyMatch home = m_cty->resolve(parts.home);
        if (place.found() && home.found() && place.entity == home.entity)
            parts.location.clear();
    }
    // The call that names the place: the location part, else the call moved to its new area,
    // else the whole call as typed (a catalogue row may end in "/T").
    QString areaCall = parts.home;
    if (!parts.location.isEmpty())
        areaCall = parts.location;
    else if (!parts.digit.isNull())
        areaCall = withAreaDigit(parts.home, parts.digit);
    const QString rowCall =
        parts.location.isEmpty() && parts.digit.isNull() && !m_rows.isEmpty() ? call : areaCall;

    if (!m_cty) {
        // Without the country file the sorted-list walk places a call that no prefix begins.
        if (m_rows.isEmpty())
            return t;
        const int row = longestPrefixRow(rowCall);
        const std::optional<int> walked =
            row >= 0 ? std::optional<int>(row) : searchCallSign(m_rows, rowCall);
        if (walked) {
            t.kind = CallTarget::Kind::Row;
            t.row = *walked;
            fillFromRow(t);
        }
        return t;
    }

    // The country: a whole-call entry of the file first.
    CtyMatch m = m_cty->exactCall(call);
    if (!m.found() && parts.location.isEmpty() && parts.digit.isNull())
        m = m_cty->exactCall(parts.home);
    const bool wholeCall = m.found();
    if (!m.found()) {
        m = m_cty->matchPrefix(isUsKg4(areaCall) ? u'K' + areaCall.mid(2) : areaCall);
        if (!parts.digit.isNull() && parts.location.isEmpty()) {
            // A digit moves the call within its own country only (KH6ABC/4 is not Midway).
            const CtyMatch home = m_cty->resolve(parts.home);
            const auto countryOf = [this](const CtyMatch &x) {
                return x.found() ? m_entityCountry[std::size_t(x.entity)] : -1;
            };
            const bool sameCountry =
                m.found() && home.found() &&
                (m.entity == home.entity || (countryOf(m) >= 0 && countryOf(m) == countryOf(home)));
            // Otherwise the digit moves the call within its home country (KH2BD/6 of a station
            // the file lists in the USA: district 6).
            if (!sameCountry)
                m = home;
        }
    }
    if (!m.found()) {
        // Nothing in the file: the catalogue's longest prefix still tells something.
        const int row = m_rows.isEmpty() ? -1 : longestPrefixRow(rowCall);
        if (row < 0) {
            t.kind = CallTarget::Kind::NotPointable;
            t.reason = Unpointable::Unknown;
            return t;
        }
        t.kind = CallTarget::Kind::Row;
        t.row = row;
        fillFromRow(t);
        return t;
    }

    const CtyEntity &e = m_cty->entities()[std::size_t(m.entity)];
    const int country = m_entityCountry[std::size_t(m.entity)];
    const bool ownPosition = m.exact && (m.latitude != e.latitude || m.longitude != e.longitude);
    CallAreaMatch area = country >= 0 ? m_areas->match(country, areaCall) : CallAreaMatch{};
    if (wholeCall && area.found() && !area.whole) {
        // The file's whole-call entry wins over the area of the call's prefix when it puts the
        // call elsewhere: on a place of its own, or in another part of the same country.
        const CtyMatch byPrefix = m_cty->matchPrefix(areaCall);
        const bool otherPart = byPrefix.found() && byPrefix.entity != m.entity &&
                               m_entityCountry[std::size_t(byPrefix.entity)] == country;
        if (ownPosition || otherPart)
            area = {};
    }
    t.entity = m.entity;
    t.country = country >= 0 ? m_areas->englishCountryName(country) : e.name;
    if (area.found() && m_callbook && parts.location.isEmpty() && parts.digit.isNull() &&
        m_areas->englishCountryName(country) == QLatin1String("USA"))
        if (const PeoplePoint *state =
                statePoint(country, usStateName(m_callbook->stateOf(parts.home)))) {
            // The licence says where its holder lives.
            t.kind = CallTarget::Kind::Place;
            t.place = state->place;
            t.prefix = call;
            t.name = t.country + QStringLiteral(" \u00b7 ") + t.place;
            t.latitude = state->latitude;
            t.longitude = state->longitude;
            t.fromCallbook = true;
            return t;
        }
    if (area.found()) {
        t.area = area.area;
        t.areaTable = m_areas;
        // The operator's own row for this very station wins over any area.
        const int row = m_rows.isEmpty() ? -1 : longestPrefixRow(rowCall);
        if (row >= 0 && !m_fromCatalogue[std::size_t(row)] &&
            m_patterns[std::size_t(row)].matchLength(rowCall) > area.length) {
            t.kind = CallTarget::Kind::Row;
            t.row = row;
            fillFromRow(t);
            return t;
        }
        const std::size_t areaIndex = std::size_t(area.area - m_areas->areas().data());
        const AreaAim *aim = areaIndex < m_aims.size() && m_aims[areaIndex].has_value()
                                 ? &*m_aims[areaIndex]
                                 : nullptr;
        // A catalogue row of the country at the area's place names it more finely (unless the
        // direction is chosen for the station from the area's people).
        if (!area.whole && !aim) {
            int nearest = -1;
            double nearestKm = kAreaRowKm;
            for (std::size_t i = 0; i < m_patterns.size(); ++i) {
                if (!m_fromCatalogue[i] || m_rowEntity[i] != m.entity || !m_rowNamesArea[i])
                    continue;
                const auto [lat, lon] = m_rowPosition[i];
                const double km = distanceKm(lat, lon, area.area->latitude, area.area->longitude);
                const double limit =
                    m_patterns[i].matchLength(areaCall) > 0 ? kAreaRowKm : kAreaOtherPrefixRowKm;
                if (km < nearestKm && km <= limit) {
                    nearest = int(i);
                    nearestKm = km;
                }
            }
            if (nearest >= 0) {
                t.kind = CallTarget::Kind::Row;
                t.row = nearest;
                fillFromRow(t);
                return t;
            }
        }
        t.kind = CallTarget::Kind::Place;
        t.place = area.area->name;
        if (const QString &word = m_areas->countries()[std::size_t(country)].word; !word.isEmpty())
            t.place = word + u' ' + t.place;
        t.prefix = call;
        t.name = m_areas->englishCountryName(country) + QStringLiteral(" \u00b7 ") + t.place;
        t.latitude = aim ? aim->latitude : area.area->latitude;
        t.longitude = aim ? aim->longitude : area.area->longitude;
        t.aimedForStation = aim != nullptr;
        return t;
    }
    if (ownPosition) {
        // The file's own place for this station (a base, an expedition).
        t.kind = CallTarget::Kind::Entity;
        t.prefix = call;
        t.name = e.name;
        t.place = e.name;
        t.latitude = m.latitude;
        t.longitude = m.longitude;
        return t;
    }
    CallTarget chosen = rowOrCountry(rowCall, m);
    chosen.entity = t.entity;
    chosen.country = t.country;
    if (chosen.kind == CallTarget::Kind::Row)
        fillFromRow(chosen);
    return chosen;
}

CallTarget CallResolver::rowOrCountry(const QString &rowCall, const CtyMatch &m) const
{
    CallTarget t;
    const int row = m_rows.isEmpty() ? -1 : longestPrefixRow(rowCall);
    if (row >= 0) {
        const int rowEntity = m_rowEntity[std::size_t(row)];
        // A territory row that the file's prefix does not describe stays when the call lies
        // there too (KC4 for a station the file lists at the South Pole).
        const auto [lat, lon] = m_rowPosition[std::size_t(row)];
        const bool near = rowEntity == kElsewhere &&
                          distanceKm(lat, lon, m.latitude, m.longitude) <= kSameCountryKm;
        if (rowEntity == m.entity || rowEntity == -1 || near) {
            t.kind = CallTarget::Kind::Row;
            t.row = row;
            return t;
        }
    }
    if (const auto it = m_firstCatalogueRow.constFind(m.entity); it != m_firstCatalogueRow.cend()) {
        t.kind = CallTarget::Kind::Row;
        t.row = *it;
        return t;
    }
    const CtyEntity &e = m_cty->entities()[std::size_t(m.entity)];
    t.kind = CallTarget::Kind::Entity;
    t.name = e.name;
    t.place = e.name;
    t.prefix = e.primaryPrefix;
    t.latitude = m.latitude;
    t.longitude = m.longitude;
    return t;
}

CallTarget resolveCall(const QStringList &rows, const QStringList &catalogue, const CtyDat *cty,
                       const QString &call)
{
    CallResolver resolver(cty);
    resolver.setRows(rows, catalogue);
    return resolver.resolve(call);
}

QString entityRow(const CallTarget &target, QChar decimalSeparator)
{
    // A typed locator is pointed to the metre; the others to the catalogue's two decimals.
    const int decimals = target.locator.isEmpty() ? 2 : 5;
    auto coordinate = [decimalSeparator, decimals](double value, char positive, char negative) {
        QString text = QString::number(std::fabs(value), 'f', decimals);
        text.replace(u'.', decimalSeparator);
        return text + QLatin1Char(value < 0 ? negative : positive);
    };
    return target.prefix + u'\t' + target.name + u'\t' + coordinate(target.latitude, 'N', 'S') +
           u'\t' + coordinate(target.longitude, 'E', 'W');
}

QString unpointableReason(Unpointable reason)
{
    switch (reason) {
    case Unpointable::MaritimeMobile:
        return QStringLiteral("maritime mobile");
    case Unpointable::AeronauticalMobile:
        return QStringLiteral("aeronautical mobile");
    case Unpointable::Unknown:
        return QStringLiteral("unknown call");
    case Unpointable::NotLocator:
        return QStringLiteral("not a locator");
    case Unpointable::None:
        break;
    }
    return {};
}

QString choiceText(const CallTarget &target)
{
    return choiceTextAt(target, QDateTime::currentDateTimeUtc());
}

QString choiceTextAt(const CallTarget &target, const QDateTime &now)
{
    const QString dot = QStringLiteral(" \u00b7 ");
    switch (target.kind) {
    case CallTarget::Kind::None:
        return {};
    case CallTarget::Kind::NotPointable:
        switch (target.reason) {
        case Unpointable::MaritimeMobile:
            return QCoreApplication::translate("kartovia::CallResolution",
                                               "Maritime mobile: no fixed direction, not pointed");
        case Unpointable::AeronauticalMobile:
            return QCoreApplication::translate(
                "kartovia::CallResolution", "Aeronautical mobile: no fixed direction, not pointed");
        case Unpointable::Unknown:
            return QCoreApplication::translate("kartovia::CallResolution",
                                               "Unknown call: not pointed");
        case Unpointable::NotLocator:
            return QCoreApplication::translate(
                "kartovia::CallResolution", "After the call, a locator such as JN03: not pointed");
        case Unpointable::None:
            break;
        }
        return {};
    default:
        break;
    }
    if (!target.locator.isEmpty() && target.heard.isValid()) {
        const QString text =
            QCoreApplication::translate("kartovia::CallResolution", "locator %1 heard %2 ago")
                .arg(target.locator, heardAgoText(target.heard, now));
        return target.country.isEmpty() ? text : target.country + dot + text;
    }
    if (!target.locator.isEmpty()) {
        const QString text = QStringLiteral("locator ") + target.locator;
        return target.country.isEmpty() ? QStringLiteral("Locator ") + target.locator
                                        : target.country + dot + text;
    }
    if (target.fromCallbook)
        return target.country + dot +
               QCoreApplication::translate("kartovia::CallResolution", "%1 (FCC licence)")
                   .arg(target.place);
    if (target.area && target.areaTable) {
        const QString area = target.areaTable->describe(*target.area);
        if (!target.aimedForStation)
            return area;
        return area + dot +
               QCoreApplication::translate("kartovia::CallResolution", "azimuth for your station");
    }
    if (target.place.isEmpty() || target.place == target.country)
        return target.country;
    return target.country + dot + target.place;
}

double distanceKm(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double rad = std::numbers::pi / 180.0;
    const double p1 = lat1 * rad;
    const double p2 = lat2 * rad;
    const double dp = p2 - p1;
    const double dl = (lon2 - lon1) * rad;
    const double a = std::sin(dp / 2) * std::sin(dp / 2) +
                     std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    const double angle = 2 * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1 - a)));
    return angle / rad * 60.0 * 1.852;
}

} // namespace kartovia
