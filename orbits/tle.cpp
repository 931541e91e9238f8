// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/tle.h"

#include "orbits/time.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orbits
{

namespace
{

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A decimal number filling the field (blanks around it allowed), such as "-.00000084".
bool decimal(std::string_view field, double &value)
{
    field = trimmed(field);
    if (field.empty())
        return false;
    std::string copy(field);
    if (copy[0] == '+')
        copy.erase(0, 1);
    for (char c : copy)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            return false;
    char *end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(value);
}

bool integer(std::string_view field, int &value)
{
    field = trimmed(field);
    if (field.empty())
        return false;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return ec == std::errc() && end == field.data() + field.size();
}

// A number with an assumed leading decimal point and a power of ten: " 28098-4" = 0.28098e-4.
bool exponential(std::string_view field, double &value)
{
    field = trimmed(field);
    double sign = 1;
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
        sign = field.front() == '-' ? -1 : 1;
        field.remove_prefix(1);
    }
    if (field.size() < 3)
        return false;
    const char expSign = field[field.size() - 2];
    const char expDigit = field.back();
    if ((expSign != '-' && expSign != '+') || !std::isdigit(static_cast<unsigned char>(expDigit)))
        return false;
    const std::string_view mantissa = field.substr(0, field.size() - 2);
    double m = 0, scale = 0.1;
    for (char c : mantissa) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        m += (c - '0') * scale;
        scale /= 10;
    }
    const int exponent = (expSign == '-' ? -1 : 1) * (expDigit - '0');
    value = sign * m * std::pow(10.0, exponent);
    return true;
}

// Catalogue numbers of five digits, or above 99999 in the "Alpha-5" form (a letter for the
// first digit, I and O left out: A = 10, Z = 33).
bool catalogueNumber(std::string_view field, int &value)
{
    field = trimmed(field);
    if (field.empty())
        return false;
    const char first = field.front();
    if (first >= 'A' && first <= 'Z' && first != 'I' && first != 'O') {
        int lead = first - 'A' + 10;
        if (first > 'I')
            --lead;
        if (first > 'O')
            --lead;
        int rest = 0;
        if (field.size() != 5 || !integer(field.substr(1), rest))
            return false;
        value = lead * 10000 + rest;
        return true;
    }
    return integer(field, value) && value >= 0;
}

bool isAscii(std::string_view line)
{
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x80 ||
            (static_cast<unsigned char>(c) < 0x20 && c != '\t'))
            return false;
    return true;
}

// The common checks of a data line; empty when it is fine.
std::string lineProblem(std::string_view line, char number, bool checkChecksum)
{
    if (!isAscii(line))
        return "not plain ASCII text";
    line = trimmed(line);
    if (line.size() < 69)
        return "line " + std::string(1, number) + " is " + std::to_string(line.size()) +
               " characters long, not 69 (truncated)";
    if (line.size() > 69)
        return "line " + std::string(1, number) + " is longer than 69 characters";
    if (line[0] != number || line[1] != ' ')
        return std::string("does not start with \"") + number + " \"";
    if (!std::isdigit(static_cast<unsigned char>(line[68])))
        return "no checksum digit at the end";
    if (checkChecksum && tleChecksum(line) != line[68] - '0')
        return "checksum is " + std::string(1, line[68]) + ", the line adds up to " +
               std::to_string(tleChecksum(line));
    return {};
}

bool isDataLine(std::string_view line, char number)
{
    return line.size() >= 2 && line[0] == number && line[1] == ' ';
}

} // namespace

double Tle::epochJd() const
{
    return julianDate(epochYear, 1, 1) + (epochDay - 1.0);
}

int tleChecksum(std::string_view line)
{
    int sum = 0;
    for (size_t i = 0; i < line.size() && i < 68; ++i) {
        if (line[i] >= '0' && line[i] <= '9')
            sum += line[i] - '0';
        else if (line[i] == '-')
            sum += 1;
    }
    return sum % 10;
}

