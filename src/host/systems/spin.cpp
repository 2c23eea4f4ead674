// Spin: constant turning about the entity's own centre.
#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

void turnSpinningEntities(Host& host, double delta) {
  for (Entity entity : host.getEntitiesWithComponent(Spin::kName)) {
    const auto* spin = entity.get<Spin>();
    auto* transform = entity.get<Transform>();
    if (spin && transform) transform->rotation += spin->rate * delta;
  }
}

}  // namespace tarnholm
