#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/entity_handle.h"
#include "core/component_id.h"
#include "host/components/placement.h"
#include "host/host.h"
#include "host/systems/simulation.h"

namespace tarnholm {

/// The simulation's record of the widest body of a kind (a component id), made when missing.
WidestBody& widestBodyOf(Simulation& simulation, std::uint32_t kind);

/// The largest body radius among the entities with component `Marker` (0 when none), so that a
/// touch query can reach every body of that kind that might touch. Sizes change only through the
/// store, so the walk over the bodies is done again only after the store wrote either component.
template <class Marker>
double largestBodyRadius(Host& host) {
  EntityStore& store = host.store();
  const std::uint64_t physics_writes = store.writes<Physics>();
  const std::uint64_t kind_writes = store.writes<Marker>();
  WidestBody& widest = widestBodyOf(host.simulation(), componentId<Marker>());
  if (widest.physics_writes == physics_writes && widest.kind_writes == kind_writes) return widest.radius;
  double largest = 0.0;
  const auto widen = [&largest](const Physics& physics) { largest = std::max(largest, bodyRadius(physics)); };
  if constexpr (std::is_same_v<Marker, Physics>) {
    store.forEachUnordered<Physics>([&](std::uint32_t, const Physics& physics) { widen(physics); });
  } else {
    store.forEachUnorderedWith<Marker, Physics>(
        [&](std::uint32_t, const Marker&, const Physics& physics) { widen(physics); });
  }
  widest = {widest.kind, physics_writes, kind_writes, largest};
  return largest;
}

/// A ship: anything that flies under its own power (an impulse engine). Only ships set off what
/// explodes on touch.
bool isShip(EntityHandle entity);

/// Whether two bodies at these places touch: their centres at most the sum of the radii apart,
/// unless both are sensors.
bool touches(const Physics& a, Vec2 at_a, const Physics& b, Vec2 at_b);

/// The entities whose bodies touch `entity`'s, in creation order. `reach` is the largest radius a
/// toucher may have. An entity without a body touches nothing.
std::vector<EntityHandle> touchingBodies(Host& host, EntityHandle entity, double reach);

/// Whether any body that touches `entity`'s passes `test`, looked at in no particular order: for
/// questions whose answer does not depend on it. `reach` is the largest radius a toucher may have;
/// `test` must leave the world alone.
template <class Test>
bool anyTouchingBody(Host& host, EntityHandle entity, double reach, Test&& test) {
  const auto* physics = entity.get<Physics>();
  const auto* transform = entity.get<Transform>();
  if (!physics || !transform) return false;
  const Vec2 at = transform->position();
  bool found = false;
  host.forEachObjectWithin(at, bodyRadius(*physics) + reach, [&](EntityHandle other, Vec2 other_at) {
    if (found || other == entity) return;
    const auto* other_physics = other.get<Physics>();
    found = other_physics && touches(*physics, at, *other_physics, other_at) && test(other);
  });
  return found;
}

/// A body that searches for touches, as the store had it when the searchers were last listed, and
/// what its last search found: no body of the kind nearer than `clear_squared` (squared) to
/// `anchor` could touch it, as of its size and the grid's counts of changes at the last pass.
/// Until the body changes, or a body of the kind changes in the cells searched, a search from
/// anywhere within that distance of the anchor finds nothing either.
struct TouchSearcher {
  std::uint32_t index = 0;
  std::uint64_t seq = 0;
  const Physics* physics = nullptr;
  const Transform* transform = nullptr;
  double radius = 0.0;
  bool sensor = false;
  Vec2 anchor;
  double clear_squared = 0.0;  // 0: holds nowhere
};

/// The bodies that search for touches of one kind, in creation order: the entities with the
/// toucher's component, a body and a place, listed again only after any of those three pools
/// gained or lost an owner, so that their pointers stay valid. Every pass looks at each of them,
/// so every clearance holds as of the grid's counts at the last pass, and of the reach then.
struct TouchSearches {
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  std::array<std::uint64_t, 3> changes{kNever, kNever, kNever};
  double reach = 0.0;
  std::uint64_t kind_changes = 0;
  std::uint64_t watched_changes = 0;
  std::vector<TouchSearcher> searchers;
  std::vector<TouchSearcher> spare;  // room for the next listing
};
/// Kept in the host's context, one per kind searched for and kind that searches.
template <class Kind, class Toucher>
struct TouchSearchesOf : TouchSearches {};

/// Lists the entities with component `toucher` that have a body and a place again, in creation
/// order, as of the pools' `changes`; those listed before keep what their last search found.
void listTouchSearchers(EntityStore& store, TouchSearches& searches, std::uint32_t toucher,
                        const std::array<std::uint64_t, 3>& changes);

/// How much further than the widest body of the kind a touch search looks, so that what it finds
/// clear holds while the searcher moves on a little.
inline constexpr double kTouchSearchMargin = 500.0;

/// The entities with component `Kind` whose bodies touch a body with component `Toucher`, in
/// creation order. Found from the `Toucher` bodies (ships), which are few and move, rather than
/// from the `Kind` bodies (asteroids, mines, pickups), which are many and mostly stand still. A
/// searcher that found nothing searches again only once it has moved half the way to the nearest
/// body of the kind, or a body of the kind changed in the cells it searched.
template <class Kind, class Toucher>
std::vector<EntityHandle> bodiesTouchedBy(Host& host) {
  std::vector<EntityHandle> touched;
  EntityStore& store = host.store();
  if (store.withComponent(componentId<Kind>()).empty()) return touched;
  const double reach = largestBodyRadius<Kind>(host);
  // The grid marks the bodies of this kind, so that the search skips every other object by a bit,
  // and counts their changes, so that what a search found clear is known to hold.
  const SpatialGrid::Marks kind = store.markInGrid<Kind>();
  store.watchInGrid(kind);
  const SpatialGrid& grid = store.grid();
  const std::uint64_t kind_changes = grid.changesOf(kind);
  const std::uint64_t watched_changes = grid.watchedChanges();
  TouchSearches& searches = host.context().get<TouchSearchesOf<Kind, Toucher>>();
  const auto changes = store.changesOf<Physics, Transform, Toucher>();
  if (searches.changes != changes) listTouchSearchers(store, searches, componentId<Toucher>(), changes);
  if (searches.reach != reach) {
    for (TouchSearcher& searcher : searches.searchers) searcher.clear_squared = 0.0;
    searches.reach = reach;
  }
  const bool kind_unchanged = searches.kind_changes == kind_changes;
  for (TouchSearcher& searcher : searches.searchers) {
    const Physics& physics = *searcher.physics;
    const Vec2 at = searcher.transform->position();
    const double radius = bodyRadius(physics);
    const bool sensor = physics.type == PhysicsType::Sensor;
    const double search_radius = radius + reach + kTouchSearchMargin;
    if (searcher.radius == radius && searcher.sensor == sensor) {
      const double dx = at.x - searcher.anchor.x;
      const double dy = at.y - searcher.anchor.y;
      // Bodies of the kind that changed elsewhere cannot reach this one: a body that touches it
      // lies inside the circle searched, whose cells tell whether anything changed there since.
      if (dx * dx + dy * dy < searcher.clear_squared &&
          (kind_unchanged || grid.watchedUnchangedSince(searcher.anchor, search_radius, searches.watched_changes))) {
        continue;
      }
    }
    // The room between this body and the nearest of the kind, sensors or not: a gap of 0 (or
    // not a number) holds nowhere.
    const std::uint32_t index = searcher.index;
    double gap = kTouchSearchMargin;
    grid.forEachMarkedWithin(at, search_radius, kind, [&](EntityId other, Vec2 other_at) {
      const auto* other_physics = store.find<Physics>(other.index);
      if (other.index == index || !other_physics) return;
      if (touches(physics, at, *other_physics, other_at)) {
        touched.emplace_back(&store, other);
        gap = 0.0;
        return;
      }
      const double dx = other_at.x - at.x;
      const double dy = other_at.y - at.y;
      const double apart = std::sqrt(dx * dx + dy * dy) - radius - bodyRadius(*other_physics);
      if (!(apart >= gap)) gap = apart;
    });
    // Half the gap: far above the rounding of the distances, so that a body that moves less than
    // that touches nothing it did not touch before.
    const double clear = gap > 0.0 ? gap / 2.0 : 0.0;
    searcher.radius = radius;
    searcher.sensor = sensor;
    searcher.anchor = at;
    searcher.clear_squared = clear * clear;
  }
  searches.kind_changes = kind_changes;
  searches.watched_changes = watched_changes;
  // Ships that touch the same body find it each.
  std::ranges::sort(touched);
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  return touched;
}

/// A blast at `centre`: every other object within `range` takes damage falling linearly from
/// `at_centre` to `at_edge`, dealt by `instigator`.
void blast(Host& host, EntityHandle source, Vec2 centre, double at_centre, double at_edge, double range, EntityHandle instigator);

/// Runs a script callback as a host entry point: its errors are logged, not thrown.
template <class F>
void runCallback(Host& host, std::string_view what, F&& f) {
  host.call(host.currentEnvironment(), what, std::forward<F>(f));
}

}  // namespace tarnholm
