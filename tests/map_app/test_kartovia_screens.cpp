// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia's windows on small screens and at high scale factors, placed by the program itself
// (no window manager shrinks them): the generator window and the azimuth window lie within the
// screen's available area, at the first start, with a saved map, and with a place remembered
// from a larger screen; every control of the azimuth window is inside it. The screen is given by
// KV_SCREEN ("<width>x<height>_<scale>", device pixels and Qt's scale factor); the program runs
// once per screen on the offscreen platform made that size.

#include "window_harness.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using harness::Kartovia;
using harness::Options;
using kartovia::AzimuthWindow;

namespace
{

QString placeText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestKartoviaScreens : public QObject
{
    Q_OBJECT

  private slots:
    // The platform is the screen the test was started for: otherwise the cases below would
    // pass on a large screen without showing anything.
    void screenIsTheOneAskedFor()
    {
        const QStringList parts =
            qEnvironmentVariable("KV_SCREEN").split(QRegularExpression("[x_]"));
        QCOMPARE(parts.size(), 3);
        const double scale = parts[2].toDouble();
        const QSize device = QGuiApplication::primaryScreen()->geometry().size() * scale;
        QCOMPARE(device, QSize(parts[0].toInt(), parts[1].toInt()));
    }

    void generatorFitsAtFirstStart()
    {
        Kartovia k;
        kartovia::GeneratorWindow &g = k.generator();
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY2(available().contains(g.frameGeometry()),
                 qPrintable(placeText(g.frameGeometry()) + " in " + placeText(available())));
    }

    void azimuthWindowFits_data()
    {
        QTest::addColumn<QRect>("remembered");
        QTest::newRow("default place") << QRect(0, 0, 860, 683);
        QTest::newRow("beside the generator") << QRect(820, 0, 860, 683);
        QTest::newRow("from a larger screen") << QRect(900, 400, 1500, 1100);
        QTest::newRow("beyond the screen") << QRect(5000, 4000, 860, 683);
    }
    void azimuthWindowFits()
    {
        QFETCH(QRect, remembered);
        Kartovia k(Options().withBefore([&](kartovia::KartoviaProgram &p) {
            p.state.AzimutLeft = remembered.x();
            p.state.AzimutTop = remembered.y();
            p.state.AzimutWidth = remembered.width();
            p.state.AzimutHeight = remembered.height();
        }));
        AzimuthWindow &a = k.azimuth();
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QVERIFY2(available().contains(a.frameGeometry()),
                 qPrintable(placeText(a.frameGeometry()) + " in " + placeText(available())));
        // Every control inside the window, without scrolling on the screens the window is made
        // for (1366 x 768 at 1, 1600 x 1000 at 2); on a smaller one (1280 x 720 at 1.5, 480
        // logical pixels high less the frame) the window may scroll, its controls reachable.
        const bool mayScroll = qEnvironmentVariable("KV_SCREEN") == QLatin1String("1280x720_1.5");
        QWidget *within = &a;
        if (mayScroll) {
            within = a.scrollArea->widget();
        } else {
            QTRY_COMPARE(a.scrollArea->verticalScrollBar()->maximum(), 0);
            QCOMPARE(a.scrollArea->horizontalScrollBar()->maximum(), 0);
        }
        const QString outside = harness::firstControlOutside(within, harness::azimuthControls(a));
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }
};

int main(int argc, char **argv)
{
    // The offscreen platform with one screen of the size asked for, before Qt starts.
    const QStringList parts = qEnvironmentVariable("KV_SCREEN").split(QRegularExpression("[x_]"));
    if (parts.size() != 3) {
        std::fprintf(stderr, "KV_SCREEN must be <width>x<height>_<scale>\n");
        return 2;
    }
    const double scale = parts[2].toDouble();
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(QStringLiteral("{\"screens\": [{\"name\": \"Offscreen\", \"x\": 0, \"y\": 0, "
                           "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                           "\"logicalBaseDpi\": 96}]}")
                .arg(parts[0], parts[1])
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    QApplication app(argc, argv);
    TestKartoviaScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_kartovia_screens.moc"
