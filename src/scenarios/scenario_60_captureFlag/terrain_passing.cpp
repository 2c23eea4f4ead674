// "Just passing by": a black hole behind each start area with an inner band of nebula clumps, a
// middle band of asteroids and an outer band of nebula clumps; the GM may set the bands orbiting
// and the black holes drifting towards the border.
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr double kClumpCentres[] = {45, 135, 225, 315};

// A band of nebula clumps: per clump, its nebulae and their spread about the centre; its radius
// and its change of angle per call.
struct NebulaBand {
  int per_clump;
  int spread;
  double radius;
  double turn;
};
constexpr NebulaBand kInner{8, 20, 40000, 0.05};
constexpr NebulaBand kOuter{10, 30, 80000, 1.0 / 60};

// Each side: the black hole's position and its drift per call.
constexpr Vec2 kBlackHoles[] = {{-100000, 60000}, {100000, -60000}};
constexpr double kDrift[] = {2.5, -2.5};

}  // namespace

void CaptureFlag::justPassingBy() {
  dynamicTerrain = &CaptureFlag::moveJustPassingBy;
  const auto clumps = [this](Vec2 centre, const NebulaBand& band, std::vector<BandObject>& out) {
    for (const double clump : kClumpCentres) {
      for (int i = 0; i < band.per_clump; ++i) {
        const Entity nebula = Nebula();
        terrain_objects.push_back(nebula);
        const double angle = irandom(static_cast<int>(clump) - band.spread, static_cast<int>(clump) + band.spread);
        setCirclePos(nebula, centre.x, centre.y, angle, band.radius);
        out.push_back({nebula, angle, band.radius, 0});
      }
    }
  };
  for (std::size_t side = 0; side < 2; ++side) {
    PassingSide& s = passing_sides[side];
    s = {};
    const Vec2 centre = kBlackHoles[side];
    s.blackhole = BlackHole().setPosition(centre.x, centre.y);
    terrain_objects.push_back(s.blackhole);
    clumps(centre, kInner, s.inner_band);
    for (int i = 0; i < 100; ++i) {
      const Entity asteroid = Asteroid();
      terrain_objects.push_back(asteroid);
      const double radius = irandom(55000, 65000);
      const double angle = irandom(1, 360);
      const double speed = random(0.025, 0.04);
      setCirclePos(asteroid, centre.x, centre.y, angle, radius);
      s.middle_band.push_back({asteroid, angle, radius, speed});
    }
    clumps(centre, kOuter, s.outer_band);
  }
  orbital_movement = false;
  blackhole_movement = false;
  addGMFunction(_("buttonGM", "Orbit Toggle"), [this] { orbital_movement = !orbital_movement; });
  addGMFunction(_("buttonGM", "Move Toggle"), [this] { blackhole_movement = !blackhole_movement; });
}

void CaptureFlag::moveJustPassingBy(double) {
  const auto turn = [](BandObject& o, double change, Vec2 centre) {
    o.angle += change;
    if (o.angle > 360) o.angle -= 360;
    if (o.angle < 0) o.angle += 360;
    if (o.object.isValid()) setCirclePos(o.object, centre.x, centre.y, o.angle, o.distance);
  };
  for (std::size_t side = 0; side < 2; ++side) {
    PassingSide& s = passing_sides[side];
    if (!s.blackhole.isValid()) continue;
    const Vec2 centre = *s.blackhole.getPosition();
    if (blackhole_movement) s.blackhole.setPosition(centre.x + kDrift[side], centre.y);
    if (!orbital_movement) continue;
    for (BandObject& o : s.inner_band) turn(o, kInner.turn, centre);
    for (BandObject& o : s.middle_band) turn(o, -o.speed, centre);
    for (BandObject& o : s.outer_band) turn(o, kOuter.turn, centre);
  }
}

}  // namespace tarnholm
