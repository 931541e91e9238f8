// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/dx_search.h"

#include "map/core/decimal_text.h"
#include "map/core/working_list.h"

namespace kartovia
{

// Narrows a typed call down to one row of a list sorted by prefix. Each further character resumes
// the scan at the row reached so far, so the result never moves backwards, and it stays at row 0
// when nothing fits. With prefixes F, FK and G, the call FK8 settles on F, then on FK, and stays
// there.
std::optional<int> searchCallSign(const QStringList &rows, const QString &entry)
{
    if (entry.isEmpty() || rows.isEmpty())
        return std::nullopt;
    const QString call = upperAsciiLetters(entry);
    const int count = int(rows.size());
    int best = 0;
    // One character at a time, move forward through the sorted rows from the last match.
    for (qsizetype k = 1; k <= call.size(); ++k) {
        const QChar c = call[k - 1];
        const QStringView lead = QStringView(call).left(k - 1);
        for (int j = best; j < count; ++j) {
            const QString &row = rows[j];
            const qsizetype tab = row.indexOf(u'\t');
            if (tab < 0)
                continue;
            const QStringView prefix = QStringView(row).left(tab);
            if (prefix.size() < k - 1 || prefix.left(k - 1) != lead)
                break;
            if (prefix.size() < k)
                continue;
            const QChar p = prefix[k - 1];
            // A larger character moves the result too, so it can rest on the last row sorted
            // before the call.
            if (c > p) {
                best = j;
                continue;
            }
            if (c == p)
                best = j;
            break;
        }
    }
    return best;
}

std::optional<int> searchCallSign(const WorkingList &list, const QString &entry)
{
    return searchCallSign(list.rows(), entry);
}

} // namespace kartovia
