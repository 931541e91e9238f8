// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuth link's wire protocol: names, socket path, data block and the command and reply lines.
// Pure functions, no I/O; the server (link_server.h) and the client (link_client.h) build on them.
// docs/azimuth-link.md describes the protocol for other programs.
//
// All traffic is lines ending in LF, except the data block that follows a "DATA <n>" line.
//   client -> server: CONNECT <topic> | ADVISE <item> <format> | UNADVISE <item> <format>
//                     | REQUEST <item> <format> | DISCONNECT
//   server -> client: OK | NO | DATA <n> + n bytes, in the order of the requests;
//                     CHANGED <item>, unasked, to every advise link at each publication.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kv::link
{

inline constexpr char kDefaultService[] = "Kartovia";
// The one topic. Compared without regard to (ASCII) case.
inline constexpr char kTopic[] = "Kartovia";
// The one item. Compared exactly.
inline constexpr char kItem[] = "azimuth";
// The one format: plain text (the Windows clipboard's CF_TEXT).
inline constexpr char kFormat[] = "TEXT";
// Longest command or reply line, LF (and a CR before it) not counted. A longer line is hostile.
inline constexpr qsizetype kMaxLineLength = 256;
// Longest data block a client accepts. The azimuth block is at most 6 bytes.
inline constexpr qsizetype kMaxDataLength = 4096;

// A service name is what the program file is called up to its first ".": letters, digits, "_"
// and "-", 1 to 64 of them. Anything else (a "/" or ".." above all) could move the socket path.
bool isValidServiceName(const QString &service);

// "<runtimeDir>/<service in lower case>.dde"; empty for an invalid service or an empty dir.
QString socketPathIn(const QString &runtimeDir, const QString &service);
// The same in the user's runtime directory (QStandardPaths::RuntimeLocation: $XDG_RUNTIME_DIR,
// or a private fallback folder that Qt creates). Empty when there is none.
QString socketPath(const QString &service = QString::fromLatin1(kDefaultService));

// ASCII comparison without regard to case, as topics and services are compared.
bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b);

// The data block of a value: the value, CR LF and a zero byte; a single zero byte when empty.
QByteArray dataBlock(const QByteArray &value);
// The value held in a data block: the text before the first zero byte, with one final CR LF (or
// a lone final LF) removed. "47\r\n\0" -> "47", "\0" -> "".
QByteArray valueOfBlock(const QByteArray &block);

struct Command {
    enum class Kind { Invalid, Connect, Advise, Unadvise, Request, Disconnect };
    Kind kind = Kind::Invalid;
    // CONNECT: the topic; empty for a bare "CONNECT", the wildcard connect.
    QByteArray topic;
    // ADVISE, UNADVISE, REQUEST.
    QByteArray item;
    QByteArray format;
};

// Parses one command line (without its LF). Words are separated by single or repeated spaces;
// command words are upper case. A wrong number of words gives Invalid.
Command parseCommand(QByteArrayView line);

// Lines the client sends, each with its LF.
QByteArray connectLine(const QByteArray &topic);
QByteArray adviseLine(const QByteArray &item);
QByteArray unadviseLine(const QByteArray &item);
QByteArray requestLine(const QByteArray &item);
QByteArray disconnectLine();

// Lines the server sends, each with its LF; dataMessage() also carries the block after its line.
QByteArray okLine();
QByteArray noLine();
QByteArray changedLine(const QByteArray &item);
QByteArray dataMessage(const QByteArray &block);

} // namespace kv::link
