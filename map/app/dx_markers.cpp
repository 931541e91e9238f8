// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/dx_markers.h"

#include "map/app/picture_box.h"
#include "map/core/dx_pointing.h"

#include <QImage>
#include <QTimer>

namespace kartovia
{

namespace
{

PictureBox *markerBox(QWidget *client, const char *name, const char *resource)
{
    auto *box = new PictureBox(client);
    box->setObjectName(QString::fromLatin1(name));
    box->setImage(QImage(QString::fromLatin1(resource)));
    box->setWhiteTransparent(true);
    box->resize(29, 29);
    box->hide();
    return box;
}

} // namespace

void DxMarkers::build(QWidget *client, QObject *owner)
{
    dxMarker = markerBox(client, "dxMarker", ":/kartovia/dx.png");
    dxMarkerDiagonal = markerBox(client, "dxMarkerDiagonal", ":/kartovia/dx45.png");
    markerTimer = new QTimer(owner);
    markerTimer->setObjectName(QStringLiteral("markerTimer"));
    markerTimer->setInterval(400);
}

void DxMarkers::place(QPoint middle)
{
    const QPoint corner = middle - QPoint(kMarkerHotSpot, kMarkerHotSpot);
    dxMarker->move(corner);
    dxMarkerDiagonal->move(corner);
}

void DxMarkers::showPointed()
{
    dxMarker->show();
    dxMarker->raise();
    dxMarkerDiagonal->hide();
    enableTimer();
}

void DxMarkers::hideMarkers()
{
    dxMarker->hide();
    dxMarkerDiagonal->hide();
    markerTimer->stop();
}

void DxMarkers::enableTimer()
{
    // Enabling a timer that already runs leaves its rhythm alone.
    if (!markerTimer->isActive())
        markerTimer->start();
}

void DxMarkers::blink()
{
    markerTimer->stop();
    if (dxMarker->isVisible()) {
        dxMarker->hide();
        dxMarkerDiagonal->show();
        dxMarkerDiagonal->raise();
    } else {
        dxMarkerDiagonal->hide();
        dxMarker->show();
        dxMarker->raise();
    }
    markerTimer->start();
}

} // namespace kartovia
