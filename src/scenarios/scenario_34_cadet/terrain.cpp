// One terrain feature at a free spot of the patrol region: stars, holes, probes, jammers, buoys,
// nebulae, mines and their circles, rectangles and blobs, asteroid fields and blobs, freighters, or
// a lone asteroid. What is placed enters the region's occupied list.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

using cadet::TerrainObject;

constexpr std::string_view kBuoyContext = "scienceDescription-buoy";
constexpr double kTinyClearance = 200;
constexpr double kBlobSpacing = 1400;
constexpr double kWormHoleReach = 50000;
// A blob that keeps finding every side taken stops growing after this many redraws.
constexpr int kMaxBlobRedraws = 1000;

struct MineRing {
  int count;
  double distance;
};
constexpr MineRing kInnerRings[] = {{4, 1000}, {9, 2000}, {15, 3000}};
constexpr MineRing kMiddleRings[] = {{10, 2200}, {15, 3200}, {20, 4200}};

// The sum of four draws from 2 to `top`.
double asteroidSize(Environment& env, double top) {
  double size = 0;
  for (int i = 0; i < 4; ++i) size += env.random(2, top);
  return size;
}

}  // namespace

std::vector<Entity> CadetPatrol::stationPool() const {
  std::vector<Entity> pool;
  for (const Entity& station : inner_stations) {
    if (station.isValid()) pool.push_back(station);
  }
  return pool;
}

std::optional<Vec2> CadetPatrol::clearSpotIn(std::string_view placement_area, double buffer) {
  if (placement_area != cadet::kCircleRegion) return std::nullopt;
  return findClearSpot(*this, inner_space,
                       {.shape = AreaShape::bell_torus,
                        .point = {center_x, center_y},
                        .distance = cadet::kCircleRegionRadius,
                        .ranges = distort_bell},
                       {.new_buffer = buffer, .max_tries = mission.max_repeat_loop});
}

void CadetPatrol::tetherVisualAsteroids(Vec2 at, double size) {
  const double t = random(0, 360);
  const double tether = random(size + 10, 800);
  const Vec2 first = at + vectorFromAngle(t, tether);
  const double first_size = random(10, tether);
  VisualAsteroid().setPosition(first.x, first.y).setSize(first_size);
  const double turn = random(120, 240);
  const double tether2 = random(size + 10, size + 800);
  const Vec2 second = at + vectorFromAngle(std::fmod(t + turn, 360), tether2);
  const double second_size = random(10, tether2);
  VisualAsteroid().setPosition(second.x, second.y).setSize(second_size);
}

bool CadetPatrol::placeAsteroid(std::string_view placement_area) {
  const double size = asteroidSize(*this, 200);
  const std::optional<Vec2> spot = clearSpotIn(placement_area, size);
  if (!spot) return false;
  addCircle(Asteroid().setPosition(spot->x, spot->y).setSize(size), size);
  tetherVisualAsteroids(*spot, size);
  return true;
}

