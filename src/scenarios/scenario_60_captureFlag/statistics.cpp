// The statistics record: per team the ships alive and destroyed with their flags, counters and
// drone squads, the Bugger ships, and the times left; published in script storage as "stats".
#include <cmath>

#include "host/script_storage.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

StorageRecord timeRecord(double max, double left) {
  const double minutes = std::floor(left / 60);
  return StorageRecord()
      .set("max", max)
      .set("total_seconds_left", left)
      .set("minutes_left", minutes)
      .set("seconds_left", std::floor(left - 60 * minutes));
}

StorageRecord droneRecord(const CaptureFlag::DroneInfo& info, double capacity) {
  StorageRecord squads{StorageRecord::Fields{}};
  for (const auto& [name, squad] : info.squads) {
    squads.set(name, StorageRecord()
                         .set("active_count", squad.active)
                         .set("destroyed_count", squad.destroyed)
                         .set("max", squad.max));
  }
  return StorageRecord()
      .set("uniform_drone_carrying_capacity", capacity)
      .set("squad_count", static_cast<double>(info.squads.size()))
      .set("squad_list", std::move(squads))
      .set("active_drone_count", info.active)
      .set("destroyed_drone_count", info.destroyed);
}

StorageRecord teamRecord(const CaptureFlag::TeamStats& team, double capacity, bool with_drones) {
  StorageRecord ships{StorageRecord::Fields{}};
  for (const auto& [call_sign, ship] : team.ship) {
    StorageRecord entry;
    entry.set("template_type", ship.template_type).set("is_alive", ship.is_alive);
    if (with_drones) {
      entry.set("has_flag", ship.has_flag);
      if (ship.pick_up_count) entry.set("pick_up_count", *ship.pick_up_count);
      if (ship.tagged_count) entry.set("tagged_count", *ship.tagged_count);
      entry.set("drone_info", droneRecord(ship.drone_info, capacity));
    }
    ships.set(call_sign, std::move(entry));
  }
  StorageRecord record;
  record.set("ship", std::move(ships))
      .set("active_ship_count", team.active_ship_count)
      .set("destroyed_ship_count", team.destroyed_ship_count);
  if (with_drones) {
    record.set("active_drone_count", team.active_drone_count).set("destroyed_drone_count", team.destroyed_drone_count);
  }
  return record;
}

}  // namespace

CaptureFlag::DroneInfo CaptureFlag::droneInfoOf(const ShipRecord* record) {
  DroneInfo info;
  if (!record || !record->droneSquads) return info;
  for (const auto& [name, drones] : *record->droneSquads) {
    SquadStats& squad = info.squads[name];
    squad.max = static_cast<int>(drones.size());
    for (const Entity& drone : drones) ++(drone.isValid() ? squad.active : squad.destroyed);
    info.active += squad.active;
    info.destroyed += squad.destroyed;
  }
  return info;
}

CaptureFlag::GameStats CaptureFlag::collectStats() const {
  GameStats stats;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship) continue;
    const ShipRecord* record = recordOrWreck(*ship);
    if (ship->isValid()) {
      const std::string call_sign = ship->getCallSign();
      const std::string type = ship->getTypeName().value_or("");
      if (ship->getFaction() == "Vedodoza") {
        ++stats.bugger.active_ship_count;
        stats.bugger.ship[call_sign] = {.template_type = type, .is_alive = true};
      } else if (const std::optional<int> team = teamOfFaction(*ship)) {
        TeamStats& side = *team == 0 ? stats.human : stats.radadir;
        ++side.active_ship_count;
        side.ship[call_sign] = {.template_type = type,
                                .is_alive = true,
                                .has_flag = record && record->flag,
                                .pick_up_count = record ? record->pick_up_count : std::nullopt,
                                .tagged_count = record ? record->tagged_count : std::nullopt,
                                .drone_info = droneInfoOf(record)};
      }
    }
    const DroneInfo drones = droneInfoOf(record);
    TeamStats& by_slot = teamOfSlot(slot) == 0 ? stats.human : stats.radadir;
    by_slot.active_drone_count += drones.active;
    by_slot.destroyed_drone_count += drones.destroyed;
  }
  const auto destroyed = [this](const std::map<std::string, Entity, std::less<>>& names, TeamStats& side, bool team) {
    for (const auto& [call_sign, ship] : names) {
      if (ship.isValid()) continue;
      const ShipRecord* record = recordOrWreck(ship);
      ++side.destroyed_ship_count;
      side.ship[call_sign] = {.template_type = record ? record->template_type : std::string(),
                              .is_alive = false,
                              .pick_up_count = team && record ? record->pick_up_count : std::nullopt,
                              .tagged_count = team && record ? record->tagged_count : std::nullopt,
                              .drone_info = team ? droneInfoOf(record) : DroneInfo{}};
    }
  };
  destroyed(human_player_names, stats.human, true);
  destroyed(radadir_player_names, stats.radadir, true);
  if (bugger_player_names) destroyed(*bugger_player_names, stats.bugger, false);
  return stats;
}

StorageRecord CaptureFlag::publishStats(const GameStats& stats) {
  StorageRecord times;
  times.set("stage", timeDivision)
      .set("game", timeRecord(maxGameTime, gameTimeLimit))
      .set("hide_flag", timeRecord(hideFlagTime, gameTimeLimit - hideEnd()));
  StorageRecord record;
  record.set("scenario", StorageRecord().set("name", "Capture the Flag").set("version", scenario_version))
      .set("human", teamRecord(stats.human, uniform_drone_carrying_capacity, true))
      .set("radadir", teamRecord(stats.radadir, uniform_drone_carrying_capacity, true))
      .set("bugger", teamRecord(stats.bugger, uniform_drone_carrying_capacity, false))
      .set("times", std::move(times));
  getScriptStorage().setRecord("stats", record);
  return record;
}

StorageRecord CaptureFlag::gatherStats() { return publishStats(collectStats()); }

}  // namespace tarnholm
