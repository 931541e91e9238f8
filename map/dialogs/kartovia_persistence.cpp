// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/dialogs/kartovia_persistence.h"

#include "map/dialogs/live_map_dialog.h"
#include "map/dialogs/mydx_editor.h"
#include "map/dialogs/satellites_dialog.h"
#include "map/dialogs/save_map_dialog.h"
#include "map/dialogs/spots_dialog.h"

#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"
#include "map/app/kartovia_app.h"
#include "map/app/kartovia_language.h"

#include "common/file_io.h"
#include "common/program_translator.h"
#include "common/settings_file.h"
#include "common/unix_signals.h"
#include "link/link_server.h"
#include "map/core/geo.h"
#include "map/core/kartovia_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

namespace kartovia
{

namespace
{

struct Persistence {
    explicit Persistence(KartoviaProgram &p) : program(p) {}

    KartoviaProgram &program;
    QString dir; // where kartovia.ini lives
    // kartovia.ini exists but was refused unread (a FIFO, a device, a folder, too large): the
    // program runs on its defaults and never writes over that file.
    bool settingsRefused = false;
    QPointer<SaveMapDialog> save;
    QPointer<MyDxEditor> myDx;
    // Watches from before the first window: a logout while the start-up error box is open ends
    // the program too. Handed to the generator once every window exists.
    std::unique_ptr<kv::UnixSignalWatcher> watcher;
    // What the file held that this version does not know: written back as it came.
    QStringList unknownLines;
    QStringList unknownSpotsLines;
    QStringList unknownSatelliteLines;
    QStringList otherSections;
    // The bytes last read or written: a confirmed change makes them differ and is written.
    QByteArray lastBytes;
    QTimer *keeper = nullptr;
};

// How often a confirmed change is looked for and written (the file is replaced only when what it
// would hold differs from what it holds).
constexpr int kKeepIntervalMs = 2000;

QString positionText(long double lat, long double lon)
{
    return PositionText(lat, lon);
}

bool readSettings(Persistence &ctx, GeneratorWindow &generator)
{
    KartoviaState &st = ctx.program.state;
    // Keys absent from the file leave these values alone.
    KartoviaSettings s;
    s.UnitFactor = st.UnitFactor;
    s.ImageFileName = st.ImageFileName;
    s.ImageCentreText = st.ImageCentreText;
    s.CentreText = st.CentreText;
    s.CentreLat = st.Geo.CentreLat;
    s.CentreLon = st.Geo.CentreLon;
    s.AzimutTop = st.AzimutTop;
    s.AzimutLeft = st.AzimutLeft;
    s.AzimutHeight = st.AzimutHeight;
    s.AzimutWidth = st.AzimutWidth;
    s.AzimutScrollPos = st.AzimutScrollPos;
    s.Rotator = st.Rotator;
    s.BeamWidth = st.BeamWidth;
    s.Greyline = st.Greyline;
    s.ShortPath = st.ShortPath;
    s.DxLines = st.MemoDX;
    s.Spots = st.Spots;
    s.Satellites = st.Satellites;

    const KartoviaSettingsFileRead file = readKartoviaSettingsFile(ctx.dir, s);

    // Faulty lines were skipped; everything else is in force, the language command included.
    if (s.Language) {
        st.LoadingSettings = true;
        if (s.Language == kv::Language::English)
            generator.englishTriggered();
        else
            generator.frenchTriggered();
        st.LoadingSettings = false;
    }
    st.UnitFactor = s.UnitFactor;
    st.ImageFileName = s.ImageFileName;
    st.ImageCentreText = s.ImageCentreText;
    st.CentreText = s.CentreText;
    st.Geo.CentreLat = s.CentreLat;
    st.Geo.CentreLon = s.CentreLon;
    st.AzimutTop = s.AzimutTop;
    st.AzimutLeft = s.AzimutLeft;
    st.AzimutHeight = s.AzimutHeight;
    st.AzimutWidth = s.AzimutWidth;
    st.AzimutScrollPos = s.AzimutScrollPos;
    st.Rotator = s.Rotator;
    st.BeamWidth = s.BeamWidth;
    st.Greyline = s.Greyline;
    st.ShortPath = s.ShortPath;
    st.MemoDX = s.DxLines;
    st.Spots = s.Spots;
    st.Satellites = s.Satellites;
    ctx.unknownLines = s.UnknownLines;
    ctx.unknownSpotsLines = s.UnknownSpotsLines;
    ctx.unknownSatelliteLines = s.UnknownSatelliteLines;
    ctx.otherSections = s.OtherSections;
    // The station opens the live map: made there at the first paint, unless the saved map is
    // the station's own (then it is shown as it was saved). A locator on the command line still
    // wins (read after this).
    if (s.HasStation) {
        const QString stationText = positionText(s.StationLat, s.StationLon);
        st.Geo.CentreLat = s.StationLat;
        st.Geo.CentreLon = s.StationLon;
        st.CentreText = stationText;
        if (st.ImageFileName.isEmpty() || stationText != st.ImageCentreText)
            st.CentreFromLocator = true;
    }

    if (!file.read.failed)
        return true;
    // One box per reading, however many lines were faulty: the first fault and where it is.
    // In the language chosen; in English before a choice.
    std::optional<kv::ScopedLanguage> language(std::in_place, messageLanguageOf(st));
    if (file.refused) {
        ctx.settingsRefused = true;
        const QString path = QDir::toNativeSeparators(
            QDir(ctx.dir).filePath(QString::fromLatin1(kSettingsFileName)));
        const QString message =
            QCoreApplication::translate("kartovia::Persistence",
                                        "The file \"%1\" is refused: %2.\nKartovia starts with its "
                                        "default settings and will not change this file.")
                .arg(kv::clippedForMessage(path, 120), kv::fileErrorText(file.fileError));
        language.reset();
        ctx.program.services.boxes.show(kv::BoxKind::Error, message);
        return false;
    }
    QString message = file.read.error;
    if (file.read.errorLine > 0) {
        const QString path = QDir::toNativeSeparators(
            QDir(ctx.dir).filePath(QString::fromLatin1(kSettingsFileName)));
        message += QCoreApplication::translate("kartovia::Persistence",
                                               "\n\n%1, line %2: this line is skipped.");
        message = message.arg(path).arg(file.read.errorLine);
        const int others = file.read.faultyLines - 1;
        if (others > 0)
            message += QCoreApplication::translate("kartovia::Persistence",
                                                   " %1 more faulty line(s) also skipped.")
                           .arg(others);
    }
    language.reset();
    ctx.program.services.boxes.show(kv::BoxKind::Error, message);
    // Only a file that could not be read at all keeps the command-line locator from acting.
    return file.read.errorLine > 0;
}

// Everything the file is to hold now.
KartoviaSettings currentSettings(const Persistence &ctx)
{
    const KartoviaState &st = ctx.program.state;
    KartoviaSettings s;
    if (const GeneratorWindow *generator = ctx.program.generator.get()) {
        if (generator->englishAction->isChecked())
            s.Language = kv::Language::English;
        else if (generator->frenchAction->isChecked())
            s.Language = kv::Language::French;
    } else {
        s.Language = chosenLanguage(st); // ended while the generator was being created
    }
    s.UnitFactor = st.UnitFactor;
    s.ImageFileName = st.ImageFileName;
    s.ImageCentreText = st.ImageCentreText;
    if (const AzimuthWindow *azimuth = ctx.program.azimuth.get()) {
        // The same measures the window applies them with: its position and its size.
        s.AzimutTop = azimuth->y();
        s.AzimutLeft = azimuth->x();
        s.AzimutHeight = azimuth->height();
        s.AzimutWidth = azimuth->width();
        s.AzimutScrollPos = azimuth->horizontalScrollPos();
    } else {
        s.AzimutTop = st.AzimutTop;
        s.AzimutLeft = st.AzimutLeft;
        s.AzimutHeight = st.AzimutHeight;
        s.AzimutWidth = st.AzimutWidth;
        s.AzimutScrollPos = st.AzimutScrollPos;
    }
    s.Rotator = st.Rotator;
    s.BeamWidth = st.BeamWidth;
    s.Greyline = st.Greyline;
    s.ShortPath = st.ShortPath;
    // Without the editor the stations read at start-up are kept as they came.
    s.DxLines = ctx.myDx ? ctx.myDx->settingsLines() : st.MemoDX;
    s.Spots = st.Spots;
    s.Satellites = st.Satellites;
    // A station is known once a map was made or loaded (its centre has a text).
    if (!st.CentreText.isEmpty()) {
        s.HasStation = true;
        s.StationLat = st.Geo.CentreLat;
        s.StationLon = st.Geo.CentreLon;
    }
    s.UnknownLines = ctx.unknownLines;
    s.UnknownSpotsLines = ctx.unknownSpotsLines;
    s.UnknownSatelliteLines = ctx.unknownSatelliteLines;
    s.OtherSections = ctx.otherSections;
    return s;
}

// bySignal: the desktop ends the program; no box may wait, a failure goes to stderr.
void writeSettings(Persistence &ctx, bool bySignal = false)
{
    if (ctx.settingsRefused)
        return;
    const KartoviaSettings s = currentSettings(ctx);
    const KartoviaSettingsWrite written = writeKartoviaSettingsFile(ctx.dir, s);
    if (written.ok)
        ctx.lastBytes = writeKartoviaSettings(s);
    if (!written.ok && bySignal) {
        kv::reportUnwrittenSettings(QStringLiteral("Kartovia"),
                                    QDir(ctx.dir).filePath(QString::fromLatin1(kSettingsFileName)),
                                    written.message);
        return;
    }
    // In an English session in English; in French otherwise, as before any language was chosen.
    if (!written.ok)
        ctx.program.services.boxes.show(
            kv::BoxKind::Error,
            QCoreApplication::translate("kartovia::Persistence", "Can't create kartovia.ini"));
}

// The desktop ends the session: no question, no guard. The settings are written as at a normal
// end (an unsaved map stays unsaved), clients are told the link closes, then the program ends.
void endBySignal(Persistence &ctx)
{
    KartoviaState &st = ctx.program.state;
    if (st.Ending)
        return;
    writeSettings(ctx, true);
    st.Ending = true;
    st.FocusAzimutPending = false;
    if (AzimuthWindow *azimuth = ctx.program.azimuth.get())
        azimuth->linkServer->stop();
    if (ctx.program.services.endApplication)
        ctx.program.services.endApplication();
}

void showWindow(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

// A change the operator confirmed (My DX OK, a dialog, the station, a menu setting, the
// window's place) reaches the file within kKeepIntervalMs through the same atomic write, so that
// a crash or a lost display keeps it. A failure here is told at the end as before, not now.
void keepConfirmed(Persistence &ctx)
{
    if (ctx.settingsRefused || ctx.program.state.Ending || ctx.program.state.Generating)
        return;
    const KartoviaSettings s = currentSettings(ctx);
    const QByteArray bytes = writeKartoviaSettings(s);
    if (bytes == ctx.lastBytes)
        return;
    if (writeKartoviaSettingsFile(ctx.dir, s).ok)
        ctx.lastBytes = bytes;
}

} // namespace

void installKartoviaDialogsAndSettings(KartoviaProgram &program)
{
    auto ctx = std::make_shared<Persistence>(program);
    ctx->dir =
        kv::settingsDirectory(program.services.programDir, QString::fromLatin1(kSettingsAppDir),
                              program.services.settingsDir);
    program.state.SettingsFileExisted = kartoviaSettingsFileExists(ctx->dir);

    KartoviaHooks &hooks = program.hooks;
    hooks.ReadSettings = [ctx](GeneratorWindow &generator) {
        return readSettings(*ctx, generator);
    };
    hooks.SaveSettings = [ctx] {
        // Once the program is ending (a signal, or a window's end), a window still finishing its
        // own end (a message box that the end closed) must not write a second time.
        if (!ctx->program.state.Ending)
            writeSettings(*ctx);
    };
    hooks.ShowSaveDialog = [ctx] { showWindow(ctx->save); };
    hooks.ShowMyDxEditor = [ctx] { showWindow(ctx->myDx); };
    hooks.HideMyDxEditor = [ctx] {
        if (ctx->myDx)
            ctx->myDx->hide();
    };
    hooks.EditSpotsSettings = [ctx] {
        KartoviaState &st = ctx->program.state;
        // In the language chosen; in English before a choice.
        const kv::ScopedLanguage language(messageLanguageOf(st));
        SpotsDialog dialog(ctx->program.azimuth.get());
        dialog.setValues(st.Spots);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        st.Spots = dialog.values();
        keepConfirmed(*ctx);
        return true;
    };
    hooks.EditSatellites = [ctx] {
        KartoviaState &st = ctx->program.state;
        const kv::ScopedLanguage language(messageLanguageOf(st));
        SatellitesDialog dialog(ctx->program.azimuth.get());
        dialog.setValues(st.Satellites);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        st.Satellites = dialog.values();
        return true;
    };
    hooks.EditLiveMapSettings = [ctx] {
        KartoviaState &st = ctx->program.state;
        const kv::ScopedLanguage language(messageLanguageOf(st));
        LiveMapDialog dialog(ctx->program.azimuth.get());
        dialog.setValues({st.Rotator, st.BeamWidth, st.Greyline, st.ShortPath});
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const LiveMapSettings v = dialog.values();
        st.Rotator = v.Rotator;
        st.BeamWidth = v.BeamWidth;
        st.Greyline = v.Greyline;
        st.ShortPath = v.ShortPath;
        keepConfirmed(*ctx);
        return true;
    };
    hooks.LanguageRefreshed = [ctx] {
        if (ctx->myDx)
            ctx->myDx->applyLanguageTexts();
    };

    program.createLaterWindows.push_back([ctx](KartoviaProgram &p) {
        auto save = std::make_unique<SaveMapDialog>(p.state, p.services, *p.generator, *p.azimuth);
        ctx->save = save.get();
        p.laterWindows.push_back(std::move(save));
    });
    program.createLaterWindows.push_back([ctx](KartoviaProgram &p) {
        auto myDx = std::make_unique<MyDxEditor>(p.state, p.services, *p.azimuth);
        ctx->myDx = myDx.get();
        p.laterWindows.push_back(std::move(myDx));
    });
    // A folder where the settings cannot be kept is told once, at start, with its path (the
    // end must not wait on a box for it).
    program.createLaterWindows.push_back([ctx](KartoviaProgram &p) {
        if (kv::settingsFolderWritable(ctx->dir))
            return;
        const QString dir = QDir::toNativeSeparators(ctx->dir);
        p.services.boxes.show(
            kv::BoxKind::Warning,
            QCoreApplication::translate(
                "kartovia::Persistence",
                "The settings folder %1 cannot be written: the settings will not be kept.")
                .arg(dir));
    });
    // A signal ends the program in order from now on, even while the windows are still being
    // created (the settings reader's error box waits for an answer).
    ctx->watcher = std::make_unique<kv::UnixSignalWatcher>();
    ctx->watcher->setObjectName(QStringLiteral("KartoviaSignalWatcher"));
    QObject::connect(ctx->watcher.get(), &kv::UnixSignalWatcher::terminationRequested,
                     ctx->watcher.get(), [ctx = ctx.get()](int) { endBySignal(*ctx); });
    program.createLaterWindows.push_back(
        [ctx](KartoviaProgram &p) { ctx->watcher.release()->setParent(p.generator.get()); });
    // From now on what the file would hold is compared with what it holds.
    program.createLaterWindows.push_back([ctx](KartoviaProgram &p) {
        if (kartoviaSettingsFileExists(ctx->dir))
            ctx->lastBytes = writeKartoviaSettings(currentSettings(*ctx));
        ctx->keeper = new QTimer(p.generator.get());
        ctx->keeper->setObjectName(QStringLiteral("kartoviaSettingsKeeper"));
        ctx->keeper->setInterval(kKeepIntervalMs);
        QObject::connect(ctx->keeper, &QTimer::timeout, ctx->keeper,
                         [ctx = ctx.get()] { keepConfirmed(*ctx); });
        ctx->keeper->start();
    });
}

} // namespace kartovia
