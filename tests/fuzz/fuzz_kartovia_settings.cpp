// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia's settings reader on arbitrary bytes. A faulty line is skipped and the rest still
// read, so what was read, written back (the exit rewrites the file from what was read), reads
// again without an error and gives the same file.

#include "map/core/kartovia_settings.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    kartovia::KartoviaSettings settings;
    kartovia::readKartoviaSettings(bytes, settings);
    const QByteArray written = kartovia::writeKartoviaSettings(settings);
    kartovia::KartoviaSettings reread;
    const kartovia::KartoviaSettingsRead second = kartovia::readKartoviaSettings(written, reread);
    if (second.failed || !second.error.isEmpty())
        std::abort();
    if (kartovia::writeKartoviaSettings(reread) != written)
        std::abort();
    return 0;
}
