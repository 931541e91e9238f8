// SPDX-License-Identifier: GPL-3.0-or-later
// How far the antenna points from where a call's station is, over every call of a call list
// (Debian's MASTER.SCP), from six stations: Paris (JN18DU), Connecticut (FN31PR), Tokyo
// (PM95VQ), Sydney (QF56), La Plata (GF15) and Moscow (KO85), each resolved for that station.
// Kartovia's call-sign resolution is judged by a reference that does not come from it: cty.dat read
// by this file's own reader, and for the large countries the call-area allocation rules written
// here from the public allocation facts, each area placed on its largest city (not on the points of
// Kartovia's call area table). Reported per station: the share of beam calls (1000 to 18 000 km
// away) off by more than 5, 15 and 30 degrees, and the worst 30 with causes. A second judgement
// spreads each US district's calls over its states by their people (a US call no longer tells its
// holder's state; one city per district is a coarse stand-in), with the district's shares at
// Kartovia's point and at the judge's city side by side. Then the resolution speed.
//
//   bench_call_resolution [MASTER.SCP] [cty.dat]

#include "map/core/call_resolution.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/working_list.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

using namespace kartovia;

namespace
{

constexpr double kRad = std::numbers::pi / 180.0;

struct Point {
    double lat = 0;
    double lon = 0;
};

// ---- The judge's own reading of cty.dat ------------------------------------------------------

struct JudgeEntity {
    QString name;
    QString prefix;
    Point point;
};

struct JudgeEntry {
    int entity = -1;
    std::optional<Point> own;
};

struct JudgeCty {
    std::vector<JudgeEntity> entities;
    QHash<QString, JudgeEntry> prefixes;
    QHash<QString, JudgeEntry> calls;
};

std::optional<JudgeCty> readCty(const QByteArray &bytes)
{
    JudgeCty cty;
    int current = -1;
    QString pending;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty())
            continue;
        if (!raw.startsWith(' ') && !raw.startsWith('\t')) {
            const QStringList f = line.split(u':');
            if (f.size() < 9)
                return std::nullopt;
            JudgeEntity e;
            e.name = f[0].trimmed();
            e.point = {f[4].trimmed().toDouble(), -f[5].trimmed().toDouble()};
            e.prefix = f[7].trimmed().remove(u'*');
            cty.entities.push_back(e);
            current = int(cty.entities.size()) - 1;
            continue;
        }
        pending += line;
        if (!pending.endsWith(u';'))
            continue;
        pending.chop(1);
        for (QString alias : pending.split(u',', Qt::SkipEmptyParts)) {
            JudgeEntry entry{current, std::nullopt};
            static const QRegularExpression position(QStringLiteral("<([-0-9.]+)/([-0-9.]+)>"));
            const QRegularExpressionMatch m = position.match(alias);
            if (m.hasMatch())
                entry.own = Point{m.captured(1).toDouble(), -m.captured(2).toDouble()};
            alias.remove(QRegularExpression(QStringLiteral("[\\(\\[<{~].*$")));
            if (alias.startsWith(u'='))
                cty.calls.insert(alias.mid(1).toUpper(), entry);
            else if (!cty.prefixes.contains(alias.toUpper()))
                cty.prefixes.insert(alias.toUpper(), entry);
        }
        pending.clear();
    }
    return cty;
}

// ---- The judge's call-area rules -------------------------------------------------------------

struct City {
    const char *name;
    double lat;
    double lon;
};

// The digit after the prefix letters and the letter after it ("KD4ABC": 4 and A).
struct CallParts {
    QString letters; // the prefix letters before the area digit
    int digit = -1;
    QChar after;
};

CallParts callParts(const QString &call)
{
    CallParts p;
    static const QRegularExpression shape(QStringLiteral("^([A-Z]+)([0-9])([A-Z]?)"));
    const QRegularExpressionMatch m = shape.match(call);
    if (!m.hasMatch())
        return p;
    p.letters = m.captured(1);
    p.digit = m.captured(2).toInt();
    p.after = m.captured(3).isEmpty() ? QChar() : m.captured(3)[0];
    return p;
}

// USA: the district is the digit, whatever the prefix; largest metropolitan area of each.
std::optional<City> usaCity(const CallParts &p)
{
    static const City cities[10] = {
        {"district 0 Minneapolis", 44.98, -93.27},  {"district 1 Boston", 42.36, -71.06},
        {"district 2 New York", 40.71, -74.01},     {"district 3 Philadelphia", 39.95, -75.17},
        {"district 4 Atlanta", 33.75, -84.39},      {"district 5 Houston", 29.76, -95.37},
        {"district 6 Los Angeles", 34.05, -118.24}, {"district 7 Phoenix", 33.45, -112.07},
        {"district 8 Detroit", 42.33, -83.05},      {"district 9 Chicago", 41.88, -87.63},
    };
    if (p.digit < 0)
        return std::nullopt;
    return cities[p.digit];
}

// Where the people of a US district live, state by state: the US Census Bureau's 2010 centres
// of population by state (CenPop2010_Mean_ST.txt: population, latitude, longitude). A US call no
// longer tells its holder's state, so the second judgement below spreads each district's calls
// over its states in proportion to their people instead of putting them all on one city.
struct UsState {
    const char *name;
    double people;
    Point point;
};

