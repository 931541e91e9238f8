// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help pages are HTML files beside the program (a portable install or the build tree) or, when
// installed, in <prefix>/share/kartovia-rotovia/help.

#include <QString>

namespace kv
{

// The full path of the help page `fileName`, or an empty string when it is nowhere to be found.
QString findHelpFile(const QString &programDir, const QString &fileName);

} // namespace kv
