#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"

namespace tarnholm {

class Environment;
struct MissionState;

/// A space that terrain keeps clear of: a circle about an object while it exists, a circle about a
/// fixed point, or the ring that an object's orbit sweeps while the object exists.
struct TerrainClearance {
  enum class Shape { circle, toroid, rectangle };
  Shape shape = Shape::circle;
  Entity obj;
  std::optional<Vec2> point;
  double dist = 0;
  double inner_orbit = 0;
  double outer_orbit = 0;
  /// A rectangle's bounds: `point` the low corner, `high` the high one.
  Vec2 high{};
};

/// The counted kinds still to place; a kind whose count is used up places an asteroid instead.
struct TerrainCounts {
  int black_hole = 0;
  int worm_hole = 0;
  int mine_field = 0;
  int asteroid_field = 0;
};

/// How a mission strews its physical terrain. `spot` must be set.
struct TerrainKitDef {
  /// The mission's search for a spot with `dist` of clear space; nothing when it gives up.
  std::function<std::optional<Vec2>(double dist)> spot = {};
  /// Prints the worm hole warning with the labels "eo_x:" ... "we_y:" on a line of their own.
  bool labelled_wormhole_warning = false;
  /// The size of a scattered asteroid; unset, the sum of four draws from 2 to 200.
  std::function<double()> asteroid_size = {};
};

/// The physical terrain of missions whose world is built at random around a centre: black holes,
/// scan probes, worm holes, nebula clusters, mines, mine fields, asteroid fields and asteroids,
/// each at a spot of the mission's search, each recording the space it takes so that later
/// objects keep clear of it. A failed search places nothing.
class TerrainKit {
 public:
  TerrainKit(Environment& env, MissionState& mission, TerrainKitDef def);

  /// Forgets every recorded space.
  void clear() { place_space_.clear(); }
  void reserve(Entity obj, double dist);
  /// The definition's search for a spot with `dist` of clear space.
  std::optional<Vec2> spot(double dist) const { return def_.spot(dist); }
  void reservePoint(Vec2 point, double dist);
  /// The ring from `inner` to `outer` about `centre`.
  void reserveOrbit(Entity centre, double inner, double outer);
  /// The rectangle from `low` to `high`, whose inside (not its edge) is taken whatever the
  /// clearance asked.
  void reserveRectangle(Vec2 low, Vec2 high);
  /// Whether an object of clearance `dist` at (x, y) keeps clear of every recorded space; a
  /// distance of exactly the sum is clear, a gone object blocks nothing.
  bool farEnough(double x, double y, double dist) const;
  const std::vector<TerrainClearance>& placeSpace() const { return place_space_; }
  TerrainCounts& counts() { return counts_; }

  void placeBlackHole();
  /// A probe that stays where it is placed for 30 minutes, owned by one of `owners`; an asteroid
  /// when there is none.
  void placeProbe(std::span<const Entity> owners);
  void placeWormHole();
  /// One to four nebulae; only the first is tested and recorded.
  void placeNebula();
  void placeMine();
  /// Two rings of mines, and by the Murphy difficulty a nebula over them.
  void placeMineField();
  void placeAsteroidField();
  void placeAsteroid();
  /// `amount` tries at a random direction and distance from (x0, y0); a try whose spot is taken
  /// makes nothing.
  void placeRandomAsteroidsAroundPoint(int amount, double dist_min, double dist_max, double x0, double y0);
  /// Asteroids along the arc from `start_arc` to `end_arc` (angles, 0 east) about `centre`
  /// (`createRandomAlongArc`): each point, in turn, its size from 10 to 390 (`drawAsteroidSize`),
  /// then an asteroid only where it keeps clear, recorded like the others.
  void createRandomAsteroidAlongArc(double amount, Vec2 centre, double distance, double start_arc, double end_arc,
                                    double randomize);
  /// The definition's size, by default the sum of four draws from 2 to 200.
  double asteroidSize();

 private:
  void placeMineRing(Vec2 centre, int count, double radius, double start);

  Environment& env_;
  MissionState& mission_;
  TerrainKitDef def_;
  std::vector<TerrainClearance> place_space_;
  TerrainCounts counts_;
};

}  // namespace tarnholm
