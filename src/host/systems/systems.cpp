#include "host/systems/systems.h"

namespace tarnholm {

void runTickSystems(Host& host, double delta) {
  if (delta <= 0.0) return;  // paused: nothing moves, touches or counts down
  flyToTargets(host, delta);
  collectPickups(host);
  runCollisionCallbacks(host);
  explodeOnTouch(host);
  burnMineFuses(host, delta);
  expireLifetimes(host, delta);
}

}  // namespace tarnholm
