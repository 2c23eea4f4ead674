#include "host/systems/piloting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Seconds from the start of a jump to the jump, with the drive at full effect.
constexpr double kJumpDelay = 10.0;
// Closer than this a ship does not turn towards the point any more: it is there.
constexpr double kAimedClose = 1.0;

bool listsClassOf(const std::vector<std::string>& classes, const DockingPort& port) {
  const DockClasses& own = *port.classes;
  return std::ranges::any_of(
      classes, [&](const std::string& c) { return !c.empty() && (c == own.dock_class || c == own.dock_subclass); });
}

// Starts docking when the hulls are `gap` apart, within docking range, the bay takes the ship and
// its drive waits for no jump; the rest `startDocking` asks is settled.
bool startDockingWithin(EntityHandle ship, DockingPort& port, EntityHandle carrier, const DockingBay& bay, double gap) {
  if (gap > kDockingRange || !dockPlaceFor(bay, port)) return false;
  if (const auto* drive = ship.get<JumpDrive>(); drive && drive->delay > 0.0) return false;
  port.state = DockingState::Docking;
  port.target = carrier;
  ship.getOrCreate<Helm>()->docking_begun = true;
  return true;
}

}  // namespace

double wrapDegrees(double angle) {
  // The remainder of a division by a full turn, as fmod gives it, but counting the turns rather
  // than calling it: below 2^52 a whole number of turns is an exact number of degrees, and so is
  // the angle less it (both are multiples of the angle's last bit, and no larger than the angle).
  // The count may come out one too many when the angle lies just short of a whole turn.
  const double size = std::abs(angle);
  double wrapped = angle;
  if (size >= 0x1p52 || std::isnan(size)) {
    wrapped = std::fmod(angle, 360.0);
  } else if (size >= 360.0) {
    const auto turns = static_cast<std::int64_t>(size / 360.0);
    double rest = size - static_cast<double>(turns) * 360.0;
    if (rest < 0.0) rest += 360.0;
    wrapped = std::copysign(rest, angle);  // keeps the sign of a zero, as fmod does
  }
  if (wrapped > 180.0) wrapped -= 360.0;
  if (wrapped <= -180.0) wrapped += 360.0;
  return wrapped;
}

Vec2 directionOf(double rotation) {
  const double radians = rotation * kRadiansPerDegree;
  return {std::cos(radians), std::sin(radians)};
}

double bearing(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree; }

double approach(double value, double goal, double max_step) {
  return value + std::clamp(goal - value, -max_step, max_step);
}

Vec2 rotated(Vec2 offset, double degrees) { return rotated(offset, directionOf(degrees)); }

WarpJamming::WarpJamming(Host& host) : host_(host), jammer_writes_(host.store().writes<WarpJammerRecord>()) {
  // The widest range, whatever the order of the walk.
  host.store().forEachUnordered<WarpJammerRecord>([this](std::uint32_t index, const WarpJammerRecord& jammer) {
    reach_ = std::max(reach_, jammer.range);
    if (listed_count_ < kMostListed) {
      listed_[listed_count_++] = index;
    } else {
      listed_all_ = false;
    }
  });
}

std::optional<bool> WarpJamming::settled(Vec2 point) const {
  EntityStore& store = host_.store();
  if (!listed_all_ || store.writes<WarpJammerRecord>() != jammer_writes_) return std::nullopt;
  // The grid hands over what lies within the widest range by this very test, from the cells
  // that the square around the circle spans: one plainly inside that square is in them.
  const double r2 = reach_ * reach_;
  const double slack = (std::abs(point.x) + std::abs(point.y) + reach_) * 1e-9;
  bool near_the_edge = false;
  for (std::size_t i = 0; i < listed_count_; ++i) {
    const auto* at = store.find<Transform>(listed_[i]);
    const auto* jammer = store.find<WarpJammerRecord>(listed_[i]);
    if (!at || !jammer) continue;
    const Vec2 position = at->position();
    const double dx = position.x - point.x;
    const double dy = position.y - point.y;
    if (!(dx * dx + dy * dy <= r2) || !(distance(position, point) <= jammer->range)) continue;
    if (std::abs(dx) + slack < reach_ && std::abs(dy) + slack < reach_) return true;
    near_the_edge = true;
  }
  return near_the_edge ? std::nullopt : std::optional(false);
}

