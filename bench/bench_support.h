// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What several benchmarks share: a private runtime folder and the offscreen platform set up
// before Qt starts, percentiles of timings, and the process's resident memory.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace kvbench
{

// Made first in main(), before the QApplication: the offscreen platform unless one is asked
// for, and a runtime folder of its own, so that the benchmark never meets a running Kartovia.
class PrivateRuntime
{
  public:
    PrivateRuntime()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    }

  private:
    QTemporaryDir m_dir;
};

// The value at fraction `p` (0 to 1) of the values in rising order, nearest rank; -1 for none.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

// The process's resident memory (VmRSS) in KiB; -1 when it cannot be read.
inline long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace kvbench
