// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuth window's menus and keys: File, Options (units, marks, live overlays), Language,
// Info, Help, and the call-sign box's keys. The window connects the items to its handlers.

#include "common/language.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kartovia
{

struct AzimuthMenus {
    // Creates the menus on `bar` in their design texts; the two key actions belong to `window`.
    void buildMenus(QMenuBar *bar, QWidget *window);
    // The texts in the language in force, `chosen` checked in the Language menu (the language
    // refresh).
    void setMenuTexts(kv::Language chosen);
    // Alt+O, Alt+S and Alt+I open Options, `spotsMenu` and Info, whose captions have no mnemonic.
    void addMenuKeys(QMenuBar *bar, QWidget *window, QMenu *spotsMenu);

    QMenu *fileMenu = nullptr;
    QAction *saveAction = nullptr;
    QAction *exportAction = nullptr; // the printable map (ExportMapDialog)
    QAction *generatorAction = nullptr;
    QAction *myDxAction = nullptr;
    QAction *quitAction = nullptr;
    QMenu *optionsMenu = nullptr;
    QMenu *unitMenu = nullptr;
    QAction *kmAction = nullptr;
    QAction *milesAction = nullptr;
    QAction *axesAction = nullptr;
    QAction *circlesAction = nullptr;
    QAction *greylineAction = nullptr;  // night shaded on the map (remembered)
    QAction *shortPathAction = nullptr; // the short path to the DX drawn (remembered)
    QAction *liveMapAction = nullptr;   // the live map's settings dialog
    QMenu *languageMenu = nullptr;
    QAction *englishAction = nullptr;
    QAction *frenchAction = nullptr;
    QAction *infoAction = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *helpAction = nullptr;      // F1
    QAction *aboutAction = nullptr;     // the Info box
    QAction *focusCallAction = nullptr; // Ctrl+L: to the call-sign box
    QAction *clearCallAction = nullptr; // Esc: empties the call-sign box
};

} // namespace kartovia
