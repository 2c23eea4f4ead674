#include <gtest/gtest.h>

#include <string>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/format.h"
#include "host/host.h"
#include "support/test_host.h"
#include "libs/upgrade_paths/upgrade_path_utility.h"
#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

std::string num(double v) { return numberText(v); }

// A ship's fit of one system, in the notation of describeStock.

std::string beams(Entity ship) {
  const auto* weapons = ship.get<BeamWeapons>();
  if (!weapons || weapons->mounts.empty()) return "no beams";
  std::string out;
  for (const auto& m : weapons->mounts) {
    if (!out.empty()) out += "; ";
    out += "arc " + num(m.arc) + ", dir " + num(m.direction) + ", rng " + num(m.range) + ", cyc " +
           num(m.cycle_time) + ", dmg " + num(m.damage);
    if (m.turret_rotation_rate > 0) {
      out += ", tar " + num(m.turret_arc) + ", tdr " + num(m.turret_direction) + ", trt " + num(m.turret_rotation_rate);
    }
  }
  return out;
}

std::string missiles(Entity ship) {
  const auto* launcher = ship.get<MissileTubes>();
  if (!launcher) return "no tubes | 0/0/0/0/0";
  std::string out;
  for (const MissileTube& t : launcher->tubes) {
    if (!out.empty()) out += "; ";
    std::string types;
    for (const auto& [allowed, name] : {std::pair{t.allow_homing, "hom"}, std::pair{t.allow_nuke, "nuk"},
                                        std::pair{t.allow_emp, "emp"}, std::pair{t.allow_mine, "min"},
                                        std::pair{t.allow_hvli, "hvl"}}) {
      if (allowed) types += (types.empty() ? "" : " ") + std::string(name);
    }
    const char size = t.size == "small" ? 'S' : t.size == "large" ? 'L' : 'M';
    out += "dir " + num(t.direction) + ", " + std::string(1, size) + ", " + num(t.load_time) + " s, " + types;
  }
  if (out.empty()) out = "no tubes";
  const auto& l = *launcher->magazine;
  return out + " | " + num(l.max_homing) + "/" + num(l.max_nuke) + "/" + num(l.max_emp) + "/" + num(l.max_mine) + "/" +
         num(l.max_hvli);
}

std::string shields(Entity ship) {
  std::string out;
  if (const auto* s = ship.get<Shields>()) {
    for (const ShieldSegment& segment : s->segments) out += (out.empty() ? "" : "/") + num(segment.max);
  }
  return out;
}

std::string impulse(Entity ship) {
  const auto* engine = ship.get<ImpulseEngine>();
  const auto* thrusters = ship.get<ManeuveringThrusters>();
  const auto* combat = ship.get<CombatManeuveringThrusters>();
  if (!engine || !thrusters) return "no impulse";
  return num(engine->max_speed_forward) + "/" + num(engine->max_speed_reverse) + ", " +
         num(engine->acceleration_forward) + "/" + num(engine->acceleration_reverse) + ", turn " +
         num(thrusters->speed) + ", boost " + num(combat ? combat->boost_speed : 0) + ", strafe " +
         num(combat ? combat->strafe_speed : 0);
}

std::string ftl(Entity ship) {
  const auto* jump = ship.get<JumpDrive>();
  const auto* warp = ship.get<WarpDrive>();
  return "jump " + num(jump ? jump->max_distance : 0) + "/" + num(jump ? jump->min_distance : 0) + ", warp " +
         num(warp ? warp->speed_per_level : 0);
}

// Ships have no proximity scanner of their own; the stock fit of every template has none.
std::string sensors(Entity ship) {
  const auto* radar = ship.get<LongRangeRadar>();
  if (!radar) return "no radar";
  return "short " + num(radar->short_range) + ", long " + num(radar->long_range) + ", prox_scan 0";
}

std::string fitOf(Entity ship, UpgradeSystem system) {
  switch (system) {
    case UpgradeSystem::beam:
      return beams(ship);
    case UpgradeSystem::missiles:
      return missiles(ship);
    case UpgradeSystem::shield:
      return shields(ship);
    case UpgradeSystem::hull:
      return ship.has<Hull>() ? num(ship.get<Hull>()->max) : "no hull";
    case UpgradeSystem::impulse:
      return impulse(ship);
    case UpgradeSystem::ftl:
      return ftl(ship);
    case UpgradeSystem::sensors:
      return sensors(ship);
  }
  return {};
}

// The stock player ship templates are built from the stock columns of the upgrade paths: a ship
// made from the template has exactly the stock fit of its entry. The four refits have no template
// of their own.
TEST(StockFit, PlayerShipTemplatesCarryTheStockFitOfTheirUpgradePaths) {
  TestHost host;
  Environment env{host};
  UpgradeGlobals globals;
  UpgradePathUtility(env, globals).playerShipUpgradeDowngradeData();
  int templates = 0;
  for (const auto& row : *globals.upgrade_path) {
    const std::string& key = row.first;
    const TemplateUpgradePath& entry = row.second;
    if (!host.registries().findTemplate(key)) continue;
    ++templates;
    const Entity ship = env.PlayerSpaceship().setTemplate(key);
    forEachSystem(entry, [&](UpgradeSystem system, const auto&) {
      EXPECT_EQ(fitOf(ship, system), describeStock(entry, system)) << key << " " << systemKey(system);
    });
  }
  EXPECT_EQ(templates, 18);
}

}  // namespace
}  // namespace tarnholm::upgrades
