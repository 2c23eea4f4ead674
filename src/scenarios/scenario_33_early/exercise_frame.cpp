// The exercise's settings, start-up and tick.
#include <charconv>
#include <string>

#include "core/th.h"
#include "host/script_error.h"
#include "host/script_storage.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

int shipCount(const std::string& setting) {
  int count = 0;
  const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), count);
  if (error != std::errc() || end != setting.data() + setting.size()) {
    throw ScriptError("Ships setting is no number: " + setting);
  }
  return count;
}

}  // namespace

TraineeExercise::TraineeExercise(Host& host)
    : Scenario(host), placement_(*this, mission), call_signs_(*this, mission), variants_(*this, mission) {
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  // Raised to two letters when the first prefix makes the letter pool.
  mission.prefix_length = 1;
}

void TraineeExercise::init() {
  print(format("    ----    Scenario: Dadad Adovorudad Azezeriz    ----    Version %s    ----    Tested with TH "
               "version %s    ----",
               scenario_version, th_version));
  print(kRuntimeVersion);
  // The trainees made by the settings draw names and words from the constants.
  setConstants();
  setVariations();
  setGMButtons();
}

void TraineeExercise::setConstants() {
  getScriptStorage().setFunction("gatherStats", [this] { return gatherStats(); });
  for (const std::string_view name : traineePlayerShipNames()) trainee_player_ship_names.emplace_back(name);
  for (const std::string_view name : trainerPlayerShipNames()) trainer_player_ship_names.emplace_back(name);
  for (const std::string_view stem : controlCodeStems()) control_code_stem.emplace_back(stem);
  setBaseOrbitSpeeds();
}

void TraineeExercise::setVariations() {
  orbital_scheme = setting("Orbits");
  const OrbitalScheme* scheme = findOrbitalScheme(orbital_scheme);
  if (!scheme) throw ScriptError("Orbits setting names no orbit scheme: " + orbital_scheme);
  inner_multiplier = scheme->inner_multiplier;
  outer_multiplier = scheme->outer_multiplier;

  crutch = !settingIs("Crutch", "None");
  use_control_codes = !settingIs("Control", "None");
  if (settingIs("Names", "Fixed")) {
    predefined_player_ships.emplace();
    for (const PredefinedShip& row : predefinedPlayerShipRows()) {
      predefined_player_ships->push_back({row.name, use_control_codes ? row.control_code : std::nullopt});
    }
  }

  const int ships = shipCount(setting("Ships"));
  for (int i = 1; i <= ships; ++i) {
    const Entity ship = PlayerSpaceship().setTemplate("Atlantis");
    fieldsOf(ship).pidx = i;
    identifyPlayerShip(ship, true);
  }
  player_insight = settingIs("Insight", "Yes");
}

void TraineeExercise::update(double delta) {
  if (delta == 0.0) {
    registerPausedShips();
    return;
  }
  if (!post_pause_initialization) postPauseInitialization();
  const int valid_ships = shipPass();
  rotateAlliedStations();
  transportMaintenance();
  respawnOneShip(valid_ships);
  planetCollisionDetection();
}

void TraineeExercise::registerPausedShips() {
  for (int slot = 1; slot <= th::MAX_PLAYER_SHIPS; ++slot) {
    const auto ship = getPlayerShip(slot);
    if (!ship || !ship->isValid() || fieldsOf(*ship).pidx) continue;
    fieldsOf(*ship).pidx = slot;
    identifyPlayerShip(*ship, true);
  }
}

void TraineeExercise::postPauseInitialization() {
  game_state = "post pause initialization";
  if (main_gm_set == &TraineeExercise::mainGMButtonsDuringPause) {
    main_gm_set = &TraineeExercise::mainGMButtonsAfterPause;
    showMainGMButtons();
  }
  if (!trainee_player_count) {
    int count = 0;
    for (int slot = 1; slot <= th::MAX_PLAYER_SHIPS; ++slot) {
      const auto ship = getPlayerShip(slot);
      if (ship && ship->isValid()) ++count;
    }
    trainee_player_count = count;
  }
  setOrbitalSpeeds();
  createEnvironment();
  post_pause_initialization = true;
  game_state = "running";
}

int TraineeExercise::shipPass() {
  int valid_ships = 0;
  for (int slot = 1; slot <= th::MAX_PLAYER_SHIPS; ++slot) {
    const auto found = getPlayerShip(slot);
    if (!found || !found->isValid()) continue;
    const Entity ship = *found;
    ++valid_ships;
    if (!fieldsOf(ship).pidx) {
      fieldsOf(ship).pidx = slot;
      identifyPlayerShip(ship, false);
    }
    if (!fieldsOf(ship).start_x) {
      const int pidx = fieldsOf(ship).pidx.value_or(slot);
      if (pidx > traineeCount()) {
        placeTrainer(ship, pidx);
      } else if (!players_positioned) {
        placeTraineePlayerShipsAndStations();
        players_positioned = true;
      } else {
        replaceTrainee(ship, pidx);
      }
      continue;
    }
    playerTask(ship);
    enableDock(ship);
    trackFreighterScans(ship);
    blackHoleResearch(ship);
    nemesisMaintenance(ship);
  }
  return valid_ships;
}

void TraineeExercise::respawnOneShip(int valid_ships) {
  if (valid_ships >= static_cast<int>(player_restart.size())) return;
  const Entity ship = PlayerSpaceship();
  identifyPlayerShip(ship, false);
  const auto pidx = fieldsOf(ship).pidx;
  const auto record = pidx ? player_restart.find(*pidx) : player_restart.end();
  if (record != player_restart.end() && record->second.start_x && record->second.start_y) {
    ship.setPosition(*record->second.start_x, *record->second.start_y);
  }
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(TraineeExercise)
