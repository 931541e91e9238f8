// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/time.h"

#include <cmath>
#include <cstdio>

namespace orbits
{

namespace
{
// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's days_from_civil).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int &y, int &m, int &d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(int64_t(yoe) + era * 400 + (m <= 2));
}
} // namespace

double julianDate(int year, int month, int day)
{
    return kJdUnixEpoch + double(daysFromCivil(year, unsigned(month), unsigned(day)));
}

void splitJulianDate(double jd, double &whole, double &fraction)
{
    whole = std::floor(jd - 0.5) + 0.5;
    fraction = jd - whole;
}

double gmst1982(double jdUt1)
{
    constexpr double kTwoPi = 6.28318530717958647692;
    const double tut1 = (jdUt1 - 2451545.0) / 36525.0;
    // Seconds of time, then radians (1 s of time = 1/240 degree).
    double temp = -6.2e-6 * tut1 * tut1 * tut1 + 0.093104 * tut1 * tut1 +
                  (876600.0 * 3600.0 + 8640184.812866) * tut1 + 67310.54841;
    temp = std::fmod(temp * (kTwoPi / 360.0) / 240.0, kTwoPi);
    if (temp < 0.0)
        temp += kTwoPi;
    return temp;
}

std::string isoUtc(double unixSeconds)
{
    const auto s = int64_t(std::llround(unixSeconds));
    int64_t days = s / 86400;
    int64_t rest = s % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int y, m, d;
    civilFromDays(days, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", y, m, d, int(rest / 3600),
                  int(rest / 60 % 60), int(rest % 60));
    return text;
}

std::optional<double> parseIsoUtc(std::string_view text)
{
    auto digits = [&](size_t at, size_t n, int &value) {
        if (at + n > text.size())
            return false;
        value = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s = 0;
    if (!digits(0, 4, y) || text.size() < 16 || text[4] != '-' || !digits(5, 2, mo) ||
        text[7] != '-' || !digits(8, 2, d) || (text[10] != 'T' && text[10] != ' ') ||
        !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi))
        return std::nullopt;
    size_t at = 16;
    double fraction = 0;
    if (at < text.size() && text[at] == ':') {
        if (!digits(at + 1, 2, s))
            return std::nullopt;
        at += 3;
        if (at < text.size() && text[at] == '.') {
            ++at;
            double scale = 0.1;
            const size_t start = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                fraction += (text[at] - '0') * scale;
                scale /= 10;
                ++at;
            }
            if (at == start)
                return std::nullopt;
        }
    }
    if (at < text.size() && text[at] == 'Z')
        ++at;
    if (at != text.size())
        return std::nullopt;
    static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (mo < 1 || mo > 12 || d < 1 || d > kMonthDays[mo - 1] || (mo == 2 && d == 29 && !leap) ||
        h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return double(daysFromCivil(y, unsigned(mo), unsigned(d))) * 86400.0 + h * 3600 + mi * 60 + s +
           fraction;
}

} // namespace orbits
