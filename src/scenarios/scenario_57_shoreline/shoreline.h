#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/comms_data.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_kit/station_market.h"
#include "libs/mission_kit/terrain_kit.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_57_shoreline/fields.h"

namespace tarnholm {

namespace shoreline {
struct NamedStation;
struct GoodsMission;
}  // namespace shoreline

/// The shoreline defence: waves of enemies of rising strength attack the area around the Diver
/// Uvud headquarters Vaiken, while the crews carry out required and optional missions that the
/// play picks at random or the GM starts. Lost with Vaiken; won once a required mission is done
/// and the three enemy bases are destroyed, or, in the timed game, when the clock runs out with a
/// required mission done and none running.
class Shoreline : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_57_shoreline";
  static constexpr std::string_view kHeader = R"(-- Name: Shoreline
-- Description: Verav of increasingly difficult enemies. Warp capable ship is strongly suggested. At least one required mission and several optional missions. Missions selected at random unless game master intervenes
---
--- Maximum of 8 player ships supported by scenario. More player ships may experience strange results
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
-- Murphy[Very Easy]: Random factors are way more in your favor
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
-- Murphy[Extreme]: Random factors are way more against you
-- Setting[Timed]: Sets whether or not the scenario has a time limit. Default is no time limit
-- Timed[None|Default]: No time limit
-- Timed[45]: Scenario ends in 45 minutes
)";

  static constexpr std::string_view scenario_version = "2.0.4";

  /// A plot slot's step, called with the tick's seconds; slots compare by the step they hold.
  using Step = void (Shoreline::*)(double delta);

  explicit Shoreline(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- settings and constants (settings.cpp) --------------------------------------------------
  void setVariations();
  void setConstants();

  // ---- GM menus and mission starts (gm_menus.cpp, undercut.cpp, stettor.cpp, sporisky.cpp, horizon.cpp,
  // goods_missions.cpp, quantum_artifact.cpp) -----------------------------------------------------
  void mainGMButtons();
  void requiredMissions();
  void optionalMissions();
  void undercutGM();
  void stettorGM();
  void horizonGM();
  void sporiskyGM();
  void beamRangeGM();
  void impulseGM();
  void spinGM();
  void shieldGM();
  void beamDamageGM();
  // The missions' set-up functions and first steps.
  void chooseUndercutBase();
  void chooseSensorBase();
  void chooseSensorParts();
  void chooseTraitorBase();
  void chooseHorizonParts();
  void chooseBeamRangeParts();
  void chooseBeamDamageParts();
  void chooseSpinBaseParts();
  void impulseSpeedParts();
  void undercutOrderMessage(double delta);
  void stettorOrderMessage(double delta);
  void horizonOrderMessage(double delta);
  void traitorOrderMessage(double delta);
  void beamRangeMessage(double delta);
  void impulseSpeedMessage(double delta);
  void spinMessage(double delta);
  void quantumArtMessage(double delta);
  void beamDamageMessage(double delta);
  /// Starts required mission 1 to 4 (Undercut, Stettor, Horizon, Sporisky) or optional mission
  /// 1 to 5 (beam range, impulse, spin, shield, beam damage) where it may still start; false where
  /// it may not.
  bool startRequiredMission(int which);
  bool startOptionalMission(int which);

  // ---- player ships (players.cpp, names.cpp) ----------------------------------------------------
  void setPlayers();
  void setPlayerShipNames();
  /// The mission's player ships are those of slots 1 to 8.
  static constexpr int kSlots = 8;

  // ---- hazards and enemy variants (hazards.cpp, variants.cpp) ---------------------------------
  std::vector<Entity> createRandomAlongArc(const ObjectFactory& object_type, double amount, double x, double y,
                                           double distance, double startArc, double endArcClockwise,
                                           double randomize = 0);
  void createRandomAsteroidAlongArc(double amount, double x, double y, double distance, double startArc,
                                    double endArcClockwise, double randomize = 0);
  void moveBlackHole(double delta);
  void setMovingAsteroids();
  void moveAsteroids(double delta);
  Entity phobosR2(std::string_view enemyFaction);
  Entity adderMk8(std::string_view enemyFaction);
  Entity adderMk7(std::string_view enemyFaction);
  Entity adderMk3(std::string_view enemyFaction);
  std::string randomMineral(std::optional<std::string_view> exclude = std::nullopt);
  std::string randomComponent(std::optional<std::string_view> exclude = std::nullopt);
  std::string szt();
  /// Gives the order to a freshly made ship; where the first player ship counts the ship as
  /// friendly, while the ship is briefly "Independent".
  template <class Order>
  void maskedOrder(Entity ship, Order order) {
    const std::optional<Entity> first = getPlayerShip(-1);
    if (first && first->isValid() && first->isFriendly(ship)) {
      const std::string faction = ship.getFaction().value_or("");
      ship.setFaction("Independent");
      order(ship);
      ship.setFaction(faction);
      return;
    }
    order(ship);
  }

  // ---- named stations (named_stations.cpp, station_terms.cpp) ---------------------------------
  /// Builds the named station of `row` at (`psx`, `psy`) in `stationFaction`.
  Entity placeNamed(const shoreline::NamedStation& row);
  /// The mining stations that the map does not build, at (`psx`, `psy`) in `stationFaction`.
  Entity placeKrak();
  Entity placeKruk();

  // ---- station pool and placement (station_pool.cpp, placement.cpp) ---------------------------
  void populateStationPool();
  struct Picked {
    std::string group;
    Entity station;
  };
  std::optional<Picked> pickStation(std::optional<std::string_view> name = std::nullopt);
  std::optional<Entity> placeStation(std::optional<double> x, std::optional<double> y,
                                     std::optional<std::string_view> name = std::nullopt,
                                     std::optional<std::string_view> faction = std::nullopt,
                                     std::optional<std::string_view> size = std::nullopt);
  bool farEnough(double o_x, double o_y, double obj_dist) const { return terrain.farEnough(o_x, o_y, obj_dist); }
  void placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0, double y0);
  void setStationsFromList();

  // ---- the map (map.cpp) ----------------------------------------------------------------------
  void setStations();

  // ---- the tick and the verdicts (update.cpp, vaiken.cpp, statistics.cpp) ---------------------
  void vaikenStatus(double delta);
  void showGameEndStatistics();

  // ---- call signs and fleets (fleets.cpp) -----------------------------------------------------
  std::string generateCallSign(std::optional<std::string_view> prefix = std::nullopt) {
    return call_signs.generateCallSign(prefix);
  }
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger,
                                   std::string_view enemyFaction = "Radadir");
  double playerPower();

  // ---- ship comms (ship_comms.cpp, freighter_comms.cpp) ---------------------------------------
  /// The dialogue of the mission's CPU ships: a friend's orders or a freighter's talk and trade,
  /// an identified enemy's taunts, and the neutral page.
  void altShipComms(Entity comms_source, Entity comms_target);
  void altFriendlyShipComms(Entity comms_source, Entity comms_target);
  void neutralComms(Entity comms_source, Entity comms_target);
  void friendlyFreighterComms(Entity comms_source, Entity comms_target);
  /// The trade menu of a freighter by its mood, kind and reach; `friendly` keeps the page's
  /// message in the top band and asks a whole price for its destination.
  void freighterTradeMenu(Entity comms_source, Entity comms_target, bool friendly);

  // ---- station comms (station_comms.cpp, station_undocked.cpp, vaiken_upgrades.cpp, research.cpp) ----
  /// The dialogue of every friendly and neutral station: no page for an enemy, a busy page while
  /// enemies are within 5000, else the docked or the undocked menu.
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  bool isAllowedTo(Entity comms_source, Entity comms_target, std::optional<std::string_view> state) const;
  std::string getFriendStatus(Entity comms_source, Entity comms_target) const;
  int getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon) const;
  int getServiceCost(Entity comms_target, std::string_view service) const;
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  /// The mission replies of the docked menu, each at its station while its mission waits for
  /// goods (the research hand-overs, research.cpp), in the order the menu lists them.
  void researchOffers(Entity comms_source, Entity comms_target);
  /// A research hand-over of the docked menu.
  struct Research;
  /// Vaiken's replies for the upgrades on offer.
  void vaikenUpgrades();
  /// The five missile types in the order the dialogues list them.
  std::vector<std::string> missile_types;

  // ---- waves and warnings (waves.cpp) ---------------------------------------------------------
  void monitorWaves(double delta);
  void launchWaves();
  void helpWarn(double delta);
  void waveNear(const std::vector<Entity>& enemyWaveList);

  // ---- freighter traffic (transports.cpp) ----------------------------------------------------
  void transportPlot(double delta);

  // ---- cargo inventory and coolant gathering (cargo_coolant.cpp) ------------------------------
  void cargoInventory(double delta);
  void cargoInventoryGivenShip(Entity p);
  void coolantNebulae(double delta);
  void getCoolantGivenPlayer(Entity p);

  // ---- faction patrols (patrols.cpp) ----------------------------------------------------------
  /// A patrol's leg: the station it heads for and the one it starts from.
  struct PatrolLeg {
    Entity finish;
    Entity start;
  };
  void resetPatrolDelay();
  std::optional<PatrolLeg> pickPatrolPoint(std::string_view faction,
                                           std::optional<Entity> start_station = std::nullopt);
  void addPatrol(double delta);
  void checkPatrol(double delta);
  void checkPatrolDestination(double delta);
  void checkPatrolEnemyProximity(double delta);
  double patrol_delay = 0;
  /// Faction to its patrol's ships, leader and followers; empty while it has none.
  shoreline::Map<std::vector<Entity>> patrol_group;
  /// The factions for which no patrol point could be found.
  shoreline::Map<bool> patrol_depleted;

  /// An entity's fields; for one that is gone, a scratch record that nothing reads back.
  static shoreline::PlayerFields& fieldsOf(Entity ship) { return orScratch(ship.getOrCreate<shoreline::PlayerFields>()); }
  static shoreline::StationFields& stationFieldsOf(Entity station) {
    return orScratch(station.getOrCreate<shoreline::StationFields>());
  }
  static CommsData& record(Entity e) { return orScratch(e.getOrCreate<CommsData>()); }
  template <class T>
  static T& orScratch(T* fields) {
    static T scratch;
    if (fields) return *fields;
    scratch = T{};
    return scratch;
  }

  // ---- settings ------------------------------------------------------------------------------
  bool playWithTimeLimit = false;
  double gameTimeLimit = 0;
  std::optional<double> requiredMissionDelay;
  std::optional<double> clueMessageDelay;
  double enemy_power = 1;
  double difficulty = 1;
  double coolant_loss = 0.99995;
  double coolant_gain = 0.001;
  int waveDelayCountCheck = 30;
  double waveProgressInterval = 0.25;

  // ---- diagnostics (all off) -----------------------------------------------------------------
  bool diagnostic = false;
  bool game_end_statistics_diagnostic = false;
  bool update_loop_diagnostic = false;
  bool optional_mission_loop_diagnostic = false;
  bool distanceDiagnostic = false;
  bool patrol_plot_diagnostic = false;

  // ---- play state and constants ---------------------------------------------------------------
  std::vector<Entity> mission_transport_list;
  std::vector<Entity> transport_list;
  double transport_spawn_delay = 30;
  std::vector<Entity> persistentEnemies;
  int waveDelayCount = 0;
  bool waveInProgress = false;
  double waveProgress = 0;
  double helpWarnDelay = 30;
  double vaiken_damage_timer_interval = 120;
  double vaiken_damage_timer = 120;
  std::string primaryOrders;
  std::string secondaryOrders;
  std::string optionalOrders;
  std::string undercutLocation = "station";
  int requiredMissionCount = 0;
  double optionalMissionDelay = 60;
  /// Player ship type name to the names not yet given; "Leftovers" serves every other type.
  ShipNamePool playerShipNames;

  // ---- mission slots and states ---------------------------------------------------------------
  Step plotR = nullptr;
  Step plotO = nullptr;
  Step plotT = nullptr;
  Step plotB = nullptr;
  Step plotW = nullptr;
  Step plotH = nullptr;
  Step plotCI = nullptr;
  Step plotCN = nullptr;
  Step plotA = nullptr;
  Step patrolPlot = nullptr;
  /// Unset, or "done" once the mission is over or can no longer be done.
  std::optional<std::string> undercutMission;
  std::optional<std::string> stettorMission;
  std::optional<std::string> horizonMission;
  std::optional<std::string> sporiskyMission;
  std::optional<std::string> beamRangePlot;
  std::optional<std::string> impulseSpeedPlot;
  std::optional<std::string> spinPlot;
  std::optional<std::string> quantumArtPlot;
  std::optional<std::string> beamDamagePlot;
  std::optional<std::string> initial_defense_fleet;
  std::optional<std::string> clueMessage;

  // ---- the required missions (undercut.cpp, stettor.cpp, sporisky.cpp, horizon.cpp) ----------
  // Their steps after the first; each mission's state beside them, its handles unset (empty)
  // until chosen.
  void undercutStation(double delta);
  void undercutTransport(double delta);
  void undercutEnemyBase(double delta);
  Entity hideBase;
  std::string hideStationName;
  std::string hideStationSector;
  Entity hideTransport;
  double undercutHelp = 0;
  Entity undercutTarget;
  bool undercutBaseDefense = false;
  std::optional<std::string> undercutRep;

  void stettorStation(double delta);
  void stettorEnemyBase(double delta);
  Entity sensorBase;
  std::string sensorBaseName;
  std::string sensorBaseSector;
  std::optional<std::string> s1part;
  std::optional<std::string> s2part;
  std::optional<std::string> s3part;
  std::optional<std::string> sensorMessage;
  Entity stettorTarget;
  std::optional<std::string> stettorRep;

  void traitorStation(double delta);
  void sporiskyTransport(double delta);
  void sporiskyQuestioned(double delta);
  void sporiskyEnemyBase(double delta);
  Entity traitorBase;
  std::string traitorBaseName;
  std::string traitorBaseSector;
  std::optional<std::string> traitorMessage;
  Entity runTransport;
  Entity sporiskyTarget;
  std::optional<std::string> sporiskyRep;

  void horizonStationDeliver(double delta);
  void horizonScienceMessage(double delta);
  /// The scan buttons' callback: the crew starts the black hole scan.
  void scanBlackHole();
  std::optional<std::string> hr1part;
  std::optional<std::string> hr2part;
  std::optional<std::string> horizonMessage;
  double horizonScanRange = 0;
  Entity phScan;
  double horizonScienceMessageStartTimer = 0;
  std::optional<std::string> horizonConsoleMessage;
  bool scanGrawpButton = false;
  bool scanGrawp = false;
  double elapsedScanTime = 0;
  double elapsedScanTimeHalf = 0;
  double elapsedScanTimeGoal = 0;
  std::optional<std::string> horizonScienceScanButton;
  std::optional<std::string> horizonScienceScanButtonOperations;
  std::optional<std::string> grawp_status_helm;
  std::optional<std::string> grawp_status_tactical;
  std::optional<std::string> grawp_status_science;
  std::optional<std::string> grawp_status_operations;
  std::optional<std::string> horizonRep;

  // ---- the freighter hand-offs of the required missions (freighter_handoffs.cpp) --------------
  /// Adds the hand-offs for which the hailed freighter qualifies, the informant's and the spy's;
  /// the end of every freighter's trade menu.
  void neutralFriendlyFreighterComms(Entity comms_source, Entity comms_target);
  /// Unset, then "aboard ship" once the spy was bought.
  std::optional<std::string> sporiskyLocation;
  /// The goods that the spy's keepers take, fixed when first asked.
  std::optional<std::string> as1part, as2part, as3part;

  // ---- the optional missions (goods_missions.cpp, quantum_artifact.cpp) -----------------------
  void beamRangeUpgrade(double delta);
  void beamDamageUpgrade(double delta);
  void spinUpgrade(double delta);
  void impulseSpeedPartMessage(double delta);
  void impulseSpeedUpgrade(double delta);
  void quantumRetrieveArt(double delta);
  void quantumDeliverArt(double delta);
  std::optional<std::string> br1part, br2part, br3part;
  std::optional<std::string> bd1part, bd2part, bd3part;
  std::optional<std::string> sp1part, sp2part, sp3part;
  std::optional<std::string> is1part, is2part;
  Entity spinBase;
  Entity morrisonBase;
  std::string morrisonBaseName;
  std::string morrisonBaseSector;
  Entity artQ;
  double quantumArtHintDelay = 0;
  std::optional<std::string> quantumArtHint;
  /// The upgrades on offer at Vaiken; never withdrawn.
  bool beamRangeUpgradeAvailable = false;
  bool beamDamageUpgradeAvailable = false;
  bool spinUpgradeAvailable = false;
  bool impulseSpeedUpgradeAvailable = false;
  bool shieldUpgradeAvailable = false;
  std::optional<std::string> beamRangeRep;
  std::optional<std::string> beamDamageRep;
  std::optional<std::string> spinRep;
  std::optional<std::string> impulseSpeedRep;

  // ---- the map ---------------------------------------------------------------------------------
  std::optional<std::string> stationFaction;
  std::optional<std::string> stationSize;
  double psx = 0;
  double psy = 0;
  std::vector<Entity> stationList;
  std::vector<Entity> transport_station_list;
  std::vector<Entity> defensive_station_list;
  int friendlyStations = 0;
  int neutralStations = 0;
  int totalStations = 0;
  Entity art1;
  Entity art2;
  Entity art3;
  double ganaldaAngle = 0;
  double ticAngle = 0;
  std::vector<Entity> coolant_nebula;
  Entity alderaan;
  Entity grawp;
  std::vector<Entity> movingAsteroidList;
  /// The pool's groups to station name to record; unset until the first pick.
  std::optional<shoreline::Map<shoreline::Map<CommsData>>> station_pool;
  std::vector<std::string> station_priority;

  // The named stations, each set once by its placer.
  Entity stationVaiken, stationZefram, stationBrasseth, stationMudd, stationAlcaleica, stationCalifornia,
      stationOutpost15, stationOutpost21, stationValero, stationVactel, stationArcher, stationHollin, stationCavor,
      stationEmory, stationVeloquan, stationBarclay, stationDanrick, stationRipley, stationDeckard, stationConnor,
      stationAnderson, stationQuellan, stationTolvery, stationNefatha, stationScience4, stationSpeculation4,
      stationTiberius, stationResearch11, stationFreena, stationOutpost33, stationLando, stationKomov,
      stationScience2, stationPrefect, stationOutpost7, stationOrgana, stationGrap, stationGrup, stationOutpost8,
      stationScience7, stationCyrus, stationCalvin, stationGanalda, stationEmpok, stationTic;
  // The mining stations that the map leaves out, set by their placers when called.
  Entity stationKrak, stationKruk;

  // ---- waves -----------------------------------------------------------------------------------
  int waveSize = 0;
  std::vector<Entity> wave1list, wave2list, wave3list, wave4list;
  int waveEnemyCount = 0;
  double waveCheckDelay = 0;

  /// The mission's call signs: a letter and a running number.
  FactionCallSigns call_signs{*this, mission};
  /// The occupied areas that placements keep clear of (`place_space`).
  TerrainKit terrain;

 private:
  // The station dialogue's pages (station_comms.cpp, station_undocked.cpp).
  void addBackToStation();
  void ordersPage();
  void stationInformationPage(Entity comms_target);
  void ordnancePage(Entity comms_source, Entity comms_target);
  void informationPage(Entity comms_source, Entity comms_target);
  /// The market pages over the hailing ship's hold, their "Back" being `back`.
  StationMarketDef marketDef(std::function<void()> back);
  // The ship dialogue's pages (ship_comms.cpp, freighter_comms.cpp).
  void addBackToShip();
  std::string freighterDestination(Entity freighter);
  void luxuryTrades(Entity comms_target);
  /// A reply per good the freighter has for sale, at its price times `factor`.
  void freighterPurchases(Entity comms_target, double factor);

  /// Whether the station's terms say it has missiles of the type.
  static bool stocksWeapon(const CommsData& terms, std::string_view type);
  /// The goods of the hand-over, one of each held by a ship that has not delivered yet; none
  /// otherwise (research.cpp).
  std::optional<std::vector<std::string>> researchGoods(Entity ship, const Research& research) const;
  void provideResearch(Entity ship, const Research& research);

  /// Removes the GM button `caption` of the mission menus.
  void removeMissionButton(std::string_view caption);
  void pickRequiredMission(bool timed);
  void pickOptionalMission();
  void updateTimedGame(double delta);
  void updateUntimedGame(double delta);
  void showGameTimer();
  /// The enemy bases that still exist.
  int enemyBasesLeft() const;
  /// Adds `good` to whichever of the pair sells none of it.
  void sharePairGood(Entity first, Entity second, std::string_view good, int quantity, int cost_lo, int cost_hi);
  void placeArtifacts();
  void placeEnemyBases();
  void placeNebulae();
  /// The first point at a random bearing and distance from the origin, the search radius growing
  /// from 100000 by 1000 a try, that keeps `clearance` clear; bounded, with a line in the log.
  Vec2 widenedSpot(double clearance, std::string_view what);
  /// A button's callback that acts on the ship in `slot` when pressed, if there is one.
  std::function<void()> forSlot(int slot, void (Shoreline::*action)(Entity));
  /// Counts the patrol delay down; once it runs out, reloads it and puts `addPatrol` in the slot.
  bool patrolDelayRunsOut(double delta);
  /// The patrol's leader; sets `pruned` when a destroyed ship was pruned on the way.
  std::optional<Entity> patrolLeader(std::vector<Entity>& group, bool& pruned);

  // What the missions share (mission_frame.cpp).
  /// Murphy at Normal or below: the briefings name sectors and give hints.
  bool easierLevel() const { return difficulty <= 1; }
  /// Logs `text` in magenta on every player ship.
  void toAllPlayers(std::string_view text);
  /// The player ship nearest to `target`, the earlier slot on equal distances; none without one.
  std::optional<Entity> closestPlayerShip(Entity target);
  /// The existing entry of the mission transports farthest from `from`, the earlier on equal
  /// distances; an empty handle when none exists.
  Entity farthestMissionTransport(Entity from) const;
  /// The station's call sign; a named station's own even once it is destroyed.
  std::string stationCallSign(Entity station) const;
  /// Chooses `chosen`, while unset, as the mission freighter farthest from `from`; false, leaving
  /// it unset, while no mission freighter exists, so that the crew is told once one does.
  bool chooseMissionFreighter(Entity& chosen, Entity from) const;
  /// The first of `bases` that exists; an empty handle when none does.
  static Entity firstExisting(std::initializer_list<Entity> bases);
  /// The first existing station of `order`, the last one taken without a test.
  Entity firstStanding(std::span<Entity Shoreline::* const> order) const;
  /// Doubles the ship's most impulse speed.
  static void doubleImpulse(Entity ship);
  /// Ends the running required or optional mission, won or lost: its state "done", its slot
  /// cleared, its GM button gone.
  void endMission(Step Shoreline::*slot, std::optional<std::string>& state, std::string_view button);
  /// A required mission won: counted, its orders cleared, `reward` paid once through the first
  /// player ship, then ended.
  void winRequiredMission(std::optional<std::string>& state, std::optional<std::string>& rep, double reward,
                          std::string_view button);
  /// Pays `amount` to the first player ship unless `rep` says it was paid; marks it paid.
  void rewardOnce(std::optional<std::string>& rep, double amount);

  // The informant's freighter (undercut.cpp).
  /// A good drawn from the common goods other than the informant's payments.
  std::string replacementGood();
  /// Stocks one unit of a replacement good at a drawn price, in place of any stock of that good.
  void addReplacementGood(CommsData& data);
  /// Takes the informant's payments out of his freighter's stock, so that none can be bought there.
  void stockInformantFreighter();
  /// The hull is worn or a shield segment is below half.
  static bool needsHelp(Entity ship);

  // The black hole scan (horizon.cpp).
  /// The orders to bring Emory its goods, and the step that waits for them.
  void bringHorizonGoods();
  void completeBlackHoleScan();

  // The freighter hand-offs (freighter_handoffs.cpp).
  void informantGreets(Entity comms_source, Entity comms_target);
  /// Pays the informant with one `good`, unless another ship paid first or the good is gone.
  void payInformant(Entity payer, std::string_view good);
  void spyOffered(Entity comms_source, Entity comms_target);
  /// Buys the spy with one `good`, the `which`th of her keepers' prices, unless she was bought.
  void buySpy(Entity payer, const std::string& good, std::size_t which);

  // The goods missions (goods_missions.cpp).
  /// The waiting step of a goods mission: won once a ship that delivered its goods is docked at
  /// its station, lost with the station.
  void waitForGoods(const shoreline::GoodsMission& goods, double delta);
  /// Sets the optional orders and sends the request to every crew, with its hint on easier levels.
  void sendGoodsRequest(std::string_view orders, const std::string& request, std::string_view hint);

  /// Ganalda's distance from the origin, and the nebulae of the field that the map has made so far.
  double ganalda_reach_ = 0;
  std::vector<Entity> nebula_field_;
};

}  // namespace tarnholm
