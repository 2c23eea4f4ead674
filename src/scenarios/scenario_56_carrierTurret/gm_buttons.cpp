// The GM's buttons: the diagnostic switch, the wave delay, the plot menu that queues a stage's next
// mission, and once the game runs, a fleet sent at a player ship.
#include <algorithm>

#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::string_view kButton = "buttonGM";

}  // namespace

void CarrierFighters::setGMButtons() {
  main_gm_set_ = &CarrierFighters::mainGMButtonsDuringPause;
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mainGMButtons();
}

void CarrierFighters::mainGMButtons() { (this->*main_gm_set_)(); }

void CarrierFighters::mainGMButtonsDuringPause() {
  clearGMFunctions();
  addGMFunction(_(kButton, diagnostic ? "Turn Off Diagnostic" : "Turn On Diagnostic"), [this] {
    diagnostic = !diagnostic;
    mainGMButtons();
  });
  const std::string_view delay = interWave == 600  ? "Delay slow to fast"
                                 : interWave == 20 ? "Delay fast to normal"
                                                   : "Delay normal to slow";
  addGMFunction(_(kButton, delay), [this] {
    interWave = interWave == 280 ? 600 : (interWave == 600 ? 20 : 280);
    mainGMButtons();
  });
  addGMFunction(_(kButton, "+Select Plot"), [this] { GMSelectPlot(); });
}

void CarrierFighters::mainGMButtonsAfterPause() {
  mainGMButtonsDuringPause();
  addGMFunction(_(kButton, "Spawn Enemies"), [this] {
    GMSpawnsEnemies();
    mainGMButtons();
  });
}

void CarrierFighters::GMSelectPlot() {
  clearGMFunctions();
  addGMFunction("-Main", [this] { mainGMButtons(); });
  addPlotButton(GMStartPlot2upgradeShipSpin, &CarrierFighters::upgradeShipSpin, 2,
                "The upgrade ship spin plot is not available.");
  addPlotButton(GMStartPlot2locateTargetEnemyBase, &CarrierFighters::locateTargetEnemyBase, 2,
                "The locate target enemy base plot is no longer available.");
  addPlotButton(GMStartPlot2rescueDyingScientist, &CarrierFighters::rescueDyingScientist, 2,
                "The rescue dying scientist plot is no longer available.");
  addPlotButton(GMStartPlot3upgradeBeamDamage, &CarrierFighters::upgradeBeamDamage, 3,
                "The upgrade beam damage plot is no longer available.");
  addPlotButton(GMStartPlot3tractorDisabledShip, &CarrierFighters::tractorDisabledShip, 3,
                "The tractor disabled ship plot is no longer available.");
  addPlotButton(GMStartPlot3addTubeToShip, &CarrierFighters::addTubeToShip, 3,
                "The add tube to ship plot is no longer available.");
}

void CarrierFighters::addPlotButton(std::optional<std::string>& caption, Step mission_step, int stage,
                                    std::string_view gone) {
  if (!caption) return;
  addGMFunction(_(kButton, *caption), [this, &caption, mission_step, stage, gone] {
    std::vector<Step>& undrawn = stage == 2 ? plot2choices : plot3choices;
    if (std::ranges::find(undrawn, mission_step) != undrawn.end()) {
      (stage == 2 ? nextPlot2 : nextPlot3) = mission_step;
    } else {
      addGMMessage(_("msgGM", gone));
    }
    caption.reset();
    mainGMButtons();
  });
}

void CarrierFighters::GMSpawnsEnemies() {
  std::optional<Entity> target;
  for (const Entity selected : getGMSelection()) {
    if (isObjectType(selected, "PlayerSpaceship")) {
      target = selected;
      break;
    }
  }
  if (!target) target = closestPlayerTo(*this, targetEnemyStation, {.within = std::nullopt});
  // With no player ship to send it at, or no target station to take the faction from, no fleet.
  if (!target || !targetEnemyStation.isValid()) {
    addGMMessage(_("msgGM", "No player ship to send enemies against."));
    return;
  }
  const Vec2 at = target->getPosition().value_or(Vec2{});
  const double length = random(20000, 30000);
  const double angle = random(0, 360);
  const Vec2 origin = at + vectorFromAngle(angle, length);
  const std::string faction = targetEnemyStation.getFaction().value_or("Radadir");
  for (const Entity ship : spawnEnemies(origin.x, origin.y, dangerValue.value_or(1), faction)) {
    ship.orderAttack(*target);
  }
}

}  // namespace tarnholm
