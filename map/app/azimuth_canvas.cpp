// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_canvas.h"

#include "map/paint/map_canvas.h"

namespace kartovia
{

// Hidden here so that users of the header need not include map_canvas.h. The destructor is defined
// below, where Impl is complete, as std::unique_ptr requires.
struct AzimuthCanvas::Impl {
    MapCanvas canvas;
};

AzimuthCanvas::AzimuthCanvas(const IndexedImage &initial) : d(std::make_unique<Impl>())
{
    d->canvas.image = initial;
}

AzimuthCanvas::~AzimuthCanvas() = default;

// Assigning through this reference replaces the picture and leaves brushHollow alone, unlike
// startFrom.
IndexedImage &AzimuthCanvas::image()
{
    return d->canvas.image;
}

const IndexedImage &AzimuthCanvas::image() const
{
    return d->canvas.image;
}

void AzimuthCanvas::startFrom(const IndexedImage &picture)
{
    d->canvas.image = picture;
    d->canvas.brushHollow = false; // a new map starts with the picture's default brush
}

void AzimuthCanvas::drawAxes()
{
    DrawAxes(d->canvas);
}

void AzimuthCanvas::drawCircles()
{
    DrawCircles(d->canvas);
}

void AzimuthCanvas::drawCentreCaption(const QString &centreText)
{
    DrawCentreCaption(d->canvas, centreText);
}

} // namespace kartovia
