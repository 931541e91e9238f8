<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>kartovia::AzimuthMenus</name>
    <message>
        <source>&amp;File</source>
        <comment>before a language is chosen</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Save this azimuth map</source>
        <comment>before a language is chosen</comment>
        <translation>Enregistrer la carte azimutale</translation>
    </message>
    <message>
        <source>Export map…</source>
        <translation>Exporter la carte…</translation>
    </message>
    <message>
        <source>&amp;Back to map generator</source>
        <comment>before a language is chosen</comment>
        <translation>Retour au générateur de carte</translation>
    </message>
    <message>
        <source>Mana&amp;ge my DX</source>
        <comment>before a language is chosen</comment>
        <translation>Gérer mes DX</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <comment>before a language is chosen</comment>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Add &amp;axis</source>
        <comment>before a language is chosen</comment>
        <translation>Ajouter ou Retirer les axes</translation>
    </message>
    <message>
        <source>Add equidistant &amp;circles</source>
        <comment>before a language is chosen</comment>
        <translation>Ajouter ou Retirer les cercles équidstants</translation>
    </message>
    <message>
        <source>Greyline</source>
        <translation>Ligne grise</translation>
    </message>
    <message>
        <source>Short path to the DX</source>
        <comment>before a language is chosen</comment>
        <translation>Chemin court</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>before a language is chosen</comment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>before a language is chosen</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Kartovia</source>
        <translation>À propos de Kartovia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation>&amp;Unité</translation>
    </message>
    <message>
        <source>Add &amp;axis</source>
        <translation>Ajouter les &amp;axes</translation>
    </message>
    <message>
        <source>Add equidistant &amp;circles</source>
        <translation>Ajouter les &amp;cercles équidistants</translation>
    </message>
    <message>
        <source>&amp;Save this azimuth map</source>
        <translation>&amp;Enregister la carte azimutale</translation>
    </message>
    <message>
        <source>Short path to the DX</source>
        <translation>Chemin court vers le DX</translation>
    </message>
    <message>
        <source>&amp;Back to map generator</source>
        <translation>&amp;Retour au générateur de cartes</translation>
    </message>
    <message>
        <source>Mana&amp;ge my DX</source>
        <translation>&amp;Gérer mes DX</translation>
    </message>
    <message>
        <source>Live map settings…</source>
        <translation>Réglages de la carte en direct…</translation>
    </message>
</context>
<context>
    <name>kartovia::AzimuthMessages</name>
    <message>
        <source>Bitmap error: the saved map &quot;%1&quot; cannot be shown (%2).</source>
        <translation>Erreur de bitmap : la carte enregistrée « %1 » ne peut pas être affichée (%2).</translation>
    </message>
    <message>
        <source>the name must end in .bmp</source>
        <translation>le nom doit finir par .bmp</translation>
    </message>
    <message>
        <source>not a 600 × 600 map of 16 colours</source>
        <translation>ce n&apos;est pas une carte de 600 × 600 en 16 couleurs</translation>
    </message>
    <message>
        <source>Another Kartovia is already publishing the azimuth. This one runs without publishing it.</source>
        <translation>Un autre Kartovia publie déjà l&apos;azimut. Celui-ci fonctionne sans le publier.</translation>
    </message>
    <message>
        <source>The azimuth cannot be published: %1</source>
        <translation>L&apos;azimut ne peut pas être publié : %1</translation>
    </message>
    <message>
        <source>The country file cannot be read:
%1
Kartovia goes on without it.</source>
        <translation>Le fichier des pays est illisible :
%1
Kartovia continue sans lui.</translation>
    </message>
    <message>
        <source>Antenna: connecting…</source>
        <translation>Antenne : connexion…</translation>
    </message>
    <message>
        <source>Antenna: rotator unreachable</source>
        <translation>Antenne : rotor injoignable</translation>
    </message>
    <message>
        <source>Antenna: heading unknown</source>
        <translation>Antenne : cap inconnu</translation>
    </message>
    <message>
        <source>Antenna: %1°</source>
        <translation>Antenne : %1°</translation>
    </message>
    <message>
        <source>Antenna: ROTATOR=%1 is not host:port</source>
        <translation>Antenne : ROTATOR=%1 n&apos;est pas hôte:port</translation>
    </message>
    <message>
        <source>Do you want to save this map for the next session ?</source>
        <translation>Voulez-vous enregistrer la carte pour la session suivante ?</translation>
    </message>
    <message>
        <source>An application is connected to Kartovia. Please, disconnect it.</source>
        <translation>Une application est connectée à Kartovia. SVP, déconnectez-là.</translation>
    </message>
    <message>
        <source>My DX</source>
        <translation>Mes DX</translation>
    </message>
    <message>
        <source>COUNTRY</source>
        <translation>PAYS</translation>
    </message>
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
        <source>map point</source>
        <translation>point de la carte</translation>
    </message>
