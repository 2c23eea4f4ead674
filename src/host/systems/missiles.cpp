// Missiles. Tubes load from storage, each load taking the tube's load time at full effect of the
// missile system: CPU ships load their empty tubes by themselves and fire what is loaded at their
// weapons target within missile range; player ships load, unload and fire as their crew asks. A
// missile is a timed hit: it strikes when its flight time has passed, unless its target is gone by
// then. A mine is laid behind the tube instead. A CPU ship that has nothing left to fight with
// rearms slowly, so that it does not drop out of the game for good.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// What an empty tube holds.
constexpr std::string_view kNoMissile = "none";

// An object rather than a function, so that each walk over the tubes has it inline.
constexpr auto isLoaded = [](const MissileTube& tube) { return tube.type_loaded != kNoMissile; };

/// One tube being loaded: the kind (none: not loading) and the seconds left.
struct TubeLoad {
  const MissileKind* kind = nullptr;
  double time_left = 0.0;
};

/// A ship's tubes being loaded, one record per tube, and the seconds a spent CPU ship has gathered
/// towards rearming.
struct TubeLoads {
  std::vector<TubeLoad> tubes;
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
  tube.type_loaded = kNoMissile;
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

// Gives whether it fired anything: a launch may run callbacks.
bool fireCrewTubes(Host& host, EntityHandle ship, CrewRequests& requests) {
  if (requests.tube_firings.empty()) return false;
  const auto firings = std::exchange(requests.tube_firings, {});
  for (const CrewRequests::TubeFiring& firing : firings) {
    const auto* tubes = ship.get<MissileTubes>();
    if (!tubes || firing.tube < 0 || static_cast<std::size_t>(firing.tube) >= tubes->tubes.size()) continue;
    launch(host, ship, static_cast<std::size_t>(firing.tube), firing.target);
  }
  return true;
}

// Puts a missile back into stock, up to the capacity: a full magazine has no room for it, and it
// is gone, as when capacity was taken away.
void restock(MissileTubes& tubes, const MissileType& type) { fillUpTo(type.storageIn(tubes), type.maxIn(tubes), 1.0); }

// Starts loading the empty tube with a missile of `kind` from stock, when the tube allows it.
void startLoading(MissileTubes& tubes, TubeLoads& loads, std::size_t index, const MissileKind& kind) {
  const MissileTube& tube = tubes.tubes[index];
  TubeLoad& load = loads.tubes[index];
  if (isLoaded(tube) || load.kind || !(tube.*kind.type->allow)) return;
  double& stock = kind.type->storageIn(tubes);
  if (stock < 1.0) return;
  stock -= 1.0;
  load = {&kind, tube.load_time};
}

// Empties the tube, or stops its loading, and puts the missile back into stock.
void unload(MissileTubes& tubes, TubeLoads& loads, std::size_t index) {
  MissileTube& tube = tubes.tubes[index];
  if (const MissileKind* loading = std::exchange(loads.tubes[index].kind, nullptr)) {
    restock(tubes, *loading->type);
  } else if (const MissileType* type = findMissileType(tube.type_loaded)) {
    restock(tubes, *type);
    tube.type_loaded = kNoMissile;
  }
}

void takeTubeOrders(CrewRequests& requests, MissileTubes& tubes, TubeLoads& loads) {
  if (requests.tube_orders.empty()) return;
  const auto orders = std::exchange(requests.tube_orders, {});
  for (const CrewRequests::TubeOrder& order : orders) {
    if (order.tube < 0 || static_cast<std::size_t>(order.tube) >= tubes.tubes.size()) continue;
    const auto index = static_cast<std::size_t>(order.tube);
    if (order.load.empty()) {
      unload(tubes, loads, index);
    } else if (const MissileKind* kind = findMissileKind(order.load)) {
      startLoading(tubes, loads, index, *kind);
    }
  }
}

// Whether a tube takes the kind: CPU ships load every kind but mines.
bool anyTubeTakes(const MissileTubes& tubes, const MissileKind& kind) {
  return kind.type->name != th::MISSILE_MINE &&
         std::ranges::any_of(tubes.tubes, [&](const MissileTube& tube) { return tube.*kind.type->allow; });
}

// Whether the ship holds a missile that one of its tubes takes; never without tubes.
bool holdsLoadableMissile(const MissileTubes& tubes) {
  return !tubes.tubes.empty() && std::ranges::any_of(kMissileKinds, [&](const MissileKind& kind) {
    return kind.type->storageIn(tubes) >= 1.0 && anyTubeTakes(tubes, kind);
  });
}

// As `beamReach(beams) > 0`, from the first mount that reaches anywhere rather than the longest.
bool anyBeamReaches(const BeamWeapons* beams) {
  return beams && std::ranges::any_of(beams->mounts, [](const BeamMount& mount) { return mount.range > 0.0; });
}

// Without beams, with every tube empty and idle and nothing in storage that a tube takes, the CPU
// ship can hurt nobody. Then it rearms by itself, one missile of each kind its tubes take (up to
// its capacity) every `kRearmSeconds`. `any_loaded` tells whether a tube is loaded; `beams` are the
// ship's (null without).
void rearmIfSpent(const BeamWeapons* beams, MissileTubes& tubes, TubeLoads& loads, bool any_loaded, double delta) {
  // In the order of their cost: nearly every ship passes one of the first tests.
  const bool armed =
      any_loaded || std::ranges::any_of(loads.tubes, [](const TubeLoad& load) { return load.kind != nullptr; }) ||
      holdsLoadableMissile(tubes) || anyBeamReaches(beams);
  if (armed) {
    loads.rearm = 0.0;
    return;
  }
  loads.rearm += delta;
  if (loads.rearm < kRearmSeconds) return;
  loads.rearm = 0.0;
  for (const MissileKind& kind : kMissileKinds) {
    if (anyTubeTakes(tubes, kind)) restock(tubes, *kind.type);
  }
}

// CPU ships load each empty tube by themselves with the first kind it allows and the ship holds
// (they lay no mines). Loads advance at the pace of the missile system's effect.
void loadTubes(const BeamWeapons* beams, MissileTubes& tubes, TubeLoads& loads, bool by_itself, double delta) {
  // The tubes before the first empty one are loaded and have nothing to do.
  const std::size_t count = tubes.tubes.size();
  const auto first_empty =
      static_cast<std::size_t>(std::ranges::find_if_not(tubes.tubes, isLoaded) - tubes.tubes.begin());
  // Any loaded tube arms it, the first or a later one.
  if (by_itself) rearmIfSpent(beams, tubes, loads, std::ranges::any_of(tubes.tubes, isLoaded), delta);
  // Most ships on most ticks: every tube loaded.
  if (first_empty == count) return;
  const double loaded = delta * effectiveness(tubes.system);
  for (std::size_t i = first_empty; i < count; ++i) {
    MissileTube& tube = tubes.tubes[i];
    if (isLoaded(tube)) continue;
    TubeLoad& load = loads.tubes[i];
    for (const MissileKind& kind : kMissileKinds) {
      if (!by_itself || load.kind) break;
      if (kind.type->name != th::MISSILE_MINE) startLoading(tubes, loads, i, kind);
    }
    if (!load.kind) continue;
    load.time_left -= loaded;
    if (load.time_left > 0.0) continue;
    tube.type_loaded = std::string(load.kind->type->name);
    load.kind = nullptr;
  }
}

// Fires every loaded tube of the CPU ship at `target`, which is at `target_at`, when it lies within
// missile range and the ship may fire at it. Gives whether it launched anything.
bool fireCpuTubesAt(Host& host, EntityHandle ship, EntityHandle target, const Transform& target_at) {
  const auto* at = ship.get<Transform>();
  if (!at || distance(at->position(), target_at.position()) > kMissileRange) return false;
  if (!mayFireAt(ship, target)) return false;
  bool launched = false;
  for (std::size_t i = 0;; ++i) {
    // Read at each tube: a launch lays mines, which are new entities.
    const auto* tubes = ship.get<MissileTubes>();
    if (!tubes || i >= tubes->tubes.size()) break;
    if (!isLoaded(tubes->tubes[i])) continue;
    launch(host, ship, i, target);
    launched = true;
  }
  return launched;
}

// `loaded` is the ship's tubes as of now (null without), `aim` its weapons' target (null without).
// Gives whether it launched anything. The cheap tests come first, apart: most ships have nothing
// loaded or no target.
bool fireCpuTubes(Host& host, EntityHandle ship, const MissileTubes* loaded, const WeaponsTarget* aim) {
  if (!loaded || !aim || !std::ranges::any_of(loaded->tubes, isLoaded)) return false;
  const auto* target_at = aim->entity.get<Transform>();
  return target_at && fireCpuTubesAt(host, ship, aim->entity, *target_at);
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

// What the missiles read and write of a ship with tubes, found through the store.
struct TubeShip {
  EntityId id;
  MissileTubes* tubes = nullptr;  // null once the ship is gone or lost its tubes during the walk
  TubeLoads* loads = nullptr;
  CrewRequests* requests = nullptr;
  const WeaponsTarget* aim = nullptr;
  const BeamWeapons* beams = nullptr;
  bool by_itself = false;  // it has an AI
};

// The ships with tubes, in creation order, as of the changes of the pool of every part listed:
// until one of them gains or loses an owner, none has moved its values.
struct TubeShips {
  std::array<std::uint64_t, 6> changes{};
  std::vector<TubeShip> ships;
};

std::array<std::uint64_t, 6> changesOfTubes(EntityStore& store) {
  return store.changesOf<MissileTubes, TubeLoads, CrewRequests, AiController, WeaponsTarget, BeamWeapons>();
}

TubeShip partsOf(EntityStore& store, EntityId id) {
  const std::uint32_t i = id.index;
  auto* tubes = store.isAlive(id) ? store.find<MissileTubes>(i) : nullptr;
  if (!tubes) return {.id = id};
  auto* loads = store.find<TubeLoads>(i);
  return {.id = id,
          .tubes = tubes,
          .loads = loads ? loads : &store.emplace<TubeLoads>(i),
          .requests = store.find<CrewRequests>(i),
          .aim = store.find<WeaponsTarget>(i),
          .beams = store.find<BeamWeapons>(i),
          .by_itself = store.find<AiController>(i) != nullptr};
}

void findTubeShips(EntityStore& store, TubeShips& list) {
  const std::vector<std::uint32_t>& owners = store.withComponent(componentId<MissileTubes>());
  // Made before any pointer is taken, as adding one may move the others.
  for (const std::uint32_t index : owners) {
    if (!store.find<TubeLoads>(index)) store.emplace<TubeLoads>(index);
  }
  list.ships.clear();
  for (const std::uint32_t index : owners) list.ships.push_back(partsOf(store, {index, store.sequence(index)}));
  list.changes = changesOfTubes(store);
}

// Whether the walk would do no more for the ship than see to its rearming, if it flies by itself:
// every tube it has is loaded, its loads count its tubes, its crew asks nothing and it has nothing
// loaded to fire or aims at nothing there is.
bool idles(const TubeShip& ship) {
  const std::vector<MissileTube>& tubes = ship.tubes->tubes;
  if (tubes.size() != ship.loads->tubes.size() || !std::ranges::all_of(tubes, isLoaded)) return false;
  if (ship.requests && !(ship.requests->tube_orders.empty() && ship.requests->tube_firings.empty())) return false;
  return tubes.empty() || !ship.by_itself || !ship.aim || !ship.aim->entity.get<Transform>();
}

}  // namespace

void fireMissiles(Host& host, double delta) {
  // Missiles fired on this tick start counting down on the next.
  strike(host, delta);
  EntityStore& store = host.store();
  TubeShips& list = host.context().get<TubeShips>();
  if (list.changes != changesOfTubes(store)) findTubeShips(store, list);
  // Only a launch creates or removes anything: it may lay a mine, and a crew's launch may run
  // callbacks. Once the changes differ from the list's, the ship and those after it are found
  // afresh, and the whole list on the next tick.
  bool afresh = false;
  const auto launched = [&](TubeShip& ship) {
    afresh = afresh || list.changes != changesOfTubes(store);
    if (afresh) ship = partsOf(store, ship.id);
  };
  for (TubeShip& ship : list.ships) {
    if (afresh) ship = partsOf(store, ship.id);
    if (!ship.tubes) continue;
    // Most ships on most ticks, passed over without the rest of the walk.
    if (idles(ship)) {
      // Every tube it has is loaded.
      if (ship.by_itself) rearmIfSpent(ship.beams, *ship.tubes, *ship.loads, !ship.tubes->tubes.empty(), delta);
      continue;
    }
    const EntityHandle handle(&store, ship.id);
    ship.loads->tubes.resize(ship.tubes->tubes.size());
    if (ship.requests) takeTubeOrders(*ship.requests, *ship.tubes, *ship.loads);
    loadTubes(ship.beams, *ship.tubes, *ship.loads, ship.by_itself, delta);
    if (ship.requests && fireCrewTubes(host, handle, *ship.requests)) launched(ship);
    if (ship.by_itself && fireCpuTubes(host, handle, ship.tubes, ship.aim)) launched(ship);
  }
}

}  // namespace tarnholm
