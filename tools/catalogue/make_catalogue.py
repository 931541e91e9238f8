#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Kartovia's built-in DX catalogue (map/resources/catalogue.txt).

Every row is: prefix TAB name (continent) TAB latitude N/S TAB longitude E/W, numbers with ","
as decimal separator, Windows-1252 text, CR LF between rows and no line end after the last one.

Positions come from the amateur country file cty.dat (Debian package hamradio-files, by Jim
Reisert AD1C, MIT licence) wherever it still knows the entity; prefixes that no longer resolve
(old call areas, deleted entities, regional rows) carry a hand-made position below.

Usage: make_catalogue.py [--cty PATH] [--out PATH]
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))

# The catalogue order. Prefixes repeat where one prefix stands for several entities.
ORDER = """
1A 1S 3A 3B6 3B7 3B8 3B9 3C 3C0 3D2 3DA 3V 3X 3Y 3Y0 4K 4L 4S 4T 4U 4U 4W 4X 5A 5B 5H1 5H3 5N 5R
5T 5U 5V 5W 5X 5Z 6O 6W 6Y 7J 7K 7L 7M 7N 7O 7P 7Q 7X 8J 8K 8L 8M 8N 8P 8Q 8R 9A 9G 9H 9H4 9J
9K 9L 9M2 9M6 9M8 9N 9Q 9U 9V 9X 9Y 9Z A2 A3 A4 A5 A6 A7 A9 AA2-AG2 AA4-AG4 AA4-AG4 AA5-AG5
AA6-AG6 AA7-AG7 AA9-AG9 AA-AL AH0 AH1 AH2 AH3 AH4 AH5 AH5K AH6-7 AH7K AH8 AH9 AL KL NL WL AP BT
BV BY C2 C3 C5 C6 C9 CE CE0A CE0X CE0Z CE9A CM CN CO CP CT CT3 CU CX CY0 CY9 D2 D4 D6 DA DB DC
DD DE DF DG DH DI DJ DK DL DM DU DV DW DX DY DZ E3 EA6 EA8 EA9 EA EB EC ED EE EF EG EH EI EJ EK
EL EP ER ES ET EU EV EW EX EY EZ F FG FH FJ FK FM FO FO FO0 FP FR FR/E FR/G FR/J FR/T FS FT.W
FT.X FT.Y FT.Z FW FY G GD GI GJ GM GU GW H4 HA HB HB0 HC8 HC HD HG HH HI HK0 HK0 HK0 HK0 HJ HK
HL HP HR6 HQ HR HS HV HZ I IS IT J2 J3 J4 J5 J6 J7 J8 JA JB JC JD JD1 JD1 JE JF JG JH JI JK JL
JN JM JN JO JP JQ JR JR6 JS JT JU JV JW JX JY K K2 K4 K4 K5 K6 K7 K9 KC4 KC6 KC6 KG1 KG4 KH0 KH1
KH2 KH3 KH4 KH5 KH5K KH6-7 KH7K KH8 KH9 KP1 KP2 KP3-4 KP5 LA LU LX LY LZ M N N2 N4 N4 N5 N6 N7
N9 NH0 NH1 NH2 NH3 NH4 NH5 NH5K NH6-7 NH7K NH8 NH9 NP1 NP2 NP3-4 NP5 OA OB OC OD OE OF OH0 OH
OJ0 OK OL OM ON OR4 OX OY OZ P2 P4 P5 PA PJ PJ2 PJ7 PP PP PR PT PU PY PY0F PY0S PY0T PZ RA RZ S0
S2 S5 S7 S9 SA SM SN SP SQ SR ST ST0 SU SV SV5 SV9 SY SZ T2 T30 T31 T32 T33 T5 T6 T7 T9 TA TB TC
TF TG TI TI9 TJ TK TL TM TN TR TT TU TY TZ UA0 UA0 UA0 UA0F UA1 UA2 UA9 UA9 UA UB UC UD UE UF UG
UH UI UJ UK UL UM UN UO UP UQ UR US UT UU UV UW UX UY UZ V2 V3 V4 V5 V6 V7 V8 VE VE1 VE2 VE3 VE4
VE5 VE6 VE7 VE8 VE9 VK VK0 VK0 VK0 VK1 VK2 VK3 VK4 VK5 VK6 VK7 VK8 VK9C VK9L VK9M VK9N VK9W VK9X
VO1 VO2 VP2E VP2M VP2V VP5 VP8 VP8 VP8 VP8 VP8 VP9 VQ9 VR6 VS6 VU VU VU4 VU4 VU7 VY1 VY2 W W2 W4
W4 W5 W6 W7 W9 WH0 WH1 WH2 WH3 WH4 WH5 WH5K WH6-7 WH7K WH8 WH9 WP1 WP2 WP3-4 WP7 XE XF4 XT XU XV
XW XX9 XZ YA YB YI YJ YK YL YN YO YP YQ YR YS YU YV0 YV YW YX YY Z2 Z3 ZA ZB ZC ZD7 ZD8 ZD9 ZF
ZK1 ZK1 ZK2 ZK3 ZL ZL7 ZL8 ZL9 ZP ZS1 ZS2M ZS7 ZS8 ZZ
""".split()


class Exact:
    """A row whose fields are fixed text."""

    def __init__(self, name, lat, lon):
        self.name, self.lat, self.lon = name, lat, lon


