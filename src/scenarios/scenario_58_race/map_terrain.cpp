// The race's terrain and enemies: mining belts, artifacts, enemy bases, nebulae, the planet and
// the black hole, the hazard rings at the waypoints, and the enemy stations added per racer.
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/lush_planet.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr double kEnemyBaseNear = 120000;
constexpr double kEnemyBaseFar = 150000;
constexpr int kRingRadii[] = {150, 300, 450, 600, 750, 900};

}  // namespace

void CorvathRace::placeMiningBelts(Entity station, const race_tables::BeltPair& belts) {
  const Vec2 at = station.getPosition().value_or(Vec2{});
  const auto draw = [this](race_tables::Band band) { return random(band.low, band.high); };
  const auto belt = [&](Vec2 centre, double radius, double start, double end, double amount, double spread) {
    createRandomAlongArc(*this, ArcDef{.make = [this] { return Asteroid(); }, .amount = amount, .centre = centre,
                                       .distance = radius, .randomize = spread, .start_arc = start, .end_arc = end});
  };
  const double axis = random(0, 360);
  const double opposite = axis + 180;
  const double r1 = draw(belts.radius1);
  const double r2 = draw(belts.radius2);
  const double spread = draw(belts.spread);
  const double e1 = draw(belts.extent1);
  belt(at + vectorFromAngle(axis, r1), r1, opposite, opposite + e1, afd + e1, spread);
  const double e2 = draw(belts.extent2);
  if (belts.far_side) {
    belt(at + vectorFromAngle(opposite, r2), r2, axis, axis + e2, afd + e2, spread);
  } else {
    belt(at + vectorFromAngle(axis, r2), r2, opposite - e2, opposite, afd + e2, spread);
  }
}

void CorvathRace::placeArtifacts() {
  struct ArtifactRow {
    Entity CorvathRace::*handle;
    std::string_view model;
    int complexity;
    int depth;
    // The gravity, electrical and biological bands' ranges.
    double bands[3][2];
    double x_low, x_high, y_low, y_high;
  };
  static constexpr ArtifactRow kArtifacts[] = {
      {&CorvathRace::art1, "artifact4", 2, 2, {{4, 20}, {2, 12}, {7, 13}}, -50000, 50000, -80000, -70000},
      {&CorvathRace::art2, "artifact5", 2, 3, {{2, 12}, {7, 13}, {4, 20}}, -90000, -75000, -40000, -20000},
      {&CorvathRace::art3, "artifact6", 3, 2, {{7, 13}, {4, 20}, {2, 12}}, 50000, 75000, 62500, 80000},
  };
  for (const ArtifactRow& row : kArtifacts) {
    Entity artifact = Artifact().allowPickup(false).setModel(row.model).setScanningParameters(row.complexity, row.depth);
    const double gravity = random(row.bands[0][0], row.bands[0][1]);
    const double electrical = random(row.bands[1][0], row.bands[1][1]);
    const double biological = random(row.bands[2][0], row.bands[2][1]);
    artifact.setRadarSignatureInfo(gravity, electrical, biological);
    const double x = random(row.x_low, row.x_high);
    const double y = random(row.y_low, row.y_high);
    this->*row.handle = artifact.setPosition(x, y);
  }
  const std::string quantum = _("scienceDescription-artifact", "Artifact with quantum biometric characteristics");
  const std::string chroniton = _("scienceDescription-artifact", "Artifact with embedded chroniton particles");
  const std::string parallel = _("scienceDescription-artifact", "Artifact bridging two parallel universes");
  const std::string* assignments[6][3] = {
      {&quantum, &chroniton, &parallel}, {&quantum, &parallel, &chroniton}, {&chroniton, &quantum, &parallel},
      {&parallel, &quantum, &chroniton}, {&chroniton, &parallel, &quantum}, {&parallel, &chroniton, &quantum},
  };
  const int draw = irandom(1, 6);
  const std::string unscanned = _("scienceDescription-artifact", "Unusual object");
  const Entity artifacts[] = {art1, art2, art3};
  for (int i = 0; i < 3; ++i) artifacts[i].setDescriptions(unscanned, *assignments[draw - 1][i]);
}

