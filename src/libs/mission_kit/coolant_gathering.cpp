#include "libs/mission_kit/coolant_gathering.h"

#include <cmath>

#include "api/environment.h"
#include "host/format.h"

namespace tarnholm {

namespace {

constexpr double kPhase = 5;

// The console item under the key the field holds, removed, and the field cleared.
void removeKept(Entity p, std::optional<std::string>& field) {
  if (!field) return;
  p.removeCustom(*field);
  field.reset();
}

// One set-up phase: its timer starts at the tick's seconds plus five and counts down; true while
// it runs, with the seconds left shown.
bool phaseRuns(Environment& env, std::optional<double>& timer, double delta, std::string_view text,
               std::string& status) {
  if (!timer) timer = delta + kPhase;
  *timer -= delta;
  if (*timer < 0) return false;
  status = format(env._("coolant-tabEngineer", text), std::ceil(*timer - delta));
  return true;
}

}  // namespace

bool gatherCoolantTick(Environment& env, Entity p, CoolantGathering& gathering, double delta, double gain,
                       const std::function<void()>& press) {
  if (!gathering.get_coolant) {
    const auto offer = [&](std::string_view console, std::string_view key, std::string_view context,
                           std::optional<std::string>& field) {
      if (!p.hasPlayerAtPosition(console)) return;
      field = std::string(key);
      p.addCustomButton(console, key, env._(context, "Get Coolant"), press);
      gathering.get_coolant = true;
    };
    offer("Engineering", "get_coolant_button", "coolant-buttonEngineer", gathering.get_coolant_button);
    offer("Engineering+", "get_coolant_button_plus", "coolant-buttonEngineer+", gathering.get_coolant_button_plus);
    return false;
  }
  if (!gathering.coolant_trigger) return false;
  std::string status;
  bool gained = false;
  if (!phaseRuns(env, gathering.configure_coolant_timer, delta, "Configuring Collectors %i", status) &&
      !phaseRuns(env, gathering.deploy_coolant_timer, delta, "Deploying Collectors %i", status)) {
    status = env._("coolant-tabEngineer", "Gathering Coolant");
    p.setMaxCoolant(p.getMaxCoolant() + gain);
    gained = true;
  }
  if (p.hasPlayerAtPosition("Engineering")) {
    gathering.gather_coolant = "gather_coolant";
    p.addCustomInfo("Engineering", "gather_coolant", status);
  }
  if (p.hasPlayerAtPosition("Engineering+")) {
    gathering.gather_coolant_plus = "gather_coolant_plus";
    p.addCustomInfo("Engineering+", "gather_coolant_plus", status);
  }
  return gained;
}

void pressGetCoolant(Entity p, CoolantGathering& gathering) {
  if (p.hasPlayerAtPosition("Engineering")) removeKept(p, gathering.get_coolant_button);
  if (p.hasPlayerAtPosition("Engineering+")) removeKept(p, gathering.get_coolant_button_plus);
  gathering.coolant_trigger = true;
}

void leaveCoolantNebulae(Entity p, CoolantGathering& gathering) {
  gathering.get_coolant = false;
  gathering.coolant_trigger = false;
  gathering.configure_coolant_timer.reset();
  gathering.deploy_coolant_timer.reset();
  if (p.hasPlayerAtPosition("Engineering")) {
    removeKept(p, gathering.get_coolant_button);
    removeKept(p, gathering.gather_coolant);
  }
  if (p.hasPlayerAtPosition("Engineering+")) {
    removeKept(p, gathering.get_coolant_button_plus);
    removeKept(p, gathering.gather_coolant_plus);
  }
}

}  // namespace tarnholm
