// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's windows with fake effects: counted beeps, answered message boxes, recorded help
// pages, a counted end of the program and a counted settings write. The link serves in a private
// runtime directory so a running Kartovia is never disturbed.

#include "map/app/azimuth_window.h"
#include "map/app/dx_list_box.h"
#include "map/app/generator_window.h"
#include "map/app/kartovia_app.h"
#include "map/app/map_view.h"
#include "map/app/readout_panel.h"

#include "common/effects.h"
#include "link/link_protocol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace harness
{

class RecordingHelp final : public kartovia::HelpOpener
{
  public:
    bool open(const QString &path) override
    {
        opened << path;
        return succeed;
    }
    QStringList opened;
    bool succeed = true;
};

inline QString binDir()
{
    return qEnvironmentVariable("KV_BIN_DIR");
}

struct Options {
    QStringList args;
    QChar decimalSeparator = QLatin1Char(',');
    QString programDir = binDir();
    QString linkService = QStringLiteral("Kartovia");
    // Runs before the windows are created (hooks, state from the settings).
    std::function<void(kartovia::KartoviaProgram &)> before;

    Options &withArgs(QStringList a)
    {
        args = std::move(a);
        return *this;
    }
    Options &withProgramDir(QString d)
    {
        programDir = std::move(d);
        return *this;
    }
    Options &withBefore(std::function<void(kartovia::KartoviaProgram &)> f)
    {
        before = std::move(f);
        return *this;
    }
};

class Kartovia
{
  public:
    explicit Kartovia(Options o = {})
    {
        program = std::make_unique<kartovia::KartoviaProgram>(
            kartovia::KartoviaServices{beeper, boxes, help, o.programDir, o.decimalSeparator,
                                       [this] { ++ended; }, o.linkService});
        program->hooks.SaveSettings = [this] { ++settingsWritten; };
        if (o.before)
            o.before(*program);
        program->createWindows(o.args);
    }

    kartovia::GeneratorWindow &generator() { return *program->generator; }
    kartovia::AzimuthWindow &azimuth() { return *program->azimuth; }
    kartovia::KartoviaState &state() { return program->state; }

    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    RecordingHelp help;
    int ended = 0;
    int settingsWritten = 0;
    std::unique_ptr<kartovia::KartoviaProgram> program;
};

// Writes `bytes` as the whole of the file at `path`; false when it cannot.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The azimuth window's controls an operator needs at every size: the map, the DX list, the
// call-sign box and the readouts.
inline QList<QWidget *> azimuthControls(kartovia::AzimuthWindow &a)
{
    return {a.mapImage,      a.dxList,       a.callEdit,     a.callLabel,
            a.shortPathText, a.longPathText, a.longPathLabel};
}

// The first of `controls` that is not wholly inside `within`, by its object name and place in
// `within`; empty when every one is inside.
inline QString firstControlOutside(QWidget *within, const QList<QWidget *> &controls)
{
    for (QWidget *w : controls) {
        const QRect r(w->mapTo(within, QPoint(0, 0)), w->size());
        if (!within->rect().contains(r))
            return QStringLiteral("%1 at %2,%3 %4x%5")
                .arg(w->objectName())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
    }
    return {};
}

// The small screens a window must fit on, as the logical size each leaves to lay out: 1366 x 768
// at scale 1, 1600 x 1000 at scale 2, 1280 x 720 at scale 1.5.
inline void addSmallScreenRows()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1366x768 at 1") << QSize(1366, 768);
    QTest::newRow("1600x1000 at 2") << QSize(800, 500);
    QTest::newRow("1280x720 at 1.5") << QSize(853, 480);
}

// Mouse move with no button held, as a hovering user makes it.
inline void hover(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A raw client of the azimuth link, speaking the documented lines. The server lives on this
// thread, so every wait runs the event loop.
class LinkPeer
{
  public:
    bool connectTo(const QString &service = QStringLiteral("Kartovia"))
    {
        socket.connectToServer(kv::link::socketPath(service));
        if (!pump([this] { return socket.state() == QLocalSocket::ConnectedState; }))
            return false;
        return command("CONNECT Kartovia") == "OK";
    }
    // Sends one command line and returns the reply line (empty when none came).
    QByteArray command(const QByteArray &line)
    {
        socket.write(line + '\n');
        socket.flush();
        return readLine();
    }
    QByteArray readLine()
    {
        if (!pump([this] { return buffer.contains('\n'); }))
            return {};
        const qsizetype nl = buffer.indexOf('\n');
        QByteArray line = buffer.left(nl);
        buffer.remove(0, nl + 1);
        return line;
    }
    // The data block of the item, by a plain request.
    QByteArray request()
    {
        const QByteArray head = command("REQUEST azimuth TEXT");
        if (!head.startsWith("DATA "))
            return "<" + head + ">";
        const qsizetype n = head.mid(5).toInt();
        if (!pump([this, n] { return buffer.size() >= n; }))
            return "<short block>";
        QByteArray block = buffer.left(n);
        buffer.remove(0, n);
        return block;
    }
    // Notifications received so far ("CHANGED azimuth" lines), after letting the server run.
    int takeChanged()
    {
        pump([] { return false; }, 60);
        int count = 0;
        const QByteArray changed("CHANGED azimuth\n");
        while (buffer.startsWith(changed)) {
            buffer.remove(0, changed.size());
            ++count;
        }
        return count;
    }
    void leave()
    {
        socket.write("DISCONNECT\n");
        socket.flush();
        pump([] { return false; }, 60);
        socket.disconnectFromServer();
    }

    QLocalSocket socket;
    QByteArray buffer;

  private:
    template <typename Done> bool pump(Done done, int timeoutMs = 2000)
    {
        QElapsedTimer t;
        t.start();
        while (true) {
            buffer += socket.readAll();
            if (done())
                return true;
            if (t.elapsed() > timeoutMs)
                return false;
            QTest::qWait(5);
        }
    }
};

// Every test executable serves in its own runtime directory.
inline void useOwnRuntimeDir(QTemporaryDir &dir)
{
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
}

} // namespace harness
