// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/spot_line.h"

#include <QStringList>

#include <cmath>

namespace kartovia::spots
{

namespace
{

bool isTime(QStringView t)
{
    if (t.size() != 5 || t[4].toUpper() != u'Z')
        return false;
    for (int i = 0; i < 4; ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    }
    const int hours = (t[0].unicode() - '0') * 10 + (t[1].unicode() - '0');
    const int minutes = (t[2].unicode() - '0') * 10 + (t[3].unicode() - '0');
    return hours < 24 && minutes < 60;
}

// The DX's locator in a comment, or empty.
QString dxLocatorInComment(const QString &comment)
{
    // Words may be joined by "<" and ">" ("JN18<ES>IL18", "JN18>IL18"): split there too, and
    // remember whether a locator followed such a joint.
    QString lastJoined;
    QString first;
    const QString upper = comment.toUpper();
    qsizetype i = 0;
    bool afterJoint = false;
    while (i < upper.size()) {
        const QChar c = upper[i];
        if (c == u'<' || c == u'>') {
            // "<ES>" is one joint: skip to its closing '>'.
            if (c == u'<') {
                const qsizetype close = upper.indexOf(u'>', i);
                i = close < 0 ? upper.size() : close + 1;
            } else {
                ++i;
            }
            afterJoint = true;
            continue;
        }
        if (c == u' ') {
            afterJoint = false;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < upper.size() && upper[end] != u' ' && upper[end] != u'<' && upper[end] != u'>')
            ++end;
        const QStringView word = QStringView(upper).sliced(i, end - i);
        if (isLocator(word)) {
            if (afterJoint)
                lastJoined = word.toString();
            else if (first.isEmpty())
                first = word.toString();
        }
        afterJoint = false;
        i = end;
    }
    return lastJoined.isEmpty() ? first : lastJoined;
}

} // namespace

SpotLineResult parseSpotLine(QByteArrayView line)
{
    SpotLineResult out;
    static constexpr QByteArrayView kHead("DX de ");
    if (!line.startsWith(kHead))
        return out;
    out.kind = SpotLineKind::Malformed;
    if (line.size() > kMaxSpotLineLength)
        return out;
    // Control characters (other than tab) have no place in a spot line.
    for (char c : line) {
        if ((unsigned char)c < 0x20 && c != '\t')
            return out;
    }
    const QString text = QString::fromLatin1(line.sliced(kHead.size())).replace(u'\t', u' ');

    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return out;
    const QString spotter = text.left(colon).trimmed().toUpper();
    if (spotter.isEmpty() || spotter.contains(u' ') || spotter.size() > 20)
        return out;

    const QStringList words = text.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return out;
    bool ok = false;
    const double kHz = words[0].toDouble(&ok);
    if (!ok || !std::isfinite(kHz) || kHz <= 0 || kHz > 1.0e8)
        return out;
    const QString call = words[1].toUpper();
    if (!isCallSign(call))
        return out;

    // The time is the last word of the form HHMMZ, possibly followed by the spotter's locator.
    qsizetype timeAt = -1;
    for (qsizetype k = words.size() - 1; k >= 2 && k >= words.size() - 2; --k) {
        if (isTime(words[k])) {
            timeAt = k;
            break;
        }
    }
    const qsizetype commentEnd = timeAt < 0 ? words.size() : timeAt;
    // The comment: the words between the call and the time, one space apart.
    QStringList commentWords;
    for (qsizetype k = 2; k < commentEnd; ++k)
        commentWords << words[k];
    const QString comment = commentWords.join(u' ');

    Spot &s = out.spot;
    s.call = call;
    s.frequencyKHz = kHz;
    s.band = bandOfKHz(kHz);
    s.mode = modeInComment(comment);
    s.spotter = spotter;
    s.comment = comment;
    if (timeAt >= 0)
        s.utc = words[timeAt].toUpper();
    s.locator = dxLocatorInComment(comment);
    s.source = SpotSource::Cluster;
    out.kind = SpotLineKind::Spot;
    return out;
}

} // namespace kartovia::spots
