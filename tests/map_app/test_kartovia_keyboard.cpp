// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia from the keyboard and through a screen reader: every control Tab reaches has a name in
// both languages; the desktop keys work whatever control has the focus (the call-sign box holds
// it most of the time); the menus without a mnemonic in their caption open with Alt and a letter;
// Esc closes the save window.

#include "tests/accessibility/accessible_names.h"
#include "window_harness.h"

#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using harness::Kartovia;
using kartovia::AzimuthWindow;
using kartovia::GeneratorWindow;

namespace
{

QAction *windowAction(QWidget *w, const char *name)
{
    return w->findChild<QAction *>(QString::fromLatin1(name));
}

bool activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace

class TestKartoviaKeyboard : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }

    // Both windows before a language is chosen, in English and in French.
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("callName");
        // Before a language is chosen the design texts are French, and so are the names.
        QTest::newRow("before a language") << QString() << "Indicatif";
        QTest::newRow("English") << "englishAction"
                                 << "Call sign";
        QTest::newRow("French") << "frenchAction"
                                << "Indicatif";
    }
    void everyControlIsNamed()
    {
        QFETCH(QString, item);
        QFETCH(QString, callName);
        Kartovia k;
        GeneratorWindow &c = k.generator();
        AzimuthWindow &a = k.azimuth();
        if (!item.isEmpty())
            windowAction(&a, item.toLatin1().constData())->trigger();
        QCOMPARE(a.callEdit->accessibleName(), callName);
        QVERIFY(!a.callEdit->accessibleDescription().isEmpty());
        QVERIFY(!c.locatorEdit->accessibleName().isEmpty());
        for (QWidget *w : {static_cast<QWidget *>(&c), static_cast<QWidget *>(&a)}) {
            const QStringList unnamed = accessibility::unnamedControls(w);
            QVERIFY2(unnamed.isEmpty(), qPrintable(w->objectName() + QStringLiteral(": ") +
                                                   unnamed.join(QStringLiteral(", "))));
        }
    }

    // The desktop keys reach their items with the focus in the call-sign box, whose own editing
    // keys (Ctrl+E is "end of line" there) would otherwise take them.
    void desktopKeysFromTheCallBox_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("export") << "exportAction" << QKeySequence(Qt::CTRL | Qt::Key_E);
        QTest::newRow("save") << "saveAction" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("quit") << "quitAction" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("help") << "helpAction" << QKeySequence(Qt::Key_F1);
    }
    void desktopKeysFromTheCallBox()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        QVERIFY(activate(&a));
        QAction *act = windowAction(&a, action.toLatin1().constData());
        act->disconnect(&a); // their windows would stop the test: the key reaching it is enough
        QSignalSpy fired(act, &QAction::triggered);
        a.callEdit->setFocus();
        QCOMPARE(QApplication::focusWidget(), a.callEdit);
        QTest::keySequence(a.callEdit, keys);
        QCOMPARE(fired.size(), 1);
    }

    // The generator has the desktop's Ctrl+Q and F1 as the map window has.
    void generatorKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("quit") << "quitAction" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("help") << "helpAction" << QKeySequence(Qt::Key_F1);
    }
    void generatorKeys()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        Kartovia k;
        GeneratorWindow &c = k.generator();
        QVERIFY(activate(&c));
        QAction *act = windowAction(&c, action.toLatin1().constData());
        QVERIFY(act->shortcuts().contains(keys));
        act->disconnect(&c);
        QSignalSpy fired(act, &QAction::triggered);
        c.locatorEdit->setFocus();
        QTest::keySequence(c.locatorEdit, keys);
        QCOMPARE(fired.size(), 1);
    }

    // Options, Spots and Info keep their captions; Alt and their first letter open them. The
    // Satellites menu's mnemonic is its T, Alt+S being the Spots menu's.
    void menusOpenWithAlt_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Options") << "optionsMenu" << QKeySequence(Qt::ALT | Qt::Key_O);
        QTest::newRow("Spots") << "spotFilterMenu" << QKeySequence(Qt::ALT | Qt::Key_S);
        QTest::newRow("Satellites") << "satellitesMenu" << QKeySequence(Qt::ALT | Qt::Key_T);
    }
    void menusOpenWithAlt()
    {
        QFETCH(QString, menu);
        QFETCH(QKeySequence, keys);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        QVERIFY(activate(&a));
        auto *m = a.findChild<QMenu *>(menu);
        QVERIFY(m);
        a.callEdit->setFocus();
        QTest::keySequence(a.callEdit, keys);
        QTRY_VERIFY(m->isVisible());
        QCOMPARE(a.menuBar()->activeAction(), m->menuAction());
        m->close();
    }
    void infoOpensWithAlt()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        QVERIFY(activate(&a));
        QAction *info = windowAction(&a, "infoAction");
        QSignalSpy fired(info, &QAction::triggered);
        info->disconnect(&a);
        QTest::keySequence(a.callEdit, QKeySequence(Qt::ALT | Qt::Key_I));
        QCOMPARE(fired.size(), 1);
    }

  private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestKartoviaKeyboard)
#include "test_kartovia_keyboard.moc"
