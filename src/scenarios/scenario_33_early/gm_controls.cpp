// The GM's buttons: set-up while paused, then evaluations, waves, task triggers and the end.
#include <map>
#include <string>

#include "core/th.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_33_early/evaluation.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kButtons = "buttonGM";
constexpr std::string_view kMessages = "msgGM";
constexpr std::string_view kEvaluation = "evaluation-comms";

// The GM's wave buttons and the wave type each starts.
struct WaveButton {
  std::string_view caption;
  int type;
};
constexpr WaveButton kWaveButtons[] = {
    {"Strikeship wave", 0}, {"Fighter wave", 1},         {"Gunship wave", 2},      {"Dreadnought", 4},
    {"Missile cruiser wave", 5}, {"Cruiser wave", 6}, {"Adv. striker wave", 9},
};

struct EndButton {
  std::string_view caption;
  std::string_view game_state;
  std::string_view winner;
};
constexpr EndButton kEndButtons[] = {
    {"Trainees win", "victory-human", "Diver Uvud"},
    {"Trainers win", "victory-radadir", "Radadir"},
    {"Scenario wins", "victory-dizede", "Dizede"},
};

}  // namespace

// One of the GM's evaluation menus: a button per ship shows that ship's report of one task.
struct TraineeExercise::ReportMenu {
  std::string_view back;
  bool translated_evaluations_back;
  bool TraineeShip::*complete;
  std::string_view not_complete;
  std::string_view heading;
  Output output;
  std::optional<std::string_view> criteria;
};

// ---- main sets --------------------------------------------------------------------------------

void TraineeExercise::setGMButtons() {
  main_gm_set = &TraineeExercise::mainGMButtonsDuringPause;
  mission.mainGMButtons = [this] { (this->*main_gm_set)(); };
  showMainGMButtons();
}

void TraineeExercise::showMainGMButtons() { mission.mainGMButtons(); }

void TraineeExercise::mainGMButtonsDuringPause() {
  clearGMFunctions();
  addVersionButton();
  if (use_control_codes) {
    addGMFunction(_(kButtons, "Show control codes"), [this] { showControlCodes(); });
    addGMFunction(_(kButtons, "Reset control codes"), [this] { resetControlCodes(); });
  }
  addGMFunction(_(kButtons, "+Orbital Scheme"), [this] { setOrbitalScheme(); });
  if (predefined_player_ships) {
    addGMFunction(_(kButtons, "Random PShip Names"), [this] {
      predefined_player_ships.reset();
      addGMMessage(_(kMessages,
                     "Diver Uvud Player ship names will now be selected at random.\nDiver Uvud Player ship control "
                     "codes will now be generated at random"));
      showMainGMButtons();
    });
  }
}

void TraineeExercise::mainGMButtonsAfterPause() {
  clearGMFunctions();
  addVersionButton();
  if (use_control_codes) addGMFunction(_(kButtons, "Show control codes"), [this] { showControlCodes(); });
  addGMFunction(_(kButtons, "+Evaluations"), [this] { showEvaluations(); });
  addGMFunction(_(kButtons, "+Trigger Verav"), [this] { triggerWaves(); });
  addGMFunction(_(kButtons, "+End Scenario"), [this] { gracefulConculsion(); });
  addGMFunction(_(kButtons, "+Trigger end task"), [this] {
    addGMMessage(_(kMessages, "These triggers are for testing purposes. You should not use them with actual players."));
    triggerEndTask();
  });
}

void TraineeExercise::addVersionButton() {
  addGMFunction(format(_(kButtons, "Version %s"), scenario_version), [this] {
    const std::string text = format("Scenario version %s\n C++ version %s", scenario_version, kRuntimeVersion);
    addGMMessage(text);
    print(text);
  });
}

// ---- control codes ----------------------------------------------------------------------------

void TraineeExercise::showControlCodes() {
  struct Line {
    std::string code;
    bool radadir;
  };
  std::map<std::string, Line> by_call_sign;
  for (int slot = 1; slot <= th::MAX_PLAYER_SHIPS; ++slot) {
    const auto ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    by_call_sign[ship->getCallSign()] = {fieldsOf(*ship).control_code.value_or(""), ship->getFaction() == "Radadir"};
  }
  std::string lines;
  for (const auto& [name, line] : by_call_sign) {
    lines += format("%s: %s %s\n", name, line.code, line.radadir ? " (Radadir)" : "");
  }
  addGMMessage(lines);
}

