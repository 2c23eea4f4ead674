#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/entity_handle.h"
#include "core/component_id.h"
#include "host/components/placement.h"
#include "host/host.h"

namespace tarnholm {

/// The radius of a collision body: its size, or half the diagonal of its box.
double bodyRadius(const Physics& physics);

/// The largest body radius among the entities with component `Marker` (0 when none), so that a
/// touch query can reach every body of that kind that might touch.
template <class Marker>
double largestBodyRadius(Host& host) {
  double largest = 0.0;
  for (std::uint32_t index : host.store().withComponent(componentId<Marker>())) {
    if (const auto* physics = host.store().find<Physics>(index)) {
      const double radius = bodyRadius(*physics);
      if (radius > largest) largest = radius;
    }
  }
  return largest;
}

/// A ship: anything that flies under its own power (an impulse engine). Only ships set off what
/// explodes on touch.
bool isShip(EntityHandle entity);

/// The entities whose bodies touch `entity`'s (centre distance at most the sum of the radii), in
/// creation order. `reach` is the largest radius a toucher may have. Two sensors never touch, and
/// an entity without a body touches nothing.
std::vector<EntityHandle> touchingBodies(Host& host, EntityHandle entity, double reach);

/// A blast at `centre`: every other object within `range` takes damage falling linearly from
/// `at_centre` to `at_edge`, dealt by `instigator`.
void blast(Host& host, EntityHandle source, Vec2 centre, double at_centre, double at_edge, double range, EntityHandle instigator);

/// Runs a script callback as a host entry point: its errors are logged, not thrown.
template <class F>
void runCallback(Host& host, std::string_view what, F&& f) {
  host.call(host.currentEnvironment(), what, std::forward<F>(f));
}

}  // namespace tarnholm
