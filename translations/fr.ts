<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>kartovia::CallResolution</name>
    <message>
        <source>Maritime mobile: no fixed direction, not pointed</source>
        <translation>Mobile maritime : pas de direction fixe, non pointé</translation>
    </message>
    <message>
        <source>Aeronautical mobile: no fixed direction, not pointed</source>
        <translation>Mobile aérien : pas de direction fixe, non pointé</translation>
    </message>
    <message>
        <source>Unknown call: not pointed</source>
        <translation>Indicatif inconnu : non pointé</translation>
    </message>
    <message>
        <source>After the call, a locator such as JN03: not pointed</source>
        <translation>Après l&apos;indicatif, un locator comme JN03 : non pointé</translation>
    </message>
</context>
<context>
    <name>kartovia::ExportMapDialog</name>
    <message>
        <source>Export map</source>
        <translation>Exporter la carte</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation>Page PDF</translation>
    </message>
    <message>
        <source>SVG page</source>
        <translation>Page SVG</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Grey (laser printers)</source>
        <translation>Gris (imprimantes laser)</translation>
    </message>
    <message>
        <source>Ink saving</source>
        <translation>Économie d&apos;encre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Distance rings</source>
        <translation>Cercles de distance</translation>
    </message>
    <message>
        <source>Bearing spokes</source>
        <translation>Rayons d&apos;azimut</translation>
    </message>
    <message>
        <source>Maidenhead grid</source>
        <translation>Grille Maidenhead</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Prefixes</source>
        <translation>Préfixes</translation>
    </message>
    <message>
        <source>Country names</source>
        <translation>Noms des pays</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Greyline (now)</source>
        <translation>Ligne grise (maintenant)</translation>
    </message>
    <message>
        <source>Path to %1</source>
        <translation>Trajet vers %1</translation>
    </message>
    <message>
        <source>Path to the DX (none selected)</source>
        <translation>Trajet vers le DX (aucun choisi)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF page (*.pdf)</source>
        <translation>Page PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG page (*.svg)</source>
        <translation>Page SVG (*.svg)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>kartovia::GeneratorWindow</name>
    <message>
        <source>by the Kartovia developers</source>
        <translation>par les développeurs de Kartovia</translation>
    </message>
    <message>
        <source>A free program that generates coloured azimuthal equidistant world maps centred on your station.</source>
        <translation>Un programme gratuit qui génère des cartes du monde azimutales équidistantes en couleurs, centrées sur votre station.</translation>
    </message>
    <message>
        <source>New releases and the source: see the README of the Kartovia project.</source>
        <translation>Nouvelles versions et sources : voir le README du projet Kartovia.</translation>
    </message>
    <message>
        <source>You are welcome to link to the Kartovia project&apos;s pages.</source>
        <translation>N&apos;hésitez pas à faire un lien vers les pages du projet Kartovia.</translation>
    </message>
    <message>
        <source>The help page %1 was not found beside the program (%2).</source>
        <translation>La page d&apos;aide %1 est introuvable à côté du programme (%2).</translation>
    </message>
    <message>
        <source>No program could open the help page %1.</source>
        <translation>Aucun programme n&apos;a pu ouvrir la page d&apos;aide %1.</translation>
    </message>
    <message>
        <source>Kartovia Map Generator by Vexlo</source>
        <translation>Générateur de cartes azimutales par Vexlo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Display the azimuth map</source>
        <translation>Afficher la carte azimutale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click the map or enter a locator &gt;&gt;&gt;</source>
        <translation>Cliquer la carte ou entrer un locator &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Generation in progress. Wait please !</source>
        <translation>Génération en cours. Patientez S.V.P.!</translation>
    </message>
    <message>
        <source>Kartovia_EN.hlp</source>
        <translation>Kartovia_FR.hlp</translation>
    </message>
