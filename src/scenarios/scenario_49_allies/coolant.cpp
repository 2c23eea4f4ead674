// Coolant nebulae: inside a draining one a ship's maximum coolant falls every tick; inside a
// giving one the crew may configure and deploy collectors and then gather coolant.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/coolant_nebulae.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr double kNebulaReach = 5000;
constexpr double kPhase = 5;
constexpr std::string_view kEngineering = "Engineering";
constexpr std::string_view kEngineeringPlus = "Engineering+";

// Removes the console item whose key the field holds, and forgets the key.
void removeItem(Entity p, std::optional<std::string>& key) {
  if (key) p.removeCustom(*key);
  key.reset();
}

}  // namespace

void FactionTerritories::coolantNebulae(double delta) {
  for (const Entity p : getActivePlayerShips()) {
    bool gathering = false;
    for (const Entity nebula : coolant_nebula) {
      if (!nebula.isValid() || distance(p, nebula) >= kNebulaReach) continue;
      const auto* kind = nebula.get<CoolantNebulaFields>();
      if (!kind) continue;
      if (kind->lose) p.setMaxCoolant(p.getMaxCoolant() * coolant_loss);
      if (kind->gain) gathering = true;
    }
    PlayerFields& f = fieldsOf(p);
    if (gathering) {
      if (f.get_coolant) {
        if (f.coolant_trigger) updateCoolantGivenPlayer(p, delta);
        continue;
      }
      f.get_coolant_button = "get_coolant_button";
      p.addCustomButton(kEngineering, *f.get_coolant_button, _("coolant-buttonEngineer", "Get Coolant"),
                        [this, p] { getCoolant(p); });
      f.get_coolant_button_plus = "get_coolant_button_plus";
      p.addCustomButton(kEngineeringPlus, *f.get_coolant_button_plus, _("coolant-buttonEngineer+", "Get Coolant"),
                        [this, p] { getCoolant(p); });
      f.get_coolant = true;
      continue;
    }
    f.get_coolant = false;
    f.coolant_trigger = false;
    f.configure_coolant_timer.reset();
    f.deploy_coolant_timer.reset();
    removeItem(p, f.get_coolant_button);
    removeItem(p, f.get_coolant_button_plus);
    removeItem(p, f.gather_coolant);
    removeItem(p, f.gather_coolant_plus);
  }
}

void FactionTerritories::getCoolant(Entity p) {
  PlayerFields& f = fieldsOf(p);
  removeItem(p, f.get_coolant_button);
  removeItem(p, f.get_coolant_button_plus);
  f.coolant_trigger = true;
}

void FactionTerritories::updateCoolantGivenPlayer(Entity p, double delta) {
  constexpr std::string_view kContext = "coolant-tabEngineer";
  PlayerFields& f = fieldsOf(p);
  // One phase of five seconds; true while it runs, with its status.
  const auto phase = [&](std::optional<double>& timer, std::string_view label, std::string& status) {
    if (!timer) timer = delta + kPhase;
    *timer -= delta;
    if (*timer < 0) return false;
    status = format(_(kContext, label), static_cast<int>(std::ceil(*timer - delta)));
    return true;
  };
  std::string status;
  if (!phase(f.configure_coolant_timer, "Configuring Collectors %i", status) &&
      !phase(f.deploy_coolant_timer, "Deploying Collectors %i", status)) {
    status = _(kContext, "Gathering Coolant");
    p.setMaxCoolant(p.getMaxCoolant() + coolant_gain);
  }
  f.gather_coolant = "gather_coolant";
  p.addCustomInfo(kEngineering, *f.gather_coolant, status);
  f.gather_coolant_plus = "gather_coolant_plus";
  p.addCustomInfo(kEngineeringPlus, *f.gather_coolant_plus, status);
}

}  // namespace tarnholm
