// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole Kartovia with the save dialog, the My DX editor and the settings file plugged in, built
// on fake effects: counted beeps, answered message boxes, a counted end of the program. Each
// program keeps its settings in the directory the test gives it.

#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"
#include "map/app/kartovia_app.h"
#include "map/dialogs/kartovia_persistence.h"
#include "map/dialogs/mydx_editor.h"
#include "map/dialogs/save_map_dialog.h"

#include "common/effects.h"
#include "map/core/kartovia_settings.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace dialogs
{

class NoHelp final : public kartovia::HelpOpener
{
  public:
    bool open(const QString &) override { return true; }
};

class Kartovia
{
  public:
    // args: the command line after the program name; linkService empty: the program does not
    // serve the azimuth.
    explicit Kartovia(const QString &settingsDir, const QStringList &args = {},
                      QChar decimalSeparator = QLatin1Char(','), const QString &linkService = {})
    {
        qputenv("KV_SETTINGS_DIR", QFile::encodeName(settingsDir));
        program = std::make_unique<kartovia::KartoviaProgram>(
            kartovia::KartoviaServices{beeper, boxes, help, settingsDir, decimalSeparator,
                                       [this] {
                                           ++ended;
                                           if (onEnd)
                                               onEnd();
                                       },
                                       linkService});
        kartovia::installKartoviaDialogsAndSettings(*program);
        program->createWindows(args);
    }

    kartovia::KartoviaState &state() { return program->state; }
    kartovia::GeneratorWindow &generator() { return *program->generator; }
    kartovia::AzimuthWindow &azimuth() { return *program->azimuth; }
    kartovia::SaveMapDialog &save() { return *laterWindow<kartovia::SaveMapDialog>(); }
    kartovia::MyDxEditor &myDx() { return *laterWindow<kartovia::MyDxEditor>(); }

    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    NoHelp help;
    int ended = 0;
    std::function<void()> onEnd; // run after counting an end (the real end, for a running loop)
    std::unique_ptr<kartovia::KartoviaProgram> program;

  private:
    template <typename W> W *laterWindow()
    {
        for (const auto &w : program->laterWindows)
            if (auto *found = qobject_cast<W *>(w.get()))
                return found;
        qFatal("window not created");
    }
};

inline QString settingsPath(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("kartovia.ini"));
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Replaces the file, read-only or not.
inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The settings file's lines, without their CR LF ends.
inline QStringList settingsLines(const QString &dir)
{
    const QByteArray bytes = readAll(settingsPath(dir));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace dialogs