void TraineeExercise::resetControlCodes() {
  for (const Entity ship : getActivePlayerShips()) {
    const std::string code = drawnControlCode();
    ship.setControlCode(code);
    fieldsOf(ship).control_code = code;
  }
  showControlCodes();
}

// ---- task triggers ----------------------------------------------------------------------------

void TraineeExercise::triggerEndTask() {
  clearGMFunctions();
  addGMFunction(_(kButtons, "-Main"), [this] { showMainGMButtons(); });
  addGMFunction(_(kButtons, "Dock"), [this] { triggerDock(); });
  addGMFunction(_(kButtons, "Scan"), [this] { triggerScan(); });
  addGMFunction(_(kButtons, "Destroy freighter"), [this] { triggerDestroyFreighter(); });
  addGMFunction(_(kButtons, "Assist Freighter"), [this] { triggerAssistFreighter(); });
  addGMFunction(_(kButtons, "Research"), [this] { triggerResearch(); });
}

void TraineeExercise::triggerDock() {
  for (const Entity ship : getActivePlayerShips()) {
    ship.setSystemPower(th::SYS_MISSILESYSTEM, 0);
    ship.commandSetSystemPowerRequest(th::SYS_MISSILESYSTEM, 0);
    TraineeShip& fields = fieldsOf(ship);
    if (fields.dock_shield_frequency && fields.dock_beam_frequency) {
      ship.setShieldsFrequency(*fields.dock_shield_frequency);
      ship.commandSetBeamFrequency(*fields.dock_beam_frequency);
    }
    if (!fields.dock_call_port_authority_clock) fields.dock_call_port_authority_clock = getScenarioTime();
  }
  addGMMessage(_(kMessages,
                 "Docking frequencies set for all players. All player missile systems powered down. Players still "
                 "have to dock, but the protocols have been set"));
}

void TraineeExercise::triggerScan() {
  std::string message = _(kMessages, "Scan targets set to scanned for these players:");
  for (const Entity ship : getActivePlayerShips()) {
    auto& targets = fieldsOf(ship).scan_targets;
    if (!targets) continue;
    for (ScanTarget& target : *targets) {
      if (!target.ship.isValid()) continue;
      target.ship.setScanned(true);
      if (!target.single_scan_clock) target.single_scan_clock = getScenarioTime();
    }
    message = format("%s\n    %s", message, ship.getCallSign());
  }
  addGMMessage(format(_(kMessages, "%s\nThey still need to report the results of the scans"), message));
}

void TraineeExercise::triggerDestroyFreighter() {
  std::string message = _(kMessages, "Player ships with corresponding Radadir freighters destroyed:");
  const std::vector<DestroyFreighterRecord> records = destroy_freighters;  // damage runs callbacks
  for (const DestroyFreighterRecord& record : records) {
    if (!record.ship.isValid()) continue;
    record.ship.takeDamage(9999);
    if (!record.ship.isValid()) message = format("%s\n    %s", message, record.player_ship_name);
  }
  addGMMessage(message);
}

void TraineeExercise::triggerAssistFreighter() {
  std::string message = _(kMessages, "Player ships with freighter fixed and marauders destroyed:");
  for (const Entity ship : getActivePlayerShips()) {
    if (!ship.isValid()) continue;
    TraineeShip& fields = fieldsOf(ship);
    const Entity freighter = fields.assist_freighter;
    if (!freighter.isValid()) continue;
    const double now = getScenarioTime();
    if (!fields.assist_freighter_fully_scanned_clock) {
      freighter.setScanned(true);
      fields.assist_freighter_fully_scanned_clock = now;
      if (!fields.assist_freighter_scanned_clock) fields.assist_freighter_scanned_clock = now;
    }
    if (!fields.assist_freighter_fixed_clock) {
      if (!fields.assist_freighter_parts_clock) fields.assist_freighter_parts_clock = now;
      fields.assist_freighter_fixed_clock = now;
      freighter.setSystemHealthMax(th::SYS_IMPULSE, 1);
    }
    const std::vector<Marauder> marauders = fields.assist_freighter_marauders;  // their callbacks write the list
    for (const Marauder& marauder : marauders) {
      if (marauder.ship.isValid()) marauder.ship.takeDamage(9999);
    }
    message = format("%s\n    %s", message, ship.getCallSign());
  }
  addGMMessage(message);
}

