// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/heading_poll.h"

#include "rotator/core/settings.h"

#include <QList>

#include <cmath>

namespace rotovia
{

namespace
{

// The number at the start of `text`: digits, optionally a dot and more digits.
std::optional<double> leadingNumber(const QByteArray &text)
{
    qsizetype n = 0;
    while (n < text.size() && n < 8 && std::isdigit(static_cast<unsigned char>(text[n])))
        ++n;
    if (n == 0)
        return std::nullopt;
    qsizetype end = n;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && end < n + 4 &&
               std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
    }
    bool ok = false;
    const double v = text.left(end).toDouble(&ok);
    if (!ok || v < 0 || v > 450)
        return std::nullopt;
    return v;
}

// The complete lines (ended by CR or LF) of `received`, last first.
QList<QByteArray> completeLinesLastFirst(const QByteArray &received)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < received.size(); ++i)
        if (received[i] == '\r' || received[i] == '\n') {
            if (i > start)
                lines.prepend(received.mid(start, i - start).trimmed());
            start = i + 1;
        }
    return lines;
}

} // namespace

std::optional<double> ParseGs232Heading(const QByteArray &received)
{
    for (const QByteArray &line : completeLinesLastFirst(received)) {
        if (line.startsWith("+0") && line.size() == 5)
            if (auto v = leadingNumber(line.mid(2)))
                return v;
        if (line.startsWith("AZ="))
            if (auto v = leadingNumber(line.mid(3)))
                return v;
    }
    return std::nullopt;
}

std::optional<double> ParseEasyCommHeading(const QByteArray &received)
{
    for (const QByteArray &line : completeLinesLastFirst(received))
        if (line.startsWith("AZ"))
            if (auto v = leadingNumber(line.mid(2)))
                return v;
    return std::nullopt;
}

std::optional<double> ParseReportedElevation(const QByteArray &received)
{
    for (const QByteArray &line : completeLinesLastFirst(received)) {
        if (!line.startsWith("AZ"))
            continue;
        const qsizetype at = line.indexOf("EL");
        if (at < 0)
            return std::nullopt;
        QByteArray rest = line.mid(at + 2);
        if (rest.startsWith('='))
            rest = rest.mid(1);
        const auto v = leadingNumber(rest);
        return v && *v <= 180 ? v : std::nullopt;
    }
    return std::nullopt;
}

double HeadingFromRotatorScale(double reported, int endStopSide)
{
    double az = std::fmod(endStopSide == StopSouth ? reported + 180 : reported, 360.0);
    if (az < 0)
        az += 360;
    return az;
}

} // namespace rotovia
