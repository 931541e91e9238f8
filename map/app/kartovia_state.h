// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's program-wide state: one instance, owned by main() and handed by reference to every
// window. The generator window owns most of it; the azimuth window, the save dialog and the
// My DX editor read and set the fields as their windows need.

#include "common/desktop_language.h"
#include "common/version.h"
#include "map/core/geo.h"
#include "map/core/kartovia_settings.h"
#include "map/core/readout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kartovia
{

struct KartoviaState {
    // Centre of the map (CentreLat, CentreLon) and the in/out fields of ComputeDistanceAzimuth.
    GeoState Geo;

    QString CentreText;   // the centre as position text, drawn on the map and saved with it
    QString PromptText;   // prompt panel when idle (empty until a language is chosen)
    QString ProgressText; // prompt panel while rendering
    QString LanguageCode; // "E", "F", or empty while no language was chosen
    QString TitlePrefix = QStringLiteral("KARTOVIA V%1 - ").arg(QLatin1String(kv::kShortVersion));
    // The help file of the current language, as the language commands name it; the HTML page
    // shown is the one of the same base name.
    QString HelpFile = QStringLiteral("Kartovia_EN.HLP");

    bool Generating = false;          // a render is running
    bool CentreFromLocator = false;   // the centre came from a locator; the next render keeps it
    bool MapUnsaved = false;          // a rendered map has not been saved
    bool SettingsFileExisted = false; // kartovia.ini existed at start-up
    bool LoadingSettings = false;     // the settings reader is running a language command
    // The desktop's language, set by main: on a first start (no kartovia.ini) the generator runs
    // its language command. Unset: the French design texts stay until a language is chosen.
    std::optional<kv::DesktopLanguage> FirstStartLanguage;
    bool SavedMapLoaded = false;     // the azimuth window loaded the saved map at creation
    bool FocusAzimutPending = false; // the generator's next activation hands focus over

    long double UnitFactor = 1.0L; // km per displayed unit: 1.0 or 1.609344

    QString ImageFileName;   // saved map picture, loaded at start
    QString ImageCentreText; // position text of the saved map's centre

    // Remembered geometry of the azimuth window, applied at its creation and each showing.
    int AzimutTop = 0;
    int AzimutLeft = 0;
    int AzimutHeight = 683;
    int AzimutWidth = 860;
    int AzimutScrollPos = 0;

    // The live map (ROTATOR, BEAMWIDTH, GREYLINE, SHORTPATH of the settings file).
    QString Rotator = QStringLiteral("127.0.0.1:4535");
    int BeamWidth = 60;
    bool Greyline = false;
    bool ShortPath = false;

    // Texts of the azimuth window that other windows use; the language refresh sets them.
    ReadoutLabels Labels; // AzimuthLabel and RangeLabel, the first parts of both readouts
    QString SaveQuestion =
        QStringLiteral("Voulez_vous enregistrer cette carte azimutale pour la session suivante ?");
    QString ConnectedWarning =
        QStringLiteral("Une application est connectée à Kartovia. Veuillez la fermer");
    QString SaveItemCaption; // the Save item's caption without '&', the save dialog's title

    bool QuitAfterSave = false;   // closing the save dialog ends the program
    bool Ending = false;          // the program is ending: no window asks or writes anything more
    bool ClientConnected = false; // an azimuth link client is connected

    // Texts of the My DX editor; the language refresh sets them and then calls
    // KartoviaHooks::LanguageRefreshed so the editor can apply its title and header.
    QString MyDxCaption = QStringLiteral("Mes DX");
    QString MyDxCountryHeader = QStringLiteral("PAYS");
    QString DXMsgMissing = QStringLiteral("Renseignez tous les champs d'un DX , svp");
    QString DXMsgNS = QStringLiteral("N ou S");
    QString DXMsgEW = QStringLiteral("E ou W");
    QString DXMsgFormat = QStringLiteral("Format erroné !");

    // "DX=" values of the settings file, kept for the My DX editor's creation.
    QStringList MemoDX;

    // Where spots come from (DX cluster, WSJT-X) and how long they stay: the "[SPOTS]" section.
    SpotsSettings Spots;
    // The satellites on the live map: the element file, the chosen ones, the horizon.
    SatelliteSettings Satellites;
};

class GeneratorWindow;

// Places where the settings file, the save dialog and the My DX editor plug in. main() sets them;
// an unset hook does nothing.
struct KartoviaHooks {
    // Reads kartovia.ini inside the generator's creation, before the command-line locator. It may
    // run the generator's language commands (with LoadingSettings set). A faulty line is reported
    // and skipped; returns false only when the file could not be read at all, in which case the
    // command-line locator is not taken.
    std::function<bool(GeneratorWindow &)> ReadSettings;
    // Writes kartovia.ini; called once, right before the program ends.
    std::function<void()> SaveSettings;
    // The azimuth window's Save item: shows the save dialog, modeless.
    std::function<void()> ShowSaveDialog;
    // The azimuth window's My DX item: shows the My DX editor, modeless.
    std::function<void()> ShowMyDxEditor;
    // "Back to the generator" hides the My DX editor.
    std::function<void()> HideMyDxEditor;
    // After each language refresh of the azimuth window (MyDxCaption, MyDxCountryHeader and the
    // DXMsg texts may have changed).
    std::function<void()> LanguageRefreshed;
    // The azimuth window's spots settings item: the dialog, modal; on OK the new values are in
    // KartoviaState::Spots and the window applies them.
    std::function<bool()> EditSpotsSettings;
    // The Satellites menu's item: the dialog, modal; on OK the new choice is in
    // KartoviaState::Satellites and the window shows it.
    std::function<bool()> EditSatellites;
    // The Options menu's live map item: the dialog, modal; on OK the new values are in
    // KartoviaState (Rotator, BeamWidth, Greyline, ShortPath) and the window applies them.
    std::function<bool()> EditLiveMapSettings;
};

} // namespace kartovia
