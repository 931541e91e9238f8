// SPDX-License-Identifier: GPL-3.0-or-later
// The My DX editor's logic: the number check, loading the settings file's DX lines, the check of
// OK with its write-backs, and what the stations become in the working list and the file.

#include "map/core/dx_pointing.h"
#include "map/core/mydx.h"

#include "common/program_translator.h"
#include "map/core/working_list.h"

#include <QtTest>

using namespace kartovia;

Q_DECLARE_METATYPE(kartovia::MyDxMessage)

namespace
{

MyDxRow rowOf(const QStringList &cells)
{
    MyDxRow row;
    for (int c = 0; c < kMyDxColumns; ++c)
        row[size_t(c)] = cells.value(c);
    return row;
}

QStringList cellsOf(const MyDxRow &row)
{
    return QStringList(row.begin(), row.end());
}

} // namespace

class TestMyDx : public QObject
{
    Q_OBJECT

  private slots:
    void numberCheck_data();
    void numberCheck();
    void loading();
    void loadingBeyondTheGrid();
    void okCheck_data();
    void okCheck();
    void okOnEmptyGrid();
    void stationsToListAndFile();
    void texts();
};

void TestMyDx::numberCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<QString>("expected"); // "-": refused

    QTest::newRow("dot on comma system") << "48.85" << QChar(',') << "48,85";
    QTest::newRow("comma on comma system") << "48,85" << QChar(',') << "48,85";
    QTest::newRow("comma on dot system") << "48,85" << QChar('.') << "48.85";
    QTest::newRow("dot on dot system") << "48.85" << QChar('.') << "48.85";
    QTest::newRow("integer") << "45" << QChar(',') << "45";
    QTest::newRow("negative, no range check") << "-200.5" << QChar(',') << "-200,5";
    QTest::newRow("both separators") << "48,85.1" << QChar(',') << "-";
    QTest::newRow("both separators, dot system") << "48,85.1" << QChar('.') << "-";
    QTest::newRow("two dots") << "48.8.5" << QChar(',') << "-";
    QTest::newRow("two dots, dot system") << "48.8.5" << QChar('.') << "-";
    QTest::newRow("two commas, dot system") << "48,8,5" << QChar('.') << "-";
    QTest::newRow("letters") << "abc" << QChar(',') << "-";
    QTest::newRow("empty") << "" << QChar(',') << "-";
    QTest::newRow("space") << "48 " << QChar('.') << "-";
    QTest::newRow("separator alone") << "," << QChar('.') << "-";
}

void TestMyDx::numberCheck()
{
    QFETCH(QString, text);
    QFETCH(QChar, sep);
    QFETCH(QString, expected);
    const std::optional<QString> checked = checkDxNumber(text, sep);
    if (expected == QLatin1String("-"))
        QVERIFY2(!checked, qPrintable(checked.value_or(QString())));
    else
        QCOMPARE(checked.value_or(QStringLiteral("<refused>")), expected);
}

