// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The satellites on the live map, as a view of the satellite tracker: each one's marker with its
// name at the sub-satellite point, its ground track one orbit ahead and its footprint, drawn on
// the map's azimuthal projection; the selected one stronger, with its next pass (AOS, maximum
// elevation, LOS) on a line under the readouts. A click on a marker selects it; the Satellites
// menu opens the dialog (the window's hook) and selects from the keyboard. The map is repainted
// only when a marker has moved on the screen.

#include "map/core/kartovia_settings.h"
#include "map/station/satellite_tracker.h"

#include <QObject>
#include <QPointF>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPainter;
class QWidget;

namespace kartovia
{

class MapView;
class ReadoutPanel;

// Draws `satellites` over `view` (widget pixels): footprints, tracks, then the markers and
// names; `selected` stronger.
void paintSatellites(QPainter &painter, const MapView &view,
                     const std::vector<TrackedSatellite> &satellites, std::optional<int> selected);
// Where a satellite's marker is drawn (widget pixels): its sub-satellite point on the projection.
QPointF satelliteMarkerPosition(const MapView &view, const TrackedSatellite &satellite);
// The catalogue number of the satellite whose marker is within `radius` pixels of `pos` (the
// nearest); none when no marker is.
std::optional<int> satelliteNear(const MapView &view,
                                 const std::vector<TrackedSatellite> &satellites, QPointF pos,
                                 double radius);

class SatelliteOverlay : public QObject
{
    Q_OBJECT
  public:
    // Draws on `map`; the pass line is a child of `client`. Without a clock the system's ticks.
    SatelliteOverlay(MapView &map, QWidget *client, SatelliteClock *clock = nullptr);
    ~SatelliteOverlay() override;

    // Reads the element file through the file guard and follows the chosen satellites; a file
    // that cannot be read, or a chosen satellite it lacks, is said on the pass line.
    void apply(const SatelliteSettings &settings);
    void setStation(const Station &station);
    // The texts in the language in force from now on (English until a language is chosen).
    void applyLanguage();
    // The pass line under the readouts' status line.
    void placeLine(const ReadoutPanel &readouts);

    SatelliteTracker &tracker() { return m_tracker; }
    QMenu *menu() const { return m_menu; }
    QAction *chooseAction = nullptr; // "Choose satellites…"
    QLabel *passLine = nullptr;

    // The pass line's text for the tracker as it is now.
    QString passText() const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void retranslate();
    void rebuildMenu();
    void updated();

    MapView &m_map;
    std::unique_ptr<SatelliteClock> m_ownClock;
    SatelliteTracker m_tracker;
    QMenu *m_menu = nullptr;
    QActionGroup *m_selectGroup = nullptr;
    std::vector<QPointF> m_drawn; // the markers' positions when last drawn
    QString m_fileProblem;        // why the element file gave nothing, for the pass line
    QList<int> m_missing;         // chosen but not in the file
    bool m_languageChosen = false;
};

} // namespace kartovia
