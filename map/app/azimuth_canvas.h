// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// mapImage's bitmap: the 16-colour map with the drawing state that persists between drawings
// (the circles leave the brush hollow, so later captions have no background).

#include "map/core/indexed_image.h"

#include <QString>

#include <memory>

namespace kartovia
{

class AzimuthCanvas
{
  public:
    explicit AzimuthCanvas(const IndexedImage &initial);
    ~AzimuthCanvas();

    IndexedImage &image();
    const IndexedImage &image() const;
    // A new picture (a saved map loaded from its file): the brush is solid again.
    void startFrom(const IndexedImage &picture);

    // Red axes with their bearing labels.
    void drawAxes();
    // Three red equidistant circles; the brush stays hollow afterwards.
    void drawCircles();
    // " Centre : " + centreText + " " with its top-left corner at (2, 585).
    void drawCentreCaption(const QString &centreText);

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kartovia
