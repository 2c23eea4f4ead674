// The world of the swarm mission, built once at the start: scattered hazards, the swarm, planets,
// black holes, wormholes, one station per faction at most, and clusters of nebulae.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_39_locusts/locust_swarm.h"

namespace tarnholm {

namespace {

// Faction to the letter of its platforms' call signs; also the factions that may get a station.
struct FactionLetter {
  std::string_view faction;
  std::string_view letter;
};
constexpr FactionLetter kFactionLetters[] = {
    {"Diver Uvud", "H"}, {"Independent", "I"}, {"Radadir", "K"}, {"Vedodoza", "B"}, {"Dizede", "E"},
    {"Ghosts", "G"},     {"Devudored", "A"},   {"TSN", "T"},     {"CUF", "C"},      {"USN", "U"},
};

constexpr std::string_view kPlayerFactions[] = {"Diver Uvud", "CUF", "USN", "TSN"};

constexpr double kClearanceReach = 20000.0;
constexpr int kScatterAttempts = 101;
constexpr int kUncommonAttempts = 501;
constexpr int kMostOfEachUncommon = 3;
constexpr double kStationSpacing = 20000.0;
// The blobs grow until a piece lies beyond their radius; a blob that cannot grow stops here.
constexpr int kBlobTries = 10000;
constexpr double kMineSpacing = 1400.0;

// What the scatter places, by the clearance it needs.
enum class CommonKind { WarpJammer, MineBlob, AsteroidBlob, Mine, Asteroid };
struct CommonThreshold {
  CommonKind kind;
  double clearance;
};
constexpr CommonThreshold kCommonKinds[] = {{CommonKind::WarpJammer, 5000},
                                            {CommonKind::MineBlob, 4000},
                                            {CommonKind::AsteroidBlob, 3500},
                                            {CommonKind::Mine, 2000},
                                            {CommonKind::Asteroid, 1000}};

enum class UncommonKind { Planet, BlackHole, WormHole, Station };
constexpr double kPlanetClearance = 10000.0;
constexpr double kBlackHoleClearance = 6000.0;
constexpr double kWormHoleClearance = 5500.0;
constexpr double kStationClearance = 3000.0;

struct Piece {
  Entity entity;
  Vec2 at;
  double size;
};

// Whether a piece of `pieces` other than `except` lies closer than `spacing` to `point`.
bool crowded(const std::vector<Piece>& pieces, std::size_t except, Vec2 point, double spacing) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i != except && distance(pieces[i].at.x, pieces[i].at.y, point.x, point.y) < spacing) return true;
  }
  return false;
}

std::vector<Entity> entitiesOf(const std::vector<Piece>& pieces) {
  std::vector<Entity> out;
  for (const Piece& piece : pieces) out.push_back(piece.entity);
  return out;
}

}  // namespace

double LocustSwarm::clearance(Vec2 spot) {
  double nearest = kClearanceReach;
  for (const Entity& object : getObjectsInRadius(spot.x, spot.y, kClearanceReach)) {
    nearest = std::min(nearest, distance(object, spot.x, spot.y));
  }
  return nearest;
}

Vec2 LocustSwarm::scatterSpot() {
  const double bearing = random(0, 360);
  double d = random(2000, 66000);
  d += random(2000, 66000);
  d += random(2000, 66000);
  return Vec2{center_x, center_y} + vectorFromAngleNorth(bearing, d);
}

