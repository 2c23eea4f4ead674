// Two services for the player ships on every tick: an Inventory button once a ship carries goods,
// and the nebulae that drain coolant or, after a ten-second set-up, give it.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr double kCoolantReach = 5000;
constexpr double kSetUpPhase = 5;

}  // namespace

std::function<void()> Shoreline::forSlot(int slot, void (Shoreline::*action)(Entity)) {
  // The button acts on whatever ship holds the slot when it is pressed.
  return [this, slot, action] {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (ship && ship->isValid()) (this->*action)(*ship);
  };
}

void Shoreline::cargoInventory(double) {
  for (int slot = 1; slot <= 8; ++slot) {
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
    if (p.hasPlayerAtPosition("Relay") && !f.inventoryButton) {
      p.addCustomButton("Relay", "inventory" + p.getCallSign(), _("inventory-buttonRelay", "Inventory"),
                        forSlot(slot, &Shoreline::cargoInventoryGivenShip));
      f.inventoryButton = true;
    }
    if (p.hasPlayerAtPosition("Operations") && !f.inventoryButton) {
      p.addCustomButton("Operations", "inventoryOp" + p.getCallSign(), _("inventory-buttonOperations", "Inventory"),
                        forSlot(slot, &Shoreline::cargoInventoryGivenShip));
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
      if (f.get_coolant) {
        if (f.coolant_trigger) updateCoolantGivenPlayer(p, delta);
        continue;
      }
      if (p.hasPlayerAtPosition("Engineering")) {
        f.get_coolant_button = "get_coolant_button";
        p.addCustomButton("Engineering", *f.get_coolant_button, _("coolant-buttonEngineer", "Get Coolant"),
                          forSlot(slot, &Shoreline::getCoolantGivenPlayer));
        f.get_coolant = true;
      }
      if (p.hasPlayerAtPosition("Engineering+")) {
        f.get_coolant_button_plus = "get_coolant_button_plus";
        p.addCustomButton("Engineering+", *f.get_coolant_button_plus, _("coolant-buttonEngineer+", "Get Coolant"),
                          forSlot(slot, &Shoreline::getCoolantGivenPlayer));
        f.get_coolant = true;
      }
      continue;
    }
    f.get_coolant = false;
    f.coolant_trigger = false;
    f.configure_coolant_timer.reset();
    f.deploy_coolant_timer.reset();
    const auto takeDown = [&p](std::optional<std::string>& button, std::optional<std::string>& line) {
      for (std::optional<std::string>* key : {&button, &line}) {
        if (*key) p.removeCustom(**key);
        key->reset();
      }
    };
    if (p.hasPlayerAtPosition("Engineering")) takeDown(f.get_coolant_button, f.gather_coolant);
    if (p.hasPlayerAtPosition("Engineering+")) takeDown(f.get_coolant_button_plus, f.gather_coolant_plus);
  }
}

void Shoreline::getCoolantGivenPlayer(Entity p) {
  shoreline::PlayerFields& f = fieldsOf(p);
  if (p.hasPlayerAtPosition("Engineering") && f.get_coolant_button) {
    p.removeCustom(*f.get_coolant_button);
    f.get_coolant_button.reset();
  }
  if (p.hasPlayerAtPosition("Engineering+") && f.get_coolant_button_plus) {
    p.removeCustom(*f.get_coolant_button_plus);
    f.get_coolant_button_plus.reset();
  }
  f.coolant_trigger = true;
}

void Shoreline::updateCoolantGivenPlayer(Entity p, double delta) {
  shoreline::PlayerFields& f = fieldsOf(p);
  std::string status;
  if (!f.configure_coolant_timer) f.configure_coolant_timer = delta + kSetUpPhase;
  *f.configure_coolant_timer -= delta;
  if (*f.configure_coolant_timer >= 0) {
    status = format(_("coolant-tabEngineer", "Configuring Collectors %i"), std::ceil(*f.configure_coolant_timer - delta));
  } else {
    if (!f.deploy_coolant_timer) f.deploy_coolant_timer = delta + kSetUpPhase;
    *f.deploy_coolant_timer -= delta;
    if (*f.deploy_coolant_timer >= 0) {
      status = format(_("coolant-tabEngineer", "Deploying Collectors %i"), std::ceil(*f.deploy_coolant_timer - delta));
    } else {
      status = _("coolant-tabEngineer", "Gathering Coolant");
      p.setMaxCoolant(p.getMaxCoolant() + coolant_gain);
    }
  }
  if (p.hasPlayerAtPosition("Engineering")) {
    f.gather_coolant = "gather_coolant";
    p.addCustomInfo("Engineering", *f.gather_coolant, status);
  }
  if (p.hasPlayerAtPosition("Engineering+")) {
    f.gather_coolant_plus = "gather_coolant_plus";
    p.addCustomInfo("Engineering+", *f.gather_coolant_plus, status);
  }
}

}  // namespace tarnholm
