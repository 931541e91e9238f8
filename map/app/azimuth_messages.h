// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the azimuth window tells the operator besides its readouts: the saved map that cannot be
// shown, the azimuth link that cannot be served, the country file that cannot be read, and what
// the antenna does. Every text in the language in force (kv::ProgramTranslator).

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"
#include "map/core/indexed_image.h"
#include "map/station/station_model.h"

#include <optional>

namespace kv
{
class LinkServer;
}

namespace kartovia
{

// The saved map of the settings (KartoviaState::ImageFileName); nothing, after a box that says
// why, when it cannot be shown.
std::optional<IndexedImage> readSavedMap(const KartoviaState &state,
                                         const KartoviaServices &services);
// Serves the azimuth link under services.linkService (nothing when empty); a box says why not.
void startAzimuthLink(kv::LinkServer &server, const KartoviaServices &services);
// The warning for a country file that exists but cannot be read.
QString countryFileProblemText(const QStringList &problems);
// The rotator status line: what the antenna does; empty while no rotator is set.
QString antennaText(AntennaState state, std::optional<double> heading);
// The rotator status line for a ROTATOR= setting that is not an address.
QString rotatorSettingText(const QString &rotator);

// The language refresh's texts that other windows use (the save question, the readout labels,
// the My DX editor's texts), in the language in force.
void setStateTexts(KartoviaState &state);
// The name a double-clicked map point is shown under.
QString mapPointName();
// A DX that is no row of the list, written as the list writes its rows (its tooltip):
// "prefix<TAB>name<TAB>latitude<TAB>longitude", to the list's precision.
QString dxRowText(const SelectedDx &dx, QChar decimalSeparator, const QString &mapPointName);

} // namespace kartovia