void LocustSwarm::constructEnvironment() {
  deployed_factions.clear();
  for (const FactionLetter& row : kFactionLetters) deployed_factions[std::string(row.faction)] = false;
  const int faction = scriptIrandom(1, static_cast<int>(std::size(kPlayerFactions)));
  player_faction = kPlayerFactions[faction - 1];

  for (int attempt = 0; attempt < kScatterAttempts; ++attempt) {
    const Vec2 spot = scatterSpot();
    const double clear = clearance(spot);
    std::vector<CommonKind> fitting;
    for (const CommonThreshold& row : kCommonKinds) {
      if (clear > row.clearance) fitting.push_back(row.kind);
    }
    if (fitting.empty()) continue;
    const int pick = scriptIrandom(1, static_cast<int>(fitting.size()));
    const double blob_radius = 0.37 * std::min(clear, 15000.0);
    switch (fitting[static_cast<std::size_t>(pick - 1)]) {
      case CommonKind::WarpJammer:
        WarpJammer().setPosition(spot.x, spot.y).setRange(std::min(0.95 * clear, 20000.0));
        break;
      case CommonKind::MineBlob:
        placeMinefieldBlob(spot.x, spot.y, blob_radius);
        break;
      case CommonKind::AsteroidBlob:
        placeAsteroidBlob(spot.x, spot.y, blob_radius);
        break;
      case CommonKind::Mine:
        Mine().setPosition(spot.x, spot.y);
        break;
      case CommonKind::Asteroid:
        Asteroid().setPosition(spot.x, spot.y).setSize(random(20, 950));
        break;
    }
  }

  placeSwarm();

  bool all_served = false;
  for (int attempt = 0; attempt < kUncommonAttempts && !all_served; ++attempt) {
    const double bearing = random(0, 360);
    const double d = random(6000, 200000);
    const Vec2 spot = Vec2{center_x, center_y} + vectorFromAngleNorth(bearing, d);
    placeUncommon(spot, clearance(spot), all_served);
  }

  const StationCounts counts = countStations();
  beginning_friendly_station_count = counts.friendly;
  beginning_neutral_station_count = counts.neutral;
  beginning_enemy_station_count = counts.enemy;

  const int clusters = irandom(10, 15);
  for (int i = 0; i < clusters; ++i) placeNebulaCluster();
}

// ---- uncommon kinds -----------------------------------------------------------------------------

void LocustSwarm::placeUncommon(Vec2 spot, double clear, bool& all_served) {
  std::vector<UncommonKind> fitting;
  if (clear > kPlanetClearance && planets_placed_ < kMostOfEachUncommon) fitting.push_back(UncommonKind::Planet);
  if (clear > kBlackHoleClearance && black_holes_placed_ < kMostOfEachUncommon) {
    fitting.push_back(UncommonKind::BlackHole);
  }
  if (clear > kWormHoleClearance && worm_holes_placed_ < kMostOfEachUncommon) fitting.push_back(UncommonKind::WormHole);
  if (clear > kStationClearance) fitting.push_back(UncommonKind::Station);
  if (fitting.empty()) return;
  const int pick = scriptIrandom(1, static_cast<int>(fitting.size()));
  switch (fitting[static_cast<std::size_t>(pick - 1)]) {
    case UncommonKind::Planet:
      placePlanet(spot, clear);
      ++planets_placed_;
      break;
    case UncommonKind::BlackHole:
      BlackHole().setPosition(spot.x, spot.y);
      ++black_holes_placed_;
      break;
    case UncommonKind::WormHole:
      WormHole()
          .setPosition(spot.x, spot.y)
          .setTargetPosition(center_x, center_y)
          .onTeleportation([this](Entity hole, Entity teleported) { wormholeTax(hole, teleported); });
      ++worm_holes_placed_;
      break;
    case UncommonKind::Station:
      all_served = !placeFactionStation(spot, clear);
      break;
  }
}

