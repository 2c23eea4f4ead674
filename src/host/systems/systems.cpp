#include "host/systems/systems.h"

namespace tarnholm {

void runTickSystems(Host& /*host*/, double /*delta*/) {}

}  // namespace tarnholm
