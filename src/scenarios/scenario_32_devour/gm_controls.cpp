// The GM's main button sets, the menus that change the settings before the game runs, and the
// devourer's weakening undone.
#include "host/format.h"
#include "libs/mission_kit/gm_value_menu.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr std::string_view kButtonContext = "buttonGM";

}  // namespace

void RizuriRorurido::setGMButtons() {
  main_gm_set = &RizuriRorurido::mainGMButtonsDuringPause;
  mission.mainGMButtons = [this] { (this->*main_gm_set)(); };
  mission.mainGMButtons();
}

void RizuriRorurido::mainGMButtonsStart() {
  clearGMFunctions();
  addGMFunction(format(_(kButtonContext, "Version %s"), scenario_version),
                [this] { addGMMessage(format(_("msgGM", "Version %s"), scenario_version)); });
  addGMFunction(_(kButtonContext, "+Station Reports"), [this] { stationReports(); });
}

void RizuriRorurido::mainGMButtonsDuringPause() {
  mainGMButtonsStart();
  addGMFunction(_(kButtonContext, "+Difficulty"), [this] { setDifficulty(); });
  addGMFunction(_(kButtonContext, "+Enemy Power"), [this] { setEnemyPower(); });
  addGMFunction(_(kButtonContext, "+Reputation"), [this] { setInitialReputation(); });
}

void RizuriRorurido::mainGMButtonsAfterPause() {
  mainGMButtonsStart();
  addGMFunction(_(kButtonContext, "Nerf Devourer"), [this] { nerfDevourer(); });
  addGMFunction(_(kButtonContext, "Un-nerf Devourer"), [this] { unNerfDevourer(); });
  addGMFunction(_(kButtonContext, "Protector End"), [this] { enforcerEnd(); });
}

void RizuriRorurido::setEnemyPower() {
  gmValueMenu(*this, "-From Enemy Power", mission.mainGMButtons, devour::enemyPowers(), "%s %.1f", enemy_power,
              [this] { setEnemyPower(); });
}

void RizuriRorurido::setDifficulty() {
  gmValueMenu(*this, "-From Difficulty", mission.mainGMButtons, devour::murphyLevels(), "%s %.1f", mission.difficulty,
              [this] { setDifficulty(); });
}

void RizuriRorurido::setInitialReputation() {
  gmValueMenu(*this, "-From Reputation", mission.mainGMButtons, devour::reputationLevels(), "%s %i",
              reputation_start_amount, [this] { setInitialReputation(); });
}

void RizuriRorurido::unNerfDevourer() {
  constexpr double kDirections[] = {0, 22.5, 45, 67.5};
  for (int beam = 0; beam < 4; ++beam) {
    devourer.setBeamWeapon(beam, 90, kDirections[beam], 3200, 3, 10);
  }
  for (int tube = 0; tube < 3; ++tube) devourer.setTubeLoadTime(tube, 3);
}

}  // namespace tarnholm
