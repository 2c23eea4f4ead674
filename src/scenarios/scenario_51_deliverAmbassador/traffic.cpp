// Neutral freighters that dock at the map's stations in turn, and the pruning of lost stations
// and freighters, one a tick.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr std::string_view kFreighterKinds[] = {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};

// Moves the list's last entry into the place of the first lost one; false when none is lost.
bool pruneOne(std::vector<Entity>& list) {
  const auto lost = std::ranges::find_if(list, [](const Entity& e) { return !e.isValid(); });
  if (lost == list.end()) return false;
  *lost = list.back();
  list.pop_back();
  return true;
}

FreighterFields& freighterOf(Entity ship) { return *ship.getOrCreate<FreighterFields>(); }

}  // namespace

void DeliverAmbassador::randomTransports() {
  if (pruneOne(stationList)) return;
  if (pruneOne(transportList)) return;
  const double now = getScenarioTime();
  for (const Entity& ship : transportList) {
    FreighterFields& fields = freighterOf(ship);
    if (fields.target.isValid() && ship.isDocked(fields.target) && !fields.undock_time) {
      const double stay = random(5, 30);
      fields.undock_time = now + stay;
    }
    if (fields.undock_time && now > *fields.undock_time) {
      fields.undock_time.reset();
      fields.target = tableSelectRandom(*this, stationList).value_or(Entity());
      ship.orderDock(fields.target);
    }
  }
  if (!transport_spawn_time) {
    const double wait = random(8, 20);
    transport_spawn_time = now + wait;
  }
  if (now <= *transport_spawn_time) return;
  transport_spawn_time.reset();
  if (transportList.size() >= maxTransport || stationList.empty()) return;
  const int kind = irandom(0, 4);
  const int size = irandom(1, 5);
  std::string name = format("%s Freighter %i", kFreighterKinds[kind], size);
  if (random(1, 100) < 15) {
    const int jump_kind = irandom(0, 4);
    const int jump_size = irandom(3, 5);
    name = format("%s Jump Freighter %i", kFreighterKinds[jump_kind], jump_size);
  }
  // The freighters take the mission's ship dialogue, which it never defines: they answer no hail.
  const Entity ship = CpuShip().setTemplate(name).setFaction("Independent").setCommsScript("").setCommsFunction({});
  ship.setCallSign(call_signs_.generateCallSign(std::nullopt, "Independent"));
  FreighterFields& fields = freighterOf(ship);
  fields.target = tableSelectRandom(*this, stationList).value_or(Entity());
  ship.orderDock(fields.target);
  const double bearing = random(0, 360);
  const double dist = random(25000, 40000);
  const Vec2 at = vectorFromAngle(bearing, dist);
  ship.setPosition(at.x, at.y);
  transportList.push_back(ship);
}

}  // namespace tarnholm
