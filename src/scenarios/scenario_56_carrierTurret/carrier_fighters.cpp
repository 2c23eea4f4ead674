#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr double kStartClearance = 1500;
constexpr double kStartStep = 1600;

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------

void CarrierFighters::init() {
  ECS = true;
  mission_diagnostic = false;
  diagnostic = false;
  fleet_id_diagnostic = false;
  setConstants();
  setGlobals();
  setVariations();
  GMStartPlot2upgradeShipSpin = "P2 upgrade spin";
  GMStartPlot2locateTargetEnemyBase = "P2 locate enemy base";
  GMStartPlot2rescueDyingScientist = "P2 rescue scientist";
  GMStartPlot3upgradeBeamDamage = "P3 upgrade beam dmg";
  GMStartPlot3tractorDisabledShip = "P3 tractor ship";
  GMStartPlot3addTubeToShip = "P3 add tube";
  setGMButtons();
  mission.commsStation = [this](Entity source, Entity target) { commsStation(source, target); };
  buildStations();
  primaryOrders = "";
  optionalOrders = "";
  transportList.clear();
  transportSpawnDelay = 30;
  healthCheckTimerInterval = 5;
  crew_health_.emplace(*this, crewHealthDef());
  initialOrderTimer = getScenarioTime() + 3;
  plot1 = &CarrierFighters::initialOrders;
  const Vec2 start = startPoint();
  startx = start.x;
  starty = start.y;
  createCarrierGroup(start);
  setPlayers();
  setMovingAsteroids();
  plot2choices = {&CarrierFighters::upgradeShipSpin, &CarrierFighters::locateTargetEnemyBase,
                  &CarrierFighters::rescueDyingScientist};
  plot3choices = {&CarrierFighters::upgradeBeamDamage, &CarrierFighters::tractorDisabledShip,
                  &CarrierFighters::addTubeToShip};
  wfv = "end of init";
}

Vec2 CarrierFighters::startPoint() {
  Vec2 at{0, 0};
  for (int moves = 0;; ++moves) {
    const std::vector<Entity> near = getObjectsInRadius(at.x, at.y, kStartClearance);
    if (near.empty()) return at;
    if (moves >= mission.max_repeat_loop) {
      print("exceeded max repeat loop when counting starting positions in init function");
      return at;
    }
    const Vec2 from = near.front().getPosition().value_or(at);
    const double angle = random(0, 360);
    at = from + vectorFromAngle(angle, kStartStep);
  }
}

// ---- play ---------------------------------------------------------------------------------------

void CarrierFighters::update(double delta) {
  setPlayers();
  if (delta == 0) return;
  if (!running_) {
    running_ = true;
    main_gm_set_ = &CarrierFighters::mainGMButtonsAfterPause;
    mainGMButtons();
  }
  missionMessages();
  crew_health_->healthCheck(delta);
  transportPlot();
  moveAsteroids();
  friendlyDefense();
  for (const Entity p : getActivePlayerShips()) {
    updatePlayerInventoryButton(p);
    showConsoleLines(p);
  }
  runSlot(&CarrierFighters::plot1, delta);
  runSlot(&CarrierFighters::plot2, delta);
  runSlot(&CarrierFighters::plot3, delta);
  runSlot(&CarrierFighters::plot4, delta);
  cargoTransfer();
  if (playWithTimeLimit && getScenarioTime() > gameTimeLimit) {
    missionVictory = false;
    endStatistics();
    victory("Vedodoza");
  }
}

void CarrierFighters::runSlot(Step CarrierFighters::*slot, double delta) {
  if (const Step step = this->*slot) (this->*step)(delta);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(CarrierFighters)
