// The waves of both sides and the orders of their ships: each ship goes after whoever last
// damaged it, after the ships near the payload, or for the payload itself.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "host/components/all.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_31_payload/payload_escort.h"

namespace tarnholm {

namespace {

// A damaged ship turns on a new attacker only this long after it last did.
constexpr double kAggroGuard = 20.0;
constexpr double kCloseToPayload = 2.5 * PayloadEscort::PayloadDistanceThreshold;
constexpr int kFormationSpread = 1200;

bool exists(std::optional<Entity> ship) { return ship && ship->isValid(); }

std::string adderTemplate(int mark) { return "Adder MK" + std::to_string(mark); }

}  // namespace

bool PayloadEscort::hasOrder(Entity ship, AiOrder order) {
  const auto* ai = ship.get<AiController>();
  return ai && ai->orders == order;
}

// ---- waves --------------------------------------------------------------------------------------

void PayloadEscort::SpawnWave(std::string_view faction) {
  const auto radadir_count = static_cast<int>(RadadirShips.size());
  const auto human_count = static_cast<int>(HumanShips.size());
  const int queen = irandom(1, WaveSize);
  int radadir_share = faction == "Radadir" || faction == "Both" ? WaveSize : 0;
  int human_share = faction == "Diver Uvud" || faction == "Both" ? WaveSize : 0;
  if (faction == "Both") {
    if (radadir_count > human_count) radadir_share = WaveSize - (radadir_count - human_count);
    if (human_count > radadir_count) human_share = WaveSize - (human_count - radadir_count);
  }

  const Vec2 radadir_home = RadadirStation.getPosition().value_or(Vec2{});
  const Vec2 human_home = FactionStation.getPosition().value_or(Vec2{});
  const double across = PayloadShip.getRotation().value_or(0) + 90;
  for (int i = 1; i <= WaveSize; ++i) {
    // Each side's ships line up alternately on either side of its station.
    const double offset = i % 2 == 1 ? i * 1000.0 : -i * 1000.0;
    if (radadir_share > 0) {
      --radadir_share;
      const std::string name = i == queen && WaveSize > 1 ? std::string("Phobos M3") : adderTemplate(irandom(3, 8));
      const Vec2 at = radadir_home + vectorFromAngle(across, offset);
      const Entity ship = CpuShip()
                              .setTemplate(name)
                              .setFaction("Radadir")
                              .setPosition(at.x, at.y)
                              .setWarpDrive(true)
                              .setWeaponStorage("Homing", 4)
                              .setWeaponStorage("HVLI", 4)
                              .setWeaponStorage("Nuke", 0)
                              .setWeaponStorage("Mine", 0)
                              .setWeaponStorage("EMP", 0);
      ship.onTakingDamage([this](Entity self, Entity instigator) { OnDamaged(self, instigator); });
      RadadirShips.push_back(ship);
    }
    if (human_share > 0) {
      --human_share;
      const Vec2 at = human_home + vectorFromAngle(across, -offset);
      const Entity ship = CpuShip()
                              .setTemplate(adderTemplate(irandom(3, 8)))
                              .setFaction("Diver Uvud")
                              .setPosition(at.x, at.y)
                              .setWarpDrive(true)
                              .setScannedByFaction("Diver Uvud", true);
      ship.onTakingDamage([this](Entity self, Entity instigator) { OnDamaged(self, instigator); });
      HumanShips.push_back(ship);
    }
  }
  WaveSize = std::min(WaveSize + 1, Resistance.maxWaveSize);
}

void PayloadEscort::HandleNPCWaves(double delta) {
  WaveTimer -= delta;
  const double r = std::strtod(setting("WaveRandomNess").c_str(), nullptr);
  const auto jittered = [&](double t) {
    if (!(r > 0)) return t;
    const int low = static_cast<int>(std::floor(-t * r));
    const int high = static_cast<int>(std::floor(t * r));
    return t + irandom(low, high);
  };
  if (payload.controlledBy == "Diver Uvud" && payload.LastControlledBy != "Diver Uvud") {
    WaveTimer = std::max(WaveTimer, jittered(Resistance.turnoverWaveDelay));
  }
  payload.LastControlledBy = payload.controlledBy;
  if (RadadirShips.empty() && !payload.controlledBy) {
    WaveTimer = std::min(WaveTimer, jittered(Resistance.idleWaveDelay));
  }
  const bool wave_may_come = payload.controlledBy || RadadirShips.empty();

  if (settingIs("WaveTimer", "Enabled")) {
    const std::string seconds = std::to_string(static_cast<long long>(std::floor(WaveTimer)));
    const std::string shown = _("wave-timer", "Next wave:") + (wave_may_come ? " " + seconds + "s" : " --");
    Player.addCustomInfo("Science", "wavetimer_sci", shown).addCustomInfo("Operations", "wavetimer_ops", shown);
  }

  if (WaveTimer > 0) return;
  if (wave_may_come) {
    SpawnWave("Both");
    const auto left = static_cast<int>(Pickups.artifacts.size());
    if (left > 0) Pickups.hintIndex = Pickups.hintIndex % left + 1;
  }
  WaveTimer = Resistance.waveInterval;
}

// ---- orders -------------------------------------------------------------------------------------

void PayloadEscort::HandleNPCs(double delta) {
  CleanShipLists();
  if (!exists(ClosestEnemies.Radadir.ship) || !exists(ClosestEnemies.DiverUvud.ship)) UpdateClosestEnemies(delta);
  IssueOrders(RadadirShips, HumanShips, ClosestEnemies.DiverUvud.ship);
  IssueOrders(HumanShips, RadadirShips, ClosestEnemies.Radadir.ship);
}

void PayloadEscort::UpdateClosestEnemies(double delta) {
  ClosestEnemies.Timer -= delta;
  if (ClosestEnemies.Timer > 0) return;
  ClosestEnemies.Timer = ClosestEnemies.Interval;
  const auto nearest = [this](const std::vector<Entity>& ships) {
    ClosestShip closest;
    for (const Entity& ship : ships) {
      if (!ship.isValid()) continue;
      const double d = distance(ship, PayloadShip);
      if (d < closest.distance) closest = {ship, d};
    }
    return closest;
  };
  ClosestEnemies.Radadir = nearest(RadadirShips);
  ClosestEnemies.DiverUvud = nearest(HumanShips);
}

void PayloadEscort::IssueOrders(const std::vector<Entity>& shipList, const std::vector<Entity>& oppShipList,
                                std::optional<Entity> closestEnemy) {
  for (const Entity& ship : shipList) {
    const auto* ai = ship.get<AiController>();
    // Roaming, or an order of the GM's: the host's own behaviour steers the ship.
    if (!ai || (ai->orders != AiOrder::Attack && ai->orders != AiOrder::FlyFormation && ai->orders != AiOrder::Idle)) {
      continue;
    }
    if (ai->orders == AiOrder::Attack && !ai->order_target.isValid()) ship.orderIdle();
    const auto* fields = ship.get<WaveShipFields>();
    if (fields && fields->aggroTarget != Entity()) {
      OrdersAggro(ship, closestEnemy, oppShipList);
    } else if (distance(ship, PayloadShip) < kCloseToPayload) {
      OrdersCloseToPayload(ship, closestEnemy, oppShipList);
    } else if (!payload.controlledBy) {
      OrdersContestedPayload(ship, closestEnemy, oppShipList);
    } else if (payload.controlledBy == ship.getFaction()) {
      SafeOrder(ship, PayloadShip, AiOrder::FlyFormation);
    } else {
      OrdersNotInControl(ship, closestEnemy, oppShipList);
    }
  }
}

void PayloadEscort::OrdersAggro(Entity ship, std::optional<Entity>, const std::vector<Entity>& oppShipList) {
  WaveShipFields& fields = *ship.getOrCreate<WaveShipFields>();
  if (SafeOrder(ship, fields.aggroTarget, AiOrder::Attack)) return;
  fields.aggroTarget = Entity();
  if (!SafeAttackRandom(ship, oppShipList)) SafeOrder(ship, PayloadShip, AiOrder::FlyFormation);
}

void PayloadEscort::OrdersCloseToPayload(Entity ship, std::optional<Entity> closestEnemy, const std::vector<Entity>&) {
  if (ship.getFaction() != Player.getFaction() && distance(Player, PayloadShip) < kCloseToPayload) {
    SafeOrder(ship, Player, AiOrder::Attack);
  } else if (exists(closestEnemy) && distance(*closestEnemy, PayloadShip) < kCloseToPayload) {
    SafeOrder(ship, closestEnemy, AiOrder::Attack);
  } else {
    SafeOrder(ship, PayloadShip, AiOrder::FlyFormation);
  }
}

void PayloadEscort::OrdersContestedPayload(Entity ship, std::optional<Entity> closestEnemy,
                                           const std::vector<Entity>& oppShipList) {
  if (ship.getFaction() != Player.getFaction() && distance(Player, PayloadShip) < kCloseToPayload) {
    SafeOrder(ship, Player, AiOrder::Attack);
  } else if (exists(closestEnemy) && distance(ship, PayloadShip) < distance(*closestEnemy, PayloadShip)) {
    SafeOrder(ship, PayloadShip, AiOrder::FlyFormation);
  } else if (!SafeAttackRandom(ship, oppShipList)) {
    SafeOrder(ship, PayloadShip, AiOrder::FlyFormation);
  }
}

void PayloadEscort::OrdersNotInControl(Entity ship, std::optional<Entity> closestEnemy,
                                       const std::vector<Entity>& oppShipList) {
  if (SafeOrder(ship, closestEnemy, AiOrder::Attack)) return;
  if (!SafeAttackRandom(ship, oppShipList)) SafeOrder(ship, PayloadShip, AiOrder::FlyFormation);
}

bool PayloadEscort::SafeOrder(Entity ship, std::optional<Entity> target, AiOrder order) {
  if (!ship.isValid() || !exists(target)) return false;
  const auto* ai = ship.get<AiController>();
  if (!ai) return false;
  if (ai->orders == order && ai->order_target == *target) return true;
  if (order == AiOrder::Attack) {
    // A running attack on a living ship is never redirected here.
    if (ai->orders != AiOrder::Attack) ship.orderAttack(*target);
    return true;
  }
  const int x = irandom(-kFormationSpread, kFormationSpread);
  const int y = irandom(-kFormationSpread, kFormationSpread);
  ship.orderFlyFormation(*target, x, y);
  return true;
}

bool PayloadEscort::SafeAttackRandom(Entity ship, const std::vector<Entity>& shipList) {
  if (shipList.empty()) return false;
  const int pick = irandom(1, static_cast<int>(shipList.size()));
  return SafeOrder(ship, shipList[static_cast<std::size_t>(pick - 1)], AiOrder::Attack);
}

void PayloadEscort::OnDamaged(Entity self, Entity instigator) {
  if (!instigator.isValid()) return;
  const auto mine = self.getFaction();
  const auto theirs = instigator.getFaction();
  const bool at_war = (mine == "Diver Uvud" && theirs == "Radadir") || (mine == "Radadir" && theirs == "Diver Uvud");
  if (!at_war) return;
  WaveShipFields& fields = *self.getOrCreate<WaveShipFields>();
  const double now = getScenarioTime();
  if (fields.lastAggroSwitch && now - *fields.lastAggroSwitch <= kAggroGuard) return;
  fields.aggroTarget = instigator;
  fields.lastAggroSwitch = now;
  self.orderAttack(instigator);
}

void PayloadEscort::CleanShipLists() {
  removeInvalid(RadadirShips);
  removeInvalid(HumanShips);
}

}  // namespace tarnholm
