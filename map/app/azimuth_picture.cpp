// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_picture.h"

#include "map/app/azimuth_canvas.h"
#include "map/app/map_view.h"
#include "map/core/render.h"
#include "map/core/template.h"
#include "map/paint/image_convert.h"

namespace kartovia
{

AzimuthPicture::AzimuthPicture(const KartoviaState &state)
    : m_state(state), m_template(MakeBlankTemplate()),
      m_canvas(std::make_unique<AzimuthCanvas>(m_template))
{
}

AzimuthPicture::~AzimuthPicture() = default;

void AzimuthPicture::attach(MapView &view, std::function<void()> refreshed)
{
    m_view = &view;
    m_refreshed = std::move(refreshed);
    m_view->setImage(toQImage(m_canvas->image()));
}

const IndexedImage &AzimuthPicture::image() const
{
    return m_canvas->image();
}

void AzimuthPicture::setPicture(const IndexedImage &picture)
{
    m_mapMade = false;
    m_axesShown = m_circlesShown = false;
    m_canvas->startFrom(picture);
    refresh();
}

void AzimuthPicture::setSavedMap(const IndexedImage &picture)
{
    setPicture(picture);
    m_mapMade =
        PositionText(m_state.Geo.CentreLat, m_state.Geo.CentreLon) == m_state.ImageCentreText;
    syncView();
}

void AzimuthPicture::startFromTemplate()
{
    // The template is copied onto the same picture: its drawing state (a hollow brush left by
    // the circles) carries on, as a loaded file's new picture does not.
    m_canvas->image() = m_template;
    m_mapMade = false;
    m_axesShown = m_circlesShown = false;
    refresh();
}

void AzimuthPicture::render(const IndexedImage &world, GeoState &geo,
                            const std::function<void(int)> &progress)
{
    RenderAzimuthalMap(world, m_template, geo, m_canvas->image(), progress);
    m_mapMade = true;
    m_axesShown = m_circlesShown = false;
    refresh();
}

void AzimuthPicture::drawAxes()
{
    m_canvas->drawAxes();
    m_axesShown = true;
    refresh();
}

void AzimuthPicture::drawCircles()
{
    m_canvas->drawCircles();
    m_circlesShown = true;
    refresh();
}

void AzimuthPicture::drawCentreCaption()
{
    m_canvas->drawCentreCaption(m_state.CentreText);
    refresh();
}

void AzimuthPicture::refresh()
{
    m_view->setImage(toQImage(m_canvas->image()));
    syncView();
    if (m_refreshed)
        m_refreshed();
}

void AzimuthPicture::syncView()
{
    if (m_mapMade)
        m_view->setCentre(GeoPoint{double(m_state.Geo.CentreLat), double(m_state.Geo.CentreLon)});
    else
        m_view->setCentre(std::nullopt);
    m_view->setPictureMarks(m_axesShown, m_circlesShown,
                            m_state.CentreText.isEmpty()
                                ? QString()
                                : QStringLiteral(" Centre : ") + m_state.CentreText +
                                      QLatin1Char(' '));
}

} // namespace kartovia
