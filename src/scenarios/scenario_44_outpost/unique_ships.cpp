// The four player ships of the "Unique Ship" setting: stock player templates with changed
// equipment, made once at the start. The tick's set-up later replaces most of what is set here
// with the first level of the type's upgrade path; the type name, the repair crew, the radar trace
// and the jump fields stay.
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

struct Missiles {
  int homing;
  int nuke;
  int mine;
  int emp;
  int hvli;
};

// Capacity and stock alike; a negative count leaves the template's.
void storeMissiles(Entity ship, const Missiles& load) {
  const std::pair<std::string_view, int> stores[] = {
      {"Homing", load.homing}, {"Nuke", load.nuke}, {"Mine", load.mine}, {"EMP", load.emp}, {"HVLI", load.hvli}};
  for (const auto& [type, count] : stores) {
    if (count >= 0) ship.setWeaponStorageMax(type, count).setWeaponStorage(type, count);
  }
}

}  // namespace

Entity OutpostDefence::createPlayerShipMixer() {
  const Entity ship =
      PlayerSpaceship().setTemplate("Atlantis").setFaction("Diver Uvud").setCallSign("Mixer").setTypeName("Amalgam");
  ship.setRepairCrewCount(5);
  PlayerFields& fields = fieldsOf(ship);
  fields.max_jump_range = 40000;
  fields.min_jump_range = 4000;
  ship.setJumpDrive(true).setJumpDriveRange(4000, 40000).setJumpDriveCharge(40000);
  ship.setImpulseMaxSpeed(80, 80).setRotationMaxSpeed(8);
  ship.setShieldsMax({150, 150}).setShields({150, 150});
  ship.setBeamWeapon(0, 90, -20, 1200, 6, 8).setBeamWeapon(1, 90, 20, 1200, 6, 8);
  ship.setBeamWeapon(2, 10, -60, 1000, 4, 6).setBeamWeaponTurret(2, 60, -60, 0.6);
  ship.setBeamWeapon(3, 10, 60, 1000, 4, 6).setBeamWeaponTurret(3, 60, 60, 0.6);
  ship.setWeaponTubeCount(4);
  ship.setTubeSize(0, "large").setWeaponTubeExclusiveFor(0, "Homing");
  ship.setWeaponTubeDirection(1, 90).setTubeSize(1, "large").setWeaponTubeExclusiveFor(1, "Homing");
  ship.setWeaponTubeDirection(2, 180).setTubeLoadTime(2, 16).setWeaponTubeExclusiveFor(2, "Mine");
  ship.setWeaponTubeDirection(3, 180).setTubeLoadTime(3, 16).setWeaponTubeExclusiveFor(3, "Mine");
  storeMissiles(ship, {.homing = 16, .nuke = 0, .mine = 10, .emp = 0, .hvli = 0});
  return ship;
}

Entity OutpostDefence::createPlayerShipFlipper() {
  const Entity ship = PlayerSpaceship()
                          .setTemplate("Player Missile Cr.")
                          .setFaction("Diver Uvud")
                          .setCallSign("Flipper")
                          .setTypeName("Midian");
  ship.setRadarTrace("cruiser.png").setWarpSpeed(320);
  ship.setBeamWeapon(0, 50, -20, 1000, 6, 4).setBeamWeapon(1, 50, 20, 1000, 6, 4);
  ship.setBeamWeapon(2, 10, 180, 1000, 6, 2).setBeamWeaponTurret(2, 220, 180, 0.3);
  ship.setWeaponTubeCount(5);
  ship.setWeaponTubeDirection(0, -2).setTubeSize(0, "small").setWeaponTubeExclusiveFor(0, "Homing");
  ship.setWeaponTubeDirection(1, 2).setTubeSize(1, "small").setWeaponTubeExclusiveFor(1, "Homing");
  ship.setWeaponTubeDirection(2, -90).setTubeLoadTime(2, 12);
  ship.setTubeLoadTime(3, 12);
  for (const int tube : {2, 3}) {
    ship.setWeaponTubeExclusiveFor(tube, "HVLI").weaponTubeAllowMissle(tube, "EMP").weaponTubeAllowMissle(tube, "Nuke");
  }
  ship.setWeaponTubeDirection(4, 180).setTubeLoadTime(4, 15).setWeaponTubeExclusiveFor(4, "Mine");
  storeMissiles(ship, {.homing = 16, .nuke = 2, .mine = 5, .emp = 5, .hvli = 16});
  return ship;
}

