// The set-up that follows the map: the crew's ship, the GM menus, the drone nest, the parts
// station, the Radadir treaty trigger and the traffic record.
#include <cstddef>
#include <string_view>

#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

struct MissileStock {
  std::string_view type;
  int amount;
};
constexpr MissileStock kStartingMissiles[] = {{"Homing", 4}, {"Nuke", 0}, {"Mine", 0}, {"EMP", 0}, {"HVLI", 6}};

}  // namespace

void ZevezeVidev::InitPlayer() {
  allowNewPlayerShips(false);
  PP1 = PlayerSpaceship()
            .setTemplate("Phobos M3P")
            .setFaction("Diver Uvud")
            .setCallSign("Propitious 1")
            .setPosition(8785, 800)
            .setRotation(0)
            .commandTargetRotation(0)
            .setJumpDrive(true)
            .setLongRangeRadarRange(20000)
            .setWeaponStorageMax("Nuke", 0);
  for (const MissileStock& stock : kStartingMissiles) PP1.setWeaponStorage(stock.type, stock.amount);
  Player = PP1;
}

// ---- GM menus -----------------------------------------------------------------------------------

void ZevezeVidev::InitGM() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "+Start Mission"), [this] { gmStartMission(); });
  addGMFunction(_("buttonGM", "+Finish Mission"), [this] { gmFinishMission(); });
  addGMFunction(_("buttonGM", "+Spawn Stuff"), [this] { gmSpawnStuff(); });
}

void ZevezeVidev::gmStartMission() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Start Mission"), [this] { InitGM(); });
  addGMFunction(_("buttonGM", "Lost"), [this] { StartMissionLost(); });
  addGMFunction(_("buttonGM", "Patrol"), [this] {
    Defence_station.mission_state = PatrolState::PatrolAttack;
    SpawnPatrolEnemies();
  });
  addGMFunction(_("buttonGM", "Spare Parts"), [this] { StartMissionSpareParts(); });
  addGMFunction(_("buttonGM", "Drone Nest"), [this] { StartMissionDroneNest(); });
  addGMFunction(_("buttonGM", "Repair"), [this] {
    Wormhole_station.tier2_attack_countdown = 0.0;
    Wormhole_station.tier2_mission_state = RepairState::WaitForAttack;
  });
}

void ZevezeVidev::gmFinishMission() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Finish Mission"), [this] { InitGM(); });
  addGMFunction(_("buttonGM", "Lost"), [this] { FinishMissionLost(); });
  addGMFunction(_("buttonGM", "Spare Parts"), [this] { FinishMissionSpareParts(); });
  addGMFunction(_("buttonGM", "Drone Nest"), [this] { FinishMissionDroneNest(); });
  addGMFunction(_("buttonGM", "Repair"), [this] { FinishMissionRepair(); });
}

void ZevezeVidev::gmSpawnStuff() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Spawn Stuff"), [this] { InitGM(); });
  addGMFunction(_("buttonGM", "Convoy Enemies"), [this] { SpawnConvoyEnemies(); });
  addGMFunction(_("buttonGM", "Harrasment"), [this] { SpawnHarrasment(); });
}

// ---- the drone nest, the parts station, the Radadir -------------------------------------------

void ZevezeVidev::InitDroneStations() {
  Defence_station.drones_think_were_friendly = false;
  Defence_station.convoy_enemies.clear();
  for (const Entity& station : Drone_stations) {
    station.getOrCreate<NestStationFields>()->spawns_left = 5;
    station.setCanBeDestroyed(false).onTakingDamage(bound(&ZevezeVidev::DroneStationGoAggro));
  }
  const int pick = scriptIrandom(1, static_cast<int>(Drone_stations.size()));
  Drone_control_station = Drone_stations[static_cast<std::size_t>(pick - 1)];
  const Vec2 at = Drone_control_station.getPosition().value_or(Vec2{});
  Drone_control_station.x = at.x;
  Drone_control_station.y = at.y;
  const double shield = Drone_control_station.getShieldMax(0) - 50;
  const double hull = Drone_control_station.getHullMax() - 50;
  Drone_control_station.setCanBeDestroyed(true)
      .setShieldsMax({shield})
      .setShields({shield})
      .setHullMax(hull)
      .setHull(hull)
      .setRadarSignatureInfo(1, 1, 1)
      .onDestroyed([this](EntityHandle) { FinishMissionDroneNest(); });
  Drone_control_station.getOrCreate<NestStationFields>()->spawns_left = 1;
}

void ZevezeVidev::InitPartsStation() {
  Parts_station.setCanBeDestroyed(false).setShieldsMax({1}).setShields({1}).onTakingDamage(
      [this](EntityHandle, EntityHandle) { partsStationHit(); });
}

void ZevezeVidev::partsStationHit() {
  logOnPlayer(_("wormhole-shipLog", "Firing on invulnerable target"), "Yellow");
  if (Parts_station.warned) return;
  Parts_station.warned = true;
  incomingCall(Wormhole_station,
               _("wormhole-incCall",
                 "Captain, Stop!\n\nDon't waste your time shooting at that station. It has an Dizede emergency "
                 "integrity field that will prevent catastrophic hull breach. Just a waste of energy, I promise "
                 "you."));
}

void ZevezeVidev::InitRadadir() {
  for (const Entity& station : Kw_stations) station.onTakingDamage(bound(&ZevezeVidev::KWGoAggro));
  for (const RadadirShip& guard : Kw_enemies) guard.ship.onTakingDamage(bound(&ZevezeVidev::KWGoAggro));
}

// ---- traffic ------------------------------------------------------------------------------------

void ZevezeVidev::InitTraffic() {
  Traffic = {};
  Traffic.stations = {Admin_station, Defence_station, Wormhole_station, Colony_area_station};
  Traffic.stations.insert(Traffic.stations.end(), Patrol_stations.begin(), Patrol_stations.end());
  Traffic.stations.insert(Traffic.stations.end(), Resupply_stations.begin(), Resupply_stations.end());
  Traffic.stations.insert(Traffic.stations.end(), Lookout_stations.begin(), Lookout_stations.end());
  Traffic.timer = getScenarioTime();
}

}  // namespace tarnholm
