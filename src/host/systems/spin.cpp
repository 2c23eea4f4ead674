// Spin: constant turning about the entity's own centre.
#include <cstdint>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

void turnSpinningEntities(Host& host, double delta) {
  // Each entity turns by itself alone, so the order of the walk does not matter.
  host.store().forEachUnorderedWith<Spin, Transform>(
      [delta](std::uint32_t, const Spin& spin, Transform& transform) { transform.rotation += spin.rate * delta; });
}

}  // namespace tarnholm
