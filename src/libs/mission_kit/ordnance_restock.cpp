#include "libs/mission_kit/ordnance_restock.h"

#include <cmath>
#include <string>

#include "api/environment.h"

namespace tarnholm {

namespace {

// One missile more, whatever the load would have paid for; no reply after it.
void restockOne(Environment& env, Entity ship, const std::string& weapon, int price, int capacity) {
  if (!ship.takeReputationPoints(price)) {
    env.setCommsMessage(env._("needRep-comms", "Not enough reputation."));
    return;
  }
  ship.setWeaponStorage(weapon, ship.getWeaponStorage(weapon) + 1);
  env.setCommsMessage(ship.getWeaponStorage(weapon) == capacity
                          ? env._("ammo-comms", "You are fully loaded and ready to explode things.")
                          : env._("ammo-comms",
                                  "We generously resupplied you with one weapon charge.\nPut it to good use."));
}

}  // namespace

void refuseOrdnance(Environment& env, std::string_view weapon) {
  if (weapon == "Nuke") {
    env.setCommsMessage(env._("ammo-comms", "We do not deal in weapons of mass destruction."));
  } else if (weapon == "EMP") {
    env.setCommsMessage(env._("ammo-comms", "We do not deal in weapons of mass disruption."));
  } else {
    env.setCommsMessage(env._("ammo-comms", "We do not deal in those weapons."));
  }
}

void restockOrdnance(Environment& env, Entity ship, std::string_view weapon, const OrdnanceRestockDef& def) {
  const int capacity = ship.getWeaponStorageMax(weapon);
  const int stock = ship.getWeaponStorage(weapon);
  const int count = static_cast<int>(std::floor(capacity * def.refill)) - stock;
  if (count <= 0) {
    env.setCommsMessage(weapon == "Nuke"
                            ? env._("ammo-comms", "All nukes are charged and primed for destruction.")
                            : env._("ammo-comms", "Sorry, sir, but you are as fully stocked as I can allow."));
    def.back();
    return;
  }
  const double load_price = static_cast<double>(def.price) * count;
  const double points = ship.getReputationPoints().value_or(0);
  if (def.one_when_short && points <= load_price) {
    if (points > def.price) {
      env.setCommsMessage(env._("ammo-comms", "You can't afford as much as I'd like to give you"));
      env.addCommsReply(env._("needRep-comms", "Get just one"),
                        [&env, weapon = std::string(weapon), price = def.price, capacity](Entity source, Entity) {
                          restockOne(env, source, weapon, price, capacity);
                        });
      def.back();
    } else {
      env.setCommsMessage(env._("needRep-comms", "Not enough reputation."));
    }
    return;
  }
  if (!ship.takeReputationPoints(load_price)) {
    env.setCommsMessage(env._("needRep-comms", "Not enough reputation."));
    return;
  }
  ship.setWeaponStorage(weapon, stock + count);
  env.setCommsMessage(stock + count == capacity
                          ? env._("ammo-comms", "You are fully loaded and ready to explode things.")
                          : env._("ammo-comms",
                                  "We generously resupplied you with some weapon charges.\nPut them to good use."));
  def.back();
}

}  // namespace tarnholm