class Cty:
    """A row placed where cty.dat puts the entity with this primary prefix."""

    def __init__(self, name, primary):
        self.name, self.primary = name, primary


class At:
    """A row with a hand-made position (north and east positive)."""

    def __init__(self, name, lat, lon):
        self.name, self.lat, self.lon = name, lat, lon


# Rows that several prefixes share with the same name and position.
MALTA = Exact('Malta (Eu)', '35,83N', '14,58E')
USA = Exact('U.S.A. (NAm)', '38N', '97W')
NEW_YORK = Exact('USA NEW YORK (NAm)', '40,38N', '74,02W')
MIAMI = At('USA MIAMI (NAm)', 25.77, -80.19)
ATLANTA = At('USA ATLANTA (NAm)', 33.75, -84.39)
DALLAS = At('USA DALLAS (NAm)', 32.78, -96.8)
LOS_ANGELES = At('USA LOS ANGELES (NAm)', 34.05, -118.25)
SEATTLE = At('USA SEATTLE (NAm)', 47.6, -122.33)
CHICAGO = At('USA CHICAGO (NAm)', 41.88, -87.63)
HAWAII = Exact('Hawa\u00ef (Oc)', '20N', '157,75W')
JAPAN = Cty('Japan (As)', 'JA')
ANTARCTICA_JAPAN = Exact('Antartica @Japan', '67S', '112E')
RUSSIA = Exact('Russia (Eu+As)', '56N', '37E')
FRANCE = Exact('France (Eu)', '46N', '2E')
BRASIL = Exact('Brasil (Sam)', '10S', '55W')
GERMANY = Cty('Germany (Eu)', 'DL')
PHILIPPINES = Cty('Philippines (Oc)', 'DU')
SPAIN = Cty('Spain (Eu)', 'EA')
ALASKA = Cty('Alaska (NAm)', 'KL')
CANADA = Cty('Canada (NAm)', 'VE')
AUSTRALIA = Cty('Australia (Oc)', 'VK')

# The US Pacific and Caribbean possessions: one row per entity under the AH, KH, NH, WH and
# KP, NP, WP prefixes.
US_PACIFIC = {
    '0': Cty('Mariana Is (Oc)', 'KH0'),
    '1': Cty('Baker & Howland Is (Oc)', 'KH1'),
    '2': Cty('Guam (Oc)', 'KH2'),
    '3': Cty('Johnston Is (Oc)', 'KH3'),
    '4': Cty('Midway Is (Oc)', 'KH4'),
    '5': Cty('Palmyra & Jarvis Is (Oc)', 'KH5'),
    '5K': At('Kingman Reef (Oc)', 6.4, -162.4),
    '6-7': HAWAII,
    '7K': Cty('Kure Is (Oc)', 'KH7K'),
    '8': Cty('American Samoa (Oc)', 'KH8'),
    '9': Cty('Wake Is (Oc)', 'KH9'),
}
US_CARIBBEAN = {
    '1': Cty('Navassa Is (NAm)', 'KP1'),
    '2': Cty('US Virgin Is (NAm)', 'KP2'),
    '3-4': Cty('Puerto Rico (NAm)', 'KP4'),
    '5': Cty('Desecheo Is (NAm)', 'KP5'),
}

