// The autopilot of CPU ships: each order flies and fights in its own way, and some orders give
// way to others (a destination reached, a target that is gone). An idle ship holds still and its
// fire; a retreating one makes for its target as a docking one does, without fighting. A roaming
// ship with no enemy in sensor range moves on towards the nearest one anywhere.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "host/components/all.h"
#include "host/context.h"
#include "host/systems/combat.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// How far a roaming ship looks for enemies.
constexpr double kSensorRange = 30000.0;
// Enemies this close to a ship on its way, or to what a ship defends, are attacked.
constexpr double kEngageRange = 5000.0;
// A fight goes on until the enemy is this much further than the range that picked it.
constexpr double kPursuitFactor = 1.2;
// A ship this close to its destination has arrived.
constexpr double kArrivalRange = 500.0;
// How close, between hulls, a defender keeps to what it defends.
constexpr double kEscortGap = 1000.0;
// An unarmed ship sent to attack closes in to this distance.
constexpr double kUnarmedStandOff = 1000.0;
// Attackers close in to this share of their weapons' reach.
constexpr double kAttackReachShare = 0.8;
// Further than this a ship jumps when its drive can, once it points at the destination within
// `kJumpAim` degrees.
constexpr double kImpulseReach = 10000.0;
constexpr double kJumpAim = 5.0;
// Within this of its place in formation a ship flies the leader's course and speed.
constexpr double kFormationHold = 100.0;

// A ship without an enemy looks for one every this many ticks, each ship on a tick of its own so
// that the searches of a fleet spread out; it looks at once when the enemy it fought is gone or
// out of reach.
constexpr std::uint64_t kSearchTicks = 10;
// A roaming ship with no enemy in sensor range looks this seldom for the nearest one anywhere,
// a search that may span the world.
constexpr std::uint64_t kFarSearchTicks = 100;
// Ships ahead of the walk whose beam mounts are fetched: far enough that the memory arrives in
// time, near enough that it stays.
constexpr std::size_t kLookAhead = 2;

/// The course from one point to another as the pilot last worked it out: its length and, once
/// asked for, its bearing. It holds while neither end has moved by a bit.
struct Course {
  Vec2 from;
  Vec2 to;
  std::optional<double> length;
  std::optional<double> bearing;
  bool joins(Vec2 a, Vec2 b) const {
    // Bits, not values: the bearing of a zero differs with its sign.
    const auto same = [](Vec2 p, Vec2 q) {
      return std::bit_cast<std::uint64_t>(p.x) == std::bit_cast<std::uint64_t>(q.x) &&
             std::bit_cast<std::uint64_t>(p.y) == std::bit_cast<std::uint64_t>(q.y);
    };
    return same(from, a) && same(to, b);
  }
};

/// A formation's frame as the pilot last turned it: the unit vector of a rotation, kept while the
/// rotation stays the same to the bit.
struct Frame {
  std::optional<double> rotation;
  Vec2 direction;
};

/// What the pilot keeps of a ship between ticks: when it next looks for enemies (tick numbers),
/// where the nearest enemy anywhere stood at the last far search, if there was one, the course
/// it last flew and the frame of the formation it flies in.
struct PilotMemory {
  std::uint64_t next_tick = 0;
  std::uint64_t next_far_tick = 0;
  std::optional<Vec2> far_enemy;
  Course course;
  Frame frame;
};

/// The target of a ship's order as its pilot last looked it up, with its transform and body.
struct TargetParts {
  EntityHandle entity;
  const Transform* transform = nullptr;
  const Physics* body = nullptr;
};

/// What a pilot reads and writes of its ship, found through the store; null where the ship has no
/// such part (yet).
struct PilotedShip {
  EntityId id;
  AiController* ai = nullptr;
  const Transform* transform = nullptr;
  Helm* helm = nullptr;
  const ImpulseEngine* engine = nullptr;
  const JumpDrive* drive = nullptr;
  DockingPort* port = nullptr;
  const BeamWeapons* beams = nullptr;
  const MissileTubes* tubes = nullptr;
  WeaponsTarget* aim = nullptr;
  PilotMemory* memory = nullptr;
  const Physics* body = nullptr;
  TargetParts target;
};

