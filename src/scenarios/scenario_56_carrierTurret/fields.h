#pragma once

// Script fields that the carrier mission keeps on entities, one struct per kind, attached like
// components (`ship.getOrCreate<PlayerFields>()`), so that every environment sees them.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/repeated_text.h"
#include "libs/mission_kit/station_traffic.h"
#include "libs/mission_kit/station_information.h"

namespace tarnholm {
class CarrierFighters;
}

namespace tarnholm::carrier {

/// A plot step, called with the tick's seconds; steps compare by identity.
using Step = void (CarrierFighters::*)(double delta);

/// A message of the command log. In the mission's queue `sent` says that every active ship has it;
/// in a ship's own log (the same entries, in the same order) `received` and `stamp` say that and
/// when this ship got it.
struct CommandLogEntry {
  /// Names the entry, so that a plot step can find it to rewrite its texts.
  std::string name;
  /// The hail's text, and the line of the ship's log listing.
  std::string long_text;
  std::string short_text;
  /// Due once the scenario time is above this.
  double time = 0;
  /// Delivered only while its plot slot holds this step; none: whenever due.
  Step trigger = nullptr;
  std::string method = "hail";
  bool sent = false;
  bool received = false;
  double stamp = 0;
};

/// What the mission records on every player ship.
struct PlayerFields {
  bool initialRep = false;
  bool nameAssigned = false;
  double shipScore = 0;
  int maxCargo = 0;
  /// Free cargo units; unset until the ship is first recorded.
  std::optional<int> cargo;
  int maxRepairCrew = 0;
  /// Each tracked system's health at the last crew check.
  CrewHealthRecord health{};
  /// One letter per tube of a known size ("S", "M", "L"); unset on a ship without tubes.
  std::optional<std::string> tube_size;
  /// The console lines written on every tick: the name tags and the tube sizes.
  RepeatedText helm_tag, tactical_tag, single_tag, tube_sizes_text;
  /// Good to units aboard.
  std::map<std::string, int, std::less<>> goods;
  bool carriesGoods() const {
    return std::ranges::any_of(goods, [](const auto& good) { return good.second > 0; });
  }
  /// The ship's own command log, made when it is first offered a message; the keys of its two
  /// "Command Log" buttons and of the listing shown last.
  std::optional<std::vector<CommandLogEntry>> command_log;
  std::string command_log_button_rel;
  std::string command_log_button_ops;
  std::string show_player_command_log_msg;
  // The stage missions' upgrades, each set once.
  bool spinUpgrade = false;
  bool tubeAdded = false;
  bool beamDamageUpgrade = false;
  /// A replacement fighter's long-range radar range, as it was fitted.
  std::optional<double> normal_long_range_radar;
};

/// A freighter of the traffic.
using FreighterFields = RouteFields;

/// A station's own defence fleet.
struct StationFields {
  /// Unset while the station has no fleet; empty once it is spent.
  std::optional<std::vector<Entity>> defense_fleet;
  std::optional<double> respawn_defense_fleet_time;
  /// Where goods are to be had, as the station heard at the first asking.
  std::optional<std::vector<GoodsRumour>> goodsKnowledge;
};

/// A ship of a station's defence fleet.
struct DefenderFields {
  Entity my_station;
  std::optional<double> self_preservation_decision_time;
};

}  // namespace tarnholm::carrier
