#pragma once

#include <array>
#include <cstddef>
#include <functional>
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
#include "libs/mission_kit/goods_trade.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/region_grid.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_placement.h"
#include "libs/utils.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_55_ravidavuRedodi/fields.h"
#include "scenarios/scenario_55_ravidavuRedodi/mission_offers.h"

namespace tarnholm {

/// The defence of a home station against waves of enemies whose danger grows with every wave,
/// on a map grown region by region out from the centre, among drifting nebulae and asteroids.
/// Lost when the home station falls; won when the designated enemy station is destroyed, or in a
/// timed game by the goal chosen when the time runs out.
class RavidavuRedodi : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_55_ravidavuRedodi";
  static constexpr std::string_view kHeader = R"(-- Name: Ravidavu Redodi
-- Description: Defend home station and hunt down enemies
---
--- Your first duty is the defence of your home base. Raiders have been striking at it from the dark, and over time you will learn who sends them. Once command knows where they come from, you will be ordered to find the station behind the raids and destroy it. Other tasks will reach you along the way while the raids go on, and you will have to weigh each of them against the safety of home.
---
--- Play with one player ship or with many, all on the same side. The details change from game to game while the main goals stay the same. A game without a time limit can last an hour or longer. The side missions come as the crews choose them or at random. Winning a timed game as a hunter is hard, and the enemy grows stronger as time goes by.
---
--- Version 11
-- Type: Replayable Mission
-- Setting[Enemies]: Configures the number and type of enemies
-- Enemies[Easy]: Fewer and/or weaker enemy ships
-- Enemies[Normal|Default]: Normal difficulty
-- Enemies[Hard]: More and/or stronger enemy ships
-- Enemies[Extreme]: Many more or much stronger enemy ships
-- Enemies[Quixotic]: Enemies likely to overwhelm you
-- Setting[Time]: Sets the length of time for the scenario
-- Time[Unlimited|Default]: No time limit. Protect home station and hunt and destroy designated enemy station.
-- Time[30min]: Scenario ends in 30 minutes
-- Time[35min]: Scenario ends in 35 minutes
-- Time[40min]: Scenario ends in 40 minutes
-- Time[45min]: Scenario ends in 45 minutes
-- Time[50min]: Scenario ends in 50 minutes
-- Time[55min]: Scenario ends in 55 minutes
-- Time[60min]: Scenario ends in 60 minutes
-- Setting[Goal]: Sets primary goal. Pertinent to timed scenario
-- Goal[Defender|Default]: Protect home station. If timed scenario, victory after time runs out if home station survives.
-- Goal[Hunter]: Protect home station and hunt down designated enemy station. If timed scenario, defeat after time runs out if designated enemy station survives.
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
)";

  static constexpr std::string_view scenario_version = "11.0.2";
  /// The host version the mission was tested with.
  static constexpr std::string_view th_version = "2024.12.08";

  /// A plot slot's step, called with the tick's seconds.
  using Step = void (RavidavuRedodi::*)(double delta);
  /// A set of GM buttons.
  using GMSet = void (RavidavuRedodi::*)();
  using Fleet = std::vector<Entity>;

  explicit RavidavuRedodi(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- settings, constants and state (settings.cpp, globals.cpp) ------------------------------
  void setVariations();
  void setConstants();
  void setGlobals();
  /// `difficulty`: 0.5, 1 or 2 by "Murphy".
  double difficulty() const { return mission.difficultyLevel(); }

  // ---- GM buttons (gm_buttons.cpp) ------------------------------------------------------------
  /// Shows the set in force.
  void mainGMButtons();
  void mainGMButtonsDuringPause();
  void mainGMButtonsAfterPause();
  void GMSpawnsEnemies();

  // ---- ends (ends.cpp) ------------------------------------------------------------------------
  void endStatistics();
  /// Sets `missionVictory`, shows the end statistics and gives the victory.
  void endGame(std::string_view faction);
  void timedGame(double delta);

  // ---- the tick's own steps (tick.cpp) --------------------------------------------------------
  /// The home station's telemetry text, rebuilt while its link stands.
  void updateHomeStationHealth();
  void showHomeStationHealth(Entity p);
  void placeTargetPlatforms();
  void circleWP66();
  void rotateHomeStation();
  void orbitStationAnet();

  // ---- plot 1 and the fleets (opening.cpp, waves.cpp, fleets.cpp, plot2.cpp, plot3.cpp,
  // plot4_upgrades.cpp) ---------------------------------------------------------------------------
  void initialOrders(double delta);
  void setEnemyDefenseFleet(double delta);
  void threadedPursuit(double delta);
  void pressureWaves(double delta);
  // The first steps of plots 2 to 4, which the pursuit step starts.
  void destroyef2(double delta);
  void destroyef3(double delta);
  void destroyef4(double delta);
  /// A fleet of `faction` at the origin whose strengths come as near `strength` as the kinds allow
  /// without passing it: by default danger × `enemy_power` × the players' power, at least 5. The
  /// shape "square", "hexagonal" or "none" (all at the origin); unset, a roll picks one of the
  /// first two.
  Fleet spawnEnemies(double x, double y, double danger = 1, std::string_view faction = "Dizede",
                     std::optional<double> strength = std::nullopt, std::size_t pool_size = 5,
                     std::optional<std::string_view> shape = std::nullopt);
  double playerPower();
  /// Sets `list` (a new group spawned at the apex when none) in the pyramid at `angle` and `radius`
  /// from `obj`, facing it and flying towards it; nothing for a gone object.
  std::optional<Fleet> vectorOn(Entity obj, double danger = 1, std::optional<double> radius = std::nullopt,
                                std::optional<double> angle = std::nullopt, std::optional<Fleet> list = std::nullopt);
  /// A wave's fleet closing on the home station: in a pyramid with matched impulse, or roaming.
  void homeApproach(double danger, const std::string& faction);
  /// A wave's fleet out of a nebula near the ship closest to the target, attacking it; nothing
  /// without such a ship or nebula.
  void nebulaAmbush(double danger, const std::string& faction);

  // ---- the map (map.cpp, stations.cpp) --------------------------------------------------------
  void buildStations();
  std::optional<Entity> placeDHStation(double x, double y, std::string_view name,
                                       std::optional<std::string_view> faction = std::nullopt,
                                       std::optional<std::string_view> size = std::nullopt);

  // ---- terrain (terrain.cpp, moving_terrain.cpp) ----------------------------------------------
  void constructEnvironment();
  void setMovingNebulae();
  void setMovingAsteroids();
  void moveNebulae();
  void moveAsteroids();
  /// The nebula field with its coolant nebulae, then the nebula between home and target.
  void placeNebulae();
  void placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0, double y0);
  void createRandomAsteroidAlongArc(double amount, double x, double y, double distance, double startArc,
                                    double endArcClockwise, double randomize = 0);
  /// Two decorative asteroids beside the asteroid, sized after it.
  void visualAsteroidsBeside(Entity asteroid);

  // ---- warning, wandering artifact (warning.cpp, wandering_artifact.cpp) ----------------------
  void helpfulWarning(double delta);
  void setWormArt();
  void moveWormArt(double delta);
  void wormBirth(double delta);
  void wormBirth2(double delta);
  void wormBirth3(double delta);

  // ---- player ships, crew health, coolant (players.cpp, coolant.cpp) ----------------------------
  void setPlayers();
  /// The crew health check, run every tick after plot 4; the tests and the GM read it.
  CrewHealth& crewHealth() { return crew_health_; }
  void autoCoolant(double delta);
  /// The coolant nebulae's work on one ship, every tick, paused or not.
  void coolantNebulae(Entity p, double delta);
  void getCoolantGivenPlayer(Entity p);
  static ravidavu::PlayerFields& fieldsOf(Entity p);

  // ---- freighter traffic (freighters.cpp) ----------------------------------------------------
  /// One tick of the traffic; a cycle every 6 to 16 seconds.
  void transportPlot(double delta);
  /// A station of `stationList` drawn uniformly once the lost ones are gone from it; none when
  /// none is left.
  std::optional<Entity> randomStation();
  /// The station of a list nearest an object, and the list's other stations.
  using NearStations = tarnholm::NearStations;
  /// The station of `compareStationList` nearest `station` (another call sign than its own) and
  /// the list's other valid stations; lost stations leave `compareStationList` itself.
  NearStations nearStations(Entity station, std::vector<Entity>& compareStationList);
  void incrementPlayerGoods(Entity comms_source, const std::string& goodsType);
  void decrementShipGoods(Entity comms_target, std::string_view goodsType);

  // ---- comms (station_comms.cpp, ship_comms.cpp, undocked_comms.cpp, station_ordnance.cpp) ------
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  /// Refills the missile type, all or nothing, as the station's terms allow the ship.
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  /// The price of one missile for the ship: the station's price times its standing's factor, rounded up.
  int getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon);
  int getServiceCost(Entity comms_target, std::string_view service);
  void commsShip(Entity comms_source, Entity comms_target);
  bool friendlyComms(Entity comms_source, Entity comms_target);
  bool enemyComms(Entity comms_source, Entity comms_target);
  bool neutralComms(Entity comms_source, Entity comms_target);

  // ---- plot 2 (plot2.cpp, warp_jam_line.cpp) -------------------------------------------------
  void easyDelivery(double delta);
  void spinUpgradeStart(double delta);
  void pickSpinGood(double delta);
  void cleanupSpinners(double delta);
  void enemyBaseInfoStart(double delta);
  void warpJamLineStart(double delta);
  void warpJamLineSpring(double delta);
  void warpJamLineRelease(double delta);
  /// The reward of a plot line, to the crew nearest the target enemy station; nobody without one.
  void rewardHunters(double points);

  // ---- plot 3 (plot3.cpp) ---------------------------------------------------------------------
  /// The waits for plot 3's fleets after the first (`destroyef3` waits for the opening's), 2 to 8.
  template <int N>
  void destroyef3v(double delta);
  /// What headquarters learns after each fleet's loss, 1 to 7.
  template <int N>
  void hunterTransition(double delta);

  // ---- the docked menu's mission offers (mission_offers.cpp) -----------------------------
  /// Whether the ship holds at least one of the good.
  static bool holds(Entity ship, std::string_view good);
  /// Takes one of the good from the ship and gives a cargo slot back; false when it holds none.
  static bool handOver(Entity ship, std::string_view good);
  /// The upgrade's reply, while the line is open and the ship lacks it.
  void shipUpgradeReply(Entity comms_source, const ravidavu::ShipUpgrade& upgrade);

  // ---- the home station's deliveries (home_deliveries.cpp) -----------------------------------
  void homeStationEasyDelivery(Entity comms_source, Entity comms_target);
  void homeStationRandomDelivery(Entity comms_source, Entity comms_target);

  // ---- plot 2: the home station's and its stations' offers (home_offers_plot2.cpp) -----------
  void homeStationSpinUpgrade(Entity comms_source, Entity comms_target);
  void homeStationBaseIntelligence(Entity comms_source, Entity comms_target);
  void spinStation(Entity comms_source, Entity comms_target);
  void intelligenceStation(Entity comms_source, Entity comms_target);
  void secondIntelligenceStation(Entity comms_source, Entity comms_target);

  // ---- plot 4 (plot4_upgrades.cpp, plot4_offers.cpp, plot4_lines.cpp, plot4_agent.cpp,
  // plot4_bounty.cpp, plot4_shield_expert.cpp, optional_orders.cpp) ---------------------------
  void randomDelivery(double delta);
  void rotateUpgradeStart(double delta);
  void pickRotateGood(double delta);
  void beamTimeUpgradeStart(double delta);
  void pickBeamTimeGood(double delta);
  void cleanUpBeamTimers(double delta);
  void hullUpgradeStart(double delta);
  void pickHullGood(double delta);
  void cleanUpHullers(double delta);
  void delayef4v2(double delta);
  void destroyef4v2(double delta);
  /// Starts one of the lines still to run, 40 to 120 s from now; with none left plot 4 is over.
  void choooseNextPlot4line();
  void insertAgentDelay(double delta);
  void getAgentStraight(double delta);
  void scanEnemyStation(double delta);
  void insertRunDelay(double delta);
  void insertRun(double delta);
  void resultDelay(double delta);
  void resultDelay2(double delta);
  void straightExecution(double delta);
  void agentDemise(double delta);
  void repairBountyDelay(double delta);
  void repairBounty(double delta);
  void transportRepairTechnician();
  void stationShieldDelay(double delta);
  void visitShieldExpertStation(double delta);
  void meetShieldExportTransport(double delta);
  void meetShieldExportTransportHeartbroken(double delta);
  void giftForBeau(double delta);
  void returnHomeForShields(double delta);
  /// Rebuilds `optionalOrders` from the side plots' reminders.
  void setOptionalOrders();
  // The home station's information replies and the upgrade stations' offers of plot 4, each
  // adding its replies to the docked page being built.
  void homeStationBeamTimeUpgrade(Entity comms_source, Entity comms_target);
  void homeStationRotateUpgrade(Entity comms_source, Entity comms_target);
  void homeStationHullUpgrade(Entity comms_source, Entity comms_target);
  void beamTimeStation(Entity comms_source, Entity comms_target);
  void rotateStation(Entity comms_source, Entity comms_target);
  void hullStation(Entity comms_source, Entity comms_target);
  void shieldExpertBase(Entity comms_source, Entity comms_target);

  // ---- settings -------------------------------------------------------------------------------
  double enemy_power = 1;
  double adverseEffect = 0.995;
  double coolant_loss = 0.99995;
  double coolant_gain = 0.001;
  double timedIntelligenceInterval = 300;
  bool playWithTimeLimit = false;
  double gameTimeLimit = 0;

  // ---- freighter traffic ---------------------------------------------------------------------
  std::vector<Entity> transportList;
  double transportSpawnDelay = 10;
  /// Added to every wait between traffic cycles.
  double missionLength = 1;

  // ---- markers --------------------------------------------------------------------------------
  std::string wfv = "nowhere";
  bool ECS = true;
  bool diagnostic = false;
  GMSet main_gm_set = &RavidavuRedodi::mainGMButtonsDuringPause;

  // ---- mission state --------------------------------------------------------------------------
  ravidavu::GoodsList goodsList;
  bool jump_start = true;
  struct Prod {
    double time;
    bool used;
  };
  std::vector<Prod> recurring_prods;
  double interWave = 280;
  std::vector<Entity> stationList;
  std::vector<Entity> friendlyStationList;
  std::vector<Entity> enemyStationList;
  /// The very list `stationList`, which the end statistics walk.
  std::vector<Entity>& originalStationList = stationList;
  std::vector<std::string> gossipSnippets;
  ShipNamePool player_ship_names;
  int highestConcurrentPlayerCount = 0;
  int setConcurrentPlayerCount = 0;
  int concurrentPlayerCount = 0;
  std::string primaryOrders;
  std::string secondaryOrders;
  std::string optionalOrders;
  /// Set by the home station's rotation upgrade.
  bool homeStationRotationEnabled = false;
  std::optional<std::string> home_station_health;
  double initialOrderTimer = 3;
  int healthCheckCount = 0;

  // ---- plot slots -----------------------------------------------------------------------------
  Step plot1 = nullptr;
  Step plot2 = nullptr;
  Step plot3 = nullptr;
  Step plot4 = nullptr;
  Step plot5 = nullptr;
  Step plot6 = nullptr;
  Step plotW = nullptr;
  std::string plot1name;
  std::string plot5name;
  std::string plotWname;

  // ---- plot 1 and the waves -------------------------------------------------------------------
  std::optional<double> dangerValue;
  double dangerIncrement = 0;
  double waveTimer = 0;
  bool waveSpawned = false;
  std::optional<Fleet> ef2;
  std::optional<Fleet> ef3;
  std::optional<Fleet> ef4;
  std::string enemyDefenseFleets;
  std::string initialOrdersMsg;
  std::optional<bool> missionVictory;
  double playerShipScore = 0;

  // ---- plot 2 ---------------------------------------------------------------------------------
  std::string plot2name;
  std::optional<std::string> easyDeliverGood;
  Entity easyStation;
  bool spinUpgradeAvailable = false;
  bool baseIntelligenceAvailable = false;
  Entity baseInt1;
  Entity baseInt2;
  bool baseInt1Visit = false;
  /// The enemy stations the scout has named, kept once named.
  Entity enemyInt1;
  Entity enemyInt2;
  Entity enemyInt3;

  double easyDeliveryTimer = 0;
  bool easyDeliveryMsg = false;
  bool pickSpinBase = false;
  bool pickSpinGoodBase = false;
  double warpJamLineTimer = 0;
  Entity wjCenter;
  Entity wjP1;
  Entity wjP2;
  Entity wjP3;
  Entity wjP4;

  // ---- plot 3 ---------------------------------------------------------------------------------
  std::string plot3name;
  /// Seconds left before the transition that plot 3 waits on.
  double hunterTransitionTimer = 0;
  /// The enemy bases transitions 3 to 5 reveal, and the sectors they stood in then.
  Entity enemyInt4;
  Entity enemyInt5;
  Entity enemyInt6;
  std::array<std::string, 3> revealedSectors;

  // ---- the map --------------------------------------------------------------------------------
  Entity homeStation;
  Entity targetEnemyStation;
  Entity alderaan;
  double aldx = 0;
  double aldy = 0;
  Entity stationAnet;
  double bhx = 0;
  double bhy = 0;
  /// Each cell's region: 1 to 51, one region a placed object, in the order placed.
  RegionGrid grid;
  double gSize = 0;
  int gp = 1;
  int fb = 1;
  int startingFriendlyStations = 0;
  int startingNeutralStations = 0;
  int startingEnemyStations = 0;

  // ---- terrain --------------------------------------------------------------------------------
  std::vector<Entity> movingNebulae;
  std::vector<Entity> movingAsteroidList;
  std::vector<Entity> coolant_nebula;
  double mid_neb_x = 0;
  double mid_neb_y = 0;

  // ---- the target's platforms -----------------------------------------------------------------
  bool target_platforms_placed = false;
  Entity wp66;
  double wp66_angle = 0;
  Vec2 target_platforms_centre{};

  // ---- warning, timed game, artifact ----------------------------------------------------------
  double helpfulWarningTimer = 0;
  Entity wormArt;
  double wormDelayTimer = 0;
  double wormDelayTimer2 = 0;
  double wormDelayTimer3 = 0;
  double wax = 0;
  double way = 0;

  // ---- plot 2's state that the orders page reads ----------------------------------------------
  std::optional<std::string> plot2reminder;
  Entity spinBase;
  std::string spinGood;
  Entity spinGoodBase;
  int spinReveal = 0;

  // ---- plot 4 ---------------------------------------------------------------------------------
  std::string plot4name;
  /// Plot 4's line on the orders page; none while nothing is asked.
  std::optional<std::string> plot4reminder;
  /// The home station takes the goods it asked for (plots 2 and 4 open it).
  bool homeDelivery = false;
  /// The home station has promised to tell where an upgrade is to be had (plots 2 and 4).
  bool infoPromised = false;
  double randomDeliveryTimer = 0;
  bool randomDeliveryMsg = false;
  std::optional<std::string> randomDeliverGood;
  Entity randomDeliverStation;
  bool rotateUpgradeAvailable = false;
  bool beamTimeUpgradeAvailable = false;
  bool hullUpgradeAvailable = false;
  // Each upgrade line: the station that does it, the good it wants, a station that has that good,
  // how much of that the home station has told (0 to 4), and whether each choice is made.
  Entity rotateBase;
  std::string rotateGood;
  Entity rotateGoodBase;
  int rotateReveal = 0;
  bool pickRotateBase = false;
  bool pickRotateGoodBase = false;
  Entity beamTimeBase;
  std::string beamTimeGood;
  Entity beamTimeGoodBase;
  int beamTimeReveal = 0;
  bool pickBeamTimeBase = false;
  bool pickBeamTimeGoodBase = false;
  Entity hullBase;
  std::string hullGood;
  Entity hullGoodBase;
  int hullReveal = 0;
  bool pickHullBase = false;
  bool pickHullGoodBase = false;
  double plot4delay = 0;
  /// The ambush after the upgrades.
  Fleet ef4v2;
  /// The first steps of the lines still to run.
  std::vector<Step> plot4choices;
  double plot4delayTimer = 0;
  Entity insertEnemyStation;
  double insertRunDelayTimer = 0;
  double resultDelayTimer = 0;
  double resultDelay2Timer = 0;
  double straightExecutionTimer = 0;
  double agentDemiseTimer = 0;
  std::string locationResultMsg;
  Entity hmsBounty;
  /// The ship nearest HMS Bounty at the latest look.
  std::optional<Entity> bountyNearest;
  std::optional<std::string> transportRepairTechnicianButton;
  std::optional<std::string> transportRepairTechnicianButtonPlus;
  Entity shieldExpertStation;
  /// The expert's station's call sign, for the notices after its loss.
  std::string shieldExpertStationName;
  std::optional<Entity> shieldExpertTransport;
  bool beauGift = false;
  bool technicianTransported = false;
  /// The loss of the expert's station has been told.
  bool expertStationLossTold = false;

 private:
  // ---- the map (map.cpp) ------------------------------------------------------------------------
  /// The working state of the one build.
  struct GridBuild;
  /// How the next region's start is chosen.
  enum class NextStart { common, independent, radadir };
  /// Grows the region of `gp` by up to `extra` cells and picks where the next one starts; returns
  /// the cell the object goes on.
  RegionGrid::Cell growAndChoose(GridBuild& build, int extra, NextStart rule);
  Vec2 stationSpot(RegionGrid::Cell cell);
  void placeAlderaan(GridBuild& build);
  void placeBlackHole(GridBuild& build);
  void stockFriendlyStation(Entity station);

  // ---- fleets (fleets.cpp, waves.cpp) -----------------------------------------------------------
  /// Every ship of the fleet travels at the fleet's average forward impulse.
  static void matchImpulse(const Fleet& fleet);
  void spawnClosingFleets(Entity victim);

  // ---- deliveries (home_deliveries.cpp) ---------------------------------------------------------
  /// A line a delivery's reward may open: its caption and the step it puts into its slot.
  struct DeliveryChoice {
    std::string caption;
    Step RavidavuRedodi::*slot;
    Step step;
  };
  /// The reply that hands over one unit of `good` for `reward` and offers the choices, each
  /// answered `check_back`; nothing is given or taken once the good or either side is gone.
  void deliveryReply(const std::string& caption, const std::string& good, int reward, const std::string& thanks,
                     std::vector<DeliveryChoice> choices, std::string_view check_back);

  // ---- the story and goods rows (docked_goods.cpp) ----
  /// Rows 13 to 16 of the docked menu: the station's story, trade, jettison and what goods are.
  void storyAndGoodsOffers(Entity comms_source, Entity comms_target);
  /// How this mission's stations trade goods with a docked ship.
  GoodsTradeDef goodsTrade();

  // ---- mission offers (mission_offers.cpp, home_offers_plot2.cpp) -------------------------------
  /// Rows 10 to 12 of the docked menu: deliveries, promised information, the picked stations.
  void missionOffers(Entity comms_source, Entity comms_target);
  /// The scout's account of the first `count` valid enemy stations, named once and kept.
  void scoutReport(int count);

  // ---- plot 2 (plot2.cpp) -----------------------------------------------------------------------
  /// How many stations at places `first` to `last` of the station list (from 0) still stand.
  std::size_t standingBetween(std::size_t first, std::size_t last) const;
  /// A station drawn by its place from `first` to `last`, drawn again until it stands; one that
  /// stands needs to be there.
  Entity drawStanding(std::size_t first, std::size_t last);

  // ---- station comms (station_comms.cpp, station_ordnance.cpp, station_services.cpp,
  // undocked_comms.cpp) ---------------------------------------------------------------------------
  void addBackToStation();
  /// The station's five missile flags, drawn once, at the first menu that needs them.
  void drawOrdnanceAvailability(Entity station);
  bool stocksAnyOrdnance(Entity station);
  void ordnancePage(Entity comms_source, Entity comms_target);
  /// Whether the station stocks the missile type.
  bool stocks(Entity station, std::string_view type);
  /// The services the station offers docked ships; the undocked page spells one excuse its own way.
  void servicesStatusPage(Entity comms_target, bool undocked);
  void informationPage(Entity comms_source, Entity comms_target);
  /// Where goods are to be had, as heard at the station at the first asking and kept.
  void goodsKnowledgePage(Entity comms_target);
  void diagnosticPage(Entity comms_target);
  void overchargeOffer(Entity comms_source, Entity comms_target);
  void repairOffer(Entity comms_source, Entity comms_target);
  void crewAndCoolantOffers(Entity comms_source, Entity comms_target);
  void telemetryOffer(Entity comms_source, Entity comms_target);
  void ordersPage(Entity comms_source, Entity comms_target);

  // ---- plot 4 (plot4_upgrades.cpp, plot4_offers.cpp, plot4_agent.cpp, plot4_shield_expert.cpp) ----
  /// One upgrade line's state, by the names the mission gives it.
  struct UpgradeLine {
    Entity& base;
    std::string& good;
    Entity& goodBase;
    int& reveal;
    bool& available;
    bool& pickBase;
    bool& pickGoodBase;
  };
  UpgradeLine rotateLine();
  UpgradeLine beamTimeLine();
  UpgradeLine hullLine();
  /// Draws entries from position `first` (1-based) of `list` until one exists and passes `fits`;
  /// none, with a log line naming `what`, after the draws that are allowed.
  std::optional<Entity> drawFrom(const std::vector<Entity>& list, std::size_t first,
                                 const std::function<bool(Entity)>& fits, std::string_view what);
  /// Once, chooses the line's base among the stations holding a good outside `common`.
  bool pickUpgradeBase(const UpgradeLine& line, std::span<const std::string_view> common, std::string_view what);
  /// Once, chooses a good the base lacks and a station that has it, and puts the upgrade on offer.
  bool pickUpgradeGood(const UpgradeLine& line, std::string_view what);
  /// Plot 4 goes on to the ambush after its pause.
  void handOverToAmbush();
  /// Ends a ship upgrade line once every ship has the upgrade.
  void finishShipUpgradeLine(bool ravidavu::PlayerFields::*upgraded);
  void rewardNearTarget();
  /// A page naming where an upgrade is had, and its follow-up questions, each raising `reveal`.
  struct RevealQuestion {
    std::string caption;
    int level = 0;
    std::string answer;
    bool offered = true;
  };
  struct RevealPage {
    int* reveal = nullptr;
    std::string answer;
    RevealQuestion where_base;
    RevealQuestion where_good;
    /// Asked on the page that answers `where_good`.
    RevealQuestion where_good_base;
  };
  void revealPage(const RevealPage& page);
  /// The first valid player ship with the mark.
  std::optional<Entity> shipCarrying(bool ravidavu::PlayerFields::*aboard);
  /// A console message under `key` on a staffed console, its text translated in `context` and
  /// filled with `argument` when one is given.
  struct ConsoleNote {
    std::string_view console;
    std::string_view key;
    std::string_view context;
  };
  void tellConsoles(Entity p, std::span<const ConsoleNote> notes, std::string_view text,
                    std::string_view argument = {});
  /// Before the agent is aboard: the station's loss ends the line once his ship can hear of it.
  bool insertionStationLost();
  /// With the agent aboard: the station's loss is his end.
  bool agentLost();
  void toEveryShip(const std::string& text, std::string_view colour);
  std::string returnHomeReminder();
  /// The expert's freighter, drawn again when the one chosen is gone.
  std::optional<Entity> expertFreighter();
  /// The first ship near enough the expert's freighter, which takes her aboard.
  std::optional<Entity> shipMeetingExpert();

  // ---- freighters (freighters.cpp, ship_comms.cpp) ----------------------------------------------
  /// The wares of a freighter's register at `factor` times their price, each reply keeping the
  /// quantity its page showed.
  void registerPurchases(Entity comms_target, double factor);
  /// The band above 66: trades and purchases from the freighter's comms record.
  void recordTrades(Entity comms_source, Entity comms_target, bool goods_freighter);
  void addBackToShip();

  // ---- coolant (coolant.cpp) --------------------------------------------------------------------
  /// One engine of three, drawn, weakened by `adverseEffect` while the maximum coolant is above 50
  /// and a roll of 1 to 100 is at most 13.
  void coolantEngineRoll(Entity p);

  StationPlacement placement_;
  CpuShipVariants variants_;
  FactionCallSigns call_signs_;
  CrewHealth crew_health_;
};

}  // namespace tarnholm