void TestMyDx::loading()
{
    const QStringList lines = {
        "abc\tSomewhere\t45\tn\t5\te", // row 0: loaded
        "\tlead tab\t1\tN\t1\tE",      // skipped
        "X\tY\t45\tNN\t5\tE",          // two-character N/S
        "X\tY\t45\tN\t5\tE ",          // E/W with a trailing space
        "d\tDot\t48.85\tS\t2,35\tW",   // row 4: loaded, numbers in the system's form
        "e\tBad\tabc\tN\t1\tE",        // not a number
        "f\t\t1\tN\t1\tE",             // empty COUNTRY
        "g\tMissing tabs",             // too few fields
        "h\tExtra\t1\tN\t1\tE\tmore",  // E/W is the rest of the line
        "",                            // ends the loading
        "z\tAfter\t1\tN\t1\tE",        // never loaded
    };
    const MyDxLoad load = loadMyDx(lines, u',');

    QCOMPARE(cellsOf(load.grid.rows[0]), QStringList({"ABC", "Somewhere", "45", "N", "5", "E"}));
    QCOMPARE(cellsOf(load.grid.rows[4]), QStringList({"D", "Dot", "48,85", "S", "2,35", "W"}));
    for (int r : {1, 2, 3, 5, 6, 7, 8, 9, 10})
        QVERIFY2(cellsOf(load.grid.rows[size_t(r)]).join(QString()).isEmpty(),
                 qPrintable(QString::number(r)));
    QCOMPARE(load.workingListItems,
             QStringList({"ABC\tSomewhere\t45N\t5E", "D\tDot\t48,85S\t2,35W"}));
    // Every line without a row is kept, in order, for the file written at the end; none of
    // them lies beyond the grid.
    QCOMPARE(load.notLoaded, QStringList({lines[1], lines[2], lines[3], lines[5], lines[6],
                                          lines[7], lines[8], lines[10]}));
    QCOMPARE(load.skipped, 8);
    QCOMPARE(load.firstSkipped, lines[1]);
    QCOMPARE(load.beyondRows, 0);
    QCOMPARE(myDxSettingsLines(load.grid, load.notLoaded),
             QStringList({"ABC\tSomewhere\t45\tN\t5\tE", "D\tDot\t48,85\tS\t2,35\tW"}) +
                 load.notLoaded);
    const QString message = myDxNotLoadedMessage(load);
    QVERIFY2(message.contains(QStringLiteral("8 DX line(s)")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("99 stations")), qPrintable(message));

    // The loaded stations point without a beep.
    GeoState centre;
    for (const QString &item : load.workingListItems)
        QVERIFY2(selectDx(item, centre, 1.0L, u',', {}).ok(), qPrintable(item));

    // An empty first line loads nothing.
    const MyDxLoad none = loadMyDx({QString(), lines[0]}, u',');
    QVERIFY(none.workingListItems.isEmpty());
    QCOMPARE(none.grid, MyDxGrid());
}

void TestMyDx::loadingBeyondTheGrid()
{
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("C%1\tPlace\t%1.5\tN\t1\tE").arg(i);
    const MyDxLoad load = loadMyDx(lines, u'.');
    QCOMPARE(load.workingListItems.size(), kMyDxRows);
    QCOMPARE(load.grid.rows[kMyDxRows - 1][DxCall], QStringLiteral("C98"));
    QCOMPARE(load.workingListItems.last(), QStringLiteral("C98\tPlace\t98.5N\t1E"));
    // The 100th line and those after it are refused with a message, never dropped: the file
    // written at the end holds all 150 lines in their order.
    QCOMPARE(load.beyondRows, 150 - kMyDxRows);
    QCOMPARE(load.skipped, 0);
    QCOMPARE(load.notLoaded, lines.mid(kMyDxRows));
    QCOMPARE(myDxSettingsLines(load.grid, load.notLoaded), lines);
    for (const kv::Language language : {kv::Language::English, kv::Language::French}) {
        const kv::ScopedLanguage in(language);
        const QString message = myDxNotLoadedMessage(load);
        QVERIFY2(message.contains(QStringLiteral("99 ")) && message.contains(QStringLiteral("51")),
                 qPrintable(message));
    }
    // A full grid and nothing more: no message.
    QVERIFY(myDxNotLoadedMessage(loadMyDx(lines.mid(0, kMyDxRows), u'.')).isEmpty());
}

