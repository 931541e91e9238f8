// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every field of ControllerSettings as text, by name, so tables can name the field they check.

#include "rotator/core/settings.h"

#include <QMap>
#include <QString>

inline QMap<QString, QString> settingsView(const rotovia::ControllerSettings &s)
{
    auto n = [](long long v) { return QString::number(v); };
    auto f = [](long double v) { return QString::number(double(v), 'g', 10); };
    QMap<QString, QString> m;
    m["language"] = s.language == rotovia::Language::French ? "French" : "English";
    m["CurrentInterface"] = n(int(s.CurrentInterface));
    m["LptPourSat"] = n(s.LptPourSat);
    m["LptFodTrack"] = n(s.LptFodTrack);
    m["ComGs232"] = n(s.ComGs232);
    m["ComEasyComm"] = n(s.ComEasyComm);
    m["BaudGs232"] = s.BaudGs232;
    m["BaudEasyComm"] = s.BaudEasyComm;
    m["BaudIndexGs232"] = n(s.BaudIndexGs232);
    m["BaudIndexEasyComm"] = n(s.BaudIndexEasyComm);
    m["StopPourSat"] = n(s.StopPourSat);
    m["StopFodTrack"] = n(s.StopFodTrack);
    m["StopArslink"] = n(s.StopArslink);
    m["StopGs232"] = n(s.StopGs232);
    m["StopEasyComm"] = n(s.StopEasyComm);
    m["MinDeltaPourSat"] = n(s.MinDeltaPourSat);
    m["MinDeltaFodTrack"] = n(s.MinDeltaFodTrack);
    m["MinDeltaArslink"] = n(s.MinDeltaArslink);
    m["MinDeltaGs232"] = n(s.MinDeltaGs232);
    m["MinDeltaEasyComm"] = n(s.MinDeltaEasyComm);
    m["CalAzPourSat"] = f(s.CalAzPourSat);
    m["ZeroPourSat"] = f(s.ZeroPourSat);
    m["CalAzFodTrack"] = f(s.CalAzFodTrack);
    m["ZeroFodTrack"] = f(s.ZeroFodTrack);
    m["ParkingAzimuth"] = f(s.ParkingAzimuth);
    m["ParkingInterface"] = n(s.ParkingInterface);
    m["WLEFT"] = n(s.Place.Left);
    m["WTOP"] = n(s.Place.Top);
    m["WWIDTH"] = n(s.Place.Width);
    m["WHEIGHT"] = n(s.Place.Height);
    for (int k = 0; k < rotovia::ComPortCount; ++k)
        m[QStringLiteral("COM%1").arg(k + 1)] = s.ComDevice[std::size_t(k)];
    m["HamlibHost"] = s.HamlibHost;
    m["HamlibPort"] = n(s.HamlibPort);
    m["StopHamlib"] = n(s.StopHamlib);
    m["MinDeltaHamlib"] = n(s.MinDeltaHamlib);
    m["PollGs232"] = n(s.PollGs232);
    m["PollEasyComm"] = n(s.PollEasyComm);
    m["ServerPort"] = n(s.ServerPort);
    m["ServerBind"] = s.ServerBind;
    m["UdpPort"] = n(s.UdpPort);
    m["RotorName"] = s.RotorName;
    m["UdpReportPort"] = n(s.UdpReportPort);
    m["Gs232Variant"] = QString::fromLatin1(rotovia::SerialVariantName(s.Gs232Variant));
    m["EasyCommVariant"] = QString::fromLatin1(rotovia::SerialVariantName(s.EasyCommVariant));
    m["AutoDown"] = n(s.AutoDown ? 1 : 0);
    m["Gs232RangeMax"] = n(s.Gs232RangeMax);
    m["EasyCommRangeMax"] = n(s.EasyCommRangeMax);
    m["Gs232ElevationMax"] = n(s.Gs232ElevationMax);
    m["EasyCommElevationMax"] = n(s.EasyCommElevationMax);
    return m;
}
