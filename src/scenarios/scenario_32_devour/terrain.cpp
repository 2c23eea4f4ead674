// The world built around the devourer's starting point: the devourer, five planets, and terrain
// placed by weighted picks until ten stations and ten freighters stand. Every object takes a spot
// found by a walk from the centre that keeps clear of the circles reserved before.
#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr std::size_t kStationsWanted = 10;
constexpr std::size_t kFreightersWanted = 10;
// A bound far beyond what a world needs, so that no build can hang.
constexpr int kMaxTerrainPicks = 100000;

constexpr std::string_view kTubeSizes[] = {"small", "medium", "large"};
constexpr std::string_view kTubeRowSizes[] = {"Small", "Medium", "Large"};

constexpr std::string_view kDevourerDescription =
    "A modified Odin. Its jump drive gave way to massive impulse engines and stronger maneuvering "
    "thrusters. It carries five small, five medium and five large missile tubes and a missile store at "
    "least ten times larger than the Odin's, with fighter hangars and automated fighter maintenance and "
    "construction. It also carries weaponry for engaging planets whose details are not yet known. "
    "Intercepted messages call it the LDS. Our analysts read that as Large Devouring Ship; the crews "
    "insist it means Lunch, Dinner and Snacks.";

// One kind of the weighted pick: chosen when the roll is at most its running total of weights.
struct TerrainKind {
  double running_total;
  void (*place)(RizuriRorurido& mission);
};

constexpr TerrainKind kTerrainKinds[] = {
    {1, [](RizuriRorurido& m) { m.placeBlackHole(); }},
    {7, [](RizuriRorurido& m) { m.placeProbe(); }},
    {10, [](RizuriRorurido& m) { m.placeWarpJammer(); }},
    {12, [](RizuriRorurido& m) { m.placeWormHole(); }},
    {18, [](RizuriRorurido& m) { m.placeSensorJammer(); }},
    {24, [](RizuriRorurido& m) { m.placeSensorBuoy(); }},
    {32, [](RizuriRorurido& m) { m.placeAdBuoy(); }},
    {37, [](RizuriRorurido& m) { m.placeNebula(); }},
    {41, [](RizuriRorurido& m) { m.placeMine(); }},
    {44, [](RizuriRorurido& m) { m.placeEnvironmentStation(); }},
    {48, [](RizuriRorurido& m) { m.placeMineField(); }},
    {52, [](RizuriRorurido& m) { m.placeAsteroidField(); }},
    {56, [](RizuriRorurido& m) { m.placeTransport(); }},
    {100, [](RizuriRorurido& m) { m.placeAsteroid(); }},
};

}  // namespace

void RizuriRorurido::constructEnvironment() {
  terrain_.clear();
  warp_jammer_list.clear();
  station_list.clear();
  warp_jammer_info = {{"Diver Uvud", {"H", 0}}, {"Independent", {"I", 0}}, {"Radadir", {"K", 0}},
                      {"Devudored", {"A", 0}},  {"Dizede", {"E", 0}},      {"Ghosts", {"G", 0}},
                      {"Vedodoza", {"B", 0}},   {"TSN", {"T", 0}},         {"USN", {"U", 0}},
                      {"CUF", {"C", 0}}};
  player_faction = "Diver Uvud";
  makeDevourer();
  makePlanets();
  transport_list.clear();
  far_enough_fail = false;
  TerrainCounts& counts = terrain_.counts();
  counts.black_hole = mission.difficultyLevel() > 1 ? 1 : irandom(3, 9);
  warp_jammer_count = irandom(2, 7);
  counts.worm_hole = irandom(2, 7);
  sensor_jammer_count = irandom(3, 10);
  counts.mine_field = irandom(3, 8);
  counts.asteroid_field = irandom(2, 12);
  int picks = 0;
  while ((station_list.size() < kStationsWanted || transport_list.size() < kFreightersWanted) && !far_enough_fail) {
    if (++picks > kMaxTerrainPicks) {
      print("repeated too many times while building the terrain");
      break;
    }
    const double roll = random(0, 100);
    for (const TerrainKind& kind : kTerrainKinds) {
      if (roll <= kind.running_total) {
        kind.place(*this);
        break;
      }
    }
  }
  far_enough_fail = false;
  maintenancePlot = &RizuriRorurido::defenseMaintenance;
}

