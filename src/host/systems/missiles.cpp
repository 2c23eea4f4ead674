// Missiles. CPU ships load their empty tubes from storage, each load taking the tube's load time,
// and fire what is loaded at their weapons target within missile range; player ships fire what
// their crew asks for. A missile is a timed hit: it strikes when its flight time has passed, unless
// its target is gone by then. A mine is laid behind the tube instead. A CPU ship that has nothing
// left to fight with rearms slowly, so that it does not drop out of the game for good.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/systems/combat.h"
#include "host/systems/missile_kinds.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

constexpr double kMissileSpeed = 500.0;  // map units per second
// Map units between a ship's hull and a mine it lays.
constexpr double kMineDropGap = 100.0;
// A spent CPU ship gains one missile of each kind its tubes take in this time.
constexpr double kRearmSeconds = 10.0;

/// A CPU ship's tubes being loaded: seconds left and the kind, per tube (none: not loading), and
/// the seconds a spent ship has gathered towards rearming.
struct TubeLoads {
  std::vector<double> time_left;
  std::vector<const MissileKind*> kind;
  double rearm = 0.0;
};

void layMine(Host& host, EntityHandle ship, double direction) {
  const auto* at = ship.get<Transform>();
  if (!at || !host.hooks().lay_mine) return;
  const Vec2 from = at->position();
  const Vec2 out = directionOf(at->rotation + direction);
  const double gap = bodyRadiusOf(ship) + kMineDropGap;
  const EntityHandle mine = host.hooks().lay_mine(ship, {from.x + out.x * gap, from.y + out.y * gap});
  if (auto* record = mine.get<DelayedExplodeOnTouch>()) record->owner = ship;
}

// Empties tube `index`, which the ship has, and sends its missile at `target` (an empty handle:
// at nothing).
void launch(Host& host, EntityHandle ship, std::size_t index, EntityHandle target) {
  auto& tube = ship.getChecked<MissileTubes>().tubes[index];
  const MissileKind* kind = findMissileKind(tube.type_loaded);
  if (!kind) return;
  tube.type_loaded = "none";
  const double direction = tube.direction;
  if (kind->type->name == th::MISSILE_MINE) {
    layMine(host, ship, direction);
    return;
  }
  const auto* at = ship.get<Transform>();
  const auto* target_at = target.get<Transform>();
  if (!at || !target_at) return;
  const double range = distance(at->position(), target_at->position());
  if (range > kMissileRange) return;
  host.simulation().missiles.push_back(
      {target, ship, kind->damage, kind->damage_type, at->position(), range / kMissileSpeed});
}

void fireCrewTubes(Host& host, EntityHandle ship) {
  auto* requests = ship.get<CrewRequests>();
  if (!requests || requests->tube_firings.empty()) return;
  const auto firings = std::exchange(requests->tube_firings, {});
  for (const CrewRequests::TubeFiring& firing : firings) {
    const auto* tubes = ship.get<MissileTubes>();
    if (!tubes || firing.tube < 0 || static_cast<std::size_t>(firing.tube) >= tubes->tubes.size()) continue;
    launch(host, ship, static_cast<std::size_t>(firing.tube), firing.target);
  }
}

// Takes a missile from storage into the empty tube, the first kind it allows and the ship holds
// (CPU ships lay no mines).
const MissileKind* startLoading(MissileTubes& tubes, const MissileTube& tube) {
  for (const MissileKind& kind : kMissileKinds) {
    if (kind.type->name == th::MISSILE_MINE || !(tube.*kind.type->allow) || tubes.*kind.type->storage < 1.0) continue;
    tubes.*kind.type->storage -= 1.0;
    return &kind;
  }
  return nullptr;
}

// Whether a tube takes the kind: CPU ships load every kind but mines.
bool anyTubeTakes(const MissileTubes& tubes, const MissileKind& kind) {
  return kind.type->name != th::MISSILE_MINE &&
         std::ranges::any_of(tubes.tubes, [&](const MissileTube& tube) { return tube.*kind.type->allow; });
}

