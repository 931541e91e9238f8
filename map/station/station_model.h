// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station behind the azimuth window, without its widgets: where the station is, the DX
// selected (a typed target: where it lies and how it was found), the pointing from the station to
// it both ways, the value published on the azimuth link, and what the live overlays show (night,
// the short path, the antenna's beam and the commanded azimuth). The working DX list, the
// call-sign resolver and the country file live here too.
//
// The windows forward what the operator does (a row clicked, a call typed, a map point double
// clicked, a spot chosen, an option toggled) and show what the model signals. Signals carry
// values in their units (degrees, km, the display unit's factor), never text made for a reader:
// the readouts, the status line and the messages are the views' to write.

#include "map/station/station_effects.h"

#include "map/core/call_resolution.h"
#include "map/core/dx_pointing.h"
#include "map/core/geo.h"
#include "map/core/working_list.h"

#include "common/effects.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kartovia
{

// How the station's position was set.
enum class StationSource { Position, Locator };

struct Station {
    long double latitude = 0;  // degrees, north positive
    long double longitude = 0; // degrees, east positive
    StationSource source = StationSource::Position;
};

// How the selected DX was found.
enum class DxFound {
    CatalogueRow, // a row of the catalogue (clicked, or found from a call)
    MyDx,         // one of the operator's own rows
    CallArea,     // a call area of a large country, from a call
    CountryFile,  // a country of cty.dat that the catalogue lacks, from a call
    Locator,      // a locator typed in the call-sign box
    MapPoint,     // a place double-clicked on the map
    Spot,         // a spot chosen, or WSJT-X's DX station, with its locator
};

// The selected DX.
struct SelectedDx {
    DxFound found = DxFound::CatalogueRow;
    // Where it lies, degrees north and east positive; unset for a row whose position cannot be
    // read.
    std::optional<long double> latitude;
    std::optional<long double> longitude;
    int row = -1;    // CatalogueRow and MyDx: the working list's row
    QString prefix;  // the prefix the call-sign box shows for it; empty for a map point or spot
    QString name;    // the row's or cty.dat's name; the spot's call and locator
    QString call;    // Spot: the spot's call
    QString locator; // Locator and Spot: the locator, upper case
    QString country; // from a call: the country (cty.dat's or the call area table's)
    QString area;    // from a call: the area, row name or locator within the country
    bool bySearch = false; // chosen by the call-sign box (which keeps its text)
};

struct LatLon {
    double latitude = 0;
    double longitude = 0;
};

// What the live overlays show.
struct LiveOverlays {
    bool greyline = false;
    bool shortPath = false;
    int beamWidth = 60; // degrees
    AntennaState antenna = AntennaState::Off;
    std::optional<double> heading;   // degrees; nullopt while unknown (no beam drawn)
    std::optional<double> commanded; // the azimuth published last; nullopt before any
    std::optional<LatLon> dx;        // the selected DX's place (the short path's end)
};

class StationModel : public QObject
{
    Q_OBJECT
  public:
    // The effects must outlive the model. `decimalSeparator` is the system's: the catalogue rows
    // are rewritten with it and the rows' numbers are read with it.
    StationModel(AzimuthPublisher &link, HeadingSource &heading, CountryFileSource &countryFile,
                 kv::Beeper &beeper, QChar decimalSeparator, QObject *parent = nullptr);
    ~StationModel() override;

    // ---- the station
    void setStation(const Station &station);
    // Where the station is read from before each pointing (the generator sets the centre);
    // without a source the station stays as set.
    void followStation(std::function<Station()> source) { m_stationSource = std::move(source); }
    // The station read again from its source.
    void updateStation();
    const Station &station() const { return m_station; }

    // ---- the working list: the catalogue and the operator's rows, sorted
    void setCatalogue(const QStringList &catalogue);
    const QStringList &catalogue() const { return m_catalogue; }
    const WorkingList &workingList() const { return m_working; }
    // The catalogue's rows again (the operator's are dropped); signals rowsReset.
    void rebuildWorkingList();
    // Removes every row; signals rowsReset.
    void clearWorkingList();
    // Adds a row at its sorted place; signals rowInserted.
    int addWorkingRow(const QString &row);

    // ---- selecting the DX (each points and publishes, or refuses with a beep)
    // Row `index` of the working list (-1 or outside: nothing is selected).
    void selectRow(int index);
    // Points the selected row again (after the station moved); nothing when none is selected.
    void pointSelectedRow();
    // What the call-sign box holds: a call, a locator, or a call and a locator. Empty does
    // nothing; one that has no fixed place (/MM, /AM) signals unpointable and publishes nothing.
    void selectCall(const QString &entry);
    void selectMapPoint(double latitude, double longitude);
    // A spot whose locator places it: pointed under the call's name. (A spot without a locator
    // goes to the call-sign box like a typed call.)
    void selectSpot(const QString &call, const QString &locator, double latitude, double longitude);
    // The DX selected last (a refused one too) and the pointing of the DX pointed last.
    const std::optional<SelectedDx> &selected() const { return m_selected; }
    const std::optional<Pointing> &pointing() const { return m_pointing; }
    // What the call-sign box chose last (its country and area follow a language switch).
    const std::optional<CallTarget> &lastChoice() const { return m_lastChoice; }

    // ---- the publication
    // The whole degrees published last (0 .. 359); nullopt before any.
    std::optional<int> published() const { return m_published; }
    // North goes out as 0: the rotator side takes 0 up to but not including 360.
    static int publishedDegrees(long long wholeAzimuth)
    {
        return wholeAzimuth == 360 ? 0 : int(wholeAzimuth);
    }

    // ---- units and overlays
    void setUnitFactor(long double kmPerUnit);
    long double unitFactor() const { return m_unitFactor; }
    void setGreyline(bool on);
    void setShortPath(bool on);
    void setBeamWidth(int degrees);
    const LiveOverlays &overlays() const { return m_overlays; }

    // ---- the country file and the resolver
    // Starts reading the country file, unless it is read or being read already.
    void startCountryFile();
    bool countryFileStarted() const { return m_countryBegun || m_countryTaken; }
    // Waits for the country file when it is being read; the resolver of the current rows.
    CallResolver &resolver();
    // Locators heard on the air, for the resolver (null: none); the owner keeps it alive.
    void setLearnedLocators(const LearnedLocators *learned);
    // The FCC's licences for the resolver (null: none); the owner keeps it alive.
    void setUsCallbook(const UlsIndex *callbook);
    // cty.dat once read; null when there is none or it could not be read.
    const CtyDat *countryFile();

  signals:
    void stationChanged(const kartovia::Station &station);
    void rowsReset();
    void rowInserted(int index, const QString &row);
    // The working list's selection moved (-1: none); `search` when the call-sign box found it
    // (the list scrolls to it).
    void rowSelected(int index, bool search);
    // A selection begins: the view forgets the last one (it is pointed or refused right after).
    void selectionStarted(const kartovia::SelectedDx &dx);
    // The call-sign box is to show this prefix without searching it.
    void prefixChosen(const QString &prefix);
    // The DX is pointed and the azimuth published.
    void pointed(const kartovia::SelectedDx &dx, const kartovia::Pointing &pointing);
    // What the call-sign box resolved (the readouts show its country and area).
    void choiceChanged(const kartovia::CallTarget &choice);
    // The entry names a station without a fixed direction: nothing is pointed or published.
    void unpointable(kartovia::Unpointable reason);
    void unitFactorChanged(long double kmPerUnit);
    void overlaysChanged(const kartovia::LiveOverlays &overlays);
    // The heading client's state or heading changed.
    void antennaChanged(kartovia::AntennaState state, std::optional<double> heading);
    // The country file exists but could not be read: "path: reason" each.
    void countryFileProblems(const QStringList &problems);

  private:
    void pointRow(int index, bool bySearch, const CallTarget *target);
    void pointPlace(SelectedDx dx, double latitude, double longitude, int decimals);
    void point(const SelectedDx &dx, long double latitude, long double longitude);
    void countryFileReady();
    void headingChanged();

    AzimuthPublisher &m_link;
    HeadingSource &m_heading;
    CountryFileSource &m_countryFile;
    kv::Beeper &m_beeper;
    QChar m_decimalSeparator;

    Station m_station;
    std::function<Station()> m_stationSource;
    QStringList m_catalogue;
    QStringList m_cataloguePrefixes;
    WorkingList m_working;
    std::optional<SelectedDx> m_selected;
    std::optional<Pointing> m_pointing;
    std::optional<CallTarget> m_lastChoice;
    std::optional<int> m_published;
    long double m_unitFactor = 1.0L;
    LiveOverlays m_overlays;

    bool m_countryBegun = false;
    bool m_countryTaken = false;
    CtyLoad m_countryLoad;
    CallResolver m_resolver;
    // The station the resolver's area directions were worked out for; none yet.
    std::optional<std::pair<long double, long double>> m_resolverStation;
    const LearnedLocators *m_learned = nullptr;
    const UlsIndex *m_callbook = nullptr;
    bool m_resolverStale = true; // the working list changed since the resolver saw it
};

// Pointing from `station` to the place, in `unitFactor` km per display unit.
Pointing pointFrom(const Station &station, long double latitude, long double longitude,
                   long double unitFactor);

} // namespace kartovia
