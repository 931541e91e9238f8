// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace kartovia
{

void AzimuthMenus::buildMenus(QMenuBar *bar, QWidget *window)
{
    bar->setObjectName(QStringLiteral("mainMenu"));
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

    fileMenu = menu("fileMenu", QStringLiteral("Fichier"));
    saveAction = action(fileMenu, "saveAction", QStringLiteral("Enregistrer la carte azimutale"));
    exportAction = action(fileMenu, "exportAction", QStringLiteral("Exporter la carte…"));
    generatorAction =
        action(fileMenu, "generatorAction", QStringLiteral("Retour au générateur de carte"));
    myDxAction = action(fileMenu, "myDxAction", QStringLiteral("Gérer mes DX"));
    quitAction = action(fileMenu, "quitAction", QStringLiteral("Quitter"));

    optionsMenu = menu("optionsMenu", QStringLiteral("Options"));
    unitMenu = optionsMenu->addMenu(QStringLiteral("Unité"));
    unitMenu->setObjectName(QStringLiteral("unitMenu"));
    kmAction = action(unitMenu, "kmAction", QStringLiteral("Km"));
    kmAction->setCheckable(true);
    kmAction->setChecked(true);
    milesAction = action(unitMenu, "milesAction", QStringLiteral("Mile"));
    milesAction->setCheckable(true);
    axesAction = action(optionsMenu, "axesAction", QStringLiteral("Ajouter ou Retirer les axes"));
    circlesAction = action(optionsMenu, "circlesAction",
                           QStringLiteral("Ajouter ou Retirer les cercles équidstants"));
    greylineAction = action(optionsMenu, "greylineAction", QStringLiteral("Ligne grise"));
    greylineAction->setCheckable(true);
    shortPathAction = action(optionsMenu, "shortPathAction", QStringLiteral("Chemin court"));
    shortPathAction->setCheckable(true);

    languageMenu = menu("languageMenu", QStringLiteral("Langue"));
    englishAction = action(languageMenu, "englishAction", QStringLiteral("&English"));
    englishAction->setCheckable(true);
    frenchAction = action(languageMenu, "frenchAction", QStringLiteral("&Français"));
    frenchAction->setCheckable(true);

    infoAction = bar->addAction(QStringLiteral("Info"));
    infoAction->setObjectName(QStringLiteral("infoAction"));
    helpMenu = menu("helpMenu", QStringLiteral("Aide"));
    helpAction = action(helpMenu, "helpAction", QStringLiteral("Aide"));
    aboutAction = action(helpMenu, "aboutAction", QStringLiteral("À propos de Kartovia"));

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

void AzimuthMenus::setMenuTexts(bool english)
{
    auto pick = [english](const char *en, const char *fr) {
        return QString::fromUtf8(english ? en : fr);
    };
    languageMenu->setTitle(pick("&Language", "&Langue"));
    helpAction->setText(pick("&Help", "&Aide"));
    englishAction->setChecked(english);
    frenchAction->setChecked(!english);
    fileMenu->setTitle(pick("&File", "&Fichier"));
    unitMenu->setTitle(pick("&Unit", "&Unité"));
    axesAction->setText(pick("Add &axis", "Ajouter les &axes"));
    circlesAction->setText(pick("Add equidistant &circles", "Ajouter les &cercles équidistants"));
    saveAction->setText(pick("&Save this azimuth map", "&Enregister la carte azimutale"));
    exportAction->setText(pick("Export map…", "Exporter la carte…"));
    greylineAction->setText(pick("Greyline", "Ligne grise"));
    shortPathAction->setText(pick("Short path to the DX", "Chemin court vers le DX"));
    helpMenu->setTitle(pick("&Help", "&Aide"));
    aboutAction->setText(pick("About Kartovia", "À propos de Kartovia"));
    generatorAction->setText(pick("&Back to map generator", "&Retour au générateur de cartes"));
    myDxAction->setText(pick("Mana&ge my DX", "&Gérer mes DX"));
    quitAction->setText(pick("Quit", "Quitter"));
}

} // namespace kartovia
