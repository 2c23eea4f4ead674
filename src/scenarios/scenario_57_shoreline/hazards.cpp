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
  movingAsteroidList.clear();
  const std::vector<Entity> ships = slotShips(*this, kSlots);
  for (int attempt = 0; attempt < 30; ++attempt) {
    const double x = random(-kNewSetEdge, kNewSetEdge);
    const double y = random(-kNewSetEdge, kNewSetEdge);
    bool near_ship = false;
    for (const Entity p : ships) {
      const std::optional<Vec2> ship_at = p.getPosition();
      if (distanceDiagnostic && ship_at) print("ship:", ship_at->x, ship_at->y, "point:", x, y);
      if (distance(p, x, y) < 30000) near_ship = true;
    }
    if (near_ship) continue;
    const Entity asteroid = Asteroid().setPosition(x, y);
    DriftCourse& course = *asteroid.getOrCreate<DriftCourse>();
    course.angle = random(0, 360);
    course.travel = random(40, 220);
    course.curve = drawDriftCurve(*this, kDrift, -0.08);
    movingAsteroidList.push_back(asteroid);
  }
  plotA = &Shoreline::moveAsteroids;
}

void Shoreline::moveAsteroids(double) {
  int existing = 0;
  for (const Entity asteroid : movingAsteroidList) {
    if (!asteroid.isValid()) continue;
    ++existing;
    driftAsteroid(*this, asteroid, *asteroid.getOrCreate<DriftCourse>(), kDrift);
  }
  if (existing == 0) setMovingAsteroids();
}

}  // namespace tarnholm
