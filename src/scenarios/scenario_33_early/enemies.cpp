// Radadir groups built to a danger, the GM's Dizede waves, and the tallies of their destruction.
#include "core/th.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

// The strength of a group of danger 1.
constexpr double kStrengthPerDanger = 50.0;

// Hornets flying in formation on a wave's leader: offsets off the leader's wing and tail.
constexpr Vec2 kFighterWing[] = {{-400, 0}, {400, 0}, {-400, 400}, {400, 400}};
constexpr Vec2 kMissileCruiserWing[] = {{-1500, 400}, {1500, 400}};

struct MissileStock {
  std::string_view type;
  int amount;
};
constexpr MissileStock kDreadnoughtMissiles[] = {{th::MISSILE_HOMING, 40}, {th::MISSILE_NUKE, 15}, {th::MISSILE_EMP, 10}};

}  // namespace

std::vector<Entity> TraineeExercise::spawnEnemies(double xOrigin, double yOrigin, double danger,
                                                  std::string_view enemyFaction) {
  const double strength = fleetStrength(danger, kStrengthPerDanger, 1);
  const auto make = [&](const FleetTemplate& row, Vec2 at, double remaining) {
    if (spawn_enemy_diagnostic) {
      print(format("Spawn enemies selected template: %s", row.name), format("enemy strength: %s", remaining),
            format("template strength: %s", row.strength), enemyFaction);
    }
    const Entity ship = (variants_.*row.create)(enemyFaction, row.name);
    ship.setCallSign(generateCallSign());
    // Placed before it roams: a ship roams around where it stands when the order is given.
    ship.setPosition(at.x, at.y).orderRoaming();
    ship.setCommsScript("").setCommsFunction([this](Entity source, Entity target) { commsShip(source, target); });
    return ship;
  };
  return spawnPooledFleet(*this, {.origin = {xOrigin, yOrigin},
                                  .strength = strength,
                                  .rows = shipTemplates(),
                                  .below_half = formationDelta("hexagonal"),
                                  .otherwise = formationDelta("square"),
                                  .pool = [&] { return getTemplatePool(strength); },
                                  .make = make});
}

std::vector<std::string_view> TraineeExercise::getTemplatePool(double max_strength) const {
  return tarnholm::getTemplatePool(shipTemplates(), max_strength, {});
}

// ---- Dizede waves -----------------------------------------------------------------------------

double TraineeExercise::setWaveAngle(int cnt, int enemy_group_count) {
  return cnt * 360.0 / enemy_group_count + random(-60, 60);
}

double TraineeExercise::setWaveDistance(int enemy_group_count) {
  return random(80000, 100000 + enemy_group_count * 3000.0);
}

Entity TraineeExercise::waveShip(std::vector<Entity>& list, std::string_view template_name, double a, double spread,
                                 double d) {
  const Entity ship = CpuShip().setFaction("Dizede").setTemplate(template_name).setRotation(a + 180);
  ship.onDestruction([this](Entity self, Entity instigator) { enemyCpuShipDestroyed(self, instigator); });
  double angle = a;
  double dist = d;
  if (spread > 0) {
    angle += random(-spread, spread);
    dist += random(-100, 100);
  }
  setCirclePos(ship, terrain_center_x, terrain_center_y, angle, dist);
  list.push_back(ship);
  return ship;
}

void TraineeExercise::addWave(std::vector<Entity>& list, int type, double a, double d) {
  const auto withShipComms = [this](Entity ship) {
    ship.setCommsScript("").setCommsFunction([this](Entity source, Entity target) { commsShip(source, target); });
  };
  const auto pair = [&](std::string_view template_name) {
    for (int i = 0; i < 2; ++i) waveShip(list, template_name, a, 5, d).orderRoaming().setWarpDrive(true);
  };
  switch (type) {
    case 0:
      withShipComms(waveShip(list, "Stalker Q7", a, 0, d).orderRoaming());
      break;
    case 1: {
      const Entity leader = waveShip(list, "Phobos T3", a, 1, d).orderRoaming().setWarpDrive(true);
      withShipComms(leader);
      for (const Vec2 offset : kFighterWing) {
        waveShip(list, "MT52 Hornet", a, 1, d).orderFlyFormation(leader, offset.x, offset.y).setWarpDrive(true);
      }
      break;
    }
    case 2:
      pair("Adder MK5");
      break;
    case 4: {
      const Entity dreadnought = waveShip(list, "Atlantis X23", a, 5, d).orderRoaming();
      for (const MissileStock& stock : kDreadnoughtMissiles) {
        dreadnought.setWeaponStorageMax(stock.type, stock.amount).setWeaponStorage(stock.type, stock.amount);
      }
      break;
    }
    case 5: {
      const Entity leader = waveShip(list, "Piranha F12", a, 5, d).orderRoaming().setWarpDrive(true);
      for (const Vec2 offset : kMissileCruiserWing) {
        waveShip(list, "MT52 Hornet", a, 1, d).orderFlyFormation(leader, offset.x, offset.y).setWarpDrive(true);
      }
      break;
    }
    case 6:
      pair("Phobos T3");
      break;
    case 9:
      pair("Stalker R7");
      break;
    default:
      break;
  }
}

void TraineeExercise::enemyCpuShipDestroyed(Entity self, Entity instigator) {
  const std::optional<std::string> faction = instigator.isValid() ? instigator.getFaction() : std::nullopt;
  const int pidx = playerSlotOf(instigator);
  if (const FleetTemplate* row = findShipTemplate(self.getTypeName().value_or(""))) dizede_score -= row->strength;
  if ((faction == "Radadir" || faction == "Diver Uvud") && pidx > 0 && player_restart.contains(pidx)) {
    DeathsAndKills& tally = countersOf(pidx);
    ++tally.kills;
    ++tally.dizede_kills;
  }
  std::string by;
  if (faction) by = " by " + (pidx > 0 ? instigator.getCallSign() : *faction);
  const std::string text = format("!WHACK!  Dizede vessel %s has been destroyed%s!", self.getCallSign(), by);
  print(text);
  if (!faction) return;
  for (int slot = 1; slot <= th::MAX_PLAYER_SHIPS; ++slot) {
    const auto ship = getPlayerShip(slot);
    if (ship && ship->isValid() && *ship != instigator && ship->getFaction() == faction) ship->addToShipLog(text, "Red");
  }
}

void TraineeExercise::marauderDestroyed(Entity self) {
  const std::string name = self.getCallSign();
  for (const Entity ship : getActivePlayerShips()) {
    for (Marauder& marauder : fieldsOf(ship).assist_freighter_marauders) {
      if (marauder.name != name || marauder.destroyed_clock) continue;
      marauder.destroyed_clock = getScenarioTime();
      return;
    }
  }
}

}  // namespace tarnholm
