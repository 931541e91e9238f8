// SPDX-License-Identifier: GPL-3.0-or-later
// The readouts from across the room: on a 1600 x 1000 screen, the map window maximised shows the
// short path, long path and antenna in the margin beside the map's disc with digits at least
// 28 pixels high (measured on its pixels), and says unknown as "---"; at the default size the
// big readout is not there.

#include "tests/accessibility/contrast.h"
#include "window_harness.h"

#include "map/app/azimuth_window.h"
#include "map/app/readout_panel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using harness::Kartovia;

namespace
{

// The height of the first run of rows holding ink (text pixels against the most frequent colour).
int firstLineInkHeight(QWidget *w)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    int first = -1;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = accessibility::contrastRatio(image.pixel(x, y), background) > 3.0;
        if (ink && first < 0)
            first = y;
        if (!ink && first >= 0)
            return y - first;
    }
    return first < 0 ? 0 : image.height() - first;
}

} // namespace

class TestKartoviaBigReadouts : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
    }

    void largeDigitsWhenMaximised()
    {
        Kartovia k;
        kartovia::AzimuthWindow &a = k.azimuth();
        a.findChild<QAction *>(QStringLiteral("englishAction"))->trigger();
        a.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QTRY_VERIFY(a.width() >= 1500);
        QLabel *big = a.readouts().bigAzimuthText;
        QVERIFY(big->isVisible());
        QVERIFY2(big->text().startsWith(QStringLiteral("SP ---")), qPrintable(big->text()));
        a.callEdit->setText(QStringLiteral("JA1"));
        // The short and long path differ by 180 degrees, as the readouts under the map say.
        const QStringList lines = big->text().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 2, qPrintable(big->text()));
        const int sp = lines[0].section(QLatin1Char(' '), 1).chopped(1).toInt();
        const int lp = lines[1].section(QLatin1Char(' '), 1).chopped(1).toInt();
        QCOMPARE((sp + 180) % 360, lp);
        QVERIFY2(a.shortPathText->text().contains(QString::number(sp)),
                 qPrintable(a.shortPathText->text()));
        // Not over the disc: inside the margin at the left of the map.
        const double side = std::min(a.mapImage->width(), a.mapImage->height());
        QVERIFY(big->geometry().right() < (a.mapImage->width() - side) / 2);
        const int digits = firstLineInkHeight(big);
        qInfo("big azimuth digits: %d px high", digits);
        QVERIFY2(digits >= 28, qPrintable(QStringLiteral("%1 px").arg(digits)));
        // Back at the default size there is no margin and no big readout.
        a.showNormal();
        a.resize(860, 683);
        QTRY_VERIFY(!big->isVisible());
    }

  private:
    QTemporaryDir m_runtime;
};

int main(int argc, char **argv)
{
    // One offscreen screen of 1600 x 1000 at scale 1, before Qt starts.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write("{\"screens\": [{\"name\": \"Offscreen\", \"x\": 0, \"y\": 0, \"width\": 1600, "
            "\"height\": 1000, \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestKartoviaBigReadouts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_kartovia_big_readouts.moc"
