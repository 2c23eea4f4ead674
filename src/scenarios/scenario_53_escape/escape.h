#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/mission_kit/region_grid.h"
#include "libs/mission_kit/station_market.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_53_escape/fields.h"
#include "scenarios/scenario_53_escape/tables.h"

namespace tarnholm {

/// The crew has broken out of a Radadir brig onto a junked fighter. It must find the Repulse hulk
/// in the junk yard, move aboard before the air runs out, get the capped systems repaired by the
/// crew's relatives on the stations around, and, once long-range communications work again, dock
/// at a Diver Uvud station. The world grows region by region on a grid around the brig.
class Escape : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_53_escape";
  static constexpr std::string_view kHeader = R"(-- Name: Escape
-- Description: Escape imprisonment and return home. 
--- Mission consists of one ship with a full crew. Engineer and Science will be busy.
---
--- Version 5
-- Type: Replayable Mission
-- Setting[Enemies]: Configures the amount/strength of enemies spawned in the scenario.
-- Enemies[Easy]: Weaker/fewer enemies.
-- Enemies[Normal|Default]: Normal enemies.
-- Enemies[Hard]: Stronger/more enemies.
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
)";

  static constexpr std::string_view scenario_version = "5.0.12";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A plot slot's step, called with the tick's seconds.
  using Step = void (Escape::*)(double delta);
  /// A page builder of a dialogue, which its "Back" replies run again.
  using CommsEntry = bool (Escape::*)(Entity ship, Entity target);

  explicit Escape(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- frame (escape.cpp) ---------------------------------------------------------------------
  void setSettings();
  /// The position drawn from the two spot lists and taken out of them; nothing when empty.
  std::optional<Vec2> pickCoordinate(std::vector<Vec2>& spots);

  // ---- science database (science_database.cpp) ------------------------------------------------
  void addRepulseToDatabase();

  // ---- junk yard and the Scrag (junk_yard.cpp, escape.cpp) --------------------------------------
  void buildJunkYard();
  void makeScrag();
  void makeHulks();
  /// The game is lost: the main screens show `message` and the Radadir win.
  void defeat(std::string_view message);
  /// The fields of the crew's ship, made on first use.
  static escape::CrewShipFields& crewOf(Entity ship);

  // ---- world (world.cpp, station_goods.cpp) ---------------------------------------------------
  void buildNearbyStations();
  void addEnemyStations();
  void addIndependentStations();
  void addBlackHole();
  /// A pool station at (x, y) with the mission's service bonus, goods and terrain.
  std::optional<Entity> placeEStation(double x, double y, std::string_view name, std::string_view faction);
  /// The map position of a grid cell's centre.
  Vec2 cellCentre(RegionGrid::Cell cell) const;
  /// A station's spot in `cell`: its centre moved up to 0.475 cells either way on each axis.
  Vec2 stationSpot(RegionGrid::Cell cell);

  // ---- tick (tick.cpp) ------------------------------------------------------------------------
  void orbitStations();
  void scragHealth(double delta);
  void plunderHealth(double delta);
  void billboardUpdate(double delta);
  void billboardFlash(double delta);

  // ---- patrols, freighters and fleets (traffic.cpp) -------------------------------------------
  void radadirPatrol(double delta);
  void radadirTransportPlot(double delta);
  void independentTransportPlot(double delta);
  /// A fleet of `enemyFaction` whose scores reach the larger of danger × `enemy_power` × 14 and 5.
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger = 1,
                                   std::string_view enemyFaction = "Radadir");
  /// Drops the destroyed stations from `list` and returns one of the others; nothing when none is left.
  std::optional<Entity> randomStation(std::vector<Entity>& list);
  /// The station of `list` nearest to `nobj` (not `nobj` itself) and the other candidates.
  NearStations nearStations(Entity nobj, const std::vector<Entity>& list);

  // ---- main plot (main_plot.cpp, transfer.cpp, suffocation.cpp) -------------------------------
  void scanRepulse(double delta);
  void hintRepulse(double delta);
  void hugRepulse(double delta);
  void repulseTransfer();
  void augmentRepairCrew(double delta);
  void returnRepairCrew();
  void beamDamageReport(double delta);
  void jumpDamageReport(double delta);
  void missileDamageReport(double delta);
  void hullDamageReport(double delta);
  void damageSummaryReport(double delta);
  void fixFlood(double delta);
  void checkForSuffocationOnFighter(double delta);

  // ---- side plots and the way home (side_plots.cpp, pursuit.cpp) ------------------------------
  void portBeamEnable(double delta);
  void suggestBeamFix(double delta);
  void chaseTrigger(double delta);
  void junkYardDog(double delta);
  void borisChase(double delta);
  void resetBoris(Entity self);
  void jumpPartGathering(double delta);
  void jumpPartRecognition(double delta);
  void jumpPartFabrication(double delta);
  void cumulativeHarassment(double delta);
  void showCrewFixers();
  void returnHome(double delta);

  // ---- station comms (station_comms.cpp, station_trade.cpp, station_undocked.cpp) -------------
  bool commsStation(Entity ship, Entity station);
  void handleDockedState(Entity ship, Entity station);
  void handleUndockedState(Entity ship, Entity station);
  void stationStatusReport(Entity ship, Entity station);
  bool isAllowedTo(Entity station, const std::optional<std::string>& state) const;
  std::string getFriendStatus(Entity station) const;
  int getWeaponCost(Entity station, std::string_view weapon) const;
  int getServiceCost(Entity station, std::string_view service) const;
  void handleWeaponRestock(Entity ship, Entity station, std::string_view weapon);

  // ---- ship comms (ship_comms.cpp) ------------------------------------------------------------
  bool commsShip(Entity ship, Entity target);
  bool friendlyComms(Entity ship, Entity target);
  bool enemyComms(Entity ship, Entity target);
  bool neutralComms(Entity ship, Entity target);

  // ---- relatives (relatives.cpp, network_fix.cpp, world.cpp) ------------------------------------
  /// The relatives' entry replies on a station's docked page.
  void relativesReplies(Entity ship, Entity station);
  /// A station of `stationList` that sells a good other than food and medicine, and that good.
  struct GoodPick {
    std::string good;
    Entity base;
  };
  std::optional<GoodPick> pickGood();
  void connectToNetwork();
  /// The part of a grown region's steps that the Radadir, the Diver Uvud and the independent
  /// regions share; the cells of the region, start first.
  std::vector<RegionGrid::Cell> growRegion(int tSize);

  // ---- settings -------------------------------------------------------------------------------
  double enemy_power = 1;
  double difficulty = 1;

  // ---- plot slots -----------------------------------------------------------------------------
  Step plotSuffocate = nullptr;
  Step plot1 = nullptr;
  Step plot2 = nullptr;
  Step plot3 = nullptr;
  Step plot4 = nullptr;
  Step plotSign = nullptr;
  Step playerShipHealth = nullptr;

  // ---- timers ---------------------------------------------------------------------------------
  std::optional<double> hintRepulseTimer;
  std::optional<double> air_low_timer;
  std::optional<double> suffocation_timer;
  std::optional<double> early_hint_time;
  double augmentRepairCrewTimer = 0;
  double beamDamageReportTimer = 0;
  double jumpDamageReportTimer = 0;
  double missileDamageReportTimer = 0;
  double hull_damage_report_timer = 0;
  double fixFloodTimer = 0;
  double suggestBeamFixTimer = 0;
  double junkYardDogTimer = 0;
  double borisChaseTimer = 0;
  double harassment_timer = 0;
  double jumpPartRecognitionTimer = 0;
  double jumpPartFabricationTimer = 0;
  double flashTimer = 0;
  double independentTransportSpawnDelay = 20;
  double radadirTransportSpawnDelay = 40;
  double radadirPatrolSpawnDelay = 60;

  // ---- traffic and patrols --------------------------------------------------------------------
  std::vector<Entity> independentTransportList;
  std::vector<Entity> radadirTransportList;
  std::vector<Entity> radadirPatrolList;
  int kGroup = 0;
  bool radadirAlerted = false;
  std::size_t patrolLimit = 0;
  std::size_t radadirPatrolCount = 0;

  // ---- stations -------------------------------------------------------------------------------
  Entity brigStation;
  std::vector<Entity> enemyStationList;
  std::vector<Entity> stationList;
  std::vector<Entity> friendlyStationList;
  Entity planetBaldwin;
  Entity stationWig;
  Entity planetMal;
  Entity stationMal;
  Vec2 bw{};
  Vec2 ms{};

  // ---- grid -----------------------------------------------------------------------------------
  RegionGrid grid;
  double gSize = 7000;
  Vec2 brig{};
  int gp = 1;
  RegionGrid::Cell g{250, 250};
  int fb = 0;
  std::string stationFaction = "Radadir";

  // ---- junk yard and ships --------------------------------------------------------------------
  Entity playerFighter;
  Entity playerRepulse;
  Entity player;
  Entity junkRepulse;
  Entity junkFighter;
  Entity junkSupply;
  Entity junkZone;
  std::vector<Entity> junkShips;
  Entity debris[3];
  Entity signs[3];
  /// The Scrag's beam cap, drawn at the start.
  double scragBeamMax = -0.5;
  /// The zone's flash colour, "purple" or "orange".
  std::string junkZoneColor;
  Entity junk_yard_dog;
  Entity junkChaser;
  std::vector<std::string_view> boris_message_log_messages;
  std::vector<std::string_view> boris_comms_messages;
  std::vector<std::string_view> boris_expiration_messages;

  // ---- relatives ------------------------------------------------------------------------------
  Entity beamFixStation;
  /// The six stations `fixFlood` chooses, by `escape::Relative`, and whether each line went out.
  Entity relativeStation[6];
  Entity& stationOf(escape::Relative relative) { return relativeStation[static_cast<int>(relative)]; }
  bool relativeMessageSent[6] = {};
  std::optional<std::string> shieldGood;
  Entity shieldGoodBase;
  /// Widget keys added: the hints, the transfer, return and crew-fixers buttons.
  std::vector<std::string> widgets_added;

 private:
  /// Marks the widget `key` added; false when it was added before.
  bool addOnce(std::string_view key);
  bool added(std::string_view key) const;
  void runSlot(Step Escape::*slot, double delta);
  /// The health watch on `ship` with its record.
  void healthWatch(Entity ship, std::span<const escape::SystemHealth> record);
  void addBackReply(CommsEntry entry);
  void addBackToStation() { addBackReply(&Escape::commsStation); }
  /// The three kinds of growth's next starts.
  std::vector<RegionGrid::Cell> enemyNextStarts();
  void moveCursor(const std::vector<RegionGrid::Cell>& candidates);
  void addPlanet(bool baldwin);
  void addStationGoods(Entity station, double x, double y);
  void addBeltAsteroids(const std::string& name, double x, double y);
  void transportCycle(bool radadir);
  Entity newFreighter(bool radadir);
  // ---- station dialogue pages (station_comms.cpp, station_trade.cpp, station_undocked.cpp) ------
  void ordnancePage(Entity ship, Entity station);
  void tradePage(Entity ship, Entity station);
  void jettisonPage(Entity ship, CommsEntry back);
  /// The kit's market pages over the crew's hold, their "Back" leading to `back`.
  StationMarketDef marketDef(CommsEntry back);
  void informationPage(Entity ship, Entity station);
  void ordnanceInfo(Entity ship, Entity station);
  void goodsInfo(Entity ship, Entity station);
  void goodsWhereabouts(Entity ship, Entity station);
  void supplyDropPage();
  void reinforcementsPage();
  /// The kit's waypoint pages priced by `service` at the station.
  WaypointHelpDef waypointHelp(std::string_view service);
  std::string primaryServiceLines(Entity station);
  // ---- ship dialogue pieces (ship_comms.cpp) ----------------------------------------------------
  void freighterGoods(Entity target);
  void cargoQuestion(Entity target);
  void luxuryTrade(Entity ship, Entity target);
  void purchases(Entity ship, Entity target, double factor);
  // ---- relatives (relatives.cpp, station_trade.cpp) ---------------------------------------------
  void beamRelative(Entity ship, Entity station);
  void missileRelative(Entity ship, Entity station);
  void impulseRelative(Entity ship, Entity station);
  void jumpRelative(Entity ship, Entity station);
  void reactorRelative(Entity ship, Entity station);
  void networkRelative(Entity ship, Entity station);
  void shieldRelative(Entity ship, Entity station);
  /// Sets the system's maximum health on the Repulse to 1.
  void toFull(std::string_view system);
  /// Takes one of `good` from the ship; false when it holds none.
  bool takeGood(Entity ship, std::string_view good);

  StationPlacement placement_;
};

}  // namespace tarnholm