void LocustSwarm::placePlanet(Vec2 spot, double clear) {
  const double c = std::min(0.95 * clear, 20000.0);
  const auto entry = tableRemoveRandom(*this, planet_list);
  if (!entry) return;
  const int name = scriptIrandom(1, static_cast<int>(entry->names.size()));
  const Entity planet = Planet()
                            .setPosition(spot.x, spot.y)
                            .setPlanetRadius(c / 2)
                            .setCallSign(entry->names[static_cast<std::size_t>(name - 1)])
                            .setPlanetSurfaceTexture(entry->surface);
  if (!entry->cloud.empty()) planet.setPlanetCloudTexture(entry->cloud);
  if (!entry->atmosphere.empty()) planet.setPlanetAtmosphereTexture(entry->atmosphere);
  if (const auto colour = entry->atmosphere_colour) planet.setPlanetAtmosphereColor(colour->r, colour->g, colour->b);
  planet.setAxialRotationTime(random(350, 500));

  const auto moon_entry = tableRemoveRandom(*this, moon_list);
  if (!moon_entry) return;
  const int moon_name = scriptIrandom(1, static_cast<int>(moon_entry->names.size()));
  const Entity moon = Planet()
                          .setPosition(spot.x, spot.y + c - c / 16)
                          .setPlanetRadius(c / 8)
                          .setCallSign(moon_entry->names[static_cast<std::size_t>(moon_name - 1)])
                          .setPlanetSurfaceTexture(moon_entry->surface);
  moon.setAxialRotationTime(random(500, 900));
  moon.setOrbit(planet, random(100, 200));
}

bool LocustSwarm::placeFactionStation(Vec2 spot, double clear) {
  const std::string size = placement.szt();
  for (const Entity& station : station_list) {
    if (distance(station, spot.x, spot.y) < kStationSpacing) return true;
  }
  std::vector<std::string_view> waiting;
  for (const FactionLetter& row : kFactionLetters) {
    if (!deployed_factions[std::string(row.faction)]) waiting.push_back(row.faction);
  }
  if (waiting.empty()) return false;
  const int pick = scriptIrandom(1, static_cast<int>(waiting.size()));
  const std::string_view faction = waiting[static_cast<std::size_t>(pick - 1)];
  const std::string_view group = isEnemyOfPlayers(faction) ? "Sinister" : "RandomHumanNeutral";

  const DefensePlatforms& platforms = defense_platforms.at(size);
  const bool may_get_platforms = clear > station_defend_dist.at(size);
  if (!may_get_platforms && !(clear > platforms.distance)) return true;
  const auto station = placement.placeStation(spot.x, spot.y, group, faction, size);
  if (station) station_list.push_back(*station);
  deployed_factions[std::string(faction)] = true;
  if (station && may_get_platforms && random(1, 100) < platforms.chance)
    ringWithPlatforms(*station, platforms, faction);
  return true;
}

void LocustSwarm::ringWithPlatforms(Entity station, const DefensePlatforms& platforms, std::string_view faction) {
  const Vec2 at = station.getPosition().value_or(Vec2{});
  const auto letter = std::ranges::find(kFactionLetters, faction, &FactionLetter::faction)->letter;
  double angle = random(0, 360);
  for (int j = 1; j <= platforms.count; ++j) {
    const Vec2 place = at + vectorFromAngle(angle, platforms.distance);
    const int suffix = scriptIrandom(0, 25);
    const std::string lower(1, static_cast<char>('a' + suffix));
    CpuShip()
        .setTemplate("Defense platform")
        .setFaction(faction)
        .orderStandGround()
        .setPosition(place.x, place.y)
        .setCallSign(format("%sDP%i%s", letter, j, lower));
    angle += 360.0 / platforms.count;
  }
}

bool LocustSwarm::isEnemyOfPlayers(std::string_view faction) {
  const Entity theirs = Artifact().setFaction(faction);
  const Entity ours = Artifact().setFaction(player_faction);
  const bool enemy = theirs.isEnemy(ours);
  theirs.destroy();
  ours.destroy();
  return enemy;
}

LocustSwarm::StationCounts LocustSwarm::countStations() {
  StationCounts counts;
  const Entity ours = Artifact().setFaction(player_faction);
  for (const Entity& station : station_list) {
    if (!station.isValid()) continue;
    if (station.isEnemy(ours)) {
      ++counts.enemy;
    } else if (station.isFriendly(ours)) {
      ++counts.friendly;
    } else {
      ++counts.neutral;
    }
  }
  ours.destroy();
  return counts;
}

// ---- nebulae ------------------------------------------------------------------------------------

