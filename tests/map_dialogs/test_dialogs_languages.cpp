// SPDX-License-Identifier: GPL-3.0-or-later
// One language at a time: every window and dialog of Kartovia opened in English and in French,
// each text read from the widgets (titles, menus, labels, buttons, headers, list entries of
// combo boxes, the message boxes' titles and buttons and the texts the boxes were given, Qt's
// own file chooser), and none may hold a give-away word of the other language. Also: what the
// call-sign entry chose follows a language switch at once.

#include "dialogs_harness.h"

#include "common/program_translator.h"
#include "common/qt_texts.h"
#include "common/widgets/qt_effects.h"
#include "map/app/export_map_dialog.h"
#include "map/app/readout_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

using dialogs::Kartovia;

namespace
{

// Words that only one language uses; a text of the other language holding one of them is a
// fault. Texts spelled alike in both ("OK", "Info", "Options", "Spots", "Format", "CALL : ",
// "Km", the languages' own names) hold none of them.
const QStringList kFrenchWords = {
    "Quitter", "Annuler",    "Oui",       "Non",      "Erreur",      "Avertissement", "Fichier",
    "Aide",    "Langue",     "carte",     "Carte",    "Enregistrer", "Enregister",    "Retour",
    "Fermer",  "Parcourir",  "Réglages",  "PAYS",     "Unité",       "Chemin",        "Exporter",
    "Ajouter", "Générateur", "Afficher",  "Mes",      "Liste",       "Hôte",          "Cercles",
    "grise",   "Pass",       "propos",    "Cliquer",  "pas",         "non",           "Bandes",
    "Azimut",  "Durée",      "Indicatif", "Couleurs", "Taille",      "Titre",         "Légende"};
const QStringList kEnglishWords = {
    "Quit",     "Cancel",  "Yes",     "No",   "Error",    "Warning", "File",    "Help",
    "Language", "Map",     "map",     "Save", "Back",     "Close",   "Browse",  "Settings",
    "settings", "COUNTRY", "Unit",    "Path", "path",     "Export",  "Add",     "Generator",
    "Display",  "My",      "About",   "Host", "Greyline", "Bands",   "Click",   "the",
    "not",      "pointed", "Colours", "Size", "Title",    "Legend",  "Azimuth", "Range"};

QRegularExpression wordsPattern(const QStringList &words)
{
    QStringList escaped;
    for (const QString &w : words)
        escaped << QRegularExpression::escape(w);
    return QRegularExpression(QStringLiteral("(?<![\\w])(%1)(?![\\w])").arg(escaped.join(u'|')),
                              QRegularExpression::UseUnicodePropertiesOption);
}

void addActions(const QList<QAction *> &actions, QStringList &out)
{
    for (QAction *a : actions) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        out << a->text() << a->toolTip();
        if (QMenu *m = a->menu()) {
            out << m->title();
            addActions(m->actions(), out);
        }
    }
}

// Every text a user can read in the window and its visible children.
QStringList textsOf(QWidget *top)
{
    QStringList out{top->windowTitle()};
    const QList<QWidget *> children = top->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (!w->isVisibleTo(top))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            out << l->text() << l->toolTip();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << b->text() << b->toolTip();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            out << e->placeholderText();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            out << g->title();
        else if (auto *d = qobject_cast<QDockWidget *>(w))
            out << d->windowTitle();
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            if (h->model())
                for (int i = 0; i < h->count(); ++i)
                    out << h->model()->headerData(i, h->orientation()).toString();
        }
    }
    for (QMenuBar *bar : top->findChildren<QMenuBar *>())
        addActions(bar->actions(), out);
    return out;
}

// The texts of the modal window `open` shows, read while it is open; the window is then closed.
QStringList textsOfModal(const std::function<void()> &open)
{
    QStringList seen;
    bool found = false;
    QObject guard; // the polling ends with this function, whatever happened
    auto *poll = new QTimer(&guard);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, &guard, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || found)
            return;
        found = true;
        seen = textsOf(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && !box->buttons().isEmpty())
            box->buttons().first()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll->start();
    open();
    return found ? seen : QStringList{}; // empty: the modal window was never seen
}

// Fails with every text of `texts` that holds a word of `forbidden`.
QString faults(const QString &window, const QStringList &texts, const QRegularExpression &forbidden)
{
    QStringList found;
    for (QString text : texts) {
        text.remove(u'&');
        const QRegularExpressionMatch m = forbidden.match(text);
        if (m.hasMatch())
            found << QStringLiteral("%1: \"%2\" (%3)").arg(window, text, m.captured(1));
    }
    return found.join(u'\n');
}

} // namespace

