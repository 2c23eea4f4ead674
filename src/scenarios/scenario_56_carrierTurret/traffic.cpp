// The freighter traffic between the Diver Uvud and Independent stations: every 35 to 75 seconds
// the docked freighters move on and one more joins, until there are as many as stations.
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_traffic.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

void CarrierFighters::transportPlot() {
  if (!cycleDueAt(*this, transport_spawn_time, {.base = transportSpawnDelay, .least = 5, .most = 45})) return;
  const StationRoutesDef routes{
      .next = [this](Entity ship) { return randomNearStation5(ship); },
      .counts_cycles = false,
      .stay_least = 15,
      .stay_most = 45,
      .restarts_on_gone = true,
      .most_passes = mission.max_repeat_loop + 1,
      .exhausted_line = "exceeded max repeat loop when check for clean list in transportPlot function"};
  if (!moveOnFreighters(*this, transportList, routes)) return;
  if (transportList.size() >= stationList.size()) return;
  const FreighterSpawnDef spawn{
      .ship_first = true,
      .station =
          [this](Entity ship) {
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
            return destination;
          },
      .make = [this](Entity) {
        const Entity ship =
            randomTransportType(*this, [this](Entity source, Entity target) { commsShip(source, target); }).ship;
        const std::string faction(pickFrom(*this, transport_factions));
        ship.setFaction(faction).setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
        goodsOnShip(*this, ship, *ship.getOrCreate<CommsData>(), commonGoods, mission.max_repeat_loop);
        return ship;
      }};
  if (const std::optional<Entity> ship = spawnFreighter(*this, spawn, routes)) transportList.push_back(*ship);
}

}  // namespace tarnholm
