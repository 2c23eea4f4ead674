#include "host/systems/systems.h"

#include "host/host.h"

namespace tarnholm {

void runTickSystems(Host& host, double delta) {
  if (delta <= 0.0) return;  // paused: nothing moves, touches or counts down
  takeHelmRequests(host);
  runEngineering(host, delta);
  runAutopilots(host);
  approachDocks(host);
  moveShips(host, delta);
  tendDockedShips(host, delta);
  flyToTargets(host, delta);
  advanceOrbits(host, delta);
  turnSpinningEntities(host, delta);
  applyGravity(host, delta);
  collectPickups(host);
  runCollisionCallbacks(host);
  explodeOnTouch(host);
  burnMineFuses(host, delta);
  fireBeams(host, delta);
  fireMissiles(host, delta);
  runShields(host, delta);
  runScans(host, delta);
  launchProbes(host);
  linkScience(host);
  runSelfDestructs(host, delta);
  repairSystems(host, delta);
  runRepairCrews(host, delta);
  expireLifetimes(host, delta);
  ++host.simulation().ticks;
}

}  // namespace tarnholm
