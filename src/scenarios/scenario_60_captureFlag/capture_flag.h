#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/storage_record.h"
#include "libs/comms_data.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/formations.h"
#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// Two teams of player ships, Diver Uvud in the west half and Radadir in the east half, each hide
/// a flag and hunt the other's. Crews make their ships while the game is paused and every Diver
/// Uvud ship gets a Radadir twin of its template; once the game runs, one clock carries it through
/// the hiding time, a one-second transition and the hunt. A ship that carries the enemy flag home
/// wins for its side; when the clock runs out the Dizede win.
class CaptureFlag : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_60_captureFlag";
  static constexpr std::string_view kHeader = R"(-- Name: Capture the Flag
-- Description: Capture opposing team's "flag" before they capture yours
---
--- The region consists of two halves divided by a line of nebulae and/or markers. The first 5 minutes (configurable) each side decides where to place their flag. The ships closest to the referee station determine the team's flag location during the initial phase. Crossing to the other side during this phase will result in ship destruction. The weapons officer will mark the flag coordinates when the ship reaches the flag location. After the flag hide timer expires, an artifact will be placed at the location representing the team's flag. If no place has been marked, the ship's current location will be used. If the location is outside the game boundaries, the flag will be placed at the nearest in bounds location
---
--- Once the flags are placed, the hunt is on. Ships may cross the border in search of the other team's flag, but while they are in the other team's territory they may be tagged by an opponent ship within 0.75U. Being tagged sends you back to your own region with damage to your warp/jump drive. Each flag must be scanned before it can be retrived. Retrieval occurs by getting within 1U of the flag. Being tagged while in posession of the flag drops the flag at the location of the tag event. Cross back to your side with the flag to claim victory
---
--- Version 2
-- Category: PvP
-- Setting[Terrain]: Selects the type of terrain for the game
-- Terrain[Asymmetric|Default]: No effort made to make the two sides of the arena equivalent
-- Terrain[Empty]: No terrain. Used primarily for testing
-- Terrain[Passing]: Just passing by. Symmetric, black holes on each side
-- Terrain[Symmetric]: Randomly symmetric
-- Terrain[Rabbit]: Down the rabbit hole. Largely symmetric. Wormholes connect each side.
-- Setting[Enemies]: Configures strength and/or number of external enemies in this scenario
-- Enemies[None|Default]: No external enemies
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Normal]: Normal number or strength of enemies
-- Enemies[Hard]: More or stronger enemies
-- Enemies[Extreme]: Much stronger, many more enemies
-- Enemies[Quixotic]: Insanely strong and/or inordinately large numbers of enemies
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
-- Setting[Arena]: Configures the size of the playing arena. Default is normal or 100 units
-- Arena[Normal|Default]: Normal 100 unit sized arena
-- Arena[Small]: Small 50 unit sized arena
-- Arena[Large]: Large 200 unit sized arena
-- Setting[Flag Scan]: Configures the depth and complexity required to scan a flag. Default is normal: depth is 2 or 3, complexity is 2
-- Flag Scan[Normal|Default]: Depth is 2 or 3, complexity is 2
-- Flag Scan[Easy]: Depth is 1, complexity is 1 or 2
-- Flag Scan[Hard]: Depth is 1, 2 or 3, complexity is 3 or 4
-- Setting[Tracking]: Configures information given about flag.
-- Tracking[Normal|Default]: Drop: Radadir or Diver Uvud flag dropped (main  screen). Grab: The Radadir or Diver Uvud picked up your flag (main screen and ship log)
-- Tracking[Easy]: Drop: ShipName dropped Radadir or Diver Uvud flag (main screen). Grab: Radadir or Diver Uvud ship ShipName picked up your flag (main screen and ship log)
-- Tracking[Hard]: Drop: Flag dropped (main screen). Grab: Flag obtained (main screen). Flag must be rescanned after drop
-- Tracking[Secret]: Neither dropping nor grabbing the flag will produce a message. Flag must be rescanned after drop
)";

  static constexpr int kSlots = 32;
  static constexpr int kDecoysPerTeam = 3;

  using Builder = void (CaptureFlag::*)();
  using Mover = void (CaptureFlag::*)(double);
  using Menu = void (CaptureFlag::*)();
  /// A page of a dialogue: the hailing ship and the hailed entity.
  using CommsEntry = void (CaptureFlag::*)(Entity, Entity);

  /// A row of a setting's list; the GM steps through the Enemies, Flag Scan and Tracking lists.
  struct EnemyConfig {
    std::string_view name;
    double number;
    bool auto_enemies;
    std::string_view text;
  };
  struct ArenaConfig {
    std::string_view name;
    double boundary;
    std::string_view text;
  };
  /// Depth and complexity are drawn once, when the list is built.
  struct FlagScanConfig {
    std::string name;
    int depth;
    int complexity;
    std::string text;
  };
  struct TrackingConfig {
    std::string_view name;
    double drop;
    double grab;
    bool rescan;
    bool reveal;
    std::string_view text;
  };
  struct TerrainChoice {
    std::string_view name;
    Builder func;
    std::string_view text;
  };
  /// Script fields of a team ship: set up by `setPlayer`, read by every phase.
  struct ShipRecord {
    bool nameAssigned = false;
    /// Unset until set-up; the marauders give a ship without one 24.
    std::optional<double> shipScore;
    int maxCargo = 0;
    std::string template_type;
    /// "set" once the ship is named.
    std::optional<std::string> name;
    bool droneButton = false;
    std::optional<int> dronePool;
    /// Squad name to its drones in launch order; destroyed drones stay as gone handles.
    std::optional<std::map<std::string, std::vector<Entity>, std::less<>>> droneSquads;
    int squadCount = 0;
    int cargo = 0;
    int maxRepairCrew = 0;
    /// Each system group's health at the last crew health check.
    CrewHealthRecord crew;
    std::optional<int> tagged_count;
    std::optional<int> pick_up_count;
    bool flag = false;
    std::optional<Vec2> point_of_destruction;
    /// Decoy number to true once this ship marked it.
    std::optional<std::map<int, bool>> decoy_drop;
    /// Key of each decoy button shown to the call sign it was added under.
    std::optional<std::map<std::string, std::string, std::less<>>> decoy_button;
    std::optional<std::string> flag_badge, flag_badge_tac;
    std::optional<std::string> name_tag_helm, name_tag_helm_tac, name_tag_helm_single;
    std::optional<std::string> worm_hole_target_message, worm_hole_target_message_tac;
  };

  /// Script fields of a drone.
  struct DroneRecord {
    bool drone = true;
    std::string squadName;
    Entity deployer;
    /// "sent" while the drone waits to report a possible flag again.
    std::optional<std::string> drone_message{};
    std::optional<int> drone_message_check_counter{};
  };
  /// Script fields of a station: the missile types it stocks (`nukeAvail` ...), drawn together
  /// once, and what it knows of goods.
  struct StationStock {
    bool drawn = false;
    bool nukeAvail = false;
    bool empAvail = false;
    bool homeAvail = false;
    bool mineAvail = false;
    bool hvliAvail = false;
    std::optional<std::vector<std::string>> goodsKnowledge{};
  };
  /// A waypoint order of the drones' dialogue (ship_comms.cpp).
  struct WaypointOrder;
  /// One step button of a GM drone value menu: caption, value, step, the bound it stops at, and
  /// the unit the caption shows the value in.
  struct DroneStep {
    std::string_view caption;
    double CaptureFlag::*value;
    double step;
    double bound;
    double unit = 1;
  };

  // The statistics of the game as `gatherStats` reports them.
  struct SquadStats {
    int active = 0;
    int destroyed = 0;
    int max = 0;
  };
  struct DroneInfo {
    std::map<std::string, SquadStats> squads;
    int active = 0;
    int destroyed = 0;
  };
  struct ShipStats {
    std::string template_type;
    bool is_alive = false;
    bool has_flag = false;
    std::optional<int> pick_up_count{};
    std::optional<int> tagged_count{};
    DroneInfo drone_info{};
  };
  struct TeamStats {
    std::map<std::string, ShipStats> ship;
    int active_ship_count = 0;
    int destroyed_ship_count = 0;
    int active_drone_count = 0;
    int destroyed_drone_count = 0;
  };
  struct GameStats {
    TeamStats human;
    TeamStats radadir;
    TeamStats bugger;
  };

  // ---- terrain records (capture_flag.cpp) --------------------------------------------------------
  /// A moving nebula line: its nebulae, the lead (west) one first, its step and direction.
  struct NebulaLine {
    std::vector<Entity> nebulae;
    double step = 0;
    bool outward = true;
  };
  /// An object of a band around a black hole: its angle, its distance and, in the middle band,
  /// its own change of angle per call.
  struct BandObject {
    Entity object;
    double angle;
    double distance;
    double speed;
  };
  /// One side of "just passing by" (`left_blackhole` ... and `right_blackhole` ...).
  struct PassingSide {
    Entity blackhole;
    std::vector<BandObject> inner_band;
    std::vector<BandObject> middle_band;
    std::vector<BandObject> outer_band;
  };
  /// Script fields of a wormhole of the rabbit hole: where it leads from the transition on.
  struct WormHoleRecord {
    Vec2 final_target;
  };
  /// Script fields of a ring object or an orbiting station: angle, distance from the planet's
  /// centre and change of angle per call.
  struct OrbitRecord {
    double angle = 0;
    double radius = 0;
    double speed = 0;
  };
  /// One half's star system of the rabbit hole (`human_planet_gas_giant`, `human_moon_1` ...).
  struct StarSystem {
    Entity planet;
    std::array<Entity, 2> moons{};
    std::vector<Entity> asteroid_ring;
    std::vector<Entity> mine_ring;
    std::array<Entity, 5> orbital_stations{};
  };

  explicit CaptureFlag(Host& host);
  void init() override;
  void update(double delta) override;
  bool signsUpWhilePaused() const override { return true; }

  // ---- frame, settings and phase clock (capture_flag.cpp, settings.cpp) ------------------------
  void setConstants();
  void setGlobals();
  void setVariations();
  /// Makes the row at `index` of its list the current one and copies its values.
  void useEnemyConfig(std::size_t index);
  void useFlagScanConfig(std::size_t index);
  void useTrackingConfig(std::size_t index);
  /// The hiding time ends when the clock falls below this.
  double hideEnd() const { return maxGameTime - hideFlagTime; }

  // ---- border, flag zones and markers (border.cpp) ---------------------------------------------
  void plotTeamDemarcationLine();
  void plotFlagPlacementBoundaries();
  std::optional<Entity> createBoundaryMarker(double position_x, double position_y);
  void buoyBeams(double delta);
  /// Whether `boundary_marker` holds the marker kind `kind` ("stars", "buoys", "none").
  bool markerIs(std::string_view kind) const;

  // ---- sign-up and names (signup.cpp, names.cpp) -----------------------------------------------
  void manageAddingNewPlayerShips();
  Entity createTwinPlayer(Entity twin, int player_index);
  void setupTailoredShipAttributes();
  void namePlayer(Entity ship, std::string_view player_type);
  void namePlayerShipRandomly(Entity ship, std::string_view player_type);

  // ---- player ships (player_setup.cpp, drones.cpp) ----------------------------------------------
  void setupBarteringGoods();
  void setPlayer(Entity ship, int playerIndex);
  /// A control code: a word not used before (none once all are used) and a number 100 to 999.
  std::string controlCode();
  /// The launch button of the ship in that slot.
  void launchDronesFor(int playerIndex, int count);
  void countDrones(int playerIndex);
  void droneHullStatus(int playerIndex);
  void droneLocations(int playerIndex);
  /// The record `setPlayer` gives a ship; null for a gone entity.
  static ShipRecord* recordOf(Entity ship) { return ship.getOrCreate<ShipRecord>(); }
  /// The record of a live ship, or of a destroyed one as it stood then; null when it had none.
  const ShipRecord* recordOrWreck(Entity ship) const;

  // ---- hide, transition and hunt (hide_phase.cpp, transition.cpp, hunt.cpp) -------------------
  void initializeDroneButtonFunctionTables();
  void placeFlagsPhase();
  /// Strictly inside the team's flag zone; the zone has no bound at the border.
  bool insideFlagZone(int team, Vec2 at) const;
  void setFlagButton(int team);
  void removeFlagButton(int team);
  void dropFlag(int team);
  void setDecoyButton(Entity p, int player_index, int decoy_number);
  void removeDecoyButton(std::optional<Entity> p);
  Vec2 dropDecoy(Entity p, int decoy_number);
  void transitionFromPreparationToHunt();
  /// A new flag (or decoy) artifact of `team` at (x, y), unscanned by every faction.
  Entity placeFlag(int team, double x, double y, bool decoy);
  /// `human_flags` or `radadir_flags`.
  std::vector<Entity>& flagsOf(int team);
  /// "Diver Uvud" for team 0, "Radadir" for team 1.
  static std::string_view teamFaction(int team);
  /// The team of a ship's faction; nothing for any faction but the two teams'.
  static std::optional<int> teamOfFaction(Entity ship);
  void manageHuntPhaseMechanics();

  // ---- drones (drones.cpp, drone_detection.cpp) -------------------------------------------------
  void deployDronesForPlayer(Entity ship, int count);
  void notEnoughDronesMessage(Entity ship, int count);
  void droneDestructionManagement(Entity drone, Entity destroyer);
  /// The squad code of the "short" naming scheme for the `count`-th squad of the game.
  static std::string squadCode(int count);
  void droneDetectFlagCheck(double delta);

  // ---- ship comms (ship_comms.cpp) -------------------------------------------------------------
  void commsShip(Entity source, Entity target);
  void friendlyComms(Entity source, Entity target);
  void enemyComms(Entity source, Entity target);
  void neutralComms(Entity target);
  /// The live drones of the hailed drone's squad, as the hailing ship launched them.
  std::vector<Entity> liveSquad(Entity source, Entity drone);
  void formUpOn(Entity leader, const std::vector<Entity>& squad);
  std::string statusReport(Entity ship) const;

  // ---- station comms (station_comms.cpp, resupply_comms.cpp) -----------------------------------
  void commsStation(Entity ship, Entity station);
  void resupplyStation(Entity ship, Entity station);
  void handleDockedState(Entity ship, Entity station);
  void handleUndockedState(Entity ship, Entity station);
  /// The restock; its "Back" returns to `back`.
  void handleWeaponRestock(Entity ship, Entity station, std::string_view weapon, CommsEntry back);
  void fillStationBrains(Entity station);

  // ---- crew health (crew_health.cpp) -----------------------------------------------------------
  void healthCheck(double delta) { crew_health_.healthCheck(delta); }
  void resetPreviousSystemHealth(Entity ship) { crew_health_.resetPreviousSystemHealth(ship); }
  CrewHealthDef crewHealthDef();
  CrewHealth& crewHealth() { return crew_health_; }

  // ---- GM menus (gm_pause.cpp, gm_drones.cpp, gm_after_start.cpp) ------------------------------
  void setGMButtons();
  void showMainGMButtons() { (this->*mainGMButtons)(); }
  void mainGMButtonsDuringPause();
  void mainGMButtonsAfterPause();
  void setTerrain();
  /// The terrain anew: the old one's objects destroyed, the station lists and pool emptied.
  void rebuildTerrain();
  void playerConfig();
  void setGameTimeLimit();
  void setTagValues();
  void setTagDistance();
  void setTagDamage();
  void configureDrones();
  void setDroneCarryingCapacity();
  void setDroneFlagValues();
  void setDroneDistances();
  void setDroneHull();
  void setDroneImpulseSpeed();
  void setDroneBeam();
  /// Every player ship's code, or those of one faction, to the GM.
  void showControlCodes(std::optional<std::string_view> faction_filter);
  void intelligentBugger();
  void spawnBugger();
  void currentStats();
  void detailedDroneReport();

  // ---- statistics (statistics.cpp) -------------------------------------------------------------
  GameStats collectStats() const;
  /// The record of `stats`, stored as "stats" in script storage and returned.
  StorageRecord publishStats(const GameStats& stats);
  StorageRecord gatherStats();
  static DroneInfo droneInfoOf(const ShipRecord* record);

  // ---- terrains (terrain_default.cpp, terrain_passing.cpp, terrain_symmetric.cpp, terrain_rabbit.cpp,
  // nebula_lines.cpp, capture_flag.cpp) -----------------------------------------------------------
  void emptyTerrain();
  void defaultTerrain();
  void justPassingBy();
  void randomSymmetric();
  void downTheRabbitHole();
  void moveDefaultTerrain(double delta);
  void moveJustPassingBy(double delta);
  void moveDownTheRabbitHole(double delta);
  /// The size of the next placed station: `stationSize` while set, else the placement's draw,
  /// which it keeps in its `sizeTemplate`.
  std::string szt();
  void wormHoleTeleport(Entity wormhole, Entity passenger);

  // ---- marauders (marauders.cpp) ---------------------------------------------------------------
  void marauderWaves(double delta);
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger, std::string_view enemyFaction,
                                   std::span<const FormationSlot> shape, double sp);
  double playerPower();

  // ---- constants (setConstants) ----------------------------------------------------------------
  std::array<double, kSlots + 1> playerStartX{};
  std::array<double, kSlots + 1> playerStartY{};
  std::array<double, kSlots + 1> player_start_heading{};
  std::array<double, kSlots + 1> player_start_rotation{};
  /// Even ship count to the call signs of slots 1 to N.
  std::map<int, std::vector<std::string>> player_wing_names;
  /// Player ship template to its score, cargo space and probes.
  std::span<const PlayerShipStats> player_ship_stats;
  std::vector<std::string> boundary_beam_string;

  // ---- globals (setGlobals) --------------------------------------------------------------------
  std::string timeDivision = "paused";
  double gameTimeLimit = 2700.0;
  double maxGameTime = 2700.0;
  double hideFlagTime = 300.0;
  std::array<double, kSlots + 1> player_tag_relocate_x{};
  std::array<double, kSlots + 1> player_tag_relocate_y{};
  bool wingSquadronNames = false;
  int revisedPlayerShipProbeCount = 20;
  std::vector<std::string> control_code_stem;
  std::map<std::string, Entity, std::less<>> human_player_names;
  std::map<std::string, Entity, std::less<>> radadir_player_names;
  double tag_distance = 750.0;
  double tagDamage = 1.25;
  bool side_destroyed_ends_game = true;
  std::vector<Entity> human_flags;
  std::vector<Entity> radadir_flags;
  double inter_wave = 600.0;
  double wave_time = 0.0;
  std::string boundary_marker;
  std::vector<Entity> terrain_objects;
  std::vector<Entity> stationList;
  Entity stationZebra;
  Mover dynamicTerrain = nullptr;
  bool diagnostic = false;
  std::string scenario_version = "2.0.2";
  std::string wfv;
  /// The current main GM menu; the pause menu until the first unpaused tick.
  Menu mainGMButtons = nullptr;

  // ---- drones ----------------------------------------------------------------------------------
  bool dronesAreAllowed = true;
  double uniform_drone_carrying_capacity = 50;
  std::string drone_name_type;
  bool drone_modified_from_template = true;
  double drone_hull_strength = 25;
  double drone_impulse_speed = 120;
  double drone_beam_range = 700;
  double drone_beam_damage = 8;
  double drone_beam_cycle_time = 5;
  double drone_flag_check_interval = 5;
  double drone_message_reset_count = 8;
  double drone_formation_spacing = 5000;
  double drone_scan_range_for_flags = 7500;
  int all_squad_count = 0;
  std::optional<double> drone_flag_check_timer;

  // ---- the Bugger ships ------------------------------------------------------------------------
  std::optional<std::map<std::string, Entity, std::less<>>> bugger_player_names;
  Entity buggerResupply;

  // ---- terrain ---------------------------------------------------------------------------------
  double gSize = 0;
  int gp = 0;
  std::optional<std::string> stationSize;
  /// Lines 0, 20 and 40 (`nebLine0h` ...); lines 20 and 40 are empty until the mover makes them.
  std::array<NebulaLine, 3> nebula_lines{};
  std::array<PassingSide, 2> passing_sides{};
  bool orbital_movement = false;
  bool blackhole_movement = false;
  std::vector<Entity> worm_hole_list;
  std::array<StarSystem, 2> star_systems{};

  // ---- marauders -------------------------------------------------------------------------------
  std::string pool_selectivity;
  std::optional<double> dangerValue;
  double dangerIncrement = 0;

  StationPlacement placement{*this, mission};
  FactionCallSigns call_signs{*this, mission};
  CpuShipVariants variants{*this, mission};
  CrewHealth crew_health_{*this, crewHealthDef()};

  // ---- settings (setVariations) ----------------------------------------------------------------
  /// The Flag Scan rows with the values drawn for this game; the other lists are constant.
  std::vector<FlagScanConfig> flag_scan_config;
  std::size_t enemy_config_index = 0;
  std::size_t flag_scan_config_index = 0;
  std::size_t tracking_config_index = 0;
  double enemy_power = 0.5;
  std::string enemy_power_text;
  bool autoEnemies = false;
  double difficulty = 1.0;
  double boundary = 100000.0;
  std::string terrain_size;
  int flagScanDepth = 2;
  int flagScanComplexity = 2;
  std::string flag_scan_config_text;
  double flag_drop = 1.0;
  double flag_grab = 1.0;
  bool flag_rescan = false;
  bool flag_reveal = true;
  std::string tracking_config_text;
  Builder terrainType = nullptr;
  std::string terrain_type_name;

  // ---- border and markers ----------------------------------------------------------------------
  std::optional<std::vector<Entity>> boundary_items;
  std::optional<std::vector<Entity>> flag_area_boundary_items;
  double buoy_beam_interval = 2.0;
  double buoy_beam_timer = 2.0;
  int buoy_beam_count = 0;

  // ---- sign-up, names and goods ----------------------------------------------------------------
  /// The slot globals: the ship of each slot as the last paused tick saw it; unset for none.
  std::array<std::optional<Entity>, kSlots + 1> p{};
  ShipNamePool playerShipNamesFor;
  /// One good of the goods hold and its count.
  struct GoodsEntry {
    std::string name;
    int quantity = 0;
  };
  std::vector<GoodsEntry> goodsList;
  /// Every set-up ship shares the one `goodsList` as its goods hold.
  std::map<Entity, std::vector<GoodsEntry>*> goods;

  // ---- hide phase and transition, per team (0 Diver Uvud, 1 Radadir) ------------------------------
  /// `p1FlagDrop`, `p2FlagDrop`: the team marked its flag's position.
  std::array<bool, 2> pFlagDrop{};
  /// `p1Flagx`, `p1Flagy` ...: the flag's position, marked or chosen at the transition.
  std::array<std::optional<Vec2>, 2> pFlagPos{};
  /// `p1FlagButton`, `p1FlagButtonT` ...: the keys of the flag buttons while they are shown.
  std::array<std::optional<std::string>, 2> pFlagButton{};
  std::array<std::optional<std::string>, 2> pFlagButtonT{};
  /// `p1Flag`, `p2Flag`: the team's current flag; a gone handle while it is carried.
  std::array<std::optional<Entity>, 2> pFlag{};
  /// `decoyH1x` ... `decoyK3y`: decoys 1 to 3 (index 0 unused), marked positions and placed artifacts.
  std::array<std::array<std::optional<Vec2>, kDecoysPerTeam + 1>, 2> decoyPos{};
  std::array<std::array<std::optional<Entity>, kDecoysPerTeam + 1>, 2> decoyFlag{};
  /// Per slot 1 to 8, whether its decoy buttons of numbers 1 to 3 have a drop callback.
  std::array<std::array<bool, kDecoysPerTeam + 1>, 9> drop_decoy_functions{};

  /// The record of every destroyed team ship as it stood when it was destroyed.
  std::map<Entity, ShipRecord> wreck_records;

  // ---- hunt ------------------------------------------------------------------------------------
  bool game_timer_reset_on_side_destruction = false;
  int humanShipsRemaining = 0;
  int radadirShipsRemaining = 0;

 private:
  void placeTeamFlag(int team);
  void placeDecoys();
  void huntTurn(Entity ship, int slot, int team);
  void pickUpFlag(Entity ship, int team);
  void tagShip(Entity ship, int slot, int team, Vec2 tagged_at);
  /// A new flag of `flag_team` where its carrier was tagged or destroyed, with the notices.
  void dropCarriedFlag(Entity ship, int flag_team, Vec2 at, bool tagged);
  void onPlayerDestroyed(Entity ship);
  void decoyAllocation(int slot, Entity ship);
  void nameTags();
  void adjustDrives(Entity ship, std::string_view type_name);
  std::string droneReport(Entity ship, std::string_view heading, bool locations);
  void reportPossibleFlag(Entity drone, Entity flag, int flag_team);
  void addShipBack();
  void addDroneReply(std::string caption, std::function<void(Entity, Entity)> action);
  void squadPage(Entity source, Entity target);
  void waypointOrderPage(Entity source, const WaypointOrder& order, std::function<std::vector<Entity>()> drones);
  CommsData stationDefaults();
  /// Merges the defaults into the station's record; false for an enemy, whose hail is refused.
  bool openStationRecord(Entity ship, Entity station);
  void drawMissileStock(Entity station);
  void addBackReply(CommsEntry entry);
  void ordnancePage(Entity ship, Entity station);
  void informationPage(Entity ship, Entity station);
  void addMenuButton(std::string caption, Menu menu);
  void addVersionButton();
  void addDiagnosticButton();
  void addTagBackButtons();
  void droneValueMenu(std::string_view back, Menu menu, std::initializer_list<DroneStep> steps);
  /// A station of the pool at (x, y), of the size `szt` gives, recorded as a terrain object.
  std::optional<Entity> placeTerrainStation(double x, double y, std::string_view faction);
  void buildBorderNebulae();
  void buildLineZero();
  /// Moves the lead of `line` a step, or turns the line at its ends; false when the lead is gone.
  bool stepLineLead(NebulaLine& line, double step_low, double step_high);
  void placeStationPair(Vec2 west, std::string_view faction, bool draw_size);
  std::optional<Vec2> symmetricSpot();
  void buildStarSystem(std::size_t half);
  void buildRabbitStations(std::size_t half);
};

/// The team of a slot: 0 (Diver Uvud) for odd slots, 1 (Radadir) for even ones.
constexpr int teamOfSlot(int slot) { return slot % 2 == 1 ? 0 : 1; }

}  // namespace tarnholm
