// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/kartovia_settings.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/settings_file.h"
#include "map/core/geo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <optional>

namespace kartovia
{

namespace
{

// Lines as a text list loads them: CR LF, LF or a lone CR ends a line; a last line needs no end.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

// A decimal integer: optional sign and digits, within the range of int.
std::optional<int> parseInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

QString notAnInteger(const QString &value)
{
    // A message box quotes at most the beginning of a value, however long the line.
    return QStringLiteral("'%1' is not a valid integer value").arg(kv::clippedForMessage(value));
}

} // namespace

KartoviaSettingsRead readKartoviaSettings(const QByteArray &bytes, KartoviaSettings &settings)
{
    KartoviaSettingsRead result;
    // A faulty line is reported and skipped: its key keeps the value it had, and the lines after
    // it are read, so that the file written at the end still holds everything else.
    auto fault = [&result](int lineIndex, const QString &error) {
        if (!result.failed) {
            result.failed = true;
            result.error = error;
            result.errorLine = lineIndex + 1;
        }
        ++result.faultyLines;
    };
    const QStringList lines = splitLines(kv::fromCp1252(bytes));
    bool inSpots = false;
    bool inSatellites = false;
    bool inOther = false;
    // Lines this version has no use for are kept to be written back (blank lines are not).
    auto keep = [&](const QString &line) {
        if (line.trimmed().isEmpty())
            return;
        if (inOther)
            settings.OtherSections << line;
        else if (inSpots)
            settings.UnknownSpotsLines << line;
        else if (inSatellites)
            settings.UnknownSatelliteLines << line;
        else
            settings.UnknownLines << line;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inSpots = line == QLatin1String("[SPOTS]");
            inSatellites = line == QLatin1String("[SATELLITES]");
            inOther = !inSpots && !inSatellites && line != QLatin1String("[KARTOVIA]");
            if (inOther)
                settings.OtherSections << line;
            continue;
        }
        if (inOther) {
            keep(line);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) {
            keep(line); // no key: blank lines, "=value", stray text
            continue;
        }
        const QString key = line.left(eq + 1);
        const QString value = line.mid(eq + 1);

        auto readInt = [&](int &target) {
            if (const std::optional<int> v = parseInteger(value))
                target = *v;
            else
                fault(i, notAnInteger(value));
        };

        // A port: 0 .. 65535.
        auto readPort = [&](int &target) {
            const std::optional<int> v = parseInteger(value);
            if (v && *v >= 0 && *v <= 65535)
                target = *v;
            else
                fault(i, QStringLiteral("'%1' is not a port number (0 to 65535)").arg(value));
        };

        if (inSatellites) {
            if (key == QLatin1String("TLE_FILE=")) {
                settings.Satellites.TleFile = value;
            } else if (key == QLatin1String("SATELLITE=")) {
                const std::optional<int> v = parseInteger(value);
                if (v && *v > 0)
                    settings.Satellites.Satellites.append(*v);
                else
                    fault(i, QStringLiteral("'%1' is not a catalogue number")
                                 .arg(kv::clippedForMessage(value)));
            } else if (key == QLatin1String("HORIZON=")) {
                bool ok = false;
                const double h = value.toDouble(&ok);
                if (ok && h >= 0 && h <= kMaxHorizon)
                    settings.Satellites.Horizon = h;
                else
                    fault(i, QStringLiteral("'%1' is not a horizon in degrees (0 to %2)")
                                 .arg(kv::clippedForMessage(value))
                                 .arg(kMaxHorizon));
            } else {
                keep(line);
            }
            continue;
        }
        if (inSpots) {
            if (key == QLatin1String("CLUSTER_HOST=")) {
                settings.Spots.ClusterHost = value.trimmed();
            } else if (key == QLatin1String("CLUSTER_PORT=")) {
                readPort(settings.Spots.ClusterPort);
            } else if (key == QLatin1String("CLUSTER_CALL=")) {
                settings.Spots.ClusterCall = value.trimmed().toUpper();
            } else if (key == QLatin1String("WSJTX_UDP=")) {
                readPort(settings.Spots.WsjtxUdp);
            } else if (key == QLatin1String("WSJTX_GROUP=")) {
                settings.Spots.WsjtxGroup = value.trimmed();
            } else if (key == QLatin1String("WSJTX_ID=")) {
                settings.Spots.WsjtxId = value.trimmed();
            } else if (key == QLatin1String("WSJTX_INTERFACES=")) {
                settings.Spots.WsjtxInterfaces.clear();
                for (const QString &name : value.split(u',', Qt::SkipEmptyParts))
                    if (!name.trimmed().isEmpty())
                        settings.Spots.WsjtxInterfaces << name.trimmed();
            } else if (key == QLatin1String("CLUSTER_IDLE=")) {
                const std::optional<int> v = parseInteger(value);
                if (v && *v >= 1 && *v <= 1440)
                    settings.Spots.ClusterIdleMinutes = *v;
                else
                    fault(i,
                          QStringLiteral("'%1' is not a number of minutes (1 to 1440)").arg(value));
            } else if (key == QLatin1String("SPOT_AGE=")) {
                const std::optional<int> v = parseInteger(value);
                if (v && *v >= 1 && *v <= kMaxSpotAgeMinutes)
                    settings.Spots.SpotAgeMinutes = *v;
                else
                    fault(i, QStringLiteral("'%1' is not a number of minutes (1 to %2)")
                                 .arg(value)
                                 .arg(kMaxSpotAgeMinutes));
            } else {
                keep(line);
            }
            continue;
        }

        if (key == QLatin1String("LANGUAGE=")) {
            if (value == QLatin1String("ENGLISH"))
                settings.Language = kv::Language::English;
            else if (value == QLatin1String("FRENCH"))
                settings.Language = kv::Language::French;
        } else if (key == QLatin1String("UNIT=")) {
            if (value == QLatin1String("MILE"))
                settings.UnitFactor = kMileKm;
        } else if (key == QLatin1String("IMAGE=")) {
            settings.ImageFileName = value;
        } else if (key == QLatin1String("CENTRE_IMAGE=")) {
            GeoState geo;
            geo.CentreLat = settings.CentreLat;
            geo.CentreLon = settings.CentreLon;
            if (ParseCentreText(value, geo) == ParseCentreResult::ConversionError) {
                // The centre and its text stay as they were.
                fault(i, QStringLiteral("'%1': a degree or minute is not a valid integer value")
                             .arg(kv::clippedForMessage(value)));
                continue;
            }
            settings.CentreText = value;
            settings.ImageCentreText = value;
            settings.CentreLat = geo.CentreLat;
            settings.CentreLon = geo.CentreLon;
        } else if (key == QLatin1String("WTOP=")) {
            readInt(settings.AzimutTop);
        } else if (key == QLatin1String("WLEFT=")) {
            readInt(settings.AzimutLeft);
        } else if (key == QLatin1String("WHEIGHT=")) {
            readInt(settings.AzimutHeight);
        } else if (key == QLatin1String("WWIDTH=")) {
            readInt(settings.AzimutWidth);
        } else if (key == QLatin1String("WHSB=")) {
            readInt(settings.AzimutScrollPos);
        } else if (key == QLatin1String("ROTATOR=")) {
            settings.Rotator = value;
        } else if (key == QLatin1String("BEAMWIDTH=")) {
            const std::optional<int> v = parseInteger(value);
            if (v && *v >= 1 && *v <= 360)
                settings.BeamWidth = *v;
            else
                fault(i, QStringLiteral("'%1': the beam width is a whole number of degrees from 1 "
                                        "to 360")
                             .arg(value));
        } else if (key == QLatin1String("GREYLINE=")) {
            settings.Greyline = value == QLatin1String("ON");
        } else if (key == QLatin1String("SHORTPATH=")) {
            settings.ShortPath = value == QLatin1String("ON");
        } else if (key == QLatin1String("DX=")) {
            settings.DxLines.append(value);
        } else if (key == QLatin1String("STATION=")) {
            const QStringList parts = value.split(u',');
            bool latOk = false;
            bool lonOk = false;
            const double lat = parts.size() == 2 ? parts[0].trimmed().toDouble(&latOk) : 0.0;
            const double lon = parts.size() == 2 ? parts[1].trimmed().toDouble(&lonOk) : 0.0;
            if (latOk && lonOk && std::fabs(lat) <= 90 && std::fabs(lon) <= 180) {
                settings.HasStation = true;
                settings.StationLat = lat;
                settings.StationLon = lon;
            } else {
                fault(i, QStringLiteral("'%1' is not a position (latitude,longitude in degrees)")
                             .arg(kv::clippedForMessage(value)));
            }
        } else {
            keep(line);
        }
    }
    return result;
}

