// The frame: the set-up that `init` runs in its order, and the tick, which walks the race's
// stages from the paused registration to the end of the game.
#include "scenarios/scenario_58_race/corvath_race.h"

#include "host/format.h"
#include "host/players.h"
#include "host/script_storage.h"

namespace tarnholm {

namespace {

// The race starts five minutes after the first unpaused tick.
constexpr double kStartDelay = 300;
constexpr double kPatience = 1800;

}  // namespace

CorvathRace::CorvathRace(Host& host) : Scenario(host), placement_(*this, mission) {}

void CorvathRace::init() {
  print(format("    ----    Scenario: Corvath 500    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  print(format("Tarnholm host %s", getTHVersion()));
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  mission.mainGMButtons = [this] { mainGMButtons(); };
  setConstants();
  layCourse();
  setVariations();
  patienceTimeLimit = kPatience;
  original_patience_time_limit = kPatience;
  raceTimer = 0;
  impulseBump = random(10, 50);
  setGMButtons();
  getScriptStorage().setFunction("gatherStats", [this] { return gatherStats(); });
}

void CorvathRace::setConstants() {
  player_count = 0;
  player_start_list.clear();
  raceStartDelay = kStartDelay;
  original_race_start_delay = kStartDelay;
  control_code_stem.assign(race_tables::controlCodeStems().begin(), race_tables::controlCodeStems().end());
  playerShipNamesFor = shipNamePool(race_tables::playerShipNames());
}

void CorvathRace::update(double delta) {
  if (delta == 0) {
    game_state = "paused";
    for (const Entity p : slotShips(*this)) registerPlayerShip(p);
    return;
  }
  if (!stationsBuilt) {
    game_state = "creating";
    stationsBuilt = true;
    setStations();
  }
  if (mainGMButtonsSet == &CorvathRace::mainGMButtonsDuringPause) {
    mainGMButtonsSet = &CorvathRace::mainGMButtonsAfterPause;
    mainGMButtons();
  }
  if (!players_placed) {
    game_state = "placing";
    placePlayers();
    if (!players_placed) return;
  }
  if (!raceInstructionMessage) {
    game_state = "introducing";
    introduceRace();
  }
  if (raceStartDelay > 0) {
    game_state = "countdown";
    countdown(delta);
    return;
  }
  game_state = "race";
  if (!startLineCheckDone) {
    startLineCheck();
    return;
  }
  runRace(delta);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(CorvathRace)
