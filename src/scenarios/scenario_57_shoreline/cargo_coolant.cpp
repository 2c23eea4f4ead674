// Two services for the player ships on every tick: an Inventory button once a ship carries goods,
// and the nebulae that drain coolant or, after a ten-second set-up, give it.
#include "host/format.h"
#include "libs/mission_kit/coolant_gathering.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr double kCoolantReach = 5000;

}  // namespace

std::function<void()> Shoreline::forSlot(int slot, void (Shoreline::*action)(Entity)) {
  // The button acts on whatever ship holds the slot when it is pressed.
  return [this, slot, action] {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (ship && ship->isValid()) (this->*action)(*ship);
  };
}

void Shoreline::cargoInventory(double) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Entity> found = getPlayerShip(slot);
    if (!found || !found->isValid()) continue;
    const Entity p = *found;
    shoreline::PlayerFields& f = fieldsOf(p);
    if (p.isCommsInactive()) f.interaction.clear();
    bool carrying = false;
    if (f.goods) {
      for (const auto& [good, count] : *f.goods) carrying = carrying || count > 0;
    }
    if (!carrying) continue;
    if (!f.inventoryButton && addInventoryButton(*this, p, forSlot(slot, &Shoreline::cargoInventoryGivenShip))) {
      f.inventoryButton = true;
    }
  }
}

void Shoreline::cargoInventoryGivenShip(Entity p) {
  const shoreline::PlayerFields& f = fieldsOf(p);
  p.addToShipLog(format(_("inventory-shipLog", "%s Current cargo:"), p.getCallSign()), "Yellow");
  bool any = false;
  if (f.goods) {
    for (const auto& [good, count] : *f.goods) {
      if (count <= 0) continue;
      any = true;
      p.addToShipLog(format(_("inventory-shipLog", "     %s: %i"), good, count), "Yellow");
    }
  }
  if (!any) p.addToShipLog(_("inventory-shipLog", "     Empty\n"), "Yellow");
  p.addToShipLog(format(_("inventory-shipLog", "Available space: %i"), f.cargo.value_or(0)), "Yellow");
}

void Shoreline::coolantNebulae(double delta) {
  for (int slot = 1; slot <= 8; ++slot) {
    const std::optional<Entity> found = getPlayerShip(slot);
    if (!found || !found->isValid()) continue;
    const Entity p = *found;
    shoreline::PlayerFields& f = fieldsOf(p);
    bool harvesting = false;
    std::optional<std::size_t> gone;
    for (std::size_t i = 0; i < coolant_nebula.size(); ++i) {
      const Entity nebula = coolant_nebula[i];
      if (!nebula.isValid()) {
        gone = i;
        continue;
      }
      if (distance(p, nebula) >= kCoolantReach) continue;
      const shoreline::NebulaFields& kind = orScratch(nebula.getOrCreate<shoreline::NebulaFields>());
      if (kind.lose) p.setMaxCoolant(p.getMaxCoolant() * coolant_loss);
      if (kind.gain) harvesting = true;
    }
    if (gone) coolant_nebula.erase(coolant_nebula.begin() + static_cast<std::ptrdiff_t>(*gone));
    if (harvesting) {
      gatherCoolantTick(*this, p, f.coolant, delta, coolant_gain, forSlot(slot, &Shoreline::getCoolantGivenPlayer));
    } else {
      leaveCoolantNebulae(p, f.coolant);
    }
  }
}

void Shoreline::getCoolantGivenPlayer(Entity p) { pressGetCoolant(p, fieldsOf(p).coolant); }

}  // namespace tarnholm
