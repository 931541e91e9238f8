// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's texts read in a light and a dark colour scheme: each label and button caption has a
// contrast of at least 4.5:1 against its own background, measured on the pixels of both windows
// (every tab of the setup window).

#include "harness.h"
#include "tests/accessibility/contrast.h"

#include "rotator/app/controller_window.h"
#include "rotator/app/setup_window.h"

#include <QApplication>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using harness::Rig;

class TestRotoviaContrast : public QObject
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
        Rig r;
        r.start();
        ControllerWindow &f = r.form();
        f.show();
        // A message shown, as after a failed command.
        emit r.model().statusChanged(QStringLiteral("COM1: no answer"));
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QStringList poorMain = accessibility::poorContrasts(&f);
        QVERIFY2(poorMain.isEmpty(), qPrintable(poorMain.join(QStringLiteral("; "))));
        QVERIFY(!accessibility::textContrasts(&f).isEmpty());

        SetupWindow &s = r.init();
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        for (int tab = 0; tab < s.interfaceTabs->count(); ++tab) {
            s.interfaceTabs->setCurrentIndex(tab);
            const QStringList poor = accessibility::poorContrasts(&s);
            QVERIFY2(poor.isEmpty(), qPrintable(QStringLiteral("tab %1: ").arg(tab) +
                                                poor.join(QStringLiteral("; "))));
        }
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

  private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestRotoviaContrast)
#include "test_rotovia_contrast.moc"
