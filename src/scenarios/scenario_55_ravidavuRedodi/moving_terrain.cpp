// Nebulae that drift across the central square and turn back at its edges, and asteroids that
// cross the map on slowly curving paths and come back in from a corner. Both move a fixed step
// per unpaused tick.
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

// A turn rate for a re-entering asteroid: none on a roll below 50, else up to 0.08.
double drawCurve(Environment& env, double low) {
  const double roll = env.random(1, 100);
  if (roll < 50) return 0;
  return env.random(low, 0.08);
}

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
    course.curve = drawCurve(*this, -0.08);
    movingAsteroidList.push_back(asteroid);
  }
}

void RavidavuRedodi::moveAsteroids() {
  if (movingAsteroidList.empty()) setMovingAsteroids();
  for (const Entity asteroid : movingAsteroidList) {
    const std::optional<Vec2> at = asteroid.getPosition();
    if (!at) continue;
    MoverFields& course = *asteroid.getOrCreate<MoverFields>();
    if (at->x < -kAsteroidBound || at->x > kAsteroidBound || at->y < -kAsteroidBound || at->y > kAsteroidBound) {
      // Back in from the corner band that the new course leads out of into the map.
      course.angle = random(0, 360);
      const double c = drawCurve(*this, 0);
      const bool east = course.angle >= 90 && course.angle < 270;
      const bool south = course.angle >= 180;
      const double x = random(east ? kAsteroidReentry : -kAsteroidBound, east ? kAsteroidBound : -kAsteroidReentry);
      const double y = random(south ? kAsteroidReentry : -kAsteroidBound, south ? kAsteroidBound : -kAsteroidReentry);
      asteroid.setPosition(x, y);
      // The turn bends the path towards the diagonal of the quadrant the course lies in.
      const double diagonal = 45 + 90 * static_cast<int>(course.angle / 90);
      course.curve = course.angle < diagonal ? c : -c;
      continue;
    }
    const Vec2 step = vectorFromAngle(course.angle, course.travel);
    asteroid.setPosition(at->x + step.x, at->y + step.y);
    course.angle += course.curve;
  }
}

}  // namespace tarnholm
