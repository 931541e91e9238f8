// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/cp1252.h"

namespace kv
{
namespace
{
// Unicode code points of bytes 0x80..0x9F.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// Codes 0x80 to 0x9F count only when the table holds them: U+0081 passes, U+0080 does not, as its
// byte stands for U+20AC.
bool inCp1252(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return true;
    for (char16_t h : kHigh)
        if (h == u)
            return true;
    return false;
}
} // namespace

QString charactersOutsideCp1252(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString ch(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ch += text[++i];
        // Two units are a surrogate pair, which no single byte can hold. A lone surrogate is not
        // in the table either, so it is reported as well.
        if ((ch.size() == 2 || !inCp1252(ch[0].unicode())) && !out.contains(ch))
            out += ch;
    }
    return out;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up are negative; the cast makes 0x80 index 0 of
        // the table.
        auto b = static_cast<unsigned char>(c);
        out.append(QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b)));
    }
    return out;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        // Works on UTF-16 units, so a surrogate pair becomes two '?'. U+20AC is found at index 0
        // and gives byte 0x80.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) {
                mapped = char(0x80 + i);
                break;
            }
        out.append(mapped);
    }
    return out;
}

} // namespace kv
