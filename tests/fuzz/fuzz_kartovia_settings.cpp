// Kartovia's settings reader on arbitrary bytes. When it read a file without an error, what it
// read, written back (the exit rewrites the file from what was read), reads again without an
// error and gives the same file.

#include "map/core/kartovia_settings.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    kartovia::KartoviaSettings settings;
    const kartovia::KartoviaSettingsRead first = kartovia::readKartoviaSettings(bytes, settings);
    const QByteArray written = kartovia::writeKartoviaSettings(settings);
    kartovia::KartoviaSettings reread;
    const kartovia::KartoviaSettingsRead second = kartovia::readKartoviaSettings(written, reread);
    const bool firstClean = !first.stopped && first.error.isEmpty();
    if (!firstClean)
        return 0; // reading stopped at a bad line: the rest of the file is not known
    if (second.stopped || !second.error.isEmpty())
        std::abort();
    if (kartovia::writeKartoviaSettings(reread) != written)
        std::abort();
    return 0;
}
