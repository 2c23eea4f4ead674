// Terrain that comes in clusters: nebula chains, mine fields in two rings, asteroid fields, and
// blobs of asteroids or mines grown outward from a clear spot.
#include <cmath>

#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

struct MineFieldRings {
  int inner;
  int middle;
};
// Mines per ring for field sizes 1 to 3.
constexpr MineFieldRings kMineFields[] = {{4, 10}, {9, 15}, {15, 20}};

constexpr double kFieldMineClearance = 1000;
constexpr double kBlobMineSpacing = 1400;
// A blob redraws a member that lands too near the others; this bounds the redraws of one member.
constexpr int kMaxBlobRedraws = 1000;

}  // namespace

bool ZezezoviraRud::placeNebula(std::string_view placement_area) {
  const double clearance = placement_area == "Connecting Square" ? 2000 : 3000;
  const auto spot = clearSpotIn(placement_area, clearance);
  if (!spot) return placeFallbackAsteroid(placement_area);
  addCircle(placement_area, Nebula().setPosition(spot->x, spot->y), 1500);
  if (!(random(1, 100) < 77)) return true;
  const double first_direction = random(0, 360);
  const Vec2 second = *spot + vectorFromAngle(first_direction, random(5000, 10000));
  Nebula().setPosition(second.x, second.y);
  if (!(random(1, 100) < 37)) return true;
  const double second_direction = std::fmod(first_direction + random(120, 240), 360);
  const Vec2 third = *spot + vectorFromAngle(second_direction, random(5000, 10000));
  Nebula().setPosition(third.x, third.y);
  if (!(random(1, 100) < 22)) return true;
  const double third_direction = std::fmod(second_direction + random(120, 240), 360);
  const Vec2 fourth = third + vectorFromAngle(third_direction, random(5000, 10000));
  Nebula().setPosition(fourth.x, fourth.y);
  return true;
}

bool ZezezoviraRud::placeMineField(std::string_view placement_area) {
  const int size = irandom(1, 3);
  const auto spot = clearSpotIn(placement_area, 4000 + 1500 * size);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const MineFieldRings& rings = kMineFields[size - 1];
  const double start = random(0, 360);
  const auto ring = [&](int count, double radius) {
    for (int i = 0; i < count; ++i) {
      const Vec2 at = *spot + vectorFromAngle(start + i * 360.0 / count, radius);
      addCircle(placement_area, Mine().setPosition(at.x, at.y), kFieldMineClearance);
    }
  };
  ring(rings.inner, 1000.0 * size);
  ring(rings.middle, 1000.0 * size + 1200);
  if (random(1, 100) < 30 + 20 * mission.difficultyLevel()) {
    const double direction = random(0, 360);
    const Vec2 at = *spot + vectorFromAngle(direction, random(50, 2000));
    Nebula().setPosition(at.x, at.y);
  }
  return true;
}

bool ZezezoviraRud::placeAsteroidField(std::string_view placement_area) {
  const double field_radius = random(2000, 8000);
  const bool in_circle =
      placementArea(placement_area) && placementArea(placement_area)->shape == nova::AreaShape::circle;
  const auto spot = clearSpotIn(placement_area, in_circle ? field_radius + 500 : 500);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const int count = static_cast<int>(std::floor(field_radius / random(300, 500)));
  nova::ClearanceList field;
  for (int i = 0; i < count; ++i) {
    const double size = asteroidSize(200);
    const auto at = findClearSpot(field, nova::AreaShape::circle, spot->x, spot->y, field_radius, 0, 0, size);
    if (!at) break;
    const Entity asteroid = Asteroid().setPosition(at->x, at->y).setSize(size);
    addCircle(placement_area, asteroid, size);
    field.push_back({asteroid, nova::ClearShape::circle, size});
    placeCompanionAsteroids(at->x, at->y, size);
  }
  return true;
}

std::vector<nova::BlobMember> ZezezoviraRud::growBlob(Vec2 origin, double reach, double first_size,
                                                      const std::function<double()>& member_size,
                                                      const std::function<double(double, double)>& spacing_of) {
  std::vector<nova::BlobMember> members{{origin, first_size}};
  while (distance(members.back().at.x, members.back().at.y, origin.x, origin.y) <= reach) {
    nova::BlobMember next{};
    for (int draw = 0;; ++draw) {
      const std::size_t base = randomIndex(*this, members.size());
      const double size = member_size();
      const double spacing = spacing_of(members[base].size, size);
      const double heading = random(0, 360);
      next = {members[base].at + vectorFromAngleNorth(heading, spacing), size};
      bool crowded = false;
      for (std::size_t i = 0; i < members.size() && !crowded; ++i) {
        crowded = i != base && distance(next.at.x, next.at.y, members[i].at.x, members[i].at.y) < spacing;
      }
      if (!crowded) break;
      if (draw >= kMaxBlobRedraws) {
        print("repeated too many times while growing a blob");
        break;
      }
    }
    members.push_back(next);
  }
  return members;
}

bool ZezezoviraRud::placeAsteroidBlob(std::string_view placement_area) {
  const double reach = random(1500, 4500);
  const auto spot = clearSpotIn(placement_area, reach);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const auto size = [this] { return asteroidSize(180); };
  const auto spacing = [this](double base, double added) { return (base + added) * random(1.05, 1.25); };
  for (const nova::BlobMember& member : growBlob(*spot, reach, size(), size, spacing)) {
    const Entity asteroid = Asteroid().setPosition(member.at.x, member.at.y).setSize(member.size);
    addCircle(placement_area, asteroid, member.size);
    placeCompanionAsteroids(member.at.x, member.at.y, member.size);
  }
  return true;
}

bool ZezezoviraRud::placeMinefieldBlob(std::string_view placement_area) {
  const double reach = random(1500, 4500);
  const auto spot = clearSpotIn(placement_area, reach);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const auto no_size = [] { return 0.0; };
  const auto spacing = [](double, double) { return kBlobMineSpacing; };
  for (const nova::BlobMember& member : growBlob(*spot, reach, 0, no_size, spacing)) {
    addCircle(placement_area, Mine().setPosition(member.at.x, member.at.y), kBlobMineSpacing);
  }
  return true;
}

}  // namespace tarnholm
