#pragma once

#include "api/entity.h"

namespace tarnholm {

class Environment;
class TerrainKit;

/// How a mission places its lush planet.
struct LushPlanetDef {
  /// Where set, the terrain keeps `clearance` clear about the planet.
  TerrainKit* terrain = nullptr;
  double clearance = 3200;
};

/// The lush planet "Alderaan", 3000 in radius and 2000 below the plane, with its textures, blue
/// atmosphere, 400 second day and science description, at x drawn from -27000 to 32000, then y from
/// 65500 to 87500.
Entity placeLushPlanet(Environment& env, const LushPlanetDef& def);

}  // namespace tarnholm
