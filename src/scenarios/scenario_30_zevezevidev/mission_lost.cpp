// The lost-ship mission of the admin station: the scout leads the crew to the nebula, the crew finds
// Dr. Vevodiv's ship, and the ship is seen home to a colony station.
#include <cstddef>

#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// The corner of the sector of the point (29793, -29765), at the south-eastern edge of the nebula.
constexpr double kRendezvousPointX = 29793;
constexpr double kRendezvousPointY = -29765;
// The scout has reached the rendezvous; the crew is near the scout, or near the lost location.
constexpr double kRendezvousReach = 1000;
constexpr double kSearchRange = 20000;

}  // namespace

void ZevezeVidev::StartMissionLost() {
  setCommsMessage(_("adminStn-comms",
                    "Sorry to interrupt, Captain, but an urgent call has just come in.\n\n"
                    "One of our researchers, Dr. Vevodiv, and her crew have lost their way in a nearby nebula: their "
                    "engines and transponder went offline during an experiment. Please follow our scout vessel SR7 to "
                    "the nebula and search for them."));
  const Vec2 at = Admin_station.getPosition().value_or(Vec2{});
  Admin_station.x = at.x;
  Admin_station.y = at.y;
  rendezvous_ = sectorToXY(getSectorName(kRendezvousPointX, kRendezvousPointY)).value_or(Vec2{});
  Admin_station.assist_ship = CpuShip()
                                  .setFaction("Diver Uvud")
                                  .setTemplate("Vedodoza Scout")
                                  .setCallSign("SR7")
                                  .setWarpDrive(true)
                                  .setPosition(at.x + 200, at.y)
                                  .orderFlyTowardsBlind(rendezvous_.x, rendezvous_.y)
                                  .setCommsFunction([this](EntityHandle, EntityHandle) {
                                    if (Admin_station.assist_ship.state == ScoutState::Done) return;
                                    setCommsMessage(_("adminStn-comms", "Meet me at the edge of the nebula"));
                                  });
  Admin_station.assist_ship.state = ScoutState::FlyToNebula;
  Admin_station.mission_state = LostShipState::Lost;
  Admin_station.lost_ship.destroy();
}

void ZevezeVidev::UpdateMissionLost() {
  AdminFields& admin = Admin_station;
  if (admin.mission_state == LostShipState::Unset || admin.mission_state == LostShipState::Done) return;
  KeyObject<ScoutFields>& scout = admin.assist_ship;
  if (scout.isValid() && scout.state == ScoutState::FlyToNebula) {
    if (distance(scout, rendezvous_.x, rendezvous_.y) <= kRendezvousReach) {
      scout.state = ScoutState::Waiting;
      scout.orderStandGround();
    }
  }
  if (scout.isValid() && scout.state == ScoutState::Waiting && distance(scout, Player) <= kSearchRange) {
    incomingCall(scout, _("adminStn-incCall",
                          "Ready to head in?\n\n"
                          "The nebula is very thick, so we'll have to get close to find a ship without a transponder. "
                          "Probes won't show it, but your relay station should pick it up at 20U or less. Watch out, "
                          "there may be hazards in there.\n\n"
                          "I'll follow you. Let's find Dr. Vevodiv and bring her crew home."));
    logOnPlayer(_("adminStn-shipLog", "Fly into the Nebula and find Dr. Vevodiv"), "Green");
    scout.orderFlyFormation(Player, 2300, 1700);
    scout.state = ScoutState::Done;
    scout.setCommsScript("comms_ship");
  }
  if (admin.mission_state == LostShipState::Lost &&
      distance(Player, admin.lost_location_x, admin.lost_location_y) <= kSearchRange) {
    admin.found_ship = CpuShip()
                           .setFaction("Diver Uvud")
                           .setTemplate("Equipment Freighter 2")
                           .setCallSign("SV1")
                           .setWarpDrive(true)
                           .setPosition(admin.lost_location_x, admin.lost_location_y)
                           .setCanBeDestroyed(false)
                           .setCommsFunction(bound(&ZevezeVidev::CommsFoundShip));
    callsForHelp(admin.found_ship);
    admin.mission_state = LostShipState::AlmostFound;
  }
  if (admin.mission_state == LostShipState::Found && admin.found_ship.isDocked(admin.vevodiv_station)) {
    admin.mission_state = LostShipState::Done;
    admin.found_ship.setCanBeDestroyed(true).destroy();
  }
}

void ZevezeVidev::FinishMissionLost() {
  AdminFields& admin = Admin_station;
  Player.setLongRangeRadarRange(35000);
  logOnPlayer(_("finishMissionNebulae-shipLog", "Sensors have been upgraded."), "Green");
  pay(5);
  const int home = scriptIrandom(1, static_cast<int>(Colony_stations.size()));
  admin.vevodiv_station = Colony_stations[static_cast<std::size_t>(home - 1)];
  if (admin.found_ship == Entity()) {
    admin.mission_state = LostShipState::Done;
  } else {
    admin.found_ship.orderDock(admin.vevodiv_station);
    admin.mission_state = LostShipState::Found;
  }
  if (admin.assist_ship.isValid()) {
    admin.assist_ship.orderDefendTarget(Admin_station);
    admin.assist_ship.state = ScoutState::Done;
    admin.assist_ship.setCommsScript("comms_ship");
  }
}

}  // namespace tarnholm
