#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/comms_library/comms_library.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/clear_spot.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/sensor_jammers.h"
#include "libs/spawn_ships/spawn_ships.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_40_nova/fields.h"
#include "scenarios/scenario_40_nova/mission_tables.h"

namespace tarnholm {

struct CommsData;

namespace nova {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

// The clear-spot search and its lists are the mission kit's.
using AreaShape = tarnholm::AreaShape;
using ClearShape = tarnholm::ClearShape;
using ClearanceEntry = tarnholm::ClearanceEntry;
using ClearanceList = tarnholm::ClearanceList;

/// One member of a blob of asteroids or mines: where it stands and its size.
struct BlobMember {
  Vec2 at;
  double size;
};

/// The terrain lists of the areas: the two circles, the rings and square, the rescue inner ring.
enum class TerrainList { circle, ring, inner_ring };

/// How the world sees the crews' faction from another.
enum class Relation { hostile, friendly, neutral };

/// A flank of the minor enemy's trap: where a pincer fleet starts, and the corridor from the
/// spawn point to it.
struct Pincer {
  double angle = 0;
  double distance = 0;
  double x = 0;
  double y = 0;
  Entity zone;
};

/// One kind of star, moon or planet as the world draws it; names leave the pools as they are used.
struct StarKind {
  std::vector<std::string> names;
  std::string_view atmosphere;
  double red = 1;
  double green = 1;
  double blue = 1;
};
struct MoonKind {
  std::vector<std::string> names;
  std::string_view surface;
};
/// How far one nova has come: its four preparation stages, then the walk over its sorted objects.
struct NovaProgress {
  bool nova_objects_initialized = false;
  bool nova_objects_identified = false;
  bool nova_objects_measured = false;
  bool nova_objects_sorted = false;
  /// Where the next growth tick resumes its walk over `nova_objects` (from 0).
  std::size_t nova_objects_index = 0;
  /// Growth of the star's radius per tick; set at the nova's first step.
  std::optional<double> radius_increment;
};

/// A piece of nova debris in flight.
struct Ejecta {
  Entity obj;
  double x = 0;
  double y = 0;
  std::string_view action;
  double angle = 0;
  /// Map units per tick.
  double speed = 0;
  double dist = 0;
  int iterations = 0;
  bool del = false;
  bool placed = false;
};

struct PlanetKind {
  std::vector<std::string> names;
  const PlanetLook* look;
  double red = 1;
  double green = 1;
  double blue = 1;
};

}  // namespace nova

// ---- enemy pressure and fleets ------------------------------------------------------------------
namespace nova {

/// How far the minor enemy's pincer attack has come.
enum class TrapStage { unset, initialized, done };

/// A Dizede attack group: the attackers sent after one player ship.
struct AttackGroup {
  Entity player;
  std::vector<Entity> attackers;
};

}  // namespace nova

/// A Dizede device drifts into the star beside the crews' spawn point and makes it go nova; a
/// second device later leaves the Dizede base for the star of a rescue system 200 U away. The
/// world is built at random around both systems: stations of every faction, a minor enemy's trap,
/// the Dizede base with its platforms, and terrain in six areas, with freighters travelling
/// between the stations.
class ZezezoviraRud : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_40_nova";
  static constexpr std::string_view kHeader = R"(-- Name: Zezezovira Rud
-- Description: Let's celebrate Zezezovira Rud, when we humans finally freed ourselves from Radadir occupation! Wait, I wonder how the Dizede celebrate Liberation day. Do they even recognize such a human-centric holiday?
---
--- Designed for one or more player ships. The terrain differs slightly every time the scenario is run. Default length: 30 minutes. May be shortened to 15 minutes or lengthened to an hour.
-- Type: Replayable Mission
-- Setting[First]: Configures how long until the first major event occurs. The default is ten minutes. Shorter is harder. Longer is easier.
-- First[Five]: Five minutes until the first major event occurs.
-- First[Ten|Default]: Ten minutes until the first major event occurs.
-- First[Fifteen]: Fifteen minutes until the first major event occurs.
-- First[Twenty]: Twenty minutes until the first major event occurs.
-- First[Seconds]: Ten seconds until the first major event occurs. This is used mainly for testing.
-- Setting[Enemies]: Configures strength and/or number of enemies in this scenario
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Normal|Default]: Normal number or strength of enemies
-- Enemies[Hard]: More or stronger enemies
-- Enemies[Extreme]: Much stronger, many more enemies
-- Enemies[Quixotic]: Insanely strong and/or inordinately large numbers of enemies
-- Setting[Second]: Configures how long between the first event and the second event. The default is ten minutes. Shorter is harder. Longer is easier.
-- Second[Five]: Five minutes between the first event and the second event.
-- Second[Ten|Default]: Ten minutes between the first event and the second event.
-- Second[Fifteen]: Fifteen minutes between the first event and the second event.
-- Second[Twenty]: Twenty minutes between the first event and the second event.
-- Second[Seconds]: Ten seconds between the first event and the second event. This is used mainly for testing.
-- Second[One]: One minute between the first event and the second event (test)
-- Setting[Third]: Configures how long between the 2nd and 3rd events. Default: 10. Combining 1st, 2nd and 3rd gives you overall scenario length (30 - 60 minutes).
-- Third[Five]: Five minutes between the 2nd and 3rd events.
-- Third[Ten|Default]: Ten minutes between the 2nd and 3rd events.
-- Third[Fifteen]: Fifteen minutes between the 2nd and 3rd events.
-- Third[Twenty]: Twenty minutes between the 2nd and 3rd events.
-- Third[Seconds]: Ten seconds between 2nd and 3rd events. Mainly used for testing.
-- Setting[Cloak]: Degree of device cloaking mechanism
-- Cloak[Partial|Default]: Device is partially cloaked
-- Cloak[Strong]: Device is mostly cloaked
-- Cloak[Full]: Device is cloaked (but it's not perfect)
-- Cloak[None]: Device is not cloaked
)";

  static constexpr std::string_view scenario_version = "1.0.1";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A terrain operation: places its terrain in the named placement area; false when it found no
  /// room (it has then tried a single asteroid instead).
  using TerrainOp = bool (ZezezoviraRud::*)(std::string_view placement_area);

  /// One row of an area's terrain list.
  struct TerrainRow {
    std::string_view desc;
    TerrainOp func;
    /// Weight in points of a roll from 0 to 100.
    double chance;
    /// Successful placements so far, and their cap; a negative cap means none.
    int count;
    int max;
  };

  /// A named area that terrain is laid in, with the clearance list its placements keep to.
  struct PlacementArea {
    nova::ClearanceList* space;
    nova::AreaShape shape;
    double center_x;
    double center_y;
    /// "circle": `radius`; "torus": `inner_radius` and `outer_radius`; "central rectangle":
    /// `width` along `connection_angle` and `height` across it.
    double radius = 0;
    double inner_radius = 0;
    double outer_radius = 0;
    double width = 0;
    double height = 0;
    /// Built when the area's terrain is laid, with caps drawn for this area.
    std::vector<TerrainRow> terrain{};
    int attempts = 0;
  };

  explicit ZezezoviraRud(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame (zezezovira_rud.cpp) ------------------------------------------------------------
  void setVariations();
  void mainGMButtons();

  // ---- constants and state (mission_state.cpp) ------------------------------------------------
  void setConstants();
  void setGlobals();

  // ---- player ships (player_ships.cpp) --------------------------------------------------------
  /// The new-player-ship hook: sets up every active player ship that has no score yet.
  void setPlayers();
  void updatePlayerSoftTemplate(Entity p);
  /// The mission's fields of a player ship, made on first use; the ship must exist.
  static nova::PlayerFields& fieldsOf(Entity p);

  // ---- world (world.cpp) ----------------------------------------------------------------------
  void constructEnvironment();

  // ---- star systems (star_systems.cpp) --------------------------------------------------------
  void constructDoomedBodiesAndStation();
  void constructRescueBodies();

  // ---- minor enemy trap (minor_trap.cpp) ------------------------------------------------------
  void constructMinorEnemyTrap();
  /// True when `p`'s faction has scanned a trap ship that still exists; gives `p` the waypoint of
  /// the minor enemy station the first time.
  bool minorTrapScan(Entity p);

  // ---- stations (stations.cpp) ----------------------------------------------------------------
  void constructOuterDoomedStations();
  void constructConnectingStations();
  void constructRescueStations();
  void constructNemesisStation();

  // ---- clear spots (clear_spot.cpp) -----------------------------------------------------------
  /// A random point of the area that keeps clear of every entry of `objects` by the entry's
  /// clearance plus `new_buffer` (12000 about listed stations while `placing_station`); nothing
  /// after `max_repeat_loop` rejected candidates. The two distances and the angle mean what the
  /// shape needs: radius; inner and outer radius; length, width and axis heading.
  std::optional<Vec2> findClearSpot(const nova::ClearanceList& objects, nova::AreaShape area_shape,
                                    double area_point_x, double area_point_y, double area_distance,
                                    double area_distance_2, double area_angle, double new_buffer,
                                    bool placing_station = false);

  // ---- terrain (terrain.cpp, terrain_clusters.cpp, terrain_buoys.cpp, transports.cpp) -----------
  bool placeStar(std::string_view placement_area);
  bool placeBlackHole(std::string_view placement_area);
  bool placeProbe(std::string_view placement_area);
  bool placeWarpJammer(std::string_view placement_area);
  /// A wormhole whose exit, marked by a visual asteroid, lies more than 50000 away when the area
  /// allows it; no terrain table offers it.
  bool placeWormHole(std::string_view placement_area);
  bool placeSensorJammer(std::string_view placement_area);
  bool placeSensorBuoy(std::string_view placement_area);
  bool placeAdBuoy(std::string_view placement_area);
  bool placeNebula(std::string_view placement_area);
  bool placeMine(std::string_view placement_area);
  bool placeMineField(std::string_view placement_area);
  bool placeAsteroidField(std::string_view placement_area);
  bool placeAsteroidBlob(std::string_view placement_area);
  bool placeMinefieldBlob(std::string_view placement_area);
  bool placeTransport(std::string_view placement_area);
  /// One asteroid with its two companions; false, placing nothing, when the area has no room.
  bool placeAsteroid(std::string_view placement_area);

  // ---- freighters (transports.cpp) ------------------------------------------------------------
  struct Transport {
    Entity ship;
    int size;
  };
  /// A freighter of a random kind, drive and size; the caller gives faction, position and orders.
  Transport randomTransportType();
  /// A new goods map in `comms_data`: one good, at least three on goods and equipment freighters.
  void goodsOnShip(Entity comms_target, CommsData& comms_data);
  void maintainTransports();

  // ---- sensor jammers (sensor_jammers.cpp) ----------------------------------------------------
  /// Draws the scan difficulty, range and impact of the next jammer.
  void drawSensorJammerParameters();
  Entity sensorJammer(double x, double y);
  void sensorJammerPickupProcess(Entity self, Entity retriever);

  // ---- nova devices (nova_devices.cpp, device_comms.cpp) ----------------------------------------
  /// Builds the ring of 360 ray targets about the doomed system (`demo`) or the rescue system, or
  /// refills the free list from the ring that stands.
  void initializeNovaBeamTargets(bool demo);
  void constructNovaDemo();
  void novaDemoArtifact();
  void finalNova();
  void cloakDevice();
  /// The devices' comms: their main page and, on the second device, the control panel.
  void commsNova(Entity comms_source, Entity device);

  // ---- the nova (nova.cpp, ejecta.cpp) --------------------------------------------------------
  void finalNovaExplosion();
  /// Between `lo` and `hi` groups of three debris objects flying out from a point.
  void addEjecta(double start_x, double start_y, int lo, int hi);
  void processEjecta();
  /// The time left until the first device arrives, kept on the ship; always true.
  bool novaTimeRemaining(Entity p);
  /// "%i seconds" below a minute, else minutes and seconds.
  std::string novaTimeRemainingText(double remaining);
  bool novaEnd() const { return !nova_demo_artifact.isValid(); }

  // ---- the enemy base (nemesis.cpp) -----------------------------------------------------------
  void nemesisDefenseOrbit(double delta);
  void nemesisDestroyed();

  // ---- enemy pressure and fleets (enemy_pressure.cpp, enemy_fleets.cpp) ----------------------
  /// The pincer attack: spawns the three fleets on the first call, then lets one arrived ship
  /// loose (or drops one lost ship) per call.
  void minorTrap();
  /// Springs the ambush when a guard is within 5000 of `p`.
  void minorAmbush(Entity p);
  /// Launches the Dizede attack groups in mid-game, then has each group drop warp jammers once its
  /// attackers close in on their player ship.
  void proactiveDizede();
  /// Deals `attackers` in turn to the active player ships: each goes to its slot of the hexagonal
  /// formation about the point halfway between its target and the enemy base, and attacks it.
  void dealAttackers(const std::vector<Entity>& attackers);
  /// The summed score of the active player ships, 24 for a ship without one.
  double playerPower();
  /// The names of the enemy ship kinds of at most `max_strength` that the composition admits, as
  /// `pool_selectivity` and `template_pool_size` choose them.
  std::vector<std::string_view> getTemplatePool(double max_strength);
  /// A roaming fleet in formation about (x, y) whose strengths sum up to `strength` or just past
  /// it; empty, with a message to the GM, when the pool is. Without a pool it draws its own and
  /// sets `pool_selectivity` and `template_pool_size`.
  std::vector<Entity> spawnEnemies(double x, double y, double danger = 1,
                                   std::optional<std::string_view> faction = std::nullopt,
                                   std::optional<double> strength = std::nullopt,
                                   std::optional<std::vector<std::string_view>> pool = std::nullopt,
                                   std::optional<std::string_view> shape = std::nullopt);
  /// A fleet of `composition` as the mission raises them: the pool for `strength`, danger 1.
  std::vector<Entity> spawnFleet(std::string_view composition, Vec2 origin, std::string_view faction,
                                 double strength);

  nova::TrapStage minor_trap_set = nova::TrapStage::unset;
  /// Pincer ships not yet let loose to roam.
  std::vector<Entity> minor_trap_fleet;
  bool mid_fleet_launched = false;
  /// The attack groups that have not dropped their jammers, in the order they were made.
  std::optional<std::vector<nova::AttackGroup>> mid_player_fleets;
  std::optional<std::string> fleetComposition;
  std::optional<std::string> pool_selectivity;
  int template_pool_size = 0;

  // ---- mission dialogue and the expert (mission_dialogue.cpp, expert.cpp, device_connection.cpp)
  /// Hands the comms library the three hooks below and the mission's freighter stock.
  void connectCommsHooks();
  /// The dispatch office's replies; the number of missions among them (the investigation only).
  int scenarioMissions();
  void scenarioMissionsUndocked();
  /// The freighters' replies about the expert; true when it has set a greeting of its own.
  bool scenarioShipMissions();
  void askStationAboutDizede();
  void askStationAboutJasminePurdue();
  /// Makes a random transport that is no enemy of the hailing ship, other than `exclude`, her
  /// freighter; none when there is no such transport.
  void pickJasmineFreighter(Entity exclude = {});
  void jasmineTalksAboutDizede(const std::string& text);
  void jasmineDizedeConversationTopics();
  /// Has a device hail `p` once a station rigged it and `p`'s comms are free.
  void talkToNovaDemo(Entity p);

  bool jasmine_purdue_hint = false;
  bool jasmine_freighter_hint = false;
  bool jasmine_freighter_identified = false;
  /// Her freighter; none until first needed, and a gone handle once it has been destroyed.
  std::optional<Entity> jasmine_freighter;
  /// What other freighters say about her, each answer given once; none until needed.
  std::optional<std::vector<std::string>> jasmine_freighter_responses;
  bool dizede_research_purpose_knowledge = false;
  bool dizede_research_base_knowledge = false;
  bool dizede_fireworks_knowledge = false;

  // ---- settings and constants -----------------------------------------------------------------
  double nova_delay = 600;
  double enemy_power = 1;
  double hunt_delay = 600;
  double hunt_time = 1200;
  double final_nova_delay = 600;
  double cloak_level = 8;
  bool spawn_enemy_diagnostic = false;
  bool control_code_diagnostic = false;
  static constexpr double sensor_impact = 1;
  static constexpr bool sensor_jammer_power_units = false;

  // ---- mission state --------------------------------------------------------------------------
  /// Player template to the call signs not yet drawn, and the "Leftovers" that all share.
  ShipNamePool player_ship_names_for;
  double reputation_start_amount = 50;
  nova::StarKind star_list;
  std::vector<nova::MoonKind> moon_list;
  std::vector<nova::PlanetKind> planet_list;
  std::vector<std::string> jasmine_purdue_answers;
  std::vector<Entity> inner_stations;
  std::vector<Entity> outer_stations;

  // ---- world ----------------------------------------------------------------------------------
  std::string player_faction;
  double player_spawn_x = 0;
  double player_spawn_y = 0;
  double connection_angle = 0;
  nova::ClearanceList inner_space;
  nova::ClearanceList outer_space;
  nova::ClearanceList connecting_space;
  nova::ClearanceList rescue_inner_space;
  nova::ClearanceList rescue_inner_ring_space;
  nova::ClearanceList rescue_outer_ring_space;
  nova::Map<PlacementArea> placement_areas;

  // ---- star systems ---------------------------------------------------------------------------
  double doomed_system_x = 0;
  double doomed_system_y = 0;
  double rescue_system_x = 0;
  double rescue_system_y = 0;
  double connecting_space_x = 0;
  double connecting_space_y = 0;
  Entity doomed_star;
  double star_radius = 0;
  double original_star_radius = 0;
  std::string doomed_star_name;
  Entity doomed_planet;
  Entity doomed_moon;
  double doomed_edge_distance = 0;
  Entity doomed_station;
  Entity rescue_star;
  Entity central_rescue_station;
  double rescue_star_radius = 0;
  double original_rescue_star_radius = 0;
  Entity inner_rescue_planet;
  Entity outer_rescue_planet;
  Entity outer_rescue_binary;
  double rescue_edge_distance = 0;
  /// Indexes into `planet_list` of the kinds not used yet.
  std::vector<std::size_t> habitable_planet_pool;
  std::vector<std::size_t> gas_planet_pool;

  // ---- minor enemy, stations and the enemy base -----------------------------------------------
  /// The factions still to be given stations by the builder at work.
  std::vector<std::string> faction_pool;
  std::string minor_enemy;
  double minor_enemy_angle = 0;
  Entity minor_enemy_station;
  /// The trap guards until the ambush is sprung.
  std::optional<std::vector<Entity>> minor_enemy_ambush;
  std::vector<Entity> minor_trap_ships;
  nova::Pincer right_pincer;
  nova::Pincer left_pincer;
  double nemesis_x = 0;
  double nemesis_y = 0;
  Entity nemesis_station;
  std::string nemesis_station_sector;
  std::vector<Entity> nemesis_defense;
  std::vector<std::string> dizede_activity_answers;
  std::vector<std::string> early_dizede_activity_answers;

  // ---- terrain --------------------------------------------------------------------------------
  struct WarpJammerCount {
    std::string_view id;
    int count;
  };
  nova::Map<WarpJammerCount> warp_jammer_info;
  std::vector<Entity> warp_jammer_list;

  // ---- freighters and jammers -----------------------------------------------------------------
  std::vector<Entity> transport_list;
  /// Factions still to be dealt to placed freighters.
  std::vector<std::string> transport_faction_list;
  std::size_t initial_transport_count = 10;
  std::optional<double> transport_spawn_time;
  int sensor_jammer_scan_complexity = 1;
  int sensor_jammer_scan_depth = 1;
  double sensor_jammer_range = 0;
  double sensor_jammer_impact = 0;
  int artifact_number = 0;
  /// The sensor jammers in play by call sign.
  nova::Map<Entity> sensor_jammer_list;

  // ---- nova devices (riddle.cpp) ----------------------------------------------------------------
  /// Ray targets still free, and every target of the ring that stands (none without a ring).
  std::vector<Entity> nova_beam_targets;
  std::optional<std::vector<Entity>> remove_nbt;
  Entity nova_demo_artifact;
  double nova_demo_angle = 0;
  double nda_x = 0;
  double nda_y = 0;
  Entity final_nova_artifact;
  double final_nova_angle = 0;
  bool final_nova_artifact_created = false;
  /// The pause code of the second device; none until the expert has been asked for the key.
  std::optional<std::string> solution_value_string;
  /// A riddle word and the digit it stands for.
  struct Term4 {
    std::string word;
    int digit = 0;
  };
  /// The riddle's words w, x, y and z, and its text; made once, by `makeRiddle`.
  std::array<Term4, 4> riddle_terms{};
  std::optional<std::string> riddle_text;
  /// The riddle, made the first time it is asked for; it also sets the pause code.
  const std::string& makeRiddle();
  /// The four clues of the words w, x, y and z, in that order.
  std::vector<std::string> riddleClues(const std::array<Term4, 4>& terms);
  /// The radar flicker: when the dark spell ends, and the bright ticks shown since.
  std::optional<double> cloak_time;
  int cloak_count = 0;

  // ---- the nova -------------------------------------------------------------------------------
  // Every count and speed of a nova is per tick: the runner steps the game at a fixed 1/20 s
  // (GameSession's step), so a nova's course takes the same game time in play and in tests.
  nova::NovaProgress nova_progress;
  nova::NovaProgress final_nova_progress;
  std::vector<Entity> nova_objects;
  int stagger_check = 0;
  std::vector<nova::Ejecta> ejecta;
  bool process_ejecta = false;
  bool reset_nova_process = false;
  bool second_star_destroyed = false;

  // ---- central command's briefings, the command log and the sensor range ----------------------
  // ---- (briefings.cpp, mission_messages.cpp, command_log.cpp, sensor_range.cpp) ----------------
  /// Builds the briefings on the first call, then delivers what is due to every active ship.
  void missionMessages();
  /// The "Command Log" buttons on relay and operations; adding them again replaces them.
  void addCommandLogButton(Entity p);
  /// The entries that `p` has received, by arrival, as a console message on `console`.
  void showPlayerCommandLog(Entity p, std::string_view console);
  /// Refills an empty sender list: the outer stations friendly to `p`, then the neutral ones; the
  /// freighters in the same way when no station is left.
  void populateMessageStationList(Entity p);
  /// The long-range radar of `p` by the comms library's rule, with the mission's jammers, a
  /// docking boost lent only by the mission's stations, and `sensor_impact` on the base range.
  void updatePlayerLongRangeSensors(double delta, Entity p);
  /// Central command's briefings; none until the first unpaused tick.
  std::optional<std::vector<nova::CommandLogEntry>> command_log;
  /// Who may hail the crews with a briefing; the first is the sender while it exists.
  std::vector<Entity> message_stations;

 private:
  // ---- world (world.cpp) ------------------------------------------------------------------------
  /// Whether the world counts `faction` hostile, friendly or neutral to the crews.
  nova::Relation relationToPlayers(std::string_view faction);
  /// "Sinister" for a faction hostile to the crews, else "RandomHumanNeutral".
  std::string_view groupByHostility(std::string_view faction);
  std::vector<TerrainRow> terrainRows(nova::TerrainList list);
  void layTerrain(std::string_view area_name, nova::TerrainList list, int attempts);
  void layDoomedRing();
  void terrainAttempt(std::string_view area_name, PlacementArea& area);
  static Vec2 positionOf(Entity e) { return e.getPosition().value_or(Vec2{}); }

  // ---- star systems and stations (star_systems.cpp, stations.cpp) -------------------------------
  Entity makeStar(double x, double y, double radius);
  Entity makePlanet(Vec2 at, std::size_t kind, double radius, double below_plane);
  /// A station of the pool at (x, y), with its clearance entry and a place in `outer_stations`;
  /// nothing when the pool has no record for it.
  std::optional<Entity> placeOuterStation(Vec2 at, std::string_view group, std::string_view faction,
                                          nova::ClearanceList& space, bool platform);
  double stationSpacing(Entity station, bool platform) const;
  /// A faction drawn from `faction_pool`, with repeats, until one stands in that relation.
  std::string drawFactionOf(nova::Relation relation);
  /// A spot for a station in a ring about (x, y).
  std::optional<Vec2> stationSpotInRing(const nova::ClearanceList& space, double x, double y, double inner,
                                        double outer);

  // ---- terrain (terrain.cpp, world.cpp, terrain_clusters.cpp, terrain_buoys.cpp, transports.cpp) ----
  /// The clear-spot search of the frame shared by every terrain operation; nothing for an area
  /// that has no record.
  std::optional<Vec2> clearSpotIn(std::string_view area_name, double clearance);
  PlacementArea* placementArea(std::string_view area_name);
  /// The fallback of a terrain operation that found no room: a single asteroid, and false.
  bool placeFallbackAsteroid(std::string_view area_name);
  void addCircle(std::string_view area_name, Entity obj, double dist);
  void placeCompanionAsteroids(double x, double y, double size);
  /// The sum of four draws from 2 to `top`.
  double asteroidSize(double top);
  /// Grows a blob from `origin` until a member lands beyond `reach`: each new member of
  /// `member_size` stands `spacing_of(base size, new size)` from a random base member and at least
  /// that far from every other.
  std::vector<nova::BlobMember> growBlob(Vec2 origin, double reach, double first_size,
                                         const std::function<double()>& member_size,
                                         const std::function<double(double, double)>& spacing_of);
  /// The standing stations of `inner_stations`, then of `outer_stations`.
  std::vector<Entity> standingStations() const;
  std::string sensorRecordOfStations(std::vector<Entity> pool);
  std::string sensorRecordOfFreighters();
  /// A freighter of `faction` at (x, y) with a faction call sign, appended to `transport_list`.
  Entity addTransport(std::string_view faction, double x, double y);
  /// Sends a due freighter to a random station that is no enemy of it; false when there is none or
  /// the pass is `disturbed`: a lost station was found (and removed) in a station list.
  bool dispatchTransport(Entity freighter, bool& disturbed);
  void replaceLostTransports(double now);

  // ---- the nova (nova.cpp, nova_devices.cpp, device_comms.cpp) ----------------------------------
  /// One star's part in its nova: what the steps need to know of it.
  struct NovaSite {
    nova::NovaProgress& progress;
    Entity star;
    double& radius;
    double original_radius;
    Vec2 centre;
    double reach;
    bool demo;
  };
  NovaSite doomedSite();
  NovaSite rescueSite();
  /// One step of the nova at `site`: a preparation stage or a growth tick.
  void novaStep(NovaSite site);
  void growNova(NovaSite site);
  void judgeNovaObject(Entity obj, double chance_numerator, double radius);
  void fireNovaRay(bool demo);
  /// The bodies' last blast: an effect and debris for each, then the bodies, the device and the
  /// ray ring go.
  struct Blast {
    Entity body;
    bool electric;
    double size;
    int lo;
    int hi;
  };
  void closeNova(std::span<const Blast> blasts, Entity device);
  /// Moves a device along its bearing towards its star and turns its signature.
  void flyDevice(Entity device, Vec2 centre, double bearing, double fraction_left);
  /// A new device at `at`, bound for the star of the system centred at `star_system`, with the
  /// signature cycle, descriptions and cloak that both share.
  Entity makeDevice(Vec2 at, Vec2 star_system, double delay);
  /// Every page of a device leads back to its main page.
  void addBackToDevice(Entity device);
  /// The entry page of the code's next digit, `entered` holding the digits so far.
  void pauseCodePage(Entity device, const std::string& entered);
  /// The placeholder that closes the entry pages: the code itself when it is shown for testing.
  std::string controlCodeHint() const;

  // ---- briefings (briefings.cpp, mission_messages.cpp) ------------------------------------------
  std::vector<nova::CommandLogEntry> centralCommandBriefings();
  /// Delivers briefing `index` to `p` when it can; true once `p` has it.
  bool deliverBriefing(std::size_t index, Entity p);
  /// Gives `p` its own copy of the briefings, none received, and the log buttons.
  void giveCommandLog(Entity p);
  /// The first sender when it exists; a lost one leaves the list, the last taking its place.
  std::optional<Entity> messageSender();

  // ---- mission dialogue (mission_dialogue.cpp, expert.cpp) --------------------------------------
  /// The replies of both station hooks; the number of investigations among them.
  int stationMissionReplies();
  /// "Investigate anomalous object" when the hailing ship has scanned `device`; true when added.
  bool investigateReply(Entity device);
  /// The next station answer about the Dizede, out of the pools while they last.
  std::string drawDizedeAnswer();
  /// Adds `entry` to the command log of every active ship that keeps one, unless the hailing
  /// ship's log already holds an entry that contains `test`.
  void logDiscovery(const std::string& entry, std::string_view test);
  void stationBackReply();
  void jasmineWhereabouts();
  void jasmineAnswer();
  /// The hailing ship hears that her freighter was destroyed.
  void reportJasmineFreighterLost();
  void logJasmineFreighterFound();
  /// A topic's answer, with the ways back to the topics and to the ship.
  void jasmineTopicPage(const std::string& text);
  void jasmineKeyPage();

  // The library's dialogues reach every station and freighter through the mission state, so it is
  // made before the builders that place them.
  CommsLibrary comms_;
  StationPlacement placement_;
  FactionCallSigns call_signs_;
  CpuShipVariants variants_;
  SpawnShips spawn_ships_;
  Entity probe_player_;
  Entity probe_other_;
};

}  // namespace tarnholm
