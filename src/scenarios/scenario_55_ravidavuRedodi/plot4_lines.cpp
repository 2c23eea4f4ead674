// Plot 4 after the upgrades: the ambush of three groups, then the later lines one by one in a
// drawn order.
#include <algorithm>

#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

constexpr double kAmbushNear = 30000;
constexpr double kAmbushFar = 40000;

}  // namespace

void RavidavuRedodi::delayef4v2(double delta) {
  plot4name = "delayef4v2";
  plot4delay -= delta;
  if (plot4delay >= 0) return;
  const std::optional<Entity> victim = closestPlayerTo(*this, targetEnemyStation);
  if (!victim) return;
  const Vec2 from = victim->getPosition().value_or(Vec2{});
  const std::string faction = targetEnemyStation.getFaction().value_or("Radadir");
  const double danger = dangerValue.value_or(1) / 2;
  const double first = random(0, 360);
  ef4v2.clear();
  for (int group = 0; group < 3; ++group) {
    double angle = first;
    if (group == 1) angle += random(60, 120);
    if (group == 2) angle += random(180, 300);
    const double dist = random(kAmbushNear, kAmbushFar);
    const Vec2 at = from + vectorFromAngle(angle, dist);
    for (const Entity ship : spawnEnemies(at.x, at.y, danger, faction)) {
      ship.orderAttack(*victim);
      ef4v2.push_back(ship);
    }
  }
  plot4 = &RavidavuRedodi::destroyef4v2;
}

void RavidavuRedodi::destroyef4v2(double) {
  plot4name = "destroyef4v2";
  if (std::ranges::none_of(ef4v2, [](Entity ship) { return ship.isValid(); })) choooseNextPlot4line();
}

void RavidavuRedodi::choooseNextPlot4line() {
  plot4reminder.reset();
  const std::optional<Step> next = tableRemoveRandom(*this, plot4choices);
  plot4 = next.value_or(nullptr);
  if (next) plot4delayTimer = random(40, 120);
}

}  // namespace tarnholm
