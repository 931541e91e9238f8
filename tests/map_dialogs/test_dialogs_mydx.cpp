// SPDX-License-Identifier: GPL-3.0-or-later
// The My DX editor as the operator uses it: stations loaded from the settings file into the grid
// and the working list, OK with each of its checks and the faulty cell made current, the working
// list rebuilt and the search rerun, Cancel, Escape and closing putting every cell back, Enter
// while typing, and the texts of both languages.

#include "dialogs_harness.h"

#include "map/app/dx_list_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using dialogs::Kartovia;
using kartovia::MyDxEditor;
using kartovia::MyDxGrid;

namespace
{

// Puts texts into the first cells of a row and leaves the columns beyond cells.size() as they
// were, so {"K1", "Changed"} alters only columns 0 and 1. The texts go straight into the table
// without an open editor.
void fillRow(MyDxEditor &dx, int row, const QStringList &cells)
{
    // setItem takes ownership of the new item and deletes the one it replaces, so an item pointer
    // fetched for this cell earlier must not be used afterwards.
    for (int c = 0; c < cells.size(); ++c)
        dx.dxGrid->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Reads a row from the grid value that the editor hands out, not from the table widget, so the
// tests compare what the program will work with. The row must exist, as the index is not checked.
QStringList rowCells(const MyDxGrid &grid, int row)
{
    const kartovia::MyDxRow &r = grid.rows[size_t(row)];
    return QStringList(r.begin(), r.end());
}

// "row: cells" of every row with any cell filled.
QStringList filledRows(const MyDxGrid &grid)
{
    QStringList out;
    for (int r = 0; r < kartovia::kMyDxRows; ++r) {
        // Joined without a separator, a row counts as empty only when each of its cells is. The
        // printed number starts at 1: index 4 holding K5 gives "5: K5|V|5|S|5|W".
        const QStringList cells = rowCells(grid, r);
        if (!cells.join(QString()).isEmpty())
            out << QStringLiteral("%1: %2").arg(r + 1).arg(cells.join(u'|'));
    }
    return out;
}

// Builds a settings file with one DX= line per station, its fields separated by tabs. An empty
// list gives just the section heading. toLatin1 cannot carry letters beyond Latin-1, so the lines
// passed here have to stay within it.
QByteArray settingsWithDx(const QStringList &dxLines)
{
    QByteArray bytes("[KARTOVIA]\r\n");
    for (const QString &line : dxLines)
        bytes += "DX=" + line.toLatin1() + "\r\n";
    return bytes;
}

// Opens the cell's editor and types into it without committing, so the text is still only in the
// line edit when this returns. The caller decides what ends the typing. Returns null when no
// editor opened, which callers check before going on.
QLineEdit *openEditor(QTableWidget *grid, int row, int column, const QString &text)
{
    grid->setCurrentCell(row, column);
    // editItem needs an existing item, and a cell never filled has none, so the lambda first
    // creates an empty one and passes that.
    grid->editItem(grid->item(row, column) ? grid->item(row, column) : [&] {
        grid->setItem(row, column, new QTableWidgetItem);
        return grid->item(row, column);
    }());
    // An item view makes its open editor a child of the viewport, which is how the line edit is
    // found here.
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    if (editor) {
        // With the old text selected, the first key typed replaces it instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    return editor;
}

} // namespace

// The temporary folder is shared by all the tests of this class, but each one calls start(), which
// writes its own settings lines before building a program, so the tests do not depend on their
// order.
class TestDialogsMyDx : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // A program whose settings file holds these DX lines.
    std::unique_ptr<Kartovia> start(const QStringList &dxLines, QChar sep = QLatin1Char(','))
    {
        // The file has to be written first: the stations are read while the program is being
        // built, and the tests look at the grid and the message boxes straight after.
        dialogs::writeAll(dialogs::settingsPath(m_dir.path()), settingsWithDx(dxLines));
        return std::make_unique<Kartovia>(m_dir.path(), QStringList(), sep);
    }

  private slots:
    // When this check fails, Qt Test runs none of the other tests, which would have nowhere to put
    // their settings file.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A settings line has six fields, with the letters N/S and E/W in fields of their own. In the
    // working list each letter is joined to its number, so six fields become four: "45" and "n"
    // end up as "45N".
    void loading_data()
    {
        QTest::addColumn<QChar>("sep");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("rows");  // filledRows() after loading
        QTest::addColumn<QStringList>("items"); // items that reached the working list
        QTest::addColumn<int>("notLoaded");     // lines named in a warning and kept for the file

        QTest::newRow("abc, Somewhere, 45, n, 5, e")
            << QChar(u',') << QStringList{"abc\tSomewhere\t45\tn\t5\te"}
            << QStringList{"1: ABC|Somewhere|45|N|5|E"} << QStringList{"ABC\tSomewhere\t45N\t5E"}
            << 0;
        // The decimal sign follows the system on loading: with a comma system 48.85 becomes 48,85
        // both in the grid and in the list item.
        QTest::newRow("points on a comma system")
            << QChar(u',') << QStringList{"K1\tX\t48.85\tN\t2.5\tE"}
            << QStringList{"1: K1|X|48,85|N|2,5|E"} << QStringList{"K1\tX\t48,85N\t2,5E"} << 0;
        QTest::newRow("commas on a point system")
            << QChar(u'.') << QStringList{"K1\tX\t48,85\tS\t2,5\tW"}
            << QStringList{"1: K1|X|48.85|S|2.5|W"} << QStringList{"K1\tX\t48.85S\t2.5W"} << 0;
        // Four different faults: a double letter, a space after the E, an empty first field and a
        // number that is not one. The good fifth line still lands in row 5, so a line keeps its
        // own position and does not move up into the gap.
        QTest::newRow("faulty lines leave their rows empty")
            << QChar(u',')
            << QStringList{"K1\tX\t1\tNN\t1\tE", "K2\tY\t2\tN\t2\tE ", "\tK3\t3\tN\t3\tE",
                           "K4\tZ\t4\tN\tabc\tE", "K5\tV\t5\ts\t5\tw"}
            << QStringList{"5: K5|V|5|S|5|W"} << QStringList{"K5\tV\t5S\t5W"} << 4;
        // The lines after the empty one are counted as not loaded, but the empty line itself is
        // not: K3 gives the 1 here.
        QTest::newRow("an empty line stops the loading")
            << QChar(u',') << QStringList{"K1\tX\t1\tN\t1\tE", "", "K3\tY\t3\tN\t3\tE"}
            << QStringList{"1: K1|X|1|N|1|E"} << QStringList{"K1\tX\t1N\t1E"} << 1;
    }
    // Follows each line to its three destinations: the grid, the working list with the list box
    // that shows it, and the lines kept for the settings file.
    void loading()
    {
        QFETCH(QChar, sep);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, items);
        QFETCH(int, notLoaded);
        auto k = start(lines, sep);
        if (notLoaded == 0) {
            QVERIFY(k->boxes.shown.empty());
        } else {
            // One warning names how many lines were not loaded; they go back to the file.
            QCOMPARE(k->boxes.shown.size(), std::size_t(1));
            QCOMPARE(k->boxes.shown[0].kind, kv::BoxKind::Warning);
            QVERIFY2(k->boxes.shown[0].text.contains(QString::number(notLoaded)),
                     qPrintable(k->boxes.shown[0].text));
            // The lines for the file are the loaded rows plus those refused. In the row with
            // faulty lines that is 1 + 4 = 5, so a station the program cannot use is not lost when
            // the settings are written.
            QCOMPARE(k->myDx().settingsLines().size(), rows.size() + notLoaded);
        }
        QCOMPARE(filledRows(k->myDx().cells()), rows);
        const QStringList &list = k->azimuth().workingList().rows();
        // 566 is the size of the built-in table, to which each loaded station adds one item.
        QCOMPARE(list.size(), 566 + items.size());
        for (const QString &item : items)
            QVERIFY2(list.contains(item), qPrintable(item));
        // The list the user sees is the working list, in order.
        QCOMPARE(k->azimuth().dxList->count(), list.size());
        // The loop above has already proved that the item is in the list, so indexOf cannot give
        // -1 here and the list box has an item at that index.
        QCOMPARE(k->azimuth().dxList->item(list.indexOf(items.value(0)))->text(), items.value(0));
    }

