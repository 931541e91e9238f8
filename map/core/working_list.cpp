// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/working_list.h"

#include "map/core/catalogue.h"

#include <algorithm>

namespace kartovia
{

int compareWorkingRows(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a[i].toUpper().unicode();
        const char16_t cb = b[i].toUpper().unicode();
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // The shared part is equal here, so the shorter row comes first: "F" sorts before "F5".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int WorkingList::add(const QString &row)
{
    // The binary search needs rows_ to be sorted already, which holds because rows enter through
    // this method alone.
    const auto it =
        std::upper_bound(rows_.begin(), rows_.end(), row, [](const QString &x, const QString &y) {
            return compareWorkingRows(x, y) < 0;
        });
    const int index = int(it - rows_.begin());
    rows_.insert(index, row);
    // A row inserted at or above the selected one pushes it down by one; with no selection, -1 is
    // below every index and stays.
    if (selected_ >= index)
        ++selected_;
    return index;
}

void WorkingList::clear()
{
    rows_.clear();
    selected_ = -1;
}

void WorkingList::select(int i)
{
    selected_ = (i >= 0 && i < size()) ? i : -1;
}

void RebuildWorkingList(WorkingList &list, const QStringList &catalogue, QChar decimalSeparator)
{
    list.clear();
    // Rows are rewritten before they are added, so the order follows the text the list really
    // holds.
    const bool rewrite = decimalSeparator != QLatin1Char(',');
    for (const QString &row : catalogue)
        list.add(rewrite ? rewriteCatalogueRow(row, decimalSeparator) : row);
}

} // namespace kartovia
