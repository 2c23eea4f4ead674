// Asteroids: spots of one collidable and two decorative asteroids, along arcs and around points;
// and the thirty asteroids that drift across the map.
#include <cmath>

#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/around_point.h"
#include "libs/mission_kit/drifting_asteroids.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

// A spot: one collidable asteroid, then two decorative ones.
constexpr int kSpotAsteroids = 3;
// Most paths run straight: a roll below 85 of 100 gives no curve.
const DriftFieldDef kDriftField{.rule = {.straight_below = 85}};


// The asteroids of spots made one after another: the first of each spot collidable, the others
// decorative.
ObjectFactory spotAsteroids(CarrierFighters& game) {
  return [&game, made = 0]() mutable { return made++ % kSpotAsteroids == 0 ? game.Asteroid() : game.VisualAsteroid(); };
}

}  // namespace

void CarrierFighters::createRandomAsteroidAlongArc(double amount, double x, double y, double distance,
                                                   double startArc, double endArcClockwise, double randomize) {
  createRandomAlongArc(*this, {.make = spotAsteroids(*this), .amount = amount, .centre = {x, y}, .distance = distance,
                               .randomize = randomize, .start_arc = startArc, .end_arc = endArcClockwise,
                               .objects_per_angle = kSpotAsteroids,
                               .then = [this](Entity made) { made.setSize(drawAsteroidSize(*this)); }});
}

void CarrierFighters::placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0,
                                                      double y0) {
  placeRandomAroundPoint(*this, {.make = spotAsteroids(*this), .amount = amount * kSpotAsteroids, .centre = {x0, y0},
                                 .dist_min = dist_min, .dist_max = dist_max, .asteroid_size = true});
}

void CarrierFighters::setMovingAsteroids() { movingAsteroidList = makeDriftField(*this, kDriftField); }

void CarrierFighters::moveAsteroids() {
  if (!driftField(*this, movingAsteroidList, kDriftField.rule)) setMovingAsteroids();
}

}  // namespace tarnholm