</context>
<context>
    <name>kartovia::AzimuthWindow</name>
    <message>
        <source>Azimuth map</source>
        <translation>Carte azimutale</translation>
    </message>
</context>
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
    <message>
        <source>azimuth for your station</source>
        <translation>azimut pour votre station</translation>
    </message>
    <message>
        <source>locator %1 heard %2 ago</source>
        <translation>locator %1 entendu il y a %2</translation>
    </message>
    <message>
        <source>%1 (FCC licence)</source>
        <translation>%1 (licence FCC)</translation>
    </message>
</context>
<context>
    <name>kartovia::DxPanel</name>
    <message>
        <source>Call sign</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <source>A call sign, prefix or locator to point at</source>
        <translation>Un indicatif, un préfixe ou un locator vers lequel pointer</translation>
    </message>
    <message>
        <source>DX list</source>
        <translation>Liste des DX</translation>
    </message>
    <message>
        <source>Countries and my DX with their direction; a row points at it</source>
        <translation>Les pays et mes DX avec leur direction ; une ligne y pointe</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>The country catalogue as it was read</source>
        <translation>Le catalogue des pays tel qu&apos;il a été lu</translation>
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
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Distance from the centre to the rim; 20000 km is the whole world</source>
        <translation>Distance du centre au bord ; 20000 km : le monde entier</translation>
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
    <message>
        <source>Locator</source>
        <translation>Locator</translation>
    </message>
    <message>
        <source>The station&apos;s Maidenhead locator, such as JN18DU</source>
        <translation>Le locator Maidenhead de la station, comme JN18DU</translation>
    </message>
    <message>
        <source>Make the map</source>
        <translation>Faire la carte</translation>
    </message>
    <message>
        <source>Makes the azimuth map centred on the locator (Enter)</source>
        <translation>Fait la carte azimutale centrée sur le locator (Entrée)</translation>
    </message>
    <message>
        <source>World map and station</source>
        <translation>Carte du monde et station</translation>
    </message>
    <message>
        <source>Click the world map or enter a locator to centre the map</source>
        <translation>Cliquer la carte du monde ou entrer un locator pour centrer la carte</translation>
    </message>
</context>
<context>
    <name>kartovia::LearnedLocators</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
    </message>
</context>
<context>
    <name>kartovia::LiveMapDialog</name>
    <message>
        <source>Live map settings</source>
        <translation>Réglages de la carte en direct</translation>
    </message>
    <message>
        <source>&amp;Rotator server (host:port, empty = none):</source>
        <translation>Serveur du &amp;rotor (hôte:port, vide = aucun) :</translation>
    </message>
    <message>
        <source>&amp;Beam width (degrees):</source>
        <translation>&amp;Largeur du faisceau (degrés) :</translation>
    </message>
    <message>
        <source>&amp;Greyline (night and civil twilight)</source>
        <translation>Ligne &amp;grise (nuit et crépuscule civil)</translation>
    </message>
    <message>
        <source>&amp;Short path to the DX</source>
        <translation>&amp;Chemin court vers le DX</translation>
    </message>
    <message>
        <source>Rotator server</source>
        <translation>Serveur du rotor</translation>
    </message>
    <message>
        <source>Host and port of the rotator server whose heading is drawn as the beam; empty or 0 for none</source>
        <translation>Hôte et port du serveur du rotor dont le cap est dessiné comme faisceau ; vide ou 0 pour aucun</translation>
    </message>
    <message>
        <source>Beam width</source>
        <translation>Largeur du faisceau</translation>
    </message>
    <message>
        <source>Width of the antenna&apos;s beam in degrees</source>
        <translation>Largeur du faisceau de l&apos;antenne en degrés</translation>
    </message>
    <message>
        <source>Greyline</source>
        <translation>Ligne grise</translation>
    </message>
    <message>
        <source>Shades the night and the civil twilight</source>
        <translation>Ombre la nuit et le crépuscule civil</translation>
    </message>
    <message>
        <source>Short path</source>
        <translation>Chemin court</translation>
    </message>
    <message>
        <source>Draws the short path to the DX</source>
        <translation>Dessine le chemin court vers le DX</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rotator server: write host:port with a port from 1 to 65535, or leave it empty for none.</source>
        <translation>« %1 » n&apos;est pas un serveur de rotor : écrivez hôte:port avec un port de 1 à 65535, ou laissez vide pour aucun.</translation>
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
    <name>kartovia::ReadoutPanel</name>
    <message>
        <source>&lt;=Direct          Long Path =&gt;</source>
        <translation>&lt;=Direct          Long Pass =&gt;</translation>
    </message>
    <message>
        <source>SP %1
