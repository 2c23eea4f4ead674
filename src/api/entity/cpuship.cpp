// CPU ships: creation and AI orders.
#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"

namespace tarnholm {

Entity Environment::CpuShip() {
  const Entity ship = createEntity();
  ship.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  ship.assign(Patch<AiController>()
                  .set(&AiController::new_name, std::string("default"))
                  .set(&AiController::orders, AiOrder::Roaming));
  ship.assign(Patch<ScanStateRecord>().set(&ScanStateRecord::allow_simple_scan, true));
  ship.assign(Patch<Callsign>().set(&Callsign::callsign, generateRandomCallSign()));
  ship.setFaction(default_cpu_ship_faction);
  return ship;
}

namespace {

// Writes an order with the fields it names; the fields it does not name keep the earlier order's
// values. Only a ship with an AI record takes orders.
void giveOrder(Entity ship, Patch<AiController> order) {
  if (ship.has<AiController>()) ship.assign(order);
}

Patch<AiController> order(AiOrder kind) { return Patch<AiController>().set(&AiController::orders, kind); }

Patch<AiController> orderAt(AiOrder kind, double x, double y) {
  return order(kind).set(&AiController::order_target_location, Vec2{x, y});
}

// An empty handle stands for a missing target, which leaves the earlier target in place.
Patch<AiController> orderOn(AiOrder kind, Entity target) {
  Patch<AiController> result = order(kind);
  if (target != Entity()) result.set(&AiController::order_target, target);
  return result;
}

}  // namespace

Entity Entity::setAI(std::string_view ai_name) const {
  giveOrder(*this, Patch<AiController>().set(&AiController::new_name, std::string(ai_name)));
  return *this;
}

Entity Entity::orderIdle() const {
  giveOrder(*this, order(AiOrder::Idle));
  return *this;
}

Entity Entity::orderRoaming() const {
  const auto position = getPosition();
  if (!position) return *this;
  giveOrder(*this, orderAt(AiOrder::Roaming, position->x, position->y));
  return *this;
}

Entity Entity::orderRoamingAt(double x, double y) const {
  giveOrder(*this, orderAt(AiOrder::Roaming, x, y));
  return *this;
}

Entity Entity::orderRetreat(Entity target) const {
  giveOrder(*this, orderOn(AiOrder::Retreat, target));
  return *this;
}

Entity Entity::orderStandGround() const {
  giveOrder(*this, order(AiOrder::StandGround));
  return *this;
}

Entity Entity::orderDefendLocation(double x, double y) const {
  giveOrder(*this, orderAt(AiOrder::DefendLocation, x, y));
  return *this;
}

Entity Entity::orderDefendTarget(Entity target) const {
  giveOrder(*this, orderOn(AiOrder::DefendTarget, target));
  return *this;
}

Entity Entity::orderFlyFormation(Entity target, double offset_x, double offset_y) const {
  giveOrder(*this,
            orderOn(AiOrder::FlyFormation, target).set(&AiController::order_target_location, Vec2{offset_x, offset_y}));
  return *this;
}

Entity Entity::orderFlyTowards(double x, double y) const {
  giveOrder(*this, orderAt(AiOrder::FlyTowards, x, y));
  return *this;
}

Entity Entity::orderFlyTowardsBlind(double x, double y) const {
  giveOrder(*this, orderAt(AiOrder::FlyTowardsBlind, x, y));
  return *this;
}

Entity Entity::orderAttack(Entity target) const {
  giveOrder(*this, orderOn(AiOrder::Attack, target));
  return *this;
}

Entity Entity::orderDock(Entity target) const {
  giveOrder(*this, orderOn(AiOrder::Dock, target));
  return *this;
}

std::optional<std::string> Entity::getOrder() const {
  const auto* ai = get<AiController>();
  if (!ai) return std::nullopt;
  return std::string(displayName(ai->orders));
}

std::optional<Entity> Entity::getOrderTarget() const {
  const auto* ai = get<AiController>();
  if (!ai) return std::nullopt;
  return ai->order_target;
}

std::optional<Vec2> Entity::getOrderTargetLocation() const {
  const auto* ai = get<AiController>();
  if (!ai) return std::nullopt;
  return ai->order_target_location;
}

}  // namespace tarnholm