QByteArray writeKartoviaSettings(const KartoviaSettings &settings)
{
    QStringList lines;
    lines << QStringLiteral("[KARTOVIA]");
    if (settings.Language == kv::Language::English)
        lines << QStringLiteral("LANGUAGE=ENGLISH");
    else if (settings.Language == kv::Language::French)
        lines << QStringLiteral("LANGUAGE=FRENCH");
    lines << (settings.UnitFactor != 1.0L ? QStringLiteral("UNIT=MILE")
                                          : QStringLiteral("UNIT=KM"));
    if (!settings.ImageFileName.isEmpty()) {
        lines << QStringLiteral("IMAGE=") + settings.ImageFileName;
        lines << QStringLiteral("CENTRE_IMAGE=") + settings.ImageCentreText;
    }
    lines << QStringLiteral("WTOP=") + QString::number(settings.AzimutTop);
    lines << QStringLiteral("WLEFT=") + QString::number(settings.AzimutLeft);
    lines << QStringLiteral("WHEIGHT=") + QString::number(settings.AzimutHeight);
    lines << QStringLiteral("WWIDTH=") + QString::number(settings.AzimutWidth);
    lines << QStringLiteral("WHSB=") + QString::number(settings.AzimutScrollPos);
    if (settings.Rotator != QLatin1String(kDefaultRotator))
        lines << QStringLiteral("ROTATOR=") + settings.Rotator;
    if (settings.BeamWidth != 60)
        lines << QStringLiteral("BEAMWIDTH=") + QString::number(settings.BeamWidth);
    if (settings.Greyline)
        lines << QStringLiteral("GREYLINE=ON");
    if (settings.ShortPath)
        lines << QStringLiteral("SHORTPATH=ON");
    for (const QString &dx : settings.DxLines)
        lines << QStringLiteral("DX=") + dx;
    if (settings.HasStation)
        lines << QStringLiteral("STATION=%1,%2")
                     .arg(QString::number(double(settings.StationLat), 'f', 6),
                          QString::number(double(settings.StationLon), 'f', 6));
    lines << settings.UnknownLines;
    if (settings.Spots != SpotsSettings{} || !settings.UnknownSpotsLines.isEmpty()) {
        lines << QStringLiteral("[SPOTS]");
        lines << QStringLiteral("CLUSTER_HOST=") + settings.Spots.ClusterHost;
        lines << QStringLiteral("CLUSTER_PORT=") + QString::number(settings.Spots.ClusterPort);
        lines << QStringLiteral("CLUSTER_CALL=") + settings.Spots.ClusterCall;
        lines << QStringLiteral("WSJTX_UDP=") + QString::number(settings.Spots.WsjtxUdp);
        lines << QStringLiteral("WSJTX_GROUP=") + settings.Spots.WsjtxGroup;
        lines << QStringLiteral("SPOT_AGE=") + QString::number(settings.Spots.SpotAgeMinutes);
        if (!settings.Spots.WsjtxId.isEmpty())
            lines << QStringLiteral("WSJTX_ID=") + settings.Spots.WsjtxId;
        if (!settings.Spots.WsjtxInterfaces.isEmpty())
            lines << QStringLiteral("WSJTX_INTERFACES=") +
                         settings.Spots.WsjtxInterfaces.join(u',');
        if (settings.Spots.ClusterIdleMinutes != SpotsSettings{}.ClusterIdleMinutes)
            lines << QStringLiteral("CLUSTER_IDLE=") +
                         QString::number(settings.Spots.ClusterIdleMinutes);
        lines << settings.UnknownSpotsLines;
    }
    if (settings.Satellites != SatelliteSettings{} || !settings.UnknownSatelliteLines.isEmpty()) {
        lines << QStringLiteral("[SATELLITES]");
        lines << QStringLiteral("TLE_FILE=") + settings.Satellites.TleFile;
        lines << QStringLiteral("HORIZON=") + QString::number(settings.Satellites.Horizon);
        for (int catalogue : settings.Satellites.Satellites)
            lines << QStringLiteral("SATELLITE=") + QString::number(catalogue);
        lines << settings.UnknownSatelliteLines;
    }
    lines << settings.OtherSections;
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += kv::toCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool kartoviaSettingsFileExists(const QString &dir)
{
    return QFileInfo::exists(QDir(dir).filePath(QString::fromLatin1(kSettingsFileName)));
}

KartoviaSettingsFileRead readKartoviaSettingsFile(const QString &dir, KartoviaSettings &settings)
{
    KartoviaSettingsFileRead out;
    const QString path = QDir(dir).filePath(QString::fromLatin1(kSettingsFileName));
    out.existed = QFileInfo::exists(path);
    if (!out.existed)
        return out;
    // A FIFO, a device or a file of many megabytes is refused without waiting on it or reading
    // it; the program then goes on with its defaults and leaves the file as it is.
    const kv::FileReadResult file = kv::readRegularFile(path, kv::kSettingsFileMaxBytes);
    if (!file.ok) {
        out.refused = true;
        out.fileError = file.error;
        out.read.failed = true;
        out.read.error = QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(path), kv::fileErrorMessage(file.error));
        return out;
    }
    const QByteArray &bytes = file.bytes;
    out.read = readKartoviaSettings(bytes, settings);
    return out;
}

KartoviaSettingsWrite writeKartoviaSettingsFile(const QString &dir,
                                                const KartoviaSettings &settings)
{
    KartoviaSettingsWrite out;
    const kv::WriteResult w = kv::replaceFileAtomically(
        dir, QString::fromLatin1(kSettingsTempFileName), QString::fromLatin1(kSettingsFileName),
        writeKartoviaSettings(settings));
    out.ok = w.ok;
    if (!w.ok) {
        out.message = QStringLiteral("Ne peut créer kartovia.ini");
        out.reason = w.error;
    }
    return out;
}

} // namespace kartovia
