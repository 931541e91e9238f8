// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's settings reader on arbitrary bytes, with either decimal separator. A faulty line is
// skipped and the rest still read, so what was read, written back, reads again without an error
// and gives the same file.

#include "rotator/core/settings.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the system's decimal separator.
    const QChar separator = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    rotovia::ControllerSettings settings;
    rotovia::ReadSettings(bytes, settings, separator);
    const QByteArray written = rotovia::WriteSettings(settings, separator);
    rotovia::ControllerSettings reread;
    const rotovia::SettingsReadResult second = rotovia::ReadSettings(written, reread, separator);
    if (!second.error.isEmpty())
        std::abort();
    if (rotovia::WriteSettings(reread, separator) != written)
        std::abort();
    return 0;
}
