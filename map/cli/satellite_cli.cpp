// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/cli/satellite_cli.h"

#include "map/core/geo.h"
#include "orbits/look.h"
#include "orbits/time.h"
#include "orbits/tle_file.h"

#include <QDateTime>

#include <cmath>
#include <optional>

namespace kartovia::cli
{

namespace
{

const char *const kSatelliteHelp =
    "Usage: Kartovia --passes FILE SATELLITE --from LOCATOR [--start TIME] [--hours N]\n"
    "                         [--horizon DEG]\n"
    "       Kartovia --look FILE SATELLITE --from LOCATOR --at TIME\n"
    "\n"
    "Satellites' passes and look angles, without any window. FILE holds the satellites'\n"
    "elements as Celestrak publishes them (two-line or three-line TLE text, for example\n"
    "Celestrak's \"amateur\" group); SATELLITE is a name as in the file (any case) or a\n"
    "catalogue number. Positions by SGP4/SDP4; azimuth from true north, elevation geometric\n"
    "(no refraction).\n"
    "\n"
    "  --passes FILE SATELLITE\n"
    "                         One line per pass over the station, tab-separated: AOS time,\n"
    "                         AOS azimuth, time of the highest elevation, highest elevation,\n"
    "                         LOS time, LOS azimuth (times UTC to the second, such as\n"
    "                         2027-01-03T14:05:09Z; degrees with one decimal). A pass under\n"
    "                         way at the start is shown from its AOS.\n"
    "  --look FILE SATELLITE  Azimuth and elevation (degrees, two decimals), range (km) and\n"
    "                         range rate (km/s, positive when moving away), tab-separated.\n"
    "  --from LOCATOR         The station's QRA locator (4, 6 or 8 characters, e.g. JN18DU).\n"
    "  --start TIME           Start of the passes, UTC (2027-01-03T14:00:00Z); default now.\n"
    "  --hours N              Length of the window in hours, up to 720 (default 24).\n"
    "  --horizon DEG          Elevation of AOS and LOS in degrees, -5 to 80 (default 0).\n"
    "  --at TIME              The time of --look, UTC (2027-01-03T14:05:09Z).\n"
    "\n"
    "Elements age: refresh them daily to weekly; low orbits drift by minutes after a couple of\n"
    "weeks. A warning says when the elements are more than 14 days from the time asked.\n"
    "Exit status: 0 done, 1 the file cannot be read, the satellite is not in it or its\n"
    "elements give no position, 2 bad arguments.\n";

struct Arguments {
    bool passes = false;
    QString file, satellite, locator;
    std::optional<double> start, at;
    double hours = 24, horizon = 0;
};

QString degrees(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1); // no "-0.0"
    return text;
}

QString timeText(double unixSeconds)
{
    return QString::fromStdString(orbits::isoUtc(unixSeconds));
}

bool parse(const QStringList &a, Arguments &out, QString &error)
{
    out.passes = a.value(0) == QLatin1String("--passes");
    const QString command = a.value(0);
    if (a.size() < 3 || a[1].startsWith(QLatin1String("--")) ||
        a[2].startsWith(QLatin1String("--"))) {
        error = command + QStringLiteral(" needs an element file and a satellite");
        return false;
    }
    out.file = a[1];
    out.satellite = a[2];
    for (qsizetype i = 3; i < a.size(); ++i) {
        const QString &o = a[i];
        const bool known =
            o == QLatin1String("--from") || o == QLatin1String("--at") ||
            (out.passes && (o == QLatin1String("--start") || o == QLatin1String("--hours") ||
                            o == QLatin1String("--horizon")));
        if (!known) {
            error = QStringLiteral("unexpected \"%1\" with %2").arg(o, command);
            return false;
        }
        if (o == QLatin1String("--at") && out.passes) {
            error = QStringLiteral("--at goes with --look; --passes takes --start");
            return false;
        }
        if (i + 1 >= a.size()) {
            error = o + QStringLiteral(" needs a value");
            return false;
        }
        const QString v = a[++i];
        bool ok = false;
        if (o == QLatin1String("--from")) {
            out.locator = v;
        } else if (o == QLatin1String("--start") || o == QLatin1String("--at")) {
            const std::optional<double> t = orbits::parseIsoUtc(v.toStdString());
            if (!t) {
                error =
                    QStringLiteral("\"%1\" is not a UTC time such as 2027-01-03T14:05:09Z").arg(v);
                return false;
            }
            (o == QLatin1String("--at") ? out.at : out.start) = t;
        } else if (o == QLatin1String("--hours")) {
            out.hours = v.toDouble(&ok);
            if (!ok || !(out.hours > 0) || out.hours > 720) {
                error = QStringLiteral("--hours takes a number of hours above 0, up to 720");
                return false;
            }
        } else {
            out.horizon = v.toDouble(&ok);
            if (!ok || !(out.horizon >= -5) || out.horizon > 80) {
                error = QStringLiteral("--horizon takes degrees from -5 to 80");
                return false;
            }
        }
    }
    if (out.locator.isEmpty()) {
        error = command + QStringLiteral(" needs the station's locator (--from LOCATOR)");
        return false;
    }
    if (!IsLocator(out.locator)) {
        error = QStringLiteral("\"%1\" is not a QRA locator (4, 6 or 8 characters such as JN18DU)")
                    .arg(out.locator);
        return false;
    }
    if (!out.passes && !out.at) {
        error = QStringLiteral("--look needs the time (--at TIME)");
        return false;
    }
    return true;
}

} // namespace

