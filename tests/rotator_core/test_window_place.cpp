// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's place from the settings file, fitted to the screen's available area, and its
// place at a first start, beside Kartovia's first windows.

#include "rotator/core/window_place.h"

#include <QtTest>

#include <climits>

using rotovia::FirstStartPlace;
using rotovia::FitWindowPlace;
using rotovia::WindowPlace;

// Checks two placement calculations on plain rectangles, without opening a window or asking for a
// real screen. FitWindowPlace takes a wanted place, the available area and a minimum size, and its
// results are compared exactly; FirstStartPlace is given only a client size and the area, so its
// result is checked by rules on overlap and containment. The declaration lets WindowPlace be a
// table column and must stand outside any namespace.
Q_DECLARE_METATYPE(WindowPlace)

class TestWindowPlace : public QObject
{
    Q_OBJECT
  private slots:
    void fit_data()
    {
        QTest::addColumn<WindowPlace>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<WindowPlace>("expected");
        const QRect screen(0, 0, 1920, 1050); // below a 30-pixel panel
        QTest::newRow("inside: unchanged")
            << WindowPlace{288, 102, 400, 127} << screen << WindowPlace{288, 102, 400, 127};
        // The size is cut to the area first; a window as large as the area then fits only at its
        // top-left corner.
        QTest::newRow("huge size")
            << WindowPlace{288, 102, 100000, 100000} << screen << WindowPlace{0, 0, 1920, 1050};
        // With these values a plain left plus width would overflow an int, yet the result must
        // equal that for any oversized window.
        QTest::newRow("largest integers") << WindowPlace{INT_MAX, INT_MAX, INT_MAX, INT_MAX}
                                          << screen << WindowPlace{0, 0, 1920, 1050};
        // The window moves just far enough to fit: 1920 - 400 = 1520 and 1050 - 127 = 923.
        QTest::newRow("off the right and bottom")
            << WindowPlace{5000, 3000, 400, 127} << screen << WindowPlace{1520, 923, 400, 127};
        QTest::newRow("off the left and top")
            << WindowPlace{-900, INT_MIN, 400, 127} << screen << WindowPlace{0, 0, 400, 127};
        QTest::newRow("below the minimum")
            << WindowPlace{10, 10, -5, 0} << screen << WindowPlace{10, 10, 381, 90};
        // Limits count from the area's own corner, so a left of 2000 is valid here although it
        // exceeds the width of 1280.
        QTest::newRow("second screen to the right")
            << WindowPlace{2000, 100, 400, 127} << QRect(1920, 0, 1280, 1024)
            << WindowPlace{2000, 100, 400, 127};
        // The minimum size wins over the area, so the window reaches past the right and bottom
        // edges while its top-left corner stays visible.
        QTest::newRow("screen smaller than the minimum")
            << WindowPlace{50, 50, 400, 127} << QRect(0, 0, 320, 80) << WindowPlace{0, 0, 381, 90};
        // An empty area limits neither position nor width, but the minimum still applies and
        // raises the height from 10 to 90.
        QTest::newRow("no screen known")
            << WindowPlace{-50, 7000, 100000, 10} << QRect() << WindowPlace{-50, 7000, 100000, 90};
    }
    void fit()
    {
        QFETCH(WindowPlace, wanted);
        QFETCH(QRect, available);
        QFETCH(WindowPlace, expected);
        const WindowPlace got = FitWindowPlace(wanted, available, QSize(381, 90));
        QCOMPARE(got.Left, expected.Left);
        QCOMPARE(got.Top, expected.Top);
        QCOMPARE(got.Width, expected.Width);
        QCOMPARE(got.Height, expected.Height);
    }

    // Without a saved place Rotovia stays clear of Kartovia's first windows (top-left corner,
    // 860 x 683 and their frames) whenever the screen leaves room, and always inside the area.
    void firstStart_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("roomBeside"); // the screen leaves room beside Kartovia
        QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << true;
        QTest::newRow("1366 x 768 below a 27-pixel panel") << QRect(0, 27, 1366, 741) << true;
        QTest::newRow("1366 x 768, panel on the left") << QRect(48, 0, 1318, 768) << true;
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << true;
        QTest::newRow("1024 x 1024: below") << QRect(0, 0, 1024, 1024) << true;
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << true;
        QTest::newRow("second screen right of the first") << QRect(1920, 0, 1366, 768) << true;
        QTest::newRow("1024 x 768: no room") << QRect(0, 0, 1024, 768) << false;
        QTest::newRow("800 x 600: no room") << QRect(0, 0, 800, 600) << false;
    }
    void firstStart()
    {
        QFETCH(QRect, available);
        QFETCH(bool, roomBeside);
        const QSize client(400, 127);
        const WindowPlace p = FirstStartPlace(client, available);
        QCOMPARE(QSize(p.Width, p.Height), client);
        // The window with its frame, and Kartovia's windows with theirs.
        const QRect rotovia(p.Left, p.Top, client.width() + 16, client.height() + 48);
        const QRect kartovia(available.topLeft(), QSize(860 + 16, 683 + 48));
        const auto text = [&] {
            return QStringLiteral("%1,%2 in %3,%4 %5x%6")
                .arg(p.Left)
                .arg(p.Top)
                .arg(available.x())
                .arg(available.y())
                .arg(available.width())
                .arg(available.height());
        };
        QVERIFY2(available.contains(rotovia), qPrintable(text()));
        if (roomBeside)
            QVERIFY2(!rotovia.intersects(kartovia), qPrintable(text()));
        else // the top-right corner: Kartovia's readouts and call-sign box are along its bottom
            QVERIFY2(rotovia.topRight() == available.topRight(), qPrintable(text()));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlace)
#include "test_window_place.moc"
