// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/dx_target.h"

#include "common/program_translator.h"

#include "map/core/call_resolution.h"
#include "map/core/working_list.h"

namespace kartovia
{

namespace
{

// "35,83N" -> 35.83, "22.33S" -> -22.33, "7E" -> 7.
std::optional<double> readCoordinate(QString text, QChar positive, QChar negative)
{
    text = text.trimmed().toUpper();
    if (text.isEmpty())
        return std::nullopt;
    const QChar letter = text.back();
    if (letter != positive && letter != negative)
        return std::nullopt;
    text.chop(1);
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return letter == negative ? -value : value;
}

} // namespace

std::optional<DxTarget> resolveDxCall(const QString &call, const QStringList &catalogue,
                                      const CtyDat *cty, QString *why)
{
    if (call.trimmed().isEmpty())
        return std::nullopt;
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    CallResolver resolver(cty);
    resolver.setRows(list.rows(), catalogue);
    const CallTarget target = resolver.resolve(call);
    std::optional<DxTarget> place;
    if (target.kind == CallTarget::Kind::Row)
        place = resolveCataloguePlace(list.row(target.row));
    else if (target.kind == CallTarget::Kind::Entity)
        place = DxTarget{QString(), target.prefix, target.name, target.latitude, target.longitude};
    else if (target.kind == CallTarget::Kind::Place) {
        const kv::ScopedLanguage english(kv::Language::English); // the place's English name
        place = DxTarget{QString(), target.prefix, choiceText(target), target.latitude,
                         target.longitude};
    } else if (target.kind == CallTarget::Kind::NotPointable && why)
        *why = unpointableReason(target.reason);
    if (place)
        place->call = call.toUpper();
    return place;
}

std::optional<DxTarget> resolveCataloguePlace(const QString &row)
{
    const QStringList fields = row.split(u'\t');
    if (fields.size() < 4)
        return std::nullopt;
    const std::optional<double> lat = readCoordinate(fields[2], u'N', u'S');
    const std::optional<double> lon = readCoordinate(fields[3], u'E', u'W');
    if (!lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180)
        return std::nullopt;
    return DxTarget{QString(), fields[0], fields[1], *lat, *lon};
}

} // namespace kartovia
