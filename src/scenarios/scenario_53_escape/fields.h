#pragma once

// Script fields that the escape mission keeps on entities, one struct per kind, attached like
// components (`ship.getOrCreate<CrewShipFields>()`), so that every environment sees them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_traffic.h"

namespace tarnholm::escape {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

/// What the mission records on the crew's ship, the Scrag and later the Plunder.
struct CrewShipFields {
  /// Cargo capacity, free cargo slots and the strength score.
  int maxCargo = 0;
  int cargo = 0;
  double shipScore = 0;
  /// Good to units aboard; an entry may hold 0.
  Map<int> goods;
  /// The debris artifacts this ship picked up.
  bool debris1 = false;
  bool debris2 = false;
  bool debris3 = false;
  /// The relatives' repairs made.
  bool beamFix = false;
  bool missileFix = false;
  bool frontShieldFix = false;
  bool rearShieldFix = false;
  bool impulseFix = false;
  bool longRangeFix = false;
  bool jumpFix = false;
  bool reactorFix = false;
  bool junk_yard_dog_warning = false;
  /// System to the key of the "maximum repair" message shown, per console.
  Map<std::string> repair_max_msg_eng;
  Map<std::string> repair_max_msg_epl;
  /// Suffocation widget keys added: the console messages and countdown lines.
  Map<std::string> air_widgets;
};

/// What the mission records on a station.
struct StationFields {
  /// The reasons a docking service is lacking, drawn once.
  std::optional<std::string> probe_fail_reason;
  std::optional<std::string> repair_fail_reason;
  std::optional<std::string> energy_fail_reason;
  /// Built at the first "Where can I find particular goods?".
  std::optional<std::vector<GoodsRumour>> goodsKnowledge;
  /// At a relative's station: the good wanted for the impulse or jump repair and its base.
  std::optional<std::string> impulse_good;
  std::optional<std::string> jump_good;
  Entity good_base;
  /// An orbiting station's bearing from its planet, degrees.
  double angle = 90;
};

/// What a patrol ship or freighter records: where it is bound and its stay (its route), its group.
struct TrafficFields : RouteFields {
  int groupID = 0;
};

}  // namespace tarnholm::escape
