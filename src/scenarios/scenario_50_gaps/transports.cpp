// Independent transports flying among the home station and the Independent stations.
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_traffic.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

// The jump drive comes on a whole roll, 29 in 100.
constexpr FreighterKindDef kTransportKinds{.whole_jump_roll = true};

}  // namespace

void RingGaps::transportPlot(double delta) {
  // At exactly 0 the countdown would neither run nor fire again.
  const CycleClock clock{.lowers_above_zero = true, .due_at_zero = true, .adds_tick = true};
  if (!cycleDue(transportSpawnDelay, delta, clock)) return;
  const StationRoutesDef routes{
      .next = [this](Entity ship) {
        return randomNearStation(*this, ship, stationList, {.gone = {.rule = GoneEntries::Rule::erase}});
      },
      .stays_without_next = false};
  moveOnFreighters(*this, transportList, routes);
  if (transportList.size() < stationList.size()) {
    const FreighterSpawnDef spawn{
        .station =
            [this](Entity) {
              std::vector<Entity> standing;
              for (const Entity station : stationList) {
                if (station.isValid()) standing.push_back(station);
              }
              return tableSelectRandom(*this, standing);
            },
        .make = [this](Entity) {
          const CommsFunction comms = [this](Entity source, Entity ship) { commsShip(source, ship); };
          const Entity transport = randomTransportType(*this, comms, kTransportKinds).ship;
          transport.setFaction("Independent");
          return transport;
        }};
    if (const std::optional<Entity> transport = spawnFreighter(*this, spawn, routes)) {
      transportList.push_back(*transport);
    }
  }
  rewindCycle(*this, transportSpawnDelay, delta, clock);
}

}  // namespace tarnholm
