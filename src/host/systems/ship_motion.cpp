// Ships under their own power: turning to the helm's heading, impulse within the engine's
// acceleration, combat maneuvers, warp levels, and jumps once the drive's delay has run out.
// Docked ships are left to their carriers.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/components/all.h"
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

// Counts a jump under way down and takes it (unless a jammer covers either end), or recharges an
// idle drive. Returns where the ship is afterwards.
Vec2 runJumpDrive(JumpDrive& drive, Helm& helm, Vec2 position, double rotation, WarpJamming& jamming, double delta) {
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

// Works on the ship's components found once through the store: moving a ship creates or removes
// nothing but its own helm, so every other pointer stays valid throughout.
void move(EntityStore& store, std::uint32_t ship, const ImpulseEngine& engine, WarpJamming& jamming, double delta) {
  auto* transform = store.find<Transform>(ship);
  if (!transform) return;
  Helm* found_helm = store.find<Helm>(ship);
  Helm& helm = found_helm ? *found_helm : store.emplace<Helm>(ship);
  if (const auto* port = store.find<DockingPort>(ship); port && port->state == DockingState::Docked) {
    helm.speed = 0.0;
    helm.warp = 0.0;
    return;
  }
  const double turned = turn(store.find<ManeuveringThrusters>(ship), helm, *transform, delta);
  runEngine(engine, helm, delta);
  const bool wants_warp = helm.warp_request > 0 || helm.warp > 0.0;
  const double warp_speed =
      runWarp(store.find<WarpDrive>(ship), helm, wants_warp && jamming.at(transform->position()), delta);

  const double boost_speed = runCombatManeuver(store.find<CombatManeuveringThrusters>(ship), helm, delta);

  const Vec2 bow = bowOf(helm, transform->rotation);
  const double speed = helm.speed + warp_speed + boost_speed;
  const Vec2 velocity{bow.x * speed, bow.y * speed};
  if (auto* physics = store.find<Physics>(ship)) {
    physics->velocity = velocity;
    physics->angular_velocity = turned / delta;
  }
  Vec2 next{transform->position().x + velocity.x * delta, transform->position().y + velocity.y * delta};
  if (auto* drive = store.find<JumpDrive>(ship)) {
    next = runJumpDrive(*drive, helm, next, transform->rotation, jamming, delta);
  } else {
    helm.jump_distance.reset();
  }
  if (next != transform->position()) store.setPosition<Transform>(ship, next);
}

}  // namespace

void moveShips(Host& host, double delta) {
  WarpJamming jamming(host);
  EntityStore& store = host.store();
  // No engine is added or removed during the walk, so the live owners in creation order need no
  // snapshot.
  for (const std::uint32_t ship : store.withComponent(componentId<ImpulseEngine>())) {
    move(store, ship, *store.find<ImpulseEngine>(ship), jamming, delta);
  }
}

}  // namespace tarnholm
