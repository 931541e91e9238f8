// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia's texts read in a light and a dark colour scheme: each label and button caption of the
// generator and the map window (a DX chosen, so the readouts speak) has a contrast of at least
// 4.5:1 against its own background, measured on the windows' pixels.

#include "tests/accessibility/contrast.h"
#include "window_harness.h"

#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using harness::Kartovia;

class TestKartoviaContrast : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }

    void textsRead_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void textsRead()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? accessibility::darkPalette()
                                      : QApplication::style()->standardPalette());
        Kartovia k(harness::Options().withArgs({QStringLiteral("JN18DU")}));
        kartovia::GeneratorWindow &c = k.generator();
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const QStringList poorGenerator = accessibility::poorContrasts(&c);
        QVERIFY2(poorGenerator.isEmpty(), qPrintable(poorGenerator.join(QStringLiteral("; "))));

        kartovia::AzimuthWindow &a = k.azimuth();
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        a.callEdit->setText(QStringLiteral("JA1"));
        QVERIFY(!a.shortPathText->text().isEmpty());
        const QList<accessibility::TextContrast> texts = accessibility::textContrasts(&a);
        QVERIFY(texts.size() >= 3); // the caption, both readouts, CALL
        const QStringList poor = accessibility::poorContrasts(&a);
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

  private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestKartoviaContrast)
#include "test_kartovia_contrast.moc"