</context>
<context>
    <name>kartovia::MyDx</name>
    <message>
        <source>Please fill each field of a DX</source>
        <translation>SVP, remplissez chaque champ d&apos;un DX</translation>
    </message>
    <message>
        <source>N or S</source>
        <translation>N ou S</translation>
    </message>
    <message>
        <source>E or W</source>
        <translation>E ou W</translation>
    </message>
    <message>
        <source>Wrong format!</source>
        <translation>Format érroné!</translation>
    </message>
    <message>
        <source>My DX holds 99 stations at most: %1 more DX line(s) of kartovia.ini are not loaded.</source>
        <translation>Mes DX contient 99 stations au plus : %1 ligne(s) DX de plus de kartovia.ini ne sont pas chargées.</translation>
    </message>
    <message>
        <source>%1 DX line(s) of kartovia.ini cannot be loaded, the first: &quot;%2&quot;.</source>
        <translation>%1 ligne(s) DX de kartovia.ini ne peuvent pas être chargées, la première : « %2 ».</translation>
    </message>
    <message>
        <source>They stay in the file as they are.</source>
        <translation>Elles restent telles quelles dans le fichier.</translation>
    </message>
</context>
<context>
    <name>kartovia::MyDxEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The settings file cannot hold the characters %1 of this cell. Please write it with other letters.</source>
        <translation>Le fichier de réglages ne peut pas contenir les caractères %1 de cette case. Écrivez-la avec d&apos;autres lettres, svp.</translation>
    </message>
</context>
<context>
    <name>kartovia::Persistence</name>
    <message>
        <source>The file &quot;%1&quot; is refused: %2.
Kartovia starts with its default settings and will not change this file.</source>
        <translation>Le fichier « %1 » est refusé : %2.
Kartovia démarre avec ses réglages par défaut et ne modifiera pas ce fichier.</translation>
    </message>
    <message>
        <source>

%1, line %2: this line is skipped.</source>
        <translation>

%1, ligne %2 : cette ligne est ignorée.</translation>
    </message>
    <message>
        <source> %1 more faulty line(s) also skipped.</source>
        <translation> %1 autre(s) ligne(s) fautive(s) aussi.</translation>
    </message>
    <message>
        <source>Can&apos;t create kartovia.ini</source>
        <translation>Ne peut créer kartovia.ini</translation>
    </message>
    <message>
        <source>The settings folder %1 cannot be written: the settings will not be kept.</source>
        <translation>Le dossier des réglages %1 n&apos;est pas accessible en écriture : les réglages ne seront pas conservés.</translation>
    </message>
</context>
<context>
    <name>kartovia::Readout</name>
    <message>
        <source> Azimuth = </source>
        <translation> Azimut = </translation>
    </message>
    <message>
        <source> Range = </source>
        <translation> Distance = </translation>
    </message>
</context>
<context>
    <name>kartovia::SaveMapDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>File name must be like *.bmp !</source>
        <translation>Entrer un nom de fichier sous la forme *.bmp !</translation>
    </message>
    <message>
        <source>The map cannot be remembered under the name &quot;%1&quot;: the settings file cannot hold the characters %2. Choose another name or folder.</source>
        <translation>La carte ne peut pas être retenue sous le nom « %1 » : le fichier de réglages ne peut pas contenir les caractères %2. Choisissez un autre nom ou dossier.</translation>
    </message>
    <message>
        <source>Cannot save the map to &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer la carte dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>16-colour bitmaps (*.bmp)</source>
        <translation>Bitmaps 16 couleurs (*.bmp)</translation>
    </message>
