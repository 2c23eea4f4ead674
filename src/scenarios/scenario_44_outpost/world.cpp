// The outpost at the centre, the ring of eleven faction stations around it with their platforms
// and jammers, the planet and moon that block the ring's widest gap, then the terrain; each
// group's services are dealt as soon as it stands.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr double kHeadquartersClearance = 1000;
constexpr double kPlatformClearance = 1000;
constexpr double kRingJammerOffset = 1500;
constexpr double kBarrierGap = 20000;
constexpr std::size_t kRingSize = 11;

struct OutpostStation {
  std::string_view group;
  double heading;
};
constexpr OutpostStation kOutpostStations[] = {{"Spec Sci Fi", 180}, {"Science", 60}, {"History", -60}};

}  // namespace

void OutpostDefence::constructEnvironment() {
  terrain_.clear();
  player_faction = std::string(pickFrom(*this, playerFactions()));
  placeOutpost();
  dealServicesInPairs(inner_circle);
  placeRing();
  dealServicesSingly(circle_stations);
  placeRingJammers();
  fillTerrain();
  dealServicesSingly(env_stations);
  maintenancePlot = &OutpostDefence::defenseMaintenance;
}

void OutpostDefence::placeOutpost() {
  std::vector<std::string_view> outpost_factions{player_faction, "Diver Uvud"};
  if (player_faction == "Diver Uvud") outpost_factions.assign(playerFactions().begin(), playerFactions().end());
  station_regional_hq = *placement_.placeStation(center_x, center_y, "Pop Sci Fi", player_faction, "Medium Station");
  station_list = {station_regional_hq};
  inner_circle = {station_regional_hq};
  reserve(station_regional_hq, kHeadquartersClearance);

  const double a = random(0, 360);
  const Vec2 platform = Vec2{center_x, center_y} + vectorFromAngle(a, 3000);
  CpuShip()
      .setTemplate("Defense platform")
      .setFaction(player_faction)
      .setPosition(platform.x, platform.y)
      .setScanState("fullscan")
      .orderStandGround();
  const double spawn_turn = random(-20, 20);
  const double spawn_length = random(-300, 300);
  const Vec2 spawn = Vec2{center_x, center_y} + vectorFromAngleNorth(a + spawn_turn, 1500 + spawn_length);
  player_spawn_x = spawn.x;
  player_spawn_y = spawn.y;

  for (const OutpostStation& place : kOutpostStations) {
    const double turn = random(-15, 15);
    const double out = random(8000, 14500);
    const Vec2 at = Vec2{center_x, center_y} + vectorFromAngleNorth(a + place.heading + turn, out);
    const std::string size = placement_.szt();
    const std::string_view faction = pickFrom(*this, outpost_factions);
    const std::optional<Entity> station = placement_.placeStation(at.x, at.y, place.group, faction, size);
    if (!station) continue;
    station_list.push_back(*station);
    inner_circle.push_back(*station);
    reserve(*station, stationSize(size).defend_dist);
  }
}

void OutpostDefence::placeRing() {
  circle_stations.clear();
  initial_angle = random(0, 360);
  double distance_sum = 0;
  for (std::size_t i = 0; i < kRingSize; ++i) {
    const double out = 25000 + random(0, 30000);
    distance_sum += out;
    const Vec2 at =
        Vec2{center_x, center_y} + vectorFromAngleNorth(initial_angle + static_cast<double>(i) * 360.0 / 11, out);
    const std::string size = placement_.szt();
    const std::string_view faction = ringFactions()[i];
    const std::optional<Entity> station = placement_.placeStation(at.x, at.y, std::nullopt, faction, size);
    if (!station) continue;
    station_list.push_back(*station);
    const StationSize& sized = stationSize(size);
    reserve(*station, sized.defend_dist);
    circle_stations.push_back(*station);
    double b = random(0, 360);
    for (int j = 1; j <= sized.platforms; ++j) {
      const Vec2 spot = at + vectorFromAngle(b, sized.platform_dist);
      const int letter = scriptIrandom(0, 25);
      const Entity platform = CpuShip()
                                  .setTemplate("Defense platform")
                                  .setFaction(faction)
                                  .setPosition(spot.x, spot.y)
                                  .orderStandGround()
                                  .setCallSign(format("%sDP%i%s", factionLetter(faction), j,
                                                      std::string(1, static_cast<char>('a' + letter))));
      reserve(platform, kPlatformClearance);
      b = std::fmod(b + 360.0 / sized.platforms, 360);
    }
  }
  average_station_circle_distance = distance_sum / static_cast<double>(kRingSize);
}

