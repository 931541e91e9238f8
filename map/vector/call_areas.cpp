// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/call_areas.h"

#include <QStringList>

namespace kartovia
{

namespace
{

struct Area {
    const char *entity;
    char digit;
    double lat, lon;
};

// Middles of the regions each call-area digit covers, by the states, provinces and prefectures
// of each area.
constexpr Area kAreas[] = {
    {"K", '1', 42.6, -71.8},   // New England
    {"K", '2', 41.6, -74.6},   // New York, New Jersey
    {"K", '3', 40.2, -77.2},   // Pennsylvania, Maryland, Delaware, DC
    {"K", '4', 34.0, -83.5},   // the south-east
    {"K", '5', 32.5, -97.5},   // Texas to New Mexico, Louisiana, Arkansas, Oklahoma
    {"K", '6', 36.8, -119.7},  // California
    {"K", '7', 43.0, -114.5},  // the north-west and the mountains
    {"K", '8', 41.0, -82.5},   // Michigan, Ohio, West Virginia
    {"K", '9', 41.5, -88.0},   // Illinois, Indiana, Wisconsin
    {"K", '0', 42.0, -97.0},   // the plains
    {"VE", '1', 45.0, -63.5},  // Nova Scotia
    {"VE", '2', 47.0, -72.0},  // Quebec
    {"VE", '3', 45.0, -79.5},  // Ontario
    {"VE", '4', 50.5, -97.5},  // Manitoba
    {"VE", '5', 52.0, -106.0}, // Saskatchewan
    {"VE", '6', 53.0, -114.0}, // Alberta
    {"VE", '7', 50.0, -123.0}, // British Columbia
    {"VE", '8', 62.5, -114.5}, // Northwest Territories
    {"VE", '9', 46.3, -66.0},  // New Brunswick
    {"JA", '1', 35.8, 139.7},  // Kanto
    {"JA", '2', 35.0, 137.0},  // Tokai
    {"JA", '3', 34.7, 135.5},  // Kinki
    {"JA", '4', 34.6, 132.8},  // Chugoku
    {"JA", '5', 33.7, 133.5},  // Shikoku
    {"JA", '6', 32.0, 130.7},  // Kyushu and Okinawa
    {"JA", '7', 39.2, 140.6},  // Tohoku
    {"JA", '8', 43.2, 142.6},  // Hokkaido
    {"JA", '9', 36.6, 136.7},  // Hokuriku
    {"JA", '0', 36.9, 138.4},  // Shinetsu
    {"VK", '1', -35.3, 149.1}, // Australian Capital Territory
    {"VK", '2', -32.5, 147.0}, // New South Wales
    {"VK", '3', -37.3, 144.8}, // Victoria
    {"VK", '4', -22.5, 145.0}, // Queensland
    {"VK", '5', -31.0, 135.5}, // South Australia
    {"VK", '6', -27.0, 121.0}, // Western Australia
    {"VK", '7', -42.0, 146.6}, // Tasmania
    {"VK", '8', -19.5, 133.5}, // Northern Territory
};

} // namespace

std::optional<CallAreaPlace> callAreaPlace(const QString &call, const QString &entityPrefix)
{
    const QStringList parts = call.trimmed().toUpper().split(QLatin1Char('/'));
    QChar digit;
    // A single digit after a slash moves the station to that area.
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() == 1 && parts[i][0].isDigit())
            digit = parts[i][0];
    if (digit.isNull()) {
        // The first digit of the longest part: the call itself, not a short operating suffix.
        QString base;
        for (const QString &p : parts)
            if (p.size() > base.size())
                base = p;
        for (const QChar c : base)
            if (c.isDigit()) {
                digit = c;
                break;
            }
    }
    if (digit.isNull())
        return std::nullopt;
    for (const Area &a : kAreas)
        if (entityPrefix == QLatin1String(a.entity) && digit == QLatin1Char(a.digit))
            return CallAreaPlace{a.lat, a.lon};
    return std::nullopt;
}

} // namespace kartovia
