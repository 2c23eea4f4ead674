#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "core/math_types.h"
#include "libs/comms_library/comms_library.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// An endless defence of two Diver Uvud stations near the origin against ever stronger waves of
/// Ghosts ships. Six Independent stations farther out sell goods and the services that the two
/// friendly stations split between them. The game ends with a Ghosts victory once both friendly
/// stations are gone.
class WaveDefence : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_29_surf";
  static constexpr std::string_view kHeader = R"(-- Name: Zere'v Av!
-- Description: Waves of enemy ships attack, each wave harder than the one before. One or more player ships may take part. The scenario ends when the friendly bases are destroyed. Loosely based on the "Verav" scenario, with these differences: start options (faster enemy ships, a chosen start wave), a random kind of wave (normal, hunt the enemy base, formation flying, asteroid storm), station services split between the friendly stations, side missions that improve stations, and enemies that may drop deadly warp jammers.
---
--- No victory condition. How many waves can you complete?
---
--- Version 1
-- Type: Basic
-- Setting[Enemies]: Configures strength and/or number of enemies in this scenario
-- Enemies[Normal|Default]: Normal number or strength of enemies
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Hard]: More or stronger enemies
-- Enemies[Extreme]: Much stronger, many more enemies
-- Enemies[Quixotic]: Insanely strong and/or inordinately large numbers of enemies
-- Setting[Prototype]: Use alternative player ship or not
-- Prototype[None|Default]: Select a normal player ship from the next screen
-- Prototype[Cruiser]: Spawn a player cruiser
-- Prototype[Missile Cruiser]: Spawn a player missile cruiser (no beams)
-- Prototype[Fighter]: Spawn a player fighter (no warp or jump)
-- Setting[Pace]: Configures how fast the enemy ships move
-- Pace[Normal|Default]: Enemy ships move at their normal speed
-- Pace[10]: Enemy ships move ten percent faster than normal
-- Pace[20]: Enemy ships move twenty percent faster than normal
-- Pace[30]: Enemy ships move thirty percent faster than normal
-- Pace[40]: Enemy ships move forty percent faster than normal
-- Pace[50]: Enemy ships move fifty percent faster than normal
-- Setting[Advance]: Configure the simulated wave level. Default is one
-- Advance[1|Default]: Normal wave start point
-- Advance[2]: Advance wave start to 2
-- Advance[3]: Advance wave start to 3
-- Advance[4]: Advance wave start to 4
-- Advance[5]: Advance wave start to 5
-- Advance[6]: Advance wave start to 6
-- Advance[7]: Advance wave start to 7
-- Advance[8]: Advance wave start to 8
-- Advance[9]: Advance wave start to 9
)";

  /// One enemy ship kind of the waves: its template or variant name, the jammers it may carry
  /// ("none", "plain", "beam", "missile"), what it counts against a budget, and its constructor.
  struct ShipTemplate {
    std::string_view name;
    std::string_view warp_jammer;
    int strength;
    CpuShipVariants::Create create;
  };
  /// One row of the formation list: the shape, the ship kind and the row's total strength.
  struct FormationRow {
    std::string_view shape;
    std::string_view name;
    CpuShipVariants::Create create;
    int strength;
  };
  /// One follower slot: degrees clockwise from the leader's bow, and spacings from it.
  struct FollowerSlot {
    double angle;
    double distance;
  };
  /// The chosen good of an improvement mission and the neutral station that supplies it.
  struct MissionGoodRecord {
    std::string good;
    std::optional<Entity> station;
  };
  /// The `Enemies` setting's strength and its display text.
  struct EnemyConfig {
    double number;
    std::string desc;
  };

  // Script fields of the scenario's objects.
  struct EnemyFields {
    int warp_jammer_count = 0;
    std::string warp_jammer_type;
    std::optional<Entity> active_warp_jammer;
    std::optional<double> drop_time;
  };
  struct JammerFields {
    Entity creator;
    std::optional<Entity> zone;
  };
  struct ZoneWarning {
    double due = 0.0;
    bool sent = false;
  };
  struct ZoneFields {
    std::string detriment;
    std::map<Entity, ZoneWarning> warnings;
  };
  /// A storm asteroid keeps its course for good: how far out it leaves, and its travel a tick.
  struct StormAsteroidFields {
    double dist = 0.0;
    Vec2 step;
  };
  struct TransportFields {
    Entity target;
    std::optional<double> undock_time;
  };

  WaveDefence(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame and world (wave_defence.cpp, stations.cpp) ----------------------------------------
  void setGlobals();
  void setVariations();
  void constructEnvironment();
  void setReinforcements(Entity station);
  void spreadServiceToStations(const std::vector<Entity>& stations);
  void spreadServiceToStationPairs(const std::vector<Entity>& stations);
  void setImprovementMissions();

  // ---- player ships, duration, banner, early end, list utilities (players.cpp) -----------------
  void setPlayer(Entity ship);
  std::string getDuration() const;
  void nameBanner(Entity ship);
  void earlyEnd();

  // ---- enemy waves (waves.cpp) -----------------------------------------------------------------
  void spawnWave();
  /// The strength budget of a wave at level `k`: the level's term times `enemy_power`, plus the
  /// players' power.
  double waveStrength(int k);
  void spawnSimple();
  void spawnBase();
  void spawnDefense();
  void spawnFormation();
  void subWave();
  void baseDestroyed();
  void getCurrentOrders();

  // ---- storms, traffic and warp jammers (hazards.cpp) ------------------------------------------
  void asteroidStorm();
  void randomTransports();
  void dropWarpJammer(Entity enemy);
  void loseWarpJammer(Entity jammer);
  void checkZones(Entity p);

  // ---- tick and the end (tick.cpp) -------------------------------------------------------------
  void improvedStationService(Entity p);

  // Settings.
  std::map<std::string, EnemyConfig, std::less<>> enemy_config;
  double enemy_power = 1.0;
  double speed_factor = 1.0;
  int wave_advance = 0;

  // Global state.
  int wave_number = 0;
  std::optional<double> spawn_wave_delay;
  std::string primary_orders;
  std::string secondary_orders;
  std::vector<Entity> enemy_list;
  std::vector<Entity> friendly_stations;
  std::vector<Entity> neutral_stations;
  std::vector<Entity> station_list;
  std::vector<Entity> transport_list;
  std::vector<Entity> check_zones;
  std::map<std::string, MissionGoodRecord, std::less<>> mission_good;
  std::map<std::string, std::vector<std::string>, std::less<>> mission_goods;
  bool asteroid_storm = false;
  std::vector<Entity> storm_asteroids;
  int player_spawn_count = 0;
  std::vector<std::string> name_categories;
  ShipNamePool player_ship_names;

  // Waves.
  double enemy_strength = 0.0;
  double current_enemy_strength = 0.0;
  double spawn_angle = 0.0;
  double spawn_range = 0.0;
  double base_spawn_x = 0.0;
  double base_spawn_y = 0.0;
  std::optional<Entity> enemy_station;
  std::optional<double> sub_wave_time;
  std::optional<double> sub_wave_interval;

  // Storm and traffic.
  std::optional<double> asteroid_angle;
  std::optional<double> storm_launch_time;
  std::optional<double> transport_spawn_time;

  // Early end.
  std::optional<std::string> trigger_end_status;
  double odin_spawn_time = 0.0;
  std::optional<Entity> endOdin;

  CommsLibrary comms;
  StationPlacement placement;
  FactionCallSigns call_signs;
  CpuShipVariants variants;

 private:
  /// The effective wave level: the wave number plus the Advance setting's offset.
  int waveLevel() const { return wave_number + wave_advance; }
  /// The players' power: the strength of each active player ship's template, 24 for unknown ones.
  double playerPower();
  /// A row drawn until its strength is below `limit`, at most `tries` draws; the last draw else.
  const ShipTemplate& drawShipTemplate(double limit, int tries);
  /// A Ghosts call sign with a fresh running number.
  void nameGhost(Entity ship);
  void multiplySpeeds(Entity ship, bool impulse);
  /// The summary of a lost game, then the Ghosts' victory.
  void endGame();
  void logToActiveShips(const std::string& text, std::string_view colour);
  /// The step of a list prune: the first gone entry is replaced by the last; true when one was.
  static bool pruneOne(std::vector<Entity>& list);

  /// The enemy base at the spawn point, moved out of the players' radar first.
  void placeBase();
  void spawnPlatforms();

  std::optional<Entity> group_leader_;
  bool split_done_ = false;
  std::string pace_setting_;
};

}  // namespace tarnholm