void TraineeExercise::triggerResearch() {
  std::string message = _(kMessages, "Player ships where research of orbital bodies has all been marked complete:");
  for (const Entity ship : getActivePlayerShips()) {
    auto& research = fieldsOf(ship).orbital_body_research;
    if (!research) continue;
    for (ResearchRecord& record : *research) {
      record.researched = true;
      if (!record.start_scan_clock) record.start_scan_clock = getScenarioTime();
    }
    message = format("%s\n    %s", message, ship.getCallSign());
  }
  addGMMessage(message);
}

// ---- waves and the end ------------------------------------------------------------------------

void TraineeExercise::triggerWaves() {
  clearGMFunctions();
  addGMFunction("-Main", [this] { showMainGMButtons(); });
  for (const WaveButton& button : kWaveButtons) {
    const int type = button.type;
    addGMFunction(_(kButtons, button.caption), [this, type] {
      const int cnt = scriptIrandom(1, 20);
      const int groups = scriptIrandom(1, 20);
      const int distance_groups = scriptIrandom(1, 5);
      const double a = setWaveAngle(cnt, groups);
      const double d = setWaveDistance(distance_groups);
      addWave(enemyList, type, a, d);
    });
  }
}

void TraineeExercise::gracefulConculsion() {
  clearGMFunctions();
  addGMFunction(_(kButtons, "-Main"), [this] { showMainGMButtons(); });
  for (const EndButton& button : kEndButtons) {
    addGMFunction(_(kButtons, button.caption), [this, &button] {
      game_state = std::string(button.game_state);
      victory(button.winner);
    });
  }
}

// ---- evaluations ------------------------------------------------------------------------------