/// The ships with an AI and a transform, in creation order, as of the changes of every pool of a
/// part a pilot reads: until one of them gains or loses an owner, none has moved its values.
/// Values written in place or by a record move nothing.
struct PilotedShips {
  std::array<std::uint64_t, 11> changes{};
  std::vector<PilotedShip> ships;
};

std::array<std::uint64_t, 11> changesOfPiloting(EntityStore& store) {
  return store.changesOf<AiController, Transform, Helm, ImpulseEngine, JumpDrive, DockingPort, BeamWeapons,
                        MissileTubes, WeaponsTarget, PilotMemory, Physics>();
}

PilotedShip partsOf(EntityStore& store, EntityId id) {
  const std::uint32_t i = id.index;
  return {.id = id,
          .ai = store.find<AiController>(i),
          .transform = store.find<Transform>(i),
          .helm = store.find<Helm>(i),
          .engine = store.find<ImpulseEngine>(i),
          .drive = store.find<JumpDrive>(i),
          .port = store.find<DockingPort>(i),
          .beams = store.find<BeamWeapons>(i),
          .tubes = store.find<MissileTubes>(i),
          .aim = store.find<WeaponsTarget>(i),
          .memory = store.find<PilotMemory>(i),
          .body = store.find<Physics>(i),
          .target = {}};
}

void findPilotedShips(EntityStore& store, PilotedShips& piloted) {
  piloted.ships.clear();
  for (const std::uint32_t index : store.withComponent(componentId<AiController>())) {
    PilotedShip parts = partsOf(store, {index, store.sequence(index)});
    if (parts.transform) piloted.ships.push_back(parts);
  }
  piloted.changes = changesOfPiloting(store);
}

// The radius of a collision body; 0 without one (null).
double radiusOf(const Physics* body) { return body ? bodyRadius(*body) : 0.0; }

// Whether a search is due at `tick` (the first one always is); if so, moves `next` on to the
// ship's next turn, which its creation number `seq` picks among every `interval` ticks.
bool due(std::uint64_t& next, std::uint64_t tick, std::uint64_t seq, std::uint64_t interval) {
  if (tick < next) return false;
  next = tick + interval - (tick + seq) % interval;
  return true;
}

bool needsTarget(AiOrder order) {
  return order == AiOrder::Attack || order == AiOrder::DefendTarget || order == AiOrder::FlyFormation ||
         order == AiOrder::Dock || order == AiOrder::Retreat;
}

/// The speed of the leader that a wingman last asked about in a walk: the wingmen of a leader
/// mostly come one after another, and nothing in the walk changes a velocity.
struct LeaderSpeed {
  EntityHandle leader;
  double speed = 0.0;
};

// An order the autopilot gives by itself; as a script's order does, it keeps the earlier target.
void reorder(AiController& ai, AiOrder order, Vec2 location) {
  ai.orders = order;
  ai.order_target_location = location;
}

class Pilot {
 public:
  // A flight creates and removes no entity, and makes no part but its own ship's weapons' target
  // and memory, so the parts it holds stay valid while it flies.
  Pilot(Host& host, WarpJamming& jamming, LeaderSpeed& leader_speed, PilotedShip& parts)
      : host_(host),
        jamming_(jamming),
        leader_speed_(leader_speed),
        parts_(parts),
        ship_(&host.store(), parts.id),
        helm_(*parts.helm),
        transform_(*parts.transform),
        aimed_(parts.aim ? parts.aim->entity : EntityHandle()) {}

  /// Whether the flight made a part, which may have moved the others of its kind in their pool.
  bool madeParts() const { return made_parts_; }

