// Battle damage that a player ship's crew suffers: a lost capability, or a damaged reactor
// coolant pump that the pump buttons can mend.
#include <functional>
#include <vector>

#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

void BorderWar::crewFate(Entity p, double fatalityChance) {
  const double roll = random(1, 100);
  if (roll >= fatalityChance) return;
  // Only what the ship still has can be lost.
  std::vector<std::function<void()>> fates;
  if (p.getCanLaunchProbe()) fates.emplace_back([p] { p.setCanLaunchProbe(false); });
  if (p.getCanHack()) fates.emplace_back([p] { p.setCanHack(false); });
  if (p.getCanScan()) fates.emplace_back([p] { p.setCanScan(false); });
  if (p.getCanCombatManeuver()) fates.emplace_back([p] { p.setCanCombatManeuver(false); });
  const std::optional<Map<double>>& normal = fieldsOf(p).normal_coolant_rate;
  if (normal && normal->contains("reactor") && p.getSystemCoolantRate("reactor") >= normal->find("reactor")->second) {
    fates.emplace_back([this, p] {
      p.setSystemCoolantRate("reactor", p.getSystemCoolantRate("reactor") / 2);
      resetCoolantPumpButtons(p);
      for (const Console& console : engineeringGroup()) {
        if (!p.hasPlayerAtPosition(console.position)) continue;
        p.addCustomMessage(console.position, std::string("coolant_pump_damaged_message") + std::string(console.suffix),
                           _(std::string("coolant-msg") + std::string(console.context),
                             "Reactor coolant pump has been damaged"));
      }
    });
  }
  if (fates.empty()) return;
  pickFrom(*this, fates)();
}

}  // namespace tarnholm