const std::vector<UsState> &usDistrictStates(int digit)
{
    static const std::vector<UsState> districts[10] = {
        {{"Colorado", 5029196, {39.513420, -105.208056}},
         {"Iowa", 3046355, {41.946066, -93.036629}},
         {"Kansas", 2853118, {38.464949, -96.462812}},
         {"Minnesota", 5303925, {45.203555, -93.571903}},
         {"Missouri", 5988927, {38.423798, -92.198469}},
         {"Nebraska", 1826341, {41.174300, -97.315578}},
         {"North Dakota", 672591, {47.348468, -99.309504}},
         {"South Dakota", 814180, {44.014397, -99.002355}}},
        {{"Connecticut", 3574097, {41.497001, -72.870342}},
         {"Maine", 1328361, {44.299950, -69.736482}},
         {"Massachusetts", 6547629, {42.272291, -71.363370}},
         {"New Hampshire", 1316470, {43.154858, -71.461974}},
         {"Rhode Island", 1052567, {41.753609, -71.450869}},
         {"Vermont", 625741, {44.094874, -72.816417}}},
        {{"New Jersey", 8791894, {40.431810, -74.432208}},
         {"New York", 19378102, {41.501299, -74.620909}}},
        {{"Delaware", 897934, {39.358946, -75.556835}},
         {"District of Columbia", 601723, {38.910270, -77.014468}},
         {"Maryland", 5773552, {39.140769, -76.797763}},
         {"Pennsylvania", 12702379, {40.456756, -77.009680}}},
        {{"Alabama", 4779736, {33.008097, -86.756826}},
         {"Florida", 18801310, {27.822726, -81.634654}},
         {"Georgia", 9687653, {33.376825, -83.882712}},
         {"Kentucky", 4339367, {37.824499, -85.248467}},
         {"North Carolina", 9535483, {35.543075, -79.658232}},
         {"South Carolina", 4625364, {34.025176, -81.011022}},
         {"Tennessee", 6346105, {35.808090, -86.359136}},
         {"Virginia", 8001024, {37.810313, -77.811160}}},
        {{"Arkansas", 2915918, {35.142580, -92.655243}},
         {"Louisiana", 4533372, {30.722814, -91.508833}},
         {"Mississippi", 2967297, {32.590954, -89.579514}},
         {"New Mexico", 2059179, {34.632744, -106.354349}},
         {"Oklahoma", 3751351, {35.598464, -96.836786}},
         {"Texas", 25145561, {30.905244, -97.365594}}},
        {{"California", 37253956, {35.463595, -119.325359}}},
        {{"Arizona", 6392017, {33.368266, -111.864310}},
         {"Idaho", 1567582, {44.218532, -115.178681}},
         {"Montana", 989415, {46.787064, -111.296213}},
         {"Nevada", 2700551, {37.043481, -116.191720}},
         {"Oregon", 3831074, {44.743243, -122.585214}},
         {"Utah", 2763885, {40.401359, -111.927035}},
         {"Washington", 6724540, {47.330750, -121.619994}},
         {"Wyoming", 563626, {42.697026, -107.019126}}},
        {{"Michigan", 9883640, {42.873187, -84.203434}},
         {"Ohio", 11536504, {40.455191, -82.773339}},
         {"West Virginia", 1852994, {38.795594, -80.731308}}},
        {{"Illinois", 12830632, {41.286759, -88.390334}},
         {"Indiana", 6483802, {40.149246, -86.259514}},
         {"Wisconsin", 5686986, {43.721933, -89.018997}}},
    };
    return districts[digit];
}

std::optional<City> canadaCity(const CallParts &p)
{
    if (p.digit < 0)
        return std::nullopt;
    if (p.letters == QLatin1String("VO"))
        return p.digit == 1   ? City{"Newfoundland St John's", 47.56, -52.71}
               : p.digit == 2 ? City{"Labrador Happy Valley-Goose Bay", 53.30, -60.33}
                              : std::optional<City>();
    if (p.letters == QLatin1String("VY"))
        return p.digit == 0   ? City{"Nunavut Iqaluit", 63.75, -68.52}
               : p.digit == 1 ? City{"Yukon Whitehorse", 60.72, -135.06}
               : p.digit == 2 ? City{"PEI Charlottetown", 46.24, -63.13}
                              : std::optional<City>();
    static const City cities[10] = {
        {"", 0, 0},
        {"Nova Scotia Halifax", 44.65, -63.58},
        {"Quebec Montreal", 45.50, -73.57},
        {"Ontario Toronto", 43.65, -79.38},
        {"Manitoba Winnipeg", 49.90, -97.14},
        {"Saskatchewan Saskatoon", 52.13, -106.67},
        {"Alberta Calgary", 51.05, -114.07},
        {"British Columbia Vancouver", 49.28, -123.12},
        {"NWT Yellowknife", 62.45, -114.37},
        {"New Brunswick Moncton", 46.09, -64.78},
    };
    if (p.digit == 0)
        return std::nullopt;
    return cities[p.digit];
}