bool CadetPatrol::placeTerrain(std::string_view placement_area, const cadet::TerrainKind& terrain) {
  const cadet::RadiusClass* cls = findRow(cadet::radiusClasses(), terrain.radius);
  double radius = kTinyClearance;
  if (cls) radius = cls->high > cls->low ? random(cls->low, cls->high) : cls->low;
  double field_size = 0;
  double search = radius;
  if (terrain.desc == "Circle") {
    field_size = irandom(1, 3);
    search = 4000 + field_size * 1500;
  } else if (terrain.desc == "Field") {
    field_size = radius;
    search = field_size + 500;
  }
  const std::optional<Vec2> found = clearSpotIn(placement_area, search);
  if (!found) {
    placeAsteroid(placement_area);
    return false;
  }
  const Vec2 spot = *found;
  if (terrain.obj == TerrainObject::worm_hole) return placeWormHole(placement_area, spot);
  if (terrain.desc == "Jammer") {
    drawSensorJammer({});
    addCircle(sensorJammer(spot.x, spot.y), search);
    return true;
  }
  if (terrain.desc == "Circle") {
    placeMineCircle(spot, static_cast<int>(field_size));
    return true;
  }
  if (terrain.desc == "Field") {
    placeAsteroidField(spot, field_size);
    return true;
  }
  if (terrain.desc == "Transport") {
    placeTransport(spot);
    return true;
  }
  if (terrain.desc == "Blob" || terrain.desc == "Rectangle") {
    const bool asteroids = terrain.obj == TerrainObject::asteroid;
    const std::vector<Entity> objects =
        terrain.desc == "Blob" ? growBlob(spot, radius, asteroids) : placeMineRectangle(spot, radius);
    for (const Entity& obj : objects) {
      if (!asteroids) {
        addCircle(obj, kBlobSpacing);
        continue;
      }
      const double size = obj.getSize();
      addCircle(obj, size);
      tetherVisualAsteroids(obj.getPosition().value_or(spot), size);
    }
    return true;
  }
  switch (terrain.obj) {
    case TerrainObject::planet: {
      const Entity star = Planet().setPosition(spot.x, spot.y).setPlanetRadius(radius);
      star.setDistanceFromMovementPlane(random(1, 100) < 43 ? radius / 2 : -radius / 2);
      if (const std::optional<std::string> name = tableRemoveRandom(*this, star_names)) star.setCallSign(*name);
      star.setPlanetAtmosphereTexture(cadet::kStarAtmosphere);
      const double red = random(0.5, 1);
      const double green = random(0.5, 1);
      const double blue = random(0.5, 1);
      star.setPlanetAtmosphereColor(red, green, blue);
      addCircle(star, radius + 1000);
      return true;
    }
    case TerrainObject::scan_probe: {
      const Entity probe = ScanProbe();
      Vec2 from = spot;
      if (const std::optional<Entity> owner = tableSelectRandom(*this, stationPool())) {
        probe.setLifetime(30 * 60).setOwner(*owner);
        from = owner->getPosition().value_or(spot);
      }
      probe.setTarget(spot.x, spot.y).setPosition(from.x, from.y);
      addCircle(VisualAsteroid().setPosition(spot.x, spot.y), kTinyClearance);
      return true;
    }
    case TerrainObject::warp_jammer: {
      Entity nearest;
      double nearest_distance = 999999;
      for (const Entity& station : stationPool()) {
        const double d = distance(station, spot.x, spot.y);
        if (d < nearest_distance) {
          nearest = station;
          nearest_distance = d;
        }
      }
      double range = 0;
      for (int i = 0; i < 5; ++i) range += random(1000, 4000);
      const Entity jammer = WarpJammer().setPosition(spot.x, spot.y).setRange(range);
      jammer.getOrCreate<cadet::WarpJammerFields>()->range = range;
      if (nearest.isValid()) {
        const std::string faction = nearest.getFaction().value_or("");
        jammer.setFaction(faction);
        if (const auto info = warp_jammer_info.find(faction); info != warp_jammer_info.end()) {
          ++info->second.count;
          jammer.setCallSign(format("%sWJ%i", info->second.id, info->second.count));
        }
      }
      warp_jammer_list.push_back(jammer);
      addCircle(jammer, kTinyClearance);
      return true;
    }
    case TerrainObject::artifact: {
      const Entity buoy = Artifact().setPosition(spot.x, spot.y);
      std::string scanned;
      if (terrain.desc == "Sensor") {
        const int complexity = irandom(1, 2);
        const int depth = irandom(1, 2);
        buoy.setScanningParameters(complexity, depth);
      } else {
        buoy.setScanningParameters(2, 1);
      }
      const double gravity = random(0, 1);
      const double electrical = random(0, 1);
      const double biological = random(0, 1);
      buoy.setRadarSignatureInfo(gravity, electrical, biological).setModel("SensorBuoyMKIII");
      if (terrain.desc == "Sensor") {
        scanned = sensorRecord();
      } else {
        if (billboards.empty()) {
          billboards.assign(cadet::advertisingBillboards().begin(), cadet::advertisingBillboards().end());
        }
        scanned = _(kBuoyContext, *tableRemoveRandom(*this, billboards));
      }
      buoy.setDescriptions(_(kBuoyContext, "Automated data gathering device"), scanned);
      addCircle(buoy, kTinyClearance);
      return true;
    }
    case TerrainObject::nebula: {
      addCircle(Nebula().setPosition(spot.x, spot.y), 1500);
      if (random(1, 100) >= 77) return true;
      const double b1 = random(0, 360);
      const double d1 = random(5000, 10000);
      const Vec2 second = spot + vectorFromAngle(b1, d1);
      Nebula().setPosition(second.x, second.y);
      if (random(1, 100) >= 37) return true;
      const double turn2 = random(120, 240);
      const double b2 = std::fmod(b1 + turn2, 360);
      const double d2 = random(5000, 10000);
      const Vec2 third = spot + vectorFromAngle(b2, d2);
      Nebula().setPosition(third.x, third.y);
      if (random(1, 100) >= 22) return true;
      const double turn3 = random(120, 240);
      const double d3 = random(5000, 10000);
      const Vec2 fourth = third + vectorFromAngle(std::fmod(b2 + turn3, 360), d3);
      Nebula().setPosition(fourth.x, fourth.y);
      return true;
    }
    case TerrainObject::black_hole:
      addCircle(BlackHole().setPosition(spot.x, spot.y), 6000);
      return true;
    case TerrainObject::mine:
      addCircle(Mine().setPosition(spot.x, spot.y), 1000);
      return true;
    default:
      break;
  }
  // The lone asteroid: one of the default size at the spot, unrecorded, and one more elsewhere.
  Asteroid().setPosition(spot.x, spot.y);
  placeAsteroid(placement_area);
  return false;
}

