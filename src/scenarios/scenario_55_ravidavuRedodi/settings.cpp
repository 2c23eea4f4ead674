// What the four settings select; "Goal" is read where it decides.
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"
#include "scenarios/scenario_55_ravidavuRedodi/tables.h"

namespace tarnholm {

using namespace ravidavu;

void RavidavuRedodi::setVariations() {
  enemy_power = settingValue("Enemies", enemyPowers()).value_or(1);
  if (const MurphyLevel* murphy = findSettingRow("Murphy", murphyLevels())) {
    mission.difficulty = murphy->difficulty;
    adverseEffect = murphy->adverseEffect;
    coolant_loss = murphy->coolant_loss;
    coolant_gain = murphy->coolant_gain;
  }
  if (const TimeLimit* time = findSettingRow("Time", timeLimits())) {
    timedIntelligenceInterval = time->timedIntelligenceInterval;
    gameTimeLimit = time->gameTimeLimit;
  }
  playWithTimeLimit = gameTimeLimit > 0;
  plot6 = playWithTimeLimit ? &RavidavuRedodi::timedGame : nullptr;
}

}  // namespace tarnholm