// Russia: the digit and the letter after it name the region; its capital.
std::optional<City> russiaCity(const CallParts &p)
{
    struct Region {
        int digit;
        const char *letters;
        City city;
    };
    static const Region regions[] = {
        {1, "ABFGJLM", {"St Petersburg", 59.94, 30.31}},
        {1, "CDE", {"Leningrad obl. (St Petersburg)", 59.94, 30.31}},
        {1, "KN", {"Karelia Petrozavodsk", 61.79, 34.35}},
        {1, "O", {"Arkhangelsk", 64.54, 40.54}},
        {1, "P", {"Nenets Naryan-Mar", 67.64, 53.01}},
        {1, "QRS", {"Vologda Cherepovets", 59.12, 37.90}},
        {1, "T", {"Veliky Novgorod", 58.52, 31.27}},
        {1, "W", {"Pskov", 57.82, 28.33}},
        {1, "Z", {"Murmansk", 68.97, 33.09}},
        {3, "ABCDFH", {"Moscow", 55.76, 37.62}},
        {3, "E", {"Oryol", 52.97, 36.06}},
        {3, "G", {"Lipetsk", 52.61, 39.59}},
        {3, "I", {"Tver", 56.86, 35.91}},
        {3, "L", {"Smolensk", 54.78, 32.04}},
        {3, "M", {"Yaroslavl", 57.63, 39.87}},
        {3, "N", {"Kostroma", 57.77, 40.93}},
        {3, "P", {"Tula", 54.19, 37.62}},
        {3, "Q", {"Voronezh", 51.67, 39.18}},
        {3, "R", {"Tambov", 52.72, 41.45}},
        {3, "S", {"Ryazan", 54.63, 39.74}},
        {3, "T", {"Nizhny Novgorod", 56.33, 44.01}},
        {3, "U", {"Ivanovo", 57.00, 40.97}},
        {3, "V", {"Vladimir", 56.13, 40.41}},
        {3, "W", {"Kursk", 51.73, 36.19}},
        {3, "X", {"Kaluga", 54.51, 36.26}},
        {3, "Y", {"Bryansk", 53.24, 34.37}},
        {3, "Z", {"Belgorod", 50.60, 36.59}},
        {4, "AB", {"Volgograd", 48.71, 44.51}},
        {4, "CD", {"Saratov", 51.53, 46.03}},
        {4, "F", {"Penza", 53.20, 45.00}},
        {4, "HI", {"Samara", 53.20, 50.15}},
        {4, "LM", {"Ulyanovsk", 54.32, 48.40}},
        {4, "NO", {"Kirov", 58.60, 49.66}},
        {4, "PQR", {"Kazan", 55.79, 49.12}},
        {4, "ST", {"Yoshkar-Ola", 56.63, 47.89}},
        {4, "U", {"Saransk", 54.18, 45.18}},
        {4, "W", {"Izhevsk", 56.85, 53.20}},
        {4, "YZ", {"Cheboksary", 56.15, 47.25}},
        {6, "ABCD", {"Krasnodar", 45.04, 38.98}},
        {6, "E", {"Cherkessk", 44.23, 42.06}},
        {6, "FH", {"Stavropol", 45.04, 41.97}},
        {6, "I", {"Elista", 46.31, 44.26}},
        {6, "J", {"Vladikavkaz", 43.02, 44.68}},
        {6, "LMN", {"Rostov-on-Don", 47.24, 39.71}},
        {6, "P", {"Grozny", 43.32, 45.69}},
        {6, "Q", {"Magas", 43.17, 44.81}},
        {6, "UV", {"Astrakhan", 46.35, 48.04}},
        {6, "W", {"Makhachkala", 42.98, 47.50}},
        {6, "X", {"Nalchik", 43.49, 43.62}},
        {6, "Y", {"Maykop", 44.61, 40.10}},
        {9, "AB", {"Chelyabinsk", 55.16, 61.40}},
        {9, "CD", {"Yekaterinburg", 56.84, 60.61}},
        {9, "FG", {"Perm", 58.01, 56.25}},
        {9, "HI", {"Tomsk", 56.48, 84.95}},
        {9, "J", {"Surgut", 61.25, 73.40}},
        {9, "K", {"Novy Urengoy", 66.08, 76.63}},
        {9, "L", {"Tyumen", 57.15, 65.53}},
        {9, "MN", {"Omsk", 54.99, 73.37}},
        {9, "OP", {"Novosibirsk", 55.03, 82.92}},
        {9, "QR", {"Kurgan", 55.44, 65.34}},
        {9, "ST", {"Orenburg", 51.77, 55.10}},
        {9, "UV", {"Novokuznetsk", 53.76, 87.12}},
        {9, "W", {"Ufa", 54.74, 55.97}},
        {9, "X", {"Syktyvkar", 61.67, 50.84}},
        {9, "Y", {"Barnaul", 53.35, 83.78}},
        {9, "Z", {"Gorno-Altaysk", 51.96, 85.96}},
        {0, "AH", {"Krasnoyarsk", 56.01, 92.85}},
        {0, "B", {"Norilsk", 69.35, 88.20}},
        {0, "C", {"Khabarovsk", 48.48, 135.08}},
        {0, "D", {"Birobidzhan", 48.79, 132.92}},
        {0, "F", {"Yuzhno-Sakhalinsk", 46.96, 142.73}},
        {0, "I", {"Magadan", 59.56, 150.80}},
        {0, "J", {"Blagoveshchensk", 50.29, 127.53}},
        {0, "K", {"Anadyr", 64.73, 177.51}},
        {0, "LM", {"Vladivostok", 43.12, 131.89}},
        {0, "O", {"Ulan-Ude", 51.83, 107.58}},
        {0, "Q", {"Yakutsk", 62.03, 129.73}},
        {0, "ST", {"Irkutsk", 52.29, 104.28}},
        {0, "UV", {"Chita", 52.03, 113.50}},
        {0, "W", {"Abakan", 53.72, 91.44}},
        {0, "XZ", {"Petropavlovsk-Kamchatsky", 53.04, 158.65}},
        {0, "Y", {"Kyzyl", 51.72, 94.45}},
    };
    if (p.digit < 0 || p.after.isNull())
        return std::nullopt;
    // Since 2011-2012 the digits 2, 5, 7 and 8 repeat the letters of 1, 3, 6 and 9 (Order 4 of
    // the Ministry of Communications, 2012; 2F and 2K stay Kaliningrad, a country of its own).
    static const int sameLettersAs[10] = {0, 1, 1, 3, 4, 3, 6, 6, 9, 9};
    const int digit = sameLettersAs[p.digit];
    for (const Region &r : regions)
        if (r.digit == digit && QLatin1String(r.letters).contains(p.after))
            return r.city;
    return std::nullopt;
}

