// Coolant nebulae drain a ship's coolant or let its engineers gather more, and three small types
// get buttons that switch automatic cooling on and off.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kNebulaReach = 5000;
constexpr double kPhase = 5;
// Engines suffer only while the ship has this much coolant or more.
constexpr double kEngineRisk = 50;

// The console item under the key the field holds, removed, and the field cleared.
void removeKept(Entity p, std::optional<std::string>& field) {
  if (!field) return;
  p.removeCustom(*field);
  field.reset();
}

// The seconds of a phase left, shown as a whole number.
int shownSeconds(double timer, double delta) { return static_cast<int>(std::ceil(timer - delta)); }

}  // namespace

void RavidavuRedodi::coolantEngineRoll(Entity p) {
  if (p.getMaxCoolant() <= kEngineRisk) return;
  const double roll = random(1, 100);
  if (roll > 13) return;
  const int engine = irandom(1, 3);
  const auto weaken = [&](std::string_view system) {
    p.setSystemHealth(system, p.getSystemHealth(system) * adverseEffect);
  };
  if (engine == 1) weaken("impulse");
  if (engine == 2 && p.hasWarpDrive()) weaken("warp");
  if (engine == 3 && p.hasJumpDrive()) weaken("jumpdrive");
}

void RavidavuRedodi::coolantNebulae(Entity p, double delta) {
  PlayerFields& fields = fieldsOf(p);
  bool gathering = false;
  for (const Entity nebula : coolant_nebula) {
    if (!nebula.isValid() || distance(nebula, p) >= kNebulaReach) continue;
    const auto* kind = nebula.get<CoolantFields>();
    if (!kind) continue;
    if (kind->lose) {
      p.setMaxCoolant(p.getMaxCoolant() * coolant_loss);
      coolantEngineRoll(p);
    }
    if (kind->gain) gathering = true;
  }
  if (gathering) {
    if (fields.get_coolant) {
      if (fields.coolant_trigger) updateCoolantGivenPlayer(p, delta);
      return;
    }
    const auto offer = [&](std::string_view console, std::string_view key, std::string_view context,
                           std::optional<std::string>& field) {
      if (!p.hasPlayerAtPosition(console)) return;
      p.addCustomButton(console, key, _(context, "Get Coolant"), [this, p] { getCoolantGivenPlayer(p); });
      field = std::string(key);
      fields.get_coolant = true;
    };
    offer("Engineering", "get_coolant_button", "coolant-buttonEngineer", fields.get_coolant_button);
    offer("Engineering+", "get_coolant_button_plus", "coolant-buttonEngineer+", fields.get_coolant_button_plus);
    return;
  }
  fields.get_coolant = false;
  fields.coolant_trigger = false;
  fields.configure_coolant_timer.reset();
  fields.deploy_coolant_timer.reset();
  if (p.hasPlayerAtPosition("Engineering")) {
    removeKept(p, fields.get_coolant_button);
    removeKept(p, fields.gather_coolant);
  }
  if (p.hasPlayerAtPosition("Engineering+")) {
    removeKept(p, fields.get_coolant_button_plus);
    removeKept(p, fields.gather_coolant_plus);
  }
}

void RavidavuRedodi::getCoolantGivenPlayer(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (p.hasPlayerAtPosition("Engineering")) removeKept(p, fields.get_coolant_button);
  if (p.hasPlayerAtPosition("Engineering+")) removeKept(p, fields.get_coolant_button_plus);
  fields.coolant_trigger = true;
}

void RavidavuRedodi::updateCoolantGivenPlayer(Entity p, double delta) {
  PlayerFields& fields = fieldsOf(p);
  if (!fields.configure_coolant_timer) fields.configure_coolant_timer = delta + kPhase;
  *fields.configure_coolant_timer -= delta;
  if (*fields.configure_coolant_timer >= 0) {
    gather_coolant_status = format(_("coolant-tabEngineer", "Configuring Collectors %i"),
                                   shownSeconds(*fields.configure_coolant_timer, delta));
  } else {
    if (!fields.deploy_coolant_timer) fields.deploy_coolant_timer = delta + kPhase;
    *fields.deploy_coolant_timer -= delta;
    if (*fields.deploy_coolant_timer >= 0) {
      gather_coolant_status = format(_("coolant-tabEngineer", "Deploying Collectors %i"),
                                     shownSeconds(*fields.deploy_coolant_timer, delta));
    } else {
      gather_coolant_status = _("coolant-tabEngineer", "Gathering Coolant");
      p.setMaxCoolant(p.getMaxCoolant() + coolant_gain);
      coolantEngineRoll(p);
    }
  }
  if (p.hasPlayerAtPosition("Engineering")) {
    fields.gather_coolant = "gather_coolant";
    p.addCustomInfo("Engineering", "gather_coolant", gather_coolant_status);
  }
  if (p.hasPlayerAtPosition("Engineering+")) {
    fields.gather_coolant_plus = "gather_coolant_plus";
    p.addCustomInfo("Engineering+", "gather_coolant_plus", gather_coolant_status);
  }
}

void RavidavuRedodi::autoCoolant(double) {
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid()) continue;
    PlayerFields& fields = fieldsOf(p);
    if (!fields.autoCoolant || fields.autoCoolButton) continue;
    const std::string call_sign = p.getCallSign();
    const auto setCooling = [p](bool automatic) {
      p.setAutoCoolant(automatic);
      p.commandSetAutoRepair(automatic);
      fieldsOf(p).autoCoolant = automatic;
    };
    const auto place = [&](std::string_view console, std::string_view suffix, std::string_view context) {
      p.addCustomButton(console, "enableAutoCool" + std::string(suffix) + call_sign, _(context, "Auto cool"),
                        [setCooling] { setCooling(true); });
      p.addCustomButton(console, "disableAutoCool" + std::string(suffix) + call_sign, _(context, "Manual cool"),
                        [setCooling] { setCooling(false); });
      fields.autoCoolButton = true;
    };
    if (p.hasPlayerAtPosition("Engineering")) place("Engineering", "", "coolant-buttonEngineer");
    if (p.hasPlayerAtPosition("Engineering+") && !fields.autoCoolButton) {
      place("Engineering+", "Plus", "coolant-buttonEngineer+");
    }
  }
}

}  // namespace tarnholm
