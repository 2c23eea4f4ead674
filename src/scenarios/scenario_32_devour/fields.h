#pragma once

// Script fields that the devourer mission keeps on entities, one struct per kind of entity,
// attached like components (`ship.getOrCreate<PlayerFields>()`), so that every environment and
// every callback sees them for as long as the entity lives.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/components/enums.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/order_reversion.h"

namespace tarnholm::devour {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

enum class PlanExtractor { None, Installed, Extracted };

/// The consoles that the plans theft and the virus upload use, in their order.
inline constexpr std::size_t kEngineeringConsoles = 3;

/// What the mission records on a player ship; the continuum disruption's record is its base.
struct PlayerFields : ContinuumRecord {
  // ---- set-up ----
  double shipScore = 24;
  int maxCargo = 5;
  /// Free cargo slots.
  int cargo = 5;
  /// Good to units carried; entries may hold 0.
  Map<int> goods;
  int maxRepairCrew = 0;
  /// The systems' health at the last crew health check, the coolant at set-up and what may come back.
  CrewHealthRecord crew;
  /// One letter per tube, "S", "M" or "L"; none for a ship without tubes.
  std::optional<std::string> tube_size;
  /// Never set by this mission: the combat manoeuvre repair waits for it.
  bool combat_maneuver_capable = false;

  // ---- tick ----
  /// The ship's place in the list of active ships when a paused tick registered it.
  std::optional<int> pidx;
  bool start_message = false;
  bool more_info_message = false;
  bool inventoryButton = false;

  // ---- devourer and jammers ----
  /// When the ship may draw the next escort wing.
  std::optional<double> devourer_fleet;
  std::optional<double> normal_long_range_radar;

  // ---- plans theft and virus ----
  bool approach_award = false;
  PlanExtractor plan_extractor = PlanExtractor::None;
  std::optional<double> extract_time;
  bool extracted_award = false;
  std::array<bool, kEngineeringConsoles> extract_button{};
  /// Engineering, Engineering+, DamageControl, Helms.
  std::array<bool, kEngineeringConsoles + 1> extract_info{};
  bool virus_upload = false;
  std::array<bool, kEngineeringConsoles> deploy_virus{};
  /// The console the virus was uploaded from.
  std::optional<std::size_t> devourer_nerfed;
  bool nerf_award = false;
};

/// The stages of a planet attack, in their order.
inline constexpr std::size_t kAttackStages = 7;

/// The devourer's plot.
struct DevourerFields {
  Entity planet_target;
  /// When the devourer first came within range of its target: the origin of the stages.
  std::optional<double> destroy_time;
  std::array<bool, kAttackStages> stage_started{};
  /// Where the planet just destroyed stood.
  std::optional<Vec2> planet_position;
};

/// A station's defence fleet.
struct StationDefence {
  std::vector<Entity> defense_fleet;
  /// When a lost fleet may be replaced; none while the fleet stands.
  std::optional<double> defense_fleet_timer;
};

/// Where a station heard that a good is sold.
struct GoodsTip {
  std::string station;
  std::string sector;
  double cost = 0;
};

/// What the station dialogues add to a station.
struct StationDialogue {
  std::optional<std::string> probe_fail_reason;
  std::optional<std::string> repair_fail_reason;
  std::optional<std::string> energy_fail_reason;
  /// Jammers the station controls itself.
  std::vector<Entity> warp_jammer_list;
  std::optional<std::string> gossip;
  std::optional<std::string> character;
  std::optional<std::string> characterDescription;
  std::optional<std::string> characterDeadEnd;
  std::optional<Map<GoodsTip>> goodsKnowledge;
  // ---- repair crew and coolant for sale ----
  std::optional<int> available_repair_crew;
  double crew_available_delay = 0;
  std::string crew_available_delay_reason;
  double new_repair_crew_delay = 0;
  std::optional<int> coolant_inventory;
  double coolant_packaging_delay = 0;
  double coolant_inventory_delay = 0;
};

struct FreighterFields {
  /// When a docked freighter leaves.
  std::optional<double> undock_timer;
};

struct WarpJammerFields {
  /// The normal jamming range.
  double range = 0;
  /// When a range reduced through comms returns to normal.
  std::optional<double> reset_time;
};

struct SensorJammerFields {
  double jam_range = 0;
  /// The largest cut of long-range radar, map units.
  double jam_impact = 0;
};

/// An enemy ship whose orders a taunt or a plea changed: what it did before.
using RevertFields = RevertRecord;

/// A service ship's missiles for sale.
struct ServiceStock {
  Map<int> weapon_inventory;
  Map<int> weapon_inventory_max;
};

}  // namespace tarnholm::devour
