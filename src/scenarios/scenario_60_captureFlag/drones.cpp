// Drones: squads of 5 or 10 launched from a ship's pool, named by the GM's scheme, and the notice
// of a drone's loss to the ship that launched it.
#include <cstddef>
#include <string>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr double kSquadRing = 800;

constexpr std::string_view kInterjections[] = {
    "Pow", "Boom", "Bam",  "Ouch", "Oof",   "Splat", "Boff",  "Bang", "Hey",  "Whoa",  "Yikes", "Oops", "Squash",
    "Zowie", "Wow", "Awk", "Bap",  "Blurp", "Crunch", "Plop", "Pam",  "Klonk", "Thunk", "Wham", "Zap",  "Whap",
};

}  // namespace

std::string CaptureFlag::squadCode(int count) {
  std::string code(1, count % 26 == 0 ? 'Z' : static_cast<char>('A' + count % 26 - 1));
  if (count > 26) code += static_cast<char>(64 + count / 26);
  if (count > 676) code += static_cast<char>(64 + count / 676);
  return code;
}

void CaptureFlag::launchDronesFor(int playerIndex, int count) {
  if (const std::optional<Entity> ship = getPlayerShip(playerIndex)) deployDronesForPlayer(*ship, count);
}

void CaptureFlag::deployDronesForPlayer(Entity ship, int count) {
  if (recordOf(ship)->dronePool.value_or(0) < count) {
    notEnoughDronesMessage(ship, count);
    return;
  }
  const Vec2 at = ship.getPosition().value_or(Vec2{});
  const std::string faction = ship.getFaction().value_or("");
  const std::string call_sign = ship.getCallSign();
  ShipRecord& record = *recordOf(ship);
  if (!record.droneSquads) {
    record.droneSquads.emplace();
    record.squadCount = 0;
  }
  const std::string squad_name = format(_("callsign-squad", "%s-Sq%i"), call_sign, record.squadCount + 1);
  ++all_squad_count;
  std::vector<Entity> squad;
  for (int i = 1; i <= count; ++i) {
    const double angle = 360.0 / count * i;
    const Vec2 offset = vectorFromAngle(angle, kSquadRing);
    const Entity drone = CpuShip()
                             .setPosition(at.x + offset.x, at.y + offset.y)
                             .setFaction(faction)
                             .setTemplate("Vedodoza Drone")
                             .setScanned(true)
                             .setCommsScript("")
                             .setCommsFunction([this](Entity source, Entity target) { commsShip(source, target); })
                             .setHeading(angle + 90);
    if (drone_name_type == _("setting-callsign", "squad-num of size")) {
      drone.setCallSign(format(_("callsign-drone", "%s-%i of %i"), squad_name, i, count));
    } else if (drone_name_type == _("setting-callsign", "squad-num/size")) {
      drone.setCallSign(format(_("callsign-drone", "%s-#%i/%i"), squad_name, i, count));
    } else if (drone_name_type == _("setting-callsign", "short")) {
      drone.setCallSign(format(_("callsign-drone", "%s%i/%i"), squadCode(all_squad_count), i, count));
    }
    if (drone_modified_from_template) {
      drone.setHullMax(drone_hull_strength)
          .setHull(drone_hull_strength)
          .setImpulseMaxSpeed(drone_impulse_speed)
          .setBeamWeapon(0, 40, 0, drone_beam_range, drone_beam_cycle_time, drone_beam_damage);
    }
    DroneRecord& fields = *drone.getOrCreate<DroneRecord>();
    fields.squadName = squad_name;
    fields.deployer = ship;
    drone.onDestruction([this](Entity destroyed, Entity destroyer) { droneDestructionManagement(destroyed, destroyer); });
    squad.push_back(drone);
  }
  ShipRecord& launcher = *recordOf(ship);
  ++launcher.squadCount;
  *launcher.dronePool -= count;
  (*launcher.droneSquads)[squad_name] = std::move(squad);
  if (ship.hasPlayerAtPosition("Weapons")) {
    ship.addCustomMessage("Weapons", "drone_launch_confirm_message_weapons",
                          format(_("drones-msgWeapons", count > 1 ? "%i drones launched" : "%i drone launched"), count));
  }
  if (ship.hasPlayerAtPosition("Tactical")) {
    ship.addCustomMessage("Tactical", "drone_launch_confirm_message_tactical",
                          format(_("drones-msgTactical", count > 1 ? "%i drones launched" : "%i drone launched"), count));
  }
  ship.addToShipLog(format(_("drones-shipLog", count > 1 ? "Deployed %i drones as squadron %s"
                                                          : "Deployed %i drone as squadron %s"),
                           count, squad_name),
                    "White");
}

void CaptureFlag::notEnoughDronesMessage(Entity ship, int count) {
  const std::string call_sign = ship.getCallSign();
  ship.addCustomMessage("Weapons", format("%sweaponsfewerthan%idrones", call_sign, count),
                        format(_("drones-msgWeapons", "You do not have %i drones to deploy"), count));
  ship.addCustomMessage("Tactical", format("%stacticalfewerthan%idrones", call_sign, count),
                        format(_("drones-msgTactical", "You do not have %i drones to deploy"), count));
}

void CaptureFlag::droneDestructionManagement(Entity drone, Entity destroyer) {
  const DroneRecord* record = drone.get<DroneRecord>();
  if (!record) return;
  const std::string drone_name = drone.getCallSign();
  const std::string squad = record->squadName;
  const Entity deployer = record->deployer;
  // Damage without an instigator names the destroyer "?", as a handle without a call sign reads.
  const std::string destroyer_name = destroyer.getCallSign();
  const std::string notice =
      format(_("drones-", "  WHACK!  Drone %s in squadron %s has been destroyed by %s!"), drone_name, squad, destroyer_name);
  print(notice);
  if (!deployer.isValid()) return;
  deployer.addToShipLog(notice, "Magenta");
  const int pick = irandom(1, static_cast<int>(std::size(kInterjections)));
  const std::string_view interjection = kInterjections[static_cast<std::size_t>(pick - 1)];
  const int choice = irandom(1, 5);
  const std::string_view context = "drones-msgEngineer&Engineer+";
  std::string text;
  switch (choice) {
    case 1:
      text = format(_(context, "%s! Telemetry from %s in squad %s stopped abruptly indicating destruction. Probable "
                               "instigator: %s"),
                    interjection, drone_name, squad, destroyer_name);
      break;
    case 2:
      text = format(_(context, "*%s* Another drone bites the dust: %s in squad %s destroyed by %s"), interjection,
                    drone_name, squad, destroyer_name);
      break;
    case 3:
      text = format(_(context, "--%s-- Drone %s in squad %s just disappeared. %s was nearby"), interjection, drone_name,
                    squad, destroyer_name);
      break;
    case 4:
      text = format(_(context, "%s! %s just took out Drone %s in squad %s"), interjection, destroyer_name, drone_name,
                    squad);
      break;
    default:
      text = format(_(context, "%s! Drone %s in squad %s was destroyed by %s"), interjection, drone_name, squad,
                    destroyer_name);
      break;
  }
  if (deployer.hasPlayerAtPosition("Engineering")) deployer.addCustomMessage("Engineering", text, text);
  if (deployer.hasPlayerAtPosition("Engineering+")) deployer.addCustomMessage("Engineering+", text + "plus", text);
}

}  // namespace tarnholm
