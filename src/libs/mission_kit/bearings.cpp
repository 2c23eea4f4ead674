#include "libs/mission_kit/bearings.h"

#include <cmath>
#include <numbers>

#include "libs/utils.h"

namespace tarnholm {

double angleFromVectorNorth(double p1x, double p1y, double p2x, double p2y) {
  double theta = std::atan2(p2x - p1x, p2y - p1y);
  if (theta < 0) theta += 2 * std::numbers::pi;
  return std::fmod(360.0 - theta * 180.0 / std::numbers::pi, 360.0);
}

Vec2 vectorFromAngleNorth(double angle, double distance) {
  double rotation = std::fmod(angle + 270.0, 360.0);
  if (rotation < 0) rotation += 360.0;
  return vectorFromAngle(rotation, distance);
}

}  // namespace tarnholm
