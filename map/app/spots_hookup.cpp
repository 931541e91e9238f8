// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/spots_hookup.h"

#include "common/program_translator.h"

#include "map/app/map_view.h"
#include "map/core/azimuthal_projection.h"
#include "map/spots_view/spot_list_view.h"
#include "map/spots_view/spot_overlay.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QNetworkInterface>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <optional>

namespace kartovia
{

namespace
{
const QString kOverlayKey = QStringLiteral("spots");
constexpr double kClickRadius = 7; // pixels around a marker that count as a click on it
} // namespace

SpotsHookup::SpotsHookup(QMainWindow &window, MapView &map,
                         std::function<const CallResolver *()> resolver)
    : QObject(&window), m_window(window), m_map(map), m_resolver(std::move(resolver))
{
    setObjectName(QStringLiteral("spotsHookup"));
    m_menu = new spots::SpotFilterMenu(&window);
    m_menu->addSeparator();
    listAction = m_menu->addAction(QString());
    listAction->setObjectName(QStringLiteral("spotListAction"));
    listAction->setCheckable(true);
    settingsAction = m_menu->addAction(QString());
    settingsAction->setObjectName(QStringLiteral("spotsSettingsAction"));
    forgetLocatorsAction = m_menu->addAction(QString());
    forgetLocatorsAction->setObjectName(QStringLiteral("forgetHeardLocatorsAction"));
    connect(m_menu, &spots::SpotFilterMenu::filterChanged, this, &SpotsHookup::refresh);

    m_dock = new QDockWidget(&window);
    m_dock->setObjectName(QStringLiteral("spotDock"));
    m_dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    auto *body = new QWidget(m_dock);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    m_status = new QLabel(body);
    m_status->setObjectName(QStringLiteral("spotStatus"));
    layout->addWidget(m_status);
    m_list = new spots::SpotListView(body);
    layout->addWidget(m_list);
    m_dock->setWidget(body);
    window.addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_dock->hide();
    connect(listAction, &QAction::toggled, m_dock, &QDockWidget::setVisible);
    connect(m_dock, &QDockWidget::visibilityChanged, listAction, [this](bool) {
        const QSignalBlocker block(listAction);
        listAction->setChecked(!m_dock->isHidden());
    });
    connect(m_list, &spots::SpotListView::spotChosen, this,
            [this](const spots::Spot &s) { emit spotChosen(s.call, s.locator); });

    connect(&m_cluster, &spots::ClusterClient::spotReceived, this, &SpotsHookup::addSpot);
    connect(&m_cluster, &spots::ClusterClient::stateChanged, this, &SpotsHookup::updateStatus);
    connect(&m_wsjtx, &spots::WsjtxListener::spotReceived, this, &SpotsHookup::addSpot);
    // The station of the newest Status once every datagram waiting has been read.
    connect(&m_wsjtx, &spots::WsjtxListener::dxStationSettled, this,
            [this](const QString &call, const QString &grid, const QString &) {
                if (!grid.isEmpty())
                    emit locatorHeard(call, grid);
                emit dxStation(call, grid);
            });
    connect(&m_wsjtx, &spots::WsjtxListener::notFollowed, this, &SpotsHookup::scheduleRefresh);
    connect(&m_wsjtx, &spots::WsjtxListener::cleared, this, [this] {
        m_store.clear(spots::SpotSource::Wsjtx);
        scheduleRefresh();
    });

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(250);
    connect(&m_refreshTimer, &QTimer::timeout, this, &SpotsHookup::refresh);
    m_ageTimer.setInterval(15000);
    connect(&m_ageTimer, &QTimer::timeout, this, &SpotsHookup::refresh);

    m_map.installEventFilter(this);
    m_map.setOverlay(
        kOverlayKey, [self = QPointer<SpotsHookup>(this)](QPainter &painter, const MapView &view) {
            if (!self)
                return;
            const std::optional<GeoPoint> c = view.centre();
            self->m_layer.paint(painter, view.size(), view.mapSquare(), c ? c->lat : 0.0,
                                c ? c->lon : 0.0, self->m_store, self->m_menu->filter(),
                                spots::monotonicMs(), self->m_selectedCall);
        });
    retranslate(); // English until a language is chosen
}

// The map view may go first when the window closes: it is left alone here (Qt drops the event
// filter with this object, and the overlay checks that this object still exists).
SpotsHookup::~SpotsHookup() = default;

QMenu *SpotsHookup::menu() const
{
    return m_menu;
}

void SpotsHookup::apply(const SpotsSettings &settings)
{
    m_settings = settings;
    m_store.setMaxAgeMinutes(settings.SpotAgeMinutes);
    m_cluster.stop();
    m_cluster.setIdleTimeoutMs(settings.ClusterIdleMinutes * 60000);
    if (settings.ClusterPort > 0 && !settings.ClusterHost.isEmpty())
        m_cluster.start(settings.ClusterHost, quint16(settings.ClusterPort), settings.ClusterCall);
    m_wsjtxError.clear();
    m_wsjtx.stop();
    m_wsjtx.setAcceptedId(settings.WsjtxId);
    if (settings.WsjtxUdp > 0) {
        // A group is joined on loopback, and on the interfaces named in the settings only.
        QList<QNetworkInterface> where;
        if (!settings.WsjtxGroup.isEmpty()) {
            for (const QNetworkInterface &i : spots::WsjtxListener::multicastInterfaces())
                if (i.flags().testFlag(QNetworkInterface::IsLoopBack) ||
                    settings.WsjtxInterfaces.contains(i.name()))
                    where << i;
        }
        if (!settings.WsjtxGroup.isEmpty() && where.isEmpty())
            m_wsjtxError =
                QStringLiteral("no loopback interface to join %1 on").arg(settings.WsjtxGroup);
        else if (!m_wsjtx.start(quint16(settings.WsjtxUdp), settings.WsjtxGroup, where))
            m_wsjtxError = m_wsjtx.lastError();
    }
    const bool on = settings.ClusterPort > 0 || settings.WsjtxUdp > 0;
    if (on) {
        m_ageTimer.start();
        m_dock->show();
    } else {
        m_ageTimer.stop();
    }
    refresh();
}

void SpotsHookup::applyLanguage()
{
    m_languageChosen = true;
    retranslate();
}

void SpotsHookup::retranslate()
{
    std::optional<kv::ScopedLanguage> english;
    if (!m_languageChosen)
        english.emplace(kv::Language::English);
    m_menu->applyLanguage();
    listAction->setText(QCoreApplication::translate("kartovia::SpotsHookup", "Spot list"));
    settingsAction->setText(
        QCoreApplication::translate("kartovia::SpotsHookup", "Spots settings..."));
    forgetLocatorsAction->setText(
        QCoreApplication::translate("kartovia::SpotsHookup", "Forget the locators heard"));
    m_dock->setWindowTitle(QStringLiteral("Spots"));
    m_list->setAccessibleName(listAction->text());
    m_list->setAccessibleDescription(QCoreApplication::translate(
        "kartovia::SpotsHookup", "The newest spots; a row points at the station"));
    m_list->model().languageChanged();
    updateStatus();
}

void SpotsHookup::setSelectedCall(const QString &call)
{
    if (m_selectedCall == call)
        return;
    m_selectedCall = call;
    m_map.update();
}

void SpotsHookup::addSpot(const spots::Spot &spot)
{
    if (!spot.locator.isEmpty())
        emit locatorHeard(spot.call, spot.locator);
    m_store.setResolver(m_resolver ? m_resolver() : nullptr);
    const std::optional<GeoPoint> c = m_map.centre();
    const double lat = c ? c->lat : 0.0;
    const double lon = c ? c->lon : 0.0;
    if (lat != m_centreLat || lon != m_centreLon) {
        m_centreLat = lat;
        m_centreLon = lon;
        m_store.setCentre(lat, lon);
    }
    spots::Spot s = spot;
    if (s.receivedMs == 0)
        s.receivedMs = spots::monotonicMs();
    m_store.add(std::move(s), spots::monotonicMs());
    scheduleRefresh();
}

void SpotsHookup::scheduleRefresh()
{
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void SpotsHookup::refresh()
{
    m_refreshTimer.stop();
    const qint64 now = spots::monotonicMs();
    const std::optional<GeoPoint> c = m_map.centre();
    const double lat = c ? c->lat : 0.0;
    const double lon = c ? c->lon : 0.0;
    if (lat != m_centreLat || lon != m_centreLon) {
        m_centreLat = lat;
        m_centreLon = lon;
        m_store.setCentre(lat, lon);
    }
    m_store.expire(now);
    m_list->model().refresh(m_store, m_menu->filter(), now, m_unitFactor);
    m_layer.invalidate();
    m_map.update();
    updateStatus();
}

void SpotsHookup::updateStatus()
{
    std::optional<kv::ScopedLanguage> english; // English until a language is chosen
    if (!m_languageChosen)
        english.emplace(kv::Language::English);
    QStringList parts;
    if (m_settings.ClusterPort > 0) {
        QString state;
        switch (m_cluster.state()) {
        case spots::ClusterClient::State::Connected:
            state = QCoreApplication::translate("kartovia::SpotsHookup", "connected");
            break;
        case spots::ClusterClient::State::Connecting:
            state = QCoreApplication::translate("kartovia::SpotsHookup", "connecting...");
            break;
        case spots::ClusterClient::State::Waiting:
            state = QCoreApplication::translate("kartovia::SpotsHookup",
                                                "unreachable, trying again soon");
            break;
        case spots::ClusterClient::State::Silent:
            state = QCoreApplication::translate("kartovia::SpotsHookup",
                                                "no data for %1 min, connecting again")
                        .arg(qMax(1, m_settings.ClusterIdleMinutes));
            break;
        case spots::ClusterClient::State::Off:
            state = QCoreApplication::translate("kartovia::SpotsHookup", "off");
            break;
        }
        if (m_cluster.lastSpotWallMs() > 0)
            state += QStringLiteral(", ") +
                     QCoreApplication::translate("kartovia::SpotsHookup", "last spot %1 UTC")
                         .arg(QDateTime::fromMSecsSinceEpoch(m_cluster.lastSpotWallMs(), Qt::UTC)
                                  .toString(QStringLiteral("HH:mm")));
        parts << QStringLiteral("Cluster %1:%2 %3")
                     .arg(m_settings.ClusterHost)
                     .arg(m_settings.ClusterPort)
                     .arg(state);
    }
    if (m_settings.WsjtxUdp > 0) {
        if (!m_wsjtxError.isEmpty())
            parts << QStringLiteral("WSJT-X: ") + m_wsjtxError;
        else
            parts << QCoreApplication::translate("kartovia::SpotsHookup",
                                                 "WSJT-X: listening on UDP port %1")
                         .arg(m_settings.WsjtxUdp);
        if (m_wsjtx.foreignCount() > 0)
            parts << QCoreApplication::translate("kartovia::SpotsHookup",
                                                 "%1 WSJT-X datagrams not followed (last: %2)")
                         .arg(m_wsjtx.foreignCount())
                         .arg(m_wsjtx.lastForeign());
    }
    parts << QStringLiteral("%1 spots").arg(m_store.spots().size());
    m_status->setText(parts.join(QStringLiteral("  |  ")));
}

bool SpotsHookup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_map && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const std::optional<GeoPoint> c = m_map.centre();
            const AzimuthalProjection projection(c ? c->lat : 0.0, c ? c->lon : 0.0);
            if (const auto i = spots::spotNear(mouse->position(), kClickRadius, m_map.mapSquare(),
                                               projection, m_store, m_menu->filter())) {
                const spots::Spot &s = m_store.spots()[*i];
                emit spotChosen(s.call, s.locator);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kartovia
