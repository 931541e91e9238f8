// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv
{

namespace
{

// A temporary younger than this may belong to a writer that has not locked it yet.
constexpr time_t kStaleAfterSeconds = 5;

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

void removeStaleTemporaries(const QByteArray &dir, const QString &fileName)
{
    DIR *d = ::opendir(dir.constData());
    if (!d)
        return;
    const int dfd = ::dirfd(d);
    const time_t now = ::time(nullptr);
    while (const dirent *e = ::readdir(d)) {
        if (!isReplaceTemporaryOf(QFile::decodeName(e->d_name), fileName))
            continue;
        const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // A live writer holds its temporary locked until the rename.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            now - st.st_mtime >= kStaleAfterSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dfd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

} // namespace

FileReadResult readRegularFile(const QString &path, qint64 maxBytes)
{
    FileReadResult r;
    if (path.startsWith(u':')) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            r.error = ENOENT;
            return r;
        }
        r.bytes = file.read(maxBytes + 1);
        if (r.bytes.size() > maxBytes) {
            r.bytes.clear();
            r.error = FileReadResult::TooLarge;
            return r;
        }
        r.ok = true;
        return r;
    }
    // O_NONBLOCK: opening a FIFO does not wait for a writer; it is refused just below.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        r.error = errno;
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = FileReadResult::NotARegularFile;
        ::close(fd);
        return r;
    }
    if (st.st_size > maxBytes) {
        r.error = FileReadResult::TooLarge;
        ::close(fd);
        return r;
    }
    // The file may grow while it is read: never take more than maxBytes + 1.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                break;
            bytes.resize(qMin<qint64>(maxBytes + 1, got * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            r.error = errno;
            ::close(fd);
            return r;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        r.error = FileReadResult::TooLarge;
        return r;
    }
    bytes.truncate(got);
    r.bytes = bytes;
    r.ok = true;
    return r;
}

bool isReplaceTemporaryOf(const QString &candidate, const QString &fileName)
{
    if (candidate.size() != fileName.size() + 7 || !candidate.startsWith(fileName) ||
        candidate[fileName.size()] != u'.')
        return false;
    for (qsizetype i = fileName.size() + 1; i < candidate.size(); ++i) {
        const char16_t c = candidate[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

FileWriteResult replaceFile(const QString &path, const QByteArray &bytes)
{
    FileWriteResult r;
    const QFileInfo info(path);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    removeStaleTemporaries(dir, info.fileName());

    // Created with O_EXCL and the mode 0666, which the kernel reduces by the umask.
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + '.';
        for (int i = 0; i < 6; ++i)
            temp += kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet) - 1)];
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    ::flock(fd, LOCK_EX); // marks the temporary as in use until it has its final name
    auto fail = [&] {
        r.error = errno;
        ::close(fd);
        ::unlink(temp.constData());
        return r;
    };
    // A replaced file keeps its mode.
    struct stat old;
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail();
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return fail();
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail();
    if (::close(fd) != 0) {
        r.error = errno;
        return r;
    }
    r.ok = true;
    return r;
}

QString clippedForMessage(const QString &text, qsizetype maxChars)
{
    QString out = text.size() <= maxChars
                      ? text
                      : text.left(qMax<qsizetype>(0, maxChars - 3)) + QStringLiteral("...");
    // Line ends and other control characters of a binary file would break the message's lines.
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'?';
    return out;
}

namespace
{

// The message of the context "kv::FileIo" for an error, none for one the system words.
const char *fileErrorSource(int error)
{
    switch (error) {
    case FileReadResult::NotARegularFile:
        return QT_TRANSLATE_NOOP("kv::FileIo", "not a regular file");
    case FileReadResult::TooLarge:
        return QT_TRANSLATE_NOOP("kv::FileIo", "file too large");
    case ENOENT:
        return QT_TRANSLATE_NOOP("kv::FileIo", "no such file or folder");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("kv::FileIo", "permission denied");
    case EROFS:
        return QT_TRANSLATE_NOOP("kv::FileIo", "read-only file system");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("kv::FileIo", "no space left on the disk");
    case EISDIR:
        return QT_TRANSLATE_NOOP("kv::FileIo", "it is a folder");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("kv::FileIo", "a part of the path is not a folder");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("kv::FileIo", "name too long");
    default:
        return nullptr;
    }
}

} // namespace

QString fileErrorMessage(int error)
{
    const char *source = fileErrorSource(error);
    return source ? QString::fromUtf8(source) : QString::fromLocal8Bit(std::strerror(error));
}

QString fileErrorText(int error)
{
    const char *source = fileErrorSource(error);
    return source ? QCoreApplication::translate("kv::FileIo", source)
                  : QString::fromLocal8Bit(std::strerror(error));
}

} // namespace kv
