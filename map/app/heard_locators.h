// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The locators heard on the air with a call, kept for the station model's resolver: every spot
// that came with the DX's locator (a cluster comment, a WSJT-X decode or status with a grid) is
// remembered, newest first, and written to the settings folder a few seconds after the last one
// heard and when the window goes. Without a folder the locators are kept for this run only.

#include "map/core/learned_locators.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace kartovia
{

class HeardLocators : public QObject
{
    Q_OBJECT
  public:
    // Reads the folder's learned_locators.txt; `settingsDir` empty: nothing read or written.
    explicit HeardLocators(QString settingsDir, QObject *parent = nullptr);
    ~HeardLocators() override;

    const LearnedLocators &cache() const { return m_cache; }

    // The locator came with the call now.
    void heard(const QString &call, const QString &locator);
    // Forgets every locator heard, in the file too.
    void forget();
    // Writes what is not on disk yet.
    void save();

  private:
    QString m_dir;
    LearnedLocators m_cache;
    QTimer m_saveTimer;
    bool m_unsaved = false;
};

} // namespace kartovia
