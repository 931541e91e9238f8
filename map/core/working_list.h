// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working DX list the user sees and selects from: the catalogue rows and the operator's own
// rows, kept sorted like a sorted list box.

#include <QChar>
#include <QString>
#include <QStringList>

namespace kartovia
{

// The list's order: whole rows compared by character codes without regard to letter case
// (each character upper-cased before comparing). Returns <0, 0 or >0.
int compareWorkingRows(const QString &a, const QString &b);

class WorkingList
{
  public:
    // Inserts the row at its sorted place, after any rows that compare equal, and returns its
    // index. A selected row stays selected (its index moves with it).
    int add(const QString &row);
    // Removes every row and the selection.
    void clear();
    int size() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // Row i, 0 <= i < size().
    const QString &row(int i) const { return rows_.at(i); }
    const QStringList &rows() const { return rows_; }

    // -1 when no row is selected.
    int selectedIndex() const { return selected_; }
    // Selects row i; an index outside the list clears the selection.
    void select(int i);
    bool hasSelection() const { return selected_ >= 0; }

  private:
    QStringList rows_;
    int selected_ = -1;
};

// RebuildWorkingList: empties the list and adds every catalogue row, rewritten with
// rewriteCatalogueRow() when the system's decimal separator is not ",". The program passes
// kv::systemDecimalSeparator().
void RebuildWorkingList(WorkingList &list, const QStringList &catalogue, QChar decimalSeparator);

} // namespace kartovia
