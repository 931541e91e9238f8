// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/feed/feed_text.h"

#include "common/cp1252.h"

namespace rotovia
{

QString itemTextOf(const QByteArray &block)
{
    const qsizetype nul = block.indexOf('\0');
    QByteArray bytes = nul < 0 ? block : block.left(nul);
    for (char &c : bytes)
        if (c >= 1 && c <= 31)
            c = ' ';
    // After the replacement no line break is left, so the first line is the whole text.
    return kv::fromCp1252(bytes);
}

QString azimuthTextOf(const QString &itemText)
{
    QString text = itemText;
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space >= 0)
        text.remove(space, 1);
    text.chop(1);
    return text;
}

} // namespace rotovia
