// The settings, each value a row of globals, and the play's start state.
#include "libs/mission_kit/setting_values.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

struct TimedRow {
  std::string_view name;
  bool time_limit;
  double minutes;
  int wave_base;
  std::optional<double> required_delay;
  std::optional<double> clue_delay;
};
constexpr TimedRow kTimed[] = {
    {"None", false, 0, 30, 20, 1800},
    {"45", true, 45, 15, std::nullopt, std::nullopt},
};

struct MurphyRow {
  std::string_view name;
  double difficulty;
  double coolant_loss;
  double coolant_gain;
  int wave_adjustment;
  double wave_progress_interval;
};
constexpr MurphyRow kMurphy[] = {
    {"Very Easy", 0.25, 0.999995, 0.015, 9, 0.15}, {"Easy", 0.5, 0.99999, 0.01, 6, 0.2},
    {"Normal", 1, 0.99995, 0.001, 0, 0.25},         {"Hard", 2, 0.9999, 0.0001, -6, 0.5},
    {"Extreme", 3, 0.999, 0.00001, -9, 0.75},
};

constexpr NamedValue kEnemyPowers[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5}};

}  // namespace

void Shoreline::setVariations() {
  const TimedRow* timed = findSettingRow("Timed", kTimed);
  if (!timed) timed = &kTimed[0];
  playWithTimeLimit = timed->time_limit;
  gameTimeLimit = timed->minutes * 60;
  requiredMissionDelay = timed->required_delay;
  clueMessageDelay = timed->clue_delay;
  enemy_power = settingValue("Enemies", kEnemyPowers).value_or(1);
  const MurphyRow* murphy = findSettingRow("Murphy", kMurphy);
  if (!murphy) murphy = &kMurphy[2];
  difficulty = murphy->difficulty;
  mission.difficulty = difficulty;
  coolant_loss = murphy->coolant_loss;
  coolant_gain = murphy->coolant_gain;
  waveDelayCountCheck = timed->wave_base + murphy->wave_adjustment;
  waveProgressInterval = murphy->wave_progress_interval;
}

void Shoreline::setConstants() {
  mission_transport_list.clear();
  transport_list.clear();
  transport_spawn_delay = 30;
  mission.prefix_length = 0;
  mission.suffix_index = 0;
  persistentEnemies.clear();
  waveDelayCount = 0;
  waveInProgress = false;
  waveProgress = 0;
  helpWarnDelay = 30;
  vaiken_damage_timer_interval = 120;
  vaiken_damage_timer = 120;
  primaryOrders = _("orders-comms", "Defend bases in the area (Diver Uvud and independent) from enemy attack.");
  secondaryOrders = "";
  optionalOrders = "";
  undercutLocation = "station";
  missile_types = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};
  requiredMissionCount = 0;
  optionalMissionDelay = 60;
  setPlayerShipNames();
}

}  // namespace tarnholm
