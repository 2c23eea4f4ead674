#pragma once

#include <gtest/gtest.h>

#include "api/entity.h"
#include "host/components/all.h"
#include "scenarios/scenario_50_gaps/gap_geometry.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"
#include "scenarios/scenario_game.h"

namespace tarnholm::testing_gaps {

using GapsGame = ScenarioGame<RingGaps>;
using gaps::Gap;

inline constexpr Gap kAllGaps[] = {Gap::north, Gap::south, Gap::east, Gap::west};

/// A mine at `t` along the gap's tangent and `r` across it from the gap's centre.
inline Entity mineAt(GapsGame& game, Gap gap, double t, double r = 0) {
  const gaps::GapGeometry& where = gaps::geometryOf(gap);
  const Vec2 at = where.t_along_x ? Vec2{where.centre.x + t, where.centre.y + r}
                                  : Vec2{where.centre.x + r, where.centre.y + t};
  return game->Mine().setPosition(at.x, at.y);
}

/// Six mines on each side of the centre line: a gap closed on every level but Hard.
inline void closeSides(GapsGame& game, Gap gap) {
  for (int n = 1; n <= 6; ++n) {
    mineAt(game, gap, 150.0 * n);
    mineAt(game, gap, -150.0 * n);
  }
}

/// Three mines in each of the four band sections: a gap closed on every level.
inline void closeSections(GapsGame& game, Gap gap) {
  for (const double t : {100.0, 400.0, 700.0, 800.0, 1000.0, 1300.0}) {
    mineAt(game, gap, t);
    mineAt(game, gap, -t);
  }
}

/// The zones in the world.
inline std::vector<Entity> zones(GapsGame& game) { return game->getEntitiesWithComponent("zone"); }

/// Plays to the first orders, when the gap checks and the waves begin.
inline void playToOrders(GapsGame& game) {
  game.session.runWhile([&] { return game->plot1 != &RingGaps::checkGaps; }, 10);
}

/// Plays until the next sensor refresh has run.
inline void playToRefresh(GapsGame& game) {
  const double before = game->gapCheckDelayTimer;
  game.session.runWhile([&] { return game->gapCheckDelayTimer <= before; }, 30);
}

}  // namespace tarnholm::testing_gaps
