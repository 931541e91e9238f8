// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_messages.h"

#include "common/file_io.h"
#include "common/settings_file.h"
#include "link/link_server.h"
#include "map/core/bmp.h"
#include "map/core/saved_map.h"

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
    const bool english = state.LanguageCode == QLatin1String("E");
    auto refuse = [&](const QString &why) {
        services.boxes.show(
            kv::BoxKind::Plain,
            (english ? QStringLiteral("Bitmap error: the saved map \"%1\" cannot be shown (%2).")
                     : QStringLiteral("Erreur de bitmap : la carte enregistrée « %1 » ne peut "
                                      "pas être affichée (%2)."))
                .arg(QDir::toNativeSeparators(path), why));
    };
    if (!state.ImageFileName.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive)) {
        refuse(english ? QStringLiteral("the name must end in .bmp")
                       : QStringLiteral("le nom doit finir par .bmp"));
        return std::nullopt;
    }
    // Only a regular file no larger than a map is read: the name comes from a file anyone may
    // have edited.
    const BmpReadResult read = ReadBmpFile(path, kMapSize, kMapSize);
    if (!read.ok) {
        refuse(read.fileError != 0
                   ? kv::fileErrorText(read.fileError, !english)
                   : (english
                          ? QStringLiteral("not a 600 × 600 map of 16 colours")
                          : QStringLiteral("ce n'est pas une carte de 600 × 600 en 16 couleurs")));
        return std::nullopt;
    }
    return read.image;
}

void startAzimuthLink(kv::LinkServer &server, const KartoviaServices &services, bool english)
{
    if (services.linkService.isEmpty())
        return;
    switch (server.start(services.linkService)) {
    case kv::LinkServer::StartResult::Serving:
        break;
    case kv::LinkServer::StartResult::AnotherServerRunning:
        services.boxes.show(
            kv::BoxKind::Warning,
            english ? QStringLiteral("Another Kartovia is already publishing the azimuth. "
                                     "This one runs without publishing it.")
                    : QStringLiteral("Un autre Kartovia publie déjà l'azimut. "
                                     "Celui-ci fonctionne sans le publier."));
        break;
    case kv::LinkServer::StartResult::Failed:
        services.boxes.show(kv::BoxKind::Error,
                            (english ? QStringLiteral("The azimuth cannot be published: %1")
                                     : QStringLiteral("L'azimut ne peut pas être publié : %1"))
                                .arg(server.errorString()));
        break;
    }
}

QString countryFileProblemText(const QStringList &problems, bool english)
{
    const QString text =
        english
            ? QStringLiteral("The country file cannot be read:\n%1\nKartovia goes on without it.")
            : QStringLiteral(
                  "Le fichier des pays est illisible :\n%1\nKartovia continue sans lui.");
    return text.arg(problems.join(u'\n'));
}

QString antennaText(AntennaState state, std::optional<double> heading, bool english)
{
    QString text;
    switch (state) {
    case AntennaState::Off:
        break;
    case AntennaState::Connecting:
        text = english ? QStringLiteral("Antenna: connecting…")
                       : QStringLiteral("Antenne : connexion…");
        break;
    case AntennaState::Unreachable:
        text = english ? QStringLiteral("Antenna: rotator unreachable")
                       : QStringLiteral("Antenne : rotor injoignable");
        break;
    case AntennaState::Refused:
        text = english ? QStringLiteral("Antenna: heading unknown")
                       : QStringLiteral("Antenne : cap inconnu");
        break;
    case AntennaState::Reading:
        text = (english ? QStringLiteral("Antenna: %1°") : QStringLiteral("Antenne : %1°"))
                   .arg(std::lround(*heading) % 360);
        break;
    }
    return text;
}

QString rotatorSettingText(const QString &rotator, bool english)
{
    return (english ? QStringLiteral("Antenna: ROTATOR=%1 is not host:port")
                    : QStringLiteral("Antenne : ROTATOR=%1 n'est pas hôte:port"))
        .arg(rotator);
}

void setStateTexts(KartoviaState &state, bool english)
{
    auto pick = [english](const char *en, const char *fr) {
        return QString::fromUtf8(english ? en : fr);
    };
    state.SaveQuestion = pick("Do you want to save this map for the next session ?",
                              "Voulez-vous enregistrer la carte pour la session suivante ?");
    state.Labels = readoutLabelsFor(state.LanguageCode, state.Labels);
    state.ConnectedWarning = pick("An application is connected to Kartovia. Please, disconnect it.",
                                  "Une application est connectée à Kartovia. SVP, déconnectez-là.");
    state.MyDxCaption = pick("My DX", "Mes DX");
    state.MyDxCountryHeader = pick("COUNTRY", "PAYS");
    state.DXMsgMissing =
        pick("Please fill each field of a DX", "SVP, remplissez chaque champ d'un DX");
    state.DXMsgNS = pick("N or S", "N ou S");
    state.DXMsgEW = pick("E or W", "E ou W");
    state.DXMsgFormat = pick("Wrong format!", "Format érroné!");
}

QString mapPointName(bool english)
{
    return english ? QStringLiteral("map point") : QStringLiteral("point de la carte");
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
