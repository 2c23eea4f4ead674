#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/callbacks.h"
#include "core/entity_handle.h"
#include "host/components/enums.h"
#include "core/fields.h"
#include "core/indirect.h"
#include "core/math_types.h"
#include "core/small_vector.h"

namespace tarnholm {

// Hull, shields, ship systems and weapons.

/// "hull": structural strength; damage destroys the entity only with `allow_destruction`.
struct Hull {
  static constexpr std::string_view kName = "hull";
  double current = 0.0;
  double max = 0.0;
  bool allow_destruction = true;
  EntityPairCallback on_taking_damage;
  EntityPairCallback on_destruction;
  static constexpr auto fields() {
    return fieldList(field<Hull>("current", &Hull::current), field<Hull>("max", &Hull::max),
                      field<Hull>("allow_destruction", &Hull::allow_destruction),
                      field<Hull>("on_taking_damage", &Hull::on_taking_damage),
                      field<Hull>("on_destruction", &Hull::on_destruction));
  }
};

/// What the simulation reads of one ship system on every tick: its health, how it mends and its
/// power. A system that nobody damaged is whole (health 1.0).
struct ShipSystem {
  double health = 1.0;
  double health_max = 1.0;
  double auto_repair_per_second = 0.0;
  double power_level = 1.0;
};

/// The rest of a ship system: what engineering and scripts read. Components keep it out of line,
/// apart from `ShipSystem`, so that the walks over every ship on every tick stream smaller records.
struct SystemEngineering {
  double hacked_level = 0.0;
  double heat_level = 0.0;
  double heat_add_rate_per_second = 0.0;
  double power_change_rate_per_second = 0.0;
  double power_factor = 0.0;
  double coolant_level = 0.0;
  /// Coolant levels per second that the system moves towards its request; none at 0 or below.
  double coolant_change_rate_per_second = 0.5;
};

/// The names of the system fields, plain or with the shield prefixes.
struct SystemFieldNames {
  std::string_view health, health_max, hacked_level, heat_level, heat_add_rate_per_second, power_level,
      power_change_rate_per_second, power_factor, coolant_level, coolant_change_rate_per_second,
      auto_repair_per_second;
};
inline constexpr SystemFieldNames kSystemFieldNames{
    "health", "health_max", "hacked_level", "heat_level", "heat_add_rate_per_second", "power_level",
    "power_change_rate_per_second", "power_factor", "coolant_level", "coolant_change_rate_per_second",
    "auto_repair_per_second"};
inline constexpr SystemFieldNames kFrontShieldFieldNames{
    "front_health", "front_health_max", "front_hacked_level", "front_heat_level",
    "front_heat_add_rate_per_second", "front_power_level", "front_power_change_rate_per_second",
    "front_power_factor", "front_coolant_level", "front_coolant_change_rate_per_second",
    "front_auto_repair_per_second"};
inline constexpr SystemFieldNames kRearShieldFieldNames{
    "rear_health", "rear_health_max", "rear_hacked_level", "rear_heat_level",
    "rear_heat_add_rate_per_second", "rear_power_level", "rear_power_change_rate_per_second",
    "rear_power_factor", "rear_coolant_level", "rear_coolant_change_rate_per_second",
    "rear_auto_repair_per_second"};

/// The field list of a system whose two parts the component `C` holds in `system` and
/// `engineering`.
template <class C>
constexpr auto systemFields(ShipSystem C::*system, Indirect<SystemEngineering> C::*engineering,
                            const SystemFieldNames& n) {
  using S = ShipSystem;
  using E = SystemEngineering;
  return fieldList(nestedField(n.health, system, &S::health), nestedField(n.health_max, system, &S::health_max),
                    nestedField(n.hacked_level, engineering, &E::hacked_level),
                    nestedField(n.heat_level, engineering, &E::heat_level),
                    nestedField(n.heat_add_rate_per_second, engineering, &E::heat_add_rate_per_second),
                    nestedField(n.power_level, system, &S::power_level),
                    nestedField(n.power_change_rate_per_second, engineering, &E::power_change_rate_per_second),
                    nestedField(n.power_factor, engineering, &E::power_factor),
                    nestedField(n.coolant_level, engineering, &E::coolant_level),
                    nestedField(n.coolant_change_rate_per_second, engineering, &E::coolant_change_rate_per_second),
                    nestedField(n.auto_repair_per_second, system, &S::auto_repair_per_second));
}

struct ShieldSegment {
  double level = 0.0;
  double max = 0.0;
  static constexpr auto fields() {
    return fieldList(field<ShieldSegment>("level", &ShieldSegment::level),
                      field<ShieldSegment>("max", &ShieldSegment::max));
  }
};

/// What of the shields the crew and scripts set, and the simulation reads only when a shot lands.
struct ShieldSettings {
  double frequency = 0.0;
  double energy_use_per_second = 0.0;
  EntityPairCallback on_taking_damage;
};

/// "shields": segments from the front, clockwise; one segment has the front system only, two or
/// more the front and rear systems.
struct Shields {
  static constexpr std::string_view kName = "shields";
  using Element = ShieldSegment;
  // What the recharge on every tick reads comes first, so that it spans as few cache lines as can be.
  bool active = true;
  SmallVector<ShieldSegment, 2> segments;  // inside the record: most ships have one or two
  ShipSystem front;
  ShipSystem rear;
  Indirect<ShieldSettings> settings;
  Indirect<SystemEngineering> front_engineering;
  Indirect<SystemEngineering> rear_engineering;
  static constexpr auto kList = &Shields::segments;
  static constexpr auto fields() {
    return concatFields(
        fieldList(field<Shields>("active", &Shields::active),
                   nestedField("frequency", &Shields::settings, &ShieldSettings::frequency),
                   nestedField("energy_use_per_second", &Shields::settings, &ShieldSettings::energy_use_per_second),
                   nestedField("on_taking_damage", &Shields::settings, &ShieldSettings::on_taking_damage)),
        systemFields(&Shields::front, &Shields::front_engineering, kFrontShieldFieldNames),
        systemFields(&Shields::rear, &Shields::rear_engineering, kRearShieldFieldNames));
  }
};

/// "reactor": the energy store and the reactor system.
struct Reactor {
  static constexpr std::string_view kName = "reactor";
  double energy = 0.0;
  double max_energy = 0.0;
  ShipSystem system;
  Indirect<SystemEngineering> engineering;
  static constexpr auto fields() {
    return concatFields(
        fieldList(field<Reactor>("energy", &Reactor::energy), field<Reactor>("max_energy", &Reactor::max_energy)),
        systemFields(&Reactor::system, &Reactor::engineering, kSystemFieldNames));
  }
};

struct BeamMount {
  double arc = 0.0;
  double direction = 0.0;
  double range = 0.0;
  double cycle_time = 0.0;
  double damage = 0.0;
  // The fields above and these three are what the simulation reads: one cache line.
  double turret_arc = 0.0;
  double turret_direction = 0.0;
  double turret_rotation_rate = 0.0;
  Vec3 position;
  std::string texture = "texture/beam_orange.png";
  double energy_per_beam_fire = 3.0;
  double heat_per_beam_fire = 0.02;
  Color arc_color{255, 0, 0, 128};
  Color arc_color_fire{255, 255, 0, 128};
  std::string damage_type = "energy";
  static constexpr auto fields() {
    using B = BeamMount;
    return fieldList(field<B>("arc", &B::arc), field<B>("direction", &B::direction), field<B>("range", &B::range),
                      field<B>("cycle_time", &B::cycle_time), field<B>("damage", &B::damage),
                      field<B>("position", &B::position), field<B>("turret_arc", &B::turret_arc),
                      field<B>("turret_direction", &B::turret_direction),
                      field<B>("turret_rotation_rate", &B::turret_rotation_rate), field<B>("texture", &B::texture),
                      field<B>("energy_per_beam_fire", &B::energy_per_beam_fire),
                      field<B>("heat_per_beam_fire", &B::heat_per_beam_fire), field<B>("arc_color", &B::arc_color),
                      field<B>("arc_color_fire", &B::arc_color_fire), field<B>("damage_type", &B::damage_type));
  }
};

/// The beams' frequency and the system they aim at, which only the crew, scripts and a firing beam
/// read.
struct BeamAiming {
  double frequency = 0.0;
  std::string system_target;
};

/// "beam_weapons": the beam system, its frequency, the system it aims at, and its mounts.
struct BeamWeapons {
  static constexpr std::string_view kName = "beam_weapons";
  using Element = BeamMount;
  // The mounts and the system, which the simulation reads on every tick, come first.
  std::vector<BeamMount> mounts;
  ShipSystem system;
  Indirect<BeamAiming> aiming;
  Indirect<SystemEngineering> engineering;
  static constexpr auto kList = &BeamWeapons::mounts;
  static constexpr auto fields() {
    using B = BeamWeapons;
    return concatFields(fieldList(nestedField("frequency", &B::aiming, &BeamAiming::frequency),
                                     nestedField("system_target", &B::aiming, &BeamAiming::system_target)),
                          systemFields(&B::system, &B::engineering, kSystemFieldNames));
  }
};

struct MissileTube {
  std::string type_loaded = "none";  // first: the simulation reads it on every tick
  double load_time = 0.0;
  double direction = 0.0;
  std::string size = "medium";
  // A new tube may load every type.
  bool allow_homing = true;
  bool allow_nuke = true;
  bool allow_mine = true;
  bool allow_emp = true;
  bool allow_hvli = true;
  static constexpr auto fields() {
    using T = MissileTube;
    return fieldList(field<T>("load_time", &T::load_time), field<T>("direction", &T::direction),
                      field<T>("size", &T::size), field<T>("type_loaded", &T::type_loaded),
                      field<T>("allow_homing", &T::allow_homing), field<T>("allow_nuke", &T::allow_nuke),
                      field<T>("allow_mine", &T::allow_mine), field<T>("allow_emp", &T::allow_emp),
                      field<T>("allow_hvli", &T::allow_hvli));
  }
};

/// The missiles of each type that a ship holds, and the most it can hold: read when a tube starts
/// loading, a ship restocks or a crew asks, not while every tube stays loaded.
struct MissileMagazine {
  double storage_homing = 0.0, storage_nuke = 0.0, storage_mine = 0.0, storage_emp = 0.0, storage_hvli = 0.0;
  double max_homing = 0.0, max_nuke = 0.0, max_mine = 0.0, max_emp = 0.0, max_hvli = 0.0;
};

/// "missile_tubes": stock and capacity of each missile type, the missile system and the tubes.
struct MissileTubes {
  static constexpr std::string_view kName = "missile_tubes";
  using Element = MissileTube;
  // The tubes and the system, which the simulation reads on every tick, come first; the stock
  // lives out of line.
  std::vector<MissileTube> tubes;
  ShipSystem system;
  Indirect<MissileMagazine> magazine;
  Indirect<SystemEngineering> engineering;
  static constexpr auto kList = &MissileTubes::tubes;
  static constexpr auto fields() {
    using M = MissileTubes;
    using S = MissileMagazine;
    return concatFields(
        fieldList(nestedField("storage_homing", &M::magazine, &S::storage_homing),
                   nestedField("storage_nuke", &M::magazine, &S::storage_nuke),
                   nestedField("storage_mine", &M::magazine, &S::storage_mine),
                   nestedField("storage_emp", &M::magazine, &S::storage_emp),
                   nestedField("storage_hvli", &M::magazine, &S::storage_hvli),
                   nestedField("max_homing", &M::magazine, &S::max_homing),
                   nestedField("max_nuke", &M::magazine, &S::max_nuke),
                   nestedField("max_mine", &M::magazine, &S::max_mine),
                   nestedField("max_emp", &M::magazine, &S::max_emp),
                   nestedField("max_hvli", &M::magazine, &S::max_hvli)),
        systemFields(&M::system, &M::engineering, kSystemFieldNames));
  }
};

/// "maneuvering_thrusters": turning, degrees per second.
struct ManeuveringThrusters {
  static constexpr std::string_view kName = "maneuvering_thrusters";
  double speed = 0.0;
  ShipSystem system;
  Indirect<SystemEngineering> engineering;
  static constexpr auto fields() {
    using M = ManeuveringThrusters;
    return concatFields(fieldList(field<M>("speed", &M::speed)),
                          systemFields(&M::system, &M::engineering, kSystemFieldNames));
  }
};

/// "combat_maneuvering_thrusters": forward boost and sideways strafe capacity.
struct CombatManeuveringThrusters {
  static constexpr std::string_view kName = "combat_maneuvering_thrusters";
  double boost_speed = 0.0;
  double strafe_speed = 0.0;
  static constexpr auto fields() {
    using C = CombatManeuveringThrusters;
    return fieldList(field<C>("boost_speed", &C::boost_speed), field<C>("strafe_speed", &C::strafe_speed));
  }
};

/// The engine's sound file, which only the crew's screens and the GM read.
struct ImpulseSound {
  std::string file;
};

/// "impulse_engine": the impulse drive.
struct ImpulseEngine {
  static constexpr std::string_view kName = "impulse_engine";
  double max_speed_forward = 0.0;
  double max_speed_reverse = 0.0;
  double acceleration_forward = 0.0;
  double acceleration_reverse = 0.0;
  ShipSystem system;  // beside the speeds that the simulation reads with it
  Indirect<ImpulseSound> sound;
  Indirect<SystemEngineering> engineering;
  static constexpr auto fields() {
    using I = ImpulseEngine;
    return concatFields(
        fieldList(field<I>("max_speed_forward", &I::max_speed_forward),
                   field<I>("max_speed_reverse", &I::max_speed_reverse),
                   field<I>("acceleration_forward", &I::acceleration_forward),
                   field<I>("acceleration_reverse", &I::acceleration_reverse),
                   nestedField("sound", &I::sound, &ImpulseSound::file)),
        systemFields(&I::system, &I::engineering, kSystemFieldNames));
  }
};

/// "warp_drive": speed per warp level; drains `energy_warp_per_second` while warping.
struct WarpDrive {
  static constexpr std::string_view kName = "warp_drive";
  double speed_per_level = 1000.0;
  double energy_warp_per_second = 0.0;
  ShipSystem system;
  Indirect<SystemEngineering> engineering;
  static constexpr auto fields() {
    using W = WarpDrive;
    return concatFields(fieldList(field<W>("speed_per_level", &W::speed_per_level),
                                     field<W>("energy_warp_per_second", &W::energy_warp_per_second)),
                          systemFields(&W::system, &W::engineering, kSystemFieldNames));
  }
};

/// "jump_drive": a jump uses as much charge as the distance jumped; `delay` counts down first.
struct JumpDrive {
  static constexpr std::string_view kName = "jump_drive";
  double min_distance = 5000.0;
  double max_distance = 50000.0;
  double charge = 0.0;
  double delay = 0.0;
  ShipSystem system;
  Indirect<SystemEngineering> engineering;
  static constexpr auto fields() {
    using J = JumpDrive;
    return concatFields(fieldList(field<J>("min_distance", &J::min_distance),
                                     field<J>("max_distance", &J::max_distance), field<J>("charge", &J::charge),
                                     field<J>("delay", &J::delay)),
                          systemFields(&J::system, &J::engineering, kSystemFieldNames));
  }
};

/// "coolant": a player ship's coolant supply.
struct Coolant {
  static constexpr std::string_view kName = "coolant";
  double max = 10.0;
  bool auto_levels = false;
  static constexpr auto fields() {
    return fieldList(field<Coolant>("max", &Coolant::max), field<Coolant>("auto_levels", &Coolant::auto_levels));
  }
};

/// "self_destruct": the blast of self-destruction.
struct SelfDestruct {
  static constexpr std::string_view kName = "self_destruct";
  double damage = 0.0;
  double size = 0.0;
  static constexpr auto fields() {
    return fieldList(field<SelfDestruct>("damage", &SelfDestruct::damage),
                      field<SelfDestruct>("size", &SelfDestruct::size));
  }
};

/// "hacking_device" (presence).
struct HackingDevice {
  static constexpr std::string_view kName = "hacking_device";
  static constexpr auto fields() { return fieldList(); }
};

// Docking.

/// The classes a carrier's bay may list to take a ship in; read only when the ship docks.
struct DockClasses {
  std::string dock_class;
  std::string dock_subclass;
};

/// "docking_port": the ship's dock class and its docking state and partner.
struct DockingPort {
  static constexpr std::string_view kName = "docking_port";
  // Several passes on every tick read the state of every ship's port: the classes live out of
  // line, so that those passes stream a small record.
  DockingState state = DockingState::NotDocking;
  bool auto_reload_missiles = false;
  EntityHandle target;
  Indirect<DockClasses> classes;
  static constexpr auto fields() {
    using D = DockingPort;
    using K = DockClasses;
    return fieldList(nestedField("dock_class", &D::classes, &K::dock_class),
                      nestedField("dock_subclass", &D::classes, &K::dock_subclass),
                      field<D>("auto_reload_missiles", &D::auto_reload_missiles), field<D>("state", &D::state),
                      field<D>("target", &D::target));
  }
};

/// "docking_bay": services for docked ships and the classes that may dock outside or inside.
struct DockingBay {
  static constexpr std::string_view kName = "docking_bay";
  bool share_energy = false;
  bool repair = false;
  bool restock_probes = false;
  bool restock_missiles = false;
  std::vector<std::string> external_dock_classes;
  std::vector<std::string> internal_dock_classes;
  static constexpr auto fields() {
    using D = DockingBay;
    return fieldList(field<D>("share_energy", &D::share_energy), field<D>("repair", &D::repair),
                      field<D>("restock_probes", &D::restock_probes),
                      field<D>("restock_missiles", &D::restock_missiles),
                      field<D>("external_dock_classes", &D::external_dock_classes),
                      field<D>("internal_dock_classes", &D::internal_dock_classes));
  }
};

}  // namespace tarnholm
