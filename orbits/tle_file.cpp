// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/tle_file.h"

#include "common/file_io.h"

namespace orbits
{

TleFileResult readTleFile(const QString &path)
{
    TleFileResult result;
    const kv::FileReadResult file = kv::readRegularFile(path, kTleFileMaxBytes);
    if (!file.ok) {
        result.error = kv::fileErrorMessage(file.error);
        if (file.error == kv::FileReadResult::TooLarge)
            result.error += QStringLiteral(" (more than %1 MB)").arg(kTleFileMaxBytes >> 20);
        return result;
    }
    result.ok = true;
    result.contents =
        parseTleText(std::string_view(file.bytes.constData(), size_t(file.bytes.size())));
    return result;
}

} // namespace orbits
