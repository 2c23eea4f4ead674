// The Radadir strikes along the route: interceptors near Balindor Prime, an ambush once the
// ambassador is aboard, raiders at Ningling during the meeting and a last heavy strike on the way
// to Goltin 7.
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr Vec2 kBalindorPrime{-50500, 84000};
constexpr double kInterceptRange = 35000;
constexpr double kAmbushRange = 30000;
constexpr double kLastStrikeRange = 40000;

}  // namespace

Entity DeliverAmbassador::radadirShip(std::string_view ship_template, Vec2 at) {
  return CpuShip().setTemplate(ship_template).setFaction("Radadir").setPosition(at.x, at.y);
}

std::vector<Entity> DeliverAmbassador::spawnFleet(std::span<const FleetRow> rows, Vec2 anchor) {
  std::vector<Entity> by_row(rows.size());
  std::vector<Entity> fleet;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const FleetRow& row = rows[n];
    if (!madeOn(row.made_on, difficulty_variation)) continue;
    const Entity ship = radadirShip(row.ship_template, anchor + row.offset).setHeading(row.heading);
    if (row.leader == 0) {
      ship.orderAttack(player);
    } else {
      ship.orderFlyFormation(by_row[static_cast<std::size_t>(row.leader - 1)], row.formation_offset.x,
                             row.formation_offset.y);
    }
    ship.setCallSign(call_signs_.generateCallSign(std::nullopt, "Radadir"));
    by_row[n] = ship;
    fleet.push_back(ship);
  }
  return fleet;
}

void DeliverAmbassador::balindorInterceptor(double) {
  if (!(distanceTo(kBalindorPrime) < kInterceptRange)) return;
  radadirBalindorInterceptorList = spawnFleet(balindorInterceptors(), player.getPosition().value_or(Vec2{}));
  plot3 = nullptr;
}

void DeliverAmbassador::ningAttack(double) {
  if (!(distanceTo(balindorPrime) > kAmbushRange)) return;
  radadirNingList = spawnFleet(ningAttackers(), player.getPosition().value_or(Vec2{}));
  plot3 = nullptr;
}

void DeliverAmbassador::ningWait(double) {
  waitNingList = spawnFleet(ningWaiters(), ningling.getPosition().value_or(Vec2{}));
  plot3 = nullptr;
}

void DeliverAmbassador::lastSabotage(double) {
  if (!(distanceTo(ningling) > kLastStrikeRange)) return;
  goltinList = spawnFleet(lastSaboteurs(), player.getPosition().value_or(Vec2{}));
  plot2 = nullptr;
}

}  // namespace tarnholm
