// The GM export of ships and stations: what the ship changed against the records of the template
// it was built from (damage, refits, stocks used, docking services, crew, AI and order). Settings
// not compared here are not written.
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/gm_export.h"
#include "host/components/all.h"
#include "host/components/missile_types.h"

namespace tarnholm::gm_export {
namespace {

// The value the template's record names for the field; nothing when the record or the field is
// absent, which differs from every value the ship can hold.
template <class T, class M>
std::optional<M> named(const Patch<T>* record, M T::*member) {
  if (!record) return std::nullopt;
  const int index = fieldIndex<T>(member);
  if (index < 0 || !record->names(static_cast<std::size_t>(index))) return std::nullopt;
  return record->value.*member;
}
// As above, for a field of a struct that the component nests.
template <class T, class Outer, class S, class M>
std::optional<M> named(const Patch<T>* record, Outer T::*outer, M S::*inner) {
  if (!record) return std::nullopt;
  const int index = fieldIndex<T>(outer, inner);
  if (index < 0 || !record->names(static_cast<std::size_t>(index))) return std::nullopt;
  return unwrap(record->value.*outer).*inner;
}

// The template's record over the host's defaults: where the comparison falls back to the default
// of a field the template never set.
template <class T>
T overDefaults(const Patch<T>* record) {
  T value{};
  if (record) applyPatch(value, *record);
  return value;
}

template <class T>
const Patch<T>* recordOf(const ShipTemplateData& tpl) {
  return tpl.components.find<T>();
}

std::vector<std::string> numberList(std::span<const ShieldSegment> segments, double ShieldSegment::*member) {
  std::vector<std::string> out;
  for (const ShieldSegment& segment : segments) out.push_back(numberLiteral(segment.*member, 0));
  return out;
}

// ":name(a)" when both values are equal, else ":name(a, b)", one decimal each.
void appendOneOrTwo(std::string& out, std::string_view method, double a, double b) {
  if (a == b) {
    appendCall(out, method, {numberLiteral(a, 1)});
  } else {
    appendCall(out, method, {numberLiteral(a, 1), numberLiteral(b, 1)});
  }
}

void appendHull(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* hull = ship.get<Hull>();
  if (!hull) return;
  const auto* t = recordOf<Hull>(tpl);
  if (t && named(t, &Hull::max) != hull->max) appendCall(out, "setHullMax", {numberLiteral(hull->max, 0)});
  if (hull->current != hull->max) appendCall(out, "setHull", {numberLiteral(hull->current, 0)});
  if (!hull->allow_destruction) appendCall(out, "setCanBeDestroyed", {flagLiteral(false)});
}

void appendShields(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* shields = ship.get<Shields>();
  const auto* t = recordOf<Shields>(tpl);
  if (!shields || !t) return;
  const auto& segments = shields->segments;
  bool maxima_differ = false;
  bool levels_differ = false;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const bool in_template = i < t->elements.size();
    if (!in_template || named(&t->elements[i], &ShieldSegment::max) != segments[i].max) maxima_differ = true;
    if (segments[i].level != segments[i].max) levels_differ = true;
  }
  if (maxima_differ) appendCall(out, "setShieldsMax", numberList(segments, &ShieldSegment::max));
  if (levels_differ) appendCall(out, "setShields", numberList(segments, &ShieldSegment::level));
}

void appendMissileStocks(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* tubes = ship.get<MissileTubes>();
  const auto* t = recordOf<MissileTubes>(tpl);
  if (!tubes || !t) return;
  for (const MissileType& type : kMissileTypes) {
    const double max = type.maxIn(*tubes);
    const double stock = type.storageIn(*tubes);
    // The capacity first: the stock setter caps at it.
    if (named(t, &MissileTubes::magazine, type.max).value_or(0.0) != max) {
      appendCall(out, "setWeaponStorageMax", {textLiteral(type.name), wholeLiteral(max)});
    }
    if (stock != max) appendCall(out, "setWeaponStorage", {textLiteral(type.name), wholeLiteral(stock)});
  }
}

void appendImpulse(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* engine = ship.get<ImpulseEngine>();
  if (!engine) return;
  using I = ImpulseEngine;
  const auto* t = recordOf<I>(tpl);
  const auto differs = [&](double I::*member) { return !t || named(t, member) != engine->*member; };
  if (differs(&I::max_speed_forward) || differs(&I::max_speed_reverse)) {
    appendOneOrTwo(out, "setImpulseMaxSpeed", engine->max_speed_forward, engine->max_speed_reverse);
  }
  if (differs(&I::acceleration_forward) || differs(&I::acceleration_reverse)) {
    appendOneOrTwo(out, "setAcceleration", engine->acceleration_forward, engine->acceleration_reverse);
  }
  const std::string& sound = engine->sound->file;
  if (!sound.empty() && (!t || named(t, &I::sound, &ImpulseSound::file) != sound)) {
    appendCall(out, "setImpulseSoundFile", {textLiteral(sound)});
  }
}

void appendTurning(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* thrusters = ship.get<ManeuveringThrusters>();
  if (!thrusters) return;
  const auto* t = recordOf<ManeuveringThrusters>(tpl);
  if (!t || named(t, &ManeuveringThrusters::speed) != thrusters->speed) {
    appendCall(out, "setRotationMaxSpeed", {numberLiteral(thrusters->speed, 1)});
  }
}

void appendCombatManeuver(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* combat = ship.get<CombatManeuveringThrusters>();
  if (!combat) return;
  using C = CombatManeuveringThrusters;
  const auto* t = recordOf<C>(tpl);
  if (!t || named(t, &C::boost_speed) != combat->boost_speed || named(t, &C::strafe_speed) != combat->strafe_speed) {
    appendCall(out, "setCombatManeuver",
               {numberLiteral(combat->boost_speed, 0), numberLiteral(combat->strafe_speed, 0)});
  }
}

void appendDrives(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  if (const auto* warp = ship.get<WarpDrive>()) {
    const auto* t = recordOf<WarpDrive>(tpl);
    if (!t) appendCall(out, "setWarpDrive", {flagLiteral(true)});
    if (overDefaults(t).speed_per_level != warp->speed_per_level) {
      appendCall(out, "setWarpSpeed", {numberLiteral(warp->speed_per_level, 0)});
    }
  }
  if (const auto* jump = ship.get<JumpDrive>()) {
    const auto* t = recordOf<JumpDrive>(tpl);
    if (!t) appendCall(out, "setJumpDrive", {flagLiteral(true)});
    const JumpDrive from_template = overDefaults(t);
    if (from_template.min_distance != jump->min_distance || from_template.max_distance != jump->max_distance) {
      appendCall(out, "setJumpDriveRange",
                 {numberLiteral(jump->min_distance, 0), numberLiteral(jump->max_distance, 0)});
    }
  }
}

void appendBeamMount(std::string& out, int index, const BeamMount& mount, const Patch<BeamMount>* t) {
  const std::string i = wholeLiteral(index);
  const BeamMount from_template = overDefaults(t);
  if (!t || from_template.arc != mount.arc || from_template.direction != mount.direction ||
      from_template.range != mount.range || from_template.cycle_time != mount.cycle_time ||
      from_template.damage != mount.damage) {
    appendCall(out, "setBeamWeapon",
               {i, numberLiteral(mount.arc, 1), numberLiteral(mount.direction, 1), numberLiteral(mount.range, 0),
                numberLiteral(mount.cycle_time, 1), numberLiteral(mount.damage, 1)});
  }
  if (mount.turret_arc != 0.0 &&
      (!t || from_template.turret_arc != mount.turret_arc || from_template.turret_direction != mount.turret_direction ||
       from_template.turret_rotation_rate != mount.turret_rotation_rate)) {
    appendCall(out, "setBeamWeaponTurret",
               {i, numberLiteral(mount.turret_arc, 1), numberLiteral(mount.turret_direction, 1),
                numberLiteral(mount.turret_rotation_rate, 1)});
  }
  if (!mount.texture.empty() && mount.texture != from_template.texture) {
    appendCall(out, "setBeamWeaponTexture", {i, textLiteral(mount.texture)});
  }
  if (mount.energy_per_beam_fire != from_template.energy_per_beam_fire) {
    appendCall(out, "setBeamWeaponEnergyPerFire", {i, numberLiteral(mount.energy_per_beam_fire, 2)});
  }
  if (std::fabs(mount.heat_per_beam_fire - from_template.heat_per_beam_fire) > 0.00001) {
    appendCall(out, "setBeamWeaponHeatPerFire", {i, numberLiteral(mount.heat_per_beam_fire, 3)});
  }
  // Templates carry no arc colours: the comparison is with the host's, alpha aside.
  const BeamMount defaults{};
  const auto same_colour = [](const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  if (!same_colour(mount.arc_color, defaults.arc_color) ||
      !same_colour(mount.arc_color_fire, defaults.arc_color_fire)) {
    std::vector<std::string> args{i};
    const Color& idle = mount.arc_color;
    const Color& fire = mount.arc_color_fire;
    for (const double part : {idle.r, idle.g, idle.b, fire.r, fire.g, fire.b}) {
      args.push_back(numberLiteral(part / 255.0, 3));
    }
    appendCall(out, "setBeamWeaponArcColor", args);
  }
  if (mount.damage_type != "energy" && (!t || from_template.damage_type != mount.damage_type)) {
    appendCall(out, "setBeamWeaponDamageType", {i, textLiteral(mount.damage_type)});
  }
}

void appendBeams(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* beams = ship.get<BeamWeapons>();
  if (!beams) return;
  const auto* t = recordOf<BeamWeapons>(tpl);
  for (std::size_t i = 0; i < beams->mounts.size(); ++i) {
    const Patch<BeamMount>* mount = t && i < t->elements.size() ? &t->elements[i] : nullptr;
    appendBeamMount(out, static_cast<int>(i), beams->mounts[i], mount);
  }
}

void appendDockingServices(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* bay = ship.get<DockingBay>();
  if (!bay) return;
  const DockingBay from_template = overDefaults(recordOf<DockingBay>(tpl));
  struct Service {
    std::string_view method;
    bool DockingBay::*flag;
  };
  static constexpr Service kServices[] = {{"setSharesEnergyWithDocked", &DockingBay::share_energy},
                                          {"setRepairDocked", &DockingBay::repair},
                                          {"setRestocksScanProbes", &DockingBay::restock_probes},
                                          {"setRestocksMissilesDocked", &DockingBay::restock_missiles}};
  for (const Service& service : kServices) {
    if (bay->*service.flag != from_template.*service.flag) {
      appendCall(out, service.method, {flagLiteral(bay->*service.flag)});
    }
  }
}

// Crew members exist only on ships with rooms, so a count of 0 says nothing.
void appendRepairCrew(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const int crew = ship.getRepairCrewCount();
  if (crew > 0 && crew != tpl.repair_crew_count) appendCall(out, "setRepairCrewCount", {wholeLiteral(crew)});
}

void appendAiAndOrder(std::string& out, Entity ship, const ShipTemplateData& tpl) {
  const auto* ai = ship.get<AiController>();
  if (!ai) return;
  if (!ai->new_name.empty() && ai->new_name != "default" &&
      named(recordOf<AiController>(tpl), &AiController::new_name) != ai->new_name) {
    appendCall(out, "setAI", {textLiteral(ai->new_name)});
  }
  const Vec2 at = ai->order_target_location;
  const std::vector<std::string> location{numberLiteral(at.x, 0), numberLiteral(at.y, 0)};
  switch (ai->orders) {
    case AiOrder::Idle:
      appendCall(out, "orderIdle");
      break;
    case AiOrder::Roaming:
      if (at.x != 0.0 || at.y != 0.0) {
        appendCall(out, "orderRoamingAt", location);
      } else {
        appendCall(out, "orderRoaming");
      }
      break;
    case AiOrder::StandGround:
      appendCall(out, "orderStandGround");
      break;
    case AiOrder::DefendLocation:
      appendCall(out, "orderDefendLocation", location);
      break;
    case AiOrder::FlyTowards:
      appendCall(out, "orderFlyTowards", location);
      break;
    case AiOrder::FlyTowardsBlind:
      appendCall(out, "orderFlyTowardsBlind", location);
      break;
    // No entity can be named in the text.
    case AiOrder::Retreat:
    case AiOrder::DefendTarget:
    case AiOrder::FlyFormation:
    case AiOrder::Attack:
    case AiOrder::Dock:
      break;
  }
}

}  // namespace

void appendShipChanges(std::string& out, Entity entity, const ShipTemplateData& tpl, ScanState default_scan_state) {
  appendBasics(out, entity, default_scan_state);
  appendHull(out, entity, tpl);
  appendShields(out, entity, tpl);
  appendMissileStocks(out, entity, tpl);
  appendImpulse(out, entity, tpl);
  appendTurning(out, entity, tpl);
  appendCombatManeuver(out, entity, tpl);
  appendDrives(out, entity, tpl);
  appendBeams(out, entity, tpl);
  appendDockingServices(out, entity, tpl);
  appendRepairCrew(out, entity, tpl);
  appendAiAndOrder(out, entity, tpl);
}

}  // namespace tarnholm::gm_export
