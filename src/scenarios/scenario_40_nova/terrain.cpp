// The terrain kit: each operation searches a clear spot in a named placement area, places its
// terrain there and files it in the area's clearance list. One that finds no room places a single
// asteroid instead and reports false.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

using nova::AreaShape;
using nova::ClearShape;

constexpr double kSmallObject = 200;

}  // namespace

std::optional<Vec2> ZezezoviraRud::clearSpotIn(std::string_view area_name, double clearance) {
  const PlacementArea* area = placementArea(area_name);
  if (!area) return std::nullopt;
  switch (area->shape) {
    case AreaShape::circle:
      return findClearSpot(*area->space, area->shape, area->center_x, area->center_y, area->radius, 0, 0, clearance);
    case AreaShape::torus:
      return findClearSpot(*area->space, area->shape, area->center_x, area->center_y, area->inner_radius,
                           area->outer_radius, 0, clearance);
    case AreaShape::central_rectangle:
    case AreaShape::rectangle:
      return findClearSpot(*area->space, area->shape, area->center_x, area->center_y, area->width, area->height,
                           connection_angle, clearance);
    case AreaShape::bell_torus: break;  // no area of this mission has that shape
  }
  return std::nullopt;
}

bool ZezezoviraRud::placeFallbackAsteroid(std::string_view area_name) {
  placeAsteroid(area_name);
  return false;
}

void ZezezoviraRud::addCircle(std::string_view area_name, Entity obj, double dist) {
  placementArea(area_name)->space->push_back({obj, ClearShape::circle, dist});
}

std::vector<Entity> ZezezoviraRud::standingStations() const {
  std::vector<Entity> standing;
  for (const std::vector<Entity>* list : {&inner_stations, &outer_stations}) {
    for (const Entity& station : *list) {
      if (station.isValid()) standing.push_back(station);
    }
  }
  return standing;
}

double ZezezoviraRud::asteroidSize(double top) {
  double size = 0;
  for (int i = 0; i < 4; ++i) size += random(2, top);
  return size;
}

void ZezezoviraRud::placeCompanionAsteroids(double x, double y, double size) {
  const double first_distance = random(size + 10, 800);
  const double heading = random(0, 360);
  const double first_size = random(10, first_distance);
  const Vec2 first = Vec2{x, y} + vectorFromAngleNorth(heading, first_distance);
  VisualAsteroid().setPosition(first.x, first.y).setSize(first_size);
  const double second_distance = random(size + 10, size + 800);
  const double second_heading = std::fmod(heading + random(120, 240), 360);
  const double second_size = random(10, second_distance);
  const Vec2 second = Vec2{x, y} + vectorFromAngleNorth(second_heading, second_distance);
  VisualAsteroid().setPosition(second.x, second.y).setSize(second_size);
}

bool ZezezoviraRud::placeAsteroid(std::string_view placement_area) {
  const double size = asteroidSize(200);
  const auto spot = clearSpotIn(placement_area, size);
  if (!spot) return false;
  addCircle(placement_area, Asteroid().setPosition(spot->x, spot->y).setSize(size), size);
  placeCompanionAsteroids(spot->x, spot->y, size);
  return true;
}

bool ZezezoviraRud::placeStar(std::string_view placement_area) {
  const double radius = random(600, 1400);
  const auto spot = clearSpotIn(placement_area, radius);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const double red = random(0.5, 1);
  const double green = random(0.5, 1);
  const double blue = random(0.5, 1);
  const Entity star = Planet()
                          .setPosition(spot->x, spot->y)
                          .setPlanetRadius(radius)
                          .setDistanceFromMovementPlane(-radius / 2)
                          .setPlanetAtmosphereTexture(star_list.atmosphere)
                          .setPlanetAtmosphereColor(red, green, blue);
  if (const auto name = tableRemoveRandom(*this, star_list.names)) star.setCallSign(*name);
  addCircle(placement_area, star, radius + 1000);
  return true;
}

bool ZezezoviraRud::placeBlackHole(std::string_view placement_area) {
  constexpr double kReach = 6000;
  const auto spot = clearSpotIn(placement_area, kReach);
  if (!spot) return placeFallbackAsteroid(placement_area);
  addCircle(placement_area, BlackHole().setPosition(spot->x, spot->y), kReach);
  return true;
}