LP %2
ANT %1</source>
        <translation>CC %1
CL %2
ANT %1</translation>
    </message>
    <message>
        <source>Short path: azimuth and distance to the DX</source>
        <translation>Chemin court : azimut et distance du DX</translation>
    </message>
    <message>
        <source>Long path: azimuth and distance to the DX</source>
        <translation>Chemin long : azimut et distance du DX</translation>
    </message>
    <message>
        <source>SP %1
LP %2</source>
        <translation>CC %1
CL %2</translation>
    </message>
    <message>
        <source>
ANT %1</source>
        <translation>
ANT %1</translation>
    </message>
</context>
<context>
    <name>kartovia::SatelliteOverlay</name>
    <message>
        <source>Sa&amp;tellites</source>
        <translation>Sa&amp;tellites</translation>
    </message>
    <message>
        <source>Choose satellites…</source>
        <translation>Choisir les satellites…</translation>
    </message>
    <message>
        <source>No satellite selected</source>
        <translation>Aucun satellite sélectionné</translation>
    </message>
    <message>
        <source>Satellites: the element file cannot be read: %1</source>
        <translation>Satellites : le fichier d&apos;éléments ne peut être lu : %1</translation>
    </message>
    <message>
        <source> (not in the element file: %1)</source>
        <translation> (absents du fichier d&apos;éléments : %1)</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Satellites :</translation>
    </message>
    <message>
        <source>Satellites shown: %1; click one for its next pass</source>
        <translation>Satellites affichés : %1 ; cliquez sur l&apos;un d&apos;eux pour son prochain passage</translation>
    </message>
    <message>
        <source>%1: no position (%2)</source>
        <translation>%1 : pas de position (%2)</translation>
    </message>
    <message>
        <source>az %1 el %2</source>
        <translation>az %1 él %2</translation>
    </message>
    <message>
        <source>%1: %2, in pass: max %3 at %4, LOS %5 UTC</source>
        <translation>%1 : %2, en passage : max %3 à %4, LOS %5 UTC</translation>
    </message>
    <message>
        <source>%1: %2, next pass AOS %3, max %4 at %5, LOS %6 UTC</source>
        <translation>%1 : %2, prochain passage AOS %3, max %4 à %5, LOS %6 UTC</translation>
    </message>
    <message>
        <source>%1: %2, rises at %3 UTC and stays up more than a day</source>
        <translation>%1 : %2, se lève à %3 UTC et reste visible plus d&apos;un jour</translation>
    </message>
    <message>
        <source>%1: %2, above %3 all the time</source>
        <translation>%1 : %2, toujours au-dessus de %3</translation>
    </message>
    <message>
        <source>%1: %2, no pass above %3 in the next 24 hours</source>
        <translation>%1 : %2, aucun passage au-dessus de %3 dans les prochaines 24 heures</translation>
    </message>
    <message>
        <source>%1: %2, next pass unknown (the orbit cannot be followed)</source>
        <translation>%1 : %2, prochain passage inconnu (l&apos;orbite ne peut être suivie)</translation>
    </message>
