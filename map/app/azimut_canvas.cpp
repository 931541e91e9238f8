/*
 * Keeps a picture and the drawing state that belongs to it in one MapCanvas, hidden behind Impl,
 * and hands that canvas to the drawing functions of map_canvas.h. Assigning through image()
 * replaces the picture and keeps the brush; startFrom replaces it and makes the brush solid.
 */
#include "map/app/azimut_canvas.h"

#include "map/paint/map_canvas.h"

namespace kartovia {

struct AzimutCanvas::Impl {
    MapCanvas canvas;
};

AzimutCanvas::AzimutCanvas(const IndexedImage &initial) : d(std::make_unique<Impl>())
{
    d->canvas.image = initial;
}

AzimutCanvas::~AzimutCanvas() = default;

IndexedImage &AzimutCanvas::image()
{
    return d->canvas.image;
}

const IndexedImage &AzimutCanvas::image() const
{
    return d->canvas.image;
}

void AzimutCanvas::startFrom(const IndexedImage &picture)
{
    d->canvas.image = picture;
    d->canvas.brushHollow = false; // a new map starts with the picture's default brush
}

void AzimutCanvas::drawAxes()
{
    DrawAxes(d->canvas);
}

void AzimutCanvas::drawCircles()
{
    DrawCircles(d->canvas);
}

void AzimutCanvas::drawCentreCaption(const QString &centreText)
{
    DrawCentreCaption(d->canvas, centreText);
}

} // namespace kartovia
