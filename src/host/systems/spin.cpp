// Spin: constant turning about the entity's own centre.
#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

void turnSpinningEntities(Host& host, double delta) {
  for (auto [entity, spin] : host.each<Spin>()) {
    if (auto* transform = entity.get<Transform>()) transform->rotation += spin.rate * delta;
  }
}

}  // namespace tarnholm
