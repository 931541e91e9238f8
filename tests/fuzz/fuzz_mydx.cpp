// SPDX-License-Identifier: GPL-3.0-or-later
// The My DX lines of the settings file on arbitrary text: loading never fails hard, and the
// lines written from what was loaded load again to the same stations.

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
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid);
    if (written.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(written, separator);
    if (kartovia::myDxSettingsLines(again.grid) != written)
        std::abort();
    return 0;
}
