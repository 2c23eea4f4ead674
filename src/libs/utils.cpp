#include "libs/utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "api/environment.h"
#include "api/object_kinds.h"
#include "data/perlin_noise.h"
#include "host/components/all.h"
#include "host/format.h"
#include "host/sectors.h"

namespace tarnholm {

// ---- geometry ---------------------------------------------------------------------------------

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

double fromZeroTo360(double angle) {
  double wrapped = std::fmod(angle, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  // A tiny negative angle rounds up to 360 above.
  return wrapped < 360.0 ? wrapped : 0.0;
}

}  // namespace

Vec2 vectorFromAngle(double angle, double length) {
  return {std::cos(angle / kDegrees) * length, std::sin(angle / kDegrees) * length};
}

double distance(Entity a, Entity b) {
  const auto pa = a.getPosition(), pb = b.getPosition();
  if (!pa || !pb) return std::numeric_limits<double>::infinity();
  return distance(pa->x, pa->y, pb->x, pb->y);
}

double distance(Entity a, double x, double y) {
  const auto pa = a.getPosition();
  if (!pa) return std::numeric_limits<double>::infinity();
  return distance(pa->x, pa->y, x, y);
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

Entity setCirclePos(Entity obj, double x, double y, double angle, double distance) {
  const Vec2 offset = vectorFromAngle(angle, distance);
  return obj.setPosition(x + offset.x, y + offset.y);
}

double angleRotation(Entity a, Entity b) {
  const auto pa = a.getPosition(), pb = b.getPosition();
  if (!pa || !pb) return 0.0;
  return angleRotation(pa->x, pa->y, pb->x, pb->y);
}

double angleRotation(double x1, double y1, double x2, double y2) {
  return fromZeroTo360(std::atan2(y2 - y1, x2 - x1) * kDegrees);
}

double angleHeading(Entity a, Entity b) { return fromZeroTo360(angleRotation(a, b) + 90.0); }

double angleHeading(double x1, double y1, double x2, double y2) {
  return fromZeroTo360(angleRotation(x1, y1, x2, y2) + 90.0);
}

// ---- kinds of object -------------------------------------------------------------------------

bool isObjectType(const Entity& obj, std::string_view type) {
  const auto is = [&](std::string_view name, bool (*test)(const Entity&)) {
    return type == name && obj.isValid() && test(obj);
  };
  switch (type.size()) {
    case 4: return is("Mine", kind::isMine);
    case 6: return is("Nebula", kind::isNebula) || is("Planet", kind::isPlanet);
    case 7: return is("CpuShip", kind::isCpuShip);
    case 8: return is("Asteroid", kind::isAsteroid) || is("Artifact", kind::isArtifact);
    case 9: return is("ScanProbe", kind::isScanProbe) || is("BlackHole", kind::isBlackHole);
    case 12: return is("SpaceStation", kind::isSpaceStation);
    case 14: return is("VisualAsteroid", kind::isVisualAsteroid);
    case 15: return is("PlayerSpaceship", kind::isPlayerSpaceship);
    default: return false;
  }
}

// ---- placing objects --------------------------------------------------------------------------

std::vector<Entity> placeRandomAroundPoint(Environment& env, const ObjectFactory& kind, int count, double min,
                                           double max, double x, double y) {
  std::vector<Entity> made;
  for (int i = 0; i < count; ++i) {
    const double angle = env.random(0, 360);
    const double dist = env.random(min, max);
    made.push_back(setCirclePos(kind(), x, y, angle, dist));
  }
  return made;
}

void createObjectsOnLine(Environment& env, double x1, double y1, double x2, double y2, double spacing,
                         const ObjectFactory& kind, int rows, double chance, double randomize) {
  if (!(spacing > 0.0)) return;
  const double length = distance(x1, y1, x2, y2);
  // Along the line, and across it to the right of the direction of travel.
  const Vec2 along = length > 0.0 ? Vec2{(x2 - x1) / length, (y2 - y1) / length} : Vec2{1.0, 0.0};
  const Vec2 across{-along.y, along.x};
  const auto steps = static_cast<long long>(std::floor(length / spacing + 1e-9));
  for (long long step = 0; step <= steps; ++step) {
    const double d = static_cast<double>(step) * spacing;
    for (int row = 0; row < rows; ++row) {
      const double offset = (row - (rows - 1) / 2.0) * spacing;
      if (!(env.random(0, 100) < chance)) continue;
      const double px = x1 + along.x * d + across.x * offset + env.random(-randomize, randomize);
      const double py = y1 + along.y * d + across.y * offset + env.random(-randomize, randomize);
      kind().setPosition(px, py);
    }
  }
}

void placeRandomObjects(Environment& env, const ObjectFactory& kind, int count, double threshold, double x, double y,
                        double w, double h) {
  constexpr double kUnit = 10000.0;
  // Noise cells a quarter unit wide: even a field of one unit holds several clumps.
  constexpr double kCellsPerUnit = 4.0;
  constexpr int kTries = 50;
  PerlinNoise perlin;
  perlin.load();
  // A slice of the noise of its own for each field.
  const double z = env.random(0, 256);
  for (int i = 0; i < count; ++i) {
    double best_u = 0.0, best_v = 0.0, best = -std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < kTries && best <= threshold; ++attempt) {
      const double u = env.random(-w / 2, w / 2);
      const double v = env.random(-h / 2, h / 2);
      const double n = perlin.noise(u * kCellsPerUnit, v * kCellsPerUnit, z);
      if (n > best) {
        best = n;
        best_u = u;
        best_v = v;
      }
    }
    kind().setPosition(x + best_u * kUnit, y + best_v * kUnit);
  }
}

// ---- texts ------------------------------------------------------------------------------------

std::string formatTime(double seconds) {
  // Capped so that an endless duration still converts.
  const auto total = seconds > 0.0 ? static_cast<long long>(std::floor(std::min(seconds, 1e15))) : 0LL;
  const long long hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
  if (hours > 0) return format("%d:%02d:%02d", hours, minutes, secs);
  return format("%d:%02d", minutes, secs);
}

std::optional<Vec2> sectorToXY(std::string_view name) {
  const auto centre = sectorCenter(name);
  if (!centre) return std::nullopt;
  return Vec2{centre->x - kSectorSize / 2, centre->y - kSectorSize / 2};
}

}  // namespace tarnholm
