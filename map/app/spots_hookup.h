// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spots in the azimuth window: the DX cluster and WSJT-X feed the spot store; the spots are
// painted over the map view (an overlay), listed in a dock under the map, filtered by band and
// mode from the Spots menu. A click on a spot (map or list) and WSJT-X's DX station are handed
// to the window, which selects them as a typed call.

#include "map/core/kartovia_settings.h"
#include "map/spots/cluster_client.h"
#include "map/spots/spot_store.h"
#include "map/spots/wsjtx_listener.h"
#include "map/spots_view/spot_overlay.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QMenu;

namespace kartovia
{

class CallResolver;
class MapView;

namespace spots
{
class SpotFilterMenu;
class SpotListView;
} // namespace spots

class SpotsHookup : public QObject
{
    Q_OBJECT
  public:
    // `resolver` gives the call-sign box's resolver (it may rebuild it); called at each batch of
    // new spots. The dock goes to `window`'s bottom area, hidden while no source is on.
    SpotsHookup(QMainWindow &window, MapView &map, std::function<const CallResolver *()> resolver);
    ~SpotsHookup() override;

    // Starts (or stops) the sources as the settings say.
    void apply(const SpotsSettings &settings);
    // The window has chosen a language: the texts from now on in the language in force
    // (kv::ProgramTranslator). Until then they are English.
    void applyLanguage();
    void setUnitFactor(double unitFactor) { m_unitFactor = unitFactor; }
    // The call selected in the window: ringed on the map.
    void setSelectedCall(const QString &call);

    // The "Spots" menu: the filter, the list, the settings item (its action is `settingsAction`).
    QMenu *menu() const;
    QAction *settingsAction = nullptr;
    QAction *forgetLocatorsAction = nullptr; // forgets the locators heard with calls
    QAction *listAction = nullptr;

    spots::SpotStore &store() { return m_store; }
    spots::SpotListView *list() const { return m_list; }
    QLabel *statusLabel() const { return m_status; }
    const spots::ClusterClient &cluster() const { return m_cluster; }
    const spots::WsjtxListener &wsjtx() const { return m_wsjtx; }

    // Takes one spot as if a source had sent it (the sources' path, and the tests').
    void addSpot(const spots::Spot &spot);
    // Shows what the store holds now (the list, the map, the status); the sources' arrivals are
    // shown at most every 250 ms.
    void refresh();

  signals:
    // A spot was clicked on the map or in the list.
    void spotChosen(const QString &call, const QString &locator);
    // WSJT-X's DX call (and grid) changed.
    void dxStation(const QString &call, const QString &locator);
    // A spot or WSJT-X's status came with the DX's locator.
    void locatorHeard(const QString &call, const QString &locator);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void retranslate();
    void scheduleRefresh();
    void updateStatus();

    QMainWindow &m_window;
    MapView &m_map;
    std::function<const CallResolver *()> m_resolver;
    spots::SpotStore m_store;
    spots::SpotLayer m_layer; // the spots' picture, drawn again at each refresh
    spots::ClusterClient m_cluster;
    spots::WsjtxListener m_wsjtx;
    spots::SpotFilterMenu *m_menu = nullptr;
    QDockWidget *m_dock = nullptr;
    spots::SpotListView *m_list = nullptr;
    QLabel *m_status = nullptr;
    QTimer m_refreshTimer; // coalesces arrivals
    QTimer m_ageTimer;     // fading and expiry
    SpotsSettings m_settings;
    QString m_wsjtxError;
    QString m_selectedCall;
    double m_unitFactor = 1.0;
    double m_centreLat = 0;
    double m_centreLon = 0;
    bool m_languageChosen = false;
};

} // namespace kartovia
