// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv
{

namespace
{

// Two names of one directory (symbolic links, "..", a trailing slash) compare equal.
bool sameDirectory(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

} // namespace

QString chooseSettingsDirectory(const SettingsPlace &place)
{
    if (!place.chosenDir.isEmpty())
        return place.chosenDir;
    if (!place.environmentDir.isEmpty())
        return place.environmentDir;
    if (sameDirectory(place.programDir, place.installedBinDir))
        return place.configDir;
    if (!place.programDir.isEmpty() &&
        ::access(QFile::encodeName(place.programDir).constData(), W_OK) == 0)
        return place.programDir;
    return place.configDir;
}

QString settingsDirectory(const QString &programDir, const QString &appDirName,
                          const QString &chosenDir)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    SettingsPlace place;
    place.chosenDir = chosenDir;
    place.environmentDir = QString::fromLocal8Bit(qgetenv("KV_SETTINGS_DIR"));
    place.programDir = programDir;
    place.installedBinDir = QStringLiteral(KV_INSTALL_BINDIR);
    place.configDir = base + QLatin1Char('/') + appDirName;
    return chooseSettingsDirectory(place);
}

WriteResult replaceFileAtomically(const QString &dir, const QString &tempName,
                                  const QString &finalName, const QByteArray &bytes)
{
    WriteResult r;
    if (!QDir().mkpath(dir)) {
        r.error = QStringLiteral("cannot create %1").arg(dir);
        return r;
    }
    const QByteArray tmp = QFile::encodeName(QDir(dir).filePath(tempName));
    const QByteArray fin = QFile::encodeName(QDir(dir).filePath(finalName));

    // A leftover temporary file may be read-only; removing it needs only the directory's rights.
    ::unlink(tmp.constData());
    // Created with its final mode: read-only, less what the umask withholds. A write descriptor
    // is still granted to the creator, and the file never exists with any other mode.
    int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kSettingsFileMode);
    if (fd < 0) {
        r.error = QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            r.error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.constData());
            return r;
        }
        p += n;
        left -= n;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        r.error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(tmp.constData());
        return r;
    }
    // rename() replaces the old file in one step, read-only or not.
    if (::rename(tmp.constData(), fin.constData()) != 0) {
        r.error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(tmp.constData());
        return r;
    }
    // Make the rename itself durable.
    int dfd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    r.ok = true;
    return r;
}

bool settingsFolderWritable(const QString &dir)
{
    if (dir.isEmpty())
        return false;
    const QString path = QFileInfo(dir).absoluteFilePath();
    // The folders missing on the way are made for the test and taken away again (only empty
    // folders go), so that nothing is left behind; permissions alone do not tell (root, /proc).
    QStringList made;
    for (QString p = path; !QFileInfo::exists(p) && p != QDir::rootPath();
         p = QFileInfo(p).absolutePath())
        made.prepend(p);
    if (!made.isEmpty() && !QDir().mkpath(path))
        return false;
    bool ok = false;
    if (QFileInfo(path).isDir()) {
        QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".write-test-XXXXXX")));
        ok = probe.open(); // removed when it goes out of scope
    }
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        QDir().rmdir(*it);
    return ok;
}

void reportUnwrittenSettings(const QString &program, const QString &path, const QString &reason)
{
    const QByteArray line =
        (program + QStringLiteral(": ") + QDir::toNativeSeparators(path) +
         QStringLiteral(" could not be written") +
         (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason) + QLatin1Char('\n'))
            .toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace kv
