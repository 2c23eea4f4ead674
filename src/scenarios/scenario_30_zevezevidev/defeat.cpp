// The defeat conditions, checked on every tick; no check stops the later ones.
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

void ZevezeVidev::CheckDefeatConditions() {
  constexpr std::string_view kContext = "defeat-shipLog";
  for (const Entity& checkpoint : Patrol_stations) {
    if (checkpoint.isValid()) continue;
    logOnPlayer(_(kContext, "DEFEAT - A Patrol Station has been destroyed"), "Red");
    victory("Dizede");
  }
  for (const Entity& core : {Entity(Admin_station), Entity(Defence_station), Entity(Wormhole_station)}) {
    if (core.isValid()) continue;
    logOnPlayer(_(kContext, "DEFEAT - A Core station (Admin, Defence, Wormhole) has been destroyed"), "Red");
    victory("Dizede");
  }
  if (Defence_station.tier2_mission_state == DroneNestState::Done && !Liquidation_station.isValid()) {
    logOnPlayer(_(kContext, "DEFEAT - Station B-3 has been destroyed"), "Red");
    victory("Dizede");
  }
  if (!Player.isValid()) victory("Dizede");
}

}  // namespace tarnholm
