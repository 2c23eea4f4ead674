// The world keeps itself alive: a station that lost its defenders raises new ones when enemies
// come near, freighters shuttle between stations, jammers that a crew turned down come back to
// strength, and sensor jammers cut the long-range radar of ships near them. The three upkeep
// steps take turns in one plot slot.
#include <algorithm>
#include <string>

#include "host/components/identity.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr double kFleetCheckDelay = 30;
constexpr double kEnemiesNear = 10000;
constexpr std::string_view kCargoKinds[] = {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};

/// Whether the entity at `index` is gone; then the last entry takes its place.
bool prunedAt(std::vector<Entity>& list, std::size_t index) {
  if (list[index].isValid()) return false;
  list[index] = list.back();
  list.pop_back();
  return true;
}

// An order given under the neutral flag, so that the ship's own faction's quarrels do not turn it
// aside while it takes the order.
template <class Order>
void orderAsIndependent(Entity ship, Order order) {
  const std::string faction = ship.getFaction().value_or("");
  ship.setFaction("Independent");
  order(ship);
  ship.setFaction(faction);
}

}  // namespace

void OutpostDefence::defenseMaintenance(double) {
  maintenancePlot = &OutpostDefence::transportCommerceMaintenance;
  for (std::size_t i = 0; i < station_list.size(); ++i) {
    if (prunedAt(station_list, i)) return;
    const Entity station = station_list[i];
    StationFields& fields = *station.getOrCreate<StationFields>();
    std::size_t standing = 0;
    bool removed = false;
    for (std::size_t s = 0; s < fields.defense_fleet.size(); ++s) {
      if (prunedAt(fields.defense_fleet, s)) {
        removed = true;
        break;
      }
      ++standing;
    }
    if (standing > 0 || removed) continue;
    const double now = getScenarioTime();
    if (!fields.defense_fleet_timer) {
      fields.defense_fleet_timer = now + kFleetCheckDelay;
      continue;
    }
    if (now <= *fields.defense_fleet_timer) continue;
    if (!station.areEnemiesInRange(kEnemiesNear)) {
      fields.defense_fleet_timer = now + kFleetCheckDelay;
      continue;
    }
    fields.defense_fleet_timer.reset();
    const Vec2 at = *station.getPosition();
    const std::string faction = station.getFaction().value_or("Independent");
    Fleet fleet = spawnEnemies(at.x, at.y, 1, faction);
    for (const Entity ship : fleet.ships) {
      orderAsIndependent(ship, [station](Entity s) { s.orderDefendTarget(station); });
      ship.setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
    }
    fields.defense_fleet = std::move(fleet.ships);
  }
}

void OutpostDefence::transportCommerceMaintenance(double) {
  maintenancePlot = &OutpostDefence::warpJammerMaintenance;
  const double now = getScenarioTime();
  for (std::size_t i = 0; i < transport_list.size(); ++i) {
    if (prunedAt(transport_list, i)) return;
    const Entity freighter = transport_list[i];
    FreighterFields& fields = *freighter.getOrCreate<FreighterFields>();
    bool send_on = false;
    if (freighter.getDockedWith()) {
      if (!fields.undock_timer) {
        const double wait = random(10, 25);
        fields.undock_timer = now + wait;
      } else if (now > *fields.undock_timer) {
        fields.undock_timer.reset();
        send_on = true;
      }
    } else if (const AiController* ai = freighter.get<AiController>(); ai && ai->orders == AiOrder::Dock) {
      const std::optional<Entity> target = freighter.getOrderTarget();
      send_on = !target || !target->isValid();
    } else {
      send_on = true;
    }
    if (!send_on) continue;
    const std::optional<Entity> target = pickTransportTarget(*this, station_list, freighter, mission.max_repeat_loop);
    if (target) {
      orderAsIndependent(freighter, [target](Entity s) { s.orderDock(*target); });
    }
  }
}

void OutpostDefence::warpJammerMaintenance(double) {
  maintenancePlot = &OutpostDefence::defenseMaintenance;
  const double now = getScenarioTime();
  for (std::size_t i = 0; i < warp_jammer_list.size(); ++i) {
    if (prunedAt(warp_jammer_list, i)) return;
    WarpJammerFields& fields = *warp_jammer_list[i].getOrCreate<WarpJammerFields>();
    if (fields.reset_time && now > *fields.reset_time) {
      warp_jammer_list[i].setRange(fields.range);
      fields.reset_time.reset();
    }
  }
}

OutpostDefence::Transport OutpostDefence::randomTransportType() {
  const std::string_view kind = pickFrom(*this, kCargoKinds);
  std::string engine = "Freighter";
  int size = irandom(1, 5);
  if (random(1, 100) < 30) {
    engine = "Jump Freighter";
    size = irandom(3, 5);
  }
  const Entity ship = CpuShip()
                          .setTemplate(std::string(kind) + " " + engine + " " + std::to_string(size))
                          .setCommsScript("")
                          .setCommsFunction([this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
  return {ship, size};
}

void OutpostDefence::sensorJammerPickupProcess(Entity jammer, Entity ship) {
  sensor_jammer_list.erase(jammer.getCallSign());
  if (!jammer.isScannedBy(ship)) {
    ship.setCanScan(false);
    const std::string text = "The unscanned artifact we just picked up has fried our scanners";
    ship.addCustomMessage("Science", kScannerDeadKey, _("damage-msgScience", text));
    ship.addCustomMessage("Operations", kScannerDeadOpsKey, _("damage-msgOperations", text));
  }
  may_explain_sensor_jammer = true;
}

void OutpostDefence::updatePlayerLongRangeSensors(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (!fields.normal_long_range_radar) fields.normal_long_range_radar = p.getLongRangeRadarRange();
  const double short_range = p.getShortRangeRadarRange();
  const double base = std::max(*fields.normal_long_range_radar * sensor_impact, short_range);
  double reduction = 0;
  for (auto it = sensor_jammer_list.begin(); it != sensor_jammer_list.end();) {
    const Entity jammer = it->second;
    if (!jammer.isValid()) {
      it = sensor_jammer_list.erase(it);
      continue;
    }
    ++it;
    const SensorJammerFields* jam = jammer.get<SensorJammerFields>();
    if (!jam || jam->jam_range <= 0) continue;
    const double d = distance(p, jammer);
    if (d < jam->jam_range) reduction = std::max(reduction, jam->jam_impact * (1 - d / jam->jam_range));
  }
  p.setLongRangeRadarRange(std::max(short_range, base - reduction));
}

}  // namespace tarnholm