</context>
<context>
    <name>kartovia::SpotsDialog</name>
    <message>
        <source>Spots: DX cluster and WSJT-X</source>
        <translation>Spots : cluster DX et WSJT-X</translation>
    </message>
    <message>
        <source>DX cluster (telnet)</source>
        <translation>Cluster DX (telnet)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port (0 = off):</source>
        <translation>Port (0 = arrêt) :</translation>
    </message>
    <message>
        <source>Login call sign:</source>
        <translation>Indicatif de connexion :</translation>
    </message>
    <message>
        <source>UDP port (0 = off):</source>
        <translation>Port UDP (0 = arrêt) :</translation>
    </message>
    <message>
        <source>Multicast group (empty = 127.0.0.1):</source>
        <translation>Groupe multicast (vide = 127.0.0.1) :</translation>
    </message>
    <message>
        <source>Spots stay (minutes):</source>
        <translation>Durée des spots (minutes) :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The cluster needs a host name.</source>
        <translation>Le cluster demande un nom d&apos;hôte.</translation>
    </message>
    <message>
        <source>The cluster needs your call sign.</source>
        <translation>Le cluster demande votre indicatif.</translation>
    </message>
    <message>
        <source>%1 is not a multicast address.</source>
        <translation>%1 n&apos;est pas une adresse multicast.</translation>
    </message>
</context>
<context>
    <name>kartovia::SpotsHookup</name>
    <message>
        <source>Spot list</source>
        <translation>Liste des spots</translation>
    </message>
    <message>
        <source>Spots settings...</source>
        <translation>Réglages des spots...</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>connecting...</source>
        <translation>connexion...</translation>
    </message>
    <message>
        <source>unreachable, trying again soon</source>
        <translation>injoignable, nouvel essai bientôt</translation>
    </message>
    <message>
        <source>off</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>WSJT-X: listening on UDP port %1</source>
        <translation>WSJT-X : écoute du port UDP %1</translation>
    </message>
</context>
<context>
    <name>kartovia::spots::SpotFilterMenu</name>
    <message>
        <source>All bands and modes</source>
        <translation>Toutes bandes et tous modes</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
</context>
<context>
    <name>kartovia::spots::SpotListModel</name>
    <message>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
</context>
<context>
    <name>kv::FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>fichier trop grand</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>plus de place sur le disque</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>un élément du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nom trop long</translation>
    </message>
</context>
<context>
    <name>kv::MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>rotovia::ControllerWindow</name>
    <message>
        <source>The help page %1 cannot be found.</source>
        <translation>La page d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 could not be opened in a browser.</source>
        <translation>Impossible d&apos;ouvrir %1 dans le navigateur.</translation>
    </message>
</context>
<context>
    <name>rotovia::SetupModel</name>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Rotator server</source>
        <translation>Serveur de rotor</translation>
    </message>
    <message>
        <source>Listen on</source>
        <translation>Adresse d&apos;écoute</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Port UDP</translation>
    </message>
    <message>
        <source>Rotor name</source>
        <translation>Nom du rotor</translation>
    </message>
    <message>
        <source>Read heading</source>
        <translation>Lire le cap</translation>
    </message>
    <message>
        <source>Reports to port</source>
        <translation>Rapports vers le port</translation>
    </message>
</context>
<context>
    <name>rotovia::SetupWindow</name>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>COM%1 device</source>
        <translation>Appareil COM%1</translation>
    </message>
    <message>
        <source>Classic (as before)</source>
        <translation>Classique (comme avant)</translation>
    </message>
</context>
<context>
    <name>rotovia::Texts</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;About Rotovia</source>
        <translation>A &amp;propos de Rotovia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Rotovia_EN.html</source>
        <translation>Rotovia_FR.html</translation>
    </message>
    <message>
        <source>Can&apos;t create Rotovia.ini</source>
        <translation>Ne peut créer Rotovia.ini</translation>
    </message>
    <message>
        <source>ARSWIN must be running !</source>
        <translation>ARSWIN doit s&apos;exécuter !</translation>
    </message>
    <message>
        <source>No permission to open %1. Add your user to the dialout group and log in again.</source>
        <translation>Pas le droit d&apos;ouvrir %1. Ajoutez votre utilisateur au groupe dialout et reconnectez-vous.</translation>
    </message>
    <message>
        <source>            ROTOVIA  version %1
      by the Kartovia &amp; Rotovia developers

  Rotovia is free and comes with the map program Kartovia.
  It points your antenna to the azimuth that Kartovia computes.

  New releases are published with the program&apos;s source code.
  The same authors also wrote Kartovia, the azimuthal map generator.
  You are welcome to link the download page from your own web site.</source>
        <translation>            ROTOVIA  version %1
      par les développeurs de Kartovia et Rotovia

  Rotovia est gratuit et accompagne le programme de cartes Kartovia.
  Il oriente votre antenne vers l&apos;azimut calculé par Kartovia.

  Les nouvelles versions sont publiées avec le code source du programme.
  Les mêmes auteurs ont aussi écrit Kartovia, le générateur de cartes azimutales.
  N&apos;hésitez pas à faire un lien vers la page de téléchargement depuis votre site.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is refused: %2.