    // A hand-edited file with more stations than the grid has rows: the first 99 load, the
    // others are named in a warning and kept in the file.
    void moreLinesThanRows()
    {
        QStringList lines;
        // With 120 lines for 99 rows, 120 - 99 = 21 lines are left over, the number the warning
        // must name.
        for (int i = 1; i <= 120; ++i)
            lines << QStringLiteral("K%1\tX\t1\tN\t1\tE").arg(i);
        auto k = start(lines);
        const MyDxGrid grid = k->myDx().cells();
        // Index 98 is the last of the 99 rows; K100 is the first station that must not reach the
        // list.
        QCOMPARE(grid.rows[98][0], QStringLiteral("K99"));
        QCOMPARE(k->azimuth().workingList().size(), 566 + 99);
        QVERIFY(!k->azimuth().workingList().rows().contains("K100\tX\t1N\t1E"));
        QCOMPARE(k->boxes.shown.size(), std::size_t(1));
        QVERIFY2(k->boxes.shown[0].text.contains(QLatin1String("21")),
                 qPrintable(k->boxes.shown[0].text));
        // The lines that did not fit come back behind the loaded ones, so all 120 are there in
        // their first order.
        QCOMPARE(k->myDx().settingsLines(), lines);
    }

    // The expected cells are given for refused rows too, because OK rewrites what it can even when
    // it refuses: 48.5 becomes 48,5 although the X beside it is an error.
    void ok_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QChar>("sep");
        QTest::addColumn<QStringList>("cells");    // of the third row
        QTest::addColumn<QStringList>("expected"); // of the third row after OK
        QTest::addColumn<int>("errorColumn");      // -1: accepted
        QTest::addColumn<QString>("message");

