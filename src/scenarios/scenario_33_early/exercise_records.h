#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/template_pool.h"

namespace tarnholm::early {

/// How often a slot's ship died and killed, in all and by the other side's faction.
struct DeathsAndKills {
  int deaths = 0;
  int dizede_deaths = 0;
  int radadir_deaths = 0;
  int human_deaths = 0;
  int kills = 0;
  int dizede_kills = 0;
  int radadir_kills = 0;
  int human_kills = 0;
};

/// What rebuilds a slot's ship after its destruction; a value not yet known is empty.
struct RestartRecord {
  std::optional<std::string> name{};
  std::optional<std::string> control_code{};
  std::optional<double> start_x{};
  std::optional<double> start_y{};
  std::optional<double> angle{};
  std::optional<std::string> template_name{};
  std::optional<std::string> faction{};
  /// All eight at 0 once one of them is first needed.
  std::optional<DeathsAndKills> counters{};
};

/// The graded report of a task as it stood when a call sign first completed it.
struct PosthumousRecord {
  std::string name{};
  std::string task{};
  double clock = 0.0;
  std::string desc{};
};

/// The Radadir freighter that a trainee has to destroy, and its shields when made.
struct DestroyFreighterRecord {
  std::string player_ship_name{};
  Entity ship{};
  double front_shield = 0.0;
  double rear_shield = 0.0;
};

/// A nemesis station and the tally of its defence fleets.
struct NemesisRecord {
  Entity station{};
  Entity ship{};
  std::string name{};
  int defense_ship_spawn_count = 0;
  double defense_spawn_strength = 0.0;
  int defense_ship_destroyed_count = 0;
  double defense_ship_destroyed_strength = 0.0;
};

/// A probe launch, kept so that probes sent out before docking can be called back.
struct ProbeRecord {
  Entity launcher{};
  Entity probe{};
  double clock = 0.0;
  bool del = false;
};

/// A fixed name of slot n, and its control code when control codes are used.
struct PredefinedShip {
  std::string_view name{};
  std::optional<std::string_view> control_code{};
};



/// A CPU ship type's reach added to a planet's radius for contact.
struct ShipTemplateDistance {
  std::string_view name{};
  double distance{};
};

/// One orbit scheme: the factors on the inner and the outer orbit times.
struct OrbitalScheme {
  std::string_view name{};
  double inner_multiplier{};
  double outer_multiplier{};
};

// ---- constant tables (constants.cpp, terrain_data.cpp, formations.cpp) --------------------------
std::span<const PredefinedShip> predefinedPlayerShipRows();
std::span<const std::string_view> traineePlayerShipNames();
std::span<const std::string_view> trainerPlayerShipNames();
std::span<const std::string_view> controlCodeStems();
std::span<const PlayerShipStats> playerShipStats();
const PlayerShipStats* findPlayerShipStats(std::string_view template_name);
/// The CPU templates and variants that enemy groups draw from, with their weights.
std::span<const FleetTemplate> shipTemplates();
const FleetTemplate* findShipTemplate(std::string_view type_name);
std::optional<double> shipTemplateDistance(std::string_view type_name);
std::span<const std::string_view> commonGoods();
std::span<const OrbitalScheme> orbitalSchemes();
const OrbitalScheme* findOrbitalScheme(std::string_view name);

/// "square" or "hexagonal": 121 slots each, nearest the origin first. The square is the common one,
/// the hexagon the exercise's own, on a lattice of unit spacing.
std::span<const FormationSlot> formationDelta(std::string_view formation);

}  // namespace tarnholm::early
