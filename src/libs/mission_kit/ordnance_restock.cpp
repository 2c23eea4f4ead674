#include "libs/mission_kit/ordnance_restock.h"

#include <cmath>

#include "api/environment.h"

namespace tarnholm {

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
  if (!ship.takeReputationPoints(static_cast<double>(def.price) * count)) {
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