        QTest::newRow("point written as comma, letters in capitals")
            << "" << QChar(u',') << QStringList{"K1", "X", "48.85", "n", "2.5", "e"}
            << QStringList{"K1", "X", "48,85", "N", "2,5", "E"} << -1 << "";
        QTest::newRow("comma written as point")
            << "" << QChar(u'.') << QStringList{"K1", "X", "48,85", "s", "2,5", "w"}
            << QStringList{"K1", "X", "48.85", "S", "2.5", "W"} << -1 << "";
        QTest::newRow("X in N/S") << "" << QChar(u',')
                                  << QStringList{"K1", "X", "48.5", "X", "2", "E"}
                                  << QStringList{"K1", "X", "48,5", "X", "2", "E"} << 3 << "N ou S";
        QTest::newRow("X in N/S, English")
            << "E" << QChar(u',') << QStringList{"K1", "X", "48", "X", "2", "E"}
            << QStringList{"K1", "X", "48", "X", "2", "E"} << 3 << "N or S";
        // The cell made current is the first one missing. COUNTRY in column 1 is filled, so the
        // error points at column 0.
        QTest::newRow("only COUNTRY")
            << "" << QChar(u',') << QStringList{"", "Somewhere", "", "", "", ""}
            << QStringList{"", "Somewhere", "", "", "", ""} << 0
            << "Renseignez tous les champs d'un DX , svp";
        // French chosen by the user has another wording than the French shown before any choice,
        // so both need a row of their own.
        QTest::newRow("only COUNTRY, French")
            << "F" << QChar(u',') << QStringList{"", "Somewhere", "", "", "", ""}
            << QStringList{"", "Somewhere", "", "", "", ""} << 0
            << "SVP, remplissez chaque champ d'un DX";
        // A number with both signs cannot be put right, so it stays as typed.
        QTest::newRow("wrong number")
            << "" << QChar(u',') << QStringList{"K1", "X", "48,85.1", "N", "2", "E"}
            << QStringList{"K1", "X", "48,85.1", "N", "2", "E"} << 2 << "Format erroné !";
        QTest::newRow("wrong E/W, English")
            << "E" << QChar(u'.') << QStringList{"K1", "X", "1", "n", "2", "Q"}
            << QStringList{"K1", "X", "1", "N", "2", "Q"} << 5 << "E or W";
    }
    // Fills one good station and one row under test, presses OK and checks either that both
    // stations reached the list or that neither did.
    void ok()
    {
        QFETCH(QString, language);
        QFETCH(QChar, sep);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, expected);
        QFETCH(int, errorColumn);
        QFETCH(QString, message);
        auto k = start({}, sep);
        if (language == QLatin1String("E"))
            k->generator().englishTriggered();
        else if (language == QLatin1String("F"))
            k->generator().frenchTriggered();
        MyDxEditor &dx = k->myDx();
        k->azimuth().myDxTriggered();
        QVERIFY(dx.isVisible());
        fillRow(dx, 0, {"A0", "First", "1", "n", "2", "e"});
        // Row index 1 stays empty on purpose. OK skips such a gap and still takes the third row,
        // unlike the loading of settings lines, which stops at an empty one.
        fillRow(dx, 2, cells);

        dx.okButton->click();

        // The good first row is put into capitals whether or not the third row is then refused.
        QCOMPARE(rowCells(dx.cells(), 0), QStringList({"A0", "First", "1", "N", "2", "E"}));
        QCOMPARE(rowCells(dx.cells(), 2), expected);
        const QStringList &list = k->azimuth().workingList().rows();
        if (errorColumn < 0) {
            QVERIFY(k->boxes.shown.empty());
            QVERIFY(!dx.isVisible());
            // 566 built-in stations plus the two typed in.
            QCOMPARE(list.size(), 568);
            QVERIFY(list.contains("A0\tFirst\t1N\t2E"));
            // Joins number and letter as the list does: 48,85 with N and 2,5 with E give
            // "K1\tX\t48,85N\t2,5E".
            QVERIFY(list.contains(expected[0] + '\t' + expected[1] + '\t' + expected[2] +
                                  expected[3] + '\t' + expected[4] + expected[5]));
        } else {
            QCOMPARE(k->boxes.shown.size(), std::size_t(1));
            QCOMPARE(k->boxes.shown[0].kind, kv::BoxKind::Error);
            QCOMPARE(k->boxes.shown[0].text, message);
            QVERIFY(dx.isVisible());
            QCOMPARE(dx.dxGrid->currentRow(), 2);
            QCOMPARE(dx.dxGrid->currentColumn(), errorColumn);
            QCOMPARE(list.size(), 566); // nothing reached the azimuth window
        }
    }

    // A cell the Windows-1252 settings file cannot hold is refused at OK, in the current language,
    // with the cell in focus; nothing changes until it is written otherwise.
    void okRefusesWhatTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The ó is in Windows-1252 and is not named; only Ł and ź are reported.
        QTest::newRow("Polish country name")
            << "" << 1 << QStringLiteral("Łódź")
            << QStringLiteral("Le fichier de réglages ne peut pas contenir les caractères Łź de "
                              "cette case. Écrivez-la avec d'autres lettres, svp.");
        // The call sign has three Cyrillic А but the message names the letter once, and the plain
        // digit 3 not at all.
        QTest::newRow("Cyrillic call sign, English")
            << "E" << 0 << QStringLiteral("РА3АА")
            << QStringLiteral("The settings file cannot hold the characters РА of this cell. "
                              "Please write it with other letters.");
    }
    void okRefusesWhatTheFileCannotHold()
    {
        QFETCH(QString, language);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto k = start({});
        if (language == QLatin1String("E"))
            k->generator().englishTriggered();
        MyDxEditor &dx = k->myDx();
        k->azimuth().myDxTriggered();
        // This station is good in every other respect and already in its final form, so the only
        // possible refusal is the replaced cell, and the row can be compared unchanged afterwards.
        QStringList cells{"SP5AA", "Lodz", "51,77", "N", "19,46", "E"};
        cells[column] = text;
        fillRow(dx, 1, cells);
        dx.okButton->click();

        QCOMPARE(k->boxes.shown.size(), std::size_t(1));
        QCOMPARE(k->boxes.shown[0].kind, kv::BoxKind::Error);
        QCOMPARE(k->boxes.shown[0].text, message);
        QVERIFY(dx.isVisible());
        QCOMPARE(dx.dxGrid->currentRow(), 1);
        QCOMPARE(dx.dxGrid->currentColumn(), column);
        QCOMPARE(rowCells(dx.cells(), 1), cells);
        QCOMPARE(k->azimuth().workingList().size(), 566);

        // Written with letters the file holds, the station is taken and reaches the file.
        dx.dxGrid->item(1, column)->setText(column == 1 ? "Lodz" : "RA3AA");
        dx.okButton->click();
        // Still one box, the earlier refusal: the second OK raised no new one.
        QCOMPARE(k->boxes.shown.size(), std::size_t(1));
        QVERIFY(!dx.isVisible());
        QCOMPARE(k->azimuth().workingList().size(), 567);
        // The hook is called directly, so the file can be read while the program is still there.
        k->program->hooks.SaveSettings();
        QCOMPARE(dialogs::settingsLines(m_dir.path()).filter("DX=").size(), 1);
    }

    // OK rebuilds the list from the catalogue and the grid, and the call-sign search follows it.
    void okRebuildsTheListAndSearchesAgain()
    {
        auto k = start({"ABC\tSomewhere\t45\tN\t5\tE"});
        kartovia::AzimuthWindow &a = k->azimuth();
        a.show();
        // Typed before any station of that name exists. The text stays in the field, and only a
        // search run again after OK can find the new station.
        QTest::keyClicks(a.callEdit, QStringLiteral("XYZ1"));
        MyDxEditor &dx = k->myDx();
        a.myDxTriggered();
        // Clearing all six cells removes the station that came from the settings file.
        fillRow(dx, 0, {"", "", "", "", "", ""});
        fillRow(dx, 7, {"XYZ1", "Test", "10", "N", "20", "E"});
        dx.okButton->click();
        QVERIFY(!dx.isVisible());
        // A reference, so the checks further down see the list as rebuilt by each OK.
        const kartovia::WorkingList &list = a.workingList();
        // One station went and one came, so the total is 566 + 1 again.
        QCOMPARE(list.size(), 567);
        QVERIFY(!list.rows().contains("ABC\tSomewhere\t45N\t5E"));
        QVERIFY(list.hasSelection());
        QCOMPARE(list.row(list.selectedIndex()), QStringLiteral("XYZ1\tTest\t10N\t20E"));
        QCOMPARE(a.dxList->currentRow(), list.selectedIndex());
        QVERIFY(!a.dxList->isHidden());

        // OK on an empty grid leaves the built-in table only.
        a.myDxTriggered();
        fillRow(dx, 7, {"", "", "", "", "", ""});
        dx.okButton->click();
        QCOMPARE(list.size(), 566);
    }

    // Each way of leaving the editor without OK must have the same result.
    void putBackAsShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Escape while typing") << "Escape while typing";
        QTest::newRow("title bar") << "close";
    }
    void putBackAsShown()
    {
        QFETCH(QString, how);
        auto k = start({"K1\tOne\t1\tN\t1\tE", "K2\tTwo\t2\tS\t2\tW"});
        MyDxEditor &dx = k->myDx();
        k->azimuth().myDxTriggered();
        // Taken after the editor is shown, as this is the state that leaving it has to bring back.
        const MyDxGrid shown = dx.cells();
        const QStringList listBefore = k->azimuth().workingList().rows();

        fillRow(dx, 0, {"K1", "Changed"});
        // Clears only the first cell of K2 and leaves the rest, a row that OK would refuse.
        // Leaving without OK must not check it: no box may appear.
        fillRow(dx, 1, {""});
        fillRow(dx, 5, {"NEW", "Row", "5", "N", "5", "E"});
        // Makes sure the edits really changed the grid; otherwise the comparison at the end would
        // prove nothing.
        QVERIFY(dx.cells() != shown);
        if (how == QLatin1String("Cancel")) {
            // A cell still being typed in is dropped as well.
            QVERIFY(openEditor(dx.dxGrid, 6, 0, QStringLiteral("typed")));
            dx.cancelButton->click();
        } else if (how == QLatin1String("Escape")) {
            // The key goes to the grid with no editor open, unlike the case below where the line
            // edit receives it.
            QTest::keyClick(dx.dxGrid, Qt::Key_Escape);
        } else if (how == QLatin1String("Escape while typing")) {
            QLineEdit *editor = openEditor(dx.dxGrid, 6, 0, QStringLiteral("typed"));
            QVERIFY(editor);
            // One Escape must close the whole window, not merely end the editing of the cell.
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            dx.close();
        }
        QVERIFY(!dx.isVisible());
        QCOMPARE(dx.cells(), shown);
        QCOMPARE(k->azimuth().workingList().rows(), listBefore);
        QVERIFY(k->boxes.shown.empty());
    }

    // Enter while a cell is being typed in presses OK with what the cell shows.
    void enterWhileTypingPressesOk()
    {
        auto k = start({});
        MyDxEditor &dx = k->myDx();
        k->azimuth().myDxTriggered();
        // The N/S cell is left empty, so OK would refuse this row unless the letter still in the
        // editor is taken over first.
        fillRow(dx, 0, {"K1", "X", "1", "", "2", "E"});
        QLineEdit *editor = openEditor(dx.dxGrid, 0, 3, QStringLiteral("n"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(k->boxes.shown.empty());
        QVERIFY(!dx.isVisible());
        QCOMPARE(rowCells(dx.cells(), 0), QStringList({"K1", "X", "1", "N", "2", "E"}));
        QVERIFY(k->azimuth().workingList().rows().contains("K1\tX\t1N\t2E"));
    }

    // Unchecked edits reach the settings file as the grid holds them when the program ends.
    void uncheckedEditsReachTheFile()
    {
        auto k = start({"K1\tOne\t1\tN\t1\tE"});
        MyDxEditor &dx = k->myDx();
        k->azimuth().myDxTriggered();
        fillRow(dx, 3, {"K4", "Four"});
        // The editor stays open: the file must also get text that was never committed by the user.
        QVERIFY(openEditor(dx.dxGrid, 3, 2, QStringLiteral("4.5")));
        k->program->hooks.SaveSettings();
        const QStringList lines = dialogs::settingsLines(m_dir.path());
        // The empty rows between the two stations give no lines. K4 is written with all six
        // fields, the empty ones included, hence the three tabs at its end, and 4.5 keeps its
        // point because no OK has rewritten it.
        QCOMPARE(lines.mid(lines.size() - 2),
                 QStringList({"DX=K1\tOne\t1\tN\t1\tE", "DX=K4\tFour\t4.5\t\t\t"}));
    }

    void languageTexts()
    {
        auto k = start({});
        MyDxEditor &dx = k->myDx();
        // Fetches the header item anew at each call, so it gives the text of the moment.
        auto header = [&] { return dx.dxGrid->horizontalHeaderItem(1)->text(); };
        QCOMPARE(dx.windowTitle(), QStringLiteral("Mes DX"));
        QCOMPARE(header(), QStringLiteral("PAYS"));
        QCOMPARE(dx.cancelButton->text(), QStringLiteral("Annuler")); // no language chosen yet
        k->generator().englishTriggered();
        QCOMPARE(dx.windowTitle(), QStringLiteral("My DX"));
        QCOMPARE(header(), QStringLiteral("COUNTRY"));
        QCOMPARE(dx.cancelButton->text(), QStringLiteral("Cancel"));
        // English was chosen in the generator and French is chosen here in the azimuth window: a
        // choice in either one must reach the editor.
        k->azimuth().frenchTriggered();
        QCOMPARE(dx.windowTitle(), QStringLiteral("Mes DX"));
        QCOMPARE(header(), QStringLiteral("PAYS"));
        QCOMPARE(dx.dxGrid->horizontalHeaderItem(0)->text(), QStringLiteral("CALL"));
        QCOMPARE(dx.cancelButton->text(), QStringLiteral("Annuler"));
    }

    // The editor belongs to the work in the azimuth window, so going back to the generator must
    // not leave it open on the screen.
    void backToTheGeneratorHidesTheEditor()
    {
        auto k = start({});
        k->azimuth().show();
        k->azimuth().myDxTriggered();
        QVERIFY(k->myDx().isVisible());
        k->azimuth().generatorTriggered();
        QVERIFY(!k->myDx().isVisible());
    }
};

// Supplies main() with the QApplication the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDialogsMyDx)
#include "test_dialogs_mydx.moc"
