// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/live_map_view.h"

#include "map/app/azimuth_messages.h"
#include "map/app/live_overlays_view.h"
#include "map/app/readout_panel.h"
#include "map/net/heading_client.h"

#include <QAction>
#include <QTimer>

namespace kartovia
{

LiveMapView::LiveMapView(MapView &map, StationModel &model, KartoviaState &state, QObject *parent)
    : QObject(parent), m_map(map), m_model(model), m_state(state)
{
    greylineTimer = new QTimer(parent);
    greylineTimer->setObjectName(QStringLiteral("greylineTimer"));
    greylineTimer->setInterval(60 * 1000);
    connect(greylineTimer, &QTimer::timeout, this, &LiveMapView::updateGreyline);
    connect(&model, &StationModel::overlaysChanged, this,
            [this](const LiveOverlays &overlays) { showLiveOverlays(m_map, overlays); });
}

void LiveMapView::attachOptions(QAction *greyline, QAction *shortPath)
{
    greyline->setChecked(m_state.Greyline);
    connect(greyline, &QAction::triggered, this, [this, greyline] {
        const bool on = greyline->isChecked();
        m_state.Greyline = on;
        m_model.setGreyline(on);
        if (on)
            greylineTimer->start();
        else
            greylineTimer->stop();
        updateGreyline();
    });
    shortPath->setChecked(m_state.ShortPath);
    connect(shortPath, &QAction::triggered, this, [this, shortPath] {
        m_state.ShortPath = shortPath->isChecked();
        m_model.setShortPath(m_state.ShortPath);
    });
}

void LiveMapView::startHeading(HeadingClient &client, ReadoutPanel &readouts)
{
    if (m_model.overlays().greyline)
        greylineTimer->start();
    bool off = false;
    const std::optional<RotatorAddress> address = parseRotatorAddress(m_state.Rotator, &off);
    client.setServer(address);
    if (!address && !off)
        readouts.setRotatorText(rotatorSettingText(m_state.Rotator));
    showLiveOverlays(m_map, m_model.overlays());
}

void LiveMapView::applySettings(HeadingClient &client, ReadoutPanel &readouts)
{
    m_model.setGreyline(m_state.Greyline);
    m_model.setShortPath(m_state.ShortPath);
    m_model.setBeamWidth(m_state.BeamWidth);
    if (m_state.Greyline)
        greylineTimer->start();
    else
        greylineTimer->stop();
    bool off = false;
    const std::optional<RotatorAddress> address = parseRotatorAddress(m_state.Rotator, &off);
    client.setServer(address);
    // A setting that was no address may have been said: the line says the antenna again.
    if (!address && !off)
        readouts.setRotatorText(rotatorSettingText(m_state.Rotator));
    else
        readouts.showAntenna();
    updateGreyline();
    showLiveOverlays(m_map, m_model.overlays());
}

void LiveMapView::updateGreyline()
{
    m_model.updateStation();
    showGreyline(m_map, m_model.overlays().greyline, m_model.station());
}

} // namespace kartovia
