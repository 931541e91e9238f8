// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/spot_list_model.h"

#include "map/core/call_resolution.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace kartovia::spots
{

namespace
{
const QString kUnknown = QStringLiteral("---");
constexpr double kUnknownLast = std::numeric_limits<double>::max();
} // namespace

namespace
{

QStringList headersInForce()
{
    QStringList headers;
    for (int column = 0; column < SpotListModel::ColumnCount; ++column) {
        switch (column) {
        case SpotListModel::CallColumn:
            headers << QCoreApplication::translate("kartovia::spots::SpotListModel", "Call");
            break;
        case SpotListModel::FrequencyColumn:
            headers << QCoreApplication::translate("kartovia::spots::SpotListModel",
                                                   "Frequency (kHz)");
            break;
        case SpotListModel::ModeColumn:
            headers << QStringLiteral("Mode");
            break;
        case SpotListModel::AgeColumn:
            headers << QCoreApplication::translate("kartovia::spots::SpotListModel", "Age");
            break;
        case SpotListModel::AzimuthColumn:
            headers << QCoreApplication::translate("kartovia::spots::SpotListModel", "Azimuth");
            break;
        case SpotListModel::DistanceColumn:
            headers << QStringLiteral("Distance");
            break;
        case SpotListModel::PlaceColumn:
            headers << QCoreApplication::translate("kartovia::spots::SpotListModel", "Place");
            break;
        default:
            headers << QString();
        }
    }
    return headers;
}

// What the resolver chose for a placed spot; for the others why they are not on the map, in the
// words of the call-sign box.
QString placeText(const Spot &s)
{
    if (s.placed())
        return s.choice;
    CallTarget why;
    why.kind = CallTarget::Kind::NotPointable;
    why.reason = s.unplacedReason == Unpointable::None ? Unpointable::Unknown : s.unplacedReason;
    return choiceText(why);
}

} // namespace

SpotListModel::SpotListModel(QObject *parent)
    : QAbstractTableModel(parent), m_headers(headersInForce())
{
}

void SpotListModel::refresh(const SpotStore &store, const SpotFilter &filter, qint64 nowMs,
                            double unitFactor)
{
    beginResetModel();
    m_rows.clear();
    m_ageMs.clear();
    m_unitFactor = unitFactor > 0 ? unitFactor : 1.0;
    for (const Spot &s : store.spots()) {
        if (!filter.accepts(s))
            continue;
        m_rows.push_back(s);
        m_ageMs.push_back(qMax<qint64>(0, nowMs - s.receivedMs));
    }
    endResetModel();
}

void SpotListModel::languageChanged()
{
    m_headers = headersInForce();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int SpotListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SpotListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SpotListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Spot &s = m_rows[std::size_t(index.row())];
    const qint64 age = m_ageMs[std::size_t(index.row())];
    if (role == SortRole) {
        switch (index.column()) {
        case CallColumn:
            return s.call;
        case FrequencyColumn:
            return s.frequencyKHz > 0 ? s.frequencyKHz : kUnknownLast;
        case ModeColumn:
            return s.mode.isEmpty() ? QString(QChar(0xFFFD)) : s.mode; // unknown modes last
        case AgeColumn:
            return double(age);
        case AzimuthColumn:
            return std::isfinite(s.azimuthDeg) ? s.azimuthDeg : kUnknownLast;
        case DistanceColumn:
            return std::isfinite(s.distanceKm) ? s.distanceKm : kUnknownLast;
        case PlaceColumn:
            return placeText(s);
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == CallColumn || index.column() == ModeColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case CallColumn:
        return s.call;
    case FrequencyColumn:
        return s.frequencyKHz > 0 ? QString::number(s.frequencyKHz, 'f', 1) : kUnknown;
    case ModeColumn:
        return s.mode.isEmpty() ? kUnknown : s.mode;
    case AgeColumn:
        return QStringLiteral("%1 min").arg(age / 60000);
    case AzimuthColumn:
        // The azimuth as it is published: rounded, north as 0.
        return s.publishedAzimuth >= 0 ? QString::number(s.publishedAzimuth) + QChar(0x00B0)
                                       : kUnknown;
    case DistanceColumn:
        if (m_unitFactor == 1.0 && s.publishedKm >= 0)
            return QString::number(s.publishedKm); // as the call-sign box gives it
        return std::isfinite(s.distanceKm)
                   ? QString::number(std::lround(s.distanceKm / m_unitFactor))
                   : kUnknown;
    case PlaceColumn:
        return placeText(s);
    }
    return {};
}

QVariant SpotListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers[section];
}

} // namespace kartovia::spots
