// The GM's two button sets, shown until and after the first unpaused tick, and the spawn button.
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

// The wave delay's caption says what the next press does.
std::string_view waveDelayCaption(double interWave) {
  if (interWave == 600) return "Delay slow to fast";
  if (interWave == 20) return "Delay fast to normal";
  return "Delay normal to slow";
}

double nextWaveDelay(double interWave) {
  if (interWave == 280) return 600;
  if (interWave == 600) return 20;
  return 280;
}

}  // namespace

void RavidavuRedodi::mainGMButtons() { (this->*main_gm_set)(); }

void RavidavuRedodi::mainGMButtonsDuringPause() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", diagnostic ? "Turn Off Diagnostic" : "Turn On Diagnostic"), [this] {
    diagnostic = !diagnostic;
    mainGMButtons();
  });
  addGMFunction(_("buttonGM", waveDelayCaption(interWave)), [this] {
    interWave = nextWaveDelay(interWave);
    mainGMButtons();
  });
}

void RavidavuRedodi::mainGMButtonsAfterPause() {
  mainGMButtonsDuringPause();
  addGMFunction(_("buttonGM", "Spawn Enemies"), [this] { GMSpawnsEnemies(); });
}

void RavidavuRedodi::GMSpawnsEnemies() {
  std::optional<Entity> victim;
  for (const Entity selected : getGMSelection()) {
    if (isObjectType(selected, "PlayerSpaceship")) {
      victim = selected;
      break;
    }
  }
  if (!victim) victim = closestPlayerTo(*this, targetEnemyStation);
  // With no player ship at all there is no one to send them at.
  if (!victim) return;
  const Vec2 at = victim->getPosition().value_or(Vec2{});
  const double bearing = random(0, 360);
  const double dist = random(20000, 30000);
  const Vec2 spot = at + vectorFromAngle(bearing, dist);
  const Fleet fleet = spawnEnemies(spot.x, spot.y, dangerValue.value_or(1), targetEnemyStation.getFaction().value_or("Radadir"));
  for (const Entity ship : fleet) ship.orderAttack(*victim);
}

}  // namespace tarnholm
