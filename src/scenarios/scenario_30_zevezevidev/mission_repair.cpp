// The repair mission: after a countdown the Radadir attack the Wormhole station; its damaged
// scanner goes to Dr. Vevodiv, the lens comes from "DB-3", and the end opens the final dialogue.
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// Seconds before the attack when the other missions are still open.
constexpr double kLongCountdown = 900;
// An attacker further than the far side from the station has followed the crew through the
// wormhole and is put back at the return wormhole's exit.
constexpr double kAttackerLeftBehind = 200000;

}  // namespace

void ZevezeVidev::StartMissionRepair() {
  WormholeFields& wormhole = Wormhole_station;
  if (wormhole.tier2_mission_state == RepairState::Unset) wormhole.tier2_mission_state = RepairState::WaitForAttack;
  const bool others_done = Admin_station.mission_state == LostShipState::Done &&
                           wormhole.mission_state == SparePartsState::Done &&
                           Defence_station.tier2_mission_state == DroneNestState::Done;
  if (others_done) {
    wormhole.tier2_attack_countdown = kShortAttackCountdown;
  } else if (!wormhole.tier2_attack_countdown) {
    wormhole.tier2_attack_countdown = kLongCountdown;
  }
}

void ZevezeVidev::UpdateMissionRepair(double delta) {
  WormholeFields& wormhole = Wormhole_station;
  if (wormhole.tier2_mission_state == RepairState::WaitForAttack) {
    const double left = wormhole.tier2_attack_countdown.value_or(0.0) - delta;
    wormhole.tier2_attack_countdown = left;
    if (left <= 0) {
      wormhole.tier2_mission_state = RepairState::Attack;
      SpawnRepairEnemies();
    }
  }
  if (wormhole.tier2_mission_state == RepairState::Attack) {
    for (const Entity& attacker : wormhole.repair_enemies) {
      if (attacker.isValid() && distance(attacker, Wormhole_station) > kAttackerLeftBehind) {
        attacker.setPosition(belt_map::kReturnWormholeExit.x, belt_map::kReturnWormholeExit.y);
      }
    }
    if (!pressTheAttack(wormhole.repair_enemies, Wormhole_station)) {
      pay(20);
      wormhole.tier2_mission_state = RepairState::Damaged;
      incomingCall(Wormhole_station,
                   _("wormhole-incCall",
                     "Thank you for saving our station, Captain!\n\n"
                     "The bomb damaged our Vantrell Scanner, and we cannot bring it back online. Could you get it "
                     "fixed for us?\n\n"
                     "Please dock with us to pick up the scanner."));
      logOnPlayer(_("wormhole-shipLog", "Get the Vantrell Scanner from the Wormhole Station"), "Green");
    }
  }
  if (wormhole.tier2_mission_state == RepairState::Done && !wormhole.victory_comms && Player.isValid() &&
      Player.getDockingState() == 0) {
    wormhole.victory_comms = true;
    Admin_station.openCommsTo(Player);
  }
}

void ZevezeVidev::FinishMissionRepair() { Wormhole_station.tier2_mission_state = RepairState::Done; }

}  // namespace tarnholm
