// Two consequences of the enemy dialogue, run from plot slots on every running tick: ships whose
// orders a taunt or a plea changed may take up their former order, target and faction again; and
// an enemy whose taunt failed counts down 30 seconds, then destroys itself and may damage the
// systems of the ship that taunted it.
#include <cmath>

#include "host/format.h"
#include "host/players.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/enemy_factions.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr double kCountdown = 30;
constexpr double kExplosionSize = 3000;
constexpr std::string_view kDisruptedSystems[] = {"frontshield", "rearshield",    "reactor", "maneuver", "impulse",
                                                  "beamweapons", "missilesystem", "warp",    "jumpdrive"};

void revert(Entity ship, const RevertFields& fields) {
  const std::string order = fields.original_order.value_or("");
  const bool target = fields.original_target && fields.original_target->isValid();
  const bool location = fields.original_target_x && fields.original_target_y;
  const double x = fields.original_target_x.value_or(0);
  const double y = fields.original_target_y.value_or(0);
  if (order == "Attack" && target) {
    ship.orderAttack(*fields.original_target);
  } else if (order == "Dock" && target) {
    ship.orderDock(*fields.original_target);
  } else if (order == "Defend Target" && target) {
    ship.orderDefendTarget(*fields.original_target);
  } else if (order == "Fly towards" && location) {
    ship.orderFlyTowards(x, y);
  } else if (order == "Defend Location" && location) {
    ship.orderDefendLocation(x, y);
  } else if (order == "Fly towards (ignore all)" && location) {
    ship.orderFlyTowardsBlind(x, y);
  } else {
    ship.orderRoaming();
  }
}

}  // namespace

void OutpostDefence::revertWait(double delta) {
  revert_timer -= delta;
  if (revert_timer >= 0) return;
  revert_timer = delta + revert_timer_interval;
  plotRevert = &OutpostDefence::revertCheck;
}

void OutpostDefence::revertCheck(double) {
  for (const Entity ship : enemy_reverts) {
    if (!ship.isValid()) continue;
    RevertFields& fields = *ship.getOrCreate<RevertFields>();
    const EnemyFaction& row = enemyFaction(ship.getFaction().value_or(""));
    double chance = 0;
    if (fields.taunt_may_expire) {
      chance = row.taunt_expiry;
    } else if (fields.amenability_may_expire) {
      chance = row.plea_expiry_base + 5 * getEnemyHealth(ship);
    }
    const double roll = random(1, 100);
    if (roll >= chance) continue;
    revert(ship, fields);
    if (fields.original_faction) ship.setFaction(*fields.original_faction);
    fields.taunt_may_expire = false;
    fields.amenability_may_expire = false;
  }
  plotRevert = &OutpostDefence::revertWait;
}

void OutpostDefence::checkContinuum(double delta) {
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    const Entity p = *ship;
    PlayerFields& fields = fieldsOf(p);
    if (!fields.continuum_target) {
      resetContinuum(p);
      continue;
    }
    if (!fields.continuum_timer) fields.continuum_timer = delta + kCountdown;
    *fields.continuum_timer -= delta;
    if (*fields.continuum_timer >= 0) {
      const std::string text =
          format(_("-tabRelay&Operations", "Disruption %i"), static_cast<int>(std::floor(*fields.continuum_timer)));
      if (p.hasPlayerAtPosition("Relay")) {
        fields.continuum_timer_display = "continuum_timer_display";
        p.addCustomInfo("Relay", *fields.continuum_timer_display, text, 1);
      }
      if (p.hasPlayerAtPosition("Operations")) {
        fields.continuum_timer_display_ops = "continuum_timer_display_ops";
        p.addCustomInfo("Operations", *fields.continuum_timer_display_ops, text, 1);
      }
      continue;
    }
    const Entity initiator = fields.continuum_initiator;
    if (initiator.isValid()) {
      for (const std::string_view system : kDisruptedSystems) {
        const double roll = random(1, 100);
        if (roll < 30 + 4 * mission.difficultyLevel()) p.setSystemHealth(system, (p.getSystemHealth(system) - 1) / 2);
      }
      const Vec2 at = initiator.getPosition().value_or(Vec2{});
      initiator.destroy();
      ExplosionEffect().setPosition(at.x, at.y).setSize(kExplosionSize);
    }
    resetContinuum(p);
  }
}

void OutpostDefence::resetContinuum(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  fields.continuum_target = false;
  fields.continuum_timer.reset();
  fields.continuum_initiator = Entity();
  if (fields.continuum_timer_display) {
    p.removeCustom(*fields.continuum_timer_display);
    fields.continuum_timer_display.reset();
  }
  if (fields.continuum_timer_display_ops) {
    p.removeCustom(*fields.continuum_timer_display_ops);
    fields.continuum_timer_display_ops.reset();
  }
}

}  // namespace tarnholm
