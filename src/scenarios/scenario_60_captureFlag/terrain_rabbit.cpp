// "Down the rabbit hole": a star system deep in each half with two moons, a ring of asteroids and
// mines and five orbiting stations; thirteen fixed stations and a field of nebulae hiding mines
// per half; ten wormholes that throw ships a short way during the hiding time and across to the
// other half in the hunt, at a cost in drive health.
#include <cstddef>

#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {

using namespace capture_flag;

namespace {

constexpr double kWanderDistance = 3000;
constexpr double kPassageWear = 0.9;
constexpr int kRingAsteroids = 100;
constexpr int kRingMines = 20;
constexpr double kTagRelocationX = 87500;

struct WormHoleRow {
  Vec2 at;
  Vec2 final_target;
};
constexpr WormHoleRow kWormHoles[] = {
    {{-180057, 462}, {175945, -56}},      {{-129765, 49780}, {126325, -47942}}, {{-50428, 29117}, {46238, -28454}},
    {{-51402, -29753}, {45106, 26256}},   {{-130545, -50220}, {124937, 46904}}, {{48792, 28337}, {-48201, -27799}},
    {{48403, -30337}, {-47101, 26969}},   {{130665, -49904}, {-125248, 47945}}, {{128938, 48560}, {-126058, -48404}},
    {{179994, 0}, {-176025, -172}},
};

// Per half (0 Diver Uvud, 1 Radadir): the planet's centre, its surface and atmosphere colour.
struct PlanetLook {
  Vec2 centre;
  std::string_view surface;
  ColorF atmosphere;
};
constexpr PlanetLook kPlanets[] = {
    {{-100000, 0}, "planets/gas-1.png", {0, 0.8, 0.2}},
    {{100000, 0}, "planets/planet-2.png", {0.8, 0, 0}},
};
constexpr double kPlanetRadius = 10000;
// Moon 1 and moon 2: radius, the distance of their centres from the planet's, orbit period.
struct MoonShape {
  double radius;
  double orbit;
  double period;
};
constexpr MoonShape kMoons[] = {{1000, 16000, 300}, {2500, 30000, 900}};
// The ring between the moons' orbits.
constexpr int kRingInner = 18000;
constexpr int kRingOuter = 26500;

// An orbiting station: template, per half faction, call sign and start angle; orbit radius, step.
struct OrbitingStation {
  std::string_view template_name;
  std::string_view faction[2];
  std::string_view call_sign[2];
  double angle[2];
  double radius;
  double step;
};
constexpr double kStationOneStep = 360.0 / (60 * (300 + 300 * 0.05));
constexpr double kOuterStationStep = 360.0 / (60 * 1800);
constexpr OrbitingStation kOrbiting[] = {
    {"Small Station", {"Diver Uvud", "Radadir"}, {"DS845", "DS734"}, {270, 270}, 16000, kStationOneStep},
    {"Huge Station", {"Diver Uvud", "Radadir"}, {"DS10246", "DS9135"}, {0, 180}, 42500, kOuterStationStep},
    {"Medium Station", {"Diver Uvud", "Radadir"}, {"DS1038", "DS927"}, {180, 0}, 42500, kOuterStationStep},
    {"Medium Station", {"Independent", "Independent"}, {"DS2639", "DS1528"}, {90, 90}, 42500, kOuterStationStep},
    {"Medium Station", {"Independent", "Independent"}, {"DS317", "DS206"}, {270, 270}, 42500, kOuterStationStep},
};

// A fixed station: template, faction (the same by role in both halves), call signs and the
// Diver Uvud position; the Radadir one stands at x negated.
struct FixedStation {
  std::string_view template_name;
  std::string_view faction[2];
  std::string_view call_sign[2];
  Vec2 at;
};
constexpr FixedStation kFixed[] = {
    {"Medium Station", {"Diver Uvud", "Radadir"}, {"DS877", "DS766"}, {-135096, -50568}},
    {"Medium Station", {"Diver Uvud", "Radadir"}, {"DS875", "DS764"}, {-54873, -33476}},
    {"Medium Station", {"Diver Uvud", "Radadir"}, {"DS876", "DS765"}, {-54445, 32967}},
    {"Medium Station", {"Diver Uvud", "Radadir"}, {"DS878", "DS767"}, {-134989, 49845}},
    {"Medium Station", {"Diver Uvud", "Radadir"}, {"DS879", "DS768"}, {-32800, 101}},
    {"Large Station", {"Diver Uvud", "Radadir"}, {"DS890", "DS789"}, {-73903, -50010}},
    {"Large Station", {"Diver Uvud", "Radadir"}, {"DS889", "DS778"}, {-73250, 49216}},
    {"Large Station", {"Independent", "Independent"}, {"DS886", "DS775"}, {-20112, 50261}},
    {"Large Station", {"Independent", "Independent"}, {"DS885", "DS774"}, {-20112, 30024}},
    {"Large Station", {"Independent", "Independent"}, {"DS884", "DS773"}, {-19982, -50010}},
    {"Large Station", {"Independent", "Independent"}, {"DS883", "DS772"}, {-20112, -30034}},
    {"Large Station", {"Independent", "Independent"}, {"DS888", "DS777"}, {-167515, 29240}},
    {"Large Station", {"Independent", "Independent"}, {"DS887", "DS776"}, {-167123, -28728}},
};

}  // namespace

