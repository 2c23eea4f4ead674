#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"

namespace tarnholm {

class Environment;

// General helpers for dialogues, scripts and scenarios. Angles are degrees as rotations take them
// (0 east, 90 south, 270 north); headings are compass bearings (0 north, 90 east).

/// A creation function of an object kind: `[&] { return Asteroid(); }`.
using ObjectFactory = std::function<Entity()>;

/// The offset of that length in that direction; a compass bearing b is the angle b + 270.
Vec2 vectorFromAngle(double angle, double length);

/// Map units between the two positions; infinite when an object has no position.
double distance(Entity a, Entity b);
double distance(Entity a, double x, double y);
double distance(double x1, double y1, double x2, double y2);

/// Places `obj` at (x, y) plus `vectorFromAngle(angle, distance)`; returns `obj`.
Entity setCirclePos(Entity obj, double x, double y, double angle, double distance);

/// The angle, from 0 to below 360, of the direction from the first to the second, so that
/// `vectorFromAngle(angleRotation(...), distance(...))` leads from one to the other. 0 when an
/// object has no position.
double angleRotation(Entity a, Entity b);
double angleRotation(double x1, double y1, double x2, double y2);

/// The same direction as a compass bearing, from 0 to below 360, as `setHeading` takes it.
double angleHeading(Entity a, Entity b);
double angleHeading(double x1, double y1, double x2, double y2);

/// True for a valid entity of that kind: "SpaceStation", "PlayerSpaceship", "CpuShip",
/// "Asteroid", "VisualAsteroid", "Artifact", "Mine", "Nebula", "ScanProbe", "Planet",
/// "BlackHole", told by its components. False for a gone entity and any other kind.
bool isObjectType(const Entity& obj, std::string_view type);

/// Makes `count` objects, each at a random angle and a random distance from `min` to `max`
/// around (x, y); returns them in creation order.
std::vector<Entity> placeRandomAroundPoint(Environment& env, const ObjectFactory& kind, int count, double min,
                                           double max, double x, double y);

/// Objects every `spacing` along the line from (x1, y1) to (x2, y2), both ends included, in
/// `rows` rows `spacing` apart centred on the line. Each is made when a draw from 0 to 100 falls
/// below `chance`, then shifted by up to `randomize` on each axis. Nothing for a spacing of 0 or
/// less.
void createObjectsOnLine(Environment& env, double x1, double y1, double x2, double y2, double spacing,
                         const ObjectFactory& kind, int rows = 1, double chance = 100, double randomize = 0);

/// A field of `count` objects in the `w` by `h` rectangle (units of 10,000) centred on (x, y),
/// clustered where the gradient noise is above `threshold` (-1 to 1; 0.3 gives distinct clumps).
/// Each object takes the first of up to 50 random spots above it, else the best of them.
void placeRandomObjects(Environment& env, const ObjectFactory& kind, int count, double threshold, double x, double y,
                        double w, double h);

/// "M:SS", or "H:MM:SS" from one hour; seconds rounded down, negative durations as 0.
std::string formatTime(double seconds);

/// The north-west (minimum x, minimum y) corner of the sector that `getSectorName` names so, a
/// multiple of the 20 U grid; nothing for a name no sector has.
std::optional<Vec2> sectorToXY(std::string_view name);

}  // namespace tarnholm
