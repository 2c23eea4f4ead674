// The orbital terrain: the GM's choice of orbit speeds, and the black hole, planets, nebulae and
// asteroids built on the first unpaused tick.
#include "libs/mission_kit/arc_objects.h"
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
  // Each asteroid's size is drawn before the asteroid is made.
  ArcDef half_ring{.make = [this] { return Asteroid(); },
                   .amount = kAsteroidsPerArc,
                   .centre = terrainCenter(),
                   .distance = distance,
                   .randomize = randomize,
                   .start_arc = 0,
                   .end_arc = 180,
                   .resize_asteroids = true,
                   .size_drawn_first = true};
  createRandomAlongArc(*this, half_ring);
  half_ring.start_arc = 180;
  half_ring.end_arc = 360;
  createRandomAlongArc(*this, half_ring);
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

}  // namespace tarnholm
