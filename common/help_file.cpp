// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/help_file.h"

#include <QDir>
#include <QFileInfo>

namespace kv
{

QString findHelpFile(const QString &programDir, const QString &fileName)
{
    const QDir dir(programDir);
    // The order is the precedence: a page beside the program wins over the shared one. A directory
    // of that name is passed over.
    const QString candidates[] = {
        dir.filePath(fileName),
        dir.filePath(QStringLiteral("../share/kartovia-rotovia/help/") + fileName),
    };
    for (const QString &c : candidates)
        if (QFileInfo(c).isFile())
            return QFileInfo(c).canonicalFilePath();
    return {};
}

} // namespace kv
