// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live map over the azimuth window's picture, as a view of the station model: the night's
// shade (moved every minute while it is on), the short path to the DX, the antenna's beam with
// the commanded azimuth. The Greyline and Short path items set the model and the settings'
// values; the heading client is started from the ROTATOR= setting.

#include <QObject>

class QAction;
class QTimer;

namespace kartovia
{

class HeadingClient;
class MapView;
class ReadoutPanel;
class StationModel;
struct KartoviaState;

class LiveMapView : public QObject
{
    Q_OBJECT
  public:
    LiveMapView(MapView &map, StationModel &model, KartoviaState &state, QObject *parent);

    // The options' items, checked as the settings say.
    void attachOptions(QAction *greyline, QAction *shortPath);
    // Reads the antenna's heading from the ROTATOR= server; a setting that is no address is said
    // on the readouts' rotator line.
    void startHeading(HeadingClient &client, ReadoutPanel &readouts);
    // The live map's settings changed (the dialog's OK): the overlays follow and the heading is
    // read from the server now named.
    void applySettings(HeadingClient &client, ReadoutPanel &readouts);
    // The night's shade for the current UTC time, or none when it is off.
    void updateGreyline();

    QTimer *greylineTimer = nullptr; // moves the greyline every minute while it is on

  private:
    MapView &m_map;
    StationModel &m_model;
    KartoviaState &m_state;
};

} // namespace kartovia
