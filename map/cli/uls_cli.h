// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia --import-uls FILE [FILE] [--settings-dir DIR]: the FCC's ULS amateur licences
// (l_amat.zip, or its EN.dat and HD.dat) read into the US callbook index of the settings folder.

#include <QStringList>
#include <QTextStream>

namespace kartovia::cli
{

bool isUlsImport(const QStringList &arguments);
// Needs a QCoreApplication (for the program's folder). Exit status: 0 imported, 1 the files
// could not be read or the index not written (the old index stays), 2 bad arguments.
int runUlsImport(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace kartovia::cli
