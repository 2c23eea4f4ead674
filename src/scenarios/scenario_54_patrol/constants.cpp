// The fixed tables and the starting counters, timers and plot slots of the patrol.
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

void PatrolDuty::setConstants() {
  prefix_length = 0;
  suffix_index = 0;
  play_button_expire_time = 180;
  transportList.clear();
  transportSpawnDelay = 10;
  mineralGoods = {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt"};
  componentGoods = {"impulse", "warp",     "shield",      "tractor", "repulsor",      "beam",    "optic",
                    "robotic", "filament", "transporter", "sensor",  "communication", "autodoc", "lifter",
                    "android", "nanites",  "software",    "circuit", "battery"};
  commonGoods = {"food", "medicine", "nickel", "platinum", "gold", "dilithium", "tritanium", "luxury", "cobalt"};
  commonGoods.insert(commonGoods.end(), componentGoods.begin(), componentGoods.end());
  playerShipNamesFor = shipNamePool(patrol::playerShipNames());
  posseShipNames.assign(patrol::posseNames().begin(), patrol::posseNames().end());
  buildStationPool();
  primaryOrders = _("orders-comms",
                    "Patrol Velmora, Utopia Planitia and Tesquith stations. Defend if enemies attack. Dock with each "
                    "station at the end of each patrol leg");
  secondaryOrders.clear();
  optionalOrders.clear();
  highestPatrolLeg = 0;
  playerCount = 0;
  highestConcurrentPlayerCount = 0;
  setConcurrentPlayerCount = 0;
  plot1 = &PatrolDuty::initialOrderMessage;
  plotT = &PatrolDuty::transportPlot;
  plotArt = &PatrolDuty::unscannedAnchors;
  plotH = &PatrolDuty::healthCheck;
  plotRS = &PatrolDuty::relayStatus;
  jumpStartTimer = random(30, 90);
  patrolComplete = false;
  sporadicHarassInterval = 400;
  sporadicHarassTimer = sporadicHarassInterval;
}

}  // namespace tarnholm
