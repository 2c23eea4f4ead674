// Battle damage that a player ship's crew suffers: a lost capability, or a damaged reactor
// coolant pump that the pump buttons can mend.
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

CrewHealthDef BorderWar::crewHealthDef() {
  // Only a pump still at its normal rate can be damaged.
  const auto pump_whole = [](Entity p) {
    const std::optional<Map<double>>& normal = fieldsOf(p).normal_coolant_rate;
    return normal && normal->contains("reactor") &&
           p.getSystemCoolantRate("reactor") >= normal->find("reactor")->second;
  };
  return {.ships = [this] { return getActivePlayerShips(); },
          .record = [](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
          .percent_roll = true,
          .features_only = true,
          .extra_fate = {.possible = pump_whole, .befall = [this](Entity p) { damageReactorPump(p); }}};
}

void BorderWar::damageReactorPump(Entity p) {
  p.setSystemCoolantRate("reactor", p.getSystemCoolantRate("reactor") / 2);
  resetCoolantPumpButtons(p);
  for (const Console& console : engineeringGroup()) {
    if (!p.hasPlayerAtPosition(console.position)) continue;
    p.addCustomMessage(console.position, std::string("coolant_pump_damaged_message") + std::string(console.suffix),
                       _(std::string("coolant-msg") + std::string(console.context),
                         "Reactor coolant pump has been damaged"));
  }
}

}  // namespace tarnholm