std::optional<City> byDigit(const CallParts &p, const City (&cities)[10])
{
    if (p.digit < 0 || cities[p.digit].name[0] == 0)
        return std::nullopt;
    return cities[p.digit];
}

std::optional<City> argentinaCity(const CallParts &p)
{
    struct Province {
        const char *letters;
        City city;
    };
    static const Province provinces[] = {
        {"ABC", {"Buenos Aires", -34.60, -58.38}},
        {"DE", {"La Plata", -34.92, -57.95}},
        {"F", {"Rosario", -32.95, -60.65}},
        {"G", {"Resistencia", -27.45, -58.99}},
        {"H", {"Cordoba", -31.42, -64.18}},
        {"I", {"Posadas", -27.37, -55.90}},
        {"J", {"Parana", -31.73, -60.53}},
        {"K", {"San Miguel de Tucuman", -26.81, -65.22}},
        {"L", {"Corrientes", -27.47, -58.83}},
        {"M", {"Mendoza", -32.89, -68.83}},
        {"N", {"Santiago del Estero", -27.78, -64.26}},
        {"O", {"Salta", -24.78, -65.41}},
        {"P", {"San Juan", -31.54, -68.54}},
        {"Q", {"San Luis", -33.30, -66.34}},
        {"R", {"Catamarca", -28.47, -65.78}},
        {"S", {"La Rioja", -29.41, -66.86}},
        {"T", {"San Salvador de Jujuy", -24.19, -65.30}},
        {"U", {"Santa Rosa", -36.62, -64.29}},
        {"V", {"San Carlos de Bariloche", -41.13, -71.31}},
        {"W", {"Comodoro Rivadavia", -45.86, -67.48}},
        {"X", {"Rio Gallegos", -51.62, -69.22}},
        {"Y", {"Neuquen", -38.95, -68.06}},
    };
    if (p.after.isNull())
        return std::nullopt;
    for (const Province &pr : provinces)
        if (QLatin1String(pr.letters).contains(p.after))
            return pr.city;
    return std::nullopt;
}

