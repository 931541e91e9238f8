// SPDX-License-Identifier: GPL-3.0-or-later
// The My DX lines of the settings file on arbitrary text: loading never fails hard, no line is
// dropped on the way back to the file, and the stations written from what was loaded load again
// to the same stations.

#include "common/cp1252.h"
#include "map/core/mydx.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QChar separator = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    // The rest as the settings file holds it: Windows-1252, one "DX=" value per line.
    const QString text =
        kv::fromCp1252(QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    return 0;
}
