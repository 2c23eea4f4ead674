#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/order_reversion.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/sensor_buoys.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/mission_kit/terrain_kit.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_32_devour/fields.h"
#include "scenarios/scenario_32_devour/mission_data.h"
#include "scenarios/scenario_32_devour/ship_features.h"

namespace tarnholm {

struct CommsData;

/// A Radadir dreadnought flies from planet to planet and eats them; the crews find its plans at a
/// Radadir station, learn its weakness at a friendly one and upload a virus before they destroy
/// it. The world is built around the devourer at random: five planets, stations of all ten
/// factions with their fleets, freighters and a cloud of terrain. The mission has its own station
/// and ship dialogues, crew health and the GM's controls.
class RizuriRorurido : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_32_devour";
  static constexpr std::string_view kHeader = R"(-- Name: Rizuri Rorurido
-- Description: Stop the Rizuri Rorurido before all the planets are gone
---
--- Written for the crews who flew it first on May 4th, 2023, and dedicated to them.
---
--- Version 1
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
-- Setting[Reputation]: Amount of reputation to start with
-- Reputation[Unknown]: Zero reputation - nobody knows anything about you
-- Reputation[Nice|Default]: 20 reputation - you've had a small positive influence on the local community
-- Reputation[Hero]: 50 reputation - you helped important people or lots of people
-- Reputation[Major Hero]: 100 reputation - you're well known by nearly everyone as a force for good
-- Reputation[Super Hero]: 200 reputation - everyone knows you and relies on you for help
)";

  static constexpr std::string_view scenario_version = "1.0.4";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A plot slot's step, called with the tick's seconds.
  using Step = void (RizuriRorurido::*)(double delta);
  /// A set of GM buttons.
  using ButtonSet = void (RizuriRorurido::*)();
  /// A page builder of a dialogue, called by its "Back" replies.
  using CommsEntry = bool (RizuriRorurido::*)(Entity ship, Entity target);

  explicit RizuriRorurido(Host& host);
  void init() override;
  /// Runs the tick protected: an error is printed and, by `popupGMDebug`, shown to the GM.
  void update(double delta) override;

  // ---- frame (rizuri_rorurido.cpp) ------------------------------------------------------------
  void setVariations();
  void setConstants();

  // ---- GM controls (gm_controls.cpp, gm_station_reports.cpp) ----------------------------------
  /// Makes the during-pause set the main set and shows it.
  void setGMButtons();
  void mainGMButtonsDuringPause();
  void mainGMButtonsAfterPause();
  void setEnemyPower();
  void setDifficulty();
  void setInitialReputation();
  /// Restores the devourer's first four beams and first three tubes.
  void unNerfDevourer();
  /// One button per station that is not hostile to the crews.
  void stationReports();

  // ---- player ships (player_setup.cpp) --------------------------------------------------------
  /// The mission's defaults and the template's row; nothing for an empty handle.
  void setPlayers(Entity p);
  void updatePlayerSoftTemplate(Entity p);
  /// The mission's fields of a player ship, made on first use; the ship must exist.
  static devour::PlayerFields& fieldsOf(Entity p);

  // ---- terrain (terrain.cpp) --------------------------------------------------------------------
  void constructEnvironment();
  /// A spot with `radius` of clear space, by a walk from (x, y); nothing, and `far_enough_fail`
  /// set, when the walk finds none.
  std::optional<Vec2> environmentObject(double x, double y, double radius);
  /// A circle of `radius` at (x, y) keeps clear of every reservation; touching counts as clear.
  bool farEnough(double x, double y, double radius) const { return terrain_.farEnough(x, y, radius); }
  void placeBlackHole() { terrain_.placeBlackHole(); }
  void placeProbe() { terrain_.placeProbe(station_list); }
  void placeWormHole() { terrain_.placeWormHole(); }
  void placeSensorBuoy() { buoys_.placeSensorBuoy(); }
  void placeAdBuoy() { buoys_.placeAdBuoy(); }
  void placeNebula() { terrain_.placeNebula(); }
  void placeMine() { terrain_.placeMine(); }
  void placeMineField() { terrain_.placeMineField(); }
  void placeAsteroidField() { terrain_.placeAsteroidField(); }
  void placeAsteroid() { terrain_.placeAsteroid(); }

  // ---- stations and freighters (stations_traffic.cpp) ------------------------------------------
  std::optional<Entity> placeEnvironmentStation();
  void placeTransport();
  struct Transport {
    Entity ship;
    int size;
  };
  Transport randomTransportType();
  void defenseMaintenance(double delta);
  void transportCommerceMaintenance(double delta);

  // ---- jammers and the protector ambush (jammers.cpp) ------------------------------------------
  void placeWarpJammer();
  void placeSensorJammer();
  struct SensorJammerRoll {
    int complexity;
    int depth;
    double range;
    double impact;
  };
  Entity sensorJammer(double x, double y, const SensorJammerRoll& roll);
  void sensorJammerPickupProcess(Entity jammer, Entity ship);
  void updatePlayerLongRangeSensors(Entity p);
  void warpJammerMaintenance(double delta);
  void enforcerEnd();
  void maintainEndEnforcers(Entity p);

  // ---- enemy fleets (enemy_fleets.cpp) --------------------------------------------------------
  struct Group {
    std::vector<Entity> ships;
    double strength;
  };
  /// A group of `faction` around (x, y) whose scores reach the strength, which defaults to the
  /// larger of danger x `enemy_power` x `playerPower()` and 5.
  Group spawnEnemies(double x, double y, double danger = 1, std::string_view faction = "Radadir",
                     std::optional<double> strength = std::nullopt);
  /// The names of `ship_template` whose strength is at most `max_strength`, by `pool_selectivity`.
  std::vector<std::string_view> getTemplatePool(double max_strength) const;
  double playerPower();
  /// A ship of the `ship_template` row built for `faction`.
  Entity createShip(std::string_view template_name, std::string_view faction);
  void placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x, double y) {
    terrain_.placeRandomAsteroidsAroundPoint(amount, dist_min, dist_max, x, y);
  }

  // ---- devourer plot (devourer_plot.cpp) ------------------------------------------------------
  void devourPlanets();
  void formerPlanetExplosion(Vec2 at);
  void explodeDevourer();
  void prepareDevourerExplosion(Entity ship);
  void defendDevourer(Entity p);

  // ---- tick and consoles (mission_tick.cpp) ---------------------------------------------------
  void updateInner(double delta);
  void cargoInventory(double delta);
  void playerShipCargoInventory(Entity p);
  void updatePlayerTubeSizeBanner(Entity p);

  // ---- crew health (crew_health.cpp) ----------------------------------------------------------
  void healthCheck(double delta) { crew_health_.healthCheck(delta); }
  CrewHealthDef crewHealthDef();
  CrewHealth& crewHealth() { return crew_health_; }

  // ---- plans theft and virus (plans_theft.cpp) -----------------------------------------------
  void approachDevourer(Entity p);
  void stealPlans(Entity p);
  void deployVirus(Entity p);
  void nerfDevourer();

  // ---- station comms (station_comms.cpp, station_docked_info.cpp) -----------------------------
  /// Completes the station's record, then the docked or undocked menu; false refuses the hail.
  bool commsStation(Entity ship, Entity station);
  void handleDockedState(Entity ship, Entity station);
  void setSecondaryOrders(Entity ship);
  void setOptionalOrders();

  // ---- comms prices (comms_prices.cpp) --------------------------------------------------------
  bool isAllowedTo(Entity ship, Entity target, std::string_view state) const;
  std::string getFriendStatus(Entity ship, Entity target) const;
  /// Reputation per missile at the ship's standing, rounded up, from the target's record.
  int getWeaponCost(Entity ship, Entity target, std::string_view weapon) const;
  int getServiceCost(Entity target, std::string_view service) const;
  void handleWeaponRestock(Entity ship, Entity station, std::string_view weapon);
  /// A station's missile prices as the defaults draw them: Homing 1 to 4, HVLI 1 to 3, Mine 2 to
  /// 5, Nuke 12 to 18, EMP 7 to 13.
  devour::Map<double> drawWeaponCosts();

  // ---- undocked station menu (station_undocked.cpp, station_undocked_info.cpp) ----------------
  void handleUndockedState(Entity ship, Entity station);

  // ---- ship comms (ship_comms.cpp, freighter_trade.cpp) ---------------------------------------
  bool commsShip(Entity ship, Entity target);
  void goodsOnShip(Entity ship, CommsData& record);
  bool friendlyComms(Entity ship, Entity target);
  bool neutralComms(Entity ship, Entity target);

  // ---- enemy comms (enemy_comms.cpp, order_reversion.cpp) -------------------------------------
  bool enemyComms(Entity ship, Entity target);
  double getEnemyHealth(Entity ship);
  void revertWait(double delta);
  void revertCheck(double delta);
  void checkContinuum(double delta);

  // ---- service ships (service_ship_comms.cpp, service_ship_ordnance.cpp) ----------------------
  bool commsServiceJonque(Entity ship, Entity target);

  // ---- settings and constants -----------------------------------------------------------------
  double enemy_power = 1;
  double reputation_start_amount = 0;
  std::string primary_orders;
  std::string secondary_orders;
  std::string optional_orders;
  /// Good key to its display name.
  devour::Map<std::string> good_desc;
  /// Player template to the names not yet drawn.
  ShipNamePool player_ship_names_for;
  devour::Map<FleetTemplate> ship_template;
  PoolSelectivity pool_selectivity = PoolSelectivity::full;
  std::size_t template_pool_size = 15;
  /// "once", "always" or "never": whether an error of the tick is shown to the GM.
  std::string popupGMDebug = "once";
  bool spawn_enemy_diagnostic = false;
  bool sj_diagnostic = false;
  bool change_enemy_order_diagnostic = false;

  // ---- plot slots and timers ------------------------------------------------------------------
  Step maintenancePlot = nullptr;
  Step plotCI = nullptr;
  Step plotH = nullptr;
  Step plotRevert = nullptr;
  Step plotContinuum = nullptr;
  /// The main set in force; `mission.mainGMButtons` shows it.
  ButtonSet main_gm_set = nullptr;
  double revert_timer_interval = 7;
  double revert_timer = 7;
  std::vector<Entity> enemy_reverts;

  // ---- world ----------------------------------------------------------------------------------
  std::string player_faction = "Diver Uvud";
  Entity devourer;
  double center_x = 0;
  double center_y = 0;
  bool far_enough_fail = false;
  int warp_jammer_count = 0;
  int sensor_jammer_count = 0;
  std::vector<Entity> station_list;
  std::vector<Entity> transport_list;
  /// The factions still to be dealt to stations.
  std::vector<std::string> faction_spread;
  std::vector<Entity> warp_jammer_list;
  struct JammerIdentity {
    std::string_view id;
    int count;
  };
  devour::Map<JammerIdentity> warp_jammer_info;
  int artifact_number = 0;
  /// The sensor jammers in play by call sign.
  devour::Map<Entity> sensor_jammer_list;
  struct Enforcer {
    Entity p;
    Entity ship;
    bool jammer = false;
  };
  std::vector<Enforcer> enforcers;
  bool enforce_end = false;

  // ---- devourer and counter-measures ----------------------------------------------------------
  bool approached_devourer = false;
  /// The station holding the plans, once a crew asked where they are.
  std::optional<Entity> station_radadir;
  struct Debris {
    Entity obj;
    double dir;
    double speed;
    std::string_view action;
    int iterations;
    bool del = false;
  };
  std::optional<std::vector<Debris>> ejecta;
  std::optional<std::vector<Debris>> dev_ejecta;
  std::optional<Vec2> dev_explode;

 private:
  /// The display name of a good; its key when it has none.
  std::string goodName(std::string_view good) const;

  // ---- GM helpers (gm_controls.cpp) -------------------------------------------------------------
  /// Clears the GM buttons and adds the two that both main sets begin with.
  void mainGMButtonsStart();

  // ---- terrain (terrain.cpp) --------------------------------------------------------------------
  void reserve(Entity obj, double dist) { terrain_.reserve(obj, dist); }
  void makeDevourer();
  /// The devourer's science database page, under the dreadnoughts, made once.
  void fileDevourer();
  void makePlanets();

  // ---- stations (stations_traffic.cpp) ----------------------------------------------------------
  /// Whether a ship of `faction` counts one of `other` as an enemy.
  bool factionIsEnemy(std::string_view faction, std::string_view other);
  /// A group of the station's faction around it, ordered to defend it.
  std::vector<Entity> defenceFleet(Entity station, std::optional<double> strength);

  // ---- devourer plot (devourer_plot.cpp) --------------------------------------------------------
  void runAttackStages(Entity planet, devour::DevourerFields& plot);
  std::vector<Debris> planetDebris(Vec2 at);
  /// The size of a debris rock: draws from 5 to 50, 5 to 50 and 5 to 200 added up.
  double debrisSize();
  /// Moves the pieces one step, carries out what ends and drops what is done.
  void stepDebris(std::vector<Debris>& field, bool north_bearing);

  // ---- tick (mission_tick.cpp) ------------------------------------------------------------------
  /// The start briefing in the ship's log, then the intelligence hail from a friendly station.
  void greetAndBrief(Entity p);

  // ---- plans theft (plans_theft.cpp) ------------------------------------------------------------
  void startExtraction(Entity p);
  void showExtractionCountdown(Entity p, double seconds_left);
  void uploadVirus(Entity p, std::size_t console);

  // ---- station dialogue (station_comms.cpp, comms_prices.cpp, station_docked_info.cpp) ----------
  /// The terms that every hail merges into a station's record, drawn afresh.
  CommsData stationDefaults();
  void addBackReply(CommsEntry entry);
  /// "You need to stay docked for that action." when the ship has left; true when still docked.
  bool stillDocked(Entity ship, Entity station);
  void stationServices(Entity ship, Entity station);
  void ordnancePage(Entity ship, Entity station);
  void dockingServicesStatus(Entity station);
  /// Energy, hull and probe service lines; a reason drawn once stands for a service not given.
  std::string primaryServiceLines(Entity station, bool undocked_wording);
  std::string secondaryServiceLines(const CommsData& record) const;
  void overchargeJump(Entity ship, Entity station);
  bool secondaryRepairApplies(Entity ship, const CommsData& record, const devour::ShipFeature& feature) const;
  bool secondaryRepairsApply(Entity ship, const CommsData& record) const;
  void repairShipSystem(Entity ship, Entity station);
  void stationInformation(Entity ship, Entity station);
  void locateDevourer(Entity ship, Entity station);
  /// The gossip roll, made each time an information page is built.
  bool gossipRoll();
  bool stationHasStories(Entity ship, Entity station, bool gossip_ok) const;
  void stationInfoPage(Entity ship, Entity station, bool gossip_ok, bool with_back);
  void plansDialogue(Entity ship, Entity station);
  void plansWhereabouts(Entity ship, Entity station);
  void plansIdeas(Entity ship, Entity station);
  void sensorJammerTalk(Entity ship, Entity station);
  void currentOrders(Entity ship, Entity station, bool undocked_wording);

  // ---- undocked station menu (station_undocked.cpp, station_undocked_info.cpp) ------------------
  std::vector<Entity> accessibleJammers(Entity ship, Entity station) const;
  void warpJammerList(Entity ship, Entity station, const std::vector<Entity>& jammers);
  void warpJammerAccess(Entity ship, Entity station, Entity jammer);
  /// The Adder MK5 that a station sends to defend a waypoint, answering hails as the mission's ships do.
  Entity sendReinforcement(Entity station, Vec2 target);
  void serviceJonqueOffer(Entity ship, Entity station);
  /// To the ship itself, or with a waypoint (from 1) to that waypoint.
  void dispatchServiceJonque(Entity ship, Entity station, std::optional<int> waypoint);
  void undockedInformation(Entity ship, Entity station);
  void undockedServicesInfo(Entity ship, Entity station);
  void goodsInformation(Entity ship, Entity station);
  void goodsKnowledge(Entity ship, Entity station);
  void characterPage(Entity ship, Entity station);
  void stationStatusReport(Entity station);

  // ---- resources and goods at a station (station_resources.cpp, station_goods.cpp) --------------
  void resourcesPage(Entity ship, Entity station);
  /// The price of a recruit or of two units of coolant, drawn now.
  int resourcePrice(bool friendly, bool below_start);
  void getRepairCrewFromStation(bool friendly);
  void getCoolantFromStation(Entity ship, bool friendly);
  void recruitRepairCrew(Entity ship, Entity station, bool friendly);
  void hireRepairCrew(Entity ship, Entity station, int price);
  void purchaseCoolant(Entity ship, Entity station, bool friendly);
  void buyCoolant(Entity ship, Entity station, int price);
  void stationGoodsTrade(Entity ship, Entity station);
  void buyStationGood(Entity ship, Entity station, const std::string& good);
  void tradeForStationGood(Entity ship, Entity station, std::string_view offered, const std::string& good);
  void jettisonCargo(Entity ship, CommsEntry back);

  // ---- ship dialogues (ship_comms.cpp, freighter_trade.cpp) -------------------------------------
  static bool isGoodsFreighter(Entity ship);
  struct FriendlyMenu {
    CommsEntry back;
    std::string_view waypoint_caption;
    std::string_view waypoint_confirmation;
    bool full_status;
  };
  /// The greeting and the orders a friendly ship takes.
  void friendlyOrders(Entity ship, Entity target, const FriendlyMenu& menu);
  /// Hull and shields, and with `full` the missiles and where the ship is bound.
  std::string statusReport(Entity target, bool full) const;
  std::string stockList(Entity target, std::string_view ending) const;
  void freighterReplies(Entity ship, Entity target, bool friendly);
  void luxuryTrades(Entity ship, Entity target);
  void purchaseReplies(Entity ship, Entity target, double factor);
  void whereAreYouGoing(Entity ship, Entity target);

  // ---- service ships (service_ship_comms.cpp, service_ship_ordnance.cpp) ------------------------
  static bool inServiceRange(Entity ship, Entity target);
  void commonServiceOptions();
  void serviceOptions(Entity ship, Entity target);
  bool systemRestoration(Entity ship);
  bool hullRepairReplies(Entity ship);
  bool ordnanceOffer(Entity ship, Entity target);
  void ordnanceType(Entity ship, Entity target, std::string_view type, int need);
  void serviceTakeAll(Entity ship, Entity target, std::string_view type);
  void offerPartialOrdnance(Entity ship, std::string_view type, int price);
  void serviceGetSome(Entity ship, Entity target, std::string_view type, int count, int price);

  StationPlacement placement_;
  FactionCallSigns call_signs_;
  CpuShipVariants variants_;
  TerrainKit terrain_;
  SensorBuoys buoys_{*this, mission, terrain_,
                     {.stations = &station_list,
                      .freighters = &transport_list,
                      .goods_on_ship = [this](Entity ship, CommsData& record) { goodsOnShip(ship, record); },
                      .good_name = [this](const std::string& good) { return good_desc[good]; },
                      .ad_texts = devour::advertisingTexts(),
                      .draw_among_filled_lists = true}};
  CrewHealth crew_health_{*this, crewHealthDef()};
  OrderReversion reversion_{*this, mission,
                            {.enemy_health = [this](Entity ship) { return getEnemyHealth(ship); },
                             .continuum = [](Entity p) -> ContinuumRecord& { return fieldsOf(p); }}};
};

}  // namespace tarnholm
