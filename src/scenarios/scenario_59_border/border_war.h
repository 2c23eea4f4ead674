#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/format.h"
#include "host/storage_record.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_state.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_59_border/fields.h"
#include "scenarios/scenario_59_border/salvage.h"
#include "scenarios/scenario_59_border/tables.h"

namespace tarnholm {

/// The border war: Diver Uvud space faces Radadir space across a chain of neutral border zones.
/// While the treaty holds the crews stay out of the zones and bear the provocations; the war then
/// moves by stages to open war, and ends by the strength the two sides have left, by a defeat for
/// breaking the treaty, or when a time limit runs out. The world grows region by region around
/// the border; seven unique player ships can be made at the start, by the GM or from outside.
class BorderWar : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_59_border";
  static constexpr std::string_view kHeader = R"(-- Name: Vaziririza Vizaz
-- Description: War temperature is rising along the border between Diver Uvud space and Radadir space. The treaty holds for now, but our diplomats and our intelligence analysts fear that the Radadirs are about to break it. Whatever they provoke, uphold the treaty until war is formally declared.
---
--- Version 5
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
-- Murphy[Quixotic]: No need for paranoia, the universe *is* out to get you
-- Setting[Ending]: Sets the conditions for ending the war: absolute strength % when friendly and Radadir give up, relative strength % difference when friendly and Radadir give up
-- Ending[Easy]: Cutoffs 10% easier than normal
-- Ending[Normal|Default]: Radadir surrender if < 70% of their original strength, friendly surrender if < 50% of their original strength, either will surrender if < 20% relative strength difference
-- Ending[Hard]: Cutoffs 10% harder than normal
-- Ending[Quixotic]: Cutoffs 20% harder than normal
-- Setting[Timed]: Sets whether or not the scenario has a time limit. Default is no time limit
-- Timed[None|Default]: No time limit
-- Timed[30]: Scenario ends in 30 minutes
-- Timed[40]: Scenario ends in 40 minutes
-- Timed[45]: Scenario ends in 45 minutes
-- Timed[50]: Scenario ends in 50 minutes
-- Timed[55]: Scenario ends in 55 minutes
-- Timed[60]: Scenario ends in 60 minutes
-- Timed[70]: Scenario ends in 70 minutes
-- Timed[80]: Scenario ends in 80 minutes
-- Timed[90]: Scenario ends in 90 minutes
-- Setting[Reputation]: Starting reputation per player ship. The more initial reputation, the easier the scenario. Default: Hero = 400 reputation
-- Reputation[Unknown]: Nobody knows you. Zero reputation
-- Reputation[Nice]: 200 reputation - you've helped a few people
-- Reputation[Hero|Default]: 400 reputation - you've helped important people or lots of people
-- Reputation[Major Hero]: 700 reputation - you're well known by nearly everyone as a force for good
-- Reputation[Super Hero]: 1000 reputation - everyone knows you and relies on you for help
-- Setting[Unique Ship]: Choose player ship outside of standard player ship list
-- Unique Ship[None|Default]: None: just use standard player ship list on spawn screen
-- Unique Ship[Spinstar]: Based on Atlantis, has spinal beam: narrow, long range, rapid firing, 5 second duration, 30 second recharge, fewer tubes, weaker shields and hull, warp, faster maneuver
-- Unique Ship[Narsil]: Based on Atlantis, slower impulse, faster maneuver, warp, weaker hull and shields, add forward HVLI tube and side beam turrets
-- Unique Ship[Blazon]: Based on Striker, faster impulse and maneuver, stronger shields, narrower beams, add beam, add missiles
-- Unique Ship[Headhunter]: Based on Piranha, shorter jump, stronger hull and shields, add beam, one fewer mining tube, fewer mines and nukes, more EMPs
-- Unique Ship[Simian]: Based on missile cruiser, 20k jump, add beam, weaker hull, fewer tubes and missiles
-- Unique Ship[Spyder]: Based on Atlantis, slower impulse, extra tube, angled tubes
-- Unique Ship[Sting]: Based on Marrowick, faster impulse, warp, add mining tube, no nukes or EMPs
)";

  static constexpr std::string_view scenario_version = "5.6.4";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A plot slot's step, called with the tick's seconds.
  using Step = void (BorderWar::*)(double delta);

  explicit BorderWar(Host& host);
  void init() override;
  /// Runs the tick protected: an error is printed and, by `popupGMDebug`, shown to the GM.
  void update(double delta) override;

  // ---- frame (border_war.cpp) -----------------------------------------------------------------
  /// Prints the error with the call stack and, by `popupGMDebug`, sends it to the GM.
  void onError(std::string_view error);
  void updateInner(double delta);

  // ---- settings (settings.cpp) ----------------------------------------------------------------
  void setVariations();

  // ---- state, constants, published functions (globals.cpp) ------------------------------------
  void setGlobals();
  void setConstants();

  // ---- world (environment.cpp, border_zones.cpp, station_regions.cpp) -------------------------
  void constructEnvironment();
  void setGossipSnippets();
  void setCharacterNames();
  void setBorderZones();
  void buildStationsPlus();
  void resetStationsPlus();
  /// Where a station spot lies against the zones and the side its station belongs to;
  /// `contested` when both sides claimed it and the set-up zones had to decide.
  struct StationSide {
    int border_zones = 0;
    bool in_inner = false;
    bool in_outer = false;
    int inner_set_ups = 0;
    int outer_set_ups = 0;
    std::string_view faction = "Independent";
    bool contested = false;
  };
  StationSide stationSideAt(Vec2 point) const;

  // ---- fleets (fleets.cpp) --------------------------------------------------------------------
  /// A group of `faction` around (x, y) whose strengths reach `strength`, by default danger x
  /// `enemy_power` x the player ships' total score and at least 5, set out in the formation of
  /// `shape` ("square", "hexagonal"; none lets a roll choose).
  std::vector<Entity> spawnEnemies(double x, double y, double danger = 1, std::string_view faction = "Radadir",
                                   std::optional<double> strength = std::nullopt,
                                   std::optional<std::string_view> shape = std::nullopt);
  /// A station from the pool at (x, y); nothing once the pool is used up.
  std::optional<Entity> placeBFStation(double x, double y, std::optional<std::string_view> name,
                                       std::string_view faction, std::optional<std::string_view> size = std::nullopt);
  void setFleets();
  void setEnemyStationDefenses();

  // ---- war stages and the end (war_stages.cpp, statistics.cpp) ----------------------------------
  void treatyHolds(double delta);
  void treatyStressed(double delta);
  void limitedWar(double delta);
  void timedGame(double delta);
  void endWar(double delta);
  void playerBorderCheck(double delta);
  void displayDefeatResults(double delta);
  void enemyBorderCheck(double delta);
  void enemyReinforcements(double delta);
  void revertWait(double delta);
  void revertCheck(double delta);
  // The harassment, transport and personal ambush chains: their first steps stand in their slots.
  void muckAndFlies(double delta);
  void radadirTransportPlot(double delta);
  void independentTransportPlot(double delta);
  void friendlyTransportPlot(double delta);
  void personalAmbush(double delta);

  // ---- statistics (statistics.cpp) ------------------------------------------------------------
  /// The first count and value of a side's stations, fixed once the assets are recorded.
  struct Originals {
    std::optional<int> count;
    std::optional<double> value;
  };
  struct SideStations {
    int count = 0;
    double value = 0;
    int original_count = 0;
    double original_value = 0;
    double percentage = 100;
  };
  struct SideShips {
    double value = 0;
    double original_value = 0;
    double percentage = 100;
  };
  /// What `gatherStats` reports, as numbers.
  struct WarStats {
    SideStations human;
    SideStations radadir;
    SideStations independent;
    SideShips human_ships;
    SideShips radadir_ships;
    double human_evaluation = 100;
    double radadir_evaluation = 100;
  };
  /// The stations and ships of each side against their values at the start, and the evaluations.
  WarStats warStats();
  StorageRecord gatherStats();
  void enemyVesselDestroyed(Entity ship, Entity instigator);
  void friendlyVesselDestroyed(Entity ship, Entity instigator);
  void friendlyStationDestroyed(Entity station, Entity instigator);
  void enemyStationDestroyed(Entity station, Entity instigator);
  void neutralStationDestroyed(Entity station, Entity instigator);

  // ---- salvage (salvage_kinds.cpp, salvage_drop.cpp, salvage_health.cpp, salvage_capabilities.cpp,
  // salvage_boosts.cpp, salvage_supplies.cpp, boost_kinds.cpp, boost_buttons.cpp, crew_fate.cpp) --
  /// The salvage of kind 1 to 32 at (x, y), made as its row of `wreck_mod_type` says, with the
  /// kind's pickup; the one creation function of every row.
  Entity wreckModCreate(int kind, double x, double y);
  void wreckModCommonArtifact(Entity artifact);
  /// Drops the wreck's salvage: none for a type without a strength row or a wreck without a place.
  void dropSalvage(Entity ship, Entity instigator);
  void flotsamAction();
  /// Offers the boost's button on `position` when it is one of the kind's two consoles, a player
  /// sits there and the button is not shown yet (`wmCombatBoostButton` and its nine siblings).
  void wmBoostButton(Entity p, const border::BoostKind& kind, std::string_view position);
  void boostCountdown(double delta, Entity p);
  void wmCoolantPump(Entity p, std::string_view position, std::string_view system);
  void resetCoolantPumpButtons(Entity p);
  /// Battle damage: with a chance of `fatalityChance` in 100, the loss of one capability the ship
  /// has, or a reactor coolant pump at its normal rate halved.
  void crewFate(Entity p, double fatalityChance) { crew_health_.crewFate(p, fatalityChance); }
  static border::SalvageFields& salvageFieldsOf(Entity p);
  // The pickups of the kinds' families, as the rows of `wreck_mod_type` name them.
  void healthPickup(const border::SalvageItem& item, Entity p);
  void capabilityPickup(const border::SalvageItem& item, Entity p);
  void changePickup(const border::SalvageItem& item, Entity p);
  void boostPickup(const border::SalvageItem& item, Entity p);
  void probePickup(const border::SalvageItem& item, Entity p);
  void missilePickup(const border::SalvageItem& item, Entity p);
  void cargoPickup(const border::SalvageItem& item, Entity p);
  void coolantPumpPickup(const border::SalvageItem& item, Entity p);
  /// The outcome rolls of pickups, from 1 to 100: tests may script them; unset, they are drawn.
  std::function<double()> salvage_rolls;

  // ---- player ships (players.cpp) -------------------------------------------------------------
  void setPlayer(Entity p);
  void nameShip(Entity p, std::string_view type_name);
  void resetBanner();
  void healthCheck(double delta, Entity p);
  void cargoInventory(Entity p);
  /// The mission's fields of a player ship, made on first use.
  static border::PlayerFields& fieldsOf(Entity p);
  /// The row of `playerShipStats` for the ship's type; null for a type without one.
  static const PlayerShipStats* statsOf(Entity p);

  // ---- GM menus (gm_menus.cpp, ship_sheets.cpp, player_info.cpp) --------------------------------
  void mainGMButtons();
  void debugButtons();
  void playerShip();
  void setGameTimeLimit();
  void setShowPlayerInfo();
  void describeStockPlayerShips();
  void describeSpecialPlayerShips();
  void dynamicGameMasterButtons(double delta);
  void belligerentRadadirs();
  void limitedWarByGM();
  void fullWarByGM();

  // ---- comms (station_comms.cpp, station_goods.cpp, ship_comms.cpp) ----------------------------
  void commsStation(Entity ship, Entity station);
  void handleDockedState(Entity ship, Entity station);
  void handleUndockedState(Entity ship, Entity station);
  void commsShip(Entity ship, Entity target);
  void friendlyComms(Entity ship, Entity target);

  // ---- player information on consoles (player_info.cpp) ---------------------------------------
  void showPlayerInfoOnConsole(double delta, Entity p);

  // ---- unique player ships and the spinal beam (unique_ships.cpp, spinal_beam.cpp) ------------
  void createPlayerShipNarsil();
  void createPlayerShipHeadhunter();
  void createPlayerShipBlazon();
  void createPlayerShipSimian();
  void createPlayerShipSting();
  void createPlayerShipSpyder();
  void createPlayerShipSpinstar();
  void spinalAddBeamNow();
  void spinalShip(double delta);

  // ---- settings -------------------------------------------------------------------------------
  double enemy_power = 1;
  double adverseEffect = 0.995;
  double coolant_loss = 0.99995;
  double coolant_gain = 0.001;
  double ersAdj = 0;
  double mining_drain = 0.00025;
  double enemyDestructionVictoryCondition = 70;
  double friendlyDestructionDefeatCondition = 50;
  double destructionDifferenceEndCondition = 20;
  bool playWithTimeLimit = false;
  double defaultGameTimeLimitInMinutes = 30;
  double gameTimeLimit = 0;
  double starting_reputation = 400;

  // ---- state ----------------------------------------------------------------------------------
  std::string game_state = "paused";
  struct NameRow {
    std::string name;
    std::string control_code;
  };
  std::optional<std::vector<NameRow>> stored_fixed_names;
  std::optional<std::vector<NameRow>> predefined_player_ships;
  struct BannerEntry {
    int index;
    std::string name;
    std::string type_name;
    double strength;
  };
  struct Banner {
    int number_of_players = 0;
    double player_strength = 0;
    std::vector<BannerEntry> player;
  };
  Banner banner;
  double rawRadadirShipStrength = 0;
  double rawHumanShipStrength = 0;
  std::string primaryOrders;
  std::string secondaryOrders;
  std::string optionalOrders;
  /// Call sign, type name (ships) and strength of each destroyed object, by list.
  struct Destroyed {
    std::vector<std::string> names;
    std::vector<std::string> types;
    std::vector<double> values;
  };
  Destroyed enemyVesselDestroyedList;
  Destroyed friendlyVesselDestroyedList;
  Destroyed friendlyStationDestroyedList;
  Destroyed enemyStationDestroyedList;
  Destroyed neutralStationDestroyedList;
  bool show_player_info = true;
  bool show_only_player_name = true;
  int info_choice = 0;
  int info_choice_max = 5;
  int wreck_debris_label_count = 1;
  /// Salvage still drifting, or at rest and not yet labelled.
  std::vector<Entity> wreck_mod_debris;

  // ---- constants ------------------------------------------------------------------------------
  /// Coloured set-up zones and extra lines in the log while the world is built.
  bool initDiagnostic = false;
  /// Keeps the set-up zones and places no nebulae; prints the station counts.
  bool diagnostic = false;
  double lrr1 = 120, urr1 = 300;
  double lrr2 = 120, urr2 = 500;
  double lrr3 = 120, urr3 = 180;
  double lrr4 = 30, urr4 = 300;
  double lrr5 = 240, urr5 = 540;
  double enemyStationComponentWeight = 0.65;
  double enemyShipComponentWeight = 0.35;
  double friendlyStationComponentWeight = 0.5;
  double neutralStationComponentWeight = 0.1;
  double friendlyShipComponentWeight = 0.4;
  /// Player type to the names not yet given.
  ShipNamePool playerShipNamesFor;
  std::vector<border::Reinforcement> enemyReinforcementSchedule;
  std::vector<std::string> characterNames;
  std::vector<std::string> gossipSnippets;
  int repeatExitBoundary = 100;
  /// The chance in percent that salvage helps, and what each unit of `difficulty` takes off it.
  double base_wreck_mod_positive = 70;
  double wreck_mod_interval = 8;

  // ---- world ----------------------------------------------------------------------------------
  std::vector<Entity> borderZone;
  std::vector<Entity> intelGatherArtifacts;
  std::vector<Entity> innerZoneList;
  std::vector<Entity> outerZoneList;
  Entity innerZone;
  Entity outerZone;
  std::vector<Entity> stationList;
  std::vector<Entity> humanStationList;
  std::vector<Entity> radadirStationList;
  std::vector<Entity> neutralStationList;
  int wzac = 0;
  std::vector<Entity> coolant_nebula;
  /// The ships of each side's fleets and groups, whose strengths the evaluation weighs.
  std::vector<Entity> enemyFleetList;
  std::vector<Entity> friendlyFleetList;
  /// The stations that the five fleets of each side defend.
  std::vector<Entity> radadirFleetBases;
  std::vector<Entity> humanFleetBases;

  // ---- plot slots and timers ------------------------------------------------------------------
  Step plot1 = nullptr;
  Step plot2 = nullptr;
  Step plotPB = nullptr;
  Step plotMF = nullptr;
  Step plotVT = nullptr;
  Step plotPA = nullptr;
  Step plotRevert = nullptr;
  bool treaty = true;
  bool initialAssetsEvaluated = false;
  double healthCheckTimer = 5;
  double healthCheckTimerInterval = 5;
  bool enemyEverDetected = false;
  double enemyBorderCheckInterval = 3;
  double enemyBorderCheckTimer = 3;
  std::vector<Entity> radadirTransportList;
  std::vector<Entity> independentTransportList;
  std::vector<Entity> friendlyTransportList;
  double endWarTimerInterval = 3;
  double endWarTimer = 3;
  double revert_timer_interval = 7;
  double revert_timer = 7;
  std::optional<double> treatyTimer;
  std::optional<double> treatyStressTimer;
  std::optional<double> limitedWarTimer;
  /// Seconds to the next scheduled reinforcement; unset until its wait is drawn.
  std::optional<double> reinforcementTimer;
  /// Seconds left before a treaty violation ends the game.
  std::optional<double> defeatTimer;

  // ---- GM -------------------------------------------------------------------------------------
  /// "once", "always" or "never": whether an error of the tick is shown to the GM.
  std::string popupGMDebug = "once";
  std::optional<std::string> GMBelligerentRadadirs;
  std::optional<std::string> GMLimitedWar;
  std::optional<std::string> GMFullWar;

  // ---- unique player ships --------------------------------------------------------------------
  std::optional<Entity> playerNarsil;
  std::optional<Entity> playerHeadhunter;
  std::optional<Entity> playerBlazon;
  std::optional<Entity> playerSimian;
  std::optional<Entity> playerSting;
  std::optional<Entity> playerSpyder;
  std::optional<Entity> playerSpinStar;

 private:
  // ---- world (station_regions.cpp, statistics.cpp, war_stages.cpp) ------------------------------
  /// The working state of one build of the station regions.
  struct RegionBuild;
  /// Where the next region starts: beside this one, or anywhere on the cluster's edge.
  enum class NextStart { station, planet, black_hole };
  void growRegion(RegionBuild& build, int growth, NextStart next);
  /// The centre of a cell of a new region, for a planet or a black hole.
  Vec2 placeInRegion(RegionBuild& build, int growth, NextStart next);
  /// Moves to the next region; false when there is no cell to start it on.
  bool nextStart(RegionBuild& build);
  /// A planet of radius 3000 below the plane, on a new region.
  Entity regionPlanet(RegionBuild& build, std::string_view name, std::string_view surface);
  void insertPlanet1(RegionBuild& build);
  void insertPlanet2(RegionBuild& build);
  void insertBlackHole(RegionBuild& build);
  /// Places the station of the side the point lies on; false once the pool is used up.
  bool placeStationFor(Vec2 point, int sequence);
  void recordStationAssets();
  /// The length of the stages before the war, shorter in a timed game.
  double stageLength();

  // ---- statistics (statistics.cpp, fleets.cpp) --------------------------------------------------
  SideStations stationsOf(std::string_view faction, Originals& originals);
  SideShips shipsOf(std::vector<Entity>& fleet, double original);
  /// Sets the game state, shows the end reason with the evaluations and gives the victory.
  void endGame(std::string_view faction, std::string_view state, std::string_view reason);
  void setSecondaryOrders();
  /// The last entity that damaged the ship; an empty handle when none did.
  static Entity instigatorOf(Entity ship);
  Originals human_originals_;
  Originals radadir_originals_;
  Originals independent_originals_;

  // ---- salvage (salvage_kinds.cpp, salvage_health.cpp, boost_buttons.cpp, crew_fate.cpp) --------
  double salvageThreshold(const border::SalvageItem& item, Entity p);
  double salvageRoll();
  bool salvageSucceeds(double threshold);
  /// The effect message on each crewed console of the group, under `key` and the console's
  /// suffix, translated in `prefix` and the console's context.
  void tellConsoles(Entity p, border::Consoles group, std::string_view prefix, std::string_view key,
                    std::string_view text, std::initializer_list<FormatArg> args);
  void shieldHealthPickup(const border::SalvageItem& item, Entity p);
  void boostPress(Entity p, const border::BoostKind& kind, std::size_t console);
  void boostRunOut(Entity p, const border::BoostKind& kind);
  void removeBoostButtons(Entity p, const border::BoostKind& kind);
  bool pumpDamaged(Entity p, std::string_view system);
  CrewHealthDef crewHealthDef();
  /// Halves the reactor's coolant rate, offers the pump buttons and tells the engineers.
  void damageReactorPump(Entity p);
  void pumpRepair(Entity p, std::string_view system, std::size_t console);

  // ---- GM menus (gm_menus.cpp) ------------------------------------------------------------------
  void namesSwitch();
  void setTimeLimit(int minutes);

  // ---- comms (station_comms.cpp, station_goods.cpp) ---------------------------------------------
  void addBackToStation();
  void ordersReply();
  void stationTalk(Entity station);
  void characterTalk(Entity station);
  void sendReinforcements(Entity ship, Entity station, int waypoint);
  /// Inside a border zone or Radadir space, where the treaty keeps our ships out.
  bool outOfBounds(Vec2 point) const;
  void goodsTrade(Entity ship, Entity station);
  void jettisonCargo(Entity ship);

  // ---- consoles (player_info.cpp) ---------------------------------------------------------------
  void placePlayerInfo(Entity p, std::string_view text);

  StationPlacement placement_;
  CpuShipVariants variants_;
  CrewHealth crew_health_{*this, crewHealthDef()};
};

}  // namespace tarnholm
