#pragma once

#include <optional>
#include <string>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// What a mission's GM report on a station shows beyond the common lines.
struct StationReportDef {
  /// Whether a station missing any missile price has all five drawn anew (the prices it had
  /// stay), rather than only the missing ones.
  bool price_all_when_any_missing = false;
  /// Whether each service's line tells whether the station offers it.
  bool service_availability = false;
  /// Whether the slow tube repair is read from the terms; else the line shows "nil".
  bool tube_repair = false;
  /// Whether the upgrade paths for sale are listed.
  bool upgrade_offers = false;
};

/// The GM's report on a station: sector, call sign, type, faction and friendliness; the docking
/// services and repairs; each missile's availability and price (the prices missing drawn first,
/// Homing 1-4, HVLI 1-3, Mine 2-5, Nuke 12-18, EMP 7-13, then kept by the station); the services
/// and their costs; the goods for sale, trade and purchase. Nothing for a station without terms.
std::optional<std::string> stationReportText(Environment& env, Entity station, const StationReportDef& def);

}  // namespace tarnholm
