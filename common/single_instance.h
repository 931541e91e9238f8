// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One copy of a program per user and settings folder. The first copy claims a local socket named
// after the program, the user and the settings folder (in $XDG_RUNTIME_DIR, else the temporary
// folder with the user's id in the name) and listens there; a later copy finds it, hands it its
// command line (the running copy raises its window and takes a locator given there) and ends.
// A claim is made under a lock file, so two copies started together cannot both win, and a
// socket left by a copy that crashed is taken over.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace kv
{

class SingleInstance : public QObject
{
    Q_OBJECT
  public:
    // `program`: "kartovia" or "rotovia"; `settingsDir`: the folder of the settings file.
    SingleInstance(const QString &program, const QString &settingsDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket's full path for this program, user and settings folder.
    static QString socketPath(const QString &program, const QString &settingsDir);

    // True: this is the only copy, now listening. False: another copy runs and answers (then
    // handOver()), or the socket could not be made (error() says why; the program runs alone).
    bool claim();
    bool claimed() const { return m_server != nullptr; }
    QString error() const { return m_error; }

    // Sends the arguments to the running copy and waits for its acknowledgement; true when it
    // took them.
    bool handOver(const QStringList &arguments, int timeoutMs = 3000) const;

  signals:
    // A later copy was started with these arguments: raise the window, act on them.
    void activated(const QStringList &arguments);

  private:
    void readClient();

    QString m_path;
    QString m_error;
    QLocalServer *m_server = nullptr;
};

} // namespace kv
