// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/mydx.h"

#include "common/file_io.h"
#include "map/core/decimal_text.h"
#include "map/core/working_list.h"

#include <QCoreApplication>
#include <algorithm>

namespace kartovia
{

const QString &MyDxTexts::text(MyDxMessage m) const
{
    switch (m) {
    case MyDxMessage::DXMsgMissing:
        return DXMsgMissing;
    case MyDxMessage::DXMsgNS:
        return DXMsgNS;
    case MyDxMessage::DXMsgEW:
        return DXMsgEW;
    case MyDxMessage::DXMsgFormat:
        break;
    }
    return DXMsgFormat;
}

MyDxTexts myDxInitialTexts()
{
    return {QStringLiteral("Renseignez tous les champs d'un DX , svp"), QStringLiteral("N ou S"),
            QStringLiteral("E ou W"), QStringLiteral("Format erroné !")};
}

MyDxTexts myDxTexts()
{
    return {QCoreApplication::translate("kartovia::MyDx", "Please fill each field of a DX"),
            QCoreApplication::translate("kartovia::MyDx", "N or S"),
            QCoreApplication::translate("kartovia::MyDx", "E or W"),
            QCoreApplication::translate("kartovia::MyDx", "Wrong format!")};
}

std::optional<QString> checkDxNumber(const QString &text, QChar systemSeparator)
{
    if (parseDecimal(text, systemSeparator))
        return text;
    const qsizetype comma = text.indexOf(u',');
    const qsizetype dot = text.indexOf(u'.');
    if ((comma < 0) == (dot < 0))
        return std::nullopt; // neither, or both
    const qsizetype at = comma >= 0 ? comma : dot;
    if (text[at] == systemSeparator)
        return std::nullopt; // already the system's separator, and it did not read
    QString changed = text;
    changed[at] = systemSeparator;
    if (!parseDecimal(changed, systemSeparator))
        return std::nullopt;
    return changed;
}

namespace
{

bool isOneOf(const QString &upper, char16_t a, char16_t b)
{
    return upper.size() == 1 && (upper[0] == a || upper[0] == b);
}

// One DX line cut at its tabs; nothing when it breaks any loading rule.
std::optional<MyDxRow> parseDxLine(const QString &line, QChar sep)
{
    MyDxRow row;
    qsizetype start = 0;
    // The first five fields end at a tab; E/W is the whole rest of the line.
    for (int col = 0; col < DxEW; ++col) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0)
            return std::nullopt;
        row[size_t(col)] = line.mid(start, tab - start);
        start = tab + 1;
    }
    row[DxEW] = line.mid(start);

    for (const QString &cell : row)
        if (cell.isEmpty())
            return std::nullopt;
    row[DxCall] = upperAsciiLetters(row[DxCall]);
    const std::optional<QString> lat = checkDxNumber(row[DxLat], sep);
    const std::optional<QString> lon = checkDxNumber(row[DxLon], sep);
    if (!lat || !lon)
        return std::nullopt;
    row[DxLat] = *lat;
    row[DxLon] = *lon;
    row[DxNS] = upperAsciiLetters(row[DxNS]);
    row[DxEW] = upperAsciiLetters(row[DxEW]);
    if (!isOneOf(row[DxNS], u'N', u'S') || !isOneOf(row[DxEW], u'E', u'W'))
        return std::nullopt;
    return row;
}

} // namespace

MyDxLoad loadMyDx(const QStringList &dxLines, QChar systemSeparator)
{
    MyDxLoad out;
    bool ended = false;
    auto keep = [&out](const QString &line, bool beyond) {
        out.notLoaded.append(line);
        if (beyond) {
            ++out.beyondRows;
        } else if (out.skipped++ == 0) {
            out.firstSkipped = line;
        }
    };
    for (qsizetype i = 0; i < dxLines.size(); ++i) {
        const QString &line = dxLines[i];
        if (line.isEmpty()) {
            ended = true;
            continue;
        }
        // The grid has 99 station rows: a hand-edited file's further lines have no row.
        if (ended || i >= kMyDxRows) {
            keep(line, !ended);
            continue;
        }
        const std::optional<MyDxRow> row =
            line.startsWith(u'\t') ? std::nullopt : parseDxLine(line, systemSeparator);
        if (!row) {
            keep(line, false);
            continue;
        }
        out.grid.rows[size_t(i)] = *row;
        out.workingListItems.append(myDxWorkingListItem(*row));
    }
    return out;
}

