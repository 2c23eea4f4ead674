#include "libs/mission_kit/terrain_kit.h"

#include <cmath>

#include "api/environment.h"
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr double kSmallObject = 200;
constexpr double kWormHoleExitApart = 50000;

struct MineFieldSize {
  int inner;
  int middle;
};
// Mines per ring for field sizes 1 to 3.
constexpr MineFieldSize kMineFields[] = {{4, 10}, {9, 15}, {15, 20}};

}  // namespace

TerrainKit::TerrainKit(Environment& env, MissionState& mission, TerrainKitDef def)
    : env_(env), mission_(mission), def_(std::move(def)) {}

void TerrainKit::reserve(Entity obj, double dist) {
  place_space_.push_back({TerrainClearance::Shape::circle, obj, std::nullopt, dist, 0, 0, {}});
}

void TerrainKit::reservePoint(Vec2 point, double dist) {
  place_space_.push_back({TerrainClearance::Shape::circle, Entity(), point, dist, 0, 0, {}});
}

void TerrainKit::reserveOrbit(Entity centre, double inner, double outer) {
  place_space_.push_back({TerrainClearance::Shape::toroid, centre, std::nullopt, 0, inner, outer, {}});
}

void TerrainKit::reserveRectangle(Vec2 low, Vec2 high) {
  place_space_.push_back({TerrainClearance::Shape::rectangle, Entity(), low, 0, 0, 0, high});
}

bool TerrainKit::farEnough(double x, double y, double dist) const {
  for (const TerrainClearance& entry : place_space_) {
    if (entry.shape == TerrainClearance::Shape::rectangle) {
      if (entry.point->x < x && x < entry.high.x && entry.point->y < y && y < entry.high.y) return false;
      continue;
    }
    if (entry.shape == TerrainClearance::Shape::toroid) {
      if (!entry.obj.isValid()) continue;
      const double d = distance(entry.obj, x, y);
      if (d > entry.inner_orbit - dist && d < entry.outer_orbit + dist) return false;
      continue;
    }
    double apart = 0;
    if (entry.point) {
      apart = distance(entry.point->x, entry.point->y, x, y);
    } else if (entry.obj.isValid()) {
      apart = distance(entry.obj, x, y);
    } else {
      continue;
    }
    if (apart < dist + entry.dist) return false;
  }
  return true;
}

void TerrainKit::placeBlackHole() {
  if (counts_.black_hole <= 0) return placeAsteroid();
  const auto spot = def_.spot(6000);
  if (!spot) return;
  reserve(env_.BlackHole().setPosition(spot->x, spot->y), 6000);
  --counts_.black_hole;
}

void TerrainKit::placeProbe(std::span<const Entity> owners) {
  if (owners.empty()) return placeAsteroid();
  const auto spot = def_.spot(kSmallObject);
  if (!spot) return;
  const Entity owner = pickFrom(env_, owners);
  const Entity probe =
      env_.ScanProbe().setLifetime(1800).setOwner(owner).setPosition(spot->x, spot->y).setTarget(spot->x, spot->y);
  reserve(probe, kSmallObject);
}

void TerrainKit::placeWormHole() {
  if (counts_.worm_hole <= 0) return placeAsteroid();
  const auto mouth = def_.spot(6000);
  if (!mouth) return;
  std::optional<Vec2> exit = def_.spot(500);
  if (!exit) return;
  int tries = 0;
  while (distance(mouth->x, mouth->y, exit->x, exit->y) <= kWormHoleExitApart) {
    if (++tries > mission_.max_repeat_loop) {
      if (def_.labelled_wormhole_warning) {
        env_.print("repeated too many times while placing a wormhole");
        env_.print("eo_x:", mouth->x, "eo_y:", mouth->y, "we_x:", exit->x, "we_y:", exit->y);
      } else {
        env_.print("repeated too many times while placing a wormhole", mouth->x, mouth->y, exit->x, exit->y);
      }
      break;
    }
    exit = def_.spot(500);
    if (!exit) return;
  }
  const Entity hole = env_.WormHole().setPosition(mouth->x, mouth->y).setTargetPosition(exit->x, exit->y);
  reserve(hole, 6000);
  reservePoint(*exit, 500);
  --counts_.worm_hole;
}

