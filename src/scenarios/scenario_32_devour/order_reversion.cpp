// What wears off after the enemy dialogue: ships changed by a taunt or a plea may go back to
// their earlier orders and faction at each reversion pass, and an authorised continuum disruption
// counts down on the hailing ship's consoles before it strikes.
#include <algorithm>

#include "host/format.h"
#include "host/players.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

struct ExpiryChance {
  std::string_view faction;
  double after_taunt;
  double after_plea;
};
constexpr ExpiryChance kExpiryChances[] = {
    {"Radadir", 4.5, 2.5}, {"Devudored", 7, 3.25}, {"Dizede", 2.5, 6.6}, {"Ghosts", 8.5, 3.2},
    {"Vedodoza", 5.5, 4.8}, {"TSN", 3, 3.5},        {"USN", 3.5, 2.8},   {"CUF", 4, 3},
};
constexpr ExpiryChance kOtherExpiry{"", 6, 4};

const ExpiryChance& expiryOf(std::string_view faction) {
  const auto it = std::ranges::find(kExpiryChances, faction, &ExpiryChance::faction);
  return it == std::end(kExpiryChances) ? kOtherExpiry : *it;
}

constexpr double kDisruptionCountdown = 30;
constexpr std::string_view kDisruptedSystems[] = {"frontshield", "rearshield", "reactor",       "maneuver", "impulse",
                                                  "beamweapons", "missilesystem", "warp", "jumpdrive"};

}  // namespace

void RizuriRorurido::revertWait(double delta) {
  revert_timer -= delta;
  if (revert_timer >= 0) return;
  revert_timer = revert_timer_interval + delta;
  plotRevert = &RizuriRorurido::revertCheck;
}

void RizuriRorurido::revertCheck(double) {
  for (const Entity& ship : enemy_reverts) {
    devour::RevertFields* record = ship.get<devour::RevertFields>();
    if (!record) continue;
    const ExpiryChance& expiry = expiryOf(ship.getFaction().value_or(""));
    double chance = 0;
    if (record->taunt_may_expire) {
      chance = expiry.after_taunt;
    } else if (record->amenability_may_expire) {
      chance = expiry.after_plea + 5 * getEnemyHealth(ship);
    }
    if (!(random(1, 100) < chance)) continue;
    revertOrders(ship, *record);
    if (record->original_faction) ship.setFaction(*record->original_faction);
    record->taunt_may_expire = false;
    record->amenability_may_expire = false;
  }
  plotRevert = &RizuriRorurido::revertWait;
}

void RizuriRorurido::revertOrders(Entity ship, const devour::RevertFields& record) {
  const Entity target = record.original_target;
  const std::optional<Vec2> at = record.original_target_location;
  const std::optional<AiOrder> order = record.original_order;
  // A target that is gone, a location never recorded, or any other order: the ship roams.
  if (target.isValid() && order == AiOrder::Attack) {
    ship.orderAttack(target);
  } else if (target.isValid() && order == AiOrder::Dock) {
    ship.orderDock(target);
  } else if (target.isValid() && order == AiOrder::DefendTarget) {
    ship.orderDefendTarget(target);
  } else if (at && order == AiOrder::FlyTowards) {
    ship.orderFlyTowards(at->x, at->y);
  } else if (at && order == AiOrder::DefendLocation) {
    ship.orderDefendLocation(at->x, at->y);
  } else if (at && order == AiOrder::FlyTowardsBlind) {
    ship.orderFlyTowardsBlind(at->x, at->y);
  } else {
    ship.orderRoaming();
  }
}

void RizuriRorurido::checkContinuum(double delta) {
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    const Entity p = *ship;
    devour::PlayerFields& fields = fieldsOf(p);
    if (!fields.continuum_target) {
      resetContinuum(p);
      continue;
    }
    if (!fields.continuum_timer) fields.continuum_timer = kDisruptionCountdown + delta;
    *fields.continuum_timer -= delta;
    if (*fields.continuum_timer >= 0) {
      const std::string text = format(_("-tabRelay&Operations", "Disruption %i"), *fields.continuum_timer);
      if (p.hasPlayerAtPosition("Relay")) {
        fields.continuum_timer_display = true;
        p.addCustomInfo("Relay", "continuum_timer_display", text, 1);
      }
      if (p.hasPlayerAtPosition("Operations")) {
        fields.continuum_timer_display_ops = true;
        p.addCustomInfo("Operations", "continuum_timer_display_ops", text, 1);
      }
      continue;
    }
    const Entity initiator = fields.continuum_initiator;
    if (initiator.isValid()) {
      for (const std::string_view system : kDisruptedSystems) {
        if (random(1, 100) < 30 + 4 * mission.difficultyLevel()) p.setSystemHealth(system, (p.getSystemHealth(system) - 1) / 2);
      }
      const Vec2 at = devour::positionOf(initiator);
      initiator.destroy();
      ExplosionEffect().setPosition(at.x, at.y).setSize(3000);
    }
    resetContinuum(p);
  }
}

void RizuriRorurido::resetContinuum(Entity p) {
  devour::PlayerFields& fields = fieldsOf(p);
  fields.continuum_target = false;
  fields.continuum_timer.reset();
  fields.continuum_initiator = Entity();
  if (fields.continuum_timer_display) {
    p.removeCustom("continuum_timer_display");
    fields.continuum_timer_display = false;
  }
  if (fields.continuum_timer_display_ops) {
    p.removeCustom("continuum_timer_display_ops");
    fields.continuum_timer_display_ops = false;
  }
}

}  // namespace tarnholm
