// What the six settings set.
#include <string>

#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr double kEnemyDestructionBase = 70;
constexpr double kFriendlyDestructionBase = 50;
constexpr double kDestructionDifferenceBase = 20;
constexpr double kMiningDrainPerDifficulty = 0.00025;

struct UniqueShip {
  std::string_view name;
  void (BorderWar::*create)();
};

constexpr UniqueShip kUniqueShips[] = {
    {"Spinstar", &BorderWar::createPlayerShipSpinstar},     {"Narsil", &BorderWar::createPlayerShipNarsil},
    {"Blazon", &BorderWar::createPlayerShipBlazon},         {"Simian", &BorderWar::createPlayerShipSimian},
    {"Spyder", &BorderWar::createPlayerShipSpyder},         {"Sting", &BorderWar::createPlayerShipSting},
    {"Headhunter", &BorderWar::createPlayerShipHeadhunter},
};

}  // namespace

void BorderWar::setVariations() {
  enemyDestructionVictoryCondition = kEnemyDestructionBase;
  friendlyDestructionDefeatCondition = kFriendlyDestructionBase;
  destructionDifferenceEndCondition = kDestructionDifferenceBase;
  enemy_power = settingValue("Enemies", enemyPowers()).value_or(1);

  if (const MurphyLevel* murphy = findSettingRow("Murphy", murphyLevels())) {
    mission.difficulty = murphy->difficulty;
    adverseEffect = murphy->adverseEffect;
    coolant_loss = murphy->coolant_loss;
    coolant_gain = murphy->coolant_gain;
    ersAdj = murphy->ersAdj;
  }
  mining_drain = kMiningDrainPerDifficulty * mission.difficultyLevel();

  if (const EndingLevel* ending = findSettingRow("Ending", endingLevels())) {
    enemyDestructionVictoryCondition = kEnemyDestructionBase * ending->enemy_destruction;
    friendlyDestructionDefeatCondition = kFriendlyDestructionBase * ending->friendly_destruction;
    destructionDifferenceEndCondition = kDestructionDifferenceBase * ending->destruction_difference;
  }

  defaultGameTimeLimitInMinutes = settingValue("Timed", timeLimits()).value_or(0);
  playWithTimeLimit = defaultGameTimeLimitInMinutes > 0;
  gameTimeLimit = defaultGameTimeLimitInMinutes * 60;
  plot2 = playWithTimeLimit ? &BorderWar::timedGame : nullptr;

  starting_reputation = settingValue("Reputation", reputationLevels()).value_or(400);

  if (const UniqueShip* ship = findSettingRow("Unique Ship", kUniqueShips)) (this->*ship->create)();
}

}  // namespace tarnholm
