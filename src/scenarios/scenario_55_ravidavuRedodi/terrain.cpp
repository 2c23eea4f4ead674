// The world's construction and its fixed terrain: the nebula field with its coolant nebulae, the
// nebula between home and target, and asteroids around points and along arcs.
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/around_point.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

void RavidavuRedodi::constructEnvironment() {
  setWormArt();
  setMovingNebulae();
  setMovingAsteroids();
  buildStations();
}

void RavidavuRedodi::placeNebulae() {
  const int n = irandom(10, 30);
  std::vector<Entity> field = placeRandomAroundPoint(*this, [this] { return Nebula(); }, n, 1, 150000, 0, 0);
  for (const Entity nebula : field) nebula.getOrCreate<CoolantFields>();
  coolant_nebula.clear();
  // Each chosen nebula drains coolant on a roll below 50, else lets it be gathered.
  const auto choose = [&](std::vector<Entity>& candidates) {
    const int k = irandom(1, static_cast<int>(candidates.size()) / 2);
    for (int i = 0; i < k; ++i) {
      const Entity nebula = *tableRemoveRandom(*this, candidates);
      const int roll = irandom(1, 100);
      CoolantFields& fields = *nebula.getOrCreate<CoolantFields>();
      (roll < 50 ? fields.lose : fields.gain) = true;
      coolant_nebula.push_back(nebula);
    }
  };
  choose(field);
  for (const Entity nebula : movingNebulae) nebula.getOrCreate<CoolantFields>();
  std::vector<Entity> moving = movingNebulae;
  choose(moving);
  const Vec2 home = homeStation.getPosition().value_or(Vec2{});
  const Vec2 target = targetEnemyStation.getPosition().value_or(Vec2{});
  mid_neb_x = (home.x + target.x) / 2;
  mid_neb_y = (home.y + target.y) / 2;
  Nebula().setPosition(mid_neb_x, mid_neb_y);
}

void RavidavuRedodi::placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0,
                                                     double y0) {
  placeRandomAroundPoint(*this, {.make = [this] { return Asteroid(); },
                                 .amount = amount,
                                 .centre = {x0, y0},
                                 .dist_min = dist_min,
                                 .dist_max = dist_max,
                                 .asteroid_size = true,
                                 .then = [this](Entity asteroid) { visualAsteroidsBeside(asteroid); }});
}

void RavidavuRedodi::createRandomAsteroidAlongArc(double amount, double x, double y, double distance, double startArc,
                                                  double endArcClockwise, double randomize) {
  createRandomAlongArc(*this, {.make = [this] { return Asteroid(); },
                               .amount = amount,
                               .centre = {x, y},
                               .distance = distance,
                               .randomize = randomize,
                               .start_arc = startArc,
                               .end_arc = endArcClockwise,
                               .resize_asteroids = true,
                               .then = [this](Entity asteroid) { visualAsteroidsBeside(asteroid); }});
}

void RavidavuRedodi::visualAsteroidsBeside(Entity asteroid) {
  const Vec2 at = asteroid.getPosition().value_or(Vec2{});
  const double size = asteroid.getSize();
  for (int n = 0; n < 2; ++n) {
    const double dx = random(-500, 500);
    const double dy = random(-500, 500);
    const double scale = random(0.5, 1.2);
    VisualAsteroid().setPosition(at.x + dx, at.y + dy).setSize(size * scale);
  }
}

}  // namespace tarnholm