void LocustSwarm::placeNebulaCluster() {
  const double angle = random(0, 360);
  double d = random(2000, 66000);
  d += random(2000, 66000);
  d += random(2000, 66000);
  const Vec2 first = Vec2{center_x, center_y} + vectorFromAngle(angle, d);
  Nebula().setPosition(first.x, first.y);
  if (!(random(1, 100) < 77)) return;
  const double a = random(0, 360);
  const Vec2 second = first + vectorFromAngle(a, random(5000, 10000));
  Nebula().setPosition(second.x, second.y);
  if (!(random(1, 100) < 41)) return;
  const double b = std::fmod(a + random(120, 240), 360);
  const Vec2 third = first + vectorFromAngle(b, random(5000, 10000));
  Nebula().setPosition(third.x, third.y);
  if (!(random(1, 100) < 32)) return;
  const double turn = random(120, 240);
  const Vec2 fourth = third + vectorFromAngle(b + turn, random(5000, 10000));
  Nebula().setPosition(fourth.x, fourth.y);
}

// ---- blobs --------------------------------------------------------------------------------------

std::vector<Entity> LocustSwarm::placeAsteroidBlob(double x, double y, double field_radius) {
  const Vec2 centre{x, y};
  const auto addVisualPair = [&](Vec2 around) {
    const double theta = random(0, 360);
    double offset = theta;
    for (int i = 0; i < 2; ++i) {
      if (i == 1) offset = theta + random(120, 240);
      const double d = random(0, field_radius);
      double size = random(10, 300);
      size += random(5, 300);
      const Vec2 at = around + vectorFromAngle(offset, d);
      VisualAsteroid().setPosition(at.x, at.y).setSize(size);
    }
  };
  double first_size = random(10, 400);
  first_size += random(10, 400);
  std::vector<Piece> blob{{Asteroid().setPosition(x, y).setSize(first_size), centre, first_size}};
  addVisualPair(centre);
  for (int tries = 0;; ++tries) {
    if (tries == kBlobTries) {
      print(format("placeAsteroidBlob stopped after %d tries with %d asteroids", kBlobTries, blob.size()));
      break;
    }
    const int pick = scriptIrandom(1, static_cast<int>(blob.size()));
    const auto base = static_cast<std::size_t>(pick - 1);
    const double bearing = random(0, 360);
    double size = random(10, 400);
    size += random(10, 400);
    const double spacing = (blob[base].size + size) * random(1.05, 1.25);
    const Vec2 candidate = blob[base].at + vectorFromAngleNorth(bearing, spacing);
    if (crowded(blob, base, candidate, spacing)) continue;
    blob.push_back({Asteroid().setPosition(candidate.x, candidate.y).setSize(size), candidate, size});
    addVisualPair(candidate);
    if (distance(candidate.x, candidate.y, x, y) > field_radius) break;
  }
  return entitiesOf(blob);
}

std::vector<Entity> LocustSwarm::placeMinefieldBlob(double x, double y, double mine_blob_radius) {
  std::vector<Piece> blob{{Mine().setPosition(x, y), Vec2{x, y}, 0.0}};
  for (int tries = 0;; ++tries) {
    if (tries == kBlobTries) {
      print(format("placeMinefieldBlob stopped after %d tries with %d mines", kBlobTries, blob.size()));
      break;
    }
    const int pick = scriptIrandom(1, static_cast<int>(blob.size()));
    const auto base = static_cast<std::size_t>(pick - 1);
    const double bearing = random(0, 360);
    const Vec2 candidate = blob[base].at + vectorFromAngleNorth(bearing, kMineSpacing);
    if (crowded(blob, base, candidate, kMineSpacing)) continue;
    blob.push_back({Mine().setPosition(candidate.x, candidate.y), candidate, 0.0});
    if (distance(candidate.x, candidate.y, x, y) > mine_blob_radius) break;
  }
  return entitiesOf(blob);
}

}  // namespace tarnholm
