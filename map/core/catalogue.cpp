// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/catalogue.h"

#include "common/cp1252.h"
#include "map/core/decimal_text.h"

#include <QFile>

namespace kartovia
{

// Turns the compiled-in DX list into tab-separated rows and rewrites the coordinates of a row for
// another decimal separator. LoadCatalogue hands the bytes of the resource to catalogueFromBytes,
// which decodes them before it looks for line ends. rewriteCatalogueRow then works on one row at a
// time, and nothing is kept between calls.
QStringList catalogueFromBytes(const QByteArray &bytes)
{
    QStringList rows;
    const QString text = kv::fromCp1252(bytes);
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Runs up to i == n, one past the last character, so that a last row without a line end is
    // added too.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != u'\r' && text[i] != u'\n')
            continue;
        if (i > start)
            rows.append(text.mid(start, i - start));
        if (i + 1 < n && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return rows;
}

QStringList LoadCatalogue()
{
    QFile f(QString::fromLatin1(kCatalogueResource));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return catalogueFromBytes(f.readAll());
}

namespace
{

// "35,83N" with letters N/S -> "35.83N"; empty when the number cannot be read.
QString rewriteCoordinate(const QString &field, QChar positive, QChar negative, QChar separator)
{
    const QChar letter = field.contains(positive) ? positive : negative;
    QString number = field;
    const qsizetype at = number.indexOf(letter);
    if (at >= 0)
        number.remove(at, 1);
    const std::optional<long double> value = parseDecimal(number, QLatin1Char(','));
    if (!value)
        return QString();
    return formatGeneral15(*value, separator) + letter;
}

} // namespace

QString rewriteCatalogueRow(const QString &row, QChar decimalSeparator)
{
    const QStringList fields = row.split(QLatin1Char('\t'));
    if (fields.size() != 4)
        return row;
    const QString lat = rewriteCoordinate(fields[2], u'N', u'S', decimalSeparator);
    const QString lon = rewriteCoordinate(fields[3], u'E', u'W', decimalSeparator);
    // One unreadable coordinate leaves the whole row as it was, so a row never comes back with two
    // different separators.
    if (lat.isEmpty() || lon.isEmpty())
        return row;
    return fields[0] + u'\t' + fields[1] + u'\t' + lat + u'\t' + lon;
}

} // namespace kartovia