ROWS = {
    '1A': MALTA,
    '1S': Cty('Spratly Is (As)', '1S'),
    '3A': Cty('Monaco (Eu)', '3A'),
    '3B6': Cty('Agalega (Af)', '3B6'),
    '3B7': At('St Brandon (Af)', -16.45, 59.6),
    '3B8': Cty('Mauritius (Af)', '3B8'),
    '3B9': Cty('Rodriguez Is (Af)', '3B9'),
    '3C': Cty('Equatorial Guinea (Af)', '3C'),
    '3C0': Cty('Annobon (Af)', '3C0'),
    '3D2': Cty('Fiji (Oc)', '3D2'),
    '3DA': Cty('Swaziland (Af)', '3DA'),
    '3V': Cty('Tunisia (Af)', '3V'),
    '3X': Cty('Guinea (Af)', '3X'),
    '3Y': Cty('Bouvet (Af)', '3Y/b'),
    '3Y0': Exact('Peter Is (SAm)', '68,88S', '90,80W'),
    '4K': Cty('Azerbaijan (As)', '4J'),
    '4L': Cty('Georgia (As)', '4L'),
    '4S': Cty('Sri Lanka (As)', '4S'),
    '4T': Cty('Peru (SAm)', 'OA'),
    '4U': [Exact('ITU Geneva (Eu)', '46,25N', '6,17E'),
           Exact('UN Headquaters (NAm)', '40,7N', '73,8W')],
    '4W': Cty('East Timor (Oc)', '4W'),
    '4X': Cty('Isra\u00ebl (As)', '4X'),
    '5A': Cty('Libya (Af)', '5A'),
    '5B': Cty('Cyprus (As)', '5B'),
    '5H1': At('Zanzibar (Af)', -6.16, 39.2),
    '5H3': Cty('Tanzania (Af)', '5H'),
    '5N': Cty('Nigeria (Af)', '5N'),
    '5R': Cty('Madagascar (Af)', '5R'),
    '5T': Cty('Mauritania (Af)', '5T'),
    '5U': Cty('Niger (Af)', '5U'),
    '5V': Cty('Togo (Af)', '5V'),
    '5W': Cty('Western Samoa (Oc)', '5W'),
    '5X': Cty('Uganda (Af)', '5X'),
    '5Z': Cty('Kenya (Af)', '5Z'),
    '6O': Cty('Somalia (Af)', 'T5'),
    '6W': Cty('Senegal (Af)', '6W'),
    '6Y': Cty('Jamaica (NAm)', '6Y'),
    '7J': JAPAN, '7K': JAPAN, '7L': JAPAN, '7M': JAPAN, '7N': JAPAN,
    '7O': Cty('Yemen (As)', '7O'),
    '7P': Cty('Lesotho (Af)', '7P'),
    '7Q': Cty('Malawi (Af)', '7Q'),
    '7X': Cty('Algeria (Af)', '7X'),
    '8J': ANTARCTICA_JAPAN, '8K': ANTARCTICA_JAPAN, '8L': ANTARCTICA_JAPAN,
    '8M': ANTARCTICA_JAPAN, '8N': ANTARCTICA_JAPAN,
    '8P': Cty('Barbados (NAm)', '8P'),
    '8Q': Cty('Maldives (As)', '8Q'),
    '8R': Cty('Guyana (SAm)', '8R'),
    '9A': Cty('Croatia (Eu)', '9A'),
    '9G': Cty('Ghana (Af)', '9G'),
    '9H': MALTA,
    '9H4': At('Gozo (Eu)', 36.05, 14.25),
    '9J': Cty('Zambia (Af)', '9J'),
    '9K': Cty('Kuwait (As)', '9K'),
    '9L': Cty('Sierra L\u00e9one (Af)', '9L'),
    '9M2': Cty('West Malaysia (As)', '9M2'),
    '9M6': At('Sabah (Oc)', 5.98, 116.07),
    '9M8': At('Sarawak (Oc)', 1.55, 110.33),
    '9N': Cty('Nepal (As)', '9N'),
    '9Q': Cty('Zaire (Af)', '9Q'),
    '9U': Cty('Burundi (Af)', '9U'),
    '9V': Cty('Singapore (As)', '9V'),
    '9X': Cty('Rwanda (Af)', '9X'),
    '9Y': Cty('Trinidad & Tobago (SAm)', '9Y'),
    '9Z': Cty('Trinidad & Tobago (SAm)', '9Y'),
    'A2': Cty('Botswana (Af)', 'A2'),
    'A3': Cty('Tonga (Oc)', 'A3'),
    'A4': Cty('Oman (As)', 'A4'),
    'A5': Cty('Bhutan (As)', 'A5'),
    'A6': Cty('United Arab Emirates (As)', 'A6'),
    'A7': Cty('Qatar (As)', 'A7'),
    'A9': Cty('Bahrain (As)', 'A9'),
    'AA2-AG2': NEW_YORK,
    'AA4-AG4': [MIAMI, ATLANTA],
    'AA5-AG5': DALLAS,
    'AA6-AG6': LOS_ANGELES,
    'AA7-AG7': SEATTLE,
    'AA9-AG9': CHICAGO,
    'AA-AL': USA,
    'AL': ALASKA, 'KL': ALASKA, 'NL': ALASKA, 'WL': ALASKA,
    'AP': Cty('Pakistan (As)', 'AP'),
    'BT': Cty('China (As)', 'BY'),
    'BV': Cty('Taiwan (As)', 'BV'),
    'BY': Cty('China (As)', 'BY'),
    'C2': Cty('Nauru (Oc)', 'C2'),
    'C3': Cty('Andorra (Eu)', 'C3'),
    'C5': Cty('Gambia (Af)', 'C5'),
    'C6': Cty('Bahamas (NAm)', 'C6'),
    'C9': Cty('Mozambique (Af)', 'C9'),
    'CE': Cty('Chile (SA)', 'CE'),
    'CE0A': Cty('Easter Is (SAm)', 'CE0Y'),
    'CE0X': Cty('San Felix (SAm)', 'CE0X'),
    'CE0Z': Cty('Juan Fernandez (SAm)', 'CE0Z'),
    'CE9A': At('Antartica @Chile', -62.2, -58.96),
    'CM': Cty('Cuba (NAm)', 'CM'),
    'CN': Cty('Morocco (Af)', 'CN'),
    'CO': Cty('Cuba (NAm)', 'CM'),
    'CP': Cty('Bolivia (SAm)', 'CP'),
    'CT': Cty('Portugal (Eu)', 'CT'),
    'CT3': Cty('Madeira (Af)', 'CT3'),
    'CU': Cty('Azores (Eu)', 'CU'),
    'CX': Cty('Uruguay (SAm)', 'CX'),
    'CY0': Cty('Sable Is (NAm)', 'CY0'),
    'CY9': Cty('St Paul Is (NAm)', 'CY9'),
    'D2': Cty('Angola (Af)', 'D2'),
    'D4': Cty('Cape Verde (Af)', 'D4'),
    'D6': Cty('Comoros (Af)', 'D6'),
    'DA': GERMANY, 'DB': GERMANY, 'DC': GERMANY, 'DD': GERMANY, 'DE': GERMANY, 'DF': GERMANY,
    'DG': GERMANY, 'DH': GERMANY, 'DI': GERMANY, 'DJ': GERMANY, 'DK': GERMANY, 'DL': GERMANY,
    'DM': GERMANY,
    'DU': PHILIPPINES, 'DV': PHILIPPINES, 'DW': PHILIPPINES, 'DX': PHILIPPINES,
    'DY': PHILIPPINES, 'DZ': PHILIPPINES,
    'E3': Cty('Eritrea (Af)', 'E3'),
    'EA6': Cty('Baleares (Eu)', 'EA6'),
    'EA8': Cty('Canarias Is (Af)', 'EA8'),
    'EA9': Cty('Ceuta & Melilla (Af)', 'EA9'),
    'EA': SPAIN, 'EB': SPAIN, 'EC': SPAIN, 'ED': SPAIN, 'EE': SPAIN, 'EF': SPAIN, 'EG': SPAIN,
    'EH': SPAIN,
    'EI': Cty('Ireland (Eu)', 'EI'),
    'EJ': Cty('Ireland (Eu)', 'EI'),
    'EK': Cty('Armenia (As)', 'EK'),
    'EL': Cty('Liberia (Af)', 'EL'),
    'EP': Cty('Iran (As)', 'EP'),
    'ER': Cty('Moldova (Eu)', 'ER'),
    'ES': Cty('Estonia (Eu)', 'ES'),
    'ET': Cty('Ethiopia (Af)', 'ET'),
    'EU': Cty('Belarus (Eu)', 'EU'),
    'EV': Cty('Belarus (Eu)', 'EU'),
    'EW': Cty('Belarus (Eu)', 'EU'),
    'EX': Cty('Kyrgyzstan (As)', 'EX'),
    'EY': Cty('Tajikistan (As)', 'EY'),
    'EZ': Cty('Turkmenistan (As)', 'EZ'),
    'F': FRANCE,
    'FG': Cty('Guadeloupe (NAm)', 'FG'),
    'FH': Cty('Mayotte (Af)', 'FH'),
    'FJ': Cty('St Barthelemy (NAm)', 'FJ'),
    'FK': Cty('New Caledonia (Oc)', 'FK'),
    'FM': Cty('Martinique (NAm)', 'FM'),
    'FO': [Cty('French Polynesia (Oc)', 'FO'), Cty('Marquesas Is (Oc)', 'FO/m')],
    'FO0': Cty('Clipperton (NAm)', 'FO/c'),
    'FP': Cty('St Pierre & Miquelon (NAm)', 'FP'),
    'FR': Cty('R\u00e9union (Af)', 'FR'),
    'FR/E': Exact('Europa Is (Af)', '22,33S', '40,33E'),
    'FR/G': Cty('Glorieuses Is (Af)', 'FT/g'),
    'FR/J': At('Juan de Nova (Af)', -17.05, 42.72),
    'FR/T': Cty('Tromelin (Af)', 'FT/t'),
    'FS': Cty('St Martin (NAm)', 'FS'),
    'FT.W': Exact('Crozet (Af)', '46S', '52E'),
    'FT.X': Cty('Kerguelen (Af)', 'FT/x'),
    'FT.Y': At('Adelie Land', -66.66, 140.0),
    'FT.Z': Cty('Amsterdam & St Paul (Af)', 'FT/z'),
    'FW': Cty('Wallis & Futuna (Oc)', 'FW'),
    'FY': Cty('French Guiana (SAm)', 'FY'),
    'G': Cty('England (Eu)', 'G'),
    'GD': Cty('Isle of Man (Eu)', 'GD'),
    'GI': Cty('Northern Ireland (Eu)', 'GI'),
    'GJ': Cty('Jersey (Eu)', 'GJ'),
    'GM': Cty('Scotland (Eu)', 'GM'),
    'GU': Cty('Guernsey (Eu)', 'GU'),
    'GW': Cty('Wales (Eu)', 'GW'),
    'H4': Cty('Solomon Is (Oc)', 'H4'),
    'HA': Cty('Hungary (Eu)', 'HA'),
    'HB': Cty('Switzerland (Eu)', 'HB'),
    'HB0': Cty('Liechtenstein (Eu)', 'HB0'),
    'HC8': Cty('Galapagos (SAm)', 'HC8'),
    'HC': Cty('Ecuador (SAm)', 'HC'),
    'HD': Cty('Ecuador (SAm)', 'HC'),
    'HG': Cty('Hungary (Eu)', 'HA'),
    'HH': Cty('Haiti (NAm)', 'HH'),
    'HI': Cty('Dominican Rep (NAm)', 'HI'),
    'HK0': [Cty('San Andres (NAm)', 'HK0/a'),
            Exact('Malpelo (SAm)', '3,98N', '81,58W'),
            At('Bajo Nuevo (NAm)', 15.87, -78.63),
            At('Serrana Bank (NAm)', 14.3, -80.37)],
    'HJ': Cty('Colombia (SAm)', 'HK'),
    'HK': Cty('Colombia (SAm)', 'HK'),
    'HL': Cty('South Korea (As)', 'HL'),
    'HP': Cty('Panama (NAm)', 'HP'),
    'HR6': At('Swan Is (NAm)', 17.4, -83.93),
    'HQ': Cty('Honduras (NAm)', 'HR'),
    'HR': Cty('Honduras (NAm)', 'HR'),
    'HS': Cty('Thailand (As)', 'HS'),
    'HV': Cty('Vatican (Eu)', 'HV'),
    'HZ': Cty('Saudi Arabia (As)', 'HZ'),
    'I': Cty('Italy (Eu)', 'I'),
    'IS': Cty('Sardinia (Eu)', 'IS'),
    'IT': Cty('Sicily (Eu)', '*IT9'),
    'J2': Cty('Djibouti (Af)', 'J2'),
    'J3': Cty('Grenada (NAm)', 'J3'),
    'J4': Cty('Greece (Eu)', 'SV'),
    'J5': Cty('Guinea-Bissau (Af)', 'J5'),
    'J6': Cty('St Lucia (NAm)', 'J6'),
    'J7': Cty('Dominica (NAm)', 'J7'),
    'J8': Cty('St Vincent (NAm)', 'J8'),
    'JA': JAPAN, 'JB': JAPAN, 'JC': JAPAN, 'JD': JAPAN,
    'JD1': [Cty('Ogasawara (As)', 'JD/o'), Cty('Minami Torishima (Oc)', 'JD/m')],
    'JE': JAPAN, 'JF': JAPAN, 'JG': JAPAN, 'JH': JAPAN, 'JI': JAPAN, 'JK': JAPAN, 'JL': JAPAN,
    'JN': JAPAN, 'JM': JAPAN, 'JO': JAPAN, 'JP': JAPAN, 'JQ': JAPAN, 'JR': JAPAN, 'JS': JAPAN,
    'JR6': At('Okinawa (As)', 26.5, 127.93),
    'JT': Cty('Mongolia (As)', 'JT'),
    'JU': Cty('Mongolia (As)', 'JT'),
    'JV': Cty('Mongolia (As)', 'JT'),
    'JW': Cty('Svalbard (Eu)', 'JW'),
    'JX': Cty('Jan Mayen (Eu)', 'JX'),
    'JY': Cty('Jordan (As)', 'JY'),
    'K': USA, 'N': USA, 'W': USA,
    'K2': NEW_YORK, 'N2': NEW_YORK, 'W2': NEW_YORK,
    'K4': [MIAMI, ATLANTA], 'N4': [MIAMI, ATLANTA], 'W4': [MIAMI, ATLANTA],
    'K5': DALLAS, 'N5': DALLAS, 'W5': DALLAS,
    'K6': LOS_ANGELES, 'N6': LOS_ANGELES, 'W6': LOS_ANGELES,
    'K7': SEATTLE, 'N7': SEATTLE, 'W7': SEATTLE,
    'K9': CHICAGO, 'N9': CHICAGO, 'W9': CHICAGO,
    'KC4': At('Antartica @USA', -77.85, 166.67),
    'KC6': [Cty('Belau (Oc)', 'T8'), Cty('Micronesia (Oc)', 'V6')],
    'KG1': At('Thule Greenland (NAm)', 76.53, -68.7),
    'KG4': Cty('Guantanamo Bay (NAm)', 'KG4'),
    'LA': Cty('Norway (Eu)', 'LA'),
    'LU': Cty('Argentina (SAm)', 'LU'),
    'LX': Cty('Luxembourg (Eu)', 'LX'),
    'LY': Cty('Lithuania (Eu)', 'LY'),
    'LZ': Cty('Bulgaria (Eu)', 'LZ'),
    'M': Cty('England (Eu)', 'G'),
    'OA': Cty('Peru (SAm)', 'OA'),
    'OB': Cty('Peru (SAm)', 'OA'),
    'OC': Cty('Peru (SAm)', 'OA'),
    'OD': Cty('Lebanon (As)', 'OD'),
    'OE': Cty('Austria (Eu)', 'OE'),
    'OF': Cty('Finland (Eu)', 'OH'),
    'OH0': Cty('Aland Is (Eu)', 'OH0'),
    'OH': Cty('Finland (Eu)', 'OH'),
    'OJ0': Cty('Market Reef (Eu)', 'OJ0'),
    'OK': Cty('Czech Rep (Eu)', 'OK'),
    'OL': Cty('Czech Rep (Eu)', 'OK'),
    'OM': Cty('Slovakia (Eu)', 'OM'),
    'ON': Cty('Belgium (Eu)', 'ON'),
    'OR4': At('Antartica @Belgium', -71.95, 23.35),
    'OX': Cty('Greenland (NAm)', 'OX'),
    'OY': Cty('Faroe Is (Eu)', 'OY'),
    'OZ': Cty('Denmark (Eu)', 'OZ'),
    'P2': Cty('Papua New Guinea (Oc)', 'P2'),
    'P4': Cty('Aruba', 'P4'),
    'P5': Cty('North Korea (As)', 'P5'),
    'PA': Cty('Netherlands (Eu)', 'PA'),
    'PJ': Cty('Netherlands Antilles (SAm)', 'PJ4'),
    'PJ2': Cty('Cura\u00e7ao (SAm)', 'PJ2'),
    'PJ7': Cty('Sint Maarten (NAm)', 'PJ7'),
    'PP': [BRASIL, BRASIL],
    'PR': BRASIL, 'PT': BRASIL, 'PU': BRASIL, 'PY': BRASIL, 'ZZ': BRASIL,
    'PY0F': Cty('Fernando de Noronha (SAm)', 'PY0F'),
    'PY0S': Cty('St Peter & St Paul Rocks (SAm)', 'PY0S'),
    'PY0T': Cty('Trindade & Martim Vaz (SAm)', 'PY0T'),
    'PZ': Cty('Suriname (SAm)', 'PZ'),
    'RA': RUSSIA, 'RZ': RUSSIA,
    'UA': RUSSIA, 'UB': RUSSIA, 'UC': RUSSIA, 'UD': RUSSIA, 'UE': RUSSIA, 'UF': RUSSIA,
    'UG': RUSSIA, 'UH': RUSSIA, 'UI': RUSSIA,
    'S0': Cty('Western Sahara (Af)', 'S0'),
    'S2': Cty('Bangladesh (As)', 'S2'),
    'S5': Cty('Slovenia (Eu)', 'S5'),
    'S7': Cty('Seychelles (Af)', 'S7'),
    'S9': Cty('Sao Tome & Principe (Af)', 'S9'),
    'SA': Cty('Sweden (Eu)', 'SM'),
    'SM': Cty('Sweden (Eu)', 'SM'),
    'SN': Cty('Poland (Eu)', 'SP'),
    'SP': Cty('Poland (Eu)', 'SP'),
    'SQ': Cty('Poland (Eu)', 'SP'),
    'SR': Cty('Poland (Eu)', 'SP'),
    'ST': Cty('Sudan (Af)', 'ST'),
    'ST0': Cty('Southern Sudan (Af)', 'Z8'),
    'SU': Cty('Egypt (Af)', 'SU'),
    'SV': Cty('Greece (Eu)', 'SV'),
    'SV5': Cty('Dodecanese (Eu)', 'SV5'),
    'SV9': Cty('Crete (Eu)', 'SV9'),
    'SY': Cty('Greece (Eu)', 'SV'),
    'SZ': Cty('Greece (Eu)', 'SV'),
    'T2': Cty('Tuvalu (Oc)', 'T2'),
    'T30': Cty('West Kiribati (Oc)', 'T30'),
    'T31': Cty('Central Kiribati (Oc)', 'T31'),
    'T32': Cty('East Kiribati (Oc)', 'T32'),
    'T33': Cty('Banaba (Oc)', 'T33'),
    'T5': Cty('Somalia (Af)', 'T5'),
    'T6': Cty('Afghanistan (As)', 'YA'),
    'T7': Cty('San Marino (Eu)', 'T7'),
    'T9': Cty('Bosnia-Herzegovina (Eu)', 'E7'),
    'TA': Cty('Turkey (As)', 'TA'),
    'TB': Cty('Turkey (As)', 'TA'),
    'TC': Cty('Turkey (As)', 'TA'),
    'TF': Cty('Iceland (Eu)', 'TF'),
    'TG': Cty('Guatemala (NAm)', 'TG'),
    'TI': Cty('Costa Rica (NAm)', 'TI'),
    'TI9': Cty('Cocos Is (NAm)', 'TI9'),
    'TJ': Cty('Cameroon (Af)', 'TJ'),
    'TK': Cty('Corsica (Eu)', 'TK'),
    'TL': Cty('Central Africa (Af)', 'TL'),
    'TM': FRANCE,
    'TN': Cty('Congo (Af)', 'TN'),
    'TR': Cty('Gabon (Af)', 'TR'),
    'TT': Cty('Chad (Af)', 'TT'),
    'TU': Cty('Ivory Coast (Af)', 'TU'),
    'TY': Cty('Benin (Af)', 'TY'),
    'TZ': Cty('Mali (Af)', 'TZ'),
    'UA0': [At('Asiatic Russia KRASNOYARSK (As)', 56.01, 92.87),
            At('Asiatic Russia YAKUTSK (As)', 62.03, 129.73),
            At('Asiatic Russia VLADIVOSTOK (As)', 43.12, 131.89)],
    'UA0F': At('Sakhalin (As)', 46.96, 142.74),
    'UA1': At('European Russia ST PETERSBURG (Eu)', 59.94, 30.31),
    'UA2': Cty('Kaliningrad (Eu)', 'UA2'),
    'UA9': [At('Asiatic Russia EKATERINBURG (As)', 56.84, 60.61),
            At('Asiatic Russia NOVOSIBIRSK (As)', 55.03, 82.92)],
    'UJ': Cty('Uzbekistan (As)', 'UK'),
    'UK': Cty('Uzbekistan (As)', 'UK'),
    'UL': Cty('Uzbekistan (As)', 'UK'),
    'UM': Cty('Uzbekistan (As)', 'UK'),
    'UN': Cty('Kazakhstan (As)', 'UN'),
    'UO': Cty('Kazakhstan (As)', 'UN'),
    'UP': Cty('Kazakhstan (As)', 'UN'),
    'UQ': Cty('Kazakhstan (As)', 'UN'),
    'UR': Cty('Ukraine (Eu)', 'UR'), 'US': Cty('Ukraine (Eu)', 'UR'),
    'UT': Cty('Ukraine (Eu)', 'UR'), 'UU': Cty('Ukraine (Eu)', 'UR'),
    'UV': Cty('Ukraine (Eu)', 'UR'), 'UW': Cty('Ukraine (Eu)', 'UR'),
    'UX': Cty('Ukraine (Eu)', 'UR'), 'UY': Cty('Ukraine (Eu)', 'UR'),
    'UZ': Cty('Ukraine (Eu)', 'UR'),
    'V2': Cty('Antigua & Barbuda (NAm)', 'V2'),
    'V3': Cty('Belize (NAm)', 'V3'),
    'V4': Cty('St Kitts & Nevis (NAm)', 'V4'),
    'V5': Cty('Namibia (Af)', 'V5'),
    'V6': Cty('Micronesia (Oc)', 'V6'),
    'V7': Cty('Marshall Is (Oc)', 'V7'),
    'V8': Cty('Brunei (Oc)', 'V8'),
    'VE': CANADA,
    'VE1': At('Canada NOVA SCOTIA (NAm)', 44.65, -63.57),
    'VE2': At('Canada QUEBEC (NAm)', 45.5, -73.57),
    'VE3': At('Canada ONTARIO (NAm)', 43.65, -79.38),
    'VE4': At('Canada MANITOBA (NAm)', 49.9, -97.14),
    'VE5': At('Canada SASKATCHEWAN (NAm)', 50.45, -104.61),
    'VE6': At('Canada ALBERTA (NAm)', 51.05, -114.07),
    'VE7': At('Canada BRITISH COLUMBIA (NAm)', 49.28, -123.12),
    'VE8': At('Canada NW TERRITORIES (NAm)', 62.45, -114.37),
    'VE9': At('Canada NEW BRUNSWICK (NAm)', 45.96, -66.64),
    'VO1': At('Canada NEWFOUNDLAND (NAm)', 47.56, -52.71),
    'VO2': At('Canada LABRADOR (NAm)', 53.3, -60.33),
    'VY1': At('Canada YUKON (NAm)', 60.72, -135.05),
    'VY2': At('Canada PRINCE EDWARD IS (NAm)', 46.24, -63.13),
    'VK': AUSTRALIA,
    'VK0': [Cty('Heard Is (Af)', 'VK0H'),
            Cty('Macquarie Is (Oc)', 'VK0M'),
            At('Antartica @Australia', -67.6, 62.87)],
    'VK1': At('Australia CANBERRA (Oc)', -35.28, 149.13),
    'VK2': At('Australia SYDNEY (Oc)', -33.87, 151.21),
    'VK3': At('Australia MELBOURNE (Oc)', -37.81, 144.96),
    'VK4': At('Australia BRISBANE (Oc)', -27.47, 153.03),
    'VK5': At('Australia ADELAIDE (Oc)', -34.93, 138.6),
    'VK6': At('Australia PERTH (Oc)', -31.95, 115.86),
    'VK7': At('Australia HOBART (Oc)', -42.88, 147.33),
    'VK8': At('Australia DARWIN (Oc)', -12.46, 130.84),
    'VK9C': Cty('Cocos-Keeling (Oc)', 'VK9C'),
    'VK9L': Cty('Lord Howe Is (Oc)', 'VK9L'),
    'VK9M': Cty('Mellish Reef (Oc)', 'VK9M'),
    'VK9N': Cty('Norfolk Is (Oc)', 'VK9N'),
    'VK9W': Cty('Willis Is (Oc)', 'VK9W'),
    'VK9X': Cty('Christmas (Oc)', 'VK9X'),
    'VP2E': Cty('Anguilla (NAm)', 'VP2E'),
    'VP2M': Cty('Montserrat (NAm)', 'VP2M'),
    'VP2V': Cty('British Virgin Is (NAm)', 'VP2V'),
    'VP5': Cty('Turks & Caicos (NAm)', 'VP5'),
    'VP8': [Exact('Falkland (SAm)', '51,75S', '59W'),
            Cty('South Georgia (SAm)', 'VP8/g'),
            Cty('South Orkney (SAm)', 'VP8/o'),
            Cty('South Sandwich (SAm)', 'VP8/s'),
            Cty('South Shetland (SAm)', 'VP8/h')],
    'VP9': Cty('Bermuda (NAm)', 'VP9'),
    'VQ9': Cty('Chagos (Af)', 'VQ9'),
    'VR6': Cty('Pitcairn (Oc)', 'VP6'),
    'VS6': Cty('Hong Kong (As)', 'VR'),
    'VU': [At('India NEW DELHI (As)', 28.61, 77.21),
           At('India BANGALORE (As)', 12.97, 77.59)],
    'VU4': [At('Andaman Is (As)', 11.67, 92.74),
            At('Nicobar Is (As)', 8.0, 93.5)],
    'VU7': Cty('Laccadive Is (As)', 'VU7'),
    'XE': Cty('Mexico (NAm)', 'XE'),
    'XF4': Cty('Revillagigedo (NAm)', 'XF4'),
    'XT': Cty('Burkina Faso (Af)', 'XT'),
    'XU': Cty('Cambodia (As)', 'XU'),
    'XV': Cty('Vietnam (As)', '3W'),
    'XW': Cty('Laos (As)', 'XW'),
    'XX9': Cty('Macao (As)', 'XX9'),
    'XZ': Cty('Myanmar (As)', 'XZ'),
    'YA': Cty('Afghanistan (As)', 'YA'),
    'YB': Cty('Indonesia (Oc)', 'YB'),
    'YI': Cty('Iraq (As)', 'YI'),
    'YJ': Cty('Vanuatu (Oc)', 'YJ'),
    'YK': Cty('Syria (As)', 'YK'),
    'YL': Cty('Latvia (Eu)', 'YL'),
    'YN': Cty('Nicaragua (NAm)', 'YN'),
    'YO': Cty('Romania (Eu)', 'YO'), 'YP': Cty('Romania (Eu)', 'YO'),
    'YQ': Cty('Romania (Eu)', 'YO'), 'YR': Cty('Romania (Eu)', 'YO'),
    'YS': Cty('El Salvador (NAm)', 'YS'),
    'YU': At('Yugoslavia (Eu)', 44.82, 20.46),
    'YV0': Cty('Aves Is (NAm)', 'YV0'),
    'YV': Cty('Venezuela (SAm)', 'YV'), 'YW': Cty('Venezuela (SAm)', 'YV'),
    'YX': Cty('Venezuela (SAm)', 'YV'), 'YY': Cty('Venezuela (SAm)', 'YV'),
    'Z2': Cty('Zimbabwe (Af)', 'Z2'),
    'Z3': Cty('Macedonia (Eu)', 'Z3'),
    'ZA': Cty('Albania (Eu)', 'ZA'),
    'ZB': Cty('Gibraltar (Eu)', 'ZB'),
    'ZC': Cty('UK Bases on Cyprus (As)', 'ZC4'),
    'ZD7': Cty('St Helena (Af)', 'ZD7'),
    'ZD8': Cty('Ascension Is (Af)', 'ZD8'),
    'ZD9': Cty('Tristan da Cunha (Af)', 'ZD9'),
    'ZF': Cty('Cayman Is (NAm)', 'ZF'),
    'ZK1': [Cty('North Cook Is (Oc)', 'E5/n'), Cty('South Cook Is (Oc)', 'E5/s')],
    'ZK2': Cty('Niue (Oc)', 'E6'),
    'ZK3': Cty('Tokelau (Oc)', 'ZK3'),
    'ZL': Cty('New Zealand (Oc)', 'ZL'),
    'ZL7': Cty('Chatham Is (Oc)', 'ZL7'),
    'ZL8': Cty('Kermadec Is (Oc)', 'ZL8'),
    'ZL9': Cty('Auckland & Campbell Is (Oc)', 'ZL9'),
    'ZP': Cty('Paraguay (SAm)', 'ZP'),
    'ZS1': Cty('South Africa (Af)', 'ZS'),
    'ZS2M': At('Marion Is (Af)', -46.88, 37.72),
    'ZS7': At('S.A. Antartica', -71.67, -2.84),
    'ZS8': At('Prince Edward Is (Af)', -46.63, 37.95),
}
for call in ('AH', 'KH', 'NH', 'WH'):
    for suffix, row in US_PACIFIC.items():
        ROWS[call + suffix] = row
