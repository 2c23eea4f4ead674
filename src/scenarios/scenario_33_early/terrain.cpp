// The orbital terrain: the GM's choice of orbit speeds, and the black hole, planets, nebulae and
// asteroids built on the first unpaused tick.
#include <cmath>
#include <numbers>

#include "scenarios/scenario_33_early/terrain_data.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kButtons = "buttonGM";
// The orbit factors the GM may step to, a quarter at a time.
constexpr double kFastest = 1.0;
constexpr double kSlowest = 6.0;
constexpr double kStep = 0.25;
constexpr int kAsteroidsPerArc = 130;

}  // namespace

void TraineeExercise::setOrbitalScheme() {
  clearGMFunctions();
  addGMFunction(_(kButtons, "-From Orbit Scheme"), [this] { showMainGMButtons(); });
  for (const OrbitalScheme& scheme : orbitalSchemes()) {
    const std::string caption = std::string(scheme.name) + (scheme.name == orbital_scheme ? "*" : "");
    addGMFunction(caption, [this, &scheme] {
      orbital_scheme = std::string(scheme.name);
      inner_multiplier = scheme.inner_multiplier;
      outer_multiplier = scheme.outer_multiplier;
      setOrbitalScheme();
    });
  }
  const auto stepButtons = [this](std::string_view faster, std::string_view slower, double& multiplier) {
    if (multiplier > kFastest) {
      addGMFunction(format(_(kButtons, faster), multiplier, multiplier - kStep), [this, &multiplier] {
        multiplier -= kStep;
        setOrbitalScheme();
      });
    }
    if (multiplier < kSlowest) {
      addGMFunction(format(_(kButtons, slower), multiplier, multiplier + kStep), [this, &multiplier] {
        multiplier += kStep;
        setOrbitalScheme();
      });
    }
  };
  stepButtons("Faster in %.2f -> %.2f", "Slower in %.2f -> %.2f", inner_multiplier);
  stepButtons("Faster out %.2f -> %.2f", "Slower out %.2f -> %.2f", outer_multiplier);
}

void TraineeExercise::setBaseOrbitSpeeds() {
  const auto bodies = orbitalBodies();
  for (std::size_t i = 0; i < bodies.size(); ++i) orb_speed[i] = bodies[i].base_period;
}

void TraineeExercise::setOrbitalSpeeds() {
  const auto bodies = orbitalBodies();
  for (std::size_t i = 0; i < bodies.size(); ++i) orb_speed[i] *= bodies[i].inner ? inner_multiplier : outer_multiplier;
}

void TraineeExercise::createEnvironment() {
  createOrbitalBodies();
  placeNebulae();
  const double distance = (trainee_base_placement_radius + 100000) / 2;
  const double randomize = (100000 - trainee_base_placement_radius) / 2;
  createRandomAsteroidAlongArc(kAsteroidsPerArc, terrain_center_x, terrain_center_y, distance, 0, 180, randomize);
  createRandomAsteroidAlongArc(kAsteroidsPerArc, terrain_center_x, terrain_center_y, distance, 180, 360, randomize);
}

void TraineeExercise::createOrbitalBodies() {
  center_blackhole = BlackHole()
                         .setPosition(terrain_center_x, terrain_center_y)
                         .setCallSign(_("callsign-blackhole", kBlackHoleName));
  const auto bodies = orbitalBodies();
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const OrbitalBody& body = bodies[i];
    const Vec2 at = terrainCenter() + body.offset;
    const Entity planet = Planet()
                              .setPosition(at.x, at.y)
                              .setPlanetRadius(body.radius)
                              .setDistanceFromMovementPlane(0)
                              .setPlanetSurfaceTexture(body.surface_texture);
    if (body.clouds) {
      planet.setPlanetCloudTexture("planets/clouds-1.png").setPlanetAtmosphereTexture("planets/atmosphere.png");
    }
    planet.setPlanetAtmosphereColor(body.atmosphere_r, body.atmosphere_g, body.atmosphere_b);
    if (body.axial_rotation) planet.setAxialRotationTime(*body.axial_rotation);
    planet.setCallSign(_("callsign-planet", body.call_sign));
    planetList.push_back(planet);
    // At once, while body and target stand on the line through the centre: the radii are as tabled.
    const Entity target = body.orbits ? planetList[static_cast<std::size_t>(*body.orbits)] : center_blackhole;
    planet.setOrbit(target, orb_speed[i]);
  }
}

void TraineeExercise::placeNebulae() {
  for (const Vec2 at : nebulaRing()) Nebula().setPosition(at.x, at.y);
}

void TraineeExercise::createRandomAsteroidAlongArc(int amount, double x, double y, double distance, double startArc,
                                                   double endArcClockwise, double randomize) {
  for (int i = 0; i < amount; ++i) {
    const double angle = random(startArc, endArcClockwise) * std::numbers::pi / 180;
    const double spread = random(-randomize, randomize);
    const double r = distance + spread;
    double size = random(1, 100);
    size += random(1, 75);
    size += random(1, 75);
    for (int draw = 0; draw < 7; ++draw) size += random(1, 20);
    Asteroid().setPosition(x + std::cos(angle) * r, y + std::sin(angle) * r).setSize(size);
  }
}

}  // namespace tarnholm
