// Drones as scouts in the hunt: a drone near a flag or decoy reports it to the ships the
// difficulty allows, then keeps quiet for a number of checks.
#include "host/format.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

void CaptureFlag::droneDetectFlagCheck(double delta) {
  if (!drone_flag_check_timer) drone_flag_check_timer = delta + drone_flag_check_interval;
  *drone_flag_check_timer -= delta;
  if (*drone_flag_check_timer >= 0) return;
  for (int team = 0; team < 2; ++team) {
    // Artifacts may be made or removed by what a report sets off: walk a copy.
    const std::vector<Entity> flags = flagsOf(team);
    for (const Entity& flag : flags) {
      if (!flag.isValid()) continue;
      for (const Entity& object : flag.getObjectsInRange(drone_scan_range_for_flags)) {
        DroneRecord* drone = object.get<DroneRecord>();
        if (!drone || !isObjectType(object, "CpuShip")) continue;
        if (!drone->drone_message) {
          reportPossibleFlag(object, flag, team);
        } else if (!drone->drone_message_check_counter) {
          drone->drone_message_check_counter = 0;
        } else if (++*drone->drone_message_check_counter >= drone_message_reset_count) {
          drone->drone_message_check_counter = 0;
          drone->drone_message.reset();
        }
      }
    }
  }
  drone_flag_check_timer = delta + drone_flag_check_interval;
}

void CaptureFlag::reportPossibleFlag(Entity drone, Entity flag, int flag_team) {
  const DroneRecord& record = *drone.get<DroneRecord>();
  const std::optional<std::string> drone_faction = drone.getFaction();
  // At Normal only the other team hears, and only from its own drones.
  const std::string_view hunters = teamFaction(1 - flag_team);
  const auto told = [&](Entity ship) {
    if (difficulty < 1) return true;
    if (difficulty > 1) return ship == record.deployer;
    return drone_faction == hunters && ship.getFaction() == hunters;
  };
  bool reported = false;
  const std::string drone_name = drone.getCallSign();
  for (const Entity ship : PlayerSlots(*this, kSlots)) {
    if (!told(ship)) continue;
    reported = true;
    const std::string ship_name = ship.getCallSign();
    if (ship.hasPlayerAtPosition("Science")) {
      ship.addCustomMessage("Science", format("scienceDroneNote%s%s", drone_name, ship_name),
                            format(_("drones-msgScience", "Drone %s in sector %s reports possible flag in sector %s"),
                                   drone_name, drone.getSectorName(), flag.getSectorName()));
    }
    if (ship.hasPlayerAtPosition("Operations")) {
      ship.addCustomMessage("Operations", format("operationsDroneNote%s%s", drone_name, ship_name),
                            format(_("drones-msgOperations", "Drone %s in sector %s reports possible flag in sector %s"),
                                   drone_name, drone.getSectorName(), flag.getSectorName()));
    }
  }
  if (reported) drone.get<DroneRecord>()->drone_message = "sent";
}

}  // namespace tarnholm
