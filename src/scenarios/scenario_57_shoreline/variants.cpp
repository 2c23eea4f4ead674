// The mission's four enemy variants, and the small random choices of station set-up: a mineral, a
// component and a station size.
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_sizes.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"
#include "scenarios/scenario_57_shoreline/tables.h"

namespace tarnholm {

namespace {

/// A CPU ship of the faction and stock template that roams, by a masked order.
Entity variantBase(Shoreline& s, std::string_view faction, std::string_view stock, std::string_view type_name) {
  const Entity ship = s.CpuShip().setFaction(faction).setTemplate(stock);
  s.maskedOrder(ship, [](Entity e) { e.orderRoaming(); });
  return ship.setTypeName(type_name);
}

}  // namespace

Entity Shoreline::phobosR2(std::string_view enemyFaction) {
  const Entity ship = variantBase(*this, enemyFaction, "Phobos T3", "Phobos R2");
  ship.setWeaponTubeCount(1);
  ship.setWeaponTubeDirection(0, 0);
  ship.setImpulseMaxSpeed(55);
  ship.setRotationMaxSpeed(15);
  return ship;
}

Entity Shoreline::adderMk8(std::string_view enemyFaction) {
  const Entity ship = variantBase(*this, enemyFaction, "Adder MK5", "Adder MK8");
  ship.setShieldsMax({50});
  ship.setShields({50});
  ship.setBeamWeapon(0, 30, 0, 900, 5.0, 2.3);
  ship.setRotationMaxSpeed(30);
  return ship;
}

Entity Shoreline::adderMk7(std::string_view enemyFaction) {
  const Entity ship = variantBase(*this, enemyFaction, "Adder MK6", "Adder MK7");
  ship.setShieldsMax({40});
  ship.setShields({40});
  ship.setBeamWeapon(0, 30, 0, 900, 5.0, 2.0);
  return ship;
}

Entity Shoreline::adderMk3(std::string_view enemyFaction) {
  const Entity ship = variantBase(*this, enemyFaction, "Adder MK4", "Adder MK3");
  ship.setHullMax(35);
  ship.setHull(35);
  ship.setShieldsMax({15});
  ship.setShields({15});
  ship.setRotationMaxSpeed(35);
  return ship;
}

namespace {

/// A good of `goods`; with a good to avoid, the first draw is always set aside and the draws go on
/// until one differs. Bounded, with a line in the log, for a list of that good alone.
std::string drawGood(Shoreline& s, std::span<const std::string_view> goods, std::optional<std::string_view> exclude) {
  std::string_view good = pickFrom(s, goods);
  if (!exclude) return std::string(good);
  for (int draw = 0; draw < 1000; ++draw) {
    good = pickFrom(s, goods);
    if (good != *exclude) return std::string(good);
  }
  s.print("no good other than", *exclude, "drawn; taking", good);
  return std::string(good);
}

}  // namespace

std::string Shoreline::randomMineral(std::optional<std::string_view> exclude) {
  return drawGood(*this, shoreline::mineralGoods(), exclude);
}

std::string Shoreline::randomComponent(std::optional<std::string_view> exclude) {
  return drawGood(*this, shoreline::componentGoods(), exclude);
}

std::string Shoreline::szt() { return stationSize ? *stationSize : drawStationSize(*this); }

}  // namespace tarnholm
