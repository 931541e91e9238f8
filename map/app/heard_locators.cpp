// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/heard_locators.h"

#include <QDateTime>

#include <cstdio>

namespace kartovia
{

namespace
{
constexpr int kSaveDelayMs = 5000; // a burst of decodes is written once
} // namespace

HeardLocators::HeardLocators(QString settingsDir, QObject *parent)
    : QObject(parent), m_dir(std::move(settingsDir))
{
    setObjectName(QStringLiteral("heardLocators"));
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &HeardLocators::save);
    if (m_dir.isEmpty())
        return;
    QString error;
    m_cache = LearnedLocators::load(m_dir, &error);
    if (!error.isEmpty())
        std::fprintf(stderr, "Kartovia: %s\n", qPrintable(error));
}

HeardLocators::~HeardLocators()
{
    save();
}

void HeardLocators::heard(const QString &call, const QString &locator)
{
    if (!m_cache.learn(call, locator, QDateTime::currentDateTimeUtc()))
        return;
    m_unsaved = true;
    if (!m_dir.isEmpty() && !m_saveTimer.isActive())
        m_saveTimer.start();
}

void HeardLocators::forget()
{
    m_cache.clear();
    m_unsaved = false;
    m_saveTimer.stop();
    if (m_dir.isEmpty())
        return;
    QString error;
    if (!LearnedLocators::forget(m_dir, &error))
        std::fprintf(stderr, "Kartovia: %s\n", qPrintable(error));
}

void HeardLocators::save()
{
    m_saveTimer.stop();
    if (!m_unsaved || m_dir.isEmpty())
        return;
    QString error;
    if (m_cache.save(m_dir, &error))
        m_unsaved = false;
    else
        std::fprintf(stderr, "Kartovia: %s\n", qPrintable(error));
}

} // namespace kartovia
