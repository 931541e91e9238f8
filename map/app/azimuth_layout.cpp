// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_layout.h"

#include "map/app/dx_panel.h"
#include "map/app/readout_panel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kartovia
{

namespace
{

constexpr int kDesignWidth = 860;
constexpr int kDesignHeight = 683;
// At the default size the map is 600 x 600 and the DX column starts 8 pixels to its right.
constexpr int kDesignMap = 600;
constexpr int kDxColumn = kDesignWidth - 608; // from the column's left edge to the window's

} // namespace

void sizeAzimuthClient(QWidget &client, int menuHeight, int minimumMapSide)
{
    const int clientHeight = kDesignHeight - menuHeight;
    client.setMinimumSize(minimumMapSide + (kDesignWidth - kDesignMap),
                          minimumMapSide + (clientHeight - kDesignMap));
    client.resize(kDesignWidth, clientHeight);
}

void layoutAzimuthClient(QWidget &client, int menuHeight, QWidget &map, ReadoutPanel &readouts,
                         DxPanel &dx)
{
    // The bands keep their design sizes: the DX column at the right, the readouts under the map.
    const int clientHeight = kDesignHeight - menuHeight;
    const int mapWidth = std::max(1, client.width() - (kDesignWidth - kDesignMap));
    const int mapHeight = std::max(1, client.height() - (clientHeight - kDesignMap));
    map.setGeometry(0, 0, mapWidth, mapHeight);
    readouts.place(mapHeight + 4, client.width() - kDxColumn - 8);
    // A window wider than the map's disc leaves a margin at its left: the big azimuth readout
    // goes there, as large as it allows (nothing at the default size, whose map is square).
    const int margin = (mapWidth - std::min(mapWidth, mapHeight)) / 2;
    readouts.placeBigAzimuth(QRect(8, 8, margin - 16, mapHeight - 16));
    dx.place(client.width() - kDxColumn, mapHeight + 1);
}

kv::WindowBox azimuthWindowPlace(const KartoviaState &state, QSize minimum)
{
    const QPoint corner(state.AzimutLeft, state.AzimutTop);
    const QScreen *screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return kv::fitIntoArea({corner.x(), corner.y(), state.AzimutWidth, state.AzimutHeight},
                           screen ? screen->availableGeometry() : QRect(), minimum,
                           kv::kFrameAllowance);
}

} // namespace kartovia
