// Phases 1 and 2: the ship trials at Shipyard-Gamma, the trip to the nebula field and the artifact.
#include <algorithm>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_08_atlantis/birth_of_the_atlantis.h"

namespace tarnholm {

namespace {

using Atlantis = BirthOfTheAtlantis;

constexpr std::string_view kShipyard = "station-incCall";
constexpr std::string_view kCarrier = "JumpCarrier-incCall";

// The systems that the power-up trial checks; warp and jump drive are not tested.
constexpr std::string_view kTrialSystems[] = {"reactor", "beamweapons", "missilesystem", "maneuver",
                                              "impulse", "frontshield", "rearshield"};
constexpr double kDummyShield = 300.0;
constexpr double kDummyWeakShield = 30.0;
// The artifact reacts to a ship within this distance; a ship beyond the wider one gets a notice.
constexpr double kArtifactRange = 2000.0;
constexpr double kArtifactNoticeRange = 2200.0;
constexpr double kWormholeArrival = 2000.0;

void holdShield(Entity dummy, double level) { dummy.setShields({level}); }

}  // namespace

// ---- phase 1 ------------------------------------------------------------------------------------

void BirthOfTheAtlantis::phase1MessagePowerup(double delta) {
  if (!(delta > 0.0)) return;
  hail(shipyard_gamma,
       _(kShipyard, "Come in, Atlantis-1. Good, your comms work.\n\nYou are aboard the newest version of the Atlantis. "
                    "We will run a few quick tests on her. First, your engineer must power up all systems to 100%: "
                    "the ship is still in powered-down mode."));
  mission_state = &Atlantis::phase1WaitForPowerup;
}

void BirthOfTheAtlantis::phase1WaitForPowerup(double) {
  const bool powered =
      std::ranges::all_of(kTrialSystems, [&](std::string_view system) { return player.getSystemPower(system) >= 1.0; });
  if (!powered) return;
  hail(shipyard_gamma,
       format(_(kShipyard, "All systems are go. You may undock.\n\nTransport F-1 has dropped your missile supplies in "
                           "sector %s: pick them up there."),
              transport_f1.getSectorName()));
  supply_drop = SupplyDrop()
                    .setFaction("Diver Uvud")
                    .setPosition(29021, 114945)
                    .setEnergy(500)
                    .setWeaponStorage("Homing", 12)
                    .setWeaponStorage("Nuke", 4)
                    .setWeaponStorage("Mine", 8)
                    .setWeaponStorage("EMP", 6)
                    .setWeaponStorage("HVLI", 20);
  transport_f1.orderDock(supply_station_6);
  reward();
  mission_state = &Atlantis::phase1WaitForSupplyPickup;
}

void BirthOfTheAtlantis::phase1WaitForSupplyPickup(double) {
  holdShield(target_dummy_1, kDummyShield);
  holdShield(target_dummy_2, kDummyShield);
  if (supply_drop.isValid()) return;
  hail(shipyard_gamma,
       _(kShipyard, "You are stocked up. Two dummy ships are waiting nearby. Before we test your weapons, your science "
                    "officer must scan Dummy-1 and Dummy-2 to identify them."));
  reward();
  mission_state = &Atlantis::phase1ScanDummyShips;
}

void BirthOfTheAtlantis::phase1ScanDummyShips(double) {
  holdShield(target_dummy_1, kDummyShield);
  holdShield(target_dummy_2, kDummyShield);
  if (!target_dummy_1.isScannedBy(player) || !target_dummy_2.isScannedBy(player)) return;
  hail(shipyard_gamma,
       _(kShipyard, "The dummies identify as Radadir: we gave them fake identities. Destroy Dummy-1 with your beam "
                    "weapons and Dummy-2 with a homing missile: Dummy-2's shields will stop your beams."));
  target_dummy_1.setShieldsMax({kDummyWeakShield});
  target_dummy_2.setShieldsMax({kDummyWeakShield});
  reward();
  mission_state = &Atlantis::phase1DestroyDummyShips;
}

void BirthOfTheAtlantis::phase1DestroyDummyShips(double) {
  if (target_dummy_2.isValid()) holdShield(target_dummy_2, kDummyWeakShield);
  if (target_dummy_1.isValid() || target_dummy_2.isValid()) return;
  hail(shipyard_gamma,
       _(kShipyard, "All weapons work and your ship is in perfect condition. Contact us when you are ready for your "
                    "first mission. You may dock with Supply-6 to resupply."));
  reward();
  mission_state = &Atlantis::phase1WaitForContact;
}

void BirthOfTheAtlantis::phase1WaitForContact(double) {}

// ---- phase 2 ------------------------------------------------------------------------------------

void BirthOfTheAtlantis::phase2WaitForJump(double) {
  if (!handleJumpCarrier(jc88, kHome.x, kHome.y, kNebulaField.x, kNebulaField.y, departure_to_nebula_)) return;
  hail(jc88, format(_(kCarrier, "Here we are: sector %s. Some Radadir linger around here. You are outside the no-fire "
                                "zone and we are at war with the Radadir, so you may engage them. Report when you have "
                                "found the source of the odd readings. Probes, or your science officer's view of the "
                                "radar signatures, may help."),
                    nebula_reference.getSectorName()));
  mission_state = &Atlantis::phase2SeekArtifact;
}

void BirthOfTheAtlantis::phase2SeekArtifact(double) {
  if (!b20_artifact.isScannedBy(player)) return;
  reward();
  mission_state = &Atlantis::phase2ReportArtifactReadings;
}

void BirthOfTheAtlantis::phase2ReportArtifactReadings(double) {}

void BirthOfTheAtlantis::phase2WaitTillNearObject(double) {
  if (closer(player, b20_artifact, kArtifactRange)) phase2SpawnWormhole();
}

void BirthOfTheAtlantis::phase2WaitTillAwayFromObject(double) {
  if (farther(player, b20_artifact, kArtifactNoticeRange)) {
    // Outside any dialogue this sets nothing that a crew sees.
    setCommsMessage(_("artifact-comms", "The object seems to be stabilising. More readings close to it would help: the "
                                        "nebula may be disturbing your sensors."));
    mission_state = &Atlantis::phase2WaitTillNearObject;
  } else if (farther(player, b20_artifact, kArtifactRange)) {
    phase2SpawnWormhole();
  }
}

void BirthOfTheAtlantis::phase2SpawnWormhole() {
  hail(jc88, _(kCarrier, "Atlantis-1, what is happening?\n\nWe are reading a huge gravity surge from your direction. Get "
                         "the hell out of there."));
  const Vec2 at = b20_artifact.getPosition().value_or(Vec2{});
  b20_readings.nebula.destroy();
  b20_artifact.explode();
  WormHole().setPosition(at.x, at.y).setTargetPosition(kWormholeExit.x, kWormholeExit.y);
  // The drives end disabled, so the ship cannot leave the pull; nothing is clamped.
  struct Damage {
    std::string_view system;
    double least, most;
  };
  static constexpr Damage kDamage[] = {
      {"reactor", 0.0, 0.5},   {"beamweapons", 0.0, 0.5}, {"maneuver", 0.0, 0.5},    {"missilesystem", 0.0, 0.5},
      {"impulse", 1.3, 1.5},   {"warp", 1.3, 1.5},        {"jumpdrive", 1.3, 1.5},   {"frontshield", 0.0, 0.5},
      {"rearshield", 0.0, 0.5},
  };
  for (const Damage& hit : kDamage) {
    const double loss = random(hit.least, hit.most);
    player.setSystemHealth(hit.system, player.getSystemHealth(hit.system) - loss);
  }
  mission_state = &Atlantis::phase2WaitTillWormholeWarpedPlayer;
}

void BirthOfTheAtlantis::phase2WaitTillWormholeWarpedPlayer(double) {
  if (!closer(player, kWormholeExit, kWormholeArrival)) return;
  hail(shipyard_gamma,
       scrambleMessage(_(kShipyard, "Atlantis-1, come in! Your position reads behind the Radadir defence line. Do not "
                                    "engage the Radadir. I repeat: DO NOT ENGAGE THE RADADIR.")));
  mission_state = &Atlantis::phase3FindHoleInTheRadadirDefenseLine;
}

}  // namespace tarnholm