for call in ('KP', 'NP', 'WP'):
    for suffix, row in US_CARIBBEAN.items():
        ROWS[call + suffix] = row
# No WP5 in the list but a WP7: it stands where WP5 (Desecheo) belongs in the KP/NP/WP series.
del ROWS['WP5']
ROWS['WP7'] = US_CARIBBEAN['5']


def read_cty(path):
    """Entities of cty.dat by primary prefix: (latitude, longitude), north and east positive."""
    text = open(path, encoding='latin-1').read()
    head = re.compile(r'^([^:\n]+):\s*\d+:\s*\d+:\s*\w+:\s*([-\d.]+):\s*([-\d.]+):\s*[-\d.]+:\s*(\S+):',
                      re.M)
    found = {}
    for m in head.finditer(text):
        # cty.dat counts longitude west-positive.
        found[m.group(4)] = (float(m.group(2)), -float(m.group(3)))
    return found


def number(value):
    """Unsigned degrees with up to two decimals and ',' as the separator: 36.40 -> '36,4'."""
    text = '%.2f' % abs(value)
    text = text.rstrip('0').rstrip('.')
    return text.replace('.', ',')


def fields(row, cty):
    if isinstance(row, Exact):
        return row.name, row.lat, row.lon
    if isinstance(row, Cty):
        if row.primary not in cty:
            sys.exit('cty.dat has no entity %s (for %s)' % (row.primary, row.name))
        lat, lon = cty[row.primary]
    else:
        lat, lon = row.lat, row.lon
    if round(lat, 2) == 0 and round(lon, 2) == 0:
        sys.exit('no position for %s' % row.name)
    return (row.name,
            number(lat) + ('S' if lat < 0 else 'N'),
            number(lon) + ('W' if lon < 0 else 'E'))


