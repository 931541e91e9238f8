// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/station/station_effects.h"

#include <QThread>

namespace kartovia
{

ThreadedCountryFile::ThreadedCountryFile(QStringList paths) : m_paths(std::move(paths)) {}

ThreadedCountryFile::~ThreadedCountryFile()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

bool ThreadedCountryFile::begin(std::function<void()> finished)
{
    if (m_paths.isEmpty())
        return false;
    if (m_thread)
        return true;
    const QStringList paths = m_paths;
    m_thread = QThread::create([this, paths] { m_load = loadCtyDat(paths); });
    // Delivered on the thread that began the reading.
    QObject::connect(m_thread, &QThread::finished, m_thread, std::move(finished));
    m_thread->start();
    return true;
}

CtyLoad ThreadedCountryFile::take()
{
    if (m_thread)
        m_thread->wait();
    return std::move(m_load);
}

} // namespace kartovia
