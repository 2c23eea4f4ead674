#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/callbacks.h"
#include "core/entity_handle.h"
#include "host/components/enums.h"
#include "core/fields.h"
#include "core/math_types.h"

namespace tarnholm {

// Placement, motion and physics.

/// "transform": where the entity is and which way it points (rotation 0 east, unbounded). The
/// position is written only through the store (`placeAt`, an assigned record), which keeps the
/// spatial grid in step.
struct Transform {
  static constexpr std::string_view kName = "transform";
  static constexpr bool kTracksPosition = true;
  const Vec2& position() const { return position_; }
  double rotation = 0.0;
  static constexpr auto fields() {
    return fieldList(field<Transform>("position", &Transform::position_),
                      field<Transform>("rotation", &Transform::rotation));
  }

 private:
  friend class EntityStore;
  Vec2 position_;
};

/// Moves the entity to `position`; nothing without `transform`.
inline void placeAt(EntityHandle entity, Vec2 position) {
  if (entity.isValid()) entity.store()->setPosition<Transform>(entity.id().index, position);
}

/// A collision radius, or the width and height of a collision box. It is set as a whole, so the
/// body's radius, which every touch test reads, is worked out once.
class PhysicsSize {
 public:
  PhysicsSize() = default;
  PhysicsSize(double radius, std::optional<Vec2> box)
      : radius_(radius), box_(box), body_radius_(box ? std::hypot(box->x, box->y) * 0.5 : radius) {}
  double radius() const { return radius_; }
  const std::optional<Vec2>& box() const { return box_; }
  /// The radius of the body: its size, or half the diagonal of its box.
  double bodyRadius() const { return body_radius_; }
  friend bool operator==(const PhysicsSize& a, const PhysicsSize& b) {
    return a.radius_ == b.radius_ && a.box_ == b.box_;
  }

 private:
  double radius_ = 0.0;
  std::optional<Vec2> box_;
  double body_radius_ = 0.0;
};

/// "physics": the collision body; `velocity` and `angular_velocity` are kept by the host. Its size
/// is set only through the store, by a record of `kSize`, so that the store can tell when the
/// widest body of a kind may have changed (touch searches reach that far).
struct Physics {
  static constexpr std::string_view kName = "physics";
  PhysicsType type = PhysicsType::Dynamic;
  Vec2 velocity;
  double angular_velocity = 0.0;
  const PhysicsSize& size() const { return size_; }
  static constexpr auto fields() {
    return fieldList(field<Physics>("type", &Physics::type), field<Physics>("size", &Physics::size_),
                      field<Physics>("velocity", &Physics::velocity),
                      field<Physics>("angular_velocity", &Physics::angular_velocity));
  }

 private:
  PhysicsSize size_;