bool CadetPatrol::placeWormHole(std::string_view placement_area, Vec2 spot) {
  std::optional<Vec2> exit;
  int searches = 0;
  do {
    exit = clearSpotIn(placement_area, 500);
    ++searches;
  } while (!(exit && distance(spot.x, spot.y, exit->x, exit->y) > kWormHoleReach) &&
           searches < mission.max_repeat_loop + 1);
  if (searches >= mission.max_repeat_loop + 1) {
    print("repeated too many times while placing a wormhole");
    print("eo_x:", spot.x, "eo_y:", spot.y, "we_x:", exit ? exit->x : 0, "we_y:", exit ? exit->y : 0);
  }
  if (!exit) {
    placeAsteroid(placement_area);
    return false;
  }
  const Entity hole = WormHole().setPosition(spot.x, spot.y).setTargetPosition(exit->x, exit->y);
  hole.onTeleportation([this](Entity, Entity teleportee) {
    if (isObjectType(teleportee, "PlayerSpaceship")) teleportee.setEnergyLevel(teleportee.getMaxEnergy() / 2);
  });
  addCircle(hole, 6000);
  addCircle(VisualAsteroid().setPosition(exit->x, exit->y), 500);
  return true;
}

void CadetPatrol::placeMineCircle(Vec2 spot, int field_size) {
  double angle = random(0, 360);
  for (const MineRing& ring : {kInnerRings[field_size - 1], kMiddleRings[field_size - 1]}) {
    for (int i = 0; i < ring.count; ++i) {
      const Vec2 at = spot + vectorFromAngle(angle, ring.distance);
      addCircle(Mine().setPosition(at.x, at.y), 1000);
      angle = std::fmod(angle + 360.0 / ring.count, 360);
    }
  }
  if (random(1, 100) >= 50) return;
  const double bearing = random(0, 360);
  const double reach = random(50, 2000);
  const Vec2 at = spot + vectorFromAngle(bearing, reach);
  Nebula().setPosition(at.x, at.y);
}

void CadetPatrol::placeAsteroidField(Vec2 spot, double field_size) {
  ClearanceList field;
  const int asteroids = static_cast<int>(std::floor(field_size / random(300, 500)));
  for (int n = 1; n <= asteroids; ++n) {
    const double size = asteroidSize(*this, 200);
    const std::optional<Vec2> at =
        findClearSpot(*this, field, {.shape = AreaShape::circle, .point = spot, .distance = field_size},
                      {.new_buffer = size, .max_tries = mission.max_repeat_loop});
    if (!at) return;
    const Entity asteroid = Asteroid().setPosition(at->x, at->y).setSize(size);
    addCircle(asteroid, size);
    field.push_back({asteroid, ClearShape::circle, size});
    tetherVisualAsteroids(*at, size);
  }
}

void CadetPatrol::placeTransport(Vec2 spot) {
  const Entity ship = randomTransportType(*this, mission.commsShip).ship;
  if (transport_faction_list.empty()) {
    transport_faction_list.assign(cadet::transportFactions().begin(), cadet::transportFactions().end());
  }
  const std::string faction = *tableRemoveRandom(*this, transport_faction_list);
  ship.setFaction(faction).setPosition(spot.x, spot.y).setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
  addCircle(ship, 600);
  transport_list.push_back(ship);
}

