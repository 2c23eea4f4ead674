#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/region_grid.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_56_carrierTurret/fields.h"

namespace tarnholm {

/// A player carrier and two player fighters docked with it seek out one designated Vedodoza
/// station on a map grown anew for every game, under enemy pressure that rises wave by wave; with
/// a time limit the Vedodoza win when it passes.
class CarrierFighters : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_56_carrierTurret";
  static constexpr std::string_view kHeader = R"(-- Name: Carrier and Fighters
-- Description: Three player ships: a carrier and two fighters docked with the carrier. Objective: search out and destroy the designated enemy station. Use the carrier to travel long distances. Fighters have automatic coolant and repair management. Carrier provides energy and hull repair to fighters. The scenario randomizes the terrain and the mini mission order for each run.
---
--- Version 2 (formerly entitled Carriers and Turrets)
-- Type: Mission
-- Setting[Enemies]: Configures strength and/or number of enemies in this scenario
-- Enemies[Very Easy]: The least number of or the weakest enemies
-- Enemies[Easy]: Fewer or weaker enemies
-- Enemies[Normal|Default]: Normal number or strength of enemies
-- Enemies[Hard]: More or stronger enemies
-- Enemies[Extreme]: Much stronger, many more enemies
-- Enemies[Quixotic]: Insanely strong and/or inordinately large numbers of enemies
-- Setting[Murphy]: Configures the perversity of the universe according to Murphy's law
-- Murphy[Very Easy]: Random factors are very much in your favor
-- Murphy[Easy]: Random factors are more in your favor
-- Murphy[Normal|Default]: Random factors are normal
-- Murphy[Hard]: Random factors are more against you
-- Setting[Timed]: Configures whether or not the scenario has a time limit
-- Timed[None|Default]: Game has no time limit
-- Timed[1]: Game has a 1 minute time limit (used for testing)
-- Timed[30]: Game has a 30 minute time limit
-- Timed[60]: Game has a 60 minute time limit
-- Timed[90]: Game has a 90 minute time limit
-- Setting[Carrier]: Configures the carrier deployed as a player ship
-- Carrier[Random|Default]: A carrier type will be selected at random
-- Carrier[Benedict]: The carrier deployed will be of type Benedict with a jump drive
-- Carrier[Kiriya]: The carrier deployed will be of type Kiriya with a warp drive
-- Carrier[Saipan]: The carrier deployed will be of type Saipan with a jump drive
-- Setting[Fighter1]: Configures the first fighter type deployed as a player ship
-- Fighter1[Random|Default]: Fighter 1 type will be selected at random
-- Fighter1[Striker]: Fighter 1 will be of type Striker
-- Fighter1[Formax]: Fighter 1 will be of type Formax
-- Fighter1[Foil]: Fighter 1 will be of type Foil
-- Setting[Fighter2]: Configures the second fighter type deployed as a player ship
-- Fighter2[Random|Default]: Fighter 2 type will be selected at random
-- Fighter2[ZX-Lindworm]: Fighter 2 will be of type ZX-Lindworm
-- Fighter2[MP52 Hornet]: Fighter 2 will be of type MP52 Hornet
-- Fighter2[Red Jacket]: Fighter 2 will be of type Red Jacket
)";

  /// A plot step, called with the tick's seconds.
  using Step = carrier::Step;
  using PlayerFields = carrier::PlayerFields;

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  // ---- frame (carrier_fighters.cpp, settings.cpp, globals.cpp) --------------------------------
  void setConstants();
  void setGlobals();
  void setVariations();
  /// Where the carrier group starts: the origin, moved 1600 from the first object within 1500
  /// until none is near.
  Vec2 startPoint();
  /// A good's display name.
  std::string goodDesc(std::string_view good);

  // ---- player ships (players.cpp, carrier_group.cpp, crew_health.cpp) -------------------------
  void createCarrierGroup(Vec2 start);
  Entity makeFighter(std::string_view type);
  void addShieldButton(Entity p);
  void setPlayers();
  std::optional<Entity> farthestPlayerFrom(Entity obj) const;
  /// The crew check of the kit as this mission runs it: every five seconds, the chance halved
  /// for the last crew member, no crew revived, and beams that reach 1 or less left out.
  CrewHealthDef crewHealthDef();
  /// The ship's record, made on first use.
  static PlayerFields& fieldsOf(Entity p) { return *p.getOrCreate<PlayerFields>(); }
  /// The console lines of one ship: its name tag and, where it has one, its tube sizes.
  void showConsoleLines(Entity p);
  /// One letter a tube of a known size, in tube order: "S", "M" or "L".
  static std::string tubeSizes(Entity p);

  // ---- enemies (fleets.cpp) --------------------------------------------------------------------
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger = 1,
                                   std::string_view enemyFaction = "Radadir");
  double playerPower();

  // ---- GM (gm_buttons.cpp) ---------------------------------------------------------------------
  void setGMButtons();
  void mainGMButtonsDuringPause();
  void mainGMButtonsAfterPause();
  void GMSelectPlot();
  void GMSpawnsEnemies();

  // ---- the map (map.cpp, stations.cpp, terrain.cpp) --------------------------------------------
  void buildStations();
  /// The cells the next station may start from, by the rule of its group.
  std::vector<RegionGrid::Cell> nextStartCandidates(RegionGrid::Cell start, int gp, int fb, bool rule_a,
                                                    bool rule_b);
  std::optional<Entity> placeCTStation(double x, double y, std::string_view name,
                                       std::optional<std::string_view> faction = std::nullopt,
                                       std::optional<std::string_view> size = std::nullopt);
  void createRandomAsteroidAlongArc(double amount, double x, double y, double distance, double startArc,
                                    double endArcClockwise, double randomize = 0);
  void placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0, double y0);
  std::optional<Entity> randomStation();
  using NearStations = tarnholm::NearStations;
  NearStations nearStations(Entity obj, std::vector<Entity>& list);
  std::optional<Entity> randomNearStation5(Entity obj);
  void setMovingAsteroids();
  void moveAsteroids();

  // ---- the end (ends.cpp) ----------------------------------------------------------------------
  void endStatistics();
  /// The rank for a rank value, as the end page names it.
  static std::string_view rankFor(double value, bool victorious);

  // ---- enemy pressure (pressure.cpp, stage2_missions.cpp, rescue_mission.cpp, stage3_missions.cpp,
  // tractor_mission.cpp) and the stages' fleet steps (stages.cpp) ---------------------------------
  void initialOrders(double delta);
  void setEnemyDefenseFleet(double delta);
  void threadedPursuit(double delta);
  void pressureWaves(double delta);
  void destroyef2(double delta);
  void destroyef3(double delta);
  void destroyef4(double delta);
  // The stage missions, whose identities the plot lists and the GM's choice hold.
  void upgradeShipSpin(double delta);
  void locateTargetEnemyBase(double delta);
  void rescueDyingScientist(double delta);
  void upgradeBeamDamage(double delta);
  void tractorDisabledShip(double delta);
  void addTubeToShip(double delta);

  // ---- cargo between the carrier and its fighters (cargo.cpp) -----------------------------------
  /// The keys, orders and button state of one fighter's cargo buttons.
  struct CargoRoute;
  void cargoTransfer();
  void updatePlayerInventoryButton(Entity p);
  std::string playerShipCargoInventory(Entity p);
  // The keys of the cargo buttons while they are shown, and the goods of an open goods menu.
  std::optional<std::string> bladeTransferButton;
  std::optional<std::string> bladeTransferButtonOp;
  std::optional<std::string> pointTransferButton;
  std::optional<std::string> pointTransferButtonOp;
  std::optional<std::string> carrier2bladeTransferButton;
  std::optional<std::string> carrier2bladeTransferButtonOps;
  std::optional<std::string> carrier2pointTransferButton;
  std::optional<std::string> carrier2pointTransferButtonOps;
  std::optional<std::vector<std::string>> carrier2bladeTransferButtonList;
  std::optional<std::vector<std::string>> carrier2pointTransferButtonList;

  // ---- the do-not-push button (do_not_push.cpp) -------------------------------------------------
  void doNotPush(double delta);
  void pushed();
  /// The warp jammer of the trap, once it is sprung.
  Entity sealed;

  // ---- mission conversations at stations (conversations.cpp) -----------------------------------
  /// One talk: when the station offers it to the hailing ship, and the replies it adds then.
  struct MissionConversation;
  /// Adds every talk the station offers the hailing ship now; the station menus call it.
  void missionConversations(Entity comms_source, Entity comms_target);
  bool tractorEquipmentOffered(Entity ship, Entity station) const;
  void tractorEquipmentTalk(Entity ship, Entity station);
  bool extraTubeOffered(Entity ship, Entity station) const;
  void extraTubeTalk(Entity ship, Entity station);
  bool beamDamageOffered(Entity ship, Entity station) const;
  void beamDamageTalk(Entity ship, Entity station);
  bool spinScientistOffered(Entity ship, Entity station) const;
  void spinScientistTalk(Entity ship, Entity station);
  bool informantOffered(Entity ship, Entity station) const;
  void informantTalk(Entity ship, Entity station);
  bool spinUpgradeOffered(Entity ship, Entity station) const;
  void spinUpgradeTalk(Entity ship, Entity station);

  // ---- traffic and station defence (traffic.cpp, defence.cpp) ----------------------------------
  void transportPlot();
  void friendlyDefense();

  // ---- the second stage (stage2_missions.cpp, rescue_mission.cpp) ------------------------------
  void chooseNextPlot2line(double delta);
  void betweenPlot2fleet();
  void spinScientist(double delta);
  void friendlyClue(double delta);
  void getSickScientist(double delta);
  void deliverSickScientist(double delta);
  void keyToArtifact(double delta);
  void recoverHullArtifact(double delta);
  void scientistDies();
  void installAutoHullRepair();
  void repairHull();

  // ---- the third stage (stage3_missions.cpp, tractor_mission.cpp) ------------------------------
  void chooseNextPlot3line(double delta);
  void betweenPlot3fleet();
  void tubeOfficer(double delta);
  void beamPhysicist(double delta);
  void confirmRescue(double delta);
  void awaitingTractor(double delta);
  void awaitRepairs(double delta);
  void connectTractor();
  void enableTractorOn();
  void disableTractorOn();
  void enableTractorOff();
  void disableTractorOff();
  void simulateTractorOn();
  void simulateTractorOff();

  // ---- the stages' mission stations and parts (mission_stations.cpp) ---------------------------
  /// A standing station of `stationList`, neither friendly nor enemy to the first active player
  /// ship, drawn uniformly; nothing when there is none.
  std::optional<Entity> drawNeutralStation();
  /// The same among the stations friendly to it.
  std::optional<Entity> drawFriendlyStation();
  /// One of `goods` that some standing station has in stock, drawn uniformly; nothing when none is.
  std::optional<std::string> chooseStockedPart(std::span<const std::string_view> goods);

  // ---- ship comms (ship_comms.cpp) ---------------------------------------------------------------
  void commsShip(Entity comms_source, Entity comms_target);
  void commsDefendShip(Entity comms_source, Entity comms_target);
  void friendlyComms(Entity comms_source, Entity comms_target);
  void neutralComms(Entity comms_source, Entity comms_target);
  void freighterComms(Entity comms_source, Entity comms_target);

  // ---- station comms (station_comms.cpp, station_goods.cpp, station_undocked.cpp, replacements.cpp)
  /// The stations' dialogue and the target of every "Back": the merged terms, then the refusal of
  /// an enemy, the page of a station under attack, or the docked or undocked menu.
  void commsStation(Entity comms_source, Entity comms_target);
  void handleDockedState(Entity comms_source, Entity comms_target);
  void handleUndockedState(Entity comms_source, Entity comms_target);
  void handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon);
  /// The optional orders from the stage lines' reminders.
  void setOptionalOrders();
  // Replacement ships, made at the station's position in place of the lost ones.
  void respawnFighter1(Entity station);
  void respawnFighter2(Entity station);
  void respawnCarrier(Entity station);

  // ---- the command log (command_log.cpp, announcements.cpp) ------------------------------------
  using CommandLogEntry = carrier::CommandLogEntry;
  /// Builds the queue at its first run, then hails every active ship with each entry that is due,
  /// whose trigger step its slot holds, as soon as the ship's comms are free.
  void missionMessages();
  /// Appends an entry to the queue; it reaches the ships once due (and triggered).
  void queueMessage(CommandLogEntry entry);
  /// The queue's entry of that name, to rewrite its texts; null without one.
  CommandLogEntry* commandLogEntry(std::string_view name);
  void addCommandLogButton(Entity p);
  /// Lists what reached the ship, by the time it did, on the console ("Relay", "Operations").
  void showPlayerCommandLog(Entity p, std::string_view console);
  /// The opening orders: the harassment, the target named twice, and the home station.
  std::string openingOrders(std::string_view context);
  // The announcements with which the side lines open, in the words the plot steps log too (the
  // clue's as the command log words it, with its full stop).
  std::string spinIntroduction(std::string_view context, std::string_view station, std::string_view sector);
  std::string clueIntroduction(std::string_view station, std::string_view sector);
  std::string medicalEmergency(std::string_view context, std::string_view station, std::string_view sector,
                               std::string_view doctor);
  std::string tubeIntroduction(std::string_view context, std::string_view station, std::string_view sector);
  std::string beamIntroduction(std::string_view context, std::string_view station, std::string_view sector);

  std::vector<CommandLogEntry> command_log;
  /// Who hails with the messages: a copy of the station list made at the first run, and the one
  /// in use until it is destroyed.
  std::vector<Entity> message_stations;
  Entity selected_message_station;

  // ---- globals -----------------------------------------------------------------------------------
  bool ECS = true;
  bool diagnostic = false;
  bool mission_diagnostic = false;
  bool fleet_id_diagnostic = false;
  std::string wfv;

  double enemy_power = 1;
  double difficulty = 1;
  double rep_bump = 20;
  bool playWithTimeLimit = false;
  double gameTimeLimit = 0;

  std::vector<std::string> commonGoods;
  std::vector<std::string_view> transport_factions;

  int mission_milestones = 0;
  double interWave = 280;
  std::vector<Entity> stationList;
  std::vector<Entity> friendlyStationList;
  std::vector<Entity> enemyStationList;
  ShipNamePool player_ship_names_for;

  std::string primaryOrders;
  std::string optionalOrders;
  std::vector<Entity> transportList;
  double transportSpawnDelay = 30;
  double healthCheckTimerInterval = 5;
  double initialOrderTimer = 0;

  double startx = 0;
  double starty = 0;
  std::string carrier_template;
  std::string fighter_template;
  std::string fighter_template_2;
  Entity playerCarrier;
  Entity playerBlade;
  Entity playerPoint;
  std::vector<Entity> movingAsteroidList;

  // The map's grid, kept for a look at its regions, and the side of its cells.
  RegionGrid grid;
  double gSize = 0;
  // The map's stations and counts.
  Entity homeStation;
  Entity targetEnemyStation;
  double mnx = 0;
  double mny = 0;
  int startingFriendlyStations = 0;
  int startingNeutralStations = 0;
  int startingEnemyStations = 0;
  Entity spinScientistStation;
  Entity friendlyClueStation;
  Entity scientistStation;
  Entity addTubeStation;
  Entity tractorStation;
  Entity doctorStation;
  Entity beamDamageStation;
  /// The Independent stations as placed.
  std::vector<Entity> independentStationList;

  // The plot slots, the name of the step each last ran, and the missions not yet drawn.
  Step plot1 = nullptr;
  Step plot2 = nullptr;
  Step plot3 = nullptr;
  Step plot4 = nullptr;
  std::string plot1name;
  std::string plot2name;
  std::string plot3name;
  std::string plot4name;
  std::vector<Step> plot2choices;
  std::vector<Step> plot3choices;
  std::optional<bool> missionVictory;

  // The GM's plot captions (each cleared once used) and queued missions.
  std::optional<std::string> GMStartPlot2upgradeShipSpin;
  std::optional<std::string> GMStartPlot2locateTargetEnemyBase;
  std::optional<std::string> GMStartPlot2rescueDyingScientist;
  std::optional<std::string> GMStartPlot3upgradeBeamDamage;
  std::optional<std::string> GMStartPlot3tractorDisabledShip;
  std::optional<std::string> GMStartPlot3addTubeToShip;
  Step nextPlot2 = nullptr;
  Step nextPlot3 = nullptr;

  // The pressure.
  bool initialOrdersMsg = false;
  bool enemyDefenseFleets = false;
  std::optional<std::vector<Entity>> ef2;
  std::optional<std::vector<Entity>> ef3;
  std::optional<std::vector<Entity>> ef4;
  double waveTimer = 0;
  std::optional<double> dangerValue;
  double dangerIncrement = 0.2;

  // The freighter traffic.
  std::optional<double> transport_spawn_time;

  // The stage missions.
  /// A station's call sign and sector as they were when a mission chose it, for texts after its loss.
  struct StationMark {
    std::string call_sign;
    std::string sector;
  };
  std::optional<std::string> plot2reminder;
  std::optional<std::string> plot3reminder;
  double plot2DelayTimer = 0;
  double plot3DelayTimer = 0;
  bool spinUpgradeAvailable = false;
  std::optional<double> scientistDeathTimer;
  std::optional<double> scientistRecoveryTimer;
  StationMark scientistStationMark;
  StationMark doctorStationMark;
  Entity playerWithScientist;
  Entity hullArtifact;
  Entity playerWithAutoHullRepair;
  int repairHullUses = 0;
  std::optional<std::string> repairHullButton;
  std::optional<std::string> repairHullButtonPlus;
  std::string tubePart;
  std::string beamPart1;
  std::string beamPart2;
  Entity tractorShip;
  std::optional<Entity> repairStation;
  std::optional<double> confirmRescueTimer;
  std::optional<double> repairDelayTimer;
  bool tractorInstalled = false;
  bool bringCloser = false;
  std::optional<std::string> tractorPlayerDockMsg;
  std::optional<std::string> tractorOnButton;
  std::optional<std::string> tractorOnButtonTac;
  std::optional<std::string> tractorOffButton;
  std::optional<std::string> tractorOffButtonTac;
  std::optional<std::string> tractorIntegrationButton;
  std::optional<std::string> tractorIntegrationButtonPlus;
  std::string tractorShipName;
  StationMark tractorStationMark;

 private:
  void raiseDefenseFleet(Entity station);
  void defenderDecision(Entity ship, Entity station, double now);
  /// A "Back" reply that shows the page again.
  void shipBack(void (CarrierFighters::*page)(Entity, Entity));
  void luxuryTrades(Entity comms_source, Entity comms_target);
  /// One reply per good in stock at its cost times `factor`.
  void freighterPurchases(Entity comms_target, double factor, bool with_back, bool top_band);
  void cargoList(Entity comms_target);
  // The talks' pages and upgrades (conversations.cpp).
  void backToStation();
  bool fitExtraTube(Entity ship, Entity station);
  void upgradeBeams(Entity ship, Entity station);
  void spinResearchPage(Entity ship);
  void informantNewsPage(Entity station);
  // The cargo routes' shared steps (cargo.cpp).
  void fighterCargoOffer(const CargoRoute& route);
  void carrierCargoOffer(const CargoRoute& route);
  void openCargoMenu(const CargoRoute& route);
  void closeCargoMenu(const CargoRoute& route);
  void removeGoodButtons(const CargoRoute& route, const std::vector<std::string>& goods);
  void carrierUnitToFighter(const CargoRoute& route, std::string_view good);
  void fighterLoadToCarrier(const CargoRoute& route);
  /// One wave of the pressure: its groups, each by its own draws.
  void sendWave();
  /// Runs the step the slot holds now, if any.
  void runSlot(Step CarrierFighters::*slot, double delta);
  /// Gives `rep_bump` through the ship, or through the first player ship when none is named.
  void reputationBump(std::optional<Entity> through = std::nullopt);
  /// Takes at most one destroyed ship out of the fleet; true once the fleet is empty.
  static bool fleetGone(std::vector<Entity>& fleet);
  /// The main set that is shown now.
  void mainGMButtons();
  void addPlotButton(std::optional<std::string>& caption, Step mission_step, int stage, std::string_view gone);

  // The stage missions' shared steps (stage_missions.cpp).
  /// The colour in which headquarters' entries stand in the ships' logs.
  static constexpr std::string_view kHeadquarters = "Magenta";
  /// The text in every active player ship's log.
  void logToPlayers(std::string_view text, std::string_view colour);
  /// Queues a command-log entry (method "hail"): due once `time` has passed and, with a trigger,
  /// only while a plot slot holds that step.
  void addCommandLogEntry(std::string name, std::string long_text, std::string short_text, double time,
                          Step trigger);
  /// New texts for the queued entry of that name.
  void rewriteCommandLogEntry(std::string_view name, std::string long_text, std::string short_text);
  /// The fleet that follows a mission, sent at the active ship nearest the target, which earns the
  /// bump; none without such a ship.
  std::vector<Entity> betweenMissionsFleet(std::string_view tag);
  /// The mission the GM queued, else one drawn from `choices`, taken out of them; nullptr when
  /// none is left.
  Step drawMission(std::vector<Step>& choices, Step& queued);
  static StationMark markOf(Entity station);
  /// Draws a new friendly or neutral station into `station`; false, with a line in the log, when
  /// none is left, and the mission that needs it gives up.
  bool redrawStation(Entity& station, bool friendly, std::string_view needed_by);
  /// What the crews are told when a mission's person has moved to another station.
  struct MoveNotice {
    std::string_view entry;
    std::string_view log;
    std::string_view long_text;
    /// Also the entry's short text.
    std::string_view reminder;
    Step trigger = nullptr;
  };
  /// The ships' logs, the stage's reminder and a command-log entry name the station moved to.
  void announceMove(Entity station, const MoveNotice& notice, std::optional<std::string>& reminder);
  /// The repair buttons under the keys and captions of the uses left.
  void addRepairHullButtons();
  /// The tractor mission's end without reward: the buttons go and the next fleet comes.
  void giveUpTractor();

  StationPlacement placement_{*this, mission};
  std::optional<CrewHealth> crew_health_;
  FactionCallSigns call_signs_{*this, mission};
  /// The main GM set in force: during pause until the first running tick.
  void (CarrierFighters::*main_gm_set_)() = nullptr;
  bool running_ = false;

  // Station comms helpers.
  void ordersPage();
  void ordnancePage(Entity comms_source, Entity comms_target);
  void replacementOffers(Entity comms_source, Entity comms_target);
  void tradePage(Entity comms_source, Entity comms_target);
  void buyGood(Entity comms_source, Entity comms_target, const std::string& good);
  void tradeGood(Entity comms_source, Entity comms_target, std::string_view offer, const std::string& good);
  void jettisonPage(Entity comms_source, bool with_back);
  void informationPage(Entity comms_source, Entity comms_target);
  void goodsKnowledgePage(Entity comms_target);
  void diagnosticPage();
  void supportOffers(Entity comms_source, Entity comms_target);
  /// A fighter's radar, coolant, repair and shield button.
  void fitFighter(Entity fighter);
  /// A fighter of the kind at the station, fitted.
  Entity replacementFighter(std::string_view type, Entity station);

  /// The queue has its opening entries and the senders their list.
  bool command_log_started_ = false;
  /// Offers entry `index` to the ship; true once the ship has it.
  bool offerMessage(std::size_t index, Entity p);
  /// The station that hails now; none while a destroyed one is being taken off the list.
  std::optional<Entity> messageStation();
  std::vector<CommandLogEntry> openingMessages();
};

}  // namespace tarnholm