void RizuriRorurido::makeDevourer() {
  const double dev_x = random(100000, 130000);
  const double dev_y = random(100000, 130000);
  center_x = dev_x;
  center_y = dev_y;
  const auto names = devour::devourerNames();
  const int name = scriptIrandom(1, static_cast<int>(names.size()));
  devourer = CpuShip()
                 .setTemplate("Odin")
                 .setFaction("Radadir")
                 .setPosition(dev_x, dev_y)
                 .setTypeName(_("scienceDB", "Rizuri Rorurido"))
                 .setCallSign(names[static_cast<std::size_t>(name - 1)])
                 .setJumpDrive(false)
                 .setImpulseMaxSpeed(90, 90)
                 .setRotationMaxSpeed(5)
                 .setAcceleration(5, 5)
                 .setWeaponTubeCount(15);
  for (int tube = 0; tube < 15; ++tube) {
    devourer.setWeaponTubeDirection(tube, tube * 24).setTubeSize(tube, kTubeSizes[tube % 3]);
  }
  devourer.setWeaponStorageMax("Homing", 15000).setWeaponStorage("Homing", 15000);
  devourer.onDestroyed([this](Entity ship) { prepareDevourerExplosion(ship); });
  fileDevourer();
  reserve(devourer, 2000);
}

void RizuriRorurido::fileDevourer() {
  const std::string ships = _("scienceDB", "Ships");
  const std::string dreadnought = _("scienceDB", "Dreadnought");
  const std::string name = _("scienceDB", "Rizuri Rorurido");
  if (queryScienceDatabase(ships, dreadnought, name)) return;
  const std::optional<Entity> group = queryScienceDatabase(ships, dreadnought);
  if (!group) return;
  const Entity page = *group->addEntry(name);
  std::vector<TubeRow> tubes;
  for (int tube = 0; tube < 15; ++tube) {
    tubes.push_back({format(_("scienceDB", "%s tube %d"), _("scienceDB", kTubeRowSizes[tube % 3]), tube * 24),
                     _("scienceDB", "3 sec")});
  }
  variants_.database().addShipToDatabase(queryScienceDatabase(ships, dreadnought, _("scienceDB", "Odin")), page,
                                         devourer, _("scienceDB", kDevourerDescription), tubes, std::nullopt,
                                         "space_station_2");
}

void RizuriRorurido::makePlanets() {
  struct Look {
    const devour::PlanetLook* look;
    double red, green, blue;
  };
  std::vector<Look> looks;
  for (const devour::PlanetLook& look : devour::planetLooks()) {
    Look rolled{&look, 0, 0, 0};
    if (look.atmosphere) {
      rolled.red = random(look.colour[0].low, look.colour[0].high);
      rolled.green = random(look.colour[1].low, look.colour[1].high);
      rolled.blue = random(look.colour[2].low, look.colour[2].high);
    }
    looks.push_back(rolled);
  }
  for (int i = 0; i < 5; ++i) {
    double bearing = 315;
    double distance_out = 50000;
    if (i > 0) {
      const double wobble = random(-10, 10);
      bearing = 315 + 72 * i + wobble;
      distance_out = random(30000, 80000);
    }
    const double radius = random(3000, 8000);
    const Look rolled = *tableRemoveRandom(*this, looks);
    const devour::PlanetLook& look = *rolled.look;
    const int name = scriptIrandom(1, static_cast<int>(look.names.size()));
    const Vec2 at = Vec2{center_x, center_y} + vectorFromAngleNorth(bearing, distance_out);
    const Entity planet = Planet()
                              .setPosition(at.x, at.y)
                              .setPlanetRadius(radius)
                              .setDistanceFromMovementPlane(-0.2 * radius)
                              .setCallSign(look.names[static_cast<std::size_t>(name - 1)])
                              .setPlanetSurfaceTexture(look.surface);
    if (look.clouds) planet.setPlanetCloudTexture(*look.clouds);
    if (look.atmosphere) {
      planet.setPlanetAtmosphereTexture(*look.atmosphere).setPlanetAtmosphereColor(rolled.red, rolled.green, rolled.blue);
    }
    planet.setAxialRotationTime(random(350, 500));
    reserve(planet, radius);
  }
}

std::optional<Vec2> RizuriRorurido::environmentObject(double x, double y, double radius) {
  Vec2 candidate{x, y};
  for (int pass = 0; pass <= mission.max_repeat_loop; ++pass) {
    for (int attempt = 0; attempt <= mission.max_repeat_loop; ++attempt) {
      const double bearing = random(0, 360);
      const double step = random(10000, 100000);
      candidate = candidate + vectorFromAngleNorth(bearing, step);
      if (farEnough(candidate.x, candidate.y, radius)) return candidate;
    }
  }
  print("repeated too many times when trying to get far enough away 1", candidate.x, candidate.y);
  far_enough_fail = true;
  return std::nullopt;
}

}  // namespace tarnholm