def build(cty):
    used = {}
    lines = []
    for prefix in ORDER:
        entry = ROWS.get(prefix)
        if entry is None:
            sys.exit('no row for prefix %s' % prefix)
        if isinstance(entry, list):
            k = used.get(prefix, 0)
            used[prefix] = k + 1
            if k >= len(entry):
                sys.exit('too few rows for %s' % prefix)
            entry = entry[k]
        name, lat, lon = fields(entry, cty)
        lines.append('\t'.join((prefix, name, lat, lon)))
    for prefix, entry in ROWS.items():
        if isinstance(entry, list) and used.get(prefix, 0) != len(entry):
            sys.exit('rows of %s not all used' % prefix)
        if prefix not in ORDER:
            sys.exit('row for unknown prefix %s' % prefix)
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--cty', default='/usr/share/hamradio-files/cty.dat')
    ap.add_argument('--out', default=os.path.join(ROOT, 'map', 'resources', 'catalogue.txt'))
    args = ap.parse_args()
    lines = build(read_cty(args.cty))
    if len(lines) != 566:
        sys.exit('expected 566 rows, got %d' % len(lines))
    data = '\r\n'.join(lines).encode('cp1252')
    with open(args.out, 'wb') as f:
        f.write(data)
    print('%s: %d rows, %d distinct prefixes' % (args.out, len(lines), len(set(ORDER))))


if __name__ == '__main__':
    main()
