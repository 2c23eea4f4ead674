// The random symmetric terrain: ten pairs of stations, each east twin the half-turn mirror of its
// west station with its size, and mirrored pairs of nebulae; the border and moving lines of the
// default terrain.
#include <cmath>

#include "libs/mission_kit/around_point.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr int kPairs = 10;
constexpr double kFirstDistance = 4000;
constexpr double kClearance = 4000;
constexpr double kIndependentEdge = -1000;
// The draws of one spot before the build gives up on the pairs still to come.
constexpr int kMaxSpotDraws = 1000;

}  // namespace

void CaptureFlag::placeStationPair(Vec2 west, std::string_view faction, bool draw_size) {
  // A drawn size stays in the placement's `sizeTemplate()`, which the twin then takes.
  if (draw_size) stationSize.reset();
  if (const std::optional<Entity> station = placeTerrainStation(west.x, west.y, faction)) stationList.push_back(*station);
  if (draw_size) stationSize = placement.sizeTemplate();
  const std::string_view twin = faction == "Diver Uvud" ? "Radadir" : faction;
  if (const std::optional<Entity> station = placeTerrainStation(-west.x, -west.y, twin)) stationList.push_back(*station);
}

std::optional<Vec2> CaptureFlag::symmetricSpot() {
  for (int draw = 0; draw < kMaxSpotDraws; ++draw) {
    const std::optional<Entity> from = tableSelectRandom(*this, stationList);
    if (!from) return std::nullopt;
    const Vec2 base = from->getPosition().value_or(Vec2{});
    const double bearing = random(0, 360);
    const double length = random(5000, 50000);
    const Vec2 spot = base + vectorFromAngle(bearing, length);
    if (spot.x >= 0) continue;
    bool clear = true;
    for (const Entity& station : stationList) clear = clear && distance(station, spot.x, spot.y) > kClearance;
    if (clear) return spot;
  }
  return std::nullopt;
}

void CaptureFlag::randomSymmetric() {
  const double bearing = random(135, 225);
  stationSize = "Small Station";
  placeStationPair(vectorFromAngle(bearing, kFirstDistance), "Diver Uvud", false);
  for (int pair = 1; pair < kPairs; ++pair) {
    const std::optional<Vec2> spot = symmetricSpot();
    if (!spot) {
      print("symmetric terrain: no spot for station pair", pair + 1, "after", kMaxSpotDraws, "draws");
      break;
    }
    placeStationPair(*spot, spot->x > kIndependentEdge ? "Independent" : "Diver Uvud", true);
  }
  if (diagnostic) {
    dynamicTerrain = nullptr;
    return;
  }
  const int nebulae = irandom(5, 15);
  const AroundPointDef scatter{.make = [this] { return Nebula(); }, .amount = nebulae, .dist_min = 1,
                               .dist_max = 150000, .degrees = DegreeForm::times_pi_over_180};
  for (const Entity& nebula : placeRandomAroundPoint(*this, scatter)) {
    const Vec2 at = *nebula.getPosition();
    terrain_objects.push_back(nebula);
    terrain_objects.push_back(Nebula().setPosition(-at.x, -at.y));
  }
  buildBorderNebulae();
  dynamicTerrain = &CaptureFlag::moveDefaultTerrain;
  buildLineZero();
}

}  // namespace tarnholm
