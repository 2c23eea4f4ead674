// Enemy pressure: every few minutes a group of one faction comes in along its axis through the
// gap on its side; with a time limit, once the gaps are closed, the bases must fall.
#include <algorithm>

#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

struct WaveSide {
  Vec2 origin;
  std::string_view faction;
  gaps::Gap gap;
};
// North, south, east and west, as the side's draw numbers them from 1.
constexpr WaveSide kWaveSides[] = {
    {{0, -40000}, "Radadir", gaps::Gap::north},
    {{0, 40000}, "Ghosts", gaps::Gap::south},
    {{40000, 0}, "Dizede", gaps::Gap::east},
    {{-40000, 0}, "Vedodoza", gaps::Gap::west},
};

// Enemies this near the home station that stand idle or on guard are sent roaming.
constexpr double kHomeGuardReach = 2000;

}  // namespace

void RingGaps::waves(double delta) {
  if (!waveTimer) waveTimer = interWave;
  double& timer = *waveTimer;
  timer -= delta;
  if (timer >= 0) return;
  const double spread = random(1, 60);
  timer = delta + interWave + spread;
  const WaveSide& side = kWaveSides[static_cast<std::size_t>(irandom(1, 4) - 1)];
  const std::vector<Entity> group = spawnEnemies(side.origin.x, side.origin.y, difficulty, side.faction);
  if (gapState(side.gap).Met) {
    for (const Entity ship : group) ship.orderFlyTowardsBlind(0, 0);
    const double sooner = random(1, 60);
    timer -= sooner;
  } else {
    for (const Entity ship : group) ship.orderFlyTowards(0, 0);
  }
  if (homeStation.isValid() && homeStation.areEnemiesInRange(kHomeGuardReach)) {
    for (const Entity object : homeStation.getObjectsInRange(kHomeGuardReach)) {
      if (object.isEnemy(homeStation)) object.orderRoaming();
    }
  }
}

void RingGaps::destroyEnemyBases(double) {
  if (!homeStation.isValid()) {
    victory("Radadir");
    return;
  }
  if (std::ranges::none_of(enemyStationList, &Entity::isValid)) victory("Diver Uvud");
}

}  // namespace tarnholm
