// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/spot.h"

#include <chrono>

#include <QStringList>

#include <array>

namespace kartovia::spots
{

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace
{

struct BandEdge {
    double lowKHz;
    double highKHz;
    const char *name;
};

// The amateur allocations of the three regions taken together, so that a spot from anywhere
// finds its band.
constexpr std::array<BandEdge, 19> kBands{{
    {135.7, 137.8, "2200m"},    {472, 479, "630m"},       {1800, 2000, "160m"},
    {3500, 4000, "80m"},        {5250, 5450, "60m"},      {7000, 7300, "40m"},
    {10100, 10150, "30m"},      {14000, 14350, "20m"},    {18068, 18168, "17m"},
    {21000, 21450, "15m"},      {24890, 24990, "12m"},    {28000, 29700, "10m"},
    {50000, 54000, "6m"},       {70000, 71000, "4m"},     {144000, 148000, "2m"},
    {220000, 225000, "1.25m"},  {420000, 450000, "70cm"}, {902000, 928000, "33cm"},
    {1240000, 1300000, "23cm"},
}};

bool isLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString bandOfKHz(double kHz)
{
    for (const BandEdge &b : kBands) {
        if (kHz >= b.lowKHz && kHz <= b.highKHz)
            return QString::fromLatin1(b.name);
    }
    return {};
}

const QStringList &allBands()
{
    static const QStringList bands = [] {
        QStringList out;
        for (const BandEdge &b : kBands)
            out << QString::fromLatin1(b.name);
        return out;
    }();
    return bands;
}

const QStringList &allModes()
{
    static const QStringList modes{
        QStringLiteral("CW"),   QStringLiteral("SSB"),    QStringLiteral("FM"),
        QStringLiteral("AM"),   QStringLiteral("RTTY"),   QStringLiteral("PSK"),
        QStringLiteral("FT8"),  QStringLiteral("FT4"),    QStringLiteral("JT65"),
        QStringLiteral("JT9"),  QStringLiteral("MSK144"), QStringLiteral("Q65"),
        QStringLiteral("FST4"), QStringLiteral("JS8"),    QStringLiteral("SSTV")};
    return modes;
}

QString modeInComment(QStringView comment)
{
    const QString upper = comment.toString().toUpper();
    const QStringList words = upper.split(u' ', Qt::SkipEmptyParts);
    for (const QString &w : words) {
        if (w == u"USB" || w == u"LSB" || w == u"SSB")
            return QStringLiteral("SSB");
        if (w.startsWith(u"PSK") || w.startsWith(u"BPSK"))
            return QStringLiteral("PSK");
        for (const QString &m : allModes()) {
            if (w == m)
                return m;
        }
    }
    return {};
}

bool isLocator(QStringView text)
{
    if (text.size() != 4 && text.size() != 6)
        return false;
    const auto up = [&text](int i) { return text[i].toUpper(); };
    if (!(up(0) >= u'A' && up(0) <= u'R' && up(1) >= u'A' && up(1) <= u'R' && isDigit(text[2]) &&
          isDigit(text[3])))
        return false;
    if (text.size() == 6 && !(up(4) >= u'A' && up(4) <= u'X' && up(5) >= u'A' && up(5) <= u'X'))
        return false;
    return text.compare(u"RR73", Qt::CaseInsensitive) != 0;
}

bool locatorPosition(QStringView locator, double &lat, double &lon)
{
    if (!isLocator(locator))
        return false;
    const auto at = [&locator](int i, char base) {
        return double(locator[i].toUpper().unicode() - base);
    };
    double lo = 20.0 * at(0, 'A') + 2.0 * at(2, '0') - 180.0;
    double la = 10.0 * at(1, 'A') + at(3, '0') - 90.0;
    if (locator.size() == 6) {
        lo += at(4, 'A') / 12.0 + 1.0 / 24.0;
        la += at(5, 'A') / 24.0 + 1.0 / 48.0;
    } else {
        lo += 1.0;
        la += 0.5;
    }
    lat = la;
    lon = lo;
    return true;
}

bool isCallSign(QStringView text)
{
    if (text.size() < 3 || text.size() > 15)
        return false;
    bool letter = false;
    bool digit = false;
    for (QChar c : text) {
        const QChar u = c.toUpper();
        if (isLetter(u))
            letter = true;
        else if (isDigit(u))
            digit = true;
        else if (u != u'/')
            return false;
    }
    return letter && digit && text.front() != u'/' && text.back() != u'/';
}

} // namespace kartovia::spots
