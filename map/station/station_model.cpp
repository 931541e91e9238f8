// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/station/station_model.h"

#include "common/rounding.h"

#include <cmath>
#include <numbers>

namespace kartovia
{

Pointing pointFrom(const Station &station, long double latitude, long double longitude,
                   long double unitFactor)
{
    GeoState centre;
    centre.CentreLat = station.latitude;
    centre.CentreLon = station.longitude;
    return pointingFrom(centre, latitude, longitude, unitFactor);
}

StationModel::StationModel(AzimuthPublisher &link, HeadingSource &heading,
                           CountryFileSource &countryFile, kv::Beeper &beeper,
                           QChar decimalSeparator, QObject *parent)
    : QObject(parent), m_link(link), m_heading(heading), m_countryFile(countryFile),
      m_beeper(beeper), m_decimalSeparator(decimalSeparator)
{
    m_heading.onChange([this] { headingChanged(); });
    m_overlays.antenna = m_heading.state();
    m_overlays.heading = m_heading.heading();
}

StationModel::~StationModel()
{
    m_heading.onChange({});
}

void StationModel::setStation(const Station &station)
{
    if (station.latitude == m_station.latitude && station.longitude == m_station.longitude &&
        station.source == m_station.source)
        return;
    m_station = station;
    emit stationChanged(m_station);
}

void StationModel::updateStation()
{
    if (m_stationSource)
        setStation(m_stationSource());
}

// ---- the working list --------------------------------------------------------------------------

void StationModel::setCatalogue(const QStringList &catalogue)
{
    m_catalogue = catalogue;
    m_cataloguePrefixes.clear();
    for (const QString &row : catalogue)
        m_cataloguePrefixes.append(dxPrefix(row));
    m_resolverStale = true;
}

void StationModel::rebuildWorkingList()
{
    RebuildWorkingList(m_working, m_catalogue, m_decimalSeparator);
    m_resolverStale = true;
    emit rowsReset();
}

void StationModel::clearWorkingList()
{
    m_working.clear();
    m_resolverStale = true;
    emit rowsReset();
}

int StationModel::addWorkingRow(const QString &row)
{
    const int index = m_working.add(row);
    m_resolverStale = true;
    emit rowInserted(index, row);
    return index;
}

// ---- selecting ---------------------------------------------------------------------------------

void StationModel::selectRow(int index)
{
    m_working.select(index);
    emit rowSelected(m_working.selectedIndex(), false);
    pointSelectedRow();
}

void StationModel::pointSelectedRow()
{
    if (m_working.hasSelection())
        pointRow(m_working.selectedIndex(), false, nullptr);
}

void StationModel::pointRow(int index, bool bySearch, const CallTarget *target)
{
    const QString &row = m_working.row(index);
    SelectedDx dx;
    dx.row = index;
    dx.prefix = dxPrefix(row);
    dx.found = m_cataloguePrefixes.contains(dx.prefix) ? DxFound::CatalogueRow : DxFound::MyDx;
    dx.name = row.section(u'\t', 1, 1);
    dx.bySearch = bySearch;
    if (target) {
        dx.country = target->country;
        dx.area = target->place;
    }
    // The row is checked the way the list has always read it; its position is read once, here.
    const DxSelection check = selectDx(row, GeoState{}, m_unitFactor, m_decimalSeparator, {});
    long double lat = 0;
    long double lon = 0;
    if (check.ok() && dxRowPosition(row, m_decimalSeparator, lat, lon)) {
        dx.latitude = lat;
        dx.longitude = lon;
    }
    if (!bySearch)
        m_lastChoice.reset(); // a row picked in the list speaks for itself
    m_selected = dx;
    emit selectionStarted(dx);
    if (check.stop == DxStop::NoTab) {
        m_beeper.beep();
        return;
    }
    if (!bySearch)
        emit prefixChosen(dx.prefix);
    if (!dx.latitude) {
        m_beeper.beep();
        return;
    }
    point(dx, lat, lon);
}

void StationModel::pointPlace(SelectedDx dx, double latitude, double longitude, int decimals)
{
    // The place is pointed to the precision the list writes its positions with.
    const long double scale = std::pow(10.0L, decimals);
    const long double lat = std::round(std::fabs(latitude) * scale) / scale;
    const long double lon = std::round(std::fabs(longitude) * scale) / scale;
    dx.latitude = latitude < 0 ? -lat : lat;
    dx.longitude = longitude < 0 ? -lon : lon;
    if (!dx.bySearch)
        m_lastChoice.reset();
    m_selected = dx;
    emit selectionStarted(dx);
    if (!dx.bySearch)
        emit prefixChosen(dx.prefix);
    point(dx, *dx.latitude, *dx.longitude);
}

void StationModel::point(const SelectedDx &dx, long double latitude, long double longitude)
{
    updateStation();
    m_pointing = pointFrom(m_station, latitude, longitude, m_unitFactor);
    m_published = publishedDegrees(m_pointing->wholeAzimuth);
    m_link.publish(QByteArray::number(*m_published));
    m_overlays.commanded = double(*m_published);
    m_overlays.dx = LatLon{double(latitude), double(longitude)};
    emit pointed(dx, *m_pointing);
    emit overlaysChanged(m_overlays);
}

void StationModel::selectCall(const QString &entry)
{
    if (entry.isEmpty())
        return;
    updateStation(); // the call areas' directions are chosen for the station in force
    const CallTarget target = resolver().resolve(entry);
    m_lastChoice = target;
    emit choiceChanged(target);
    switch (target.kind) {
    case CallTarget::Kind::None:
        return;
    case CallTarget::Kind::NotPointable:
        // No direction: nothing is pointed and nothing goes to the link.
        emit unpointable(target.reason);
        return;
    case CallTarget::Kind::Row:
        m_working.select(target.row);
        emit rowSelected(target.row, true);
        pointRow(target.row, true, &target);
        return;
    case CallTarget::Kind::Entity:
    case CallTarget::Kind::Place:
        break;
    }
    // A place the DX list lacks: no row is selected, its own position is pointed.
    m_working.select(-1);
    emit rowSelected(-1, true);
    SelectedDx dx;
    dx.found = !target.locator.isEmpty()                ? DxFound::Locator
               : target.kind == CallTarget::Kind::Place ? DxFound::CallArea
                                                        : DxFound::CountryFile;
    dx.prefix = target.prefix;
    dx.name = target.name;
    dx.call = entry;
    dx.locator = target.locator;
    dx.country = target.country;
    dx.area = target.place;
    dx.bySearch = true;
    // A typed locator is pointed to the metre, the others to the catalogue's two decimals.
    pointPlace(dx, target.latitude, target.longitude, target.locator.isEmpty() ? 2 : 5);
}

void StationModel::selectMapPoint(double latitude, double longitude)
{
    m_working.select(-1);
    emit rowSelected(-1, false);
    SelectedDx dx;
    dx.found = DxFound::MapPoint;
    pointPlace(dx, latitude, longitude, 2);
}

void StationModel::selectSpot(const QString &call, const QString &locator, double latitude,
                              double longitude)
{
    m_working.select(-1);
    emit rowSelected(-1, false);
    SelectedDx dx;
    dx.found = DxFound::Spot;
    dx.name = call + QLatin1Char(' ') + locator;
    dx.call = call;
    dx.locator = locator.toUpper();
    pointPlace(dx, latitude, longitude, 2);
}

// ---- units and overlays ------------------------------------------------------------------------

void StationModel::setUnitFactor(long double kmPerUnit)
{
    m_unitFactor = kmPerUnit;
    emit unitFactorChanged(kmPerUnit);
}

void StationModel::setGreyline(bool on)
{
    m_overlays.greyline = on;
    emit overlaysChanged(m_overlays);
}

void StationModel::setShortPath(bool on)
{
    m_overlays.shortPath = on;
    emit overlaysChanged(m_overlays);
}

void StationModel::setBeamWidth(int degrees)
{
    m_overlays.beamWidth = degrees;
    emit overlaysChanged(m_overlays);
}

void StationModel::headingChanged()
{
    m_overlays.antenna = m_heading.state();
    m_overlays.heading = m_heading.heading();
    emit antennaChanged(m_overlays.antenna, m_overlays.heading);
    emit overlaysChanged(m_overlays);
}

// ---- the country file --------------------------------------------------------------------------

void StationModel::startCountryFile()
{
    if (countryFileStarted())
        return;
    if (!m_countryFile.begin([this] { countryFileReady(); })) {
        m_countryTaken = true; // no country file to read
        return;
    }
    m_countryBegun = true;
}

void StationModel::countryFileReady()
{
    if (m_countryTaken)
        return;
    startCountryFile();
    if (m_countryTaken)
        return;
    m_countryLoad = m_countryFile.take();
    m_countryTaken = true;
    m_resolver = CallResolver(m_countryLoad.cty ? &*m_countryLoad.cty : nullptr);
    m_resolver.setLearnedLocators(m_learned);
    m_resolver.setUsCallbook(m_callbook);
    m_resolverStation.reset();
    m_resolverStale = true;
    if (!m_countryLoad.problems.isEmpty())
        emit countryFileProblems(m_countryLoad.problems);
}

const CtyDat *StationModel::countryFile()
{
    countryFileReady();
    return m_countryLoad.cty ? &*m_countryLoad.cty : nullptr;
}

void StationModel::setLearnedLocators(const LearnedLocators *learned)
{
    m_learned = learned;
    m_resolver.setLearnedLocators(learned);
}

void StationModel::setUsCallbook(const UlsIndex *callbook)
{
    m_callbook = callbook;
    m_resolver.setUsCallbook(callbook);
}

CallResolver &StationModel::resolver()
{
    countryFileReady();
    if (m_resolverStale) {
        m_resolver.setRows(m_working.rows(), m_catalogue);
        m_resolverStale = false;
    }
    // The call areas' directions for this station, worked out once per station.
    if (const std::pair<long double, long double> here{m_station.latitude, m_station.longitude};
        m_resolverStation != here) {
        m_resolver.setStation(double(here.first), double(here.second));
        m_resolverStation = here;
    }
    return m_resolver;
}

} // namespace kartovia
