#include "libs/mission_kit/order_reversion.h"

#include <utility>

#include "api/environment.h"
#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

constexpr RevertExpiry kExpiries[] = {
    {"Radadir", 4.5, 2.5}, {"Devudored", 7, 3.25}, {"Dizede", 2.5, 6.6}, {"Ghosts", 8.5, 3.2},
    {"Vedodoza", 5.5, 4.8}, {"TSN", 3, 3.5},        {"USN", 3.5, 2.8},   {"CUF", 4, 3},
};
constexpr RevertExpiry kOtherExpiry{"", 6, 4};

constexpr double kCountdown = 30;
constexpr double kBlastSize = 3000;
constexpr std::string_view kRelayKey = "continuum_timer_display";
constexpr std::string_view kOperationsKey = "continuum_timer_display_ops";
constexpr std::string_view kDisruptedSystems[] = {"frontshield", "rearshield",    "reactor", "maneuver", "impulse",
                                                  "beamweapons", "missilesystem", "warp",    "jumpdrive"};

bool ordersTarget(std::string_view order) { return order == "Attack" || order == "Dock" || order == "Defend Target"; }

bool ordersLocation(std::string_view order) {
  return order == "Fly towards" || order == "Defend Location" || order == "Fly towards (ignore all)";
}

void revertOrders(Entity ship, const RevertRecord& record) {
  const std::string order = record.original_order.value_or("");
  const bool target = record.original_target && record.original_target->isValid();
  const bool location = record.original_target_x && record.original_target_y;
  const double x = record.original_target_x.value_or(0);
  const double y = record.original_target_y.value_or(0);
  if (order == "Attack" && target) {
    ship.orderAttack(*record.original_target);
  } else if (order == "Dock" && target) {
    ship.orderDock(*record.original_target);
  } else if (order == "Defend Target" && target) {
    ship.orderDefendTarget(*record.original_target);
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

const RevertExpiry& revertExpiry(std::string_view faction) {
  const RevertExpiry* row = findRow(kExpiries, faction, &RevertExpiry::faction);
  return row ? *row : kOtherExpiry;
}

bool revertWaitOver(double& timer, double interval, double delta) {
  timer -= delta;
  if (timer >= 0) return false;
  timer = delta + interval;
  return true;
}

OrderReversion::OrderReversion(Environment& env, const MissionState& mission, OrderReversionDef def)
    : env_(env), mission_(mission), def_(std::move(def)) {}

bool OrderReversion::recordOrders(Entity ship, std::string_view faction, std::vector<Entity>& reverts) {
  RevertRecord& record = *ship.getOrCreate<RevertRecord>();
  if (record.original_order) return false;
  const std::string order = ship.getOrder().value_or("");
  record.original_faction = std::string(faction);
  record.original_order = order;
  if (ordersLocation(order)) {
    const Vec2 at = ship.getOrderTargetLocation().value_or(Vec2{});
    record.original_target_x = at.x;
    record.original_target_y = at.y;
  } else if (ordersTarget(order)) {
    record.original_target = ship.getOrderTarget().value_or(Entity());
  }
  reverts.push_back(ship);
  return true;
}

void OrderReversion::revertCheck(const std::vector<Entity>& reverts) {
  for (const Entity ship : reverts) {
    if (!ship.isValid()) continue;
    RevertRecord* record = ship.get<RevertRecord>();
    if (!record) continue;
    const RevertExpiry& expiry = revertExpiry(ship.getFaction().value_or(""));
    double chance = 0;
    if (record->taunt_may_expire) {
      chance = expiry.after_taunt;
    } else if (record->amenability_may_expire) {
      chance = expiry.after_plea + 5 * def_.enemy_health(ship);
    }
    const double roll = env_.random(1, 100);
    if (roll >= chance) continue;
    revertOrders(ship, *record);
    if (record->original_faction) ship.setFaction(*record->original_faction);
    record->taunt_may_expire = false;
    record->amenability_may_expire = false;
  }
}

void OrderReversion::checkContinuum(double delta) {
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> ship = env_.getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    const Entity p = *ship;
    ContinuumRecord& record = def_.continuum(p);
    if (!record.continuum_target) {
      resetContinuum(p);
      continue;
    }
    if (!record.continuum_timer) record.continuum_timer = delta + kCountdown;
    *record.continuum_timer -= delta;
    if (*record.continuum_timer >= 0) {
      const std::string text = format(env_._("-tabRelay&Operations", "Disruption %i"), *record.continuum_timer);
      if (p.hasPlayerAtPosition("Relay")) {
        record.continuum_timer_display = true;
        p.addCustomInfo("Relay", kRelayKey, text, 1);
      }
      if (p.hasPlayerAtPosition("Operations")) {
        record.continuum_timer_display_ops = true;
        p.addCustomInfo("Operations", kOperationsKey, text, 1);
      }
      continue;
    }
    const Entity initiator = record.continuum_initiator;
    if (initiator.isValid()) {
      for (const std::string_view system : kDisruptedSystems) {
        const double roll = env_.random(1, 100);
        if (roll < 30 + 4 * mission_.difficultyLevel()) p.setSystemHealth(system, (p.getSystemHealth(system) - 1) / 2);
      }
      const Vec2 at = initiator.getPosition().value_or(Vec2{});
      initiator.destroy();
      env_.ExplosionEffect().setPosition(at.x, at.y).setSize(kBlastSize);
    }
    resetContinuum(p);
  }
}

void OrderReversion::resetContinuum(Entity p) {
  ContinuumRecord& record = def_.continuum(p);
  record.continuum_target = false;
  record.continuum_timer.reset();
  record.continuum_initiator = Entity();
  if (record.continuum_timer_display) {
    p.removeCustom(kRelayKey);
    record.continuum_timer_display = false;
  }
  if (record.continuum_timer_display_ops) {
    p.removeCustom(kOperationsKey);
    record.continuum_timer_display_ops = false;
  }
}

}  // namespace tarnholm