Entity OutpostDefence::createPlayerShipClaw() {
  const Entity ship =
      PlayerSpaceship().setTemplate("Player Cruiser").setFaction("Diver Uvud").setCallSign("Claw").setTypeName("Raven");
  ship.setJumpDrive(false).setWarpDrive(true).setWarpSpeed(300);
  ship.setShieldsMax({100, 100}).setShields({100, 100}).setHullMax(150).setHull(150);
  ship.setBeamWeapon(0, 10, -90, 900, 6, 10).setBeamWeaponTurret(0, 90, -90, 1);
  ship.setBeamWeapon(1, 10, 90, 900, 6, 10).setBeamWeaponTurret(1, 90, 90, 1);
  ship.setWeaponTubeCount(6);
  ship.setWeaponTubeDirection(0, -30).setTubeSize(0, "small").setWeaponTubeExclusiveFor(0, "Nuke");
  ship.setWeaponTubeDirection(1, 30).setTubeSize(1, "small").setWeaponTubeExclusiveFor(1, "Nuke");
  ship.setWeaponTubeDirection(2, -60).setTubeSize(2, "small").setWeaponTubeExclusiveFor(2, "EMP");
  ship.setWeaponTubeDirection(3, 60).setTubeSize(3, "small").setWeaponTubeExclusiveFor(3, "EMP");
  ship.setTubeSize(4, "large").setTubeLoadTime(4, 12).setWeaponTubeExclusiveFor(4, "Homing");
  ship.setWeaponTubeDirection(5, 180).setTubeLoadTime(5, 10).setWeaponTubeExclusiveFor(5, "Mine");
  storeMissiles(ship, {.homing = 4, .nuke = -1, .mine = 4, .emp = 4, .hvli = -1});
  return ship;
}

Entity OutpostDefence::createPlayerShipInk() {
  const Entity ship =
      PlayerSpaceship().setTemplate("Piranha").setFaction("Diver Uvud").setCallSign("Ink").setTypeName("Squid");
  ship.setRepairCrewCount(5);
  ship.setShieldsMax({100, 100}).setShields({100, 100}).setHullMax(130).setHull(130);
  PlayerFields& fields = fieldsOf(ship);
  fields.max_jump_range = 20000;
  fields.min_jump_range = 2000;
  ship.setJumpDrive(true).setJumpDriveRange(2000, 20000).setJumpDriveCharge(20000);
  ship.setBeamWeapon(0, 10, 0, 1000, 4, 4).setBeamWeaponTurret(0, 80, 0, 1);
  for (const int tube : {0, 3}) ship.setWeaponTubeDirection(tube, 0).setTubeLoadTime(tube, 12).setWeaponTubeExclusiveFor(tube, "HVLI");
  for (const int tube : {1, 4}) ship.weaponTubeDisallowMissle(tube, "Mine");
  for (const int tube : {2, 5}) ship.setTubeLoadTime(tube, 10).setWeaponTubeExclusiveFor(tube, "Homing");
  ship.setTubeLoadTime(6, 15).setTubeLoadTime(7, 15);
  storeMissiles(ship, {.homing = 10, .nuke = 4, .mine = 6, .emp = 4, .hvli = 10});
  ship.setLongRangeRadarRange(25000);
  fields.normal_long_range_radar = 25000;
  return ship;
}

void OutpostDefence::friendlyVesselDestroyed(Entity, Entity) {}

}  // namespace tarnholm
