// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/cli/uls_cli.h"

#include "map/cli/cli.h"

#include "common/settings_file.h"
#include "map/core/uls_index.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace kartovia::cli
{

bool isUlsImport(const QStringList &arguments)
{
    return arguments.value(0) == QLatin1String("--import-uls");
}

int runUlsImport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList files;
    QString chosenDir;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--settings-dir") && i + 1 < arguments.size()) {
            chosenDir = QDir(arguments[++i]).absolutePath();
        } else if (arguments[i].startsWith(QLatin1String("--"))) {
            err << "Kartovia: unexpected option \"" << arguments[i]
                << "\" after --import-uls\nTry \"Kartovia --help\".\n";
            err.flush();
            return kExitBadArguments;
        } else {
            files << arguments[i];
        }
    }
    if (files.isEmpty() || files.size() > 2) {
        err << "Kartovia: --import-uls takes l_amat.zip, or EN.dat and HD.dat\n"
               "Try \"Kartovia --help\".\n";
        err.flush();
        return kExitBadArguments;
    }
    const QString settingsDir = kv::settingsDirectory(QCoreApplication::applicationDirPath(),
                                                      QStringLiteral("kartovia"), chosenDir);
    QString error;
    const std::optional<QHash<QString, QString>> calls = readUlsFiles(files, &error);
    if (!calls) {
        err << "Kartovia: the FCC's licence file cannot be read: " << error
            << "\nThe callbook index was left as it was.\n";
        err.flush();
        return kExitWriteFailed;
    }
    const UlsIndex index = UlsIndex::fromCalls(*calls, QDateTime::currentDateTimeUtc());
    if (!index.save(settingsDir, &error)) {
        err << "Kartovia: the callbook index cannot be written: " << error
            << "\nThe old index was left as it was.\n";
        err.flush();
        return kExitWriteFailed;
    }
    out << index.size() << " active US calls with their holders' state written to "
        << QDir(settingsDir).filePath(QLatin1String(kUlsIndexFileName)) << "\n";
    out.flush();
    return kExitOk;
}

} // namespace kartovia::cli