bool WarpJamming::at(Vec2 point) {
  if (!(reach_ > 0.0)) return false;
  if (const std::optional<bool> answer = settled(point)) return *answer;
  bool jammed = false;
  host_.forEachObjectWithin(point, reach_, [&](EntityHandle e, Vec2 position) {
    const auto* jammer = e.get<WarpJammerRecord>();
    jammed = jammed || (jammer && distance(position, point) <= jammer->range);
  });
  return jammed;
}

std::optional<double> steer(const Transform& transform, const ImpulseEngine* engine, Helm& helm, Vec2 point,
                            double to_go, double stop_within, double extra_speed,
                            std::optional<double> towards) {
  if (to_go > kAimedClose) {
    if (!towards) towards = bearing(transform.position(), point);
    helm.target_rotation = towards;
  } else {
    towards.reset();
  }
  const double remaining = to_go - stop_within;
  const double top = engine ? engine->max_speed_forward * effectiveness(engine->system) : 0.0;
  if (!(remaining > 0.0) || !(top > 0.0)) {
    helm.impulse_request = 0.0;
    return towards;
  }
  // Fast enough to stop at the point, braking at the engine's acceleration.
  double wanted = top;
  if (engine->acceleration_forward > 0.0) {
    wanted = std::min(top, std::sqrt(2.0 * engine->acceleration_forward * remaining) + extra_speed);
  }
  // No thrust while the point lies abeam or astern: turn first.
  const double off_bow = wrapDegrees(helm.target_rotation.value_or(transform.rotation) - transform.rotation);
  const double facing = std::max(0.0, std::cos(off_bow * kRadiansPerDegree));
  helm.impulse_request = std::clamp(wanted / top * facing, 0.0, 1.0);
  return towards;
}

void steerTowards(EntityHandle ship, Helm& helm, Vec2 point, double stop_within, double extra_speed) {
  if (const auto* transform = ship.get<Transform>()) {
    steer(*transform, ship.get<ImpulseEngine>(), helm, point, distance(transform->position(), point), stop_within,
          extra_speed);
  }
}

bool startJump(EntityHandle ship, Helm& helm, double distance, WarpJamming& jamming) {
  auto* drive = ship.get<JumpDrive>();
  const auto* transform = ship.get<Transform>();
  if (!drive || !transform || helm.jump_distance || drive->delay > 0.0) return false;
  if (drive->charge < drive->max_distance) return false;
  if (const auto* port = ship.get<DockingPort>(); port && port->state != DockingState::NotDocking) return false;
  if (jamming.at(transform->position())) return false;
  helm.jump_distance = distance;
  drive->delay = kJumpDelay;
  return true;
}

std::optional<DockPlace> dockPlaceFor(const DockingBay& bay, const DockingPort& port) {
  if (bay.internal_dock_classes.empty() && bay.external_dock_classes.empty()) return DockPlace::Outside;
  if (listsClassOf(bay.internal_dock_classes, port)) return DockPlace::Inside;
  if (listsClassOf(bay.external_dock_classes, port)) return DockPlace::Outside;
  return std::nullopt;
}

bool startDocking(EntityHandle ship, EntityHandle carrier) {
  // The cheapest tests first: most ships that ask are still on their way, or docked already.
  auto* port = ship.get<DockingPort>();
  if (!port || port->state != DockingState::NotDocking || carrier == ship) return false;
  const auto* bay = carrier.get<DockingBay>();
  const auto* at = ship.get<Transform>();
  const auto* carrier_at = carrier.get<Transform>();
  if (!bay || !at || !carrier_at) return false;
  const double gap = distance(at->position(), carrier_at->position()) - bodyRadiusOf(ship) - bodyRadiusOf(carrier);
  return startDockingWithin(ship, *port, carrier, *bay, gap);
}

bool startDockingAt(EntityHandle ship, DockingPort* port, EntityHandle carrier, double gap) {
  if (!port || port->state != DockingState::NotDocking || carrier == ship) return false;
  const auto* bay = carrier.get<DockingBay>();
  return bay && startDockingWithin(ship, *port, carrier, *bay, gap);
}

void undock(EntityHandle ship) {
  if (auto* port = ship.get<DockingPort>()) {
    port->state = DockingState::NotDocking;
    port->target = EntityHandle();
  }
  if (auto* helm = ship.get<Helm>()) helm->carrier_seen.reset();
}

}  // namespace tarnholm