QString myDxNotLoadedMessage(const MyDxLoad &load)
{
    QStringList parts;
    if (load.beyondRows > 0)
        parts << QCoreApplication::translate("kartovia::MyDx",
                                             "My DX holds 99 stations at most: %1 more DX line(s) "
                                             "of kartovia.ini are not loaded.")
                     .arg(load.beyondRows);
    if (load.skipped > 0)
        parts << QCoreApplication::translate(
                     "kartovia::MyDx",
                     "%1 DX line(s) of kartovia.ini cannot be loaded, the first: \"%2\".")
                     .arg(load.skipped)
                     .arg(kv::clippedForMessage(load.firstSkipped, 60));
    if (parts.isEmpty())
        return {};
    parts << QCoreApplication::translate("kartovia::MyDx", "They stay in the file as they are.");
    return parts.join(u'\n');
}

std::optional<MyDxError> checkMyDxGrid(MyDxGrid &grid, QChar systemSeparator)
{
    for (int r = 0; r < kMyDxRows; ++r) {
        MyDxRow &row = grid.rows[size_t(r)];
        bool allEmpty = true;
        for (const QString &cell : row)
            allEmpty = allEmpty && cell.isEmpty();
        if (allEmpty)
            continue;

        auto fail = [r](int column, MyDxMessage m) { return MyDxError{r, column, m}; };
        if (row[DxCall].isEmpty())
            return fail(DxCall, MyDxMessage::DXMsgMissing);
        // Call signs are searched in capitals.
        row[DxCall] = upperAsciiLetters(row[DxCall]);
        if (row[DxCountry].isEmpty())
            return fail(DxCountry, MyDxMessage::DXMsgMissing);

        auto checkNumber = [&](int column) -> std::optional<MyDxError> {
            QString &cell = row[size_t(column)];
            if (cell.isEmpty())
                return fail(column, MyDxMessage::DXMsgMissing);
            const std::optional<QString> checked = checkDxNumber(cell, systemSeparator);
            if (!checked)
                return fail(column, MyDxMessage::DXMsgFormat);
            cell = *checked;
            return std::nullopt;
        };
        auto checkLetter = [&](int column, char16_t a, char16_t b,
                               MyDxMessage m) -> std::optional<MyDxError> {
            QString &cell = row[size_t(column)];
            if (cell.isEmpty())
                return fail(column, MyDxMessage::DXMsgMissing);
            const QString upper = upperAsciiLetters(cell);
            if (!isOneOf(upper, a, b))
                return fail(column, m);
            cell = upper;
            return std::nullopt;
        };

        if (auto e = checkNumber(DxLat))
            return e;
        if (auto e = checkLetter(DxNS, u'N', u'S', MyDxMessage::DXMsgNS))
            return e;
        if (auto e = checkNumber(DxLon))
            return e;
        if (auto e = checkLetter(DxEW, u'E', u'W', MyDxMessage::DXMsgEW))
            return e;
    }
    return std::nullopt;
}

QString myDxWorkingListItem(const MyDxRow &row)
{
    return row[DxCall] + u'\t' + row[DxCountry] + u'\t' + row[DxLat] + row[DxNS] + u'\t' +
           row[DxLon] + row[DxEW];
}

void addMyDxRows(const MyDxGrid &grid, WorkingList &list)
{
    for (const MyDxRow &row : grid.rows)
        if (!row[DxCall].isEmpty())
            list.add(myDxWorkingListItem(row));
}

QStringList myDxSettingsLines(const MyDxGrid &grid, const QStringList &notLoaded)
{
    QStringList lines;
    for (const MyDxRow &row : grid.rows)
        if (!row[DxCall].isEmpty())
            lines.append(QStringList(row.begin(), row.end()).join(u'\t'));
    lines += notLoaded;
    return lines;
}

} // namespace kartovia
