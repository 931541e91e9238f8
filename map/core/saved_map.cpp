// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/saved_map.h"

#include <QDir>
#include <QFileInfo>

namespace kartovia
{

QString locateSavedMap(const QString &name, const QStringList &folders)
{
    // Returning early on an empty list keeps folders.last() below valid; an empty name would
    // otherwise resolve to the folder itself, which could count as a find.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || folders.isEmpty())
        return name;
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).absoluteFilePath(name);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return QDir(folders.last()).absoluteFilePath(name);
}

} // namespace kartovia
