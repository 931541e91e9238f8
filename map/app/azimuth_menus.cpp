// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_menus.h"

#include "common/program_translator.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace kartovia
{

void AzimuthMenus::buildMenus(QMenuBar *bar, QWidget *window)
{
    bar->setObjectName(QStringLiteral("mainMenu"));
    // The design texts are French whatever the language in force (a language read from the
    // settings file is already in force): the first refresh puts the chosen language's texts in
    // their place. Where they differ from the chosen French, they are entries of their own.
    const kv::ScopedLanguage design(kv::Language::French);
    auto action = [](QMenu *menu, const char *name, const QString &text) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto menu = [bar](const char *name, const QString &title) {
        QMenu *m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    fileMenu = menu("fileMenu", QCoreApplication::translate("kartovia::AzimuthMenus", "&File",
                                                            "before a language is chosen"));
    saveAction =
        action(fileMenu, "saveAction",
               QCoreApplication::translate("kartovia::AzimuthMenus", "&Save this azimuth map",
                                           "before a language is chosen"));
    exportAction = action(fileMenu, "exportAction",
                          QCoreApplication::translate("kartovia::AzimuthMenus", "Export map…"));
    generatorAction =
        action(fileMenu, "generatorAction",
               QCoreApplication::translate("kartovia::AzimuthMenus", "&Back to map generator",
                                           "before a language is chosen"));
    myDxAction = action(fileMenu, "myDxAction",
                        QCoreApplication::translate("kartovia::AzimuthMenus", "Mana&ge my DX",
                                                    "before a language is chosen"));
    quitAction = action(fileMenu, "quitAction",
                        QCoreApplication::translate("kartovia::AzimuthMenus", "Quit"));

    optionsMenu = menu("optionsMenu", QStringLiteral("Options"));
    unitMenu = optionsMenu->addMenu(QCoreApplication::translate("kartovia::AzimuthMenus", "&Unit",
                                                                "before a language is chosen"));
    unitMenu->setObjectName(QStringLiteral("unitMenu"));
    kmAction = action(unitMenu, "kmAction", QStringLiteral("Km"));
    kmAction->setCheckable(true);
    kmAction->setChecked(true);
    milesAction = action(unitMenu, "milesAction", QStringLiteral("Mile"));
    milesAction->setCheckable(true);
    axesAction = action(optionsMenu, "axesAction",
                        QCoreApplication::translate("kartovia::AzimuthMenus", "Add &axis",
                                                    "before a language is chosen"));
    circlesAction =
        action(optionsMenu, "circlesAction",
               QCoreApplication::translate("kartovia::AzimuthMenus", "Add equidistant &circles",
                                           "before a language is chosen"));
    greylineAction = action(optionsMenu, "greylineAction",
                            QCoreApplication::translate("kartovia::AzimuthMenus", "Greyline"));
    greylineAction->setCheckable(true);
    shortPathAction =
        action(optionsMenu, "shortPathAction",
               QCoreApplication::translate("kartovia::AzimuthMenus", "Short path to the DX",
                                           "before a language is chosen"));
    shortPathAction->setCheckable(true);
    liveMapAction =
        action(optionsMenu, "liveMapAction",
               QCoreApplication::translate("kartovia::AzimuthMenus", "Live map settings…"));

    languageMenu =
        menu("languageMenu", QCoreApplication::translate("kartovia::AzimuthMenus", "&Language",
                                                         "before a language is chosen"));
    englishAction = action(languageMenu, "englishAction", QStringLiteral("&English"));
    englishAction->setCheckable(true);
    frenchAction = action(languageMenu, "frenchAction", QStringLiteral("&Français"));
    frenchAction->setCheckable(true);

    infoAction = bar->addAction(QStringLiteral("Info"));
    infoAction->setObjectName(QStringLiteral("infoAction"));
    helpMenu = menu("helpMenu", QCoreApplication::translate("kartovia::AzimuthMenus", "&Help",
                                                            "before a language is chosen"));
    helpAction = action(helpMenu, "helpAction",
                        QCoreApplication::translate("kartovia::AzimuthMenus", "&Help",
                                                    "before a language is chosen"));
    aboutAction = action(helpMenu, "aboutAction",
                         QCoreApplication::translate("kartovia::AzimuthMenus", "About Kartovia"));

    // The desktop's usual keys.
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    focusCallAction = new QAction(window);
    focusCallAction->setObjectName(QStringLiteral("focusCallAction"));
    focusCallAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    window->addAction(focusCallAction);
    clearCallAction = new QAction(window);
    clearCallAction->setObjectName(QStringLiteral("clearCallAction"));
    clearCallAction->setShortcut(QKeySequence(Qt::Key_Escape));
    clearCallAction->setShortcutContext(Qt::WidgetShortcut);
}

void AzimuthMenus::addMenuKeys(QMenuBar *bar, QWidget *window, QMenu *spotsMenu)
{
    // Options, Spots and Info keep their captions in both languages (no letter underlined):
    // Alt and a letter open them as the other menus' mnemonics do.
    const auto key = [window](const char *name, QKeyCombination keys) {
        auto *a = new QAction(window);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(keys));
        window->addAction(a);
        return a;
    };
    QObject::connect(key("optionsMenuKey", Qt::ALT | Qt::Key_O), &QAction::triggered, bar,
                     [this, bar] { bar->setActiveAction(optionsMenu->menuAction()); });
    QObject::connect(key("spotsMenuKey", Qt::ALT | Qt::Key_S), &QAction::triggered, bar,
                     [bar, spotsMenu] { bar->setActiveAction(spotsMenu->menuAction()); });
    QObject::connect(key("infoKey", Qt::ALT | Qt::Key_I), &QAction::triggered, infoAction,
                     &QAction::trigger);
}

void AzimuthMenus::setMenuTexts(kv::Language chosen)
{
    const auto say = [](const char *source) {
        return QCoreApplication::translate("kartovia::AzimuthMenus", source);
    };
    languageMenu->setTitle(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "&Language")));
    helpAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "&Help")));
    englishAction->setChecked(chosen == kv::Language::English);
    frenchAction->setChecked(chosen == kv::Language::French);
    fileMenu->setTitle(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "&File")));
    unitMenu->setTitle(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "&Unit")));
    axesAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Add &axis")));
    circlesAction->setText(
        say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Add equidistant &circles")));
    saveAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "&Save this azimuth map")));
    exportAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Export map…")));
    greylineAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Greyline")));
    shortPathAction->setText(
        say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Short path to the DX")));
    liveMapAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Live map settings…")));
    helpMenu->setTitle(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "&Help")));
    aboutAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "About Kartovia")));
    generatorAction->setText(
        say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "&Back to map generator")));
    myDxAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Mana&ge my DX")));
    quitAction->setText(say(QT_TRANSLATE_NOOP("kartovia::AzimuthMenus", "Quit")));
}

} // namespace kartovia
