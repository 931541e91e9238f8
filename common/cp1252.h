// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 text, as the settings files and the DX catalogue store it. Inside the programs text
// is QString; these convert at the edges. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character
// in Windows-1252 and map to the C1 control of the same code, so every byte survives a round trip.

#include <QByteArray>
#include <QString>

namespace kv
{

QString fromCp1252(const QByteArray &bytes);
// Characters outside Windows-1252 become '?'.
QByteArray toCp1252(const QString &text);
// The characters of `text` that Windows-1252 cannot hold, each once, in the order they appear
// (a character beyond U+FFFF counts as one); empty when toCp1252 keeps every character.
QString charactersOutsideCp1252(const QString &text);

} // namespace kv