  void fly(AiOrder order, EntityHandle target, Vec2 location) {
    const Transform* target_at = needsTarget(order) ? targetTransform(target) : nullptr;
    if (needsTarget(order) && !target_at) {
      reorder(*parts_.ai, AiOrder::Roaming, at());
      order = AiOrder::Roaming;
      location = at();
    }
    leaveDockUnlessOrdered(order, target);
    switch (order) {
      case AiOrder::Idle:
        hold();
        break;
      case AiOrder::Roaming:
        fightOr(at(), kSensorRange, [&] { travel(roamingGoal(location), 0.0); });
        break;
      case AiOrder::StandGround:
        fightOr(at(), [&] { return weaponReach(); }, [&] { hold(); });
        helm_.impulse_request = 0.0;
        break;
      case AiOrder::DefendLocation:
        fightOr(location, kEngageRange, [&] { travel(location, 0.0); });
        break;
      case AiOrder::DefendTarget: {
        const Vec2 protege = target_at->position();
        fightOr(protege, kEngageRange,
                [&] { travel(protege, radiusOf(parts_.body) + radiusOf(parts_.target.body) + kEscortGap); });
        break;
      }
      case AiOrder::FlyFormation:
        keepFormation(*target_at, location);
        break;
      case AiOrder::FlyTowards:
        fightOr(at(), kEngageRange,
                [&] { arriveThen(location, [&] { reorder(*parts_.ai, AiOrder::DefendLocation, location); }); });
        break;
      case AiOrder::FlyTowardsBlind:
        aim(EntityHandle());
        arriveThen(location, [&] { reorder(*parts_.ai, AiOrder::Idle, location); });
        break;
      case AiOrder::Attack:
        attack(target, target_at->position());
        break;
      case AiOrder::Dock:
      case AiOrder::Retreat:
        dock(target, target_at->position());
        break;
    }
  }

 private:
  Vec2 at() const { return transform_.position(); }

  // The transform of the order's target, found with its body when the target is another than the
  // last one.
  const Transform* targetTransform(EntityHandle target) {
    if (parts_.target.entity != target) parts_.target = {target, target.get<Transform>(), target.get<Physics>()};
    return parts_.target.transform;
  }

  // Points the ship's weapons at `target`, writing only a change.
  void aim(EntityHandle target) {
    if (aimed_ == target) return;
    if (!parts_.aim) {
      parts_.aim = ship_.getOrCreate<WeaponsTarget>();
      made_parts_ = true;
    }
    parts_.aim->entity = target;
    aimed_ = target;
  }

  // A dock or an approach lasts only while the order is to dock there.
  void leaveDockUnlessOrdered(AiOrder order, EntityHandle target) {
    const DockingPort* port = parts_.port;
    if (!port || port->state == DockingState::NotDocking) return;
    const bool docking_order = order == AiOrder::Dock || order == AiOrder::Retreat;
    if (!docking_order || port->target != target) undock(ship_);
  }

  void hold() {
    aim(EntityHandle());
    helm_.target_rotation.reset();
    helm_.impulse_request = 0.0;
  }

  // Attacks the enemy to fight near `centre` (the one fought so far while it stays near enough,
  // else the nearest within `radius` when the ship looks); without one, does `otherwise`. The
  // radius may be a call, made only when a fight needs it.
  template <class R, class F>
  void fightOr(Vec2 centre, R&& radius_of, F&& otherwise) {
    const auto radius = [&]() -> double {
      if constexpr (std::is_invocable_v<R>) {
        return radius_of();
      } else {
        return radius_of;
      }
    };
    const EntityHandle kept = aimed_;
    if (const Transform* kept_at = kept.isValid() ? transformIfHostile(ship_, kept) : nullptr) {
      const double from_centre = distance(kept_at->position(), centre);
      if (!(from_centre > radius() * kPursuitFactor)) {
        // Measured from the ship itself, the distance serves the approach as it is.
        const double to_enemy = centre == at() ? from_centre : distance(at(), kept_at->position());
        attack(kept, kept_at->position(), to_enemy);
        return;
      }
    }
    const bool lost = kept != EntityHandle();
    const EntityHandle enemy = lost || searchDue() ? nearestHostile(host_, ship_, centre, radius()) : EntityHandle();
    if (enemy.isValid()) {
      attack(enemy, enemy.getChecked<Transform>().position());
    } else {
      aim(EntityHandle());
      otherwise();
    }
  }

