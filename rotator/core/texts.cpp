// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/texts.h"

#include "common/version.h"

namespace rotovia
{

namespace
{

const QString aboutEnglish =
    QStringLiteral("            ROTOVIA  version %1\n"
                   "      by the Kartovia & Rotovia developers\n"
                   "\n"
                   "  Rotovia is free and comes with the map program Kartovia.\n"
                   "  It points your antenna to the azimuth that Kartovia computes.\n"
                   "\n"
                   "  New releases are published with the program's source code.\n"
                   "  The same authors also wrote Kartovia, the azimuthal map generator.\n"
                   "  You are welcome to link the download page from your own web site.")
        .arg(QLatin1String(kv::kVersion));

const QString aboutFrench =
    QStringLiteral(
        "            ROTOVIA  version %1\n"
        "      par les développeurs de Kartovia et Rotovia\n"
        "\n"
        "  Rotovia est gratuit et accompagne le programme de cartes Kartovia.\n"
        "  Il oriente votre antenne vers l'azimut calculé par Kartovia.\n"
        "\n"
        "  Les nouvelles versions sont publiées avec le code source du programme.\n"
        "  Les mêmes auteurs ont aussi écrit Kartovia, le générateur de cartes azimutales.\n"
        "  N'hésitez pas à faire un lien vers la page de téléchargement depuis votre site.")
        .arg(QLatin1String(kv::kVersion));

} // namespace

const RotoviaTexts &TextsFor(Language language)
{
    static const RotoviaTexts english{
        QStringLiteral("&Quit"),
        QStringLiteral("&Language"),
        QStringLiteral("&About Rotovia"),
        QStringLiteral("&Help"),
        QStringLiteral("Rotovia_EN.html"),
        QStringLiteral("Can't create Rotovia.ini"),
        QStringLiteral("ARSWIN must be running !"),
        QStringLiteral(
            "No permission to open %1. Add your user to the dialout group and log in again."),
        aboutEnglish,
        QStringLiteral("The file \"%1\" is refused: %2.\nRotovia starts with its default "
                       "settings and will not change this file."),
    };
    static const RotoviaTexts french{
        QStringLiteral("&Quitter"),
        QStringLiteral("&Langue"),
        QStringLiteral("A &propos de Rotovia"),
        QStringLiteral("&Aide"),
        QStringLiteral("Rotovia_FR.html"),
        QStringLiteral("Ne peut créer Rotovia.ini"),
        QStringLiteral("ARSWIN doit s'exécuter !"),
        QStringLiteral("Pas le droit d'ouvrir %1. Ajoutez votre utilisateur au groupe dialout et "
                       "reconnectez-vous."),
        aboutFrench,
        QStringLiteral("Le fichier « %1 » est refusé : %2.\nRotovia démarre avec ses réglages "
                       "par défaut et ne modifiera pas ce fichier."),
    };
    return language == Language::French ? french : english;
}

const RotoviaTexts &StartTexts()
{
    static const RotoviaTexts start = [] {
        RotoviaTexts t = TextsFor(Language::English);
        t.aboutAction = QStringLiteral("About Rotovia");
        t.helpAction = QStringLiteral("Help");
        return t;
    }();
    return start;
}

} // namespace rotovia
