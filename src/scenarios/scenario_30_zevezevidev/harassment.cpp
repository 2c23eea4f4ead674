// The Dizede harassment that keeps finding the crew: a group 300 s after the last was wiped out.
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// A harasser left further behind than this is put back this far from the crewed ship.
constexpr double kLeftBehind = 240000;
constexpr double kCatchUp = 60000;
// Seconds from a wiped-out group to the next.
constexpr double kHarassmentPause = 300;

}  // namespace

void ZevezeVidev::UpdateHarassment() {
  DefenceFields& defence = Defence_station;
  bool any_left = false;
  for (const Entity& harasser : defence.harass_enemies) {
    if (!harasser.isValid()) continue;
    any_left = true;
    const auto crewed_at = Player.getPosition();
    if (crewed_at && distance(harasser, Player) > kLeftBehind) {
      const Vec2 back = *crewed_at + vectorFromAngle(angleRotation(Player, harasser), kCatchUp);
      harasser.setPosition(back.x, back.y);
    }
    harasser.orderAttack(Player);
  }
  if (!any_left && !defence.harass_timer) defence.harass_timer = getScenarioTime();
  if (defence.harass_timer && getScenarioTime() - *defence.harass_timer > kHarassmentPause) {
    defence.harass_timer.reset();
    SpawnHarrasment();
  }
}

}  // namespace tarnholm
