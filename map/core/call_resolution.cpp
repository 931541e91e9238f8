// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/call_resolution.h"

#include "map/core/decimal_text.h"
#include "map/core/dx_pointing.h"
#include "map/core/dx_search.h"

#include <QSet>
#include <QtNumeric>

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
    if (m.length >= head.size())
        return m.entity;
    if (!placed)
        return -1;
    return distanceKm(lat, lon, m.latitude, m.longitude) <= kSameCountryKm ? m.entity : kElsewhere;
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
        int entity = -1;
        if (m_cty && fromCatalogue) {
            const auto it = known.constFind(rows[i]);
            entity = it != known.cend() ? *it : entityOfRow(rows[i], m_patterns.back());
            known.insert(rows[i], entity);
            if (entity >= 0 && !m_firstCatalogueRow.contains(entity))
                m_firstCatalogueRow.insert(entity, int(i));
        }
        // The operator's own rows are taken as they are; they get no country.
        m_rowEntity.push_back(fromCatalogue ? entity : -1);
    }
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
    CallTarget t;
    const QString call = upperAsciiLetters(entry.trimmed());
    if (call.isEmpty() || m_rows.isEmpty())
        return t;
    const int row = longestPrefixRow(call);

    if (!m_cty) {
        // Without the country file the sorted-list walk places a call that no prefix begins.
        const std::optional<int> walked =
            row >= 0 ? std::optional<int>(row) : searchCallSign(m_rows, call);
        if (walked) {
            t.kind = CallTarget::Kind::Row;
            t.row = *walked;
        }
        return t;
    }

    const CtyMatch m = m_cty->resolve(call);
    if (row >= 0) {
        const int rowEntity = m_rowEntity[std::size_t(row)];
        // A territory row that the file's prefix does not describe stays when the call lies
        // there too (KC4 for a station the file lists at the South Pole).
        const auto [lat, lon] = m_rowPosition[std::size_t(row)];
        const bool near = rowEntity == kElsewhere && m.found() &&
                          distanceKm(lat, lon, m.latitude, m.longitude) <= kSameCountryKm;
        if (!m.found() || rowEntity == m.entity || rowEntity == -1 || near) {
            t.kind = CallTarget::Kind::Row;
            t.row = row;
            return t;
        }
    }
    if (!m.found())
        return t;
    if (const auto it = m_firstCatalogueRow.constFind(m.entity); it != m_firstCatalogueRow.cend()) {
        t.kind = CallTarget::Kind::Row;
        t.row = *it;
        return t;
    }
    const CtyEntity &e = m_cty->entities()[std::size_t(m.entity)];
    t.kind = CallTarget::Kind::Entity;
    t.entity = m.entity;
    t.name = e.name;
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
    auto coordinate = [decimalSeparator](double value, char positive, char negative) {
        QString text = QString::number(std::fabs(value), 'f', 2);
        text.replace(u'.', decimalSeparator);
        return text + QLatin1Char(value < 0 ? negative : positive);
    };
    return target.prefix + u'\t' + target.name + u'\t' + coordinate(target.latitude, 'N', 'S') +
           u'\t' + coordinate(target.longitude, 'E', 'W');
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
