// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the saved azimuthal map named in the settings file is found.

#include <QString>
#include <QStringList>

namespace kartovia
{

// The file to load for the name of the "IMAGE=" line. The save dialog stores absolute names,
// which are taken as they are. A relative name (files of older versions, "image1.bmp") is looked
// for in each of `folders` in turn (the settings folder, the program's folder, the current
// folder); the first one that holds it wins. When none does, the name in the last folder is
// returned, so that the error names a place.
QString locateSavedMap(const QString &name, const QStringList &folders);

} // namespace kartovia