void TestMyDx::okCheck_data()
{
    QTest::addColumn<QStringList>("cells"); // station row 7
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<int>("column"); // -1: every row passes
    QTest::addColumn<MyDxMessage>("message");
    QTest::addColumn<QStringList>("after"); // row 7 after the check

    const MyDxMessage none = MyDxMessage::DXMsgMissing;
    QTest::newRow("dot typed, comma system, lower-case call")
        << QStringList{"f6abc/p", "B", "48.85", "n", "2,35", "w"} << QChar(',') << -1 << none
        << QStringList{"F6ABC/P", "B", "48,85", "N", "2,35", "W"};
    QTest::newRow("comma typed, dot system")
        << QStringList{"A", "B", "48,85", "s", "2.35", "E"} << QChar('.') << -1 << none
        << QStringList{"A", "B", "48.85", "S", "2.35", "E"};
    QTest::newRow("no range check") << QStringList{"A", "B", "200", "N", "-500", "W"} << QChar('.')
                                    << -1 << none << QStringList{"A", "B", "200", "N", "-500", "W"};
    QTest::newRow("only COUNTRY") << QStringList{"", "B", "", "", "", ""} << QChar(',') << 0
                                  << MyDxMessage::DXMsgMissing
                                  << QStringList{"", "B", "", "", "", ""};
    QTest::newRow("COUNTRY empty")
        << QStringList{"A", "", "1", "N", "1", "E"} << QChar(',') << 1 << MyDxMessage::DXMsgMissing
        << QStringList{"A", "", "1", "N", "1", "E"};
    QTest::newRow("LAT empty") << QStringList{"A", "B", "", "N", "1", "E"} << QChar(',') << 2
                               << MyDxMessage::DXMsgMissing
                               << QStringList{"A", "B", "", "N", "1", "E"};
    QTest::newRow("LAT both separators")
        << QStringList{"A", "B", "48,85.1", "N", "1", "E"} << QChar(',') << 2
        << MyDxMessage::DXMsgFormat << QStringList{"A", "B", "48,85.1", "N", "1", "E"};
    QTest::newRow("N/S empty") << QStringList{"A", "B", "1.5", "", "1", "E"} << QChar(',') << 3
                               << MyDxMessage::DXMsgMissing
                               << QStringList{"A", "B", "1,5", "", "1", "E"};
    QTest::newRow("N/S X") << QStringList{"A", "B", "48.85", "X", "2", "e"} << QChar(',') << 3
                           << MyDxMessage::DXMsgNS << QStringList{"A", "B", "48,85", "X", "2", "e"};
    QTest::newRow("N/S two letters")
        << QStringList{"A", "B", "1", "NS", "1", "E"} << QChar(',') << 3 << MyDxMessage::DXMsgNS
        << QStringList{"A", "B", "1", "NS", "1", "E"};
    QTest::newRow("LON empty") << QStringList{"A", "B", "1", "s", "", "E"} << QChar(',') << 4
                               << MyDxMessage::DXMsgMissing
                               << QStringList{"A", "B", "1", "S", "", "E"};
    QTest::newRow("LON two dots") << QStringList{"A", "B", "1", "N", "48.8.5", "E"} << QChar(',')
                                  << 4 << MyDxMessage::DXMsgFormat
                                  << QStringList{"A", "B", "1", "N", "48.8.5", "E"};
    QTest::newRow("E/W empty") << QStringList{"A", "B", "1", "N", "2.5", ""} << QChar(',') << 5
                               << MyDxMessage::DXMsgMissing
                               << QStringList{"A", "B", "1", "N", "2,5", ""};
    QTest::newRow("E/W with a space")
        << QStringList{"A", "B", "1", "N", "1", "E "} << QChar(',') << 5 << MyDxMessage::DXMsgEW
        << QStringList{"A", "B", "1", "N", "1", "E "};
    QTest::newRow("E/W x") << QStringList{"A", "B", "1", "N", "1", "x"} << QChar(',') << 5
                           << MyDxMessage::DXMsgEW << QStringList{"A", "B", "1", "N", "1", "x"};
}

void TestMyDx::okCheck()
{
    QFETCH(QStringList, cells);
    QFETCH(QChar, sep);
    QFETCH(int, column);
    QFETCH(MyDxMessage, message);
    QFETCH(QStringList, after);

    // A good row before the tested one, a gap, and a good row after it.
    MyDxGrid grid;
    grid.rows[2] = rowOf({"p", "q", "1.5", "n", "2,5", "e"});
    grid.rows[7] = rowOf(cells);
    grid.rows[9] = rowOf({"r", "s", "3.5", "n", "4", "e"});

    const std::optional<MyDxError> error = checkMyDxGrid(grid, sep);
    const QString s(sep);
    // Rows checked before keep their written-back values, the call in capitals.
    QCOMPARE(cellsOf(grid.rows[2]),
             QStringList({"P", "q", "1" + s + "5", "N", "2" + s + "5", "E"}));
    QCOMPARE(cellsOf(grid.rows[7]), after);
    if (column < 0) {
        QVERIFY(!error);
        QCOMPARE(cellsOf(grid.rows[9]), QStringList({"R", "s", "3" + s + "5", "N", "4", "E"}));
        return;
    }
    QVERIFY(error);
    QCOMPARE(error->row, 7);
    QCOMPARE(error->column, column);
    QCOMPARE(error->message, message);
    // Nothing after the faulty cell was touched.
    QCOMPARE(cellsOf(grid.rows[9]), QStringList({"r", "s", "3.5", "n", "4", "e"}));
}

