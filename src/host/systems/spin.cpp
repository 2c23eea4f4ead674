// Spin: constant turning about the entity's own centre.
#include <cstdint>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

void turnSpinningEntities(Host& host, double delta) {
  EntityStore& store = host.store();
  // Each entity turns by itself alone, so the order of the walk does not matter.
  store.forEachUnordered<Spin>([&](std::uint32_t index, const Spin& spin) {
    if (auto* transform = store.find<Transform>(index)) transform->rotation += spin.rate * delta;
  });
}

}  // namespace tarnholm
