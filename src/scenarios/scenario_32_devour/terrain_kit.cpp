// The terrain kinds of the weighted pick. Each finds its own spot around the centre and reserves
// what it makes; a kind whose count is used up or whose precondition fails places an asteroid
// instead, and a failed search makes nothing.
#include <cmath>

#include "host/format.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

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

void placeRing(RizuriRorurido& mission, Vec2 centre, int count, double radius, double start) {
  for (int i = 0; i < count; ++i) {
    const Vec2 at = centre + vectorFromAngle(start + i * 360.0 / count, radius);
    mission.Mine().setPosition(at.x, at.y);
  }
}

}  // namespace

void RizuriRorurido::placeBlackHole() {
  if (black_hole_count <= 0) return placeAsteroid();
  const auto spot = environmentObject(center_x, center_y, 6000);
  if (!spot) return;
  reserve(BlackHole().setPosition(spot->x, spot->y), 6000);
  --black_hole_count;
}

void RizuriRorurido::placeProbe() {
  if (station_list.empty()) return placeAsteroid();
  const auto spot = environmentObject(center_x, center_y, kSmallObject);
  if (!spot) return;
  const int owner = scriptIrandom(1, static_cast<int>(station_list.size()));
  const Entity probe = ScanProbe()
                           .setLifetime(1800)
                           .setOwner(station_list[static_cast<std::size_t>(owner - 1)])
                           .setPosition(spot->x, spot->y)
                           .setTarget(spot->x, spot->y);
  reserve(probe, kSmallObject);
}

void RizuriRorurido::placeWormHole() {
  if (worm_hole_count <= 0) return placeAsteroid();
  const auto mouth = environmentObject(center_x, center_y, 6000);
  if (!mouth) return;
  std::optional<Vec2> exit = environmentObject(center_x, center_y, 500);
  if (!exit) return;
  int tries = 0;
  while (distance(mouth->x, mouth->y, exit->x, exit->y) <= kWormHoleExitApart) {
    if (++tries > mission.max_repeat_loop) {
      print("repeated too many times while placing a wormhole", mouth->x, mouth->y, exit->x, exit->y);
      break;
    }
    exit = environmentObject(center_x, center_y, 500);
    if (!exit) return;
  }
  const Entity hole = WormHole().setPosition(mouth->x, mouth->y).setTargetPosition(exit->x, exit->y);
  reserve(hole, 6000);
  reservePoint(*exit, 500);
  --worm_hole_count;
}

void RizuriRorurido::placeAdBuoy() {
  const auto spot = environmentObject(center_x, center_y, kSmallObject);
  if (!spot) return;
  const auto texts = devour::advertisingTexts();
  const int text = scriptIrandom(1, static_cast<int>(texts.size()));
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  const Entity buoy = Artifact()
                          .setPosition(spot->x, spot->y)
                          .setModel("SensorBuoyMKIII")
                          .setScanningParameters(2 * mission.difficultyLevel(), 1)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setDescriptions(_("scienceDescription-buoy", "Automated data gathering device"),
                                           _("scienceDescription-buoy", texts[static_cast<std::size_t>(text - 1)]));
  reserve(buoy, kSmallObject);
}

void RizuriRorurido::placeNebula() {
  const auto spot = environmentObject(center_x, center_y, 3000);
  if (!spot) return;
  reserve(Nebula().setPosition(spot->x, spot->y), 1500);
  if (!(random(1, 100) < 77)) return;
  const double a = random(0, 360);
  const Vec2 second = *spot + vectorFromAngle(a, random(5000, 10000));
  Nebula().setPosition(second.x, second.y);
  if (!(random(1, 100) < 37)) return;
  const double b = std::fmod(a + random(120, 240), 360);
  const Vec2 third = *spot + vectorFromAngle(b, random(5000, 10000));
  Nebula().setPosition(third.x, third.y);
  if (!(random(1, 100) < 22)) return;
  const double c = std::fmod(b + random(120, 240), 360);
  const Vec2 fourth = third + vectorFromAngle(c, random(5000, 10000));
  Nebula().setPosition(fourth.x, fourth.y);
}

void RizuriRorurido::placeMine() {
  const auto spot = environmentObject(center_x, center_y, 1000);
  if (!spot) return;
  reserve(Mine().setPosition(spot->x, spot->y), 1000);
}

void RizuriRorurido::placeMineField() {
  if (mine_field_count <= 0) return placeAsteroid();
  const int size = irandom(1, 3);
  const auto spot = environmentObject(center_x, center_y, 4000 + 1500 * size);
  if (!spot) return;
  const MineFieldSize& rings = kMineFields[size - 1];
  const double start = random(0, 360);
  placeRing(*this, *spot, rings.inner, 1000 * size, start);
  placeRing(*this, *spot, rings.middle, 1000 * size + 1200, start);
  reservePoint(*spot, 3000 + 1000 * size);
  if (random(1, 100) < 30 + 20 * mission.difficultyLevel()) {
    const double angle = random(0, 360);
    const Vec2 at = *spot + vectorFromAngle(angle, random(50, 2000));
    Nebula().setPosition(at.x, at.y);
  }
  --mine_field_count;
}

void RizuriRorurido::placeAsteroidField() {
  if (asteroid_field_count <= 0) return placeAsteroid();
  const double radius = random(2000, 8000);
  const auto spot = environmentObject(center_x, center_y, radius + 400);
  if (!spot) return;
  const int amount = static_cast<int>(std::floor(radius / random(50, 100)));
  placeRandomAsteroidsAroundPoint(amount, 100, radius, spot->x, spot->y);
  --asteroid_field_count;
}

void RizuriRorurido::placeAsteroid() {
  const double size = asteroidSize();
  const auto spot = environmentObject(center_x, center_y, size);
  if (!spot) return;
  reserve(Asteroid().setPosition(spot->x, spot->y).setSize(size), size);
}

double RizuriRorurido::asteroidSize() {
  double size = 0;
  for (int part = 0; part < 4; ++part) size += random(2, 200);
  return size;
}

}  // namespace tarnholm
