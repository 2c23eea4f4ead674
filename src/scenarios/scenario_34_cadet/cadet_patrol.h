#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/components/ship.h"
#include "libs/comms_library/comms_library.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/clear_spot.h"
#include "libs/mission_kit/sensor_jammers.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/spawn_ships/spawn_ships.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_34_cadet/fields.h"
#include "scenarios/scenario_34_cadet/tables.h"

namespace tarnholm {

/// One crew of fresh graduates patrols the region around its home station in a single fixed ship.
/// Sixteen levels alternate enemy groups with shipyard upgrades, a freighter escort and a cargo
/// run; then the Radadir declare war, and the crew must destroy their military station. The ship
/// can be stored under a key and restored in a later game.
class CadetPatrol : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_34_cadet";
  static constexpr std::string_view kHeader = R"(-- Name: Cadet Patrol
-- Description: One Phobos class player ship full of fresh graduates of the academy, assigned to patrol duty.
---
--- A mission for beginners. A crew that remembers its key can store its ship and restore it in a later game. The terrain differs every time.
---
--- Duration: one to two hours. Version of March 2025.
-- Type: Basic
)";

  static constexpr std::string_view scenario_version = "1.0.0";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";
  /// The namespace of every storage key of the mission.
  static constexpr std::string_view store_name = "Cadet";

  explicit CadetPatrol(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame (cadet_patrol.cpp) ----------------------------------------------------------------
  void setConstants();
  void setGlobals();
  void mainGMButtons();
  /// The comms library's object-kind test, by components with visual asteroids counted, which the
  /// terrain calls too.
  bool isObjectType(Entity obj, std::string_view kind) const;
  /// The ship's fields of the mission, made on first use.
  static cadet::PlayerFields& fieldsOf(Entity ship);

  // ---- world (world.cpp, terrain.cpp) ----------------------------------------------------------
  void constructEnvironment();
  /// Places one terrain feature of `terrain`'s kind in the named area; true when it counts toward
  /// the kind's maximum.
  bool placeTerrain(std::string_view placement_area, const cadet::TerrainKind& terrain);

  // ---- freighters and jammers (traffic.cpp) ----------------------------------------------------
  /// A new goods map in `record`, the ship's own record when none is given.
  void goodsOnShip(Entity comms_target, CommsData* comms_data = nullptr);
  void maintainTransports();
  /// Draws the strength of the next jammer.
  void drawSensorJammer(const JammerDraw& draw);
  Entity sensorJammer(double x, double y);
  void sensorJammerPickupProcess(Entity self, Entity retriever);

  // ---- voices and sensor reach (voices.cpp) ----------------------------------------------------
  void playVoice(std::string_view clip);
  void handleVoiceQueue();
  void updatePlayerLongRangeSensors(double delta, Entity ship);

  // ---- levels and upgrades (levels.cpp) --------------------------------------------------------
  /// Adds the upgrade or the hand-over of the ship's level; the number of replies added.
  int commsMissionUpgrades();
  void nonCombatMissions(cadet::MissionRow& row);
  void cleanUpMessages();

  // ---- enemies, war and platforms (enemies.cpp, platforms.cpp) ---------------------------------
  std::vector<std::string_view> getTemplatePool(double max_strength);
  std::vector<Entity> spawnRandomArmed(double x, double y, double strength);
  void missionAgainstEnemies(cadet::MissionRow& row);
  void formalWar();
  void buildDefensePlatforms();

  // ---- save and restore (storage.cpp, storage_dialogue.cpp) ------------------------------------
  /// The saves that storage holds; a bad entry is skipped with a line in the log.
  std::map<std::string, cadet::SavedShip, std::less<>> unStringStore();
  void stringStore();
  void clearStore();
  std::string generateShipEncryptionKey();
  void getShipEncryptionKey(std::function<void(bool success, const std::string& ship_key)> nextFunction);
  void encryptNewShip();
  void encryptExistingShip(bool success, const std::string& ship_key);
  void decryptShip(bool success, const std::string& ship_key);
  int commsEncryptDecrypt();
  void scenarioMissionsUndocked();
  int scenarioMissions();
  /// Lets the ship dock, with the docking port that its template gave it.
  void grantDockingPermission(Entity ship);

  // ---- state -----------------------------------------------------------------------------------
  Entity player;
  std::vector<cadet::MissionRow> missions;
  Entity home_station;
  Entity nemesis_station;
  double nemesis_angle = 0;
  std::vector<Entity> inner_stations;
  std::vector<Entity> transport_list;
  ClearanceList inner_space;
  std::vector<DistanceRange> distort_bell;
  std::map<std::string, cadet::SavedShip, std::less<>> store_cadet;

  double center_x = 0;
  double center_y = 0;
  double player_spawn_x = 0;
  double player_spawn_y = 0;
  std::string pool_selectivity = "full";
  std::string fleetComposition = "Random";
  std::size_t template_pool_size = 10;

  bool server_voices = true;
  std::vector<std::string> voice_queue;
  std::map<std::string, bool, std::less<>> voice_played;
  std::optional<double> voice_play_time;
  std::vector<std::string> incoming_voices;

  std::vector<cadet::CleanUpMessage> clean_up_messages;
  std::vector<cadet::PlatformBuild> build_defense_platforms;
  double sensor_impact = 1;
  ShipNamePool player_ship_names_for;
  std::vector<std::string> billboards;
  std::vector<std::string> star_names;
  std::vector<std::string> transport_faction_list;
  std::map<std::string, cadet::WarpJammerCount, std::less<>> warp_jammer_info;
  std::vector<Entity> warp_jammer_list;
  SensorJammerList sensor_jammer_list;
  int artifact_number = 0;
  JammerStrength sensor_jammer{};

  std::optional<std::string> mission_cargo;
  Entity mission_station;

  std::optional<std::vector<Entity>> attack_fleet;
  std::optional<double> fleet_strength;
  std::optional<double> respite_time;

 private:
  /// A station of the pool with its clearance record and a place in `inner_stations`.
  std::optional<Entity> placeListedStation(Vec2 at, std::optional<std::string_view> name, std::string_view faction,
                                           std::optional<std::string_view> size);
  double stationSpacing(Entity station, bool platform) const;
  void stationPass(std::span<const std::string_view> factions);
  void terrainRolls();
  std::optional<Vec2> clearSpotIn(std::string_view placement_area, double buffer);
  bool placeAsteroid(std::string_view placement_area);
  void tetherVisualAsteroids(Vec2 at, double size);
  bool placeWormHole(std::string_view placement_area, Vec2 spot);
  void placeMineCircle(Vec2 spot, int field_size);
  void placeAsteroidField(Vec2 spot, double field_size);
  void placeTransport(Vec2 spot);
  std::vector<Entity> growBlob(Vec2 spot, double radius, bool asteroids);
  std::vector<Entity> placeMineRectangle(Vec2 spot, double radius);
  std::vector<Entity> stationPool() const;
  std::string sensorRecord();
  void addCircle(Entity obj, double dist) { inner_space.push_back({obj, ClearShape::circle, dist}); }

  /// Applies the upgrade of the ship's level: messages, ship change, reputation, level.
  void applyUpgrade(const cadet::Upgrade& upgrade);
  /// What an upgrade changes on the ship.
  static void applyChange(Entity ship, cadet::UpgradeChange change);
  /// True while the hailing ship is docked at the station; else says so on the page.
  bool stillDocked();
  bool cargo_shortage_reported_ = false;
  void homeStationHails(const std::string& text);
  /// The tick's work with the crew: the opening call, then the level's row or the war.
  void crewWork();
  std::vector<Entity> spawnGroup(std::string_view composition, Vec2 at, double strength, std::string_view faction);
  /// The ship begins its first patrol: a call sign of its own and level 0.
  void beginFirstPatrol();
  /// The word entry page and the pages of the three digits after it.
  void keyDigitPage(std::string prefix, int digit,
                    std::function<void(bool success, const std::string& ship_key)> nextFunction);

  /// The port that the template fitted, kept while the ship may not dock: a port made anew has
  /// no dock class, and no station would take the ship.
  std::optional<DockingPort> template_port_;
  CommsLibrary comms_;
  StationPlacement placement_;
  FactionCallSigns call_signs_;
  CpuShipVariants variants_;
  SpawnShips spawn_ships_;
};

}  // namespace tarnholm