void TestMyDx::okOnEmptyGrid()
{
    MyDxGrid grid;
    QVERIFY(!checkMyDxGrid(grid, u','));
    WorkingList list;
    list.add(QStringLiteral("F\tFrance (Eu)\t46N\t2E"));
    addMyDxRows(grid, list);
    QCOMPARE(list.size(), 1);
    QVERIFY(myDxSettingsLines(grid).isEmpty());
}

void TestMyDx::stationsToListAndFile()
{
    MyDxGrid grid;
    grid.rows[0] = rowOf({"ZZ9", "Last", "1,5", "N", "2", "E"});
    grid.rows[5] = rowOf({"abc", "Somewhere", "45", "N", "5", "E"});
    grid.rows[6] = rowOf({"", "", "", "", "", ""});

    WorkingList list;
    list.add(QStringLiteral("F\tFrance (Eu)\t46N\t2E"));
    addMyDxRows(grid, list);
    QCOMPARE(list.rows(), QStringList({"abc\tSomewhere\t45N\t5E", "F\tFrance (Eu)\t46N\t2E",
                                       "ZZ9\tLast\t1,5N\t2E"}));

    const QStringList lines = myDxSettingsLines(grid);
    QCOMPARE(lines, QStringList({"ZZ9\tLast\t1,5\tN\t2\tE", "abc\tSomewhere\t45\tN\t5\tE"}));
    // Read back at the next start, line i filling row i.
    const MyDxLoad load = loadMyDx(lines, u',');
    QCOMPARE(cellsOf(load.grid.rows[0]), cellsOf(grid.rows[0]));
    QCOMPARE(cellsOf(load.grid.rows[1]), QStringList({"ABC", "Somewhere", "45", "N", "5", "E"}));
}

void TestMyDx::texts()
{
    const MyDxTexts initial = myDxInitialTexts();
    QCOMPARE(initial.text(MyDxMessage::DXMsgMissing),
             QStringLiteral("Renseignez tous les champs d'un DX , svp"));
    QCOMPARE(initial.text(MyDxMessage::DXMsgFormat), QStringLiteral("Format erroné !"));
    const MyDxTexts en = [] {
        const kv::ScopedLanguage english(kv::Language::English);
        return myDxTexts();
    }();
    QCOMPARE(en.text(MyDxMessage::DXMsgMissing), QStringLiteral("Please fill each field of a DX"));
    QCOMPARE(en.text(MyDxMessage::DXMsgNS), QStringLiteral("N or S"));
    QCOMPARE(en.text(MyDxMessage::DXMsgEW), QStringLiteral("E or W"));
    QCOMPARE(en.text(MyDxMessage::DXMsgFormat), QStringLiteral("Wrong format!"));
    const MyDxTexts fr = [] {
        const kv::ScopedLanguage french(kv::Language::French);
        return myDxTexts();
    }();
    QCOMPARE(fr.text(MyDxMessage::DXMsgMissing),
             QStringLiteral("SVP, remplissez chaque champ d'un DX"));
    QCOMPARE(fr.text(MyDxMessage::DXMsgNS), QStringLiteral("N ou S"));
    QCOMPARE(fr.text(MyDxMessage::DXMsgEW), QStringLiteral("E ou W"));
    QCOMPARE(fr.text(MyDxMessage::DXMsgFormat), QStringLiteral("Format érroné!"));
    // The design texts are not those of either language.
    QVERIFY(initial.DXMsgMissing != en.DXMsgMissing && initial.DXMsgMissing != fr.DXMsgMissing);
}

QTEST_GUILESS_MAIN(TestMyDx)
#include "test_mydx.moc"
