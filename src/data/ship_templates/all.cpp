#include "data/ship_templates.h"

#include "data/ship_templates/ship_spec.h"

namespace tarnholm {

// Player ships come last so that the spawn list, which keeps their order of definition, is not
// interleaved with anything else; the other groups depend on nothing but the model data.
void loadShipTemplates(Host& host) {
  stock::defineStations(host);
  stock::defineCpuShips(host);
  stock::defineFreighters(host);
  stock::definePlayerShips(host);
}

}  // namespace tarnholm
