// What the six settings set; the carrier and fighter choices are read where the ships are made.
#include "libs/mission_kit/setting_values.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr NamedValue kEnemyPowers[] = {
    {"Very Easy", 0.25}, {"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}, {"Quixotic", 5},
};

struct MurphyLevel {
  std::string_view name;
  double difficulty;
  double rep_bump;
};
constexpr MurphyLevel kMurphyLevels[] = {
    {"Very Easy", 0.25, 80},
    {"Easy", 0.5, 50},
    {"Normal", 1, 20},
    {"Hard", 2, 10},
};

// Minutes of a timed game; "None" has no row.
constexpr NamedValue kTimeLimits[] = {{"1", 1}, {"30", 30}, {"60", 60}, {"90", 90}};

}  // namespace

void CarrierFighters::setVariations() {
  enemy_power = settingValue("Enemies", kEnemyPowers).value_or(1);
  const MurphyLevel* murphy = findSettingRow("Murphy", kMurphyLevels);
  difficulty = murphy ? murphy->difficulty : 1;
  rep_bump = murphy ? murphy->rep_bump : 20;
  mission.difficulty = difficulty;
  const std::optional<double> minutes = settingValue("Timed", kTimeLimits);
  playWithTimeLimit = minutes.has_value();
  if (minutes) gameTimeLimit = getScenarioTime() + *minutes * 60;
}

}  // namespace tarnholm
