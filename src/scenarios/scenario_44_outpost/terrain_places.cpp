// Stars, warp jammers and freighters of the terrain; a counted kind whose count is used up places
// an asteroid instead, and a failed search places nothing.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr double kSmallObject = 200;

}  // namespace

void OutpostDefence::placeStar() {
  if (star_count <= 0) return terrain_.placeAsteroid();
  const double radius = random(600, 1400);
  const auto spot = environmentObject(center_x, center_y, radius);
  if (!spot) return;
  const std::string name = tableRemoveRandom(*this, star_names).value_or("");
  const double red = random(0.8, 1);
  const double green = random(0.8, 1);
  const double blue = random(0.8, 1);
  const Entity star = Planet()
                          .setPosition(spot->x, spot->y)
                          .setPlanetRadius(radius)
                          .setDistanceFromMovementPlane(-0.5 * radius)
                          .setCallSign(name)
                          .setPlanetAtmosphereTexture(kStarAtmosphere)
                          .setPlanetAtmosphereColor(red, green, blue);
  reserve(star, radius);
  --star_count;
}

void OutpostDefence::placeWarpJammer() {
  if (warp_jammer_count <= 0) return terrain_.placeAsteroid();
  const auto spot = environmentObject(center_x, center_y, kSmallObject);
  if (!spot) return;
  std::optional<Entity> nearest;
  double nearest_distance = 0;
  for (const Entity station : station_list) {
    if (!station.isValid()) continue;
    const double d = distance(station, spot->x, spot->y);
    if (!nearest || d < nearest_distance) {
      nearest = station;
      nearest_distance = d;
    }
  }
  const std::string faction = nearest ? nearest->getFaction().value_or("Independent") : "Independent";
  double range = 0;
  for (int part = 0; part < 5; ++part) range += random(1000, 4000);
  JammerIdentity& identity = warp_jammer_info[faction];
  ++identity.count;
  const Entity jammer = WarpJammer()
                            .setPosition(spot->x, spot->y)
                            .setRange(range)
                            .setFaction(faction)
                            .setCallSign(format("%sWJ%i", identity.id, identity.count));
  jammer.getOrCreate<WarpJammerFields>()->range = range;
  warp_jammer_list.push_back(jammer);
  reserve(jammer, kSmallObject);
  --warp_jammer_count;
}

void OutpostDefence::placeTransport() {
  const auto spot = environmentObject(center_x, center_y, 600);
  if (!spot) return;
  const Entity ship = randomTransportType().ship;
  const std::string_view faction = pickFrom(*this, freighterFactions());
  ship.setPosition(spot->x, spot->y)
      .setFaction(faction)
      .setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
  transport_list.push_back(ship);
  reserve(ship, 600);
}

std::vector<Entity> OutpostDefence::createRandomAlongArc(const std::function<Entity()>& object_type, double amount,
                                                         double x, double y, double distance, double startArc,
                                                         double endArcClockwise, double randomize) {
  return tarnholm::createRandomAlongArc(*this, object_type, amount, x, y, distance, startArc, endArcClockwise, randomize,
                                        true);
}

void OutpostDefence::createRandomAsteroidAlongArc(double amount, double x, double y, double distance, double startArc,
                                                  double endArcClockwise, double randomize) {
  terrain_.createRandomAsteroidAlongArc(amount, {x, y}, distance, startArc, endArcClockwise, randomize);
}

}  // namespace tarnholm
