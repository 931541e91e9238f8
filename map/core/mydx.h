// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The My DX editor's logic: the operator's up to 99 stations as a grid of six text cells per
// row, their number check, their loading from the settings file's DX lines and the check of OK.

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kartovia
{

class WorkingList;

inline constexpr int kMyDxRows = 99; // station rows; the window's grid row 1 is row 0 here
inline constexpr int kMyDxColumns = 6;

enum MyDxColumn { DxCall = 0, DxCountry = 1, DxLat = 2, DxNS = 3, DxLon = 4, DxEW = 5 };

using MyDxRow = std::array<QString, kMyDxColumns>;

// The cells of dxGrid (and of its copy savedCells) without the header row.
struct MyDxGrid {
    std::array<MyDxRow, kMyDxRows> rows;

    QString &cell(int row, int column) { return rows.at(size_t(row)).at(size_t(column)); }
    const QString &cell(int row, int column) const
    {
        return rows.at(size_t(row)).at(size_t(column));
    }
    bool operator==(const MyDxGrid &) const = default;
};

// The four messages of the OK check.
enum class MyDxMessage { DXMsgMissing, DXMsgNS, DXMsgEW, DXMsgFormat };

struct MyDxTexts {
    QString DXMsgMissing;
    QString DXMsgNS;
    QString DXMsgEW;
    QString DXMsgFormat;
    const QString &text(MyDxMessage m) const;
};
// The start values, shown until a language is chosen.
MyDxTexts myDxInitialTexts();
// The texts the language refresh sets, in the language in force (kv::ProgramTranslator).
MyDxTexts myDxTexts();

// The number check of a latitude or longitude cell: the text as it is when it reads as a number
// with the system's separator, else with its one "," or "." changed to the system's separator
// when that reads; nothing when invalid. "48.85" and "48,85" pass on any system, "48,85.1",
// "48.8.5" and "abc" do not.
std::optional<QString> checkDxNumber(const QString &text, QChar systemSeparator);

struct MyDxLoad {
    MyDxGrid grid;
    QStringList workingListItems; // one per station loaded, for dxList
    // Every non-empty line that has no row, in the file's order: the settings file written at
    // the end keeps them after the grid's stations, so that no line is lost without a word.
    QStringList notLoaded;
    int beyondRows = 0;   // of them, the lines past the 99th, refused for want of a row
    int skipped = 0;      // the others: faulty lines, lines after an empty one
    QString firstSkipped; // the first of those
};
// Loads the DX lines of the settings file (MemoDX): line i goes to row i (counted alike); an empty
// line ends the loading; a faulty line is skipped and its row stays empty; lines beyond the 99th
// have no row. Both are counted and kept in notLoaded.
MyDxLoad loadMyDx(const QStringList &dxLines, QChar systemSeparator);

struct MyDxError {
    int row;    // 0-based station row (the window's grid row 1 is row 0)
    int column; // MyDxColumn
    MyDxMessage message;
};
// The check of OK, rows in order: empty rows are skipped; the first faulty cell is returned.
// Cells of the rows that passed (and of the faulty row before its faulty cell) are written back in
// their checked form: numbers with the system's separator, call signs and hemisphere letters in
// capitals.
std::optional<MyDxError> checkMyDxGrid(MyDxGrid &grid, QChar systemSeparator);

// The working-list item of a row: "ABC\tSomewhere\t45N\t5E".
QString myDxWorkingListItem(const MyDxRow &row);
// Adds the item of every row whose CALL is not empty to the list.
void addMyDxRows(const MyDxGrid &grid, WorkingList &list);

// The values of the settings file's "DX=" lines: the six cells of every row whose CALL is not
// empty, joined by tabs, rows in order, then the lines kept unloaded (MyDxLoad::notLoaded).
QStringList myDxSettingsLines(const MyDxGrid &grid, const QStringList &notLoaded = {});

// The message of a load that left lines out (empty when it left none out), in the language in
// force.
QString myDxNotLoadedMessage(const MyDxLoad &load);

} // namespace kartovia
