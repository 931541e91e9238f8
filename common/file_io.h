// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file named by a settings file without trusting it, and replacing a file through a
// temporary beside it that leaves nothing behind when the program is killed half-way.

#include <QByteArray>
#include <QString>

namespace kv
{

struct FileReadResult {
    bool ok = false;
    QByteArray bytes;
    // Why the file was not read, when !ok: an errno value (ENOENT, EACCES, ...), or one of the
    // two below.
    int error = 0;
    static constexpr int NotARegularFile = -1; // a directory, a device, a FIFO, a socket
    static constexpr int TooLarge = -2;        // more than maxBytes
};

// The most a file from outside may hold, by kind; anything longer is refused unread.
inline constexpr qint64 kSettingsFileMaxBytes = qint64(1) << 20; // kartovia.ini, Rotovia.ini
inline constexpr qint64 kCountryFileMaxBytes = qint64(4) << 20;  // cty.dat (330 KB in 2023)

// Reads a regular file of at most maxBytes. Links are followed; what they end at must be a
// regular file too. Devices, FIFOs and sockets are refused without
// reading them and without waiting for a writer; a longer file is refused after reading
// maxBytes + 1 bytes at most. Qt resource paths (":/...") are read through QFile.
FileReadResult readRegularFile(const QString &path, qint64 maxBytes);

struct FileWriteResult {
    bool ok = false;
    int error = 0; // errno of the failed step, when !ok
};

// Replaces `path` with `bytes`: the bytes go to a new temporary file "<name>.XXXXXX" beside it,
// are flushed, and the temporary is renamed over `path` in one step. A new file gets the mode
// 0666 less the umask, a replaced file keeps its mode. On failure `path` is untouched and the
// temporary is removed. Temporaries of this naming left by an earlier writer that was killed
// (not locked by a live writer, and a few seconds old) are removed first.
FileWriteResult replaceFile(const QString &path, const QByteArray &bytes);

// Whether `candidate` is a temporary of replaceFile() for the file named `fileName`.
bool isReplaceTemporaryOf(const QString &candidate, const QString &fileName);

// A short reason for an error of the two results above, in English: for texts that stay English
// in every language (the command line, a refusal quoted in an English message).
QString fileErrorMessage(int error);
// The same in the language in force (kv::ProgramTranslator).
QString fileErrorText(int error);

// At most `maxChars` characters of an untrusted text for a message, with "..." where it was cut:
// a message quoting a file never grows wider than a screen.
QString clippedForMessage(const QString &text, qsizetype maxChars = 40);

} // namespace kv
