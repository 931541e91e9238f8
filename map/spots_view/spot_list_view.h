// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spot list under the map: a table sortable by any column (numbers as numbers), and the
// band and mode filter menu. A click on a row chooses that spot.

#include "map/spots/spot_list_model.h"

#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace kartovia::spots
{

class SpotListView : public QTableView
{
    Q_OBJECT
  public:
    explicit SpotListView(QWidget *parent = nullptr);

    SpotListModel &model() { return m_model; }
    // The spot shown in a row of the view (as sorted).
    const Spot &spotAtRow(int viewRow) const;

  signals:
    void spotChosen(const kartovia::spots::Spot &spot);

  private:
    SpotListModel m_model;
    QSortFilterProxyModel m_sorted;
};

// "Bands" and "Modes" submenus of checkable items, plus "All bands and modes". Every item is
// checked at the start (nothing filtered). filterChanged follows each change.
class SpotFilterMenu : public QMenu
{
    Q_OBJECT
  public:
    explicit SpotFilterMenu(QWidget *parent = nullptr);
    SpotFilter filter() const;
    // The texts in the language in force (kv::ProgramTranslator).
    void applyLanguage();
    QMenu *bandsMenu() const { return m_bands; }
    QMenu *modesMenu() const { return m_modes; }

  signals:
    void filterChanged();

  private:
    QMenu *m_bands;
    QMenu *m_modes;
    QAction *m_all;
};

} // namespace kartovia::spots
