#include "libs/mission_kit/ordnance_restock.h"

#include <cmath>
#include <string>

#include "api/environment.h"

namespace tarnholm {

namespace {

// The page after a load: full, or short of it by some missiles (then with the note) or by one.
std::string loadedPage(Environment& env, Entity ship, std::string_view weapon, int capacity, bool one,
                       std::string_view note) {
  if (ship.getWeaponStorage(weapon) == capacity) return env._("ammo-comms", "You are fully loaded and ready to explode things.");
  if (one) return env._("ammo-comms", "We generously resupplied you with one weapon charge.\nPut it to good use.");
  return env._("ammo-comms", "We generously resupplied you with some weapon charges.\nPut them to good use.") + std::string(note);
}

// One missile more, whatever the load would have paid for.
void restockOne(Environment& env, Entity ship, const std::string& weapon, int capacity, const OrdnanceRestockDef& def) {
  if (!ship.takeReputationPoints(def.price)) {
    env.setCommsMessage(env._("needRep-comms", "Not enough reputation."));
    return;
  }
  ship.setWeaponStorage(weapon, ship.getWeaponStorage(weapon) + 1);
  env.setCommsMessage(loadedPage(env, ship, weapon, capacity, !def.one_reads_as_load, {}));
  if (def.back_after_one) def.back();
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
    env.setCommsMessage((weapon == "Nuke" ? env._("ammo-comms", "All nukes are charged and primed for destruction.")
                                          : env._("ammo-comms", "Sorry, sir, but you are as fully stocked as I can allow.")) +
                        def.note);
    def.back();
    return;
  }
  const double load_price = static_cast<double>(def.price) * count;
  const double points = ship.getReputationPoints().value_or(0);
  if (def.one_when_short && points <= load_price) {
    if (points > def.price) {
      env.setCommsMessage(env._(def.short_context, "You can't afford as much as I'd like to give you"));
      env.addCommsReply(env._(def.one_context, "Get just one"),
                        [&env, weapon = std::string(weapon), capacity, def](Entity source, Entity) {
                          restockOne(env, source, weapon, capacity, def);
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
  env.setCommsMessage(loadedPage(env, ship, weapon, capacity, false, def.note));
  def.back();
}

}  // namespace tarnholm
