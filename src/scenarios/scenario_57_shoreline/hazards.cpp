// The moving hazards, a black hole roaming its box and asteroids drifting across the map on
// bending courses, and the arcs that lay objects and asteroid belts.
#include <cmath>

#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/drifting_asteroids.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

// The black hole's box and the drifting asteroids' field.
constexpr double kBoxLoX = 67000;
constexpr double kBoxHiX = 90000;
constexpr double kBoxLoY = -21000;
constexpr double kBoxHiY = 40000;
constexpr double kFieldEdge = 150000;
constexpr double kNewSetEdge = 100000;
// Half the courses run straight; one that comes back in curves on a low roll.
constexpr DriftRule kDrift{.bound = kFieldEdge, .reentry = kNewSetEdge, .reentry_curves_below = true};
// No drifting asteroid starts within this of a player ship.
constexpr double kShipClearance = 30000;

}  // namespace

std::vector<Entity> Shoreline::createRandomAlongArc(const ObjectFactory& object_type, double amount, double x,
                                                    double y, double distance, double startArc,
                                                    double endArcClockwise, double randomize) {
  return tarnholm::createRandomAlongArc(*this, object_type, amount, x, y, distance, startArc, endArcClockwise, randomize,
                                        false);
}

void Shoreline::createRandomAsteroidAlongArc(double amount, double x, double y, double distance, double startArc,
                                             double endArcClockwise, double randomize) {
  terrain.createRandomAsteroidAlongArc(amount, {x, y}, distance, startArc, endArcClockwise, randomize);
}

void Shoreline::moveBlackHole(double) {
  const std::optional<Vec2> at = grawp.getPosition();
  if (!at) return;
  shoreline::DriftFields& drift = orScratch(grawp.getOrCreate<shoreline::DriftFields>());
  const bool outside = at->x < kBoxLoX || at->x > kBoxHiX || at->y < kBoxLoY || at->y > kBoxHiY;
  if (!outside) {
    const Vec2 step = *at + vectorFromAngle(drift.angle, drift.travel);
    grawp.setPosition(step.x, step.y);
    return;
  }
  // Later tests overwrite earlier ones, so at a corner the y rule wins.
  if (at->x < kBoxLoX) drift.angle = 270 + random(0, 180);
  if (at->x > kBoxHiX) drift.angle = random(90, 270);
  if (at->y < kBoxLoY) drift.angle = random(0, 180);
  if (at->y > kBoxHiY) drift.angle = random(180, 360);
  const Vec2 step = *at + vectorFromAngle(drift.angle, drift.travel + 20);
  grawp.setPosition(step.x, step.y);
  drift.travel = random(1, 5 + difficulty);
}

void Shoreline::setMovingAsteroids() {
  const std::vector<Entity> ships = slotShips(*this, kSlots);
  const auto clear_of_ships = [&](Vec2 at) {
    bool near_ship = false;
    for (const Entity p : ships) {
      const std::optional<Vec2> ship_at = p.getPosition();
      if (distanceDiagnostic && ship_at) print("ship:", ship_at->x, ship_at->y, "point:", at.x, at.y);
      if (distance(p, at.x, at.y) < kShipClearance) near_ship = true;
    }
    return !near_ship;
  };
  movingAsteroidList = makeDriftField(*this, {.rule = kDrift, .spread = kNewSetEdge, .clear = clear_of_ships});
  plotA = &Shoreline::moveAsteroids;
}

void Shoreline::moveAsteroids(double) {
  if (!driftField(*this, movingAsteroidList, kDrift)) setMovingAsteroids();
}

}  // namespace tarnholm
