#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

#include <string>

#include "libs/utils.h"

namespace tarnholm {

void ZevezeVidev::init() {
  SetSettings();
  placeCoreArea();
  placeMissionStations();
  placeResupplyStations();
  placeCheckpoints();
  placeLookouts();
  placeWormholes();
  placeWesternBelt();
  placeNorthernNebula();
  placeDroneArea();
  placeFarSide();
  placeColony();
  placeWesternScatter();
  InitPlayer();
  InitGM();
  installComms();
  InitRadadir();
  InitPartsStation();
  InitDroneStations();
  InitCheevos();
  InitTraffic();
  sendOpeningBriefing();
}

void ZevezeVidev::SetSettings() {
  Difficulty = 1;
  if (settingIs("Difficulty", "Easy")) {
    Difficulty = 1;
  } else if (settingIs("Difficulty", "Medium")) {
    Difficulty = 3;
  } else if (settingIs("Difficulty", "Hard")) {
    Difficulty = 5;
  }
}

void ZevezeVidev::update(double delta) {
  CheckDefeatConditions();
  UpdateNebulaBonuses();
  UpdateDroneStations();
  UpdateMissionLost();
  UpdateMissionPatrol();
  UpdateMissionSpareParts();
  UpdateMissionDroneNest();
  UpdateMissionRepair(delta);
  UpdateHarassment();
  UpdateTraffic();
}

void ZevezeVidev::installComms() {
  Admin_station.setCommsFunction(bound(&ZevezeVidev::CommsAdminStation));
  Defence_station.setCommsFunction(bound(&ZevezeVidev::CommsDefenceStation));
  Defence_station.harass_enemies.clear();
  Defence_station.ghost_defenders.clear();
  Wormhole_station.setCommsFunction(bound(&ZevezeVidev::CommsWormholeStation));
  Wormhole_station.insults = {};
  Investigator.setCommsFunction(bound(&ZevezeVidev::CommsInvestigator));
}

void ZevezeVidev::sendOpeningBriefing() {
  incomingCall(Defence_station,
               _("defenceStn-incCall",
                 "Greetings, Captain.\n\n"
                 "You have been assigned to a tour of duty in the Zeta Belt. It is neutral territory, full of "
                 "nebulae, asteroids, young planets and dangerous old scrap.\n\n"
                 "We have a non-aggression treaty with the Radadir, so think twice before you engage them. The "
                 "Ghost and Dizede drones are the main security risk out here.\n\n"
                 "Your primary orders are to support all the research facilities, Human and Independent: "
                 "guarantee their safety and help them with their dangerous operations. When there is nothing "
                 "else to do, check in at the Defence Station for a patrol route.\n\n"
                 "The Propitious 1 is well equipped, but she is no war vessel. Keep the peace."));
}

// ---- shared by the missions ---------------------------------------------------------------------

EntityPairCallback ZevezeVidev::bound(void (ZevezeVidev::*f)(Entity, Entity)) {
  return [this, f](EntityHandle a, EntityHandle b) { (this->*f)(a, b); };
}

void ZevezeVidev::incomingCall(Entity from, std::string_view text) {
  if (from.isValid()) from.sendCommsMessage(Player, text);
}

void ZevezeVidev::logOnPlayer(std::string_view text, std::string_view colour) { Player.addToShipLog(text, colour); }

void ZevezeVidev::pay(double points) { Player.addReputationPoints(points); }

void ZevezeVidev::take(double points) { Player.takeReputationPoints(points); }

Vec2 ZevezeVidev::sectorCorner(Entity object) { return sectorToXY(object.getSectorName()).value_or(Vec2{}); }

void ZevezeVidev::addBackReply(void (ZevezeVidev::*comms)(Entity, Entity)) {
  addCommsReply(_("<- Back"), [this, comms](Entity source, Entity target) { (this->*comms)(source, target); });
}

bool ZevezeVidev::pressTheAttack(const std::vector<Entity>& attackers, Entity target) {
  constexpr double kCrewedShipReach = 2000;
  bool any_left = false;
  for (const Entity& attacker : attackers) {
    if (!attacker.isValid()) continue;
    any_left = true;
    attacker.orderAttack(distance(attacker, Player) < kCrewedShipReach ? Player : target);
  }
  return any_left;
}

CrewedShipFields* ZevezeVidev::crewedShipFields() { return Player.getOrCreate<CrewedShipFields>(); }

}  // namespace tarnholm

TARNHOLM_SCENARIO(ZevezeVidev)
