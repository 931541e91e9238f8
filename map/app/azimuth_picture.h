// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuth window's map picture (its 16-colour bitmap with the drawing state) and the blank
// template every rendering starts from, shown in the map view with what the view draws over it:
// the centre while the picture is a map around the station, the axes, the circles, the caption.

#include "map/app/kartovia_state.h"
#include "map/core/indexed_image.h"

#include <functional>
#include <memory>

namespace kartovia
{

class AzimuthCanvas;
class MapView;

class AzimuthPicture
{
  public:
    explicit AzimuthPicture(const KartoviaState &state);
    ~AzimuthPicture();

    // Shows the picture in `view`; `refreshed` runs after each change of it.
    void attach(MapView &view, std::function<void()> refreshed);

    const IndexedImage &image() const;
    const IndexedImage &blankTemplate() const { return m_template; }
    // A picture of its own (a saved map, tests): not a map around the station.
    void setPicture(const IndexedImage &picture);
    // The saved map of the settings: a map around the station when the centre kept with it is
    // the one the readouts use, otherwise the picture itself.
    void setSavedMap(const IndexedImage &picture);
    // Copies the template onto the picture: the first step of every rendering.
    void startFromTemplate();
    // Renders the map around geo's centre; progress(x) after each column.
    void render(const IndexedImage &world, GeoState &geo, const std::function<void(int)> &progress);
    void drawAxes();
    void drawCircles();
    void drawCentreCaption();

  private:
    void refresh();
    void syncView();

    const KartoviaState &m_state;
    IndexedImage m_template;
    std::unique_ptr<AzimuthCanvas> m_canvas; // the bitmap with its pen and brush
    MapView *m_view = nullptr;
    std::function<void()> m_refreshed;
    bool m_mapMade = false; // the picture is a map around the state's centre (not the template)
    bool m_axesShown = false;
    bool m_circlesShown = false;
};

} // namespace kartovia
