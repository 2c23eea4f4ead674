// The damage handlers that turn the drone convoy, the drone nest and the Radadir on the crew when
// the crewed ship fires on them; hits by anyone else change nothing.
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

void ZevezeVidev::ConvoyGoAggro(Entity, Entity instigator) {
  if (!Player.isValid() || instigator != Player) return;
  DefenceFields& defence = Defence_station;
  CrewedShipFields* crewed = crewedShipFields();
  if (!defence.convoy_enemies.empty() && !crewed->aggro_message) {
    crewed->aggro_message = true;
    incomingCall(Defence_station, _("defenceStn-incCall",
                                    "It looks like you've aggro'd the convoy.\nGood luck to you! Try to keep them "
                                    "from destroying our stations!"));
  }
  Player.setFaction("Diver Uvud");
  defence.drones_think_were_friendly = false;
  for (ConvoyShip& ship : defence.convoy_enemies) {
    if (ship.goneAggro) break;
    ship.goneAggro = true;
    ship.ship.orderAttack(Player);
  }
}

void ZevezeVidev::DroneStationGoAggro(Entity station, Entity instigator) {
  if (!Player.isValid() || instigator != Player) return;
  Defence_station.drones_think_were_friendly = false;
  Player.setFaction("Diver Uvud");
  NestStationFields* nest = station.getOrCreate<NestStationFields>();
  if (nest && nest->spawns_left > 0) {
    --nest->spawns_left;
    const double bearing = random(0, 360);
    const Vec2 origin = station.getPosition().value_or(Vec2{}) + vectorFromAngle(bearing, 1500);
    const double danger = random(0.8, 1.2);
    for (const Entity& ship : SpawnEnemies(origin.x, origin.y, danger, "Ghosts")) {
      Defence_station.ghost_defenders.push_back(ship);
    }
  }
  if (!station.getCanBeDestroyed()) {
    station.setShields({station.getShieldMax(0)}).setHull(station.getHullMax());
    logOnPlayer(_("warning-shipLog", "This station appears immune to our attacks"), "Yellow");
  }
  ConvoyGoAggro(Entity(), instigator);
}

void ZevezeVidev::KWGoAggro(Entity, Entity instigator) {
  if (!Player.isValid() || instigator != Player) return;
  // The guard's first ship is marked at the first breach: the treaty breaks once per game.
  for (RadadirShip& guard : Kw_enemies) {
    if (guard.goneAggro) return;
    guard.goneAggro = true;
    guard.ship.orderAttack(Player);
  }
  const int penalty = 10 * Difficulty;
  take(penalty);
  logOnPlayer(format(_("RadadirWarning-shipLog", "We have lost %s reputation for breaking the treaty"), penalty), "Red");
  incomingCall(Kw_mainStation, _("RadadirWarning-IncCall",
                                 "You will regret this!\n\nYou have violated our non-aggression treaty, and will "
                                 "soon regret your actions."));
  StartMissionRepair();
}

}  // namespace tarnholm