void OutpostDefence::placeRingJammers() {
  warp_jammer_list.clear();
  warp_jammer_info.clear();
  for (const FactionLetter& letter : factionLetters()) warp_jammer_info[std::string(letter.name)] = {letter.id, 0};
  const std::size_t count = circle_stations.size();
  double greatest = 0;
  std::size_t widest = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Entity station = circle_stations[i];
    const Entity higher = circle_stations[(i + 1) % count];
    const Entity lower = circle_stations[(i + count - 1) % count];
    const double h = distance(station, higher);
    const double l = distance(station, lower);
    if (h >= greatest) {
      greatest = h;
      widest = i;
    }
    const double range = (h / 3 + l / 3) / 2;
    const double angle = random(0, 360);
    const Vec2 at = *station.getPosition() + vectorFromAngle(angle, kRingJammerOffset);
    const std::string faction = station.getFaction().value_or("");
    JammerIdentity& identity = warp_jammer_info[faction];
    ++identity.count;
    const Entity jammer = WarpJammer()
                              .setPosition(at.x, at.y)
                              .setRange(range)
                              .setFaction(faction)
                              .setCallSign(format("L%sWJ%i", identity.id, identity.count));
    jammer.getOrCreate<WarpJammerFields>()->range = range;
    StationFields& fields = *station.getOrCreate<StationFields>();
    fields.warp_jammer_list = {jammer};
    fields.higher_neighbor = higher;
    warp_jammer_list.push_back(jammer);
  }
  if (count > 1 && greatest > kBarrierGap) placeGapBarrier(widest);
}

void OutpostDefence::placeGapBarrier(std::size_t widest) {
  const Entity station_a = circle_stations[widest];
  const Entity station_b = circle_stations[(widest + 1) % circle_stations.size()];
  const Entity jammer_a = station_a.get<StationFields>()->warp_jammer_list.front();
  const Entity jammer_b = station_b.get<StationFields>()->warp_jammer_list.front();
  const double gap = distance(jammer_a, jammer_b) - jammer_a.get<WarpJammerFields>()->range -
                     jammer_b.get<WarpJammerFields>()->range;
  const double radius = gap * 0.8 / 2;
  const Vec2 a_at = *jammer_a.getPosition();
  const Vec2 b_at = *jammer_b.getPosition();
  const Vec2 mid{(a_at.x + b_at.x) / 2, (a_at.y + b_at.y) / 2};
  const PlanetLook& look = pickFrom(*this, barrierPlanets());
  const std::string_view name = pickFrom(*this, look.names);
  const Entity planet = Planet()
                            .setPosition(mid.x, mid.y)
                            .setPlanetRadius(radius)
                            .setDistanceFromMovementPlane(-0.2 * radius)
                            .setCallSign(name)
                            .setPlanetSurfaceTexture(look.surface);
  if (look.atmosphere) {
    const double red = random(0, 0.2);
    const double green = random(0, 0.2);
    const double blue = random(0.8, 1);
    planet.setPlanetAtmosphereTexture(*look.atmosphere).setPlanetAtmosphereColor(red, green, blue);
  }
  if (look.clouds) planet.setPlanetCloudTexture(*look.clouds);
  const double planet_turn = random(350, 500);
  planet.setAxialRotationTime(planet_turn);
  reserve(planet, radius);

  const PlanetLook& moon_look = pickFrom(*this, barrierMoons());
  const std::string_view moon_name = pickFrom(*this, moon_look.names);
  const double moon_radius = 0.2 * radius;
  const double orbit = 0.6 * gap;
  const Entity moon = Planet()
                          .setPosition(mid.x, mid.y + orbit)
                          .setPlanetRadius(moon_radius)
                          .setCallSign(moon_name)
                          .setPlanetSurfaceTexture(moon_look.surface);
  const double moon_turn = random(500, 900);
  moon.setAxialRotationTime(moon_turn);
  const double period = random(10, 40);
  moon.setOrbit(planet, period);
  moon.getOrCreate<MoonFields>()->moon_radius = moon_radius;
  terrain_.reserveOrbit(planet, orbit - moon_radius, orbit + moon_radius);
  moon_barrier = moon;
}

std::string_view OutpostDefence::factionLetter(std::string_view faction) const {
  for (const FactionLetter& letter : factionLetters()) {
    if (letter.name == faction) return letter.id;
  }
  return "";
}

}  // namespace tarnholm
