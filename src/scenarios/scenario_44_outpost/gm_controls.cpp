// The GM's two main sets (one before the game first runs, one after), the menus that change the
// settings, bringing the whammy forward, and a test menu of the CPU ship variants.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/gm_value_menu.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kButtonContext = "buttonGM";

struct TestVariant {
  std::string_view name;
  CpuShipVariants::Create create;
};
using V = CpuShipVariants;
constexpr TestVariant kTestVariants[] = {
    {"farco3", &V::farco3},         {"farco5", &V::farco5},           {"farco8", &V::farco8},
    {"farco11", &V::farco11},       {"farco13", &V::farco13},         {"whirlwind", &V::whirlwind},
    {"phobosR2", &V::phobosR2},     {"hornetMV52", &V::hornetMV52},   {"k2fighter", &V::k2fighter},
    {"k3fighter", &V::k3fighter},   {"waddle5", &V::waddle5},         {"jade5", &V::jade5},
    {"droneLite", &V::droneLite},   {"droneHeavy", &V::droneHeavy},   {"droneJacket", &V::droneJacket},
    {"wzLindworm", &V::wzLindworm}, {"tempest", &V::tempest},         {"enforcer", &V::enforcer},
    {"predator", &V::predator},     {"atlantisY42", &V::atlantisY42}, {"starhammerV", &V::starhammerV},
    {"tyr", &V::tyr},               {"gnat", &V::gnat},               {"cucaracha", &V::cucaracha},
    {"maniapak", &V::maniapak},     {"starhammerIII", &V::starhammerIII}, {"k2breaker", &V::k2breaker},
    {"hurricane", &V::hurricane},   {"phobosT4", &V::phobosT4},
};

}  // namespace

void OutpostDefence::versionButton() {
  addGMFunction(format(_(kButtonContext, "Version %s"), scenario_version), [this] {
    const std::string text = format("%s\n%s\n%s", _("msgGM", "Scenario version"), scenario_version, getTHVersion());
    print(text);
    addGMMessage(text);
  });
}

void OutpostDefence::mainGMButtons() { (this->*main_gm_set)(); }

void OutpostDefence::mainGMButtonsDuringPause() {
  clearGMFunctions();
  versionButton();
  addGMFunction(_(kButtonContext, "+Station Reports"), [this] { stationReports(); });
  addGMFunction(_(kButtonContext, "+Difficulty"), [this] { setDifficulty(); });
  addGMFunction(_(kButtonContext, "+Enemy Power"), [this] { setEnemyPower(); });
  addGMFunction(_(kButtonContext, "+Reputation"), [this] { setInitialReputation(); });
  addGMFunction(_(kButtonContext, "+Control Codes"), [this] { control_codes_.manageControlCodes(); });
}

void OutpostDefence::mainGMButtonsAfterPause() {
  clearGMFunctions();
  versionButton();
  addGMFunction(_(kButtonContext, "+Station Reports"), [this] { stationReports(); });
  addGMFunction(_(kButtonContext, "+Test Non-DB Ships"), [this] { testNonDBShips(); });
  if (whammy > getScenarioTime()) {
    addGMFunction(format(_(kButtonContext, "Whammy %s"), static_cast<int>(std::floor(whammy))), [this] {
      whammy = getScenarioTime();
      mission.mainGMButtons();
    });
  }
  addGMFunction(_(kButtonContext, "+Spawn Ship(s)"), [this] { spawn_ships_.spawnGMShips(); });
  addGMFunction(_(kButtonContext, "+Control Codes"), [this] { control_codes_.manageControlCodes(); });
}

void OutpostDefence::setEnemyPower() {
  gmValueMenu(*this, "-From Enemy Power", mission.mainGMButtons, enemyPowers(), "%s %.1f", enemy_power,
              [this] { setEnemyPower(); });
}

void OutpostDefence::setDifficulty() {
  gmValueMenu(*this, "-From Difficulty", mission.mainGMButtons, murphyLevels(), "%s %.1f", mission.difficulty,
              [this] { setDifficulty(); });
}

void OutpostDefence::setInitialReputation() {
  gmValueMenu(*this, "-From Reputation", mission.mainGMButtons, reputationLevels(), "%s %i", reputation_start_amount,
              [this] { setInitialReputation(); });
}

void OutpostDefence::testNonDBShips() {
  clearGMFunctions();
  addGMFunction(_(kButtonContext, "-Main"), [this] { mission.mainGMButtons(); });
  for (const TestVariant& variant : kTestVariants) {
    addGMFunction(std::string(variant.name), [this, create = variant.create] {
      (variants_.*create)("Dizede", {}).setPosition(5000, 5000);
    });
  }
}

}  // namespace tarnholm
