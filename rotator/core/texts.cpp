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
        QStringLiteral("Rotator server not opened: SERVER_BIND=%1 is not an IP address or a "
                       "host name that resolves to one (%2)"),
        QStringLiteral("Rotator server %1:%2 not opened: %3"),
        QStringLiteral("Rotator server open on %1:%2: whoever reaches it can turn the antenna"),
        QStringLiteral("UDP rotor commands %1:%2 not received: %3"),
        QStringLiteral("The settings folder %1 cannot be written: the settings will not be "
                       "kept"),
        QStringLiteral("Kept as edited in Rotovia.ini while Rotovia ran: %1"),
        QStringLiteral("%1: %2 open"),
        QStringLiteral("%1: %2 closed"),
        QStringLiteral("%1: no port chosen"),
        QStringLiteral("%1: %2 connected"),
        QStringLiteral("%1: %2 unreachable"),
        QStringLiteral("No interface chosen"),
        QStringLiteral("Heading"),
        QStringLiteral("not a host name"),
        QStringLiteral("the name gives no address"),
        QStringLiteral("the port is taken"),
        QStringLiteral("no permission"),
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
        QStringLiteral("Serveur de rotor fermé : SERVER_BIND=%1 n'est ni une adresse IP ni un "
                       "nom d'hôte qui en donne une (%2)"),
        QStringLiteral("Serveur de rotor %1:%2 fermé : %3"),
        QStringLiteral("Serveur de rotor ouvert sur %1:%2 : quiconque l'atteint peut tourner "
                       "l'antenne"),
        QStringLiteral("Commandes UDP de rotor %1:%2 non reçues : %3"),
        QStringLiteral("Le dossier des réglages %1 n'est pas accessible en écriture : les "
                       "réglages ne seront pas conservés"),
        QStringLiteral("Gardé tel que modifié dans Rotovia.ini pendant que Rotovia tournait : "
                       "%1"),
        QStringLiteral("%1 : %2 ouvert"),
        QStringLiteral("%1 : %2 fermé"),
        QStringLiteral("%1 : aucun port choisi"),
        QStringLiteral("%1 : %2 connecté"),
        QStringLiteral("%1 : %2 injoignable"),
        QStringLiteral("Aucune interface choisie"),
        QStringLiteral("Cap"),
        QStringLiteral("ce n'est pas un nom d'hôte"),
        QStringLiteral("le nom ne donne aucune adresse"),
        QStringLiteral("le port est déjà pris"),
        QStringLiteral("pas le droit"),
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
