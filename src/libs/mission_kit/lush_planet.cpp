#include "libs/mission_kit/lush_planet.h"

#include "api/environment.h"
#include "libs/mission_kit/terrain_kit.h"

namespace tarnholm {

Entity placeLushPlanet(Environment& env, const LushPlanetDef& def) {
  const double x = env.random(-27000, 32000);
  const double y = env.random(65500, 87500);
  const Entity planet =
      env.Planet()
          .setPosition(x, y)
          .setPlanetRadius(3000)
          .setDistanceFromMovementPlane(-2000)
          .setCallSign("Alderaan")
          .setPlanetSurfaceTexture("planets/planet-1.png")
          .setPlanetCloudTexture("planets/clouds-1.png")
          .setPlanetAtmosphereTexture("planets/atmosphere.png")
          .setPlanetAtmosphereColor(0.2, 0.2, 1.0)
          .setAxialRotationTime(400)
          .setDescription(env._("scienceDescription-planet", "Lush planet with only mild seasonal variations"));
  if (def.terrain) def.terrain->reserve(planet, def.clearance);
  return planet;
}

}  // namespace tarnholm
