// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spot list as a table: call, frequency, mode, age, azimuth, distance and where the spot
// is (what the resolver chose, or why it is not on the map). The display role
// gives the texts ("---" for what is unknown), the sort role numbers, so that a sorting view
// orders frequencies, ages, azimuths and distances as numbers (unknown ones last).

#include "map/spots/spot_store.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace kartovia::spots
{

class SpotListModel : public QAbstractTableModel
{
    Q_OBJECT
  public:
    enum Column {
        CallColumn,
        FrequencyColumn,
        ModeColumn,
        AgeColumn,
        AzimuthColumn,
        DistanceColumn,
        PlaceColumn,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit SpotListModel(QObject *parent = nullptr);

    // Shows the store's spots that the filter accepts, ages counted at nowMs. Distances are
    // divided by unitFactor (1 for km, 1.609344 for miles).
    void refresh(const SpotStore &store, const SpotFilter &filter, qint64 nowMs,
                 double unitFactor = 1.0);
    // The headers in the language in force (kv::ProgramTranslator), as at the construction: takes
    // them again and tells the views.
    void languageChanged();

    const Spot &spotAt(int row) const { return m_rows.at(std::size_t(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<Spot> m_rows;
    std::vector<qint64> m_ageMs;
    double m_unitFactor = 1.0;
    QStringList m_headers; // by column
};

} // namespace kartovia::spots
