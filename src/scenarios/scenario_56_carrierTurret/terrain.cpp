// Asteroids: spots of one collidable and two decorative asteroids, along arcs and around points;
// and the thirty asteroids that drift across the map.
#include <cmath>

#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/drifting_asteroids.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

// A spot: one collidable asteroid, then two decorative ones.
constexpr int kSpotAsteroids = 3;
constexpr int kDrifters = 30;
constexpr double kDriftSpread = 100000;
// Most paths run straight: a roll below 85 of 100 gives no curve.
constexpr DriftRule kDrift{.straight_below = 85};

}  // namespace

void CarrierFighters::placeSpotAsteroid(int index, Vec2 at) {
  const Entity asteroid = index == 0 ? Asteroid() : VisualAsteroid();
  asteroid.setPosition(at.x, at.y).setSize(drawAsteroidSize(*this));
}

void CarrierFighters::createRandomAsteroidAlongArc(double amount, double x, double y, double distance,
                                                   double startArc, double endArcClockwise, double randomize) {
  double end = endArcClockwise;
  double length = end - startArc;
  if (startArc > end) {
    end += 360;
    length += 360;
  }
  const auto spot = [&](double angle) {
    for (int n = 0; n < kSpotAsteroids; ++n) {
      const double dist = distance + random(-randomize, randomize);
      placeSpotAsteroid(n, Vec2{x, y} + vectorFromAngle(angle, dist));
    }
  };
  double drawn = std::floor(amount);
  if (amount > length) {
    for (int step = 1; step <= static_cast<int>(std::floor(length)); ++step) spot(startArc + step);
    drawn = std::floor(amount - length);
  }
  for (int n = 0; n < static_cast<int>(drawn); ++n) spot(random(startArc, end));
}

void CarrierFighters::placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0,
                                                      double y0) {
  for (int spot = 0; spot < amount; ++spot) {
    for (int n = 0; n < kSpotAsteroids; ++n) {
      const double angle = random(0, 360);
      const double dist = random(dist_min, dist_max);
      placeSpotAsteroid(n, Vec2{x0, y0} + vectorFromAngle(angle, dist));
    }
  }
}

void CarrierFighters::setMovingAsteroids() {
  movingAsteroidList.clear();
  for (int n = 0; n < kDrifters; ++n) {
    const double x = random(-kDriftSpread, kDriftSpread);
    const double y = random(-kDriftSpread, kDriftSpread);
    const Entity asteroid = Asteroid().setPosition(x, y);
    DriftCourse& course = *asteroid.getOrCreate<DriftCourse>();
    course.angle = random(0, 360);
    course.travel = random(40, 220);
    course.curve = drawDriftCurve(*this, kDrift, -0.08);
    movingAsteroidList.push_back(asteroid);
  }
}

void CarrierFighters::moveAsteroids() {
  int existing = 0;
  for (const Entity asteroid : movingAsteroidList) {
    if (!asteroid.isValid()) continue;
    ++existing;
    driftAsteroid(*this, asteroid, *asteroid.getOrCreate<DriftCourse>(), kDrift);
  }
  if (existing == 0) setMovingAsteroids();
}

}  // namespace tarnholm
