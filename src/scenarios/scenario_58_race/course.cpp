// The course: four waypoints whose leg from waypoint 2 to 3 grows until three laps measure 500 U,
// and a zone marking each waypoint.
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr double kMinimumRaceLength = 500;
constexpr double kZoneHalfWidth = 500;

}  // namespace

void CorvathRace::layCourse() {
  // Waypoint 1 lies near the Timer station, a short trip from any spawn point.
  racePoint1x = 0;
  racePoint1y = 0;
  raceAxis = random(0, 360) + 360;
  leg1length = random(40000, 60000);
  const Vec2 leg1 = vectorFromAngle(raceAxis, leg1length);
  racePoint2x = racePoint1x + leg1.x;
  racePoint2y = racePoint1y + leg1.y;
  leg4length = random(20000, 40000);
  lastAngle = raceAxis + random(30, 90);
  const Vec2 leg4 = vectorFromAngle(lastAngle, leg4length);
  racePoint4x = racePoint1x + leg4.x;
  racePoint4y = racePoint1y + leg4.y;
  firstAngle = raceAxis - 180 + random(30, 90);
  leg2length = 1000;
  do {
    leg2length += 10;
    const Vec2 leg2 = vectorFromAngle(firstAngle, leg2length);
    racePoint3x = racePoint2x + leg2.x;
    racePoint3y = racePoint2y + leg2.y;
    leg3length = distance(racePoint3x, racePoint3y, racePoint4x, racePoint4y);
    raceLength = (leg1length + leg2length + leg3length + leg4length) / 1000 * 3;
  } while (raceLength < kMinimumRaceLength);
  const char* labels[] = {"WP1", "WP2", "WP3", "WP4"};
  Entity* zones[] = {&start_zone, &point_2_zone, &point_3_zone, &point_4_zone};
  for (int number = 1; number <= 4; ++number) {
    const Vec2 at = racePoint(number);
    const double h = kZoneHalfWidth;
    *zones[number - 1] = Zone()
                             .setPoints({at.x + h, at.y + h, at.x - h, at.y + h, at.x - h, at.y - h, at.x + h, at.y - h})
                             .setLabel(labels[number - 1])
                             .setColor(0, 64, 0);
  }
}

Vec2 CorvathRace::racePoint(int number) const {
  switch (number) {
    case 1: return {racePoint1x, racePoint1y};
    case 2: return {racePoint2x, racePoint2y};
    case 3: return {racePoint3x, racePoint3y};
    default: return {racePoint4x, racePoint4y};
  }
}

Entity CorvathRace::zoneOf(int number) const {
  switch (number) {
    case 1: return start_zone;
    case 2: return point_2_zone;
    case 3: return point_3_zone;
    default: return point_4_zone;
  }
}

}  // namespace tarnholm
