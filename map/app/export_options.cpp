// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/export_options.h"

#include "map/core/dx_target.h"
#include "map/station/station_model.h"

namespace kartovia
{

VectorMapOptions exportOptions(const KartoviaState &state, StationModel &model,
                               const QString &typedCall)
{
    VectorMapOptions base;
    base.centreLat = double(state.Geo.CentreLat);
    base.centreLon = double(state.Geo.CentreLon);
    base.miles = state.UnitFactor != 1.0L;
    const WorkingList &working = model.workingList();
    if (working.hasSelection()) {
        base.dx = resolveCataloguePlace(working.row(working.selectedIndex()));
        if (base.dx)
            base.dx->call = typedCall.trimmed().toUpper();
        if (base.dx && base.dx->call.isEmpty())
            base.dx->call = base.dx->prefix;
    }
    // The labels name each country by cty.dat's prefix when the file could be read.
    if (const CtyDat *cty = model.countryFile())
        base.prefixPlaces = prefixPlacesFromCty(*cty);
    return base;
}

} // namespace kartovia
