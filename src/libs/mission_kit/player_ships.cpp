#include "libs/mission_kit/player_ships.h"

#include <string>
#include <utility>

#include "api/environment.h"
#include "libs/utils.h"

namespace tarnholm {

PlayerSlots::Iterator::Iterator(const Environment& env, int slot, int last) : env_(&env), slot_(slot), last_(last) {
  settle();
}

PlayerSlots::Iterator& PlayerSlots::Iterator::operator++() {
  ++slot_;
  settle();
  return *this;
}

void PlayerSlots::Iterator::settle() {
  for (; slot_ <= last_; ++slot_) {
    if (const std::optional<Entity> ship = env_->getPlayerShip(slot_)) {
      ship_ = *ship;
      return;
    }
  }
}

std::vector<Entity> slotShips(const Environment& env, int last_slot) {
  std::vector<Entity> ships;
  for (const Entity ship : PlayerSlots(env, last_slot)) ships.push_back(ship);
  return ships;
}

std::optional<Entity> closestPlayerTo(const Environment& env, Entity obj, const ClosestPlayerDef& def) {
  if (!obj.isValid()) return std::nullopt;
  std::optional<Entity> closest;
  double nearest = 0;
  for (const Entity ship : PlayerSlots(env, def.last_slot)) {
    const double d = distance(ship, obj);
    const bool counts = !def.within || d < *def.within;
    if (counts && (!closest || d < nearest)) {
      nearest = d;
      closest = ship;
    }
  }
  return closest;
}

bool availableForComms(Entity ship, const CommsFreeDef& def) {
  if (!def.ended_counts_free && !ship.isCommsInactive()) return false;
  return !(ship.isCommsOpening() || ship.isCommsBeingHailed() || ship.isCommsChatOpen() || ship.isCommsScriptOpen());
}

bool addInventoryButton(const Environment& env, Entity ship, std::function<void()> report,
                        const InventoryButtonDef& def) {
  const bool relay = ship.hasPlayerAtPosition("Relay");
  if (!relay && !ship.hasPlayerAtPosition("Operations")) return false;
  const std::string key = def.one_key ? std::string("inventory_button")
                          : relay     ? "inventory" + ship.getCallSign()
                                      : "inventoryOp" + ship.getCallSign();
  const std::string caption = relay || def.one_key ? env._("inventory-buttonRelay", "Inventory")
                                                   : env._("inventory-buttonOperations", "Inventory");
  ship.addCustomButton(relay ? "Relay" : "Operations", key, caption, std::move(report), def.order);
  return true;
}

}  // namespace tarnholm
