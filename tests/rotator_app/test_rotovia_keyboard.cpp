// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia from the keyboard and through a screen reader: every control Tab reaches has a name in
// both languages, the step pair takes the focus and the arrow keys step the azimuth, Ctrl+Q quits
// as F4 does, Esc closes the setup window.

#include "harness.h"
#include "tests/accessibility/accessible_names.h"

#include "rotator/app/controller_window.h"
#include "rotator/app/setup_window.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using harness::Rig;

class TestRotoviaKeyboard : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }

    // Both windows, both languages: no control without a name, and the names follow the language.
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("upName");
        QTest::newRow("English") << "englishAction"
                                 << "Azimuth up";
        QTest::newRow("French") << "frenchAction"
                                << "Azimut plus";
    }
    void everyControlIsNamed()
    {
        QFETCH(QString, item);
        QFETCH(QString, upName);
        Rig r;
        r.start();
        ControllerWindow &f = r.form();
        f.findChild<QAction *>(item)->trigger();
        QCOMPARE(f.stepUpButton->accessibleName(), upName);
        QVERIFY(!f.stepUpButton->accessibleDescription().isEmpty());
        const QStringList unnamedMain = accessibility::unnamedControls(&f);
        QVERIFY2(unnamedMain.isEmpty(), qPrintable(unnamedMain.join(QStringLiteral(", "))));
        r.init().show();
        const QStringList unnamedSetup = accessibility::unnamedControls(&r.init());
        QVERIFY2(unnamedSetup.isEmpty(), qPrintable(unnamedSetup.join(QStringLiteral(", "))));
        // The lamp says whether it is lit.
        QVERIFY(f.lampOnImage->accessibleName() != f.lampOffImage->accessibleName());
    }

    // Tab reaches the step pair, then the panel's buttons; the arrows step the azimuth.
    void stepsFromTheKeyboard()
    {
        Rig r;
        r.start();
        ControllerWindow &f = r.form();
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(f.stepUpButton->focusPolicy() & Qt::TabFocus);
        QVERIFY(f.stepDownButton->focusPolicy() & Qt::TabFocus);
        QCOMPARE(f.stepUpButton->nextInFocusChain(), f.stepDownButton);
        QCOMPARE(f.stepDownButton->nextInFocusChain(), f.manButton);
        f.stepUpButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), f.stepUpButton);

        QCOMPARE(f.azimuthDisplay->text(), QStringLiteral("0"));
        QTest::keyClick(f.stepUpButton, Qt::Key_Up);
        QCOMPARE(f.azimuthDisplay->text(), QStringLiteral("1"));
        QCOMPARE(f.azimuthEdit->text(), QStringLiteral("1"));
        // Space on the focused button steps as a click does.
        QTest::keyClick(f.stepUpButton, Qt::Key_Space);
        QCOMPARE(f.azimuthDisplay->text(), QStringLiteral("2"));
        // Down twice comes back where it started, whatever control has the focus.
        f.manButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.manButton, Qt::Key_Down);
        QTest::keyClick(f.manButton, Qt::Key_Down);
        QCOMPARE(f.azimuthDisplay->text(), QStringLiteral("0"));
    }

    // Ctrl+Q quits as F4 does.
    void quitKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("F4") << QKeySequence(Qt::Key_F4);
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    }
    void quitKeys()
    {
        QFETCH(QKeySequence, keys);
        Rig r;
        r.start();
        ControllerWindow &f = r.form();
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(f.quitAction->shortcuts().contains(keys));
        QSignalSpy closed(&f, &ControllerWindow::exitSequenceFinished);
        QTest::keySequence(&f, keys);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!f.isVisible());
    }

    void escapeClosesTheSetupWindow()
    {
        Rig r;
        r.start();
        SetupWindow &s = r.init();
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QVERIFY(s.isVisible());
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(!s.isVisible());
    }

  private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestRotoviaKeyboard)
#include "test_rotovia_keyboard.moc"