  PilotMemory& memory() {
    if (!parts_.memory) {
      parts_.memory = ship_.getOrCreate<PilotMemory>();
      made_parts_ = true;
    }
    return *parts_.memory;
  }
  std::uint64_t tick() const { return host_.simulation().ticks; }
  bool searchDue() { return due(memory().next_tick, tick(), parts_.id.seq, kSearchTicks); }

  // Where the nearest enemy anywhere stood when the ship last looked; without one, `home`.
  Vec2 roamingGoal(Vec2 home) {
    if (due(memory().next_far_tick, tick(), parts_.id.seq, kFarSearchTicks)) {
      const EntityHandle enemy = nearestHostileAnywhere(host_, ship_, at(), kSensorRange);
      memory().far_enemy = enemy.isValid() ? std::optional(enemy.getChecked<Transform>().position()) : std::nullopt;
    }
    return memory().far_enemy.value_or(home);
  }

  // Closes in to beam range, or to missile range without beams.
  void attack(EntityHandle enemy, Vec2 enemy_position) { attack(enemy, enemy_position, distance(at(), enemy_position)); }
  // As above, `to_enemy` away.
  void attack(EntityHandle enemy, Vec2 enemy_position, double to_enemy) {
    aim(enemy);
    const double beams = beamReach();
    const double reach = beams > 0.0 ? beams : weaponReach();
    travelKnowing(enemy_position, to_enemy, reach > 0.0 ? reach * kAttackReachShare : kUnarmedStandOff);
  }

  template <class F>
  void arriveThen(Vec2 destination, F&& on_arrival) {
    if (travel(destination, 0.0) <= kArrivalRange) on_arrival();
  }

  // `carrier` is the order's target.
  void dock(EntityHandle carrier, Vec2 carrier_position) {
    aim(EntityHandle());
    // The approach and the stay are the docking system's.
    DockingPort* port = parts_.port;
    if (port && port->state != DockingState::NotDocking) return;
    // The distance serves the docking and the approach alike.
    const double apart = distance(at(), carrier_position);
    const double ship_radius = radiusOf(parts_.body);
    const double carrier_radius = radiusOf(parts_.target.body);
    if (startDockingAt(ship_, port, carrier, apart - ship_radius - carrier_radius)) return;
    // A carrier that does not take the ship is waited at.
    travelKnowing(carrier_position, apart, ship_radius + carrier_radius + kDockingRange / 2.0);
  }

  // The place is the leader's (the order's target's) position plus the offset in the leader's
  // frame: x off its right wing, y off its tail.
  void keepFormation(const Transform& frame, Vec2 offset) {
    const Vec2 turned = rotated(offset, frameDirection(frame.rotation + 90.0));
    const Vec2 place = frame.position() + turned;
    const double leader_speed = leaderSpeed();
    // Fire at what comes in reach, without leaving the formation.
    aim(nearestHostile(host_, ship_, at(), weaponReach()));
    if (distance(at(), place) > kFormationHold) {
      travel(place, 0.0, leader_speed);
      return;
    }
    helm_.target_rotation = frame.rotation;
    const ImpulseEngine* engine = parts_.engine;
    const double top = engine ? engine->max_speed_forward * effectiveness(engine->system) : 0.0;
    helm_.impulse_request = top > 0.0 ? std::min(1.0, leader_speed / top) : 0.0;
  }

  // The speed of the leader, the order's target.
  double leaderSpeed() {
    if (leader_speed_.leader != parts_.target.entity) {
      const Physics* physics = parts_.target.body;
      leader_speed_ = {parts_.target.entity, physics ? std::hypot(physics->velocity.x, physics->velocity.y) : 0.0};
    }
    return leader_speed_.speed;
  }

  // The unit vector of `rotation`, worked out again only when it changed by a bit.
  Vec2 frameDirection(double rotation) {
    Frame& frame = memory().frame;
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    if (!frame.rotation || bits(*frame.rotation) != bits(rotation)) frame = {rotation, directionOf(rotation)};
    return frame.direction;
  }

