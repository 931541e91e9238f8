// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's place from the settings file, fitted to the screen's available area.

#include "rotator/core/window_place.h"

#include <QtTest>

#include <climits>

using rotovia::FitWindowPlace;
using rotovia::WindowPlace;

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
        QTest::newRow("huge size")
            << WindowPlace{288, 102, 100000, 100000} << screen << WindowPlace{0, 0, 1920, 1050};
        QTest::newRow("largest integers") << WindowPlace{INT_MAX, INT_MAX, INT_MAX, INT_MAX}
                                          << screen << WindowPlace{0, 0, 1920, 1050};
        QTest::newRow("off the right and bottom")
            << WindowPlace{5000, 3000, 400, 127} << screen << WindowPlace{1520, 923, 400, 127};
        QTest::newRow("off the left and top")
            << WindowPlace{-900, INT_MIN, 400, 127} << screen << WindowPlace{0, 0, 400, 127};
        QTest::newRow("below the minimum")
            << WindowPlace{10, 10, -5, 0} << screen << WindowPlace{10, 10, 381, 90};
        QTest::newRow("second screen to the right")
            << WindowPlace{2000, 100, 400, 127} << QRect(1920, 0, 1280, 1024)
            << WindowPlace{2000, 100, 400, 127};
        QTest::newRow("screen smaller than the minimum")
            << WindowPlace{50, 50, 400, 127} << QRect(0, 0, 320, 80) << WindowPlace{0, 0, 381, 90};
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
};

QTEST_GUILESS_MAIN(TestWindowPlace)
#include "test_window_place.moc"
