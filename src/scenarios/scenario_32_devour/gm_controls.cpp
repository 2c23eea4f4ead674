// The GM's main button sets, the menus that change the settings before the game runs, and the
// devourer's weakening undone.
#include "host/format.h"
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

template <class Value>
void RizuriRorurido::valueMenu(std::string_view back, std::span<const NamedValue> values,
                               std::string_view caption, Value& global, ButtonSet again) {
  clearGMFunctions();
  addGMFunction(_(kButtonContext, back), [this] { mission.mainGMButtons(); });
  for (const NamedValue& value : values) {
    std::string text = format(_(kButtonContext, caption), _(kButtonContext, value.name), value.value);
    if (global == value.value) text += "*";
    addGMFunction(text, [this, &global, again, chosen = value.value] {
      global = chosen;
      (this->*again)();
    });
  }
}

void RizuriRorurido::setEnemyPower() {
  valueMenu("-From Enemy Power", devour::enemyPowers(), "%s %.1f", enemy_power, &RizuriRorurido::setEnemyPower);
}

void RizuriRorurido::setDifficulty() {
  valueMenu("-From Difficulty", devour::murphyLevels(), "%s %.1f", mission.difficulty, &RizuriRorurido::setDifficulty);
}

void RizuriRorurido::setInitialReputation() {
  valueMenu("-From Reputation", devour::reputationLevels(), "%s %i", reputation_start_amount,
            &RizuriRorurido::setInitialReputation);
}

void RizuriRorurido::unNerfDevourer() {
  constexpr double kDirections[] = {0, 22.5, 45, 67.5};
  for (int beam = 0; beam < 4; ++beam) {
    devourer.setBeamWeapon(beam, 90, kDirections[beam], 3200, 3, 10);
  }
  for (int tube = 0; tube < 3; ++tube) devourer.setTubeLoadTime(tube, 3);
}

}  // namespace tarnholm
