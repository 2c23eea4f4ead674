// Spin: constant turning about the entity's own centre.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/components/all.h"
#include "host/context.h"
#include "host/host.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// The spin and the transform of every entity that has both, as of the changes of either pool:
// until one gains or loses an owner, neither has moved its values.
struct SpinningBodies {
  std::array<std::uint64_t, 2> changes{};
  std::vector<std::pair<const Spin*, Transform*>> bodies;
};

}  // namespace

void turnSpinningEntities(Host& host, double delta) {
  EntityStore& store = host.store();
  SpinningBodies& spinning = host.context().get<SpinningBodies>();
  const auto changes = store.changesOf<Spin, Transform>();
  if (changes != spinning.changes) {
    spinning.bodies.clear();
    store.forEachUnorderedWith<Spin, Transform>([&spinning](std::uint32_t, const Spin& spin, Transform& transform) {
      spinning.bodies.emplace_back(&spin, &transform);
    });
    spinning.changes = changes;
  }
  // Each entity turns by itself alone, so the order of the walk does not matter. The loop is all
  // there is to it, for hundreds of rocks: unrolled, it spends less on counting its steps.
#pragma GCC unroll 4
  for (const auto& [spin, transform] : spinning.bodies) transform->rotation += spin->rate * delta;
}

}  // namespace tarnholm