// The judge's area of a call of a large country (by cty.dat's primary prefix); nothing for the
// others and for calls the rules do not cover.
std::optional<City> areaCity(const QString &entityPrefix, const QString &call)
{
    const CallParts p = callParts(call);
    if (entityPrefix == QLatin1String("K"))
        return usaCity(p);
    if (entityPrefix == QLatin1String("VE"))
        return canadaCity(p);
    if (entityPrefix == QLatin1String("UA") || entityPrefix == QLatin1String("UA9"))
        return russiaCity(p);
    if (entityPrefix == QLatin1String("JA")) {
        // JS6 and JR6QUA-JR6XZZ are Okinawa; 7K-7N with the digits 1 to 4 are all Kanto.
        static const QRegularExpression okinawa(QStringLiteral("^(JS6|JR6(Q[U-Z]|[R-X]))"));
        if (okinawa.match(call).hasMatch())
            return City{"Okinawa Naha", 26.21, 127.68};
        static const QRegularExpression kanto(QStringLiteral("^7[K-N][1-4]"));
        if (kanto.match(call).hasMatch())
            return City{"area 1 Tokyo", 35.68, 139.69};
        static const City cities[10] = {
            {"area 0 Niigata", 37.92, 139.04},   {"area 1 Tokyo", 35.68, 139.69},
            {"area 2 Nagoya", 35.18, 136.91},    {"area 3 Osaka", 34.69, 135.50},
            {"area 4 Hiroshima", 34.39, 132.46}, {"area 5 Matsuyama", 33.84, 132.77},
            {"area 6 Fukuoka", 33.59, 130.40},   {"area 7 Sendai", 38.27, 140.87},
            {"area 8 Sapporo", 43.06, 141.35},   {"area 9 Kanazawa", 36.56, 136.66},
        };
        return byDigit(p, cities);
    }
    if (entityPrefix == QLatin1String("VK")) {
        static const City cities[10] = {
            {"", 0, 0},
            {"VK1 Canberra", -35.28, 149.13},
            {"VK2 Sydney", -33.87, 151.21},
            {"VK3 Melbourne", -37.81, 144.96},
            {"VK4 Brisbane", -27.47, 153.03},
            {"VK5 Adelaide", -34.93, 138.60},
            {"VK6 Perth", -31.95, 115.86},
            {"VK7 Hobart", -42.88, 147.33},
            {"VK8 Darwin", -12.46, 130.84},
            {"", 0, 0},
        };
        return byDigit(p, cities);
    }
    if (entityPrefix == QLatin1String("PY")) {
        static const City cities[10] = {
            {"", 0, 0},
            {"1 Rio de Janeiro", -22.91, -43.17},
            {"2 Sao Paulo", -23.55, -46.63},
            {"3 Porto Alegre", -30.03, -51.23},
            {"4 Belo Horizonte", -19.92, -43.94},
            {"5 Curitiba", -25.43, -49.27},
            {"6 Salvador", -12.97, -38.50},
            {"7 Recife", -8.05, -34.88},
            {"8 Belem", -1.46, -48.50},
            {"9 Cuiaba", -15.60, -56.10},
        };
        return byDigit(p, cities);
    }
    if (entityPrefix == QLatin1String("BY")) {
        static const City cities[10] = {
            {"0 Urumqi", 43.83, 87.62},    {"1 Beijing", 39.90, 116.41},
            {"2 Shenyang", 41.81, 123.43}, {"3 Tianjin", 39.34, 117.36},
            {"4 Shanghai", 31.23, 121.47}, {"5 Hangzhou", 30.27, 120.15},
            {"6 Wuhan", 30.59, 114.31},    {"7 Guangzhou", 23.13, 113.26},
            {"8 Chengdu", 30.57, 104.07},  {"9 Xi'an", 34.34, 108.94},
        };
        return byDigit(p, cities);
    }
    if (entityPrefix == QLatin1String("LU"))
        return argentinaCity(p);
    if (entityPrefix == QLatin1String("YB")) {
        // ORARI's areas; each on its largest city.
        static const City cities[10] = {
            {"0 Jakarta", -6.21, 106.85},   {"1 Bandung", -6.92, 107.61},
            {"2 Semarang", -6.97, 110.42},  {"3 Surabaya", -7.25, 112.75},
            {"4 Palembang", -2.99, 104.76}, {"5 Pekanbaru", 0.51, 101.45},
            {"6 Medan", 3.59, 98.67},       {"7 Samarinda", -0.50, 117.15},
            {"8 Makassar", -5.15, 119.43},  {"9 Denpasar", -8.65, 115.22},
        };
        return byDigit(p, cities);
    }
    if (entityPrefix == QLatin1String("CE")) {
        static const City cities[10] = {
            {"", 0, 0},
            {"1 Antofagasta", -23.65, -70.40},
            {"2 Valparaiso", -33.05, -71.62},
            {"3 Santiago", -33.45, -70.67},
            {"4 Rancagua", -34.17, -70.74},
            {"5 Concepcion", -36.83, -73.05},
            {"6 Temuco", -38.74, -72.60},
            {"7 Puerto Montt", -41.47, -72.94},
            {"8 Punta Arenas", -53.16, -70.91},
            {"", 0, 0},
        };
        return byDigit(p, cities);
    }
    if (entityPrefix == QLatin1String("EA")) {
        static const City cities[10] = {
            {"", 0, 0},
            {"1 Valladolid", 41.65, -4.72},
            {"2 Bilbao", 43.26, -2.93},
            {"3 Barcelona", 41.39, 2.17},
            {"4 Madrid", 40.42, -3.70},
            {"5 Valencia", 39.47, -0.38},
            {"", 0, 0},
            {"7 Seville", 37.39, -5.98},
            {"", 0, 0},
            {"", 0, 0},
        };
        return byDigit(p, cities);
    }
    if (entityPrefix == QLatin1String("XE")) {
        static const City cities[10] = {
            {"", 0, 0},
            {"1 Mexico City", 19.43, -99.13},
            {"2 Monterrey", 25.69, -100.32},
            {"3 Merida", 20.97, -89.62},
            {"", 0, 0},
            {"", 0, 0},
            {"", 0, 0},
            {"", 0, 0},
            {"", 0, 0},
            {"", 0, 0},
        };
        return byDigit(p, cities);
    }
    return std::nullopt;
}

struct Reference {
    int entity = -1;
    Point point;
    QString label;
    int usDistrict = -1; // a US call placed by its district's digit
};