// Without beams, with every tube empty and idle and nothing in storage that a tube takes, the ship
// can hurt nobody. Then it rearms by itself, one missile of each kind its tubes take (up to its
// capacity) every `kRearmSeconds`.
void rearmIfSpent(EntityHandle ship, MissileTubes& tubes, TubeLoads& loads, double delta) {
  const bool loading = std::ranges::any_of(loads.kind, [](const MissileKind* kind) { return kind != nullptr; });
  const bool loaded = std::ranges::any_of(tubes.tubes, [](const MissileTube& tube) { return tube.type_loaded != "none"; });
  const bool stocked = std::ranges::any_of(
      kMissileKinds, [&](const MissileKind& kind) { return anyTubeTakes(tubes, kind) && tubes.*kind.type->storage >= 1.0; });
  if (loading || loaded || stocked || beamReach(ship) > 0.0) {
    loads.rearm = 0.0;
    return;
  }
  loads.rearm += delta;
  if (loads.rearm < kRearmSeconds) return;
  loads.rearm = 0.0;
  for (const MissileKind& kind : kMissileKinds) {
    double& storage = tubes.*kind.type->storage;
    const double capacity = tubes.*kind.type->max;
    if (anyTubeTakes(tubes, kind) && storage < capacity) storage = std::min(capacity, storage + 1.0);
  }
}

void loadTubes(EntityHandle ship, double delta) {
  auto* tubes = &ship.getChecked<MissileTubes>();
  auto& loads = *ship.getOrCreate<TubeLoads>();
  loads.time_left.resize(tubes->tubes.size(), 0.0);
  loads.kind.resize(tubes->tubes.size(), nullptr);
  rearmIfSpent(ship, *tubes, loads, delta);
  for (std::size_t i = 0; i < tubes->tubes.size(); ++i) {
    MissileTube& tube = tubes->tubes[i];
    if (tube.type_loaded != "none") continue;
    if (!loads.kind[i]) {
      loads.kind[i] = startLoading(*tubes, tube);
      loads.time_left[i] = tube.load_time;
    }
    if (!loads.kind[i]) continue;
    loads.time_left[i] -= delta;
    if (loads.time_left[i] > 0.0) continue;
    tube.type_loaded = std::string(loads.kind[i]->type->name);
    loads.kind[i] = nullptr;
  }
}

void fireCpuTubes(Host& host, EntityHandle ship, double delta) {
  if (!ship.has<MissileTubes>() || !ship.has<AiController>()) return;
  loadTubes(ship, delta);
  const EntityHandle target = weaponsTargetOf(ship);
  const auto* at = ship.get<Transform>();
  if (!at || !mayFireAt(ship, target)) return;
  if (distance(at->position(), target.getChecked<Transform>().position()) > kMissileRange) return;
  for (std::size_t i = 0;; ++i) {
    // Read at each tube: a launch lays mines, which are new entities.
    const auto* tubes = ship.get<MissileTubes>();
    if (!tubes || i >= tubes->tubes.size()) break;
    if (tubes->tubes[i].type_loaded != "none") launch(host, ship, i, target);
  }
}

void strike(Host& host, double delta) {
  auto& missiles = host.simulation().missiles;
  // Taken out of the list before any hit: a hit's callbacks may order more firings.
  std::vector<MissileFlight> hits;
  std::size_t flying = 0;
  for (MissileFlight& flight : missiles) {
    flight.time_left -= delta;
    if (flight.time_left > 0.0) {
      missiles[flying++] = flight;
    } else {
      hits.push_back(flight);
    }
  }
  missiles.resize(flying);
  for (const MissileFlight& hit : hits) {
    if (!hit.target.isValid()) continue;
    dealHit(host, hit.target, hit.damage,
            DamageInfo{.type = std::string(hit.damage_type), .position = hit.launched_from, .instigator = hit.shooter});
  }
}

}  // namespace

void fireMissiles(Host& host, double delta) {
  // Missiles fired on this tick start counting down on the next.
  strike(host, delta);
  for (auto [ship, tubes] : host.each<MissileTubes>()) {
    fireCrewTubes(host, ship);
    fireCpuTubes(host, ship, delta);
  }
}

}  // namespace tarnholm
