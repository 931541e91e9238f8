// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/satellite_overlay_view.h"

#include "map/app/map_view.h"
#include "map/app/readout_panel.h"

#include "common/language.h"
#include "common/program_translator.h"
#include "map/core/azimuthal_projection.h"
#include "orbits/tle_file.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>
#include <numbers>

namespace kartovia
{

namespace
{

const QString kSatelliteOverlayKey = QStringLiteral("satellites");
constexpr double kSatelliteClickRadius = 8;   // pixels around a marker that count as a click on it
constexpr double kRimJump = 0.25;             // a jump larger than this (unit disc) crosses the rim
constexpr double kSatelliteMovedPixels = 0.5; // a marker moved this far is drawn again

// The map's projection in widget pixels: the disc's centre and radius.
struct Disc {
    Disc(const MapView &view)
        : projection(view.centre() ? view.centre()->lat : 0.0,
                     view.centre() ? view.centre()->lon : 0.0),
          middle(view.fromPicture({300, 300})), radius(view.mapSquare().width() / 2)
    {
    }
    QPointF at(const ProjectedPoint &p) const
    {
        return {middle.x() + p.x * radius, middle.y() + p.y * radius};
    }
    AzimuthalProjection projection;
    QPointF middle;
    double radius;
};

// A line through the places, broken where it jumps across the rim (the antipode).
QPainterPath groundPath(const Disc &disc, const std::vector<GroundPoint> &points, bool closed)
{
    QPainterPath path;
    std::optional<ProjectedPoint> last, first;
    for (const GroundPoint &g : points) {
        const ProjectedPoint p = disc.projection.project(g.latitude, g.longitude);
        if (!last || std::hypot(p.x - last->x, p.y - last->y) > kRimJump)
            path.moveTo(disc.at(p));
        else
            path.lineTo(disc.at(p));
        if (!first)
            first = p;
        last = p;
    }
    if (closed && first && last && std::hypot(first->x - last->x, first->y - last->y) <= kRimJump)
        path.lineTo(disc.at(*first));
    return path;
}

QString utcTime(double unixSeconds, double now)
{
    const QDateTime t =
        QDateTime::fromMSecsSinceEpoch(qint64(std::llround(unixSeconds * 1000)), Qt::UTC);
    const QDateTime today = QDateTime::fromMSecsSinceEpoch(qint64(now * 1000), Qt::UTC);
    if (t.date() == today.date())
        return t.toString(QStringLiteral("HH:mm:ss"));
    return t.toString(QStringLiteral("MM-dd HH:mm:ss"));
}

QString degrees(double value)
{
    return QString::number(value, 'f', 1) + QChar(0x00B0);
}

} // namespace

QPointF satelliteMarkerPosition(const MapView &view, const TrackedSatellite &satellite)
{
    if (!satellite.now)
        return {};
    const Disc disc(view);
    return disc.at(disc.projection.project(satellite.now->subPoint.latitude,
                                           satellite.now->subPoint.longitude));
}

std::optional<int> satelliteNear(const MapView &view,
                                 const std::vector<TrackedSatellite> &satellites, QPointF pos,
                                 double radius)
{
    std::optional<int> best;
    double bestDistance = radius;
    for (const TrackedSatellite &s : satellites) {
        if (!s.now)
            continue;
        const QPointF d = satelliteMarkerPosition(view, s) - pos;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = s.elements.catalogue;
        }
    }
    return best;
}