bool isSatelliteCommand(const QStringList &arguments)
{
    return arguments.value(0) == QLatin1String("--passes") ||
           arguments.value(0) == QLatin1String("--look");
}

int runSatellite(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const auto finish = [&](int status) {
        out.flush();
        err.flush();
        return status;
    };
    if (arguments.contains(QLatin1String("--help"))) {
        out << kSatelliteHelp;
        return finish(0);
    }
    Arguments a;
    QString error;
    if (!parse(arguments, a, error)) {
        err << "Kartovia: " << error << "\nTry \"Kartovia --passes --help\".\n";
        return finish(2);
    }

    const orbits::TleFileResult file = orbits::readTleFile(a.file);
    if (!file.ok) {
        err << "Kartovia: cannot read " << a.file << ": " << file.error << "\n";
        return finish(1);
    }
    // Bad records are named (a few of them), the good ones used.
    const auto &problems = file.contents.problems;
    for (size_t i = 0; i < problems.size() && i < 5; ++i)
        err << "Kartovia: " << a.file << ", line " << problems[i].line << ": "
            << QString::fromStdString(problems[i].reason) << "\n";
    if (problems.size() > 5)
        err << "Kartovia: " << a.file << ": " << problems.size() - 5 << " more bad lines\n";
    const orbits::Tle *tle = orbits::findTle(file.contents.records, a.satellite.toStdString());
    if (!tle) {
        err << "Kartovia: " << a.satellite << " is not among the " << file.contents.records.size()
            << " satellites of " << a.file << "\n";
        return finish(1);
    }
    const QString name =
        tle->name.empty() ? QString::number(tle->catalogue) : QString::fromStdString(tle->name);
    long double lat = 0, lon = 0;
    LocatorToPosition(a.locator, lat, lon);
    const orbits::Station station{double(lat), double(lon), 0.0};
    const orbits::Sgp4 satellite(*tle);
    const double when =
        a.passes ? a.start.value_or(double(QDateTime::currentSecsSinceEpoch())) : *a.at;
    const double age = std::fabs(orbits::minutesSinceEpoch(satellite, when)) / 1440.0;
    if (age > 14)
        err << "Kartovia: the elements of " << name << " are " << qRound(age)
            << " days from that time; positions drift as elements age (fresh ones: Celestrak)\n";

    if (!a.passes) {
        const orbits::Look look = orbits::lookAt(satellite, station, when);
        if (look.error != orbits::Sgp4Error::None) {
            err << "Kartovia: the elements of " << name << " give no position at " << timeText(when)
                << ": " << orbits::sgp4ErrorText(look.error) << "\n";
            return finish(1);
        }
        out << degrees(look.azimuth, 2) << '\t' << degrees(look.elevation, 2) << '\t'
            << QString::number(look.rangeKm, 'f', 3) << '\t' << degrees(look.rangeRateKmS, 3)
            << '\n';
        return finish(0);
    }

    const double end = when + a.hours * 3600.0;
    const orbits::PassSearch found = orbits::findPasses(satellite, station, when, end, a.horizon);
    for (const orbits::Pass &p : found.passes) {
        // Rounded to the second, the azimuth of 359.96 degrees is written 0.0.
        const auto az = [](double v) {
            return degrees(std::fmod(std::round(v * 10) / 10, 360.0), 1);
        };
        out << timeText(p.aos) << '\t' << az(p.aosAzimuth) << '\t' << timeText(p.maxTime) << '\t'
            << degrees(p.maxElevation, 1) << '\t' << timeText(p.los) << '\t' << az(p.losAzimuth)
            << '\n';
    }
    if (found.error != orbits::Sgp4Error::None) {
        err << "Kartovia: the elements of " << name << " give no position after "
            << (found.passes.empty() ? timeText(when) : timeText(found.passes.back().los)) << ": "
            << orbits::sgp4ErrorText(found.error) << "\n";
        return finish(1);
    }
    if (found.riseWithoutSet)
        err << "Kartovia: " << name << " rises at " << timeText(*found.riseWithoutSet)
            << " and does not set within a day after " << timeText(end) << "\n";
    else if (found.passes.empty())
        err << "Kartovia: " << name << (found.alwaysUp ? " stays above " : " does not rise above ")
            << degrees(a.horizon, 1) << " degrees from " << a.locator.toUpper() << " between "
            << timeText(when) << " and " << timeText(end)
            << (found.alwaysUp ? " (no AOS or LOS)\n" : "\n");
    return finish(0);
}

} // namespace kartovia::cli
