// Nebulae that drift across the central square and turn back at its edges, and asteroids that
// cross the map on slowly curving paths and come back in from a corner. Both move a fixed step
// per unpaused tick.
#include "libs/mission_kit/drifting_asteroids.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kNebulaBound = 100000;
constexpr double kAsteroidBound = 150000;
constexpr double kAsteroidReentry = 100000;
constexpr int kAsteroidTries = 30;
constexpr double kClearOfPlayers = 30000;
// A nebula turned back moves this much further on the tick it turns.
constexpr double kTurnBoost = 20;

// A moving asteroid's size from 10 to 315: one draw from 1 to 75, two from 1 to 50, seven from 1 to 20.
double movingAsteroidSize(Environment& env) {
  double size = env.random(1, 75);
  for (int draw = 0; draw < 2; ++draw) size += env.random(1, 50);
  for (int draw = 0; draw < 7; ++draw) size += env.random(1, 20);
  return size;
}

// Half the paths run straight.
constexpr DriftRule kDrift{.bound = kAsteroidBound, .reentry = kAsteroidReentry, .straight_below = 50};

}  // namespace

void RavidavuRedodi::setMovingNebulae() {
  movingNebulae.clear();
  const int n = irandom(5, 10);
  for (int i = 0; i < n; ++i) {
    const double x = random(-kNebulaBound, kNebulaBound);
    const double y = random(-kNebulaBound, kNebulaBound);
    const Entity nebula = Nebula().setPosition(x, y);
    MoverFields& course = *nebula.getOrCreate<MoverFields>();
    course.angle = random(0, 360);
    course.travel = random(1, 100);
    movingNebulae.push_back(nebula);
  }
}

void RavidavuRedodi::moveNebulae() {
  if (movingNebulae.empty()) setMovingNebulae();
  for (const Entity nebula : movingNebulae) {
    const std::optional<Vec2> at = nebula.getPosition();
    if (!at) continue;
    MoverFields& course = *nebula.getOrCreate<MoverFields>();
    // Each test that holds points the course back into the square, a later one overriding.
    bool turned = false;
    if (at->x < -kNebulaBound) {
      course.angle = 270 + random(0, 180);
      turned = true;
    }
    if (at->x > kNebulaBound) {
      course.angle = random(90, 270);
      turned = true;
    }
    if (at->y < -kNebulaBound) {
      course.angle = random(0, 180);
      turned = true;
    }
    if (at->y > kNebulaBound) {
      course.angle = random(180, 360);
      turned = true;
    }
    Vec2 step = vectorFromAngle(course.angle, course.travel / 10);
    if (turned) {
      step = vectorFromAngle(course.angle, course.travel / 10 + kTurnBoost);
      course.travel = random(1, 100);
    }
    nebula.setPosition(at->x + step.x, at->y + step.y);
  }
}

void RavidavuRedodi::setMovingAsteroids() {
  movingAsteroidList.clear();
  for (int n = 0; n < kAsteroidTries; ++n) {
    const double x = random(-kNebulaBound, kNebulaBound);
    const double y = random(-kNebulaBound, kNebulaBound);
    bool near_player = false;
    for (const Entity p : getActivePlayerShips()) {
      if (p.isValid() && distance(p, x, y) < kClearOfPlayers) near_player = true;
    }
    if (near_player) continue;
    const Entity asteroid = Asteroid().setPosition(x, y);
    asteroid.setSize(movingAsteroidSize(*this));
    MoverFields& course = *asteroid.getOrCreate<MoverFields>();
    course.angle = random(0, 360);
    course.travel = random(40, 220);
    course.curve = drawDriftCurve(*this, kDrift, -0.08);
    movingAsteroidList.push_back(asteroid);
  }
}

void RavidavuRedodi::moveAsteroids() {
  if (movingAsteroidList.empty()) setMovingAsteroids();
  for (const Entity asteroid : movingAsteroidList) {
    if (asteroid.isValid()) driftAsteroid(*this, asteroid, *asteroid.getOrCreate<MoverFields>(), kDrift);
  }
}

}  // namespace tarnholm
