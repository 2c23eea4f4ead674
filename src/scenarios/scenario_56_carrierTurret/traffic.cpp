// The freighter traffic between the Diver Uvud and Independent stations: every 35 to 75 seconds
// the docked freighters move on and one more joins, until there are as many as stations.
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

using carrier::FreighterFields;

void CarrierFighters::transportPlot() {
  const double now = getScenarioTime();
  if (!transport_spawn_time) {
    const double extra = random(5, 45);
    transport_spawn_time = now + transportSpawnDelay + extra;
  }
  if (now <= *transport_spawn_time) return;
  transport_spawn_time.reset();
  if (!freighterUpkeep(now)) return;
  if (transportList.size() < stationList.size()) addFreighter();
}

bool CarrierFighters::freighterUpkeep(double now) {
  const int bound = mission.max_repeat_loop + 1;
  int passes = 0;
  bool clean = false;
  while (!clean && passes < bound) {
    ++passes;
    clean = true;
    for (std::size_t n = 0; n < transportList.size(); ++n) {
      const Entity freighter = transportList[n];
      if (!freighter.isValid()) {
        transportList[n] = transportList.back();
        transportList.pop_back();
        clean = false;
        break;
      }
      FreighterFields& fields = *freighter.getOrCreate<FreighterFields>();
      if (!freighter.isDocked(fields.target)) continue;
      if (!fields.undock_time) {
        const double stay = random(15, 45);
        fields.undock_time = now + stay;
      } else if (now > *fields.undock_time) {
        fields.undock_time.reset();
        if (const std::optional<Entity> next = randomNearStation5(freighter)) {
          fields.target = *next;
          freighter.orderDock(*next);
        }
      }
    }
  }
  if (passes >= bound) print("exceeded max repeat loop when check for clean list in transportPlot function");
  return clean;
}

void CarrierFighters::addFreighter() {
  const Entity ship = randomTransportType(*this, [this](Entity source, Entity target) { commsShip(source, target); }).ship;
  const std::string faction(pickFrom(*this, transport_factions));
  ship.setFaction(faction).setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
  goodsOnShip(*this, ship, *ship.getOrCreate<CommsData>(), commonGoods, mission.max_repeat_loop);
  std::optional<Entity> destination;
  for (int draws = 0;; ++draws) {
    if (draws > mission.max_repeat_loop) {
      print("exceeded max repeat loop when picking random station in transportPlot function");
      break;
    }
    destination = randomStation();
    if (!destination || !destination->isEnemy(ship)) break;
  }
  // With every station gone there is nowhere to fly: the freighter is not sent.
  if (!destination) {
    ship.destroy();
    return;
  }
  ship.getOrCreate<FreighterFields>()->target = *destination;
  ship.orderDock(*destination);
  const Vec2 at = destination->getPosition().value_or(Vec2{});
  const double angle = random(0, 360);
  const double length = random(25000, 40000);
  const Vec2 start = at + vectorFromAngle(angle, length);
  ship.setPosition(start.x, start.y);
  transportList.push_back(ship);
}

}  // namespace tarnholm
