#pragma once

#include <array>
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
#include "core/th.h"
#include "host/script_storage.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/station_placement/station_placement.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_33_early/evaluation.h"
#include "scenarios/scenario_33_early/exercise_fields.h"
#include "scenarios/scenario_33_early/exercise_records.h"

namespace tarnholm {


/// The trainee evaluation exercise: up to sixteen Diver Uvud trainee ships, each with a home
/// station, work through a fixed chain of timed tasks (dock under a protocol, scan and report
/// three freighters, destroy the Radadir one, assist a Devudored freighter, research the orbital
/// bodies, and a bonus attack on a Radadir station). Every task is evaluated; destroyed ships are
/// rebuilt at their start; crews that join later fly Radadir trainer ships. The GM or the
/// completed bonus task ends the game.
class TraineeExercise : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_33_early";
  static constexpr std::string_view kHeader = R"(-- Name: Dadad Adovorudad Azezeriz
-- Description: An entry level, learn to play scenario.  Designed for trainees in the Diver Uvud. Up to 16 player ships may train simultaneously.
-- Type: Basic
-- Setting[Orbits]: Configures orbit speeds of planets. Further refinement available on GM screen
-- Orbits[Sedate]: Slowest inner and outer orbit speeds
-- Orbits[Calm]: Slow inner speed, slowest outer speed
-- Orbits[Moving Along]: Average inner speed, slowest outer speed
-- Orbits[Quick Time|Default]: Faster inner and outer speeds
-- Orbits[Ludicrous Speed]: Fastest inner and outer speeds
-- Setting[Ships]: Determines the number of player ships.
-- Ships[1|Default]: One player ship
-- Ships[2]: Two player ships
-- Ships[3]: Three player ships
-- Ships[4]: Four player ships
-- Ships[5]: Five player ships
-- Ships[6]: Six 6 player ships
-- Ships[7]: Seven player ships
-- Ships[8]: Eight player ships
-- Ships[9]: Nine player ships
-- Ships[10]: Ten player ships
-- Ships[11]: Eleven player ships
-- Ships[12]: Twelve player ships
-- Ships[13]: Thirteen player ships
-- Ships[14]: Fourteen player ships
-- Ships[15]: Fifteen player ships
-- Ships[16]: Sixteen player ships
-- Setting[Control]: Configure whether or not control codes will be used
-- Control[Use|Default]: Control codes will be used. GM button Random PShip Names switches to random control codes and player ship names
-- Control[None]: Control codes will not be used
-- Setting[Crutch]: Configure whether a popup message for inexperienced players appears for each task
-- Crutch[Use|Default]: Popup messages will appear for each task
-- Crutch[None]: No popup message will appear
-- Setting[Insight]: Configure whether the players may see the GM evaluation
-- Insight[No|Default]: Players see the number portion of their task evaluation, but not the evaluation portion
-- Insight[Yes]: Players see both the numbers and their evaluation for each task
-- Setting[Names]: Configures whether player ship names are selected at random or are fixed
-- Names[Fixed|Default]: Player ship names are pre-assigned
-- Names[Random]: Player ship names are selected at random from a list
)";

  /// The centre of the terrain, the black hole.
  static constexpr double terrain_center_x = 0.0;
  static constexpr double terrain_center_y = -20000.0;
  /// From the terrain centre: the trainees' starts and their home stations.
  static constexpr double trainee_placement_radius = 47000.0;
  static constexpr double trainee_base_placement_radius = 50000.0;
  /// What one death of a trainee costs its side's score.
  static constexpr double human_player_ship_value = 50.0;
  /// Seconds an observer has to stay near an orbital body to research it.
  static constexpr double research_task_length = 10.0;

  explicit TraineeExercise(Host& host);
  void init() override;
  void update(double delta) override;

  // ---- settings and run state (exercise_frame.cpp) ----------------------------------------------
  std::string scenario_version = "1.0.2";
  std::string th_version = "2024.12.08";
  /// Enemy groups print each template they draw.
  bool spawn_enemy_diagnostic = true;
  std::string orbital_scheme;
  double inner_multiplier = 1.0;
  double outer_multiplier = 1.0;
  bool crutch = true;
  bool use_control_codes = true;
  bool player_insight = false;
  /// Only with fixed names; the GM's "Random PShip Names" clears it.
  std::optional<std::vector<early::PredefinedShip>> predefined_player_ships;
  /// "post pause initialization", "running", "victory-human", "victory-radadir", "victory-dizede".
  std::optional<std::string> game_state;
  bool post_pause_initialization = false;
  /// Frozen at the first unpaused tick: slots up to it are trainees.
  std::optional<int> trainee_player_count;
  bool players_positioned = false;
  /// The trainers' start gift has been given.
  bool pirate_reputation = false;
  double dizede_score = 0.0;

  // ---- ships and stations (trainee_ships.cpp) -------------------------------------------------
  /// By slot number.
  std::map<int, early::RestartRecord> player_restart;
  std::vector<std::string> trainee_player_ship_names;
  std::vector<std::string> trainer_player_ship_names;
  std::vector<std::string> control_code_stem;
  /// Home and independent stations.
  std::vector<Entity> stationList;
  /// The home stations, which turn slowly.
  std::vector<Entity> allied_stations;
  std::vector<early::ProbeRecord> probe_list;

  // ---- tasks (task_machine.cpp, freighter_tasks.cpp, research_tasks.cpp) ----------------------
  std::vector<early::PosthumousRecord> posthumous;
  std::vector<early::DestroyFreighterRecord> destroy_freighters;
  std::vector<early::NemesisRecord> nemesis_stations;
  std::optional<double> bonus_task_end_clock;
  std::vector<Entity> transportList;

  // ---- terrain (terrain.cpp) ------------------------------------------------------------------
  /// The orbit time of each planet, in the order of `planetList`.
  std::array<double, 12> orb_speed{};
  Entity center_blackhole;
  std::vector<Entity> planetList;

  // ---- enemies (enemies.cpp, enemy_comms.cpp) ---------------------------------------------------
  std::vector<Entity> enemyList;
  /// Enemies whose earlier orders a taunt or a plea has recorded.
  std::vector<Entity> enemy_reverts;

  // ---- shared operations (statistics.cpp) ------------------------------------------------------
  /// The statistics record of deaths and scores per side, published as "gatherStats".
  StorageRecord gatherStats() const;
  /// Capital letters, none repeated until all 26 are handed out; two by default.
  std::string generateCallSignPrefix(std::optional<int> length = std::nullopt);
  /// The prefix (a new one when none) and the next running number.
  std::string generateCallSign(std::optional<std::string_view> prefix = std::nullopt);

  // ---- evaluations (dock_scan_evaluations.cpp, later_evaluations.cpp) --------------------------
  /// A task's report: graded when `gm` is set or the crews may see the grades.
  std::string dockTaskEvaluationOutput(Entity p, bool gm);
  std::string scanTaskEvaluationOutput(Entity p, bool gm);
  std::string destroyFreighterTaskEvaluationOutput(Entity p, bool gm);
  std::string assistFreighterTaskEvaluationOutput(Entity p, bool gm);
  std::string researchTaskEvaluationOutput(Entity p, bool gm);
  /// The same for every audience.
  std::string bonusTaskEvaluationOutput(Entity p, bool gm);

  // ---- comms (station_comms.cpp, ship_comms.cpp) -----------------------------------------------
  /// The dialogue of every station of the exercise.
  void commsStation(Entity ship, Entity station);
  /// The dialogue of the CPU ships the exercise makes for its tasks and fights.
  void commsShip(Entity ship, Entity target);

  using Output = std::string (TraineeExercise::*)(Entity p, bool gm);
  // Rows of the exercise's menu tables (gm_controls.cpp, station_comms.cpp, hand_over.cpp).
  struct ReportMenu;
  struct Repair;
  struct HandOver;

 private:
  using Step = void (TraineeExercise::*)(Entity p);
  using Menu = void (TraineeExercise::*)();
  static constexpr std::string_view kRuntimeVersion = "C++20";

  static constexpr Vec2 terrainCenter() { return {terrain_center_x, terrain_center_y}; }
  int traineeCount() const { return trainee_player_count.value_or(th::MAX_PLAYER_SHIPS); }

  // ---- frame (exercise_frame.cpp) ---------------------------------------------------------------
  void setConstants();
  void setVariations();
  void registerPausedShips();
  void postPauseInitialization();
  /// Places or works each ship in slot order; the number of valid ships.
  int shipPass();
  void respawnOneShip(int valid_ships);

  // ---- trainees and trainers (trainee_ships.cpp) -------------------------------------------------
  void identifyPlayerShip(Entity p, bool paused);
  void transformTrainee(Entity p, early::RestartRecord& record);
  void makeTrainer(Entity p, int pidx);
  void nameShip(Entity p, int pidx, bool paused);
  void codeShip(Entity p, int pidx);
  /// Drawn without repeats; the list starts afresh from `refill` once it is used up.
  std::string drawnName(std::vector<std::string>& names, std::span<const std::string_view> refill);
  /// A control-code stem drawn without repeats and a number from 100 to 999.
  std::string drawnControlCode();
  void placeTraineePlayerShipsAndStations();
  /// Where a ship placed on its own starts: its bearing from the terrain centre and its position.
  struct Start {
    double angle = 0.0;
    Vec2 at;
    /// Drawn now, on a circle around the terrain centre, and written into the slot's record.
    bool drawn = false;
  };
  /// The start in the slot's record, or a new one on the circle of `radius`.
  Start startOf(int pidx, double radius);
  /// Places the ship at its start, facing the terrain centre.
  void putAtStart(Entity p, const Start& start);
  void placeTrainer(Entity p, int pidx);
  void replaceTrainee(Entity p, int pidx);
  /// Writes the slot's record: every value not given keeps what the record held.
  void playerRestartAdd(int pidx, early::RestartRecord values);
  /// The slot of one of the exercise's player ships; 0 for any other entity.
  static int playerSlotOf(Entity entity);
  /// The slot's eight counters, all made at 0 when missing.
  early::DeathsAndKills& countersOf(int pidx);
  void probeTracker(Entity launcher, Entity probe);
  void playerDestroyed(Entity ship, Entity instigator);

  // ---- GM controls (gm_controls.cpp) ------------------------------------------------------------
  void setGMButtons();
  void mainGMButtonsDuringPause();
  void mainGMButtonsAfterPause();
  void showMainGMButtons();
  void addVersionButton();
  void showControlCodes();
  void resetControlCodes();
  void triggerEndTask();
  void triggerDock();
  void triggerScan();
  void triggerDestroyFreighter();
  void triggerAssistFreighter();
  void triggerResearch();
  void triggerWaves();
  void gracefulConculsion();
  void showEvaluations();
  void reportMenu(const ReportMenu& menu);
  void posthumousEvaluations();
  /// The main set in force; `mission.mainGMButtons` shows it, and every back button calls that.
  Menu main_gm_set = &TraineeExercise::mainGMButtonsDuringPause;

  // ---- task machine and the dock task (task_machine.cpp, crutch.cpp) ----------------------------
  void playerTask(Entity p);
  void setUpTasks(Entity p);
  /// From `lowest` to 20, any but `current`.
  int drawnFrequency(int lowest, int current);
  /// The home station hails the ship once its comms are free, and the hand-over is pending.
  void instructionalHail(Entity p, early::Hail early::TraineeShip::*field);
  void enableDock(Entity p);
  /// Gives the ship its docking port back, or takes it away while docked too.
  void switchDocking(Entity p, bool on);
  void taskDock(Entity p);
  void taskCompletedDock(Entity p);
  /// The first completion of a task under a call sign keeps its graded report.
  void recordPosthumous(Entity p, std::string_view task, Output evaluation);
  void dropEarlyProbes(Entity p);
  void placeScanTargets(Entity p);
  /// A CPU ship with the exercise's ship comms.
  Entity taskShip(std::string_view template_name, std::string_view faction);
  /// The templates of the scan targets, which the type report offers.
  static std::span<const std::string_view> scanTemplates();
  void sendCrutch(Entity p, std::string_view task);
  /// The step of each task, by `Task`.
  static const std::array<Step, 13> task_list;

  // ---- scan, destroy and assist (freighter_tasks.cpp) -------------------------------------------
  void taskScan(Entity p);
  void trackFreighterScans(Entity p);
  void taskCompletedScan(Entity p);
  void taskDestroyFreighter(Entity p);
  void taskCompletedDestroyFreighter(Entity p);
  void placeAssistFreighter(Entity p, Vec2 home, double heading);
  void placeNemesisStation(Entity p, Vec2 home, double heading);
  void placeMarauders(Entity p, Vec2 rally, double heading);
  void taskAssistFreighter(Entity p);
  void taskCompletedAssistFreighter(Entity p);
  void nemesisDestroyed(Entity station);
  void wormholeTeleport(Entity entity);
  /// The last record of the ship's call sign; null when none.
  early::DestroyFreighterRecord* destroyFreighterRecord(Entity p);

  // ---- research and bonus (research_tasks.cpp) ----------------------------------------------------
  void taskResearch(Entity p);
  void equipForResearch(Entity p);
  void growResearchFleet(Entity p);
  void taskCompletedResearch(Entity p);
  void taskResearchCleanup(Entity p);
  void taskBonus(Entity p);
  void orbitResearch(Entity p);
  /// The home station hails the ship with a text; without one the other text goes to its log.
  void tellTrainee(Entity p, const std::string& hail_text, const std::string& log_text);

  // ---- upkeep (upkeep.cpp) -----------------------------------------------------------------------
  void rotateAlliedStations();
  void nemesisMaintenance(Entity p);
  void addDefenders(std::size_t index, const std::vector<Entity>& fleet);
  void transportMaintenance();
  void sendTransportOn(Entity transport);

  // ---- evaluation pages and report dialogues (dock_scan_evaluations.cpp, later_evaluations.cpp) ----
  early::Report report(bool gm) const;
  void evaluationPage(std::string_view heading, const std::string& report_text);
  void addEvaluationReply(std::string_view caption, std::string_view heading, Output output);
  /// "View evaluations" (or the dock evaluation alone) as far as the tasks are complete.
  void addEvaluationMenu(Entity ship, bool with_posthumous);
  void reportOnScannedShips(Entity ship, Entity station);
  void scanReport(Entity ship, bool frequency);
  void scanChoices(Entity ship, std::size_t index, bool frequency);
  void reportFreighterEngineProblems(Entity ship, Entity station);
  std::string posthumousExplanation() const;
  std::string posthumousPage(const early::PosthumousRecord& record) const;
  void playerPosthumousEvaluations(Entity ship, Entity station);

  // ---- terrain (terrain.cpp, planet_collisions.cpp) -----------------------------------------------
  void setOrbitalScheme();
  void setBaseOrbitSpeeds();
  void setOrbitalSpeeds();
  void createEnvironment();
  void createOrbitalBodies();
  void placeNebulae();
  void planetCollisionDetection();
  void collide(Entity object, Entity planet, Vec2 at, double radius);
  /// The reach a ship type adds to a planet's radius; 400, with a line in the log, when unknown.
  double shipDistance(Entity ship, std::string_view kind);
  void researchStep(Entity observer, Entity p, Entity body, double radius);
  void blackHoleResearch(Entity p);
  void clockResearch(Entity p, early::ResearchRecord& record);
  void completeResearch(Entity p, early::ResearchRecord& record);
  /// The world queries of the tick reuse it.
  std::vector<Entity> nearby_;

  // ---- enemies (enemies.cpp) ---------------------------------------------------------------------
  std::vector<Entity> spawnEnemies(double xOrigin, double yOrigin, double danger, std::string_view enemyFaction);
  std::vector<std::string_view> getTemplatePool(double max_strength) const;
  double setWaveAngle(int cnt, int enemy_group_count);
  double setWaveDistance(int enemy_group_count);
  Entity waveShip(std::vector<Entity>& list, std::string_view template_name, double a, double spread, double d);
  void addWave(std::vector<Entity>& list, int type, double a, double d);
  void enemyCpuShipDestroyed(Entity self, Entity instigator);
  void marauderDestroyed(Entity self);

  // ---- station comms (station_comms.cpp, station_comms_undocked.cpp, hand_over.cpp) -------------
  /// Whether the station deals in the missile type at all.
  static bool stocks(Entity station, std::string_view type);
  void addBackReply();
  /// The exercise's replies run only while both sides of the comms still exist: a station or
  /// ship destroyed mid-dialogue answers nothing more.
  void addCommsReply(std::string caption, std::function<void(Entity, Entity)> callback);
  void addCommsReply(std::string caption, std::function<void()> callback);
  void handleDockedState(Entity ship, Entity station);
  void dockingProtocolPage(Entity ship, Entity station);
  void addTaskReportReplies(Entity ship, Entity station, bool docked);
  void restockPage(Entity ship, Entity station);
  void handleWeaponRestock(Entity ship, Entity station, std::string_view type);
  bool repairOffered(Entity ship, Entity station, const Repair& offer);
  void repairPage(Entity ship, Entity station);
  void repair(Entity ship, Entity station, const Repair& offer);
  /// The three docking-service lines after `text`, with the station's kept reasons for a lack.
  std::string dockingServiceLines(Entity station, std::string text, bool undocked_wording);
  void dockingServicesPage(Entity station);
  void ordersPage(Entity ship);
  std::string setSecondaryOrders(Entity ship);
  std::string setOptionalOrders(Entity ship);
  void handleUndockedState(Entity ship, Entity station);
  void informationPage(Entity ship, Entity station);
  void stationServicesPage(Entity station);
  void stationInfoPage(Entity station);
  /// The pending hand-over page; false when none is pending.
  bool handOverPage(Entity ship, Entity station);
  void acceptTask(Entity ship, Entity station, const HandOver& hand_over);
  std::string instruction(Entity ship, Entity station, std::string_view task, const std::string& clock);
  void attackWarningPage(Entity ship);

  // ---- ship comms (ship_comms.cpp, enemy_comms.cpp) -----------------------------------------------
  void goodsOnShip(Entity ship, CommsData& record);
  void addShipBackReply();
  void friendlyComms(Entity ship, Entity target);
  void statusReport(Entity target);
  /// "Docked with ..." or, under a dock order, where the ship is heading; empty otherwise.
  std::string destinationLine(Entity target, std::string_view heading_format);
  void neutralComms(Entity ship, Entity target);
  void assistFreighterReplies(Entity ship, Entity target);
  void cargoQuestion(bool with_back);
  void jettisonReply(Entity ship);
  void purchaseReplies(Entity ship, Entity target, double factor);
  void luxurySwapReplies(Entity ship, Entity target);
  /// False when the page offers nothing, which refuses the hail.
  bool enemyComms(Entity ship, Entity target);
  double getEnemyHealth(Entity ship) const;
  void recordOrders(Entity ship, std::string_view faction, bool taunt);

  StationPlacement placement_;
  FactionCallSigns call_signs_;
  CpuShipVariants variants_;
};

}  // namespace tarnholm