void TerrainKit::placeNebula() {
  const auto spot = def_.spot(3000);
  if (!spot) return;
  reserve(env_.Nebula().setPosition(spot->x, spot->y), 1500);
  if (!(env_.random(1, 100) < 77)) return;
  const double a = env_.random(0, 360);
  const double second_out = env_.random(5000, 10000);
  const Vec2 second = *spot + vectorFromAngle(a, second_out);
  env_.Nebula().setPosition(second.x, second.y);
  if (!(env_.random(1, 100) < 37)) return;
  const double third_turn = env_.random(120, 240);
  const double b = std::fmod(a + third_turn, 360);
  const double third_out = env_.random(5000, 10000);
  const Vec2 third = *spot + vectorFromAngle(b, third_out);
  env_.Nebula().setPosition(third.x, third.y);
  if (!(env_.random(1, 100) < 22)) return;
  const double fourth_turn = env_.random(120, 240);
  const double c = std::fmod(b + fourth_turn, 360);
  const double fourth_out = env_.random(5000, 10000);
  const Vec2 fourth = third + vectorFromAngle(c, fourth_out);
  env_.Nebula().setPosition(fourth.x, fourth.y);
}

void TerrainKit::placeMine() {
  const auto spot = def_.spot(1000);
  if (!spot) return;
  reserve(env_.Mine().setPosition(spot->x, spot->y), 1000);
}

void TerrainKit::placeMineRing(Vec2 centre, int count, double radius, double start) {
  for (int i = 0; i < count; ++i) {
    const Vec2 at = centre + vectorFromAngle(start + i * 360.0 / count, radius);
    env_.Mine().setPosition(at.x, at.y);
  }
}

void TerrainKit::placeMineField() {
  if (counts_.mine_field <= 0) return placeAsteroid();
  const int size = env_.irandom(1, 3);
  const auto spot = def_.spot(4000 + 1500 * size);
  if (!spot) return;
  const MineFieldSize& rings = kMineFields[size - 1];
  const double start = env_.random(0, 360);
  placeMineRing(*spot, rings.inner, 1000 * size, start);
  placeMineRing(*spot, rings.middle, 1000 * size + 1200, start);
  reservePoint(*spot, 3000 + 1000 * size);
  if (env_.random(1, 100) < 30 + 20 * mission_.difficultyLevel()) {
    const double angle = env_.random(0, 360);
    const double out = env_.random(50, 2000);
    const Vec2 at = *spot + vectorFromAngle(angle, out);
    env_.Nebula().setPosition(at.x, at.y);
  }
  --counts_.mine_field;
}

void TerrainKit::placeAsteroidField() {
  if (counts_.asteroid_field <= 0) return placeAsteroid();
  const double radius = env_.random(2000, 8000);
  const auto spot = def_.spot(radius + 400);
  if (!spot) return;
  const double spacing = env_.random(50, 100);
  placeRandomAsteroidsAroundPoint(static_cast<int>(std::floor(radius / spacing)), 100, radius, spot->x, spot->y);
  --counts_.asteroid_field;
}

void TerrainKit::placeAsteroid() {
  const double size = asteroidSize();
  const auto spot = def_.spot(size);
  if (!spot) return;
  reserve(env_.Asteroid().setPosition(spot->x, spot->y).setSize(size), size);
}

void TerrainKit::placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0,
                                                 double y0) {
  for (int n = 0; n < amount; ++n) {
    const double angle = env_.random(0, 360);
    const double r = env_.random(dist_min, dist_max);
    const double size = asteroidSize();
    const Vec2 at = Vec2{x0, y0} + vectorFromAngle(angle, r);
    if (!farEnough(at.x, at.y, size)) continue;
    reserve(env_.Asteroid().setPosition(at.x, at.y).setSize(size), size);
  }
}

void TerrainKit::createRandomAsteroidAlongArc(double amount, Vec2 centre, double distance, double start_arc,
                                              double end_arc, double randomize) {
  const auto place = [this](Vec2 at) -> std::optional<Entity> {
    const double size = drawAsteroidSize(env_);
    if (!farEnough(at.x, at.y, size)) return std::nullopt;
    const Entity asteroid = env_.Asteroid().setPosition(at.x, at.y).setSize(size);
    reserve(asteroid, size);
    return asteroid;
  };
  createRandomAlongArc(env_, {.make = {},
                              .amount = amount,
                              .centre = centre,
                              .distance = distance,
                              .randomize = randomize,
                              .start_arc = start_arc,
                              .end_arc = end_arc,
                              .place_at = place});
}

double TerrainKit::asteroidSize() {
  if (def_.asteroid_size) return def_.asteroid_size();
  double size = 0;
  for (int part = 0; part < 4; ++part) size += env_.random(2, 200);
  return size;
}

}  // namespace tarnholm
