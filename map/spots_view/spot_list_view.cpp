// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots_view/spot_list_view.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace kartovia::spots
{

namespace
{
// The filter's name for an item: "" for spots whose band or mode is unknown.
QString filterKey(const QAction *action)
{
    return action->data().toString();
}
} // namespace

SpotListView::SpotListView(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("spotList"));
    m_sorted.setSourceModel(&m_model);
    m_sorted.setSortRole(SpotListModel::SortRole);
    setModel(&m_sorted);
    setSortingEnabled(true);
    sortByColumn(SpotListModel::AgeColumn, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit spotChosen(spotAtRow(index.row()));
    });
}

const Spot &SpotListView::spotAtRow(int viewRow) const
{
    return m_model.spotAt(m_sorted.mapToSource(m_sorted.index(viewRow, 0)).row());
}

SpotFilterMenu::SpotFilterMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("spotFilterMenu"));
    m_all = addAction(QString());
    m_all->setObjectName(QStringLiteral("allSpotsAction"));
    m_bands = addMenu(QString());
    m_modes = addMenu(QString());
    auto fill = [this](QMenu *menu, const QStringList &names) {
        QStringList all = names;
        all << QString(); // unknown
        for (const QString &name : all) {
            QAction *a = menu->addAction(name.isEmpty() ? QStringLiteral("---") : name);
            a->setCheckable(true);
            a->setChecked(true);
            a->setData(name);
            connect(a, &QAction::toggled, this, &SpotFilterMenu::filterChanged);
        }
    };
    fill(m_bands, allBands());
    fill(m_modes, allModes());
    connect(m_all, &QAction::triggered, this, [this] {
        for (QMenu *menu : {m_bands, m_modes}) {
            for (QAction *a : menu->actions()) {
                const QSignalBlocker block(a);
                a->setChecked(true);
            }
        }
        emit filterChanged();
    });
    applyLanguage();
}

SpotFilter SpotFilterMenu::filter() const
{
    SpotFilter f;
    auto collect = [](const QMenu *menu, QSet<QString> &into) {
        bool everything = true;
        QSet<QString> checked;
        for (const QAction *a : menu->actions()) {
            if (a->isChecked())
                checked.insert(filterKey(a));
            else
                everything = false;
        }
        // Everything checked: no filter. Nothing checked: a filter that lets nothing through.
        if (!everything)
            into = checked.isEmpty() ? QSet<QString>{QStringLiteral("\x01none")} : checked;
    };
    collect(m_bands, f.bands);
    collect(m_modes, f.modes);
    return f;
}

void SpotFilterMenu::applyLanguage()
{
    setTitle(QStringLiteral("Spots"));
    m_all->setText(
        QCoreApplication::translate("kartovia::spots::SpotFilterMenu", "All bands and modes"));
    m_bands->setTitle(QCoreApplication::translate("kartovia::spots::SpotFilterMenu", "Bands"));
    m_modes->setTitle(QStringLiteral("Modes"));
}

} // namespace kartovia::spots
