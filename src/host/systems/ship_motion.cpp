// Ships under their own power: turning to the helm's heading, impulse within the engine's
// acceleration, combat maneuvers, warp levels, and jumps once the drive's delay has run out.
// Docked ships are left to their carriers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/components/all.h"
#include "host/context.h"
#include "host/host.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

constexpr double kWarpLevelsPerSecond = 1.0;
// Share of the combat maneuver reserve that a full boost spends per second, and that an unused
// reserve regains per second.
constexpr double kManeuverSpentPerSecond = 0.2;
constexpr double kManeuverRegainedPerSecond = 0.05;
// An empty jump drive charges up to its longest jump in this time, at full effect.
constexpr double kJumpRechargeSeconds = 60.0;

// Degrees turned this tick.
double turn(const ManeuveringThrusters* thrusters, const Helm& helm, Transform& transform, double delta) {
  if (!thrusters || !helm.target_rotation) return 0.0;
  const double step = thrusters->speed * effectiveness(thrusters->system) * delta;
  const double turned = std::clamp(wrapDegrees(*helm.target_rotation - transform.rotation), -step, step);
  transform.rotation += turned;
  return turned;
}

void runEngine(const ImpulseEngine& engine, Helm& helm, double delta) {
  const double request = std::clamp(helm.impulse_request, -1.0, 1.0);
  const double top = request >= 0.0 ? engine.max_speed_forward : engine.max_speed_reverse;
  const double wanted = request * top * effectiveness(engine.system);
  const double acceleration = helm.speed >= 0.0 ? engine.acceleration_forward : engine.acceleration_reverse;
  // An engine without acceleration figures reaches its speed at once.
  helm.speed = acceleration > 0.0 ? approach(helm.speed, wanted, acceleration * delta) : wanted;
}

// Map units per second that the combat maneuver adds along the bow, while its reserve lasts.
double runCombatManeuver(const CombatManeuveringThrusters* thrusters, Helm& helm, double delta) {
  const double boost = std::clamp(helm.combat_boost, -1.0, 1.0);
  if (!thrusters || boost == 0.0) {
    helm.combat_boost = 0.0;
    helm.maneuver_reserve = std::min(1.0, helm.maneuver_reserve + kManeuverRegainedPerSecond * delta);
    return 0.0;
  }
  helm.maneuver_reserve -= std::abs(boost) * kManeuverSpentPerSecond * delta;
  if (helm.maneuver_reserve <= 0.0) {
    helm.maneuver_reserve = 0.0;
    helm.combat_boost = 0.0;  // spent: the maneuver ends
  }
  return boost * thrusters->boost_speed;
}

// Map units per second added along the bow.
double runWarp(const WarpDrive* drive, Helm& helm, bool jammed, double delta) {
  if (!drive || jammed) {
    helm.warp = 0.0;
    return 0.0;
  }
  helm.warp = approach(helm.warp, std::max(helm.warp_request, 0), kWarpLevelsPerSecond * delta);
  return helm.warp * drive->speed_per_level * effectiveness(drive->system);
}

// The jammers, looked at once a ship first warps or jumps in the tick: most ticks none does, and
// a look walks every jammer. Moving ships changes no jammer, so a late look sees what an early
// one would.
class Jamming {
 public:
  explicit Jamming(Host& host) : host_(host) {}
  bool at(Vec2 point) {
    if (!jamming_) jamming_.emplace(host_);
    return jamming_->at(point);
  }

 private:
  Host& host_;
  std::optional<WarpJamming> jamming_;
};

// Counts a jump under way down and takes it (unless a jammer covers either end), or recharges an
// idle drive. Returns where the ship is afterwards.
Vec2 runJumpDrive(JumpDrive& drive, Helm& helm, Vec2 position, double rotation, Jamming& jamming, double delta) {
  const double effect = effectiveness(drive.system);
  if (!helm.jump_distance) {
    if (drive.charge < drive.max_distance) {
      drive.charge =
          std::min(drive.max_distance, drive.charge + drive.max_distance / kJumpRechargeSeconds * effect * delta);
    }
    return position;
  }
  drive.delay = std::max(0.0, drive.delay - effect * delta);
  if (drive.delay > 0.0) return position;
  const double length = *helm.jump_distance;
  helm.jump_distance.reset();
  const Vec2 bow = directionOf(rotation);
  const Vec2 landing{position.x + bow.x * length, position.y + bow.y * length};
  if (jamming.at(position) || jamming.at(landing)) return position;
  drive.charge -= length;
  return landing;
}