void paintSatellites(QPainter &painter, const MapView &view,
                     const std::vector<TrackedSatellite> &satellites, std::optional<int> selected)
{
    if (satellites.empty())
        return;
    const Disc disc(view);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Every projected point lies on the disc: nothing to clip.
    // The footprints and tracks under every marker, the selected one's last.
    auto drawArea = [&](const TrackedSatellite &s, bool strong) {
        if (!s.now)
            return;
        const std::vector<GroundPoint> edge = footprintOutline(s.now->subPoint, s.footprintDegrees);
        const QPainterPath outline = groundPath(disc, edge, true);
        const ProjectedPoint under =
            disc.projection.project(s.now->subPoint.latitude, s.now->subPoint.longitude);
        // Filled only where the footprint leaves the antipode out (else it wraps round the rim).
        if (strong &&
            under.centralAngle + s.footprintDegrees * std::numbers::pi / 180 < std::numbers::pi)
            painter.fillPath(outline, QColor(255, 220, 0, 40));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(strong ? QColor(255, 220, 0, 220) : QColor(0, 220, 255, 110), strong ? 1.5 : 1.0));
        painter.drawPath(outline);
        painter.setPen(QPen(strong ? QColor(255, 150, 0, 255) : QColor(255, 150, 0, 120),
                            strong ? 2.0 : 1.0, strong ? Qt::SolidLine : Qt::DashLine));
        painter.drawPath(groundPath(disc, s.groundTrack, false));
    };
    const TrackedSatellite *chosen = nullptr;
    for (const TrackedSatellite &s : satellites) {
        if (selected && s.elements.catalogue == *selected)
            chosen = &s;
        else
            drawArea(s, false);
    }
    if (chosen)
        drawArea(*chosen, true);

    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const TrackedSatellite &s : satellites) {
        if (!s.now)
            continue;
        const bool strong = chosen == &s;
        const QPointF at =
            disc.at(disc.projection.project(s.now->subPoint.latitude, s.now->subPoint.longitude));
        const double r = strong ? 5.5 : 4.0;
        // Green while it is above the station's horizon, white below.
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(s.now->elevation > 0 ? QColor(0, 230, 0) : QColor(Qt::white));
        painter.drawEllipse(at, r, r);
        if (strong) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 220, 0), 2.0));
            painter.drawEllipse(at, r + 3, r + 3);
        }
        QString name = QString::fromStdString(s.elements.name).trimmed();
        if (name.isEmpty())
            name = QString::number(s.elements.catalogue);
        const QPointF text(at.x() + r + 4, at.y() + metrics.ascent() / 2 - 1);
        painter.setPen(QColor(0, 0, 0, 200));
        painter.drawText(text + QPointF(1, 1), name);
        painter.setPen(strong ? QColor(255, 230, 0) : QColor(Qt::white));
        painter.drawText(text, name);
    }
    painter.restore();
}

SatelliteOverlay::SatelliteOverlay(MapView &map, QWidget *client, SatelliteClock *clock)
    : QObject(client), m_map(map),
      m_ownClock(clock ? nullptr : std::make_unique<SystemSatelliteClock>()),
      m_tracker(clock ? *clock : *m_ownClock)
{
    setObjectName(QStringLiteral("satelliteOverlay"));
    m_menu = new QMenu(client);
    m_menu->setObjectName(QStringLiteral("satellitesMenu"));
    chooseAction = new QAction(this); // not the menu's: its clear() would delete it
    chooseAction->setObjectName(QStringLiteral("chooseSatellitesAction"));
    m_selectGroup = new QActionGroup(m_menu);
    m_selectGroup->setExclusive(true);
    passLine = new QLabel(client);
    passLine->setObjectName(QStringLiteral("satellitePassLine"));
    passLine->hide();

    connect(&m_tracker, &SatelliteTracker::updated, this, &SatelliteOverlay::updated);
    connect(&m_tracker, &SatelliteTracker::satellitesChanged, this, &SatelliteOverlay::rebuildMenu);
    connect(&m_tracker, &SatelliteTracker::selectionChanged, this, [this] {
        rebuildMenu();
        m_drawn.clear(); // drawn again at once
        updated();
    });
    m_map.installEventFilter(this);
    m_map.setOverlay(kSatelliteOverlayKey, [self = QPointer<SatelliteOverlay>(this)](
                                               QPainter &p, const MapView &view) {
        if (!self)
            return;
        paintSatellites(p, view, self->m_tracker.satellites(), self->m_tracker.selected());
        self->m_drawn.clear();
        for (const TrackedSatellite &s : self->m_tracker.satellites())
            self->m_drawn.push_back(satelliteMarkerPosition(view, s));
    });
    retranslate();
}