Rotovia starts with its default settings and will not change this file.</source>
        <translation>Le fichier « %1 » est refusé : %2.
Rotovia démarre avec ses réglages par défaut et ne modifiera pas ce fichier.</translation>
    </message>
    <message>
        <source>Rotator server not opened: SERVER_BIND=%1 is not an IP address or a host name that resolves to one (%2)</source>
        <translation>Serveur de rotor fermé : SERVER_BIND=%1 n&apos;est ni une adresse IP ni un nom d&apos;hôte qui en donne une (%2)</translation>
    </message>
    <message>
        <source>Rotator server %1:%2 not opened: %3</source>
        <translation>Serveur de rotor %1:%2 fermé : %3</translation>
    </message>
    <message>
        <source>Rotator server open on %1:%2: whoever reaches it can turn the antenna</source>
        <translation>Serveur de rotor ouvert sur %1:%2 : quiconque l&apos;atteint peut tourner l&apos;antenne</translation>
    </message>
    <message>
        <source>UDP rotor commands %1:%2 not received: %3</source>
        <translation>Commandes UDP de rotor %1:%2 non reçues : %3</translation>
    </message>
    <message>
        <source>The settings folder %1 cannot be written: the settings will not be kept</source>
        <translation>Le dossier des réglages %1 n&apos;est pas accessible en écriture : les réglages ne seront pas conservés</translation>
    </message>
    <message>
        <source>Kept as edited in Rotovia.ini while Rotovia ran: %1</source>
        <translation>Gardé tel que modifié dans Rotovia.ini pendant que Rotovia tournait : %1</translation>
    </message>
    <message>
        <source>%1: %2 open</source>
        <translation>%1 : %2 ouvert</translation>
    </message>
    <message>
        <source>%1: %2 closed</source>
        <translation>%1 : %2 fermé</translation>
    </message>
    <message>
        <source>%1: no port chosen</source>
        <translation>%1 : aucun port choisi</translation>
    </message>
    <message>
        <source>%1: %2 connected</source>
        <translation>%1 : %2 connecté</translation>
    </message>
    <message>
        <source>%1: %2 unreachable</source>
        <translation>%1 : %2 injoignable</translation>
    </message>
    <message>
        <source>No interface chosen</source>
        <translation>Aucune interface choisie</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>not a host name</source>
        <translation>ce n&apos;est pas un nom d&apos;hôte</translation>
    </message>
    <message>
        <source>the name gives no address</source>
        <translation>le nom ne donne aucune adresse</translation>
    </message>
    <message>
        <source>the port is taken</source>
        <translation>le port est déjà pris</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>pas le droit</translation>
    </message>
    <message>
        <source>%1: %2 could not be opened</source>
        <translation>%1 : impossible d&apos;ouvrir %2</translation>
    </message>
    <message>
        <source>%1: %2 is locked by another program (%3)</source>
        <translation>%1 : %2 est verrouillé par un autre programme (%3)</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>%1, read %2 s ago</source>
        <translation>%1, lu il y a %2 s</translation>
    </message>
    <message>
        <source>%1: the controller refused the command (%2)</source>
        <translation>%1 : le contrôleur a refusé la commande (%2)</translation>
    </message>
</context>
</TS>