void CorvathRace::placeEnemyBases() {
  enemy_stations.clear();
  const auto base = [&](double bearing, std::string_view name, std::string_view faction, std::string_view size) {
    const double reach = random(kEnemyBaseNear, kEnemyBaseFar);
    const Vec2 at = vectorFromAngle(bearing, reach);
    if (const std::optional<Entity> station = placement_.placeStation(at.x, at.y, name, faction, size)) {
      enemy_stations.push_back(*station);
    }
  };
  const double g = random(0, 360);
  base(g, "Ganalda", "Radadir", "Medium Station");
  const double h = g + random(60, 180);
  base(h, "Empok Nor", "Dizede", "Large Station");
  const double t = h + random(60, 120);
  base(t, "Ticonderoga", "Radadir", "Medium Station");
}

void CorvathRace::placeNebulaeAndBodies() {
  const ObjectFactory nebula = [this] { return Nebula(); };
  createRandomAlongArc(*this, ArcDef{.make = nebula, .amount = 15, .centre = {100000, -100000}, .distance = 140000,
                                     .randomize = 25000, .start_arc = 100, .end_arc = 170});
  // Ganalda is the first enemy base; the field around it needs it in place.
  if (!enemy_stations.empty() && enemy_stations.front().getCallSign() == "Ganalda") {
    const Entity ganalda = enemy_stations.front();
    const Vec2 at = ganalda.getPosition().value_or(Vec2{});
    Nebula().setPosition(at.x, at.y);
    const double g = angleRotation(0, 0, at.x, at.y);
    createRandomAlongArc(*this, ArcDef{.make = nebula, .amount = 5, .centre = {0, 0}, .distance = distance(ganalda, 0, 0),
                                       .randomize = 9000, .start_arc = g - 20, .end_arc = g + 20});
  }
  alderaan = placeLushPlanet(*this, {});
  const double bx = random(67000, 90000);
  const double by = random(-21000, 40000);
  grawp = BlackHole().setPosition(bx, by);
}

void CorvathRace::buildHazardRings() {
  hazardDelayReset = 20;
  hazardDelay = 20;
  const auto ring = [](const ObjectFactory& make, Vec2 centre, double radius, int first, int last, int step) {
    Ring members;
    for (int bearing = first; bearing <= last; bearing += step) {
      const Vec2 offset = vectorFromAngle(bearing, radius);
      Entity member = make().setPosition(centre.x + offset.x, centre.y + offset.y);
      member.getOrCreate<RingFields>()->angle = bearing;
      members.push_back(member);
    }
    return members;
  };
  const ObjectFactory asteroid = [this] { return Asteroid(); };
  const ObjectFactory mine = [this] { return Mine(); };
  for (const int radius : kRingRadii) asteroidRings[radius] = ring(asteroid, racePoint(2), radius, 0, 270, 90);
  for (const int radius : kRingRadii) mineRings[radius] = ring(mine, racePoint(3), radius, 0, 270, 90);
  pacMine1000 = ring(mine, racePoint(4), 1000, 0, 270, 30);
  pacMine850 = ring(mine, racePoint(4), 850, 15, 255, 30);
}

void CorvathRace::placeExtraEnemyStations() {
  const std::size_t ships = getActivePlayerShips().size();
  for (std::size_t i = 0; i < ships; ++i) {
    const double bearing = random(0, 360);
    const double reach = random(80000, 120000);
    const Vec2 at = vectorFromAngle(bearing, reach);
    if (!getObjectsInRadius(at.x, at.y, 5000).empty()) continue;
    if (const std::optional<Entity> station = placement_.placeStation(at.x, at.y, "Sinister", "Radadir")) {
      enemy_stations.push_back(*station);
    }
    if (random(1, 100) < 77) Nebula().setPosition(at.x, at.y);
  }
}

}  // namespace tarnholm
