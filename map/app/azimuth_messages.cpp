// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_messages.h"

#include "common/file_io.h"
#include "common/settings_file.h"
#include "link/link_server.h"
#include "map/core/bmp.h"
#include "map/core/readout.h"
#include "map/core/saved_map.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace kartovia
{

std::optional<IndexedImage> readSavedMap(const KartoviaState &state,
                                         const KartoviaServices &services)
{
    // Older settings files hold the name as typed, relative to the folder the program was
    // started from: look for it where the program keeps its files first.
    const QString path = locateSavedMap(
        state.ImageFileName,
        {kv::settingsDirectory(services.programDir, QString::fromLatin1(kSettingsAppDir)),
         services.programDir, QDir::currentPath()});
    auto refuse = [&](const QString &why) {
        services.boxes.show(
            kv::BoxKind::Plain,
            QCoreApplication::translate("kartovia::AzimuthMessages",
                                        "Bitmap error: the saved map \"%1\" cannot be shown (%2).")
                .arg(QDir::toNativeSeparators(path), why));
    };
    if (!state.ImageFileName.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive)) {
        refuse(
            QCoreApplication::translate("kartovia::AzimuthMessages", "the name must end in .bmp"));
        return std::nullopt;
    }
    // Only a regular file no larger than a map is read: the name comes from a file anyone may
    // have edited.
    const BmpReadResult read = ReadBmpFile(path, kMapSize, kMapSize);
    if (!read.ok) {
        refuse(read.fileError != 0
                   ? kv::fileErrorText(read.fileError)
                   : QCoreApplication::translate("kartovia::AzimuthMessages",
                                                 "not a 600 × 600 map of 16 colours"));
        return std::nullopt;
    }
    return read.image;
}

void startAzimuthLink(kv::LinkServer &server, const KartoviaServices &services)
{
    if (services.linkService.isEmpty())
        return;
    switch (server.start(services.linkService)) {
    case kv::LinkServer::StartResult::Serving:
        break;
    case kv::LinkServer::StartResult::AnotherServerRunning:
        services.boxes.show(
            kv::BoxKind::Warning,
            QCoreApplication::translate("kartovia::AzimuthMessages",
                                        "Another Kartovia is already publishing the azimuth. "
                                        "This one runs without publishing it."));
        break;
    case kv::LinkServer::StartResult::Failed:
        services.boxes.show(kv::BoxKind::Error,
                            QCoreApplication::translate("kartovia::AzimuthMessages",
                                                        "The azimuth cannot be published: %1")
                                .arg(server.errorString()));
        break;
    }
}

QString countryFileProblemText(const QStringList &problems)
{
    return QCoreApplication::translate(
               "kartovia::AzimuthMessages",
               "The country file cannot be read:\n%1\nKartovia goes on without it.")
        .arg(problems.join(u'\n'));
}

QString antennaText(AntennaState state, std::optional<double> heading)
{
    QString text;
    switch (state) {
    case AntennaState::Off:
        break;
    case AntennaState::Connecting:
        text = QCoreApplication::translate("kartovia::AzimuthMessages", "Antenna: connecting…");
        break;
    case AntennaState::Unreachable:
        text = QCoreApplication::translate("kartovia::AzimuthMessages",
                                           "Antenna: rotator unreachable");
        break;
    case AntennaState::Refused:
        text = QCoreApplication::translate("kartovia::AzimuthMessages", "Antenna: heading unknown");
        break;
    case AntennaState::Reading:
        text = QCoreApplication::translate("kartovia::AzimuthMessages", "Antenna: %1°")
                   .arg(std::lround(*heading) % 360);
        break;
    }
    return text;
}

QString rotatorSettingText(const QString &rotator)
{
    return QCoreApplication::translate("kartovia::AzimuthMessages",
                                       "Antenna: ROTATOR=%1 is not host:port")
        .arg(rotator);
}

void setStateTexts(KartoviaState &state)
{
    const auto say = [](const char *source) {
        return QCoreApplication::translate("kartovia::AzimuthMessages", source);
    };
    state.SaveQuestion = say(QT_TRANSLATE_NOOP(
        "kartovia::AzimuthMessages", "Do you want to save this map for the next session ?"));
    state.Labels = readoutLabels();
    state.ConnectedWarning =
        say(QT_TRANSLATE_NOOP("kartovia::AzimuthMessages",
                              "An application is connected to Kartovia. Please, disconnect it."));
    state.MyDxCaption = say(QT_TRANSLATE_NOOP("kartovia::AzimuthMessages", "My DX"));
    state.MyDxCountryHeader = say(QT_TRANSLATE_NOOP("kartovia::AzimuthMessages", "COUNTRY"));
    state.DXMsgMissing =
        say(QT_TRANSLATE_NOOP("kartovia::AzimuthMessages", "Please fill each field of a DX"));
    state.DXMsgNS = say(QT_TRANSLATE_NOOP("kartovia::AzimuthMessages", "N or S"));
    state.DXMsgEW = say(QT_TRANSLATE_NOOP("kartovia::AzimuthMessages", "E or W"));
    state.DXMsgFormat = say(QT_TRANSLATE_NOOP("kartovia::AzimuthMessages", "Wrong format!"));
}

QString mapPointName()
{
    return QCoreApplication::translate("kartovia::AzimuthMessages", "map point");
}

QString dxRowText(const SelectedDx &dx, QChar decimalSeparator, const QString &mapPointName)
{
    // A typed locator is written to the metre; the others to the catalogue's two decimals.
    const int decimals = dx.found == DxFound::Locator ? 5 : 2;
    auto coordinate = [&](std::optional<long double> value, char positive, char negative) {
        if (!value)
            return QString();
        QString text = QString::number(std::fabs(double(*value)), 'f', decimals);
        text.replace(u'.', decimalSeparator);
        return text + QLatin1Char(*value < 0 ? negative : positive);
    };
    const QString name = dx.found == DxFound::MapPoint ? mapPointName : dx.name;
    return dx.prefix + u'\t' + name + u'\t' + coordinate(dx.latitude, 'N', 'S') + u'\t' +
           coordinate(dx.longitude, 'E', 'W');
}

} // namespace kartovia