std::optional<Reference> judge(const JudgeCty &cty, const QString &call)
{
    // Slashed calls: operating suffixes dropped, the shorter remaining part names the country.
    QStringList parts = call.split(u'/', Qt::SkipEmptyParts);
    // Operating and portable indicators, US licence-class suffixes, US state suffixes and
    // numbers say nothing of where the station is.
    static const QStringList operating = {
        QStringLiteral("P"),  QStringLiteral("M"), QStringLiteral("QRP"), QStringLiteral("A"),
        QStringLiteral("X"),  QStringLiteral("C"), QStringLiteral("AG"),  QStringLiteral("AE"),
        QStringLiteral("KT"), QStringLiteral("WY")};
    static const QRegularExpression number(QStringLiteral("^[0-9]{2,}$"));
    QString digit;
    for (qsizetype i = parts.size() - 1; i > 0; --i) {
        if (parts[i] == QLatin1String("MM") || parts[i] == QLatin1String("AM"))
            return std::nullopt;
        if (operating.contains(parts[i]) || number.match(parts[i]).hasMatch()) {
            parts.removeAt(i);
        } else if (parts[i].size() == 1 && parts[i][0].isDigit()) {
            digit = parts[i];
            parts.removeAt(i);
        }
    }
    if (parts.isEmpty())
        return std::nullopt;
    QString home = parts[0];
    QString place = home;
    if (parts.size() > 1) {
        const bool firstShorter = parts[0].size() <= parts[1].size();
        place = firstShorter ? parts[0] : parts[1];
        home = firstShorter ? parts[1] : parts[0];
    } else if (!digit.isEmpty()) {
        static const QRegularExpression areaDigit(QStringLiteral("[0-9](?=[A-Z]*$)"));
        place.replace(areaDigit, digit);
    }
    // Guantanamo's calls are KG4 and two letters; KG4 with one or three is a US call.
    static const QRegularExpression usKg4(QStringLiteral("^KG4([A-Z]|[A-Z]{3})$"));
    const QString prefixOf = usKg4.match(place).hasMatch() ? u'K' + place.mid(2) : place;
    JudgeEntry byPrefix;
    for (qsizetype n = prefixOf.size(); n > 0 && byPrefix.entity < 0; --n)
        if (const auto p = cty.prefixes.constFind(prefixOf.left(n)); p != cty.prefixes.cend())
            byPrefix = *p;
    JudgeEntry entry = byPrefix;
    bool wholeCallElsewhere = false;
    if (const auto it = cty.calls.constFind(call); it != cty.calls.cend()) {
        // cty.dat's whole-call entry decides; where it puts the call in another entity than the
        // prefix or on a place of its own, the area rules of the prefix do not apply.
        entry = *it;
        const auto russian = [&cty](int entity) {
            const QString &prefix = cty.entities[std::size_t(entity)].prefix;
            return prefix == QLatin1String("UA") || prefix == QLatin1String("UA9");
        };
        wholeCallElsewhere =
            entry.own.has_value() || (entry.entity != byPrefix.entity && byPrefix.entity >= 0 &&
                                      russian(entry.entity) && russian(byPrefix.entity));
    }
    if (entry.entity < 0)
        return std::nullopt;
    const JudgeEntity &e = cty.entities[std::size_t(entry.entity)];
    Reference r;
    r.entity = entry.entity;
    if (const std::optional<City> city =
            wholeCallElsewhere ? std::nullopt : areaCity(e.prefix, place)) {
        r.point = {city->lat, city->lon};
        r.label = e.name + QStringLiteral(" / ") + QLatin1String(city->name);
        if (e.prefix == QLatin1String("K"))
            r.usDistrict = callParts(place).digit;
    } else if (entry.own) {
        r.point = *entry.own;
        r.label = e.name + QStringLiteral(" / own point of the call");
    } else {
        r.point = e.point;
        r.label = e.name;
    }
    return r;
}

// ---- Geometry, written apart from Kartovia's ----------------------------------------------

double bearingDegrees(Point a, Point b)
{
    const double p1 = a.lat * kRad;
    const double p2 = b.lat * kRad;
    const double dl = (b.lon - a.lon) * kRad;
    const double y = std::sin(dl) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    const double deg = std::atan2(y, x) / kRad;
    return deg < 0 ? deg + 360.0 : deg;
}

double kmBetween(Point a, Point b)
{
    const double c =
        std::sin(a.lat * kRad) * std::sin(b.lat * kRad) +
        std::cos(a.lat * kRad) * std::cos(b.lat * kRad) * std::cos((b.lon - a.lon) * kRad);
    return std::acos(std::clamp(c, -1.0, 1.0)) * 6371.0;
}

Point locatorCentre(const char *loc)
{
    if (std::strlen(loc) == 4) // the square's centre
        return {(loc[1] - 'A') * 10 + (loc[3] - '0') + 0.5 - 90,
                (loc[0] - 'A') * 20 + (loc[2] - '0') * 2 + 1.0 - 180};
    // Subsquare centre of a six-character locator.
    const double lon =
        (loc[0] - 'A') * 20 + (loc[2] - '0') * 2 + (loc[4] - 'A') / 12.0 + 1 / 24.0 - 180;
    const double lat = (loc[1] - 'A') * 10 + (loc[3] - '0') + (loc[5] - 'A') / 24.0 + 1 / 48.0 - 90;
    return {lat, lon};
}

