// Coolant nebulae drain a ship's coolant or let its engineers gather more, and three small types
// get buttons that switch automatic cooling on and off.
#include "libs/mission_kit/coolant_gathering.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kNebulaReach = 5000;
// Engines suffer only while the ship has this much coolant or more.
constexpr double kEngineRisk = 50;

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
    if (gatherCoolantTick(*this, p, fields.coolant, delta, coolant_gain, [this, p] { getCoolantGivenPlayer(p); })) {
      coolantEngineRoll(p);
    }
    return;
  }
  leaveCoolantNebulae(p, fields.coolant);
}

void RavidavuRedodi::getCoolantGivenPlayer(Entity p) { pressGetCoolant(p, fieldsOf(p).coolant); }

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
