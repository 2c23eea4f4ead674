// Independent freighters fly between the stations: each waits a few cycles where it docked, then
// leaves for one of the five stations nearest to it; lost freighters are replaced one per cycle.
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/station_traffic.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

/// Draws of a valid first target before a cycle gives up adding a freighter.
constexpr int kTargetDraws = 1000;
constexpr NearPickDef kNearPick{
    .search = {.reach = 9999999, .leaves = NearStationsDef::Leaves::first_of_call_sign}, .last_stands_in = true};

}  // namespace

void PatrolDuty::transportPlot(double delta) {
  const CycleClock clock{.lowers_above_zero = true,
                         .adds_tick = true,
                         .least = 15,
                         .most = 45,
                         .extra = static_cast<double>(8 * missionLength)};
  if (!cycleDue(transportSpawnDelay, delta, clock)) return;
  rewindCycle(*this, transportSpawnDelay, delta, clock);
  const StationRoutesDef routes{
      .next = [this](Entity ship) { return randomNearStation(*this, ship, stationList, kNearPick, &nearest_station_); },
      .stays_without_next = false};
  moveOnFreighters(*this, transportList, routes);
  if (transportList.size() >= stationList.size() || countValid(stationList) == 0) return;
  const FreighterSpawnDef spawn{
      .station =
          [this](Entity) -> std::optional<Entity> {
            Entity target;
            for (int draw = 0; draw < kTargetDraws && !target.isValid(); ++draw) {
              const int drawn = scriptIrandom(1, static_cast<int>(stationList.size()));
              target = stationList[static_cast<std::size_t>(drawn - 1)];
            }
            if (!target.isValid()) return std::nullopt;
            return target;
          },
      .make =
          [this](Entity) {
            const FreighterKind kind = drawFreighterKind(*this, {.kind_from_host = true, .whole_jump_roll = true});
            const Entity freighter = CpuShip();
            freighter.setTemplate(kind.type_name).setFaction("Independent").setCommsScript("");
            freighter.setCommsFunction([this](Entity s, Entity t) { commsShip(s, t); });
            freighter.setCallSign(generateCallSign(std::nullopt, "Independent"));
            return freighter;
          },
      .distance_first = true};
  if (const std::optional<Entity> freighter = spawnFreighter(*this, spawn, routes)) transportList.push_back(*freighter);
}

}  // namespace tarnholm