SatelliteOverlay::~SatelliteOverlay() = default;

void SatelliteOverlay::apply(const SatelliteSettings &settings)
{
    m_fileProblem.clear();
    m_missing.clear();
    std::vector<orbits::Tle> chosen;
    if (!settings.TleFile.isEmpty() && !settings.Satellites.isEmpty()) {
        const orbits::TleFileResult file =
            orbits::readTleFile(QDir::fromNativeSeparators(settings.TleFile));
        if (!file.ok) {
            m_fileProblem = file.error;
        } else {
            for (int n : settings.Satellites) {
                const auto found =
                    std::find_if(file.contents.records.begin(), file.contents.records.end(),
                                 [n](const orbits::Tle &t) { return t.catalogue == n; });
                if (found == file.contents.records.end())
                    m_missing.append(n);
                else
                    chosen.push_back(*found);
            }
        }
    }
    m_tracker.setHorizon(settings.Horizon);
    m_tracker.setSatellites(chosen);
    m_drawn.clear();
    updated();
}

void SatelliteOverlay::setStation(const Station &station)
{
    m_tracker.setStation(station);
}

void SatelliteOverlay::applyLanguage()
{
    m_languageChosen = true;
    retranslate();
}

void SatelliteOverlay::retranslate()
{
    std::optional<kv::ScopedLanguage> english;
    if (!m_languageChosen)
        english.emplace(kv::Language::English);
    m_menu->setTitle(QCoreApplication::translate("kartovia::SatelliteOverlay", "Sa&tellites"));
    chooseAction->setText(
        QCoreApplication::translate("kartovia::SatelliteOverlay", "Choose satellites…"));
    rebuildMenu();
    passLine->setText(passText());
}

void SatelliteOverlay::placeLine(const ReadoutPanel &readouts)
{
    const QRect status = readouts.statusText->geometry();
    const int right = readouts.longPathText->geometry().right();
    passLine->setGeometry(status.left(), status.bottom() + 2, std::max(60, right - status.left()),
                          status.height());
}

void SatelliteOverlay::rebuildMenu()
{
    std::optional<kv::ScopedLanguage> english;
    if (!m_languageChosen)
        english.emplace(kv::Language::English);
    m_menu->clear();
    for (QAction *a : m_selectGroup->actions())
        delete a;
    m_menu->addAction(chooseAction);
    if (m_tracker.satellites().empty())
        return;
    m_menu->addSeparator();
    auto add = [this](const QString &text, std::optional<int> catalogue) {
        QAction *a = new QAction(text, m_selectGroup);
        a->setCheckable(true);
        a->setChecked(m_tracker.selected() == catalogue);
        a->setObjectName(catalogue ? QStringLiteral("selectSatellite%1").arg(*catalogue)
                                   : QStringLiteral("selectNoSatellite"));
        connect(a, &QAction::triggered, this, [this, catalogue] { m_tracker.select(catalogue); });
        m_menu->addAction(a);
    };
    add(QCoreApplication::translate("kartovia::SatelliteOverlay", "No satellite selected"),
        std::nullopt);
    for (const TrackedSatellite &s : m_tracker.satellites()) {
        const QString name = QString::fromStdString(s.elements.name).trimmed();
        add(name.isEmpty() ? QString::number(s.elements.catalogue) : name, s.elements.catalogue);
    }
}

