// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_protocol.h"

#include <QDir>
#include <QList>
#include <QStandardPaths>

namespace kv::link
{

namespace
{

// Independent of the locale; bytes outside A-Z, those of UTF-8 letters included, pass unchanged.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The results are views into `line`, so they are valid only as long as its bytes are. Only the
// space separates: a tab stays part of its word. "ADVISE  azimuth TEXT" with two spaces still
// gives three words.
QList<QByteArrayView> words(QByteArrayView line)
{
    QList<QByteArrayView> out;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        qsizetype start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        // False after trailing spaces, which would otherwise add an empty word and spoil the word
        // count in parseCommand().
        if (i > start)
            out.append(line.sliced(start, i - start));
    }
    return out;
}

QByteArray withLf(QByteArray line)
{
    line.append('\n');
    return line;
}

} // namespace

bool isValidServiceName(const QString &service)
{
    if (service.isEmpty() || service.size() > 64)
        return false;
    for (QChar c : service) {
        const char16_t u = c.unicode();
        // Plain ASCII ranges, so accented letters fail as well as "." and "/", and the name cannot
        // lead out of the runtime directory.
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                        (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

QString socketPathIn(const QString &runtimeDir, const QString &service)
{
    if (runtimeDir.isEmpty() || !isValidServiceName(service))
        return {};
    // Lower case makes "Kartovia" and "KARTOVIA" meet at the same kartovia.dde.
    return QDir(runtimeDir).filePath(service.toLower() + QStringLiteral(".dde"));
}

QString socketPath(const QString &service)
{
    return socketPathIn(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), service);
}

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    // Also keeps b[i] in range in the loop, which runs over the length of `a`.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

QByteArray dataBlock(const QByteArray &value)
{
    if (value.isEmpty())
        return QByteArray(1, '\0');
    QByteArray block = value;
    // "47" becomes 5 bytes: two digits, CR, LF and the zero byte.
    block.append("\r\n", 2);
    block.append('\0');
    return block;
}

QByteArray valueOfBlock(const QByteArray &block)
{
    // Bytes after the first zero byte are ignored; a block without one is taken whole.
    const qsizetype nul = block.indexOf('\0');
    QByteArray text = nul < 0 ? block : block.left(nul);
    // Removes one line end at most, so "47\r\n\r\n" keeps its first CR LF.
    if (text.endsWith("\r\n"))
        text.chop(2);
    else if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// Checks the command word and the number of words only; whether the topic, item and format are
// known is left to the caller. Whatever matches no branch stays Invalid.
Command parseCommand(QByteArrayView line)
{
    const QList<QByteArrayView> w = words(line);
    Command cmd;
    if (w.isEmpty())
        return cmd;
    const QByteArrayView verb = w.front();
    // "CONNECT a b" fails here on its three words and then matches no other branch, so it is
    // Invalid.
    if (verb == "CONNECT" && w.size() <= 2) {
        cmd.kind = Command::Kind::Connect;
        if (w.size() == 2)
            cmd.topic = w[1].toByteArray();
    } else if (verb == "DISCONNECT" && w.size() == 1) {
        cmd.kind = Command::Kind::Disconnect;
    } else if (w.size() == 3 && (verb == "ADVISE" || verb == "UNADVISE" || verb == "REQUEST")) {
        cmd.kind = verb == "ADVISE"     ? Command::Kind::Advise
                   : verb == "UNADVISE" ? Command::Kind::Unadvise
                                        : Command::Kind::Request;
        // Copied, because the words are views and the Command may outlive the line.
        cmd.item = w[1].toByteArray();
        cmd.format = w[2].toByteArray();
    }
    return cmd;
}

// The topic goes in as it is: a space in it would reach parseCommand() as an extra word, and an LF
// would end the line early. The same holds for the item in the lines below.
QByteArray connectLine(const QByteArray &topic)
{
    return withLf("CONNECT " + topic);
}
QByteArray adviseLine(const QByteArray &item)
{
    return withLf("ADVISE " + item + ' ' + kFormat);
}
QByteArray unadviseLine(const QByteArray &item)
{
    return withLf("UNADVISE " + item + ' ' + kFormat);
}
QByteArray requestLine(const QByteArray &item)
{
    return withLf("REQUEST " + item + ' ' + kFormat);
}
QByteArray disconnectLine()
{
    return QByteArrayLiteral("DISCONNECT\n");
}

QByteArray okLine()
{
    return QByteArrayLiteral("OK\n");
}
QByteArray noLine()
{
    return QByteArrayLiteral("NO\n");
}
QByteArray changedLine(const QByteArray &item)
{
    return withLf("CHANGED " + item);
}
// The count covers the block alone, not the LF before it: the value "47" travels as "DATA 5", LF
// and 5 bytes. Being counted, the block may itself contain LF and zero bytes.
QByteArray dataMessage(const QByteArray &block)
{
    return "DATA " + QByteArray::number(block.size()) + '\n' + block;
}

} // namespace kv::link