</context>
<context>
    <name>kartovia::SatellitesDialog</name>
    <message>
        <source>Element file</source>
        <translation>Fichier d&apos;éléments</translation>
    </message>
    <message>
        <source>Element files (*.txt *.tle);;All files (*)</source>
        <translation>Fichiers d&apos;éléments (*.txt *.tle);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Satellites on the map</source>
        <translation>Satellites sur la carte</translation>
    </message>
    <message>
        <source>Element file (TLE):</source>
        <translation>Fichier d&apos;éléments (TLE) :</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Horizon for the passes:</source>
        <translation>Horizon des passages :</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Choose an element file, e.g. Celestrak&apos;s amateur.txt.</source>
        <translation>Choisissez un fichier d&apos;éléments, par exemple amateur.txt de Celestrak.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut être lu : %1.</translation>
    </message>
    <message>
        <source>Satellites chosen before, kept: %1.</source>
        <translation>Satellites choisis auparavant, conservés : %1.</translation>
    </message>
    <message>
        <source>Satellites in the file: %1.</source>
        <translation>Satellites dans le fichier : %1.</translation>
    </message>
    <message>
        <source>Bad records skipped: %1 (below, by line).</source>
        <translation>Enregistrements erronés ignorés : %1 (ci-dessous, par ligne).</translation>
    </message>
    <message>
        <source>Not in this file any more, no longer shown: %1.</source>
        <translation>Absents de ce fichier, plus affichés : %1.</translation>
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
    <message>
        <source>%1 WSJT-X datagrams not followed (last: %2)</source>
        <translation>%1 datagrammes WSJT-X non suivis (dernier : %2)</translation>
    </message>
    <message>
        <source>no data for %1 min, connecting again</source>
        <translation>aucune donnée depuis %1 min, nouvelle connexion</translation>
    </message>
    <message>
        <source>last spot %1 UTC</source>
        <translation>dernier spot %1 UTC</translation>
    </message>
    <message>
        <source>The newest spots; a row points at the station</source>
        <translation>Les spots les plus récents ; une ligne pointe vers la station</translation>
    </message>
    <message>
        <source>Forget the locators heard</source>
        <translation>Oublier les locators entendus</translation>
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
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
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
    <message>
        <source>Azimuth to turn to</source>
        <translation>Azimut à atteindre</translation>
    </message>
    <message>
        <source>The azimuth in degrees that MAN sends to the rotator</source>
        <translation>L&apos;azimut en degrés que MAN envoie au rotor</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>The azimuth in degrees to turn to</source>
        <translation>L&apos;azimut à atteindre, en degrés</translation>
    </message>
    <message>
        <source>Azimuth up</source>
        <translation>Azimut plus</translation>
    </message>
    <message>
        <source>Adds one step to the azimuth (the Up arrow key)</source>
        <translation>Ajoute un pas à l&apos;azimut (la flèche vers le haut)</translation>
    </message>
    <message>
        <source>Azimuth down</source>
        <translation>Azimut moins</translation>
    </message>
    <message>
        <source>Takes one step from the azimuth (the Down arrow key)</source>
        <translation>Retire un pas à l&apos;azimut (la flèche vers le bas)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Turns the antenna to the azimuth shown</source>
        <translation>Tourne l&apos;antenne vers l&apos;azimut affiché</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Follows the azimuth that Kartovia and the loggers send</source>
        <translation>Suit l&apos;azimut qu&apos;envoient Kartovia et les logiciels de trafic</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Stops the rotator</source>
        <translation>Arrête le rotor</translation>
    </message>
    <message>
        <source>Long path</source>
        <translation>Chemin long</translation>
    </message>
    <message>
        <source>Turns the antenna to the opposite azimuth</source>
        <translation>Tourne l&apos;antenne vers l&apos;azimut opposé</translation>
    </message>
    <message>
        <source>Interface lamp: on</source>
        <translation>Voyant de l&apos;interface : allumé</translation>
    </message>
    <message>
        <source>The interface is sending a command</source>
        <translation>L&apos;interface envoie une commande</translation>
    </message>
    <message>
        <source>Interface lamp: off</source>
        <translation>Voyant de l&apos;interface : éteint</translation>
    </message>
    <message>
        <source>The interface is idle</source>
        <translation>L&apos;interface est au repos</translation>
    </message>
    <message>
        <source>Antenna heading</source>
        <translation>Cap de l&apos;antenne</translation>
    </message>
    <message>
        <source>The heading in degrees as the interface reports it</source>
        <translation>Le cap en degrés que l&apos;interface indique</translation>
    </message>
    <message>
        <source>Interface state</source>
        <translation>État de l&apos;interface</translation>
    </message>
    <message>
        <source>Whether the interface answers</source>
        <translation>Si l&apos;interface répond</translation>
    </message>
    <message>
        <source>Last message</source>
        <translation>Dernier message</translation>
    </message>
    <message>
        <source>The interface&apos;s last message</source>
        <translation>Le dernier message de l&apos;interface</translation>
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
