// Neutral freighters that dock at the map's stations in turn, and the pruning of lost stations
// and freighters, one a tick.
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_traffic.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

namespace {

// The first lost entry gives its place to the list's last one.
constexpr GoneEntries kOneLost{.rule = GoneEntries::Rule::last_fills_gap, .most_passes = 1};

}  // namespace

void DeliverAmbassador::randomTransports() {
  if (dropGone(*this, stationList, kOneLost)) return;
  if (dropGone(*this, transportList, kOneLost)) return;
  const auto anyStation = [this](Entity) -> std::optional<Entity> {
    return tableSelectRandom(*this, stationList).value_or(Entity());
  };
  const StationRoutesDef routes{.next = anyStation,
                                .counts_cycles = false,
                                .stay_least = 5,
                                .stay_most = 30,
                                .leaves_only_docked = false,
                                .gone_target_ends_rest = true,
                                .stays_without_next = false};
  moveOnFreighters(*this, transportList, routes);
  if (!cycleDueAt(*this, transport_spawn_time, {.least = 8, .most = 20})) return;
  if (transportList.size() >= maxTransport || stationList.empty()) return;
  const FreighterSpawnDef spawn{
      .ship_first = true,
      .station = anyStation,
      .make =
          [this](Entity) {
            const FreighterKind kind =
                drawFreighterKind(*this, {.kind_from_host = true, .jump_below = 15, .plain_drawn_first = true});
            // The freighters take the mission's ship dialogue, which it never defines: they answer no hail.
            const Entity ship = CpuShip()
                                    .setTemplate(kind.type_name)
                                    .setFaction("Independent")
                                    .setCommsScript("")
                                    .setCommsFunction({});
            ship.setCallSign(call_signs_.generateCallSign(std::nullopt, "Independent"));
            return ship;
          },
      .from_station = false};
  if (const std::optional<Entity> ship = spawnFreighter(*this, spawn, routes)) transportList.push_back(*ship);
}

}  // namespace tarnholm
