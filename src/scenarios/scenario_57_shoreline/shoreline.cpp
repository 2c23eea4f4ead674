// The frame of the shoreline defence: the start in its steps and the tick.
#include "scenarios/scenario_57_shoreline/shoreline.h"

#include "host/format.h"
#include "libs/mission_kit/arc_objects.h"

namespace tarnholm {

Shoreline::Shoreline(Host& host)
    : Scenario(host), terrain(*this, mission, {.spot = {}, .asteroid_size = [this] { return drawAsteroidSize(*this); }}) {}

void Shoreline::init() {
  print(format("     -----     Scenario: Shoreline     -----     Version %s     -----", scenario_version));
  setVariations();
  setConstants();
  setPlayers();
  setMovingAsteroids();
  setStations();
  plotT = &Shoreline::transportPlot;
  plotB = &Shoreline::moveBlackHole;
  plotW = &Shoreline::monitorWaves;
  plotH = &Shoreline::helpWarn;
  plotCI = &Shoreline::cargoInventory;
  plotCN = &Shoreline::coolantNebulae;
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mainGMButtons();
}

void Shoreline::update(double delta) {
  if (delta == 0) {
    setPlayers();
    return;
  }
  if (!initial_defense_fleet) {
    initial_defense_fleet = "spawned";
    for (const Entity station : defensive_station_list) {
      const std::optional<Vec2> at = station.getPosition();
      if (!at) continue;
      for (const Entity ship : spawnEnemies(at->x, at->y, 1, station.getFaction().value_or("Radadir"))) {
        maskedOrder(ship, [station](Entity e) { e.orderDefendTarget(station); });
      }
    }
  }
  if (playWithTimeLimit) {
    updateTimedGame(delta);
  } else {
    updateUntimedGame(delta);
  }
  if (!plotO) {
    optionalMissionDelay -= delta;
    if (optionalMissionDelay < 0) {
      pickOptionalMission();
      optionalMissionDelay = delta + random(20, 40);
    }
  }
  vaikenStatus(delta);
  // Each slot is read just before its turn: a step may set or clear a later slot.
  for (Step Shoreline::*slot : {&Shoreline::patrolPlot, &Shoreline::plotR, &Shoreline::plotO, &Shoreline::plotA,
                                &Shoreline::plotB, &Shoreline::plotT, &Shoreline::plotW, &Shoreline::plotH,
                                &Shoreline::plotCN, &Shoreline::plotCI}) {
    if (const Step step = this->*slot) (this->*step)(delta);
  }
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(Shoreline)