void TraineeExercise::showEvaluations() {
  static const ReportMenu kDockMenu{
      "-Main from Dock", false, &TraineeShip::dock_task, "Dock task is not complete", "%s Dock Evaluation:\n%s",
      &TraineeExercise::dockTaskEvaluationOutput,
      "%s\n\nSuggested subjective evaluation criteria (mostly about collaboration and communication):\nDid Relay "
      "verbally communicate the initial instructions? How about the docking protocol to Weapons and Engineering?\nDid "
      "Helm request an impulse boost to get to the station more quickly?\nDid Helm fly backwards to the station?\nDid "
      "Engineering confirm that missile systems were powered down?"};
  static const ReportMenu kScanMenu{
      "-Main from Scan", true, &TraineeShip::scan_task, "Scan task is not complete", "%s Scan Evaluation:\n%s",
      &TraineeExercise::scanTaskEvaluationOutput,
      "%s\n\nSuggested subjective evaluation criteria:\nDid science request a probe in the nebula?\nDid Science "
      "communicate which target he started scanning first?\nWas Relay standing by to report the scan results as soon "
      "as they came in?\nWas there clear communication between Science and Relay?"};
  static const ReportMenu kDestroyMenu{
      "-Main frm Destroy Frgtr", true, &TraineeShip::destroy_freighter_task, "Destroy freighter task is not complete",
      "%s Destroy Freighter Evaluation:\n%s", &TraineeExercise::destroyFreighterTaskEvaluationOutput,
      "%s\n\nSuggested subjective evaluation criteria:\nDid Helm and Science coordinate verbally to determine where to "
      "go to destroy the freighter?\nDid Weapons and Engineering collaborate on boosting applicable combat systems like "
      "missiles?\nDid Helm indicate the method of approaching the enemy freighter (impulse/jump)?\nDid Relay hack the "
      "enemy ship? If so, what systems and were those communicated?\nDid Science provide details on enemy shield and "
      "hull strengths?\nHow well did Helm and Weapons coordinate the firing of HVLIs?"};
  static const ReportMenu kAssistMenu{
      "-Main frm Help Frgtr", true, &TraineeShip::assist_freighter_task, "Assist freighter task is not complete",
      "%s Assist Freighter Evaluation:\n%s", &TraineeExercise::assistFreighterTaskEvaluationOutput,
      "%s\n\nSuggested subjective evaluation criteria:\nDid anyone suggest using probes to find the freighter?\nDid "
      "Relay put out waypoints for the freighter and the home station?\nHow did the captain and crew handle the "
      "balancing of getting the parts and protecting the freighter?\nHow well did the crew coordinate during "
      "combat?\nWere targets prioritized/identified?\nDid Engineering boost systems based on weapon use?\nWas the type "
      "of combat identified (beam/missile)?\nDid Science provide beam frequencies for Weapons? Did Science keep the "
      "crew informed on the shield/hull status of enemies?\nDid Relay hack any enemy systems?"};
  static const ReportMenu kResearchMenu{
      "-Main from Research", true, &TraineeShip::research_task, "Research task is not complete",
      "%s Research Evaluation:\n%s", &TraineeExercise::researchTaskEvaluationOutput,
      "%s\n\nSuggested subjective evaluation criteria:\nDid anyone suggest using probes to gather data?\nDid Relay put "
      "out waypoints for guidance around the planets?\nDid Engineering boost maneuver for Helm? Did Helm request a "
      "maneuver boost?\nWas Weapons diligent about the shields?\nDid Science let everyone know when the data was "
      "gathered for a planet?"};
  static const ReportMenu kBonusMenu{
      "-Main from Bonus", true, &TraineeShip::research_task, "Research task is not complete, no bonus possible yet",
      "%s Bonus Evaluation:\n%s", &TraineeExercise::bonusTaskEvaluationOutput, std::nullopt};
  clearGMFunctions();
  addGMFunction(_(kButtons, "-From evaluations"), [this] { showMainGMButtons(); });
  addGMFunction(_(kButtons, "+Dock"), [this] { reportMenu(kDockMenu); });
  addGMFunction(_(kButtons, "+Scan"), [this] { reportMenu(kScanMenu); });
  addGMFunction(_(kButtons, "+Destroy freighter"), [this] { reportMenu(kDestroyMenu); });
  addGMFunction(_(kButtons, "+Assist freighter"), [this] { reportMenu(kAssistMenu); });
  addGMFunction(_(kButtons, "+Research"), [this] { reportMenu(kResearchMenu); });
  addGMFunction(_(kButtons, "+Bonus"), [this] { reportMenu(kBonusMenu); });
  addGMFunction(_(kButtons, "+Posthumous"), [this] { posthumousEvaluations(); });
}

void TraineeExercise::reportMenu(const ReportMenu& menu) {
  clearGMFunctions();
  addGMFunction(_(kButtons, menu.back), [this] { showMainGMButtons(); });
  addGMFunction(menu.translated_evaluations_back ? _(kButtons, "-Evaluations") : std::string("-Evaluations"),
                [this] { showEvaluations(); });
  for (const Entity ship : getActivePlayerShips()) {
    addGMFunction(ship.getCallSign(), [this, ship, &menu] {
      const auto* fields = ship.get<TraineeShip>();
      std::string text = fields && fields->*menu.complete
                             ? format(_(kEvaluation, menu.heading), ship.getCallSign(), (this->*menu.output)(ship, true))
                             : _(kEvaluation, menu.not_complete);
      if (menu.criteria) text = format(_(kEvaluation, *menu.criteria), text);
      addGMMessage(text);
    });
  }
}

void TraineeExercise::posthumousEvaluations() {
  clearGMFunctions();
  addGMFunction(_(kButtons, "-Main from Posthumous"), [this] { showMainGMButtons(); });
  addGMFunction(_(kButtons, "-Evaluations"), [this] { showEvaluations(); });
  for (std::size_t i = 0; i < posthumous.size(); ++i) {
    const PosthumousRecord& record = posthumous[i];
    addGMFunction(format("%s %s", record.name, record.task), [this, i] { addGMMessage(posthumousPage(posthumous[i])); });
  }
  addGMMessage(posthumousExplanation());
}

}  // namespace tarnholm
