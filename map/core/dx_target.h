// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A call sign resolved to a place for the printable maps: the catalogue row, call area, country
// or typed locator the call-sign entry settles on, with its position. The one place the map export
// turns a call into a position.

#include <QString>
#include <QStringList>

#include <optional>

namespace kartovia
{

struct DxTarget {
    QString call;   // as given, upper-cased
    QString prefix; // the catalogue's prefix
    QString name;   // the catalogue's country name
    double lat = 0; // degrees, north positive
    double lon = 0; // degrees, east positive
};

class CtyDat;

// The place of one catalogue row (call left empty); nothing when a field is missing or unreadable.
std::optional<DxTarget> resolveCataloguePlace(const QString &row);

// Resolves `call` against the catalogue rows ("prefix<TAB>name<TAB>35,83N<TAB>90,8W") the way
// the call-sign entry does (CallResolver: call areas, slashed calls and typed locators; rows
// judged by cty.dat when `cty` is given; a country that the catalogue lacks is placed at
// cty.dat's position). Nothing for an empty call, a call that nothing fits, one that has no
// fixed place (/MM, /AM: `why` then says so) or a row whose position cannot be read.
std::optional<DxTarget> resolveDxCall(const QString &call, const QStringList &catalogue,
                                      const CtyDat *cty = nullptr, QString *why = nullptr);

} // namespace kartovia
