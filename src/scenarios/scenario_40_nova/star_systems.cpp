// The two star systems: the doomed star beside the spawn point with its planet, moon and station,
// and the rescue star 200 U away with a habitable planet and two gas giants. Every body carries
// the nova's pass-by mark.
#include <cmath>

#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kSpawnToDoomedStar = 8500;
constexpr double kDoomedToRescueStar = 200000;
constexpr double kStarClearance = 1000;

// A bearing within 135 degrees either side of `bearing`.
double nearBearing(ZezezoviraRud& mission, double bearing) {
  return std::fmod(bearing + mission.random(-135, 135) + 360, 360);
}

void markForNova(Entity body) { body.getOrCreate<nova::NovaMark>()->check_boom = true; }

}  // namespace

void ZezezoviraRud::constructDoomedBodiesAndStation() {
  const double reference = random(0, 360);
  const Vec2 doomed = Vec2{player_spawn_x, player_spawn_y} + vectorFromAngleNorth(random(0, 360), kSpawnToDoomedStar);
  doomed_system_x = doomed.x;
  doomed_system_y = doomed.y;
  star_radius = random(600, 2400);
  original_star_radius = star_radius;
  doomed_star = makeStar(doomed.x, doomed.y, star_radius);
  doomed_star_name = doomed_star.getCallSign();
  inner_space.push_back({doomed_star, nova::ClearShape::circle, star_radius + kStarClearance});
  initializeNovaBeamTargets(true);

  const Vec2 planet_at = doomed + vectorFromAngleNorth(nearBearing(*this, reference), 25000);
  habitable_planet_pool = {nova::kFirstHabitable, nova::kFirstHabitable + 1, nova::kFirstHabitable + 2};
  doomed_planet = makePlanet(planet_at, *tableRemoveRandom(*this, habitable_planet_pool), 4000, 1000);
  doomed_planet.setOrbit(doomed_star, 850).setAxialRotationTime(random(350, 500));
  doomed_edge_distance = distance(doomed_star, doomed_planet);

  const Vec2 moon_at = planet_at + vectorFromAngleNorth(random(0, 300), 6000);
  nova::MoonKind moon = *tableRemoveRandom(*this, moon_list);
  doomed_moon = Planet()
                    .setPosition(moon_at.x, moon_at.y)
                    .setPlanetRadius(1000)
                    .setDistanceFromMovementPlane(-500)
                    .setPlanetSurfaceTexture(moon.surface);
  if (const auto name = tableRemoveRandom(*this, moon.names)) doomed_moon.setCallSign(*name);
  doomed_moon.setOrbit(doomed_planet, 300).setAxialRotationTime(random(150, 250));
  markForNova(doomed_moon);

  const double station_bearing = nearBearing(*this, reference + 180);
  const Vec2 station_at = doomed + vectorFromAngleNorth(station_bearing, random(2000, 15000));
  if (const auto station = placement_.placeStation(station_at.x, station_at.y, "RandomHumanNeutral", player_faction)) {
    doomed_station = *station;
    inner_space.push_back({doomed_station, nova::ClearShape::circle, stationSpacing(doomed_station, false)});
    inner_stations.push_back(doomed_station);
  }
}

void ZezezoviraRud::constructRescueBodies() {
  const Vec2 rescue =
      Vec2{doomed_system_x, doomed_system_y} + vectorFromAngleNorth(connection_angle, kDoomedToRescueStar);
  rescue_system_x = rescue.x;
  rescue_system_y = rescue.y;
  rescue_star_radius = random(600, 2400);
  original_rescue_star_radius = rescue_star_radius;
  rescue_star = makeStar(rescue.x, rescue.y, rescue_star_radius);
  rescue_inner_space.push_back({rescue_star, nova::ClearShape::circle, rescue_star_radius + kStarClearance});

  const double inner_bearing = random(0, 360);
  const Vec2 inner_at = rescue + vectorFromAngleNorth(inner_bearing, 20000);
  inner_rescue_planet = makePlanet(inner_at, *tableRemoveRandom(*this, habitable_planet_pool), 3000, 700);
  inner_rescue_planet.setOrbit(rescue_star, 1100).setAxialRotationTime(random(350, 500));

  const double outer_bearing = nearBearing(*this, inner_bearing);
  gas_planet_pool = {0, 1, 2};
  const auto gas_giant = [&](double bearing) {
    const Vec2 at = rescue + vectorFromAngleNorth(bearing, 60000);
    const Entity giant = makePlanet(at, *tableRemoveRandom(*this, gas_planet_pool), 6000, 1800);
    giant.setOrbit(rescue_star, 3000).setAxialRotationTime(random(500, 700));
    return giant;
  };
  outer_rescue_planet = gas_giant(outer_bearing);
  outer_rescue_binary = gas_giant(std::fmod(outer_bearing + 180, 360));
  rescue_edge_distance = distance(rescue_star, outer_rescue_planet);
}

Entity ZezezoviraRud::makeStar(double x, double y, double radius) {
  const Entity star = Planet()
                          .setPosition(x, y)
                          .setPlanetRadius(radius)
                          .setDistanceFromMovementPlane(0)
                          .setPlanetAtmosphereTexture(star_list.atmosphere)
                          .setPlanetAtmosphereColor(star_list.red, star_list.green, star_list.blue);
  if (const auto name = tableRemoveRandom(*this, star_list.names)) star.setCallSign(*name);
  markForNova(star);
  return star;
}

Entity ZezezoviraRud::makePlanet(Vec2 at, std::size_t kind_index, double radius, double below_plane) {
  const nova::PlanetKind& kind = planet_list[kind_index];
  const Entity planet = Planet()
                            .setPosition(at.x, at.y)
                            .setPlanetRadius(radius)
                            .setDistanceFromMovementPlane(-below_plane)
                            .setCallSign(kind.names[randomIndex(*this, kind.names.size())])
                            .setPlanetSurfaceTexture(kind.look->surface);
  if (kind.look->clouds) planet.setPlanetCloudTexture(*kind.look->clouds);
  if (kind.look->atmosphere) {
    planet.setPlanetAtmosphereTexture(*kind.look->atmosphere).setPlanetAtmosphereColor(kind.red, kind.green, kind.blue);
  }
  markForNova(planet);
  return planet;
}

}  // namespace tarnholm