void CaptureFlag::downTheRabbitHole() {
  dynamicTerrain = &CaptureFlag::moveDownTheRabbitHole;
  worm_hole_list.clear();
  for (const WormHoleRow& row : kWormHoles) {
    const Entity hole = WormHole().setPosition(row.at.x, row.at.y);
    hole.getOrCreate<WormHoleRecord>()->final_target = row.final_target;
    const double direction = random(0, 360);
    const Vec2 wander = row.at + vectorFromAngle(direction, kWanderDistance);
    hole.setTargetPosition(wander.x, wander.y)
        .onTeleportation([this](Entity wormhole, Entity passenger) { wormHoleTeleport(wormhole, passenger); });
    worm_hole_list.push_back(hole);
    terrain_objects.push_back(hole);
  }
  for (std::size_t half = 0; half < 2; ++half) buildStarSystem(half);
  for (std::size_t half = 0; half < 2; ++half) buildRabbitStations(half);
  for (const double sign : {1.0, -1.0}) {
    for (const FieldObject& object : rabbitHoleField()) {
      const Entity made = object.kind == FieldObject::Kind::nebula ? Nebula() : Mine();
      terrain_objects.push_back(made.setPosition(sign * object.x, object.y));
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::size_t s = static_cast<std::size_t>(slot);
    player_tag_relocate_x[s] = teamOfSlot(slot) == 0 ? -kTagRelocationX : kTagRelocationX;
    player_tag_relocate_y[s] = 0;
  }
}

void CaptureFlag::buildStarSystem(std::size_t half) {
  StarSystem& system = star_systems[half];
  system = {};
  const PlanetLook& look = kPlanets[half];
  const Vec2 centre = look.centre;
  system.planet = Planet()
                      .setPosition(centre.x, centre.y)
                      .setPlanetRadius(kPlanetRadius)
                      .setDistanceFromMovementPlane(0)
                      .setPlanetSurfaceTexture(look.surface)
                      .setPlanetAtmosphereColor(look.atmosphere.r, look.atmosphere.g, look.atmosphere.b)
                      .setAxialRotationTime(120);
  terrain_objects.push_back(system.planet);
  for (std::size_t m = 0; m < 2; ++m) {
    Entity moon = Planet()
                      .setPosition(centre.x, centre.y + kMoons[m].orbit)
                      .setPlanetRadius(kMoons[m].radius)
                      .setDistanceFromMovementPlane(0);
    if (m == 0) {
      moon.setPlanetSurfaceTexture("planets/moon-1.png").setPlanetAtmosphereColor(0.2, 0.2, 0.2);
    } else {
      moon.setPlanetSurfaceTexture("planets/planet-1.png")
          .setPlanetCloudTexture("planets/clouds-1.png")
          .setPlanetAtmosphereTexture("planets/atmosphere.png")
          .setPlanetAtmosphereColor(0.2, 0.2, 1.0);
    }
    moon.setAxialRotationTime(120).setOrbit(system.planet, kMoons[m].period);
    system.moons[m] = moon;
    terrain_objects.push_back(moon);
  }
  const auto ring = [&](int count, auto make, std::vector<Entity>& out) {
    for (int i = 0; i < count; ++i) {
      const Entity object = make();
      OrbitRecord& orbit = *object.getOrCreate<OrbitRecord>();
      orbit.angle = irandom(1, 360);
      orbit.radius = irandom(kRingInner, kRingOuter);
      orbit.speed = random(0.025, 0.04);
      setCirclePos(object, centre.x, centre.y, orbit.angle, orbit.radius);
      out.push_back(object);
      terrain_objects.push_back(object);
    }
  };
  ring(kRingAsteroids, [this] { return Asteroid(); }, system.asteroid_ring);
  ring(kRingMines, [this] { return Mine(); }, system.mine_ring);
}

void CaptureFlag::buildRabbitStations(std::size_t half) {
  StarSystem& system = star_systems[half];
  const Vec2 centre = kPlanets[half].centre;
  for (std::size_t i = 0; i < std::size(kOrbiting); ++i) {
    const OrbitingStation& row = kOrbiting[i];
    const Entity station =
        SpaceStation().setTemplate(row.template_name).setFaction(row.faction[half]).setCallSign(row.call_sign[half]);
    terrain_objects.push_back(station);
    *station.getOrCreate<OrbitRecord>() = {.angle = row.angle[half], .radius = row.radius, .speed = row.step};
    setCirclePos(station, centre.x, centre.y, row.angle[half], row.radius);
    system.orbital_stations[i] = station;
  }
  const double sign = half == 0 ? 1 : -1;
  for (const FixedStation& row : kFixed) {
    terrain_objects.push_back(SpaceStation()
                                  .setTemplate(row.template_name)
                                  .setFaction(row.faction[half])
                                  .setCallSign(row.call_sign[half])
                                  .setPosition(sign * row.at.x, row.at.y));
  }
}

void CaptureFlag::moveDownTheRabbitHole(double) {
  const auto step = [](Entity object, Vec2 centre) {
    if (!object.isValid()) return;
    OrbitRecord& orbit = *object.get<OrbitRecord>();
    orbit.angle += orbit.speed;
    if (orbit.angle > 360) orbit.angle -= 360;
    setCirclePos(object, centre.x, centre.y, orbit.angle, orbit.radius);
  };
  const auto rings = [&](std::vector<Entity> StarSystem::*ring) {
    const std::size_t count = std::max((star_systems[0].*ring).size(), (star_systems[1].*ring).size());
    for (std::size_t i = 0; i < count; ++i) {
      for (std::size_t half = 0; half < 2; ++half) {
        const std::vector<Entity>& objects = star_systems[half].*ring;
        if (i < objects.size()) step(objects[i], kPlanets[half].centre);
      }
    }
  };
  rings(&StarSystem::asteroid_ring);
  rings(&StarSystem::mine_ring);
  for (std::size_t half = 0; half < 2; ++half) {
    for (const Entity& station : star_systems[half].orbital_stations) step(station, kPlanets[half].centre);
  }
}

void CaptureFlag::wormHoleTeleport(Entity wormhole, Entity passenger) {
  const bool player = isObjectType(passenger, "PlayerSpaceship");
  if (gameTimeLimit < hideEnd() - 1) {
    if (!player) return;
    for (const std::string_view drive : {"warp", "jumpdrive"}) {
      if (passenger.hasSystem(drive)) passenger.setSystemHealth(drive, kPassageWear * passenger.getSystemHealth(drive));
    }
    return;
  }
  const Vec2 at = wormhole.getPosition().value_or(Vec2{});
  const double direction = random(0, 360);
  const Vec2 wander = at + vectorFromAngle(direction, kWanderDistance);
  wormhole.setTargetPosition(wander.x, wander.y);
  if (!player) return;
  const std::string_view text = "Worm hole teleportation destination will change after the flag hiding time expires";
  ShipRecord& record = *recordOf(passenger);
  if (passenger.hasPlayerAtPosition("Helms")) {
    record.worm_hole_target_message = "worm_hole_target_message";
    passenger.addCustomMessage("Helms", "worm_hole_target_message", _("wormhole-msgHelms", text));
  }
  if (passenger.hasPlayerAtPosition("Tactical")) {
    record.worm_hole_target_message_tac = "worm_hole_target_message_tac";
    passenger.addCustomMessage("Tactical", "worm_hole_target_message_tac", _("wormhole-msgTactical", text));
  }
}

}  // namespace tarnholm