bool parseTle(std::string_view line1, std::string_view line2, Tle &out, std::string &reason,
              bool checkChecksums)
{
    reason = lineProblem(line1, '1', checkChecksums);
    if (!reason.empty())
        return false;
    reason = lineProblem(line2, '2', checkChecksums);
    if (!reason.empty()) {
        reason = "line 2: " + reason;
        return false;
    }
    line1 = trimmed(line1);
    line2 = trimmed(line2);
    Tle t;
    int catalogue2 = 0, year = 0;
    if (!catalogueNumber(line1.substr(2, 5), t.catalogue))
        return reason = "bad catalogue number", false;
    if (!catalogueNumber(line2.substr(2, 5), catalogue2))
        return reason = "line 2: bad catalogue number", false;
    if (catalogue2 != t.catalogue)
        return reason = "line 2 is of catalogue number " + std::to_string(catalogue2) +
                        ", line 1 of " + std::to_string(t.catalogue),
               false;
    t.designator = std::string(trimmed(line1.substr(9, 8)));
    if (!integer(line1.substr(18, 2), year) || year < 0 ||
        !decimal(line1.substr(20, 12), t.epochDay) || t.epochDay < 1.0 || t.epochDay >= 367.0)
        return reason = "bad epoch", false;
    t.epochYear = year < 57 ? 2000 + year : 1900 + year;
    if (!decimal(line1.substr(33, 10), t.ndot))
        return reason = "bad first derivative of the mean motion", false;
    if (!exponential(line1.substr(44, 8), t.nddot))
        return reason = "bad second derivative of the mean motion", false;
    if (!exponential(line1.substr(53, 8), t.bstar))
        return reason = "bad drag term (B*)", false;
    const std::string_view ecc = line2.substr(26, 7);
    double eccDigits = 0;
    if (trimmed(ecc).empty() || !decimal(ecc, eccDigits) || ecc.find('.') != ecc.npos ||
        ecc.find('-') != ecc.npos)
        return reason = "line 2: bad eccentricity", false;
    t.eccentricity = eccDigits * 1e-7;
    if (!decimal(line2.substr(8, 8), t.inclination) || t.inclination < 0 || t.inclination > 180)
        return reason = "line 2: bad inclination", false;
    if (!decimal(line2.substr(17, 8), t.raan) || t.raan < 0 || t.raan > 360)
        return reason = "line 2: bad right ascension of the node", false;
    if (!decimal(line2.substr(34, 8), t.argPerigee) || t.argPerigee < 0 || t.argPerigee > 360)
        return reason = "line 2: bad argument of perigee", false;
    if (!decimal(line2.substr(43, 8), t.meanAnomaly) || t.meanAnomaly < 0 || t.meanAnomaly > 360)
        return reason = "line 2: bad mean anomaly", false;
    if (!decimal(line2.substr(52, 11), t.meanMotion) || t.meanMotion <= 0 || t.meanMotion > 100)
        return reason = "line 2: bad mean motion", false;
    if (!trimmed(line2.substr(63, 5)).empty() && !integer(line2.substr(63, 5), t.revolution))
        return reason = "line 2: bad revolution number", false;
    t.line1 = std::string(line1);
    t.line2 = std::string(line2);
    out = std::move(t);
    return true;
}

TleReadResult parseTleText(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == text.npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }

    TleReadResult result;
    auto report = [&](size_t index, std::string reason) {
        result.problems.push_back({int(index + 1), std::move(reason)});
    };
    size_t i = 0;
    while (i < lines.size()) {
        const std::string_view line = lines[i];
        if (trimmed(line).empty()) {
            ++i;
            continue;
        }
        std::string name;
        size_t first = i;
        if (!isDataLine(line, '1') && !isDataLine(line, '2')) {
            // A name line: the record's two lines follow.
            if (!isAscii(line)) {
                // The whole record goes: its elements must not be kept under no name.
                report(i, "name is not plain ASCII text");
                const bool record = i + 2 < lines.size() && isDataLine(lines[i + 1], '1') &&
                                    isDataLine(lines[i + 2], '2');
                i += record ? 3 : 1;
                continue;
            }
            std::string_view n = trimmed(line);
            if (n.size() >= 2 && n[0] == '0' && n[1] == ' ')
                n = trimmed(n.substr(2));
            name = std::string(n);
            first = i + 1;
            if (first >= lines.size() || !isDataLine(lines[first], '1')) {
                report(i, "name \"" + name.substr(0, 24) + "\" is not followed by a line 1");
                ++i;
                continue;
            }
        }
        if (!isDataLine(lines[first], '1')) {
            report(first, "line 2 without a line 1 before it");
            i = first + 1;
            continue;
        }
        if (first + 1 >= lines.size() || !isDataLine(lines[first + 1], '2')) {
            report(first, "line 1 without a line 2 after it");
            i = first + 1;
            continue;
        }
        Tle t;
        std::string reason;
        if (parseTle(lines[first], lines[first + 1], t, reason)) {
            t.name = std::move(name);
            result.records.push_back(std::move(t));
        } else {
            const bool second = reason.rfind("line 2", 0) == 0;
            report(second ? first + 1 : first, reason);
        }
        i = first + 2;
    }
    return result;
}

const Tle *findTle(const std::vector<Tle> &records, std::string_view key)
{
    key = trimmed(key);
    int number = -1;
    if (!integer(key, number))
        number = -1;
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(a[i])) !=
                std::toupper(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (const Tle &t : records)
        if (same(trimmed(t.name), key))
            return &t;
    if (number >= 0)
        for (const Tle &t : records)
            if (t.catalogue == number)
                return &t;
    return nullptr;
}

} // namespace orbits
