// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The call-sign search of callEdited: finds the working-list row whose prefix matches the
// longest leading part of a call sign.

#include <QString>
#include <QStringList>

#include <optional>

namespace kartovia
{

class WorkingList;

// The row the search settles on for the entry text, or nothing when the entry or the list is
// empty. The letters a to z of the entry are upper-cased; everything else is compared by
// character codes as written. Rows that are empty or have no tab are passed over.
std::optional<int> searchCallSign(const QStringList &rows, const QString &entry);
std::optional<int> searchCallSign(const WorkingList &list, const QString &entry);

} // namespace kartovia