bool ZezezoviraRud::placeProbe(std::string_view placement_area) {
  const auto spot = clearSpotIn(placement_area, kSmallObject);
  if (!spot) return placeFallbackAsteroid(placement_area);
  const std::vector<Entity> stations = standingStations();
  const Entity owner = stations.empty() ? Entity() : stations[randomIndex(*this, stations.size())];
  const Entity probe =
      ScanProbe().setLifetime(1800).setOwner(owner).setPosition(spot->x, spot->y).setTarget(spot->x, spot->y);
  addCircle(placement_area, probe, kSmallObject);
  return true;
}

bool ZezezoviraRud::placeWarpJammer(std::string_view placement_area) {
  const auto spot = clearSpotIn(placement_area, kSmallObject);
  if (!spot) return placeFallbackAsteroid(placement_area);
  double range = 0;
  for (int i = 0; i < 5; ++i) range += random(1000, 4000);
  const Entity jammer = WarpJammer().setPosition(spot->x, spot->y).setRange(range);
  Entity nearest;
  double nearest_distance = std::numeric_limits<double>::infinity();
  for (const Entity& station : standingStations()) {
    const double d = distance(station, spot->x, spot->y);
    if (d < nearest_distance) {
      nearest = station;
      nearest_distance = d;
    }
  }
  if (const std::optional<std::string> faction = nearest.getFaction()) {
    jammer.setFaction(*faction);
    if (const auto info = warp_jammer_info.find(*faction); info != warp_jammer_info.end()) {
      ++info->second.count;
      jammer.setCallSign(format("%sWJ%i", info->second.id, info->second.count));
    }
  }
  addCircle(placement_area, jammer, kSmallObject);
  warp_jammer_list.push_back(jammer);
  return true;
}

bool ZezezoviraRud::placeWormHole(std::string_view placement_area) {
  constexpr double kMouthClearance = 6000;
  constexpr double kExitClearance = 500;
  constexpr double kExitApart = 50000;
  const auto mouth = clearSpotIn(placement_area, kMouthClearance);
  if (!mouth) return placeFallbackAsteroid(placement_area);
  // The mouth is not listed yet, so an exit may fall near it; only the distance tells them apart.
  std::optional<Vec2> exit;
  int searches = 0;
  do {
    exit = clearSpotIn(placement_area, kExitClearance);
    ++searches;
  } while (!(exit && distance(mouth->x, mouth->y, exit->x, exit->y) > kExitApart) &&
           searches <= mission.max_repeat_loop);
  if (searches > mission.max_repeat_loop) {
    print("repeated too many times while placing a wormhole");
    const std::string exit_x = exit ? numberText(exit->x) : "nil";
    const std::string exit_y = exit ? numberText(exit->y) : "nil";
    print(format("eo_x:\t%s\teo_y:\t%s\twe_x:\t%s\twe_y:\t%s", mouth->x, mouth->y, exit_x, exit_y));
  }
  if (!exit) return placeFallbackAsteroid(placement_area);
  const Entity hole = WormHole().setPosition(mouth->x, mouth->y).setTargetPosition(exit->x, exit->y);
  hole.onTeleportation([](Entity, Entity traveller) {
    if (isObjectType(traveller, "PlayerSpaceship")) traveller.setEnergy(traveller.getMaxEnergy() / 2);
  });
  addCircle(placement_area, hole, kMouthClearance);
  addCircle(placement_area, VisualAsteroid().setPosition(exit->x, exit->y), kExitClearance);
  return true;
}

bool ZezezoviraRud::placeSensorJammer(std::string_view placement_area) {
  drawSensorJammerParameters();
  const auto spot = clearSpotIn(placement_area, kSmallObject);
  if (!spot) return placeFallbackAsteroid(placement_area);
  addCircle(placement_area, sensorJammer(spot->x, spot->y), kSmallObject);
  return true;
}

bool ZezezoviraRud::placeMine(std::string_view placement_area) {
  constexpr double kMineClearance = 1000;
  const auto spot = clearSpotIn(placement_area, kMineClearance);
  if (!spot) return placeFallbackAsteroid(placement_area);
  addCircle(placement_area, Mine().setPosition(spot->x, spot->y), kMineClearance);
  return true;
}

}  // namespace tarnholm
