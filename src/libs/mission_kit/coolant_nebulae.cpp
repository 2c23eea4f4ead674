#include "libs/mission_kit/coolant_nebulae.h"

#include "api/environment.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

std::vector<Entity> placeRandomListAroundPoint(Environment& env, const ObjectFactory& kind, int amount,
                                               double dist_min, double dist_max, double x0, double y0) {
  std::vector<Entity> made;
  for (int n = 0; n < amount; ++n) {
    const double angle = env.random(0, 360);
    const double dist = env.random(dist_min, dist_max);
    const Vec2 at = Vec2{x0, y0} + vectorFromAngle(angle, dist);
    made.push_back(kind().setPosition(at.x, at.y));
  }
  return made;
}

std::vector<Entity> placeCoolantNebulae(Environment& env) {
  const int n = env.irandom(7, 25);
  std::vector<Entity> nebulae = placeRandomListAroundPoint(env, [&env] { return env.Nebula(); }, n, 1, 150000, 0, 0);
  for (const Entity nebula : nebulae) nebula.getOrCreate<CoolantNebulaFields>();
  std::vector<Entity> coolant;
  const int k = env.irandom(1, n / 2);
  for (int i = 0; i < k; ++i) {
    const Entity nebula = *tableRemoveRandom(env, nebulae);
    const int roll = env.irandom(1, 100);
    CoolantNebulaFields& fields = *nebula.getOrCreate<CoolantNebulaFields>();
    (roll < 50 ? fields.lose : fields.gain) = true;
    coolant.push_back(nebula);
  }
  return coolant;
}

}  // namespace tarnholm
