#include "scenarios/scenario_50_gaps/ring_gaps.h"

#include "host/format.h"
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/mission_state.h"
#include "libs/trade_goods.h"
#include "scenarios/scenario_50_gaps/tables.h"

namespace tarnholm {

namespace {

constexpr std::string_view kVersion = "2.0.9";
constexpr std::string_view kTestedWith = "2024.12.08";

constexpr NamedValue kEnemies[] = {
    {"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5},
};

// A Murphy value: the difficulty and the seconds between two gap checks.
struct MurphyRow {
  std::string_view name;
  double difficulty;
  double check_interval;
};
constexpr MurphyRow kMurphy[] = {{"Easy", 0.5, 5}, {"Normal", 1, 10}, {"Hard", 2, 15}};

constexpr NamedValue kTimed[] = {
    {"None", 0}, {"30", 30}, {"40", 40}, {"45", 45}, {"50", 50}, {"55", 55}, {"60", 60}, {"70", 70}, {"80", 80},
    {"90", 90},
};

}  // namespace

void RingGaps::init() {
  print(format("    ----    Scenario: Derev ure Daro    ----    Version %s    ----    Tested with TH version %s    ----",
               kVersion, kTestedWith));
  setVariations();
  setConstants();
  setGlobals();
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mainGMButtons();
  buildStations();
  spawnPlayer();
  plot1 = &RingGaps::initialInstructions;
  plot1name = "initialInstructions";
  initialOrderTimer = 3;
  buildAsteroids();
  createRandomAlongArc(*this, {.make = [this] { return Nebula(); },
                               .amount = difficulty * 10,
                               .centre = {50000, 50000},
                               .distance = 70000,
                               .randomize = 35000,
                               .start_arc = 180,
                               .end_arc = 270});
  wfv = "end of init";
}

void RingGaps::setVariations() {
  enemy_power = settingValue("Enemies", kEnemies).value_or(1);
  const MurphyRow* murphy = findSettingRow("Murphy", kMurphy);
  difficulty = murphy ? murphy->difficulty : 1;
  gapCheckInterval = murphy ? murphy->check_interval : 10;
  gapCheckDelayTimer = gapCheckInterval;
  mission.difficulty = difficulty;
  defaultGameTimeLimitInMinutes = static_cast<int>(settingValue("Timed", kTimed).value_or(0));
  playWithTimeLimit = defaultGameTimeLimitInMinutes > 0;
  gameTimeLimit = defaultGameTimeLimitInMinutes * 60.0;
}

void RingGaps::setConstants() {
  commonGoods = standardCommonGoods();
  mission.commonGoods = commonGoods;
  mission.componentGoods = standardComponentGoods();
  mission.mineralGoods = standardMineralGoods();
  // Freighters stocking up stop after this many draws; the mission names no bound of its own.
  mission.max_repeat_loop = 100;
  player_ship_names = shipNamePool(gaps_tables::playerShipNames());
}

void RingGaps::setGlobals() {
  diagnostic = false;
  interwave_delay_name = _("buttonGM", "Normal");
  interWave = 150;
  stationList.clear();
  enemyStationList.clear();
  primaryOrders.clear();
  secondaryOrders.clear();
  optionalOrders.clear();
  transportList.clear();
  transportSpawnDelay = 10;
  gap = {};
}

void RingGaps::update(double delta) {
  if (delta == 0) {
    setPlayers();
    return;
  }
  gapGraphic();
  crew_health_.healthCheck(delta);
  transportPlot(delta);
  if (playWithTimeLimit) {
    gameTimeLimit -= delta;
    if (gameTimeLimit < 0) victory("Radadir");
  }
  if (plot1) (this->*plot1)(delta);
  if (plot2) (this->*plot2)(delta);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(RingGaps)
