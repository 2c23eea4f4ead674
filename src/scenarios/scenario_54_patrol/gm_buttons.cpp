// The GM's starts of the side plots and skips to the later goals.
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

void PatrolDuty::initiatePlot2() {
  nuisanceSpawned = Marker::ready;
  nuisanceTimer = random(30, 90);
  plot2 = &PatrolDuty::nuisance;
  removeGMButton("Start plot 2 sick Kojak");
}

void PatrolDuty::initiatePlot3() {
  incursionSpawned = Marker::ready;
  incursionTimer = random(30, 90);
  plot3 = &PatrolDuty::incursion;
  removeGMButton("Start p 3 McNabbit ride");
}

void PatrolDuty::initiatePlot4() {
  attack1spawned = Marker::ready;
  attack1Timer = random(40, 120);
  plot4 = &PatrolDuty::attack1;
  removeGMButton("St p4 Lisbon's stowaway");
}

void PatrolDuty::initiatePlot5() {
  attack2spawned = Marker::ready;
  plot5 = &PatrolDuty::attack2;
  removeGMButton("Start plot 5");
}

void PatrolDuty::initiatePlot8() {
  attack3spawned = Marker::ready;
  plot8 = &PatrolDuty::attack3;
  removeGMButton("Strt plot 8 Sheila dies");
}

void PatrolDuty::initiatePlot9() {
  attack4spawned = Marker::ready;
  plot9 = &PatrolDuty::attack4;
  removeGMButton("Start plot 9 ambush");
}

void PatrolDuty::initiatePlot10() {
  attack5spawned = Marker::ready;
  plot10 = &PatrolDuty::attack5;
  removeGMButton("Start plot 10 ambush");
}

void PatrolDuty::skipUpgrades() {
  minerUpgrade = true;
  nabbitUpgrade = true;
  lisbonUpgrade = true;
  artAnchorUpgrade = true;
  longWave = 0;
  waveDelayTimer = 120;
}

void PatrolDuty::skipToDefendUP() {
  skipUpgrades();
  plot1 = &PatrolDuty::defendUtopia;
  removeGMButton("Skip to defend U.P.");
}

void PatrolDuty::skipToDestroySC() {
  skipUpgrades();
  plot1 = &PatrolDuty::destroyEnemyStronghold;
  removeGMButton("Skip to destroy S.C.");
}

}  // namespace tarnholm