// The bow's direction, worked out again only after the ship turned.
Vec2 bowOf(Helm& helm, double rotation) {
  if (rotation != helm.bow_rotation) {
    helm.bow = directionOf(rotation);
    helm.bow_rotation = rotation;
  }
  return helm.bow;
}

// What a ship's motion reads and writes, found through the store.
struct MovingShip {
  std::uint32_t index = 0;
  const ImpulseEngine* engine = nullptr;
  Transform* transform = nullptr;
  Helm* helm = nullptr;
  const DockingPort* port = nullptr;
  const ManeuveringThrusters* thrusters = nullptr;
  const WarpDrive* warp = nullptr;
  const CombatManeuveringThrusters* boost = nullptr;
  Physics* physics = nullptr;
  JumpDrive* jump = nullptr;
};

// The ships with an engine and a transform, in creation order, as of the changes of the pool of
// every component their motion reads: until one of them gains or loses an owner, none has moved
// its values.
struct MovingShips {
  std::array<std::uint64_t, 9> changes{};
  std::vector<MovingShip> ships;
};

std::array<std::uint64_t, 9> changesOfMotion(EntityStore& store) {
  return store.changesOf<ImpulseEngine, Transform, Helm, DockingPort, ManeuveringThrusters, WarpDrive,
                        CombatManeuveringThrusters, Physics, JumpDrive>();
}

void findMovingShips(EntityStore& store, MovingShips& moving) {
  const std::vector<std::uint32_t>& owners = store.withComponent(componentId<ImpulseEngine>());
  // Every ship that moves has a helm. Made before any pointer is taken, as adding one may move
  // the others; the walk itself made them in the same order, and nothing before it reads them.
  for (const std::uint32_t index : owners) {
    if (store.find<Transform>(index) && !store.find<Helm>(index)) store.emplace<Helm>(index);
  }
  moving.ships.clear();
  for (const std::uint32_t index : owners) {
    if (auto* transform = store.find<Transform>(index)) {
      moving.ships.push_back({index, store.find<ImpulseEngine>(index), transform, store.find<Helm>(index),
                              store.find<DockingPort>(index), store.find<ManeuveringThrusters>(index),
                              store.find<WarpDrive>(index), store.find<CombatManeuveringThrusters>(index),
                              store.find<Physics>(index), store.find<JumpDrive>(index)});
    }
  }
  moving.changes = changesOfMotion(store);
}

// Moving a ship creates and removes nothing, so every pointer stays valid throughout the walk.
void move(EntityStore& store, const MovingShip& ship, Jamming& jamming, double delta) {
  Transform& transform = *ship.transform;
  Helm& helm = *ship.helm;
  if (ship.port && ship.port->state == DockingState::Docked) {
    helm.speed = 0.0;
    helm.warp = 0.0;
    return;
  }
  const double turned = turn(ship.thrusters, helm, transform, delta);
  runEngine(*ship.engine, helm, delta);
  const bool wants_warp = helm.warp_request > 0 || helm.warp > 0.0;
  const double warp_speed = runWarp(ship.warp, helm, wants_warp && jamming.at(transform.position()), delta);

  const double boost_speed = runCombatManeuver(ship.boost, helm, delta);

  const Vec2 bow = bowOf(helm, transform.rotation);
  const double speed = helm.speed + warp_speed + boost_speed;
  const Vec2 velocity{bow.x * speed, bow.y * speed};
  if (ship.physics) {
    ship.physics->velocity = velocity;
    ship.physics->angular_velocity = turned / delta;
  }
  Vec2 next{transform.position().x + velocity.x * delta, transform.position().y + velocity.y * delta};
  if (ship.jump) {
    next = runJumpDrive(*ship.jump, helm, next, transform.rotation, jamming, delta);
  } else {
    helm.jump_distance.reset();
  }
  if (next != transform.position()) store.setPosition<Transform>(ship.index, next);
}

}  // namespace

void moveShips(Host& host, double delta) {
  Jamming jamming(host);
  EntityStore& store = host.store();
  MovingShips& moving = host.context().get<MovingShips>();
  if (moving.changes != changesOfMotion(store)) findMovingShips(store, moving);
  for (const MovingShip& ship : moving.ships) move(store, ship, jamming, delta);
}

}  // namespace tarnholm
