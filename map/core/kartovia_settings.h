// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kartovia's settings file "kartovia.ini": what it holds, how its bytes are read and written,
// and where it lives. Windows-1252 text, lines ending in CR LF, the section line "[KARTOVIA]" and
// KEY=value lines.

#include "common/language.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kartovia
{

inline constexpr char kSettingsFileName[] = "kartovia.ini";
inline constexpr char kSettingsTempFileName[] = "kartovia.~in";
inline constexpr char kSettingsAppDir[] = "kartovia";

// Where Rotovia's own rotator server listens by default.
inline constexpr char kDefaultRotator[] = "127.0.0.1:4535";

// Where spots come from and how long they stay: the "[SPOTS]" section of the file.
struct SpotsSettings {
    QString ClusterHost;     // CLUSTER_HOST: the DX cluster's host name or address
    int ClusterPort = 0;     // CLUSTER_PORT: its telnet port; 0 = no cluster
    QString ClusterCall;     // CLUSTER_CALL: the call sign given at the cluster's login
    int WsjtxUdp = 0;        // WSJTX_UDP: the UDP port WSJT-X sends to; 0 = not listening
    QString WsjtxGroup;      // WSJTX_GROUP: a multicast group; empty = unicast on loopback
    int SpotAgeMinutes = 30; // SPOT_AGE: spots fade and go after this many minutes (1 .. 1440)
    // WSJTX_ID: only this WSJT-X instance is followed (its id, the name given with --rig-name;
    // plain WSJT-X's is "WSJT-X"); empty = any instance on loopback. Written only when set.
    QString WsjtxId;
    // WSJTX_INTERFACES: with a group, the interfaces besides loopback whose datagrams are followed
    // (names such as "eth0", comma-separated); empty = loopback only. Written only when set.
    QStringList WsjtxInterfaces;
    // CLUSTER_IDLE: minutes without a byte from the cluster before the link is taken for dead and
    // made again (1 .. 1440). Written only when not the default.
    int ClusterIdleMinutes = 5;
    bool operator==(const SpotsSettings &) const = default;
};

// The satellites on the live map: the "[SATELLITES]" section of the file.
struct SatelliteSettings {
    QString TleFile;       // TLE_FILE: the element file (Celestrak's text)
    QList<int> Satellites; // SATELLITE: one line per chosen satellite, its catalogue number
    double Horizon = 0;    // HORIZON: degrees a pass must rise above (0 .. kMaxHorizon)
    bool operator==(const SatelliteSettings &) const = default;
};

// Everything the file carries, with the values that hold when a key is absent.
struct KartoviaSettings {
    // Reading: the language command to run after reading (none: no LANGUAGE line acted).
    // Writing: the checked language item.
    std::optional<kv::Language> Language;
    long double UnitFactor = 1.0L; // 1.0 km, 1.609344 miles
    QString ImageFileName;         // saved map picture; no IMAGE= line when empty
    QString ImageCentreText;       // position text of that picture's centre
    QString CentreText;            // set with ImageCentreText by the reader
    long double CentreLat = 0;     // the parse of CENTRE_IMAGE, degrees
    long double CentreLon = 0;
    int AzimutTop = 0;
    int AzimutLeft = 0;
    int AzimutHeight = 683;
    int AzimutWidth = 860;
    int AzimutScrollPos = 0;
    // The live map: the rotator server the antenna's heading is read from ("host:port"; empty or
    // "0" for none), the beam's width in degrees (1 .. 360), the greyline and the short path.
    // Written only when they differ from these defaults.
    QString Rotator = QString::fromLatin1(kDefaultRotator);
    int BeamWidth = 60;
    bool Greyline = false;
    bool ShortPath = false;
    // The values of the "DX=" lines (MemoDX): CALL, COUNTRY, LAT, N/S, LON, E/W separated by tabs.
    QStringList DxLines;

    // The station: STATION=<latitude>,<longitude> in decimal degrees (north and east positive),
    // the centre of the last map made or loaded; the live map opens there at the next start.
    // Written only when set.
    bool HasStation = false;
    long double StationLat = 0;
    long double StationLon = 0;

    // The "[SPOTS]" section, after everything else (readers that do not know it skip its keys).
    SpotsSettings Spots;
    // The "[SATELLITES]" section, after "[SPOTS]" (readers that do not know it skip its keys).
    SatelliteSettings Satellites;

    // What this version does not know, written back as it came, in its order: the lines of the
    // main section (and before it) with an unknown key or no key, those of "[SPOTS]" and
    // "[SATELLITES]", and every other section whole (its header line and its lines), last.
    QStringList UnknownLines;
    QStringList UnknownSpotsLines;
    QStringList UnknownSatelliteLines;
    QStringList OtherSections;
};

// Limits of the "[SPOTS]" values; a value outside them is a faulty line.
inline constexpr int kMaxSpotAgeMinutes = 1440;
// The highest horizon a pass may be asked to rise above, degrees.
inline constexpr double kMaxHorizon = 80;

struct KartoviaSettingsRead {
    // A line could not be converted (or the file could not be read). A faulty line is skipped:
    // its key keeps the value it had and the lines after it are still read. The first fault goes
    // to the user in one error box.
    bool failed = false;
    QString error;       // the first fault
    int errorLine = 0;   // its 1-based line (0: the file itself could not be read)
    int faultyLines = 0; // how many lines were skipped as faulty
};

// Reads the file's bytes into `settings`, which holds the defaults (or the program's state)
// beforehand; keys absent from the file leave their values alone. Keys are compared exactly and
// case-sensitively; the last value of a repeated key wins and "DX=" and "SATELLITE=" lines
// accumulate. A faulty value leaves its key alone and the reading goes on. The "[SPOTS]" and
// "[SATELLITES]" keys count only inside their sections; the others are read wherever they stand.
KartoviaSettingsRead readKartoviaSettings(const QByteArray &bytes, KartoviaSettings &settings);

// The bytes SaveSettings writes: "[KARTOVIA]", LANGUAGE (when chosen), UNIT, IMAGE and
// CENTRE_IMAGE (when a map was saved), WTOP, WLEFT, WHEIGHT, WWIDTH, WHSB, ROTATOR, BEAMWIDTH,
// GREYLINE and SHORTPATH (each only when not at its default), then the DX lines; last the
// "[SPOTS]" section with its six keys, only when one of them differs from its default (a file
// without spots stays byte for byte what it was), and the "[SATELLITES]" section likewise.
QByteArray writeKartoviaSettings(const KartoviaSettings &settings);

// ---- the file in the settings directory (kv::settingsDirectory(programDir, "kartovia")) ---------

// Whether "kartovia.ini" exists in dir (SettingsFileExisted).
bool kartoviaSettingsFileExists(const QString &dir);

struct KartoviaSettingsFileRead {
    bool existed = false; // no file: nothing was read, every value kept its default
    // The file exists but was not read (not a regular file, too large, unreadable): nothing was
    // read, and the program must not write over it at its end.
    bool refused = false;
    int fileError = 0; // why, for kv::fileErrorText(), when refused
    KartoviaSettingsRead read;
};
// Reads "kartovia.ini" from dir into `settings` when it exists. A file that exists but cannot be
// read (kv::readRegularFile() with kv::kSettingsFileMaxBytes) stops the reading with the file
// error.
KartoviaSettingsFileRead readKartoviaSettingsFile(const QString &dir, KartoviaSettings &settings);

struct KartoviaSettingsWrite {
    bool ok = false;
    QString message; // for the error box when !ok: "Ne peut créer kartovia.ini", in any language
    QString reason;  // the system's reason, for diagnostics
};
// Writes through "kartovia.~in" renamed over "kartovia.ini"; the old file stays untouched on any
// failure. The written file is left read-only, which the next write does not mind.
KartoviaSettingsWrite writeKartoviaSettingsFile(const QString &dir,
                                                const KartoviaSettings &settings);

} // namespace kartovia
