// The Dizede base: its defence platforms circle it, and destroying it before the second device
// leaves wins the game.
#include <cmath>

#include "libs/mission_kit/bearings.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kPlatformOrbit = 3000;

}  // namespace

void ZezezoviraRud::nemesisDefenseOrbit(double delta) {
  for (std::size_t i = 0; i < nemesis_defense.size(); ++i) {
    const Entity platform = nemesis_defense[i];
    if (!platform.isValid()) {
      // The platforms after a lost one keep their place until the next tick.
      nemesis_defense[i] = nemesis_defense.back();
      nemesis_defense.pop_back();
      return;
    }
    double& angle = platform.getOrCreate<nova::PlatformFields>()->angle;
    angle = std::fmod(angle + delta, 360);
    const Vec2 at = Vec2{nemesis_x, nemesis_y} + vectorFromAngleNorth(angle, kPlatformOrbit);
    platform.setPosition(at.x, at.y);
  }
}

void ZezezoviraRud::nemesisDestroyed() {
  if (getScenarioTime() <= nova_delay || final_nova_artifact_created) return;
  if (nemesis_station.isValid()) return;
  globalMessage(
      _("msgMainscreen", "You destroyed the Dizede research station before they deployed their nova fireworks device"));
  victory(player_faction);
}

}  // namespace tarnholm
