#include "data/ship_templates/ship_spec.h"

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "core/th.h"
#include "host/host.h"

namespace tarnholm::stock {
namespace {

// The builder takes lists as initializer lists; this hands it a list whose length is only known
// at run time (up to the host's eight shield segments).
constexpr std::size_t kMaxListLength = 8;

template <std::size_t N, class T, class F>
void callWithFirst(const std::vector<T>& values, F& fn) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { fn(std::initializer_list<T>{values[I]...}); }(
      std::make_index_sequence<N>{});
}

template <class T, class F>
void callWithList(const std::vector<T>& values, F fn) {
  assert(values.size() <= kMaxListLength);
  [&]<std::size_t... N>(std::index_sequence<N...>) {
    ((values.size() == N ? callWithFirst<N>(values, fn) : void()), ...);
  }(std::make_index_sequence<kMaxListLength + 1>{});
}

std::string_view tubeSize(char size) {
  switch (size) {
    case 'S':
      return "small";
    case 'L':
      return "large";
    default:
      return "medium";
  }
}

struct MissileFlag {
  unsigned flag;
  std::string_view type;
};
// The first allowed type makes a tube exclusive for it; the others are allowed beside it.
constexpr MissileFlag kMissileFlags[] = {{kHoming, th::MISSILE_HOMING},
                                         {kNuke, th::MISSILE_NUKE},
                                         {kEmp, th::MISSILE_EMP},
                                         {kMine, th::MISSILE_MINE},
                                         {kHvli, th::MISSILE_HVLI}};

void fitBeams(ShipTemplate& t, const std::vector<Beam>& beams) {
  for (std::size_t i = 0; i < beams.size(); ++i) {
    const Beam& b = beams[i];
    const int index = static_cast<int>(i);
    t.setBeamWeapon(index, b.arc, b.direction, b.range, b.cycle_time, b.damage);
    if (b.turret_rotation_rate > 0.0) {
      t.setBeamWeaponTurret(index, b.turret_arc, b.turret_direction, b.turret_rotation_rate);
    }
  }
}

void fitMissiles(ShipTemplate& t, const ShipSpec& spec) {
  if (spec.tubes.empty() && !spec.missile_system) return;
  t.setTubes(static_cast<int>(spec.tubes.size()), 0.0);
  for (std::size_t i = 0; i < spec.tubes.size(); ++i) {
    const Tube& tube = spec.tubes[i];
    const int index = static_cast<int>(i);
    t.setTubeLoadTime(index, tube.load_time).setTubeDirection(index, tube.direction);
    t.setTubeSize(index, tubeSize(tube.size));
    bool first = true;
    for (const auto& [flag, type] : kMissileFlags) {
      if ((tube.missiles & flag) == 0) continue;
      if (first) {
        t.setWeaponTubeExclusiveFor(index, type);
      } else {
        t.weaponTubeAllowMissle(index, type);
      }
      first = false;
    }
  }
  const std::pair<std::string_view, double> capacity[] = {{th::MISSILE_HOMING, spec.ordnance.homing},
                                                       {th::MISSILE_NUKE, spec.ordnance.nuke},
                                                       {th::MISSILE_EMP, spec.ordnance.emp},
                                                       {th::MISSILE_MINE, spec.ordnance.mine},
                                                       {th::MISSILE_HVLI, spec.ordnance.hvli}};
  for (const auto& [type, amount] : capacity) {
    if (amount > 0.0) t.setWeaponStorage(type, amount);
  }
}

void fitDrives(ShipTemplate& t, const ShipSpec& spec) {
  const Impulse& i = spec.impulse;
  // Stations have no engines at all; a platform that only turns still has them.
  if (i.speed > 0.0 || i.turn > 0.0) {
    t.setSpeed(i.speed, i.turn, i.acceleration, i.reverse_speed, i.reverse_acceleration);
  }
  if (i.boost > 0.0 || i.strafe > 0.0) t.setCanCombatManeuver(true).setCombatManeuver(i.boost, i.strafe);
  if (spec.ftl.jump_max > 0.0) t.setJumpDrive(true).setJumpDriveRange(spec.ftl.jump_min, spec.ftl.jump_max);
  if (spec.ftl.warp > 0.0) t.setWarpSpeed(spec.ftl.warp);
}

std::vector<std::string> translatedClasses(Host& host, const std::vector<std::string_view>& classes) {
  std::vector<std::string> out;
  for (std::string_view c : classes) out.push_back(tr(host, "class", c));
  return out;
}

// A bay serves what docks in it: energy, repairs, probes and missiles.
void fitDockingBay(Host& host, ShipTemplate& t, const ShipSpec& spec) {
  if (spec.external_docks.empty() && spec.internal_docks.empty()) return;
  const auto external = translatedClasses(host, spec.external_docks);
  const auto internal = translatedClasses(host, spec.internal_docks);
  const std::vector<std::string_view> external_views(external.begin(), external.end());
  const std::vector<std::string_view> internal_views(internal.begin(), internal.end());
  if (!external_views.empty()) {
    callWithList(external_views, [&](std::initializer_list<std::string_view> l) { t.setExternalDockClasses(l); });
  }
  if (!internal_views.empty()) {
    callWithList(internal_views, [&](std::initializer_list<std::string_view> l) { t.setInternalDockClasses(l); });
  }
  t.setSharesEnergyWithDocked(true).setRepairDocked(true).setRestocksScanProbes(true).setRestocksMissilesDocked(true);
}

}  // namespace

std::string tr(Host& host, std::string_view context, std::string_view text) {
  return host.catalogue().translate(context, text);
}

ShipTemplate defineShip(Host& host, const ShipSpec& spec, std::string_view type) {
  ShipTemplate t(host);
  t.setName(spec.name).setLocaleName(tr(host, "", spec.name));
  // The type first: a player ship type replaces records that later calls fill in.
  if (!type.empty()) t.setType(type);
  if (!spec.ship_class.empty()) t.setClass(tr(host, "class", spec.ship_class), tr(host, "class", spec.subclass));
  // The model before the beams, which take their positions from it.
  t.setModel(spec.model);
  if (!spec.radar.empty()) t.setRadarTrace(spec.radar);
  t.setDescription(tr(host, "", spec.description));
  if (!spec.ai.empty()) t.setDefaultAI(spec.ai);
  if (spec.hull > 0.0) t.setHull(spec.hull);
  if (!spec.shields.empty()) callWithList(spec.shields, [&](std::initializer_list<double> l) { t.setShields(l); });
  fitDrives(t, spec);
  fitBeams(t, spec.beams);
  fitMissiles(t, spec);
  fitDockingBay(host, t, spec);
  return t;
}

}  // namespace tarnholm::stock