std::vector<Entity> CadetPatrol::growBlob(Vec2 spot, double radius, bool asteroids) {
  const auto make = [&](Vec2 at, double size) {
    return asteroids ? Asteroid().setPosition(at.x, at.y).setSize(size) : Mine().setPosition(at.x, at.y);
  };
  std::vector<Entity> blob;
  std::vector<Vec2> at;
  std::vector<double> sizes;
  const double first_size = asteroids ? asteroidSize(*this, 180) : 0;
  blob.push_back(make(spot, first_size));
  at.push_back(spot);
  sizes.push_back(first_size);
  double spacing = kBlobSpacing;
  while (true) {
    Vec2 candidate{};
    double size = 0;
    bool crowded = true;
    for (int redraw = 0; crowded; ++redraw) {
      if (redraw == kMaxBlobRedraws) {
        print("repeated too many times while growing a blob");
        return blob;
      }
      const std::size_t base = static_cast<std::size_t>(irandom(1, static_cast<int>(blob.size())) - 1);
      const double angle = random(0, 360);
      if (asteroids) {
        size = asteroidSize(*this, 180);
        const double stretch = random(1.05, 1.25);
        spacing = (sizes[base] + size) * stretch;
      }
      candidate = at[base] + vectorFromAngle(angle, spacing);
      crowded = false;
      for (std::size_t i = 0; i < at.size() && !crowded; ++i) {
        crowded = i != base && distance(at[i].x, at[i].y, candidate.x, candidate.y) < spacing;
      }
    }
    blob.push_back(make(candidate, size));
    at.push_back(candidate);
    sizes.push_back(size);
    if (distance(spot.x, spot.y, candidate.x, candidate.y) > radius) return blob;
  }
}

std::vector<Entity> CadetPatrol::placeMineRectangle(Vec2 spot, double radius) {
  std::vector<Entity> mines{Mine().setPosition(spot.x, spot.y)};
  const double axis = random(0, 360);
  const auto mineAt = [&](Vec2 at) { mines.push_back(Mine().setPosition(at.x, at.y)); };
  const auto line = [&](Vec2 origin) {
    for (int k = 1;; ++k) {
      const Vec2 ahead = origin + vectorFromAngle(axis, kBlobSpacing * k);
      if (distance(spot.x, spot.y, ahead.x, ahead.y) > radius) return;
      if (random(1, 100) < 77) mineAt(ahead);
      if (random(1, 100) < 77) mineAt(origin + vectorFromAngle(axis + 180, kBlobSpacing * k));
    }
  };
  line(spot);
  if (random(1, 100) < 69) {
    const Vec2 origin = spot + vectorFromAngle(axis + 90, kBlobSpacing);
    mineAt(origin);
    line(origin);
    if (random(1, 100) < 28) {
      const Vec2 other = spot + vectorFromAngle(axis + 270, kBlobSpacing);
      mineAt(other);
      line(other);
    }
  }
  return mines;
}

std::string CadetPatrol::sensorRecord() {
  std::vector<Entity> stations = stationPool();
  const bool station_offer = !stations.empty();
  const bool transport_offer = !transport_list.empty();
  if (!station_offer && !transport_offer) return _(kBuoyContext, "No data recorded");
  bool stations_chosen = station_offer;
  if (station_offer && transport_offer) stations_chosen = randomIndex(*this, 2) == 0;
  std::string record;
  if (stations_chosen) {
    for (int i = 0; i < 3 && !stations.empty(); ++i) {
      const Entity station = *tableRemoveRandom(*this, stations);
      const std::string faction = station.getFaction().value_or("");
      record = i == 0 ? format(_(kBuoyContext, "Sensor Record: %s station %s in %s"), faction, station.getCallSign(),
                               station.getSectorName())
                      : format(_(kBuoyContext, "%s, %s station %s in %s"), record, faction, station.getCallSign(),
                               station.getSectorName());
    }
    return record;
  }
  std::vector<Entity> freighters;
  for (const Entity& ship : transport_list) {
    if (ship.isValid()) freighters.push_back(ship);
  }
  for (int i = 0; i < 3 && !freighters.empty(); ++i) {
    const Entity ship = *tableRemoveRandom(*this, freighters);
    CommsData* data = ship.get<CommsData>();
    if (!data) {
      data = ship.getOrCreate<CommsData>();
      data->friendlyness = random(0, 100);
    }
    if (data->goods.empty()) goodsOnShip(ship, data);
    std::string goods;
    for (const auto& [good, stock] : ship.get<CommsData>()->goods) goods += goods.empty() ? good : ", " + good;
    const std::string faction = ship.getFaction().value_or("");
    const std::string type = ship.getTypeName().value_or("");
    record = i == 0 ? format(_(kBuoyContext, "Sensor Record: %s %s %s in %s carrying %s"), faction, type,
                             ship.getCallSign(), ship.getSectorName(), goods)
                    : format(_(kBuoyContext, "%s; %s %s %s in %s carrying %s"), record, faction, type,
                             ship.getCallSign(), ship.getSectorName(), goods);
  }
  return record;
}

}  // namespace tarnholm
