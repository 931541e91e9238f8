// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the event loop, so that a logout, a
// shutdown or Ctrl+C in a terminal ends the program through its normal exit sequence. The signal
// handler only writes one byte into a pipe; everything else happens on the loop.

#include <QObject>

class QSocketNotifier;

namespace kv
{

class UnixSignalWatcher : public QObject
{
    Q_OBJECT
  public:
    // Installs the handlers for SIGTERM, SIGHUP and SIGINT. One watcher per process.
    explicit UnixSignalWatcher(QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

    bool isInstalled() const { return m_notifier != nullptr; }

  signals:
    // One of the watched signals arrived (its number).
    void terminationRequested(int signalNumber);

  private:
    void readPipe();
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kv
