// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace kv
{

namespace
{
// One line a message: the arguments separated by NUL bytes, then a line end; the answer "OK".
constexpr qint64 kMaxMessage = 64 * 1024;
} // namespace

SingleInstance::SingleInstance(const QString &program, const QString &settingsDir, QObject *parent)
    : QObject(parent), m_path(socketPath(program, settingsDir))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close(); // removes the socket file
}

QString SingleInstance::socketPath(const QString &program, const QString &settingsDir)
{
    const QString folder = QDir::cleanPath(QFileInfo(settingsDir).absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString name = QStringLiteral("%1-one-%2").arg(program, QString::fromLatin1(hash));
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        base = QDir::tempPath();
        name = QStringLiteral("%1-one-%2-%3")
                   .arg(program)
                   .arg(::getuid())
                   .arg(QString::fromLatin1(hash));
    }
    return QDir(base).filePath(name);
}

bool SingleInstance::claim()
{
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(5000)) {
        m_error = QStringLiteral("the lock %1.lock is held").arg(m_path);
        return false;
    }
    {
        QLocalSocket probe;
        probe.connectToServer(m_path);
        if (probe.waitForConnected(1000))
            return false; // another copy answers
    }
    QLocalServer::removeServer(m_path); // left by a copy that is gone
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_path)) {
        m_error = server->errorString();
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, this, &SingleInstance::readClient);
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    return true;
}

void SingleInstance::readClient()
{
    auto *client = qobject_cast<QLocalSocket *>(sender());
    if (!client)
        return;
    if (!client->canReadLine()) {
        if (client->bytesAvailable() > kMaxMessage)
            client->abort();
        return;
    }
    QByteArray line = client->readLine(kMaxMessage);
    line.chop(1);
    QStringList arguments;
    if (!line.isEmpty())
        for (const QByteArray &a : line.split('\0'))
            arguments << QString::fromUtf8(a);
    client->write("OK\n");
    client->flush();
    client->disconnectFromServer();
    emit activated(arguments);
}

bool SingleInstance::handOver(const QStringList &arguments, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i)
            message += '\0';
        message += arguments[i].toUtf8().replace('\n', ' ');
    }
    socket.write(message + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    return socket.readLine() == "OK\n";
}

} // namespace kv
