#pragma once

#include "core/math_types.h"

namespace tarnholm {

// Compass bearings: degrees clockwise from north (smaller y), 90 east, as headings count them.

/// The bearing of the first point as seen from the second, from 0 to below 360; 0 for one point.
double angleFromVectorNorth(double p1x, double p1y, double p2x, double p2y);

/// The offset of length `distance` along the bearing `angle`; any angle, negative ones included.
Vec2 vectorFromAngleNorth(double angle, double distance);

}  // namespace tarnholm