class TestDialogsLanguages : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(QDir::tempPath())); }

    // The give-away lists find what they are meant to find (a list that never matches would let
    // every window pass).
    void giveAwayWordsAreFound()
    {
        const QRegularExpression french = wordsPattern(kFrenchWords);
        const QRegularExpression english = wordsPattern(kEnglishWords);
        QVERIFY(french.match(QStringLiteral("Quitter")).hasMatch());
        QVERIFY(french.match(QStringLiteral("Réglages des spots...")).hasMatch());
        QVERIFY(french.match(QStringLiteral("<=Direct          Long Pass =>")).hasMatch());
        QVERIFY(english.match(QStringLiteral("Cancel")).hasMatch());
        QVERIFY(english.match(QStringLiteral("<=Direct          Long Path =>")).hasMatch());
        // Whole words only: "Azimuth" is not "Azimut", "Mesure" not "Mes", "Nord" not "No".
        QVERIFY(!french.match(QStringLiteral(" Azimuth = ")).hasMatch());
        QVERIFY(!french.match(QStringLiteral("Mesure")).hasMatch());
        QVERIFY(!english.match(QStringLiteral("Nord")).hasMatch());
        QVERIFY(!english.match(QStringLiteral(" Azimut = ")).hasMatch());
    }

    void everyWindowSpeaksOneLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("French") << false;
    }
    void everyWindowSpeaksOneLanguage()
    {
        QFETCH(bool, english);
        const QRegularExpression forbidden = wordsPattern(english ? kFrenchWords : kEnglishWords);
        QTemporaryDir dir;
        Kartovia k(dir.path());
        // Qt's texts follow the program's language as the program installs them.
        kv::QtTextsInLanguage qtTexts(
            [&k] { return k.state().LanguageCode != QLatin1String("E"); });
        QVERIFY2(qtTexts.frenchFound(), "Qt's French catalogue (qt6-translations-l10n)");
        QCoreApplication::installTranslator(&qtTexts);
        if (english)
            k.generator().englishTriggered();
        else
            k.generator().frenchTriggered();
        QString found;
        auto check = [&](const QString &window, const QStringList &texts) {
            const QString f = faults(window, texts, forbidden);
            if (!f.isEmpty())
                found += f + u'\n';
        };

        k.generator().show();
        check(QStringLiteral("generator"), textsOf(&k.generator()));

        kartovia::AzimuthWindow &a = k.azimuth();
        a.show();
        // Readouts, status and what the entry chose hold texts too.
        a.callEdit->setText(QStringLiteral("W1AW/MM"));
        QVERIFY(!a.choiceText->text().isEmpty());
        auto *spotList = a.findChild<QAction *>(QStringLiteral("spotListAction"));
        QVERIFY(spotList);
        if (!spotList->isChecked())
            spotList->trigger();
        check(QStringLiteral("azimuth window"), textsOf(&a));

        a.saveAction->trigger();
        QVERIFY(k.save().isVisible());
        check(QStringLiteral("save dialog"), textsOf(&k.save()));
        // Qt's own file chooser behind Browse speaks it too.
        const QStringList chooser = textsOfModal([&] { k.save().browseButton->click(); });
        QVERIFY(!chooser.isEmpty());
        check(QStringLiteral("file chooser"), chooser);
        k.save().cancelButton->click();

        a.myDxAction->trigger();
        QVERIFY(k.myDx().isVisible());
        check(QStringLiteral("My DX editor"), textsOf(&k.myDx()));
        k.myDx().cancelButton->click();

        const QStringList spots = textsOfModal([&] { k.program->hooks.EditSpotsSettings(); });
        QVERIFY(!spots.isEmpty());
        check(QStringLiteral("spots dialog"), spots);
        const QStringList satellites = textsOfModal([&] { k.program->hooks.EditSatellites(); });
        QVERIFY(!satellites.isEmpty());
        check(QStringLiteral("satellites dialog"), satellites);
        const QStringList liveMap = textsOfModal([&] { k.program->hooks.EditLiveMapSettings(); });
        QVERIFY(!liveMap.isEmpty());
        check(QStringLiteral("live map dialog"), liveMap);
        const QStringList exporting = textsOfModal([&] { a.exportTriggered(); });
        QVERIFY(!exporting.isEmpty());
        check(QStringLiteral("export dialog"), exporting);

        // The real message boxes, answering in the program's language.
        kv::QtMessageBoxes boxes(QStringLiteral("Kartovia"));
        boxes.followProgramLanguage();
        for (kv::BoxKind kind : {kv::BoxKind::Error, kv::BoxKind::Warning, kv::BoxKind::Information,
                                 kv::BoxKind::Confirmation}) {
            const QStringList texts = textsOfModal([&] {
                boxes.show(kind, k.state().SaveQuestion,
                           {kv::BoxButton::Yes, kv::BoxButton::No, kv::BoxButton::Cancel,
                            kv::BoxButton::Ok});
            });
            QVERIFY(texts.size() > 4); // title, text and the buttons were read
            check(QStringLiteral("message box"), texts);
        }

        // The boxes the windows asked for (the Info box, any refusal) in the program's words.
        a.infoTriggered();
        QVERIFY(!k.boxes.shown.empty());
        QStringList boxTexts;
        for (const auto &shown : k.boxes.shown)
            boxTexts << shown.text;
        check(QStringLiteral("box text"), boxTexts);

        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // The titles and buttons of the message boxes: French until English is chosen.
    void messageBoxWords_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("titles");  // Error, Warning, Information, Confirmation
        QTest::addColumn<QStringList>("buttons"); // Ok, Cancel, Yes, No
        QTest::newRow("French") << false
                                << QStringList{"Erreur", "Avertissement", "Information",
                                               "Confirmation"}
                                << QStringList{"OK", "Annuler", "&Oui", "&Non"};
        QTest::newRow("English") << true
                                 << QStringList{"Error", "Warning", "Information", "Confirmation"}
                                 << QStringList{"OK", "Cancel", "&Yes", "&No"};
    }
    void messageBoxWords()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, buttons);
        const kv::BoxKind kinds[] = {kv::BoxKind::Error, kv::BoxKind::Warning,
                                     kv::BoxKind::Information, kv::BoxKind::Confirmation};
        const kv::BoxButton kinds2[] = {kv::BoxButton::Ok, kv::BoxButton::Cancel,
                                        kv::BoxButton::Yes, kv::BoxButton::No};
        const kv::ScopedLanguage language(english ? kv::Language::English : kv::Language::French);
        const kv::BoxWords words = kv::BoxWords::ProgramLanguage;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(kv::boxTitle(kinds[i], QStringLiteral("Kartovia"), words), titles[i]);
            QCOMPARE(kv::buttonCaption(kinds2[i], words), buttons[i]);
        }
        QCOMPARE(kv::boxTitle(kv::BoxKind::Plain, QStringLiteral("Kartovia"), words),
                 QStringLiteral("Kartovia"));

        // A real box asks the language at its showing; unset, it stays French.
        kv::QtMessageBoxes boxes(QStringLiteral("Kartovia"));
        QStringList seen = textsOfModal(
            [&] { boxes.show(kv::BoxKind::Error, QStringLiteral("x"), {kv::BoxButton::Cancel}); });
        QVERIFY2(seen.contains(QStringLiteral("Erreur")) &&
                     seen.contains(QStringLiteral("Annuler")),
                 qPrintable(seen.join(u'|')));
        boxes.followProgramLanguage();
        seen = textsOfModal(
            [&] { boxes.show(kv::BoxKind::Error, QStringLiteral("x"), {kv::BoxButton::Cancel}); });
        QVERIFY2(seen.contains(titles[0]) && seen.contains(buttons[1]),
                 qPrintable(seen.join(u'|')));
    }

    // What the call-sign entry chose ("Maritime mobile…", a country and its area) changes
    // language with the switch, not only at the next keystroke; so does "map point".
    void choiceFollowsTheLanguageAtOnce_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("differs"); // the two languages word it differently
        QTest::newRow("maritime mobile") << "W1AW/MM" << true;
        QTest::newRow("aeronautical mobile") << "F5XYZ/AM" << true;
        QTest::newRow("not a locator after the call") << "F5XYZ 12" << true;
        QTest::newRow("catalogue row") << "JA1ABC" << false;
        QTest::newRow("locator") << "F5XYZ JN03" << false;
    }
    void choiceFollowsTheLanguageAtOnce()
    {
        QFETCH(QString, call);
        QFETCH(bool, differs);
        QTemporaryDir dir;
        Kartovia k(dir.path());
        kartovia::AzimuthWindow &a = k.azimuth();
        k.generator().englishTriggered();
        a.show();
        a.callEdit->setText(call);
        const QString english = a.choiceText->text();
        QVERIFY(!english.isEmpty());

        a.frenchTriggered();
        const QString afterSwitch = a.choiceText->text();
        // The same call typed anew in French: what the switch must already show.
        a.callEdit->clear();
        a.callEdit->setText(call);
        QCOMPARE(afterSwitch, a.choiceText->text());
        if (differs)
            QVERIFY2(afterSwitch != english, qPrintable(english));

        a.englishTriggered();
        QCOMPARE(a.choiceText->text(), english);
    }

    void mapPointFollowsTheLanguage()
    {
        QTemporaryDir dir;
        Kartovia k(dir.path());
        kartovia::AzimuthWindow &a = k.azimuth();
        k.generator().englishTriggered();
        a.show();
        a.mapDoubleClicked(45.0, 10.0);
        QCOMPARE(a.readouts().status(), QStringLiteral("map point"));
        a.frenchTriggered();
        QCOMPARE(a.readouts().status(), QStringLiteral("point de la carte"));
        a.englishTriggered();
        QCOMPARE(a.readouts().status(), QStringLiteral("map point"));
    }
};

QTEST_MAIN(TestDialogsLanguages)
#include "test_dialogs_languages.moc"
