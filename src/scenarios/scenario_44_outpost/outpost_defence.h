#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/control_codes/control_codes.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/order_reversion.h"
#include "libs/mission_kit/sensor_buoys.h"
#include "libs/mission_kit/sensor_jammers.h"
#include "libs/mission_kit/service_excuses.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/mission_kit/terrain_kit.h"
#include "libs/spawn_ships/spawn_ships.h"
#include "libs/station_placement/station_placement.h"
#include "libs/upgrade_paths/upgrade_path_utility.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_44_outpost/fields.h"
#include "scenarios/scenario_44_outpost/tables.h"

namespace tarnholm {

struct CommsData;

/// One or more crews defend an isolated outpost of four stations inside a ring of eleven faction
/// stations. The hostile ones keep launching fleets at the outpost, the others help when asked;
/// the crews start in salvaged ships at the first level of every system and buy upgrades from
/// friendly and neutral stations. The world is built anew every game. It ends in a truce once no
/// ring station is hostile, and is lost with the outpost or with the last ship.
class OutpostDefence : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_44_outpost";
  static constexpr std::string_view kHeader = R"(-- Name: Rurodu Veveziv
-- Description: An isolated outpost far from home tries to survive in a hostile environment.
--- The mission starts out simple but grows hard. It is not meant for crews who expect to win
--- nearly every game.
---
--- Designed to run with one or more player ships, on different terrain every game. Player ships
--- start with fewer capabilities than usual, but they can be upgraded beyond the normal.
---
--- Ranks are awarded at the end, from lowest to highest: Cadet, Acting Ensign, Ensign,
--- Lieutenant, Commander, Captain, Admiral.
---
--- Expect about an hour before the first major attack, and five hours or more for a victory.
---
--- Version 2
-- Type: Replayable Mission
-- Setting[Enemies]: Configures strength and/or number of enemies in this scenario
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Normal|Default]: Normal number or strength of enemies
-- Enemies[Hard]: More or stronger enemies
-- Enemies[Extreme]: Much stronger, many more enemies
-- Enemies[Quixotic]: Insanely strong and/or inordinately large numbers of enemies
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
-- Setting[Pace]: How slow or fast do the enemies get more powerful
-- Pace[Glacial]: The slowest pace
-- Pace[Snail]: Slower than slow pacing
-- Pace[Slow]: Slower than normal pacing
-- Pace[Normal|Default]: Normal pacing
-- Pace[Fast]: Faster than normal pacing
-- Pace[Impatient]: Faster than fast pacing
-- Pace[Blitz]: Fastest pace
-- Setting[Reputation]: Amount of reputation to start with
-- Reputation[Unknown|Default]: Zero reputation - nobody knows anything about you
-- Reputation[Nice]: 20 reputation - you've had a small positive influence on the local community
-- Reputation[Hero]: 50 reputation - you helped important people or lots of people
-- Reputation[Major Hero]: 100 reputation - you're well known by nearly everyone as a force for good
-- Reputation[Super Hero]: 200 reputation - everyone knows you and relies on you for help
-- Setting[Upgrade]: General price of upgrades to player ships
-- Upgrade[Cheap]: Lower priced player ship upgrades
-- Upgrade[Normal|Default]: Normal price for player ship upgrades
-- Upgrade[Expensive]: Higher priced player ship upgrades
-- Upgrade[Luxurious]: Very high prices for player ship upgrades
-- Upgrade[Monopolistic]: Extremely high prices for player ship upgrades
-- Setting[Unique Ship]: Choose player ship outside of standard player ship list
-- Unique Ship[None|Default]: None: just use standard player ship list on spawn screen
-- Unique Ship[Amalgam]: Based on Atlantis, 4 beams (vs 2), single broadside tube on each side for large homing missiles only, 2 mining tubes, weaker defenses and engines
-- Unique Ship[Midian]: Based on missile cruiser, reduced tubes, missiles and base warp speed to get beam weapons and HVLI
-- Unique Ship[Raven]: Based on Cruiser, stronger shields, weaker hull, broadside beams, tweaked tubes and missiles, low powered warp drive, tweaked sensor ranges
-- Unique Ship[Squid]: Based on Piranha, stronger defenses, added a beam weapon, reduced missile load, large homing missiles, reconfigured tubes, shorter jump and sensor ranges
)";

  static constexpr std::string_view scenario_version = "2.0.1";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A plot slot's step, called with the tick's seconds.
  using Step = void (OutpostDefence::*)(double delta);
  /// A set of GM buttons.
  using ButtonSet = void (OutpostDefence::*)();

  explicit OutpostDefence(Host& host);
  void init() override;
  /// Runs the tick protected: an error is printed and, by `popupGMDebug`, shown to the GM.
  void update(double delta) override;

  // ---- frame (outpost_defence.cpp) ------------------------------------------------------------
  void setVariations();
  void setConstants();

  // ---- GM controls (gm_controls.cpp, gm_station_reports.cpp) ----------------------------------
  /// Shows the main set in force.
  void mainGMButtons();
  void mainGMButtonsDuringPause();
  void mainGMButtonsAfterPause();
  void setEnemyPower();
  void setDifficulty();
  void setInitialReputation();
  void stationReports();
  void testNonDBShips();

  // ---- player ships (players.cpp, upgrade_offers.cpp) -----------------------------------------
  /// The set-up of a ship that joins; nothing for an empty handle.
  void setPlayers(Entity p);
  void updatePlayerSoftTemplate(Entity p);
  void playerDestruction(Entity self, Entity instigator);
  /// The mission's fields of a player ship, made on first use; the ship must exist.
  static outpost::PlayerFields& fieldsOf(Entity p);

  // ---- ends (ends.cpp) ------------------------------------------------------------------------
  std::string getTripleFactorRank();
  std::string getDuration();
  void outpostSurvival(double delta);
  void moonCollisionCheck();

  // ---- world (world.cpp, station_services.cpp) --------------------------------------------------
  void constructEnvironment();

  // ---- terrain (terrain_fill.cpp, terrain_places.cpp, terrain_stations.cpp) -------------------
  /// A spot with `dist` of clear space, by a walk from (x, y); nothing, and `far_enough_fail`
  /// set, when the walk finds none.
  std::optional<Vec2> environmentObject(double ref_x, double ref_y, double dist);
  /// An object of clearance `obj_dist` at (x, y) keeps clear of every recorded space.
  bool farEnough(double o_x, double o_y, double obj_dist) const { return terrain_.farEnough(o_x, o_y, obj_dist); }
  void placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0, double y0) {
    terrain_.placeRandomAsteroidsAroundPoint(amount, dist_min, dist_max, x0, y0);
  }
  /// The spaces that the world's objects keep clear of.
  const std::vector<TerrainClearance>& placeSpace() const { return terrain_.placeSpace(); }
  /// `amount` objects of `object_type` along the arc between the bearings `startArc` and
  /// `endArcClockwise` (0 north, clockwise), `distance` from (x, y) give or take `randomize`.
  std::vector<Entity> createRandomAlongArc(const std::function<Entity()>& object_type, double amount, double x,
                                           double y, double distance, double startArc, double endArcClockwise,
                                           double randomize = 0);
  /// Asteroids along the arc between the angles `startArc` and `endArcClockwise` (0 east), each
  /// sized at its point and made only where it keeps clear of the recorded spaces.
  void createRandomAsteroidAlongArc(double amount, double x, double y, double distance, double startArc,
                                    double endArcClockwise, double randomize = 0);

  // ---- upkeep (upkeep.cpp) --------------------------------------------------------------------
  void defenseMaintenance(double delta);
  void transportCommerceMaintenance(double delta);
  void warpJammerMaintenance(double delta);
  struct Transport {
    Entity ship;
    int size;
  };
  Transport randomTransportType();
  void sensorJammerPickupProcess(Entity jammer, Entity ship);
  void updatePlayerLongRangeSensors(Entity p);

  // ---- fleets (fleets.cpp) ----------------------------------------------------------------------
  struct Fleet {
    std::vector<Entity> ships;
    double strength;
  };
  /// How a fleet stands: in a formation about its origin, in a pyramid about (`px`, `py`), in a
  /// ring about its origin facing in, or all on the origin.
  enum class FleetShape { square, hexagonal, pyramid, ambush, none };
  /// A fleet of `faction` around (x, y) whose strengths reach the strength, which defaults to the
  /// larger of danger x `enemy_power` x `playerPower()` and 5, drawn from `template_pool` or a
  /// pool of up to 15 kinds. Unset, the shape is rolled, square or hexagonal. A pyramid's apex
  /// stands `spawn_distance` thousand units (30 unset) from (`px`, `py`) (0 unset) at
  /// `spawn_angle` (drawn unset); an ambush rings the origin at `spawn_distance` thousand units
  /// (5 unset) from `spawn_angle` on.
  Fleet spawnEnemies(double x, double y, double danger = 1, std::string_view faction = "Radadir",
                     std::optional<double> strength = std::nullopt,
                     std::optional<std::span<const std::string_view>> template_pool = std::nullopt,
                     std::optional<FleetShape> shape = std::nullopt, std::optional<double> spawn_distance = std::nullopt,
                     std::optional<double> spawn_angle = std::nullopt, std::optional<double> px = std::nullopt,
                     std::optional<double> py = std::nullopt);
  /// One roaming ship at (x, y), drawn from `template_pool` or from the 5 strongest kinds that fit
  /// the strength (after which `pool_selectivity` is "full"); nothing for an empty pool.
  std::optional<Entity> spawnSingleEnemy(double x, double y, double danger = 1, std::string_view faction = "Radadir",
                                         std::optional<double> strength = std::nullopt,
                                         std::optional<std::span<const std::string_view>> template_pool = std::nullopt);
  double playerPower();
  void continuousSpawn(double delta);
  /// The danger of the next launch: 1, growing with game time while launched ships count as
  /// friendly or neutral to the first player ship.
  double launchDanger();
  /// The fleet that `source` sends at `target`: an attack when hostile, else a defence when asked.
  void launchFleet(Entity source, Entity target);

  // ---- tick (tick.cpp, per_ship.cpp) ------------------------------------------------------------
  void updateInner(double delta);
  void cargoInventory(double delta);
  void playerShipCargoInventory(Entity p);
  void updatePlayerTubeSizeBanner(Entity p);
  void updatePlayerProximityScan(Entity p);
  void sabotageCheck(std::optional<Entity> p);
  /// The plot step of the crew health check.
  void healthCheck(double delta) { crew_health_.healthCheck(delta); }
  bool whammyTime(Entity p);

  // ---- unique ships (unique_ships.cpp) --------------------------------------------------------
  Entity createPlayerShipMixer();
  Entity createPlayerShipFlipper();
  Entity createPlayerShipClaw();
  Entity createPlayerShipInk();
  void friendlyVesselDestroyed(Entity self, Entity instigator);

  // ---- station comms (station_comms.cpp, orders.cpp, undocked_menu.cpp, weapons_restock.cpp,
  // upgrades.cpp, crew_coolant.cpp, saboteur.cpp) -------------------------------------------------
  // Every handler reads the record of its own `comms_target`, never that of the station hailed
  // last; every "Back" runs the entry again.
  /// Completes the station's terms, refuses an enemy, answers only that it is busy while enemies
  /// are within 5 U, else the docked or the undocked menu.
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  std::string getFriendStatus(Entity comms_source, Entity comms_target) const;
  bool isAllowedTo(Entity comms_source, Entity comms_target, std::optional<std::string_view> state) const;
  int getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon) const;
  int getServiceCost(Entity comms_target, std::string_view service) const;
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  /// Raises the ship's level of `system` ("beam" ...) by one and applies the level's values.
  void upgradePlayerShip(Entity p, std::string_view system);
  void explainShipUpgrades(Entity comms_source, Entity comms_target);
  void getRepairCrewFromStation(Entity comms_source, Entity comms_target, std::string_view relationship);
  /// Prices are those of a friend for "friendly", of a stranger for anything else.
  void getCoolantFromStation(Entity comms_source, Entity comms_target, std::string_view relationship);
  /// What differs between hiring repair crew and buying coolant (crew_coolant.cpp).
  struct StockKind;
  void setOptionalOrders(Entity comms_source);
  void setSecondaryOrders(Entity comms_source);
  void saboteurOption(Entity comms_source, Entity comms_target);
  void deploySaboteur(Entity comms_source, Entity comms_target);

  // ---- ship comms (ship_comms.cpp, enemy_comms.cpp, jonque_comms.cpp, outpost_defence.cpp, reversion.cpp) ----
  void commsShip(Entity comms_source, Entity comms_target);
  /// Gives a freighter its goods for trade.
  void goodsOnShip(Entity ship, CommsData& record);
  void friendlyComms(Entity comms_source, Entity comms_target);
  /// False, with no page, when it offers nothing: the hail is refused.
  bool enemyComms(Entity comms_source, Entity comms_target);
  bool neutralComms(Entity comms_source, Entity comms_target);
  /// 1 for an undamaged ship, weighted by its faction.
  double getEnemyHealth(Entity enemy);
  void commsServiceJonque(Entity comms_source, Entity comms_target);
  void friendlyServiceJonqueComms(Entity comms_source, Entity comms_target);
  void neutralServiceJonqueComms(Entity comms_source, Entity comms_target);
  void commonServiceOptions(Entity comms_source, Entity comms_target);
  /// The reversion cycle and the continuum disruption (reversion.cpp).
  void revertWait(double delta);
  void revertCheck(double delta);
  void checkContinuum(double delta);

  // ---- settings and constants -----------------------------------------------------------------
  double enemy_power = 1;
  double danger_pace = 300;
  double reputation_start_amount = 0;
  double upgrade_price = 1;
  /// "once", "always" or "never": whether an error of the tick is shown to the GM.
  std::string popupGMDebug = "once";
  bool spawn_enemy_diagnostic = false;
  bool continuous_spawn_diagnostic = false;
  bool distance_diagnostic = false;
  bool stationCommsDiagnostic = false;
  bool change_enemy_order_diagnostic = false;
  bool sensor_jammer_diagnostic = false;
  bool sj_diagnostic = false;
  std::string primary_orders;
  std::string secondary_orders;
  std::string optional_orders;
  /// Enemy ships whose orders a taunt or a plea changed; never pruned.
  std::vector<Entity> enemy_reverts;
  double revert_timer_interval = 60;
  double revert_timer = 60;
  std::vector<std::string> character_names;
  ShipNamePool player_ship_names_for;
  std::vector<std::string> star_names;
  outpost::Map<FleetTemplate> ship_template;
  PoolSelectivity pool_selectivity = PoolSelectivity::full;
  std::size_t template_pool_size = 15;
  double center_x = 0;
  double center_y = 0;

  // ---- plot slots, timers and marks -----------------------------------------------------------
  Step mainLinearPlot = nullptr;
  Step maintenancePlot = nullptr;
  Step plotCI = nullptr;
  Step plotH = nullptr;
  Step plotRevert = nullptr;
  Step plotContinuum = nullptr;
  /// The main set in force; `mainGMButtons` shows it.
  ButtonSet main_gm_set = nullptr;
  double whammy = 0;
  int total_whammies = 0;
  double possible_victory_time = 600;
  double saboteur_idea_time = 1200;
  /// Freighters that took on a saboteur; none until the first does.
  std::optional<std::vector<Entity>> saboteur_freighters;

  // ---- continuous spawning ----------------------------------------------------------------------
  struct SpawnInterval {
    double pace;
    double respite;
  };
  static constexpr SpawnInterval spawn_intervals[] = {{5, 150}, {12, 120}, {25, 100},
                                                      {15, 250}, {35, 150}, {10, 180}};
  int spawn_interval_index = 0;
  double spawn_interval = 0;
  double spawn_respite_interval = 0;
  double spawn_variance = 10;
  std::optional<double> spawn_timer;
  std::vector<Entity> spawn_source_pool;
  std::vector<Entity> target_station_pool;
  std::vector<Entity> cpu_ships;

  // ---- world ------------------------------------------------------------------------------------
  std::string player_faction = "Diver Uvud";
  Entity station_regional_hq;
  std::vector<Entity> inner_circle;
  std::vector<Entity> circle_stations;
  std::vector<Entity> station_list;
  std::vector<Entity> env_stations;
  std::vector<Entity> transport_list;
  std::vector<Entity> warp_jammer_list;
  struct JammerIdentity {
    std::string_view id;
    int count;
  };
  outpost::Map<JammerIdentity> warp_jammer_info;
  double initial_angle = 0;
  double average_station_circle_distance = 0;
  double player_spawn_x = 0;
  double player_spawn_y = 0;
  std::optional<Entity> moon_barrier;
  bool far_enough_fail = false;
  int star_count = 0;
  int warp_jammer_count = 0;
  int sensor_jammer_count = 0;
  int artifact_number = 0;
  double sensor_impact = 1;
  SensorJammerList sensor_jammer_list;
  bool may_explain_sensor_jammer = false;

 private:
  // ---- GM helpers (gm_controls.cpp) -------------------------------------------------------------
  void versionButton();

  // ---- players (players.cpp, upgrade_offers.cpp) ------------------------------------------------
  void applyLevelOne(Entity p, const upgrades::TemplateUpgradePath& path, const PlayerShipStats& row);
  void placeUpgradeOffers(Entity p, std::string_view type, upgrades::TemplateUpgradePath& path);

  // ---- ends (ends.cpp) --------------------------------------------------------------------------
  /// The end text on every main screen and as the banner, then the winner.
  void endMission(const std::string& text, std::string_view winner);
  std::string posthumousRank() const;
  void truceCheck(Entity p);
  int survivingOutpostStations() const;

  // ---- world (world.cpp, terrain_fill.cpp, station_services.cpp) --------------------------------
  void placeOutpost();
  void placeRing();
  void placeRingJammers();
  void placeGapBarrier(std::size_t widest);
  void fillTerrain();
  /// The service set that every station of a group starts from, then the 32 services dealt.
  void resetServices(Entity station);
  void dealServicesInPairs(const std::vector<Entity>& group);
  void dealServicesSingly(const std::vector<Entity>& group);
  void grantService(Entity station, std::string_view service);
  void reserve(Entity obj, double dist) { terrain_.reserve(obj, dist); }
  std::string_view factionLetter(std::string_view faction) const;

  // ---- terrain placements (terrain_places.cpp, terrain_stations.cpp; the physical ones are the
  // terrain kit's) --------------------------------------------------------------------------------
  void placeStar();
  void placeWarpJammer();
  void placeSensorJammer();
  void placeSensorBuoy() { buoys_.placeSensorBuoy(); }
  void placeAdBuoy() { buoys_.placeAdBuoy(); }
  std::optional<Entity> placeEnvironmentStation();
  void placeTransport();

  // ---- tick (tick.cpp) --------------------------------------------------------------------------
  void briefPlayer(Entity p, double now);

  // ---- fleets (fleets.cpp) ----------------------------------------------------------------------
  double shipStrength(Entity ship, std::string_view relation);

  // ---- station comms helpers (station_comms.cpp, transport_missions.cpp, docked_services.cpp,
  // docked_information.cpp, orders.cpp, resources.cpp, crew_coolant.cpp, warp_jammer_login.cpp,
  // undocked_information.cpp, upgrades.cpp, undocked_menu.cpp, saboteur.cpp) ----------------------
  void backToStation();
  /// True while the ship is docked with the station; else the page says so.
  bool stillDocked(Entity comms_source, Entity comms_target);
  void insufficientReputation();
  void passengerMissions(Entity comms_source, Entity comms_target);
  void cargoMissions(Entity comms_source, Entity comms_target);
  struct MissionPick {
    Entity station;
    int passenger_reward;
    int cargo_reward;
  };
  std::optional<MissionPick> pickMissionStation(Entity comms_source, Entity comms_target);
  struct ErrandReplies;
  void errandReplies(const ErrandReplies& def);
  void stationServices(Entity comms_source, Entity comms_target);
  void upgradeShip(Entity comms_source, Entity comms_target);
  void ordnancePage(Entity comms_source, Entity comms_target);
  void dockingServicesStatus(Entity comms_source, Entity comms_target);
  void repairShipSystem(Entity comms_source, Entity comms_target);
  /// The station's reason for a missing docking service, drawn by the first page that needs it.
  std::string failReason(Entity station, DockedService service, bool docked);
  void dockedInformation(Entity comms_source, Entity comms_target);
  void warpJammerLore();
  void stationTexts(Entity comms_target);
  void sensorJammerLore();
  void currentOrders(Entity comms_source, Entity comms_target, bool docked);
  void resources(Entity comms_source, Entity comms_target);
  void goodsTrade(Entity comms_source, Entity comms_target);
  /// The jettison page, whose "Back" leads to `back`.
  void jettisonPage(Entity comms_source, std::function<void()> back);
  void stockRequest(Entity comms_source, Entity comms_target, const StockKind& kind, bool friendly);
  void warpJammerList(Entity comms_source, Entity comms_target);
  std::vector<Entity> openWarpJammers(Entity comms_source, Entity comms_target);
  void undockedInformation(Entity comms_source, Entity comms_target);
  void undockedServices(Entity comms_source, Entity comms_target);
  void upgradeListing(Entity comms_source, Entity comms_target);
  void goodsInformation(Entity comms_source, Entity comms_target);
  void requestJonque(Entity comms_source, Entity comms_target);
  void dispatchJonque(Entity comms_source, Entity comms_target, std::optional<int> waypoint);
  /// The station named aggressive to the ship, named anew when none is or it is gone; none when
  /// no ring station is hostile. `renamed` says whether a new one was named.
  std::optional<Entity> nameAggressiveEnemy(Entity comms_source, bool& renamed);
  void saboteurChain(Entity comms_source, std::size_t step);
  void saboteurPitch(Entity comms_source, Entity comms_target, std::size_t pitch);
  void placeSaboteur(Entity comms_source, Entity comms_target, std::size_t pitch, int price,
                     std::optional<std::string> good);

  // ---- ship comms helpers (ship_comms.cpp, jonque_comms.cpp, enemy_comms.cpp, jonque_ordnance.cpp) ----
  void backToShip();
  void backToJonque();
  /// "Hull: %d%%\n" and a line per shield; two shields named front and rear when `front_rear`.
  std::string statusText(Entity target, bool front_rear) const;
  void freighterTrade(Entity comms_source, Entity comms_target, double multiplier);
  void cargoQuestion(Entity comms_target, bool back);
  /// Defend a waypoint, assist, report status (with missiles when `missiles`) and dock nearby.
  void orderReplies(Entity comms_target, void (OutpostDefence::*back)(Entity, Entity), bool missiles);
  void jonqueServices(Entity comms_source, Entity comms_target);
  /// Adds "Restock ordnance" when the jonque has missiles the ship lacks; whether it did.
  bool jonqueOrdnanceOffered(Entity comms_source, Entity comms_target);
  struct MissileNeed {
    std::string_view type;
    int capacity;
    int need;
  };
  /// The jonque's sale of one kind (jonque_ordnance.cpp).
  void jonqueMissileChoice(Entity comms_source, Entity comms_target, MissileNeed need);
  /// "Get one", and with `as_many` as many as the points pay for where they pay for more than two.
  void jonquePartialOffers(Entity comms_source, int price, std::string_view type, bool as_many);
  bool jonqueNear(Entity comms_source, Entity comms_target, std::string_view too_far);

  StationPlacement placement_;
  FactionCallSigns call_signs_;
  CpuShipVariants variants_;
  ControlCodes control_codes_;
  SpawnShips spawn_ships_;
  upgrades::UpgradePathUtility upgrade_paths_;
  CrewHealth crew_health_;
  OrderReversion reversion_{*this, mission,
                            {.enemy_health = [this](Entity ship) { return getEnemyHealth(ship); },
                             .continuum = [](Entity p) -> ContinuumRecord& { return fieldsOf(p); }}};
  TerrainKit terrain_;
  SensorBuoys buoys_{*this, mission, terrain_,
                     {.stations = &station_list,
                      .freighters = &transport_list,
                      .goods_on_ship = [this](Entity ship, CommsData& record) { goodsOnShip(ship, record); },
                      .ad_texts = outpost::adSlogans()}};

 public:
  /// The crew health check, for the GM's and the tests' reading.
  CrewHealth& crewHealth() { return crew_health_; }
};

}  // namespace tarnholm
