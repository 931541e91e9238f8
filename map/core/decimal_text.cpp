// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/decimal_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kartovia
{

// Converts between decimal text and long double with a separator chosen by the caller, and
// upper-cases ASCII letters. parseDecimal checks the text in one pass while copying it to ASCII
// with ".", then has std::from_chars convert the copy. formatGeneral15 goes the other way through
// std::to_chars and puts the separator in last.
std::optional<long double> parseDecimal(QStringView text, QChar separator)
{
    // Validate the shape first and build a plain ASCII copy with '.' that from_chars reads
    // independently of any locale.
    std::string ascii;
    ascii.reserve(size_t(text.size()));
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    // A leading "+" is accepted but not copied, because std::from_chars does not take one there;
    // in the exponent it does.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (isDigit(i)) {
        ascii.push_back(char(text[i].unicode()));
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == separator) {
        ascii.push_back('.');
        ++i;
        while (isDigit(i)) {
            ascii.push_back(char(text[i].unicode()));
            ++i;
            ++mantissaDigits;
        }
    }
    // Digits on both sides are counted together, so ",5" and "5," pass while a lone "," does not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            ascii.push_back(char(text[i].unicode()));
            ++i;
        }
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i)) {
            ascii.push_back(char(text[i].unicode()));
            ++i;
        }
    }
    // Whatever is left over refuses the text, such as a trailing space or a second separator.
    if (i != n)
        return std::nullopt;

    long double value = 0;
    const char *first = ascii.data();
    const char *last = first + ascii.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatGeneral15(long double value, QChar separator)
{
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    // Large values come out with an exponent, 1e20 as "1e+20", so they fit the buffer easily.
    if (ec != std::errc())
        return QString();
    QString out = QString::fromLatin1(buf, ptr - buf);
    out.replace(QLatin1Char('.'), separator);
    return out;
}

QString upperAsciiLetters(QString text)
{
    for (QChar &c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return text;
}

} // namespace kartovia
