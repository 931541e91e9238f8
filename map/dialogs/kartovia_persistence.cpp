#include "map/dialogs/kartovia_persistence.h"

#include "map/dialogs/mydx_editor.h"
#include "map/dialogs/save_map_dialog.h"

#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"
#include "map/app/kartovia_app.h"

#include "common/settings_file.h"
#include "common/unix_signals.h"
#include "link/link_server.h"
#include "map/core/kartovia_settings.h"

#include <QAction>
#include <QDir>
#include <QPointer>

#include <memory>

namespace kartovia
{

namespace
{

struct Persistence {
    explicit Persistence(KartoviaProgram &p) : program(p) {}

    KartoviaProgram &program;
    QString dir; // where kartovia.ini lives
    QPointer<SaveMapDialog> save;
    QPointer<MyDxEditor> myDx;
    bool ending = false; // the desktop asked the program to end; the settings are written
};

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
    s.DxLines = st.MemoDX;

    const KartoviaSettingsFileRead file = readKartoviaSettingsFile(ctx.dir, s);

    // What was read before a faulty line is in force, the language command included.
    if (s.Language != KartoviaLanguage::None) {
        st.LoadingSettings = true;
        if (s.Language == KartoviaLanguage::English)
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
    st.MemoDX = s.DxLines;

    if (!file.read.stopped)
        return true;
    QString message = file.read.error;
    if (file.read.errorLine > 0)
        message += QStringLiteral("\n\n%1, line %2")
                       .arg(QDir::toNativeSeparators(
                           QDir(ctx.dir).filePath(QString::fromLatin1(kSettingsFileName))))
                       .arg(file.read.errorLine);
    ctx.program.services.boxes.show(kv::BoxKind::Error, message);
    return false;
}

void writeSettings(Persistence &ctx)
{
    const KartoviaState &st = ctx.program.state;
    KartoviaSettings s;
    if (const GeneratorWindow *generator = ctx.program.generator.get()) {
        if (generator->englishAction->isChecked())
            s.Language = KartoviaLanguage::English;
        else if (generator->frenchAction->isChecked())
            s.Language = KartoviaLanguage::French;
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
    // Without the editor the stations read at start-up are kept as they came.
    s.DxLines = ctx.myDx ? ctx.myDx->settingsLines() : st.MemoDX;

    const KartoviaSettingsWrite written = writeKartoviaSettingsFile(ctx.dir, s);
    if (!written.ok)
        ctx.program.services.boxes.show(kv::BoxKind::Error, written.message);
}

// The desktop ends the session: no question, no guard. The settings are written as at a normal
// end (an unsaved map stays unsaved), clients are told the link closes, then the program ends.
void endBySignal(Persistence &ctx)
{
    if (ctx.ending)
        return;
    writeSettings(ctx);
    ctx.ending = true;
    ctx.program.state.FocusAzimutPending = false;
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
        // Once a signal has ended the program, a window still finishing its own end (a message
        // box that the quit closed) must not write a second time.
        if (!ctx->ending)
            writeSettings(*ctx);
    };
    hooks.ShowSaveDialog = [ctx] { showWindow(ctx->save); };
    hooks.ShowMyDxEditor = [ctx] { showWindow(ctx->myDx); };
    hooks.HideMyDxEditor = [ctx] {
        if (ctx->myDx)
            ctx->myDx->hide();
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
    // Once every window exists, a signal can end the program in order.
    program.createLaterWindows.push_back([ctx](KartoviaProgram &p) {
        auto *watcher = new kv::UnixSignalWatcher(p.generator.get());
        watcher->setObjectName(QStringLiteral("KartoviaSignalWatcher"));
        QObject::connect(watcher, &kv::UnixSignalWatcher::terminationRequested, p.generator.get(),
                         [ctx](int) { endBySignal(*ctx); });
    });
}

} // namespace kartovia
