// The one enemy spawner, the named spawns built on it, and the idle drone ship beside the Defence
// station.
#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "libs/mission_kit/scored_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// The mission's fleets draw from the common table without its "Odin".
std::span<const ScoredTemplate> enemyTemplates() {
  static const std::vector<ScoredTemplate> rows = [] {
    std::vector<ScoredTemplate> kept;
    std::ranges::copy_if(scoredTemplates(), std::back_inserter(kept),
                         [](const ScoredTemplate& row) { return row.name != "Odin"; });
    return kept;
  }();
  return rows;
}

struct ReinforcementMarker {
  double x;
  double y;
  double size;
  int from_difficulty;
};
// Visual asteroids whose sector corners are the origins of the Radadir reinforcements, to the south
// and east of the Radadir base.
constexpr ReinforcementMarker kRadadirReinforcements[] = {
    {369999, 589207, 118, 1},
    {429747, 550234, 112, 3},
    {410346, 589894, 113, 5},
};

// Destinations of the drone convoys, inside the drone nest.
constexpr double kConvoyDestinationX = -90000;
constexpr double kConvoyDestinationY = 30000;

}  // namespace

std::vector<Entity> ZevezeVidev::SpawnEnemies(double xOrigin, double yOrigin, double danger,
                                              std::string_view enemyFaction) {
  return spawnScoredFleet(*this, {.origin = {xOrigin, yOrigin},
                                  .strength = fleetStrength(danger, Difficulty, 10),
                                  .faction = enemyFaction,
                                  .templates = enemyTemplates(),
                                  .index_draw = DrawKind::script_whole,
                                  .spacing = {DrawKind::whole, 500, 800},
                                  .formation_roll = {DrawKind::whole, 1, 100}});
}

void ZevezeVidev::SpawnPatrolEnemies() {
  const Entity checkpoint = Patrol_stations[1];
  const Vec2 at = checkpoint.getPosition().value_or(Vec2{});
  const double danger = random(1.6, 2);
  Defence_station.patrol_enemies = SpawnEnemies(at.x - 5000, at.y - 5000, danger, "Ghosts");
  for (const Entity& ship : Defence_station.patrol_enemies) ship.orderAttack(checkpoint);
  incomingCall(Defence_station, _("defenceStnCheckpoint-IncCall",
                                  "RED ALERT!\n\nThe SW Checkpoint is under attack. Don't mess around, get down "
                                  "there and help them!"));
  logOnPlayer(_("defenceStnCheckpoint-shipLog", "Defend the SW checkpoint"), "Red");
}

void ZevezeVidev::SpawnConvoyEnemies() {
  const std::vector<Entity> ships = SpawnEnemies(90000, 35000, 40, "Ghosts");
  DefenceFields& defence = Defence_station;
  defence.convoy_enemies.clear();
  defence.convites_arrived = 0;
  const bool unnoticed = defence.mission_state == PatrolState::DroneConvoy || defence.drones_think_were_friendly ||
                         defence.tier2_mission_state == DroneNestState::PreStart ||
                         defence.tier2_mission_state == DroneNestState::JoinConvoy;
  for (std::size_t i = 0; i < ships.size(); ++i) {
    const Entity ship = ships[i];
    defence.convoy_enemies.push_back({ship, kConvoyDestinationX, kConvoyDestinationY});
    ship.setCallSign("D0-" + std::to_string(i + 43)).setWarpDrive(true).setWarpSpeed(400).setJumpDrive(false);
    if (unnoticed) {
      ship.orderFlyTowardsBlind(kConvoyDestinationX, kConvoyDestinationY);
    } else {
      ship.orderAttack(Player);
    }
    ship.onTakingDamage(bound(&ZevezeVidev::ConvoyGoAggro));
  }
}

void ZevezeVidev::SpawnKWEnemies(bool start_aggro) {
  for (const ReinforcementMarker& marker : kRadadirReinforcements) {
    if (Difficulty < marker.from_difficulty) continue;
    const Vec2 corner = sectorCorner(VisualAsteroid().setPosition(marker.x, marker.y).setSize(marker.size));
    const double danger = random(0.8, 1.2);
    for (const Entity& ship : SpawnEnemies(corner.x, corner.y, danger, "Radadir")) Kw_enemies.push_back({ship});
  }
  for (const RadadirShip& guard : Kw_enemies) {
    if (start_aggro) {
      guard.ship.orderAttack(Player);
    } else {
      guard.ship.orderStandGround().onTakingDamage(bound(&ZevezeVidev::KWGoAggro));
    }
  }
}

void ZevezeVidev::SpawnRepairEnemies() {
  const Vec2 at = Wormhole_station.getPosition().value_or(Vec2{});
  const double danger = random(1.8, 2.2);
  Wormhole_station.repair_enemies = SpawnEnemies(at.x - 5000, at.y - 5000, danger, "Radadir");
  // The station sides with the Diver Uvud for the rest of the game, so that the Radadir attack it.
  Wormhole_station.setFaction("Diver Uvud");
  for (const Entity& ship : Wormhole_station.repair_enemies) ship.orderAttack(Wormhole_station);
  incomingCall(Wormhole_station, _("wormhole-incCall",
                                   "RED ALERT!\n\nCaptain, a bomb has just gone off on our station and we are "
                                   "under attack from the Radadir. We need your help immediately!"));
  logOnPlayer(_("wormhole-shipLog", "Defend the Wormhole Station"), "Red");
}

void ZevezeVidev::SpawnHarrasment() {
  const auto at = Player.getPosition();
  if (!at) return;
  const double bearing = random(0, 360);
  const Vec2 origin = *at + vectorFromAngle(bearing, 40000);
  const double danger = random(0.25, 0.5);
  Defence_station.harass_enemies = SpawnEnemies(origin.x, origin.y, danger, "Dizede");
  for (const Entity& ship : Defence_station.harass_enemies) {
    ship.setWarpDrive(false).setJumpDrive(true).orderAttack(Player);
  }
}

void ZevezeVidev::SpawnMockDroneShip() {
  if (MockDroneShip != Entity()) return;
  const Vec2 at = Defence_station.getPosition().value_or(Vec2{});
  MockDroneShip = CpuShip()
                      .setFaction("Ghosts")
                      .setTemplate("Marrowick")
                      .setCallSign("DD007")
                      .setPosition(at.x + 1000, at.y + 1000)
                      .orderIdle()
                      .setCanBeDestroyed(false)
                      .setCommsFunction([this](EntityHandle, EntityHandle) {
                        setCommsMessage(_("drone-comms", "Do not communicate on this channel."));
                      })
                      .onTakingDamage([this](EntityHandle, EntityHandle) {
                        incomingCall(Defence_station, _("drone-incCall",
                                                        "DISENGAGE!\n\nCaptain, it's not what it looks like. "
                                                        "Please dock with us and we will explain everything."));
                      });
}

}  // namespace tarnholm
