// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blinking DX marker over the map: the upright and the diagonal picture, shown in turn every
// 400 ms while a DX is pointed.

#include <QPoint>

class QObject;
class QTimer;
class QWidget;

namespace kartovia
{

class PictureBox;

struct DxMarkers {
    // Creates the pictures on `client` and the timer under `owner`; both hidden, stopped.
    void build(QWidget *client, QObject *owner);
    // Puts both pictures with their hot spot on `middle` (client coordinates).
    void place(QPoint middle);
    // The upright picture shown, the blinking started (a running rhythm is left alone).
    void showPointed();
    void hideMarkers();
    // One blink: the picture shown swaps.
    void blink();
    void enableTimer();

    PictureBox *dxMarker = nullptr;
    PictureBox *dxMarkerDiagonal = nullptr;
    QTimer *markerTimer = nullptr;
};

} // namespace kartovia