QString SatelliteOverlay::passText() const
{
    std::optional<kv::ScopedLanguage> english;
    if (!m_languageChosen)
        english.emplace(kv::Language::English);
    if (!m_fileProblem.isEmpty())
        return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                           "Satellites: the element file cannot be read: %1")
            .arg(m_fileProblem);
    QString missing;
    if (!m_missing.isEmpty()) {
        QStringList numbers;
        for (int n : m_missing)
            numbers << QString::number(n);
        missing = QCoreApplication::translate("kartovia::SatelliteOverlay",
                                              " (not in the element file: %1)")
                      .arg(numbers.join(QStringLiteral(", ")));
    }
    const TrackedSatellite *s = m_tracker.selectedSatellite();
    if (!s) {
        if (m_tracker.satellites().empty())
            return missing.isEmpty()
                       ? QString()
                       : QCoreApplication::translate("kartovia::SatelliteOverlay", "Satellites:") +
                             missing;
        return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                           "Satellites shown: %1; click one for its next pass")
                   .arg(m_tracker.satellites().size()) +
               missing;
    }
    QString name = QString::fromStdString(s->elements.name).trimmed();
    if (name.isEmpty())
        name = QString::number(s->elements.catalogue);
    if (!s->now)
        return QCoreApplication::translate("kartovia::SatelliteOverlay", "%1: no position (%2)")
            .arg(name, QString::fromLatin1(orbits::sgp4ErrorText(s->error)));
    const double now = s->now->time;
    const QString where = QCoreApplication::translate("kartovia::SatelliteOverlay", "az %1 el %2")
                              .arg(degrees(s->now->azimuth), degrees(s->now->elevation));
    const NextPass &next = s->next;
    const QString horizon = degrees(m_tracker.horizon());
    switch (next.kind) {
    case NextPass::Kind::Pass:
        if (next.pass.aos <= now)
            return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                               "%1: %2, in pass: max %3 at %4, LOS %5 UTC")
                .arg(name, where, degrees(next.pass.maxElevation), utcTime(next.pass.maxTime, now),
                     utcTime(next.pass.los, now));
        return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                           "%1: %2, next pass AOS %3, max %4 at %5, LOS %6 UTC")
            .arg(name, where, utcTime(next.pass.aos, now), degrees(next.pass.maxElevation),
                 utcTime(next.pass.maxTime, now), utcTime(next.pass.los, now));
    case NextPass::Kind::RiseWithoutSet:
        return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                           "%1: %2, rises at %3 UTC and stays up more than a day")
            .arg(name, where, utcTime(next.pass.aos, now));
    case NextPass::Kind::AlwaysUp:
        return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                           "%1: %2, above %3 all the time")
            .arg(name, where, horizon);
    case NextPass::Kind::None:
        return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                           "%1: %2, no pass above %3 in the next 24 hours")
            .arg(name, where, horizon);
    case NextPass::Kind::Failed:
        break;
    }
    return QCoreApplication::translate("kartovia::SatelliteOverlay",
                                       "%1: %2, next pass unknown (the orbit cannot be followed)")
        .arg(name, where);
}

void SatelliteOverlay::updated()
{
    const QString text = passText();
    if (passLine->text() != text)
        passLine->setText(text);
    passLine->setVisible(!text.isEmpty());
    // The map is drawn again only when a marker has moved on the screen (a low orbit crosses a
    // 600-pixel map's pixel in about ten seconds).
    const std::vector<TrackedSatellite> &sats = m_tracker.satellites();
    bool moved = m_drawn.size() != sats.size();
    for (size_t i = 0; !moved && i < sats.size(); ++i) {
        const QPointF d = satelliteMarkerPosition(m_map, sats[i]) - m_drawn[i];
        moved = std::hypot(d.x(), d.y()) >= kSatelliteMovedPixels;
    }
    if (moved)
        m_map.update();
}

bool SatelliteOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_map && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (const std::optional<int> n = satelliteNear(
                    m_map, m_tracker.satellites(), mouse->position(), kSatelliteClickRadius))
                m_tracker.select(n);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kartovia