  // Gives the distance to the destination.
  double travel(Vec2 destination, double stop_within, double extra_speed = 0.0) {
    Course& course = courseTo(destination);
    if (!course.length) course.length = distance(at(), destination);
    return travelOn(course, destination, *course.length, stop_within, extra_speed);
  }
  // As `travel`, `to_go` away from the destination (as `distance` gives it).
  double travelKnowing(Vec2 destination, double to_go, double stop_within, double extra_speed = 0.0) {
    return travelOn(courseTo(destination), destination, to_go, stop_within, extra_speed);
  }
  // As `travelKnowing`, on the course to the destination.
  double travelOn(Course& course, Vec2 destination, double to_go, double stop_within, double extra_speed) {
    course.length = to_go;
    const std::optional<double> towards =
        steer(transform_, parts_.engine, helm_, destination, to_go, stop_within, extra_speed, course.bearing);
    if (towards) course.bearing = towards;
    jumpIfFar(destination, to_go - stop_within, towards);
    return to_go;
  }

  // The course from where the ship is to `to`, as far as it is known.
  Course& courseTo(Vec2 to) {
    Course& course = memory().course;
    if (!course.joins(at(), to)) course = {at(), to, std::nullopt, std::nullopt};
    return course;
  }

  // `remaining` is how far the ship still has to go; `towards` the bearing of the destination, if
  // the helm worked it out already.
  void jumpIfFar(Vec2 destination, double remaining, std::optional<double> towards) {
    const JumpDrive* drive = parts_.drive;
    if (!drive || remaining <= kImpulseReach) return;
    const double length = std::min(remaining, drive->max_distance);
    const double off_course = wrapDegrees((towards ? *towards : bearing(at(), destination)) - transform_.rotation);
    if (length < drive->min_distance || std::abs(off_course) > kJumpAim) return;
    startJump(ship_, helm_, length, jamming_);
  }

  // The reach of the ship's beams, worked out once a flight: nothing in a flight changes them.
  double beamReach() {
    if (!beam_reach_) beam_reach_ = tarnholm::beamReach(parts_.beams);
    return *beam_reach_;
  }
  double weaponReach() { return tarnholm::weaponReach(beamReach(), parts_.tubes); }

  Host& host_;
  WarpJamming& jamming_;
  LeaderSpeed& leader_speed_;
  PilotedShip& parts_;
  EntityHandle ship_;
  Helm& helm_;
  const Transform& transform_;
  EntityHandle aimed_;  // what the ship's weapons aim at, kept in step by `aim`
  std::optional<double> beam_reach_;
  bool made_parts_ = false;
};

}  // namespace

void runAutopilots(Host& host) {
  WarpJamming jamming(host);
  LeaderSpeed leader_speed;
  EntityStore& store = host.store();
  PilotedShips& piloted = host.context().get<PilotedShips>();
  if (piloted.changes != changesOfPiloting(store)) findPilotedShips(store, piloted);
  std::vector<PilotedShip>& ships = piloted.ships;
  // Once a flight made a part, those listed for the ships after it may have moved in their pools:
  // they are found again, and the whole list on the next tick, as the changes then differ.
  bool made = false;
  for (std::size_t i = 0; i < ships.size(); ++i) {
    PilotedShip& ship = ships[i];
    if (made) {
      ship = partsOf(store, ship.id);
    } else if (i + kLookAhead < ships.size()) {
      // The pilot reads the reach of the ship's beams.
      if (const BeamWeapons* beams = ships[i + kLookAhead].beams) prefetchElements(beams->mounts);
    }
    // Every ship the autopilot flies has a helm.
    if (!ship.helm) {
      ship.helm = EntityHandle(&store, ship.id).getOrCreate<Helm>();
      made = true;
    }
    const AiController& ai = *ship.ai;
    Pilot pilot(host, jamming, leader_speed, ship);
    pilot.fly(ai.orders, ai.order_target, ai.order_target_location);
    made = made || pilot.madeParts();
  }
}

}  // namespace tarnholm