 public:
  static constexpr auto kSize = &Physics::size_;
};

/// The radius of a collision body: its size, or half the diagonal of its box.
inline double bodyRadius(const Physics& physics) { return physics.size().bodyRadius(); }
/// The radius of the entity's collision body; 0 without `physics`.
inline double bodyRadiusOf(EntityHandle entity) {
  const auto* physics = entity.get<Physics>();
  return physics ? bodyRadius(*physics) : 0.0;
}

/// "spin": constant turning about the entity's centre, degrees per second.
struct Spin {
  static constexpr std::string_view kName = "spin";
  double rate = 0.0;
  static constexpr auto fields() { return fieldList(field<Spin>("rate", &Spin::rate)); }
};

/// "orbit": circular orbit around `target`; `center` and `distance` as they were when set.
struct Orbit {
  static constexpr std::string_view kName = "orbit";
  EntityHandle target;
  Vec2 center;
  double distance = 0.0;
  double time = 0.0;
  static constexpr auto fields() {
    return fieldList(field<Orbit>("target", &Orbit::target), field<Orbit>("center", &Orbit::center),
                      field<Orbit>("distance", &Orbit::distance), field<Orbit>("time", &Orbit::time));
  }
};

/// "avoid_object": the radius that computer-controlled ships keep out of.
struct AvoidObject {
  static constexpr std::string_view kName = "avoid_object";
  double range = 0.0;
  static constexpr auto fields() { return fieldList(field<AvoidObject>("range", &AvoidObject::range)); }
};

/// "move_to": straight flight to a point at a fixed speed, ignoring collisions.
struct MoveTo {
  static constexpr std::string_view kName = "move_to";
  Vec2 target;
  double speed = 1000.0;
  ArrivalCallback on_arrival;
  static constexpr auto fields() {
    return fieldList(field<MoveTo>("target", &MoveTo::target), field<MoveTo>("speed", &MoveTo::speed),
                      field<MoveTo>("on_arrival", &MoveTo::on_arrival));
  }
};

/// "lifetime": seconds left until the host removes the entity.
struct Lifetime {
  static constexpr std::string_view kName = "lifetime";
  double lifetime = 0.0;
  EntityCallback on_expire;
  static constexpr auto fields() {
    return fieldList(field<Lifetime>("lifetime", &Lifetime::lifetime),
                      field<Lifetime>("on_expire", &Lifetime::on_expire));
  }
};

/// "gravity": a pull towards the centre; with `damage` a black hole, else a wormhole.
struct Gravity {
  static constexpr std::string_view kName = "gravity";
  double range = 0.0;
  bool damage = false;
  Vec2 wormhole_target;
  EntityPairCallback on_teleportation;
  static constexpr auto fields() {
    return fieldList(field<Gravity>("range", &Gravity::range), field<Gravity>("damage", &Gravity::damage),
                      field<Gravity>("wormhole_target", &Gravity::wormhole_target),
                      field<Gravity>("on_teleportation", &Gravity::on_teleportation));
  }
};

/// "explode_on_touch": explodes at once when touched.
struct ExplodeOnTouch {
  static constexpr std::string_view kName = "explode_on_touch";
  double damage_at_center = 0.0;
  double damage_at_edge = 0.0;
  double blast_range = 0.0;
  static constexpr auto fields() {
    return fieldList(field<ExplodeOnTouch>("damage_at_center", &ExplodeOnTouch::damage_at_center),
                      field<ExplodeOnTouch>("damage_at_edge", &ExplodeOnTouch::damage_at_edge),
                      field<ExplodeOnTouch>("blast_range", &ExplodeOnTouch::blast_range));
  }
};

/// "delayed_explode_on_touch": explodes `delay` seconds after it is touched (a mine).
struct DelayedExplodeOnTouch {
  static constexpr std::string_view kName = "delayed_explode_on_touch";
  double delay = 0.0;
  double damage_at_center = 0.0;
  double damage_at_edge = 0.0;
  double blast_range = 0.0;
  EntityHandle owner;
  static constexpr auto fields() {
    using D = DelayedExplodeOnTouch;
    return fieldList(field<D>("delay", &D::delay), field<D>("damage_at_center", &D::damage_at_center),
                      field<D>("damage_at_edge", &D::damage_at_edge), field<D>("blast_range", &D::blast_range),
                      field<D>("owner", &D::owner));
  }
};

/// "pickup": what a player ship receives when it touches the entity, which is then destroyed.
struct Pickup {
  static constexpr std::string_view kName = "pickup";
  double give_energy = 0.0;
  double give_homing = 0.0;
  double give_nuke = 0.0;
  double give_mine = 0.0;
  double give_emp = 0.0;
  double give_hvli = 0.0;
  EntityPairCallback callback;
  static constexpr auto fields() {
    return fieldList(field<Pickup>("give_energy", &Pickup::give_energy),
                      field<Pickup>("give_homing", &Pickup::give_homing),
                      field<Pickup>("give_nuke", &Pickup::give_nuke), field<Pickup>("give_mine", &Pickup::give_mine),
                      field<Pickup>("give_emp", &Pickup::give_emp), field<Pickup>("give_hvli", &Pickup::give_hvli),
                      field<Pickup>("callback", &Pickup::callback));
  }
};

/// "collision_callback": called on every tick while something touches; `player`: player ships only.
struct CollisionCallback {
  static constexpr std::string_view kName = "collision_callback";
  bool player = false;
  EntityPairCallback callback;
  static constexpr auto fields() {
    return fieldList(field<CollisionCallback>("player", &CollisionCallback::player),
                      field<CollisionCallback>("callback", &CollisionCallback::callback));
  }
};

/// "warp_jammer": no warp or jump travel within `range`.
struct WarpJammerRecord {
  static constexpr std::string_view kName = "warp_jammer";
  double range = 0.0;
  static constexpr auto fields() { return fieldList(field<WarpJammerRecord>("range", &WarpJammerRecord::range)); }
};

/// "zone": a polygon on the radar; `points` are relative to the entity's position.
struct ZoneRecord {
  static constexpr std::string_view kName = "zone";
  std::vector<Vec2> points;
  Color color{255, 255, 255, 0};
  std::string label;
  std::string skybox;
  double skybox_fade_distance = 0.0;
  static constexpr auto fields() {
    using Z = ZoneRecord;
    return fieldList(field<Z>("points", &Z::points), field<Z>("color", &Z::color), field<Z>("label", &Z::label),
                      field<Z>("skybox", &Z::skybox), field<Z>("skybox_fade_distance", &Z::skybox_fade_distance));
  }
};

}  // namespace tarnholm
