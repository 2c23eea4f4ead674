#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"

namespace tarnholm {

class Environment;

/// The shape of an area that the clear-spot search draws candidates in.
enum class AreaShape { circle, bell_torus, torus, central_rectangle, rectangle };

/// What a clearance entry keeps candidates away from: a circle about an object, or a zone.
enum class ClearShape { circle, zone };

/// One object that new placements keep clear of. A circle reads the object's position at every
/// test; a zone tests the candidate against the zone's polygon.
struct ClearanceEntry {
  Entity obj;
  std::optional<ClearShape> shape;
  /// The clearance radius of a circle, map units.
  std::optional<double> dist;
};
using ClearanceList = std::vector<ClearanceEntry>;

/// One range of a bell torus: its candidates lie between the sum of the lows and the sum of the
/// highs from the centre, in one draw.
struct DistanceRange {
  double lo;
  double hi;
};

/// Where the search draws its candidates: the point is the centre, or the start of the length of a
/// "rectangle". The distances and the angle mean what the shape needs: radius; inner and outer
/// radius; length, width and the direction of the length.
struct ClearSpotArea {
  AreaShape shape = AreaShape::circle;
  Vec2 point{};
  double distance = 0;
  double distance_2 = 0;
  double angle = 0;
  /// The ranges of a bell torus.
  std::span<const DistanceRange> ranges = {};
  /// The offset of a length along a direction: a rotation angle (0 east) or a compass bearing.
  Vec2 (*offset)(double angle, double length) = nullptr;
};

/// How the search treats what it finds in the list.
struct ClearSpotRule {
  /// The clearance that the new item needs about itself.
  double new_buffer = 0;
  /// The candidates drawn before the search gives up.
  int max_tries = 50;
  /// Set while a station is placed: a listed object it calls a station keeps `station_clearance`
  /// clear, whatever its own clearance.
  std::function<bool(Entity)> is_station = {};
  double station_clearance = 12000;
};

/// The first random point of the area that keeps clear of every entry of `objects` by the entry's
/// clearance plus the new buffer (a distance of exactly that is clear); nothing after `max_tries`
/// rejected candidates. Entries are tested in list order, the walk stopping at the first that
/// rejects. A listed zone rejects a candidate inside it, tested with an artifact made there for the
/// test and destroyed at once. Raises the search's errors for an entry without shape, object or
/// clearance, as the walk reaches it.
std::optional<Vec2> findClearSpot(Environment& env, const ClearanceList& objects, const ClearSpotArea& area,
                                  const ClearSpotRule& rule);

}  // namespace tarnholm
