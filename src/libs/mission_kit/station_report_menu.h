#pragma once

#include <functional>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/station_report.h"

namespace tarnholm {

class Environment;

/// What the GM's menu of station reports lists and where its buttons lead. Every field must be set.
struct StationReportMenuDef {
  const std::vector<Entity>* stations = nullptr;
  /// A new entity of the crews' faction, by which the stations are judged; gone after the listing.
  std::function<Entity()> stand_in = {};
  /// What a station's report shows.
  StationReportDef report = {};
  /// The way back to the main set.
  std::function<void()> main_menu = {};
};

/// The GM's menu: "-Main", then one button "<call sign> <sector>" for each standing station with
/// terms that is no enemy of the crews, which shows its report to the GM and lists the stations
/// again. Without such a station the GM is told so and the main set comes back.
void stationReportMenu(Environment& env, const StationReportMenuDef& def);

}  // namespace tarnholm
