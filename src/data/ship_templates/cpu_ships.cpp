#include "data/ship_templates/ship_spec.h"

namespace tarnholm::stock {

void defineCpuShips(Host& host) {
  defineStarfighters(host);
  defineFrigates(host);
  defineCapitalShips(host);
  defineAlienShips(host);
}

}  // namespace tarnholm::stock