// Shares of calls, counted with weights: a US call judged state by state counts in each of its
// district's states by the state's share of the district's people.
struct Weighed {
    double beam = 0;
    double off5 = 0;
    double off15 = 0;
    double off30 = 0;
    void add(double weight, double off)
    {
        beam += weight;
        off5 += weight * (off > 5);
        off15 += weight * (off > 15);
        off30 += weight * (off > 30);
    }
};

struct Station {
    const char *locator;
    Point point;
    long beam = 0;
    long off5 = 0;
    long off15 = 0;
    long off30 = 0;
    long notPointed = 0; // beam calls the resolver did not point
    Weighed byState{};   // the second judgement: US districts spread over their states
    // Per US district, state by state: at the point Kartovia chose, and at the judge's city.
    Weighed districtChosen[10]{};
    Weighed districtCity[10]{};
};

double angleBetween(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

struct Worst {
    double off;
    const char *station;
    QString call;
    QString reference;
    QString chosen;
    QString cause;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const QString scpPath = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QStringLiteral("/usr/share/hamradio-files/MASTER.SCP");
    const QString ctyPath =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString::fromLatin1(kSystemCtyDat);
    QFile scp(scpPath);
    QFile ctyFile(ctyPath);
    if (!scp.open(QIODevice::ReadOnly) || !ctyFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s or %s\n", qPrintable(scpPath), qPrintable(ctyPath));
        return 1;
    }
    QStringList calls;
    for (const QByteArray &line : scp.readAll().split('\n')) {
        const QString call = QString::fromLatin1(line).trimmed().toUpper();
        if (!call.isEmpty() && !call.startsWith(u'#'))
            calls.append(call);
    }
    const QByteArray ctyBytes = ctyFile.readAll();
    const std::optional<JudgeCty> reference = readCty(ctyBytes);
    QString error;
    const std::optional<CtyDat> cty = CtyDat::parse(ctyBytes, &error);
    if (!reference || !cty) {
        std::fprintf(stderr, "%s: unreadable (%s)\n", qPrintable(ctyPath), qPrintable(error));
        return 1;
    }
    const QStringList catalogue = LoadCatalogue();
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    CallResolver resolver(&*cty);
    resolver.setRows(list.rows(), catalogue);

    Station stations[] = {{"JN18DU", locatorCentre("JN18DU")}, {"FN31PR", locatorCentre("FN31PR")},
                          {"PM95VQ", locatorCentre("PM95VQ")}, {"QF56", locatorCentre("QF56")},
                          {"GF15", locatorCentre("GF15")},     {"KO85", locatorCentre("KO85")}};
    std::vector<Worst> worst;
    long judged = 0;
    long unjudged = 0;
    std::vector<std::optional<Reference>> references;
    references.reserve(std::size_t(calls.size()));
    for (const QString &call : calls) {
        references.push_back(judge(*reference, call));
        ++(references.back() ? judged : unjudged);
    }
    for (Station &s : stations) {
        // Resolved as the window resolves them for this station.
        resolver.setStation(s.point.lat, s.point.lon);
        for (qsizetype i = 0; i < calls.size(); ++i) {
            const QString &call = calls[i];
            const std::optional<Reference> &ref = references[std::size_t(i)];
            if (!ref)
                continue;
            const CallTarget t = resolver.resolve(call);
            const bool pointed =
                t.kind != CallTarget::Kind::None && t.kind != CallTarget::Kind::NotPointable;
            const double toChosen = bearingDegrees(s.point, {t.latitude, t.longitude});
            if (ref->usDistrict >= 0) {
                // The second judgement: the call's holder lives in one of the district's states,
                // as likely as any of its people.
                const std::vector<UsState> &states = usDistrictStates(ref->usDistrict);
                double people = 0;
                for (const UsState &st : states)
                    people += st.people;
                const double toCity = bearingDegrees(s.point, ref->point);
                for (const UsState &st : states) {
                    const double km = kmBetween(s.point, st.point);
                    if (km < 1000.0 || km > 18000.0)
                        continue;
                    const double toState = bearingDegrees(s.point, st.point);
                    const double w = st.people / people;
                    const double off = pointed ? angleBetween(toState, toChosen) : 180.0;
                    s.byState.add(w, off);
                    s.districtChosen[ref->usDistrict].add(w, off);
                    s.districtCity[ref->usDistrict].add(w, angleBetween(toState, toCity));
                }
            }
            const double km = kmBetween(s.point, ref->point);
            if (km < 1000.0 || km > 18000.0)
                continue;
            ++s.beam;
            double off = 180.0;
            if (pointed)
                off = angleBetween(bearingDegrees(s.point, ref->point), toChosen);
            else
                ++s.notPointed;
            if (ref->usDistrict < 0)
                s.byState.add(1.0, off);
            s.off5 += off > 5;
            s.off15 += off > 15;
            s.off30 += off > 30;
            if (off > 15) {
                const QString refName = reference->entities[std::size_t(ref->entity)].name;
                const QString gotName =
                    t.entity >= 0 ? cty->entities()[std::size_t(t.entity)].name : QString();
                const QString cause = !pointed             ? QStringLiteral("not pointed")
                                      : gotName != refName ? QStringLiteral("other country")
                                      : t.area             ? QStringLiteral("area point")
                                                           : QStringLiteral("country point");
                worst.push_back({off, s.locator, call, ref->label,
                                 pointed ? choiceText(t) : QStringLiteral("not pointed"), cause});
            }
        }
    }

    std::printf("%lld calls, %ld judged (the reference knows them), %ld not judged\n",
                (long long)calls.size(), judged, unjudged);
    std::printf("\n%-8s %10s %9s %9s %9s %12s\n", "station", "beam calls", "> 5 deg", "> 15 deg",
                "> 30 deg", "not pointed");
    for (const Station &s : stations)
        std::printf("%-8s %10ld %8.2f%% %8.2f%% %8.2f%% %12ld\n", s.locator, s.beam,
                    100.0 * s.off5 / s.beam, 100.0 * s.off15 / s.beam, 100.0 * s.off30 / s.beam,
                    s.notPointed);

    std::printf("\nthe same, with each US district's calls spread over its states by their people"
                "\n(US Census 2010 centres of population; other calls as above):\n");
    std::printf("%-8s %10s %9s %9s %9s\n", "station", "beam calls", "> 5 deg", "> 15 deg",
                "> 30 deg");
    for (const Station &s : stations)
        std::printf("%-8s %10.0f %8.2f%% %8.2f%% %8.2f%%\n", s.locator, s.byState.beam,
                    100.0 * s.byState.off5 / s.byState.beam,
                    100.0 * s.byState.off15 / s.byState.beam,
                    100.0 * s.byState.off30 / s.byState.beam);
    for (const Station &s : stations) {
        std::printf("\n%s, US districts state by state: share of the district's beam calls off "
                    "by more than 15 / 30 deg,\n  at Kartovia's point and at the judge's city:\n",
                    s.locator);
        std::printf("  %-8s %10s %18s %18s\n", "district", "beam calls", "Kartovia's point",
                    "judge's city");
        for (int d = 0; d < 10; ++d) {
            const Weighed &c = s.districtChosen[d];
            const Weighed &j = s.districtCity[d];
            if (c.beam < 0.5)
                continue;
            std::printf("  %-8d %10.0f %8.1f%% %7.1f%% %8.1f%% %7.1f%%\n", d, c.beam,
                        100.0 * c.off15 / c.beam, 100.0 * c.off30 / c.beam,
                        100.0 * j.off15 / j.beam, 100.0 * j.off30 / j.beam);
        }
    }

    std::sort(worst.begin(), worst.end(), [](const Worst &a, const Worst &b) {
        return a.off != b.off ? a.off > b.off : a.call < b.call;
    });
    QHash<QString, long> causes;
    for (const Worst &w : worst)
        ++causes[w.cause];
    std::printf("\ncauses of the cases off by more than 15 deg (all stations):");
    for (auto it = causes.cbegin(); it != causes.cend(); ++it)
        std::printf("  %s %ld", qPrintable(it.key()), it.value());
    std::printf("\n");
    for (const Station &s : stations) {
        // Which references the calls off by more than 15 degrees have, most frequent first.
        QHash<QString, long> byReference;
        for (const Worst &w : worst)
            if (w.station == s.locator)
                ++byReference[w.reference + QStringLiteral(" <- ") + w.chosen];
        std::vector<std::pair<long, QString>> rows;
        for (auto it = byReference.cbegin(); it != byReference.cend(); ++it)
            rows.emplace_back(it.value(), it.key());
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        std::printf("\n%s, off by more than 15 deg, most frequent (reference <- chosen):\n",
                    s.locator);
        for (std::size_t i = 0; i < rows.size() && i < 8; ++i)
            std::printf("  %6ld  %s\n", rows[i].first, qPrintable(rows[i].second));
    }
    std::printf("\nworst 30:\n");
    for (std::size_t i = 0; i < worst.size() && i < 30; ++i)
        std::printf("  %5.1f  %s  %-11s ref %-45s chosen %-40s %s\n", worst[i].off,
                    worst[i].station, qPrintable(worst[i].call), qPrintable(worst[i].reference),
                    qPrintable(worst[i].chosen), qPrintable(worst[i].cause));

    // Speed: every call of the list resolved (for the last station), 5 runs side by side.
    std::vector<double> rates;
    volatile int sink = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &call : calls)
            sink = sink + int(resolver.resolve(call).kind);
        rates.push_back(calls.size() / (timer.nsecsElapsed() / 1e9));
    }
    std::printf("\nresolving: median %.0f calls/s over 5 runs of %lld calls (min %.0f, max %.0f)\n",
                median(rates), (long long)calls.size(),
                *std::min_element(rates.begin(), rates.end()),
                *std::max_element(rates.begin(), rates.end()));
    return 0;
}
