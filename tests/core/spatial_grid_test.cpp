#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "core/spatial_grid.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

Entity objectAt(Host& host, double x, double y) {
  const Entity e = host.createEntity();
  e.getOrCreate<Transform>();
  return e.setPosition(x, y);
}

// A world of objects on whole-numbered coordinates, so that the reference below computes
// distances exactly in integers and the boundary distance == r is unambiguous.
class World {
 public:
  static constexpr std::int64_t kHalfSpan = 5'000'000;

  Entity add(std::int64_t x, std::int64_t y) {
    const Entity e = objectAt(host, static_cast<double>(x), static_cast<double>(y));
    if (objects.size() % 3 == 0) e.getOrCreate<Hull>();
    objects.push_back(e);
    return e;
  }
  std::int64_t coordinate() { return std::uniform_int_distribution<std::int64_t>(-kHalfSpan, kHalfSpan)(draw); }
  Entity addRandom() { return add(coordinate(), coordinate()); }
  /// Crowds objects into a few cells around the origin.
  std::int64_t nearOrigin() { return std::uniform_int_distribution<std::int64_t>(-kCrowd, kCrowd)(draw); }
  static constexpr std::int64_t kCrowd = 12'000;

  /// The objects within r of (x, y), in creation order, by scanning every object.
  std::vector<Entity> bruteForce(std::int64_t x, std::int64_t y, std::int64_t r) const {
    std::vector<Entity> out;
    for (const Entity& e : objects) {
      const auto p = e.getPosition();
      if (!p) continue;
      const std::int64_t dx = static_cast<std::int64_t>(p->x) - x;
      const std::int64_t dy = static_cast<std::int64_t>(p->y) - y;
      if (dx * dx + dy * dy <= r * r) out.push_back(e);
    }
    return out;
  }
  std::vector<Entity> query(std::int64_t x, std::int64_t y, std::int64_t r) {
    return host.getObjectsInRadius<Entity>(static_cast<double>(x), static_cast<double>(y), static_cast<double>(r));
  }
  /// What the host's unordered visits find (all objects, or those with a hull), in creation order.
  std::vector<Entity> visit(std::int64_t x, std::int64_t y, std::int64_t r, bool hulls_only) {
    std::vector<Entity> out;
    const Vec2 centre{static_cast<double>(x), static_cast<double>(y)};
    const auto note = [&](EntityHandle e, Vec2 position) {
      EXPECT_EQ(std::optional(position), Entity(e).getPosition());
      out.emplace_back(e);
    };
    if (hulls_only) {
      host.forEachHullWithin(centre, static_cast<double>(r), note);
    } else {
      host.forEachObjectWithin(centre, static_cast<double>(r), note);
    }
    std::ranges::sort(out, [](const Entity& a, const Entity& b) { return a.id() < b.id(); });
    return out;
  }
  void expectQueryMatches(std::int64_t x, std::int64_t y, std::int64_t r) {
    const std::vector<Entity> expected = bruteForce(x, y, r);
    EXPECT_EQ(query(x, y, r), expected) << "centre (" << x << ", " << y << "), radius " << r;
    EXPECT_EQ(visit(x, y, r, false), expected) << "centre (" << x << ", " << y << "), radius " << r;
    std::vector<Entity> with_hull;
    std::ranges::copy_if(expected, std::back_inserter(with_hull), [](const Entity& e) { return e.has<Hull>(); });
    EXPECT_EQ(visit(x, y, r, true), with_hull) << "centre (" << x << ", " << y << "), radius " << r;
  }

  TestHost host;
  std::mt19937_64 draw{20240611};
  std::vector<Entity> objects;  // in creation order, gone ones included
};

struct Ring {
  struct Member {
    Entity entity;
    Vec2 position;
  };
  std::int64_t x, y, r;
  std::vector<Member> members;
};

// Twelve objects at exactly distance r = 5k from the centre, from the triples (3, 4, 5) and (5, 0, 5).
Ring addRing(World& world, std::int64_t x, std::int64_t y, std::int64_t k) {
  Ring ring{x, y, 5 * k, {}};
  const std::int64_t offsets[][2] = {{3, 4}, {4, 3}, {5, 0}, {0, 5}};
  for (const auto& o : offsets) {
    for (const std::int64_t sx : {-1, 1}) {
      for (const std::int64_t sy : {-1, 1}) {
        if ((o[0] == 0 && sx < 0) || (o[1] == 0 && sy < 0)) continue;
        const Entity e = world.add(x + sx * o[0] * k, y + sy * o[1] * k);
        ring.members.push_back({e, *e.getPosition()});
      }
    }
  }
  return ring;
}

void expectRingFoundExactlyAtItsRadius(World& world, const Ring& ring) {
  const auto at_r = world.query(ring.x, ring.y, ring.r);
  const auto inside = world.query(ring.x, ring.y, ring.r - 1);
  for (const auto& [member, position] : ring.members) {
    if (member.getPosition() != std::optional<Vec2>(position)) continue;  // moved or gone since
    EXPECT_NE(std::find(at_r.begin(), at_r.end(), member), at_r.end());
    EXPECT_EQ(std::find(inside.begin(), inside.end(), member), inside.end());
  }
  world.expectQueryMatches(ring.x, ring.y, ring.r);
  world.expectQueryMatches(ring.x, ring.y, ring.r - 1);
}

TEST(SpatialGrid, RadiusQueriesMatchABruteForceScan) {
  World world;
  const auto cell = static_cast<std::int64_t>(SpatialGrid::kCellSize);
  std::vector<Ring> rings;
  for (int i = 0; i < 3000; ++i) world.addRandom();
  for (int i = 0; i < 600; ++i) world.add(world.nearOrigin(), world.nearOrigin());
  // Rings around random points, and rings whose centre and radius sit on cell edges.
  for (int i = 0; i < 20; ++i) {
    const std::int64_t k = std::uniform_int_distribution<std::int64_t>(1, 400'000)(world.draw);
    rings.push_back(addRing(world, world.coordinate(), world.coordinate(), k));
  }
  for (const std::int64_t k : {1000, 2000, 7000, 40'000}) rings.push_back(addRing(world, 3 * cell, -2 * cell, k));
  // The origin is an edge of every cell size, and these radii are the cell sizes of coarser grids.
  for (const std::int64_t k : {4000, 16'000, 64'000, 256'000}) rings.push_back(addRing(world, 0, 0, k));
  // Several objects on one point, found by a query of radius 0 there.
  const Entity twin_a = world.add(1234, -5678);
  const Entity twin_b = world.add(1234, -5678);
  EXPECT_EQ(world.query(1234, -5678, 0), (std::vector<Entity>{twin_a, twin_b}));

  auto check = [&] {
    std::uniform_int_distribution<std::int64_t> radius(0, 2'000'000);
    for (int q = 0; q < 300; ++q) world.expectQueryMatches(world.coordinate(), world.coordinate(), radius(world.draw));
    std::uniform_int_distribution<std::int64_t> small_radius(0, 2 * World::kCrowd);
    for (int q = 0; q < 100; ++q) world.expectQueryMatches(world.nearOrigin(), world.nearOrigin(), small_radius(world.draw));
    for (const Ring& ring : rings) expectRingFoundExactlyAtItsRadius(world, ring);
    world.expectQueryMatches(0, 0, 0);
    world.expectQueryMatches(9 * World::kHalfSpan, 0, 2'000'000);
  };
  check();

  // Churn: moves far and near (inside one cell), removals of transform, hulls gained and lost,
  // destructions, and new objects that reuse the freed slots.
  std::uniform_int_distribution<int> action(0, 9);
  for (Entity& e : world.objects) {
    const auto p = e.getPosition();
    switch (action(world.draw)) {
      case 0:
      case 1:
        e.setPosition(static_cast<double>(world.coordinate()), static_cast<double>(world.coordinate()));
        break;
      case 2:
        e.setPosition(p->x + 1.0, p->y - 1.0);
        break;
      case 5:
        e.setPosition(static_cast<double>(world.nearOrigin()), static_cast<double>(world.nearOrigin()));
        break;
      case 3:
        e.destroy();
        break;
      case 4:
        if (e.id().index % 2 == 0) e.remove<Transform>();
        break;
      case 6:
        if (e.has<Hull>()) {
          e.remove<Hull>();
        } else {
          e.getOrCreate<Hull>();
        }
        break;
      default:
        break;
    }
  }
  for (int i = 0; i < 800; ++i) world.addRandom();
  check();
}

TEST(SpatialGrid, MovedObjectIsFoundAtItsNewPlaceOnly) {
  TestHost host;
  const Entity probe = objectAt(host, 100.0, 100.0);
  const std::vector<Entity> just_probe{probe};

  probe.setPosition(140.0, 130.0);  // stays in its cell
  EXPECT_TRUE(host.getObjectsInRadius<Entity>(100.0, 100.0, 10.0).empty());
  EXPECT_EQ(host.getObjectsInRadius<Entity>(140.0, 130.0, 0.0), just_probe);

  probe.setPosition(-3'000'000.0, 4'000'000.0);
  EXPECT_TRUE(host.getObjectsInRadius<Entity>(140.0, 130.0, 10'000.0).empty());
  EXPECT_EQ(host.getObjectsInRadius<Entity>(-3'000'000.0, 4'000'000.0, 1.0), just_probe);

  probe.getOrCreate<Transform>();
    placeAt(probe, {2'500'000.0, 0.0});
  EXPECT_TRUE(host.getObjectsInRadius<Entity>(-3'000'000.0, 4'000'000.0, 10'000.0).empty());
  EXPECT_EQ(host.getObjectsInRadius<Entity>(2'500'000.0, 0.0, 1.0), just_probe);

  probe.destroy();
  EXPECT_TRUE(host.getObjectsInRadius<Entity>(2'500'000.0, 0.0, 1e9).empty());
}

// A circle covers everything once it holds every corner of the coarsest cells that hold members
// (320,000 wide): a search that widens its circle stops there.
TEST(SpatialGrid, ACircleCoversEverythingOnceItHoldsEveryLiveCoarsestCell) {
  TestHost host;
  const SpatialGrid& grid = host.store().grid();
  EXPECT_TRUE(grid.coversEverything({0, 0}, 0.0));  // an empty grid
  const Entity first = objectAt(host, 10.0, 10.0);  // the cell from (0, 0) to (320000, 320000)
  const double corner = std::hypot(320'000.0, 320'000.0);
  const struct {
    Vec2 centre;
    double radius;
    bool covers;
  } one_cell[] = {{{0, 0}, corner - 1, false},
                  {{0, 0}, corner + 1, true},
                  {{160'000, 160'000}, corner / 2 - 1, false},
                  {{160'000, 160'000}, corner / 2 + 1, true}};
  for (const auto& c : one_cell) {
    EXPECT_EQ(grid.coversEverything(c.centre, c.radius), c.covers) << c.radius;
  }
  // A member in the cell west of it: the far corner from the middle of both is now farther.
  const Entity second = objectAt(host, -10.0, 10.0);
  EXPECT_FALSE(grid.coversEverything({160'000, 160'000}, corner / 2 + 1));
  EXPECT_TRUE(grid.coversEverything({0, 160'000}, std::hypot(320'000.0, 160'000.0) + 1));
  EXPECT_FALSE(grid.coversEverything({0, 160'000}, std::hypot(320'000.0, 160'000.0) - 1));
  second.destroy();
  EXPECT_TRUE(grid.coversEverything({160'000, 160'000}, corner / 2 + 1));
  first.setPosition(-3'000'000.0, 4'000'000.0);
  EXPECT_FALSE(grid.coversEverything({160'000, 160'000}, corner / 2 + 1));
}

// Objects that walk in short steps across the edges of the cells of every size, each step
// checked by queries small enough for the finest cells and wide enough for the coarsest: a cell of
// any size that missed a crossing shows as a find too many or too few.
TEST(SpatialGrid, WalkersAreFoundWhereverTheirStepsTakeThem) {
  World world;
  for (int i = 0; i < 400; ++i) world.add(world.nearOrigin() * 40, world.nearOrigin() * 40);
  const std::int64_t starts[][2] = {{-330'000, 2'500}, {-2'000, 330'000}, {-2'600'000, -2'600'000}};
  std::vector<Entity> walkers;
  for (const auto& s : starts) walkers.push_back(world.add(s[0], s[1]));
  constexpr std::int64_t kStep = 1'700;
  for (int step = 0; step < 400; ++step) {
    for (std::size_t w = 0; w < walkers.size(); ++w) {
      const auto p = walkers[w].getPosition();
      const double dx = w == 1 ? 0.0 : static_cast<double>(kStep);
      const double dy = w == 0 ? 0.0 : -static_cast<double>(kStep);
      walkers[w].setPosition(p->x + dx, p->y + dy);
    }
    if (step % 7 != 0) continue;
    for (const Entity& walker : walkers) {
      const auto p = walker.getPosition();
      const auto x = static_cast<std::int64_t>(p->x);
      const auto y = static_cast<std::int64_t>(p->y);
      for (const std::int64_t r : {0, 2'000, 30'000, 300'000, 3'000'000}) world.expectQueryMatches(x + r / 2, y, r);
    }
  }
}

// An old object that moves into a crowded cell takes its place ahead of the newer members; moves
// and marks of those members afterwards must reach their own entries at every level.
TEST(SpatialGrid, MembersBehindAnArrivalKeepTheirOwnPositionsAndMarks) {
  TestHost host;
  const Entity arrival = objectAt(host, -4'000'000.0, 0.0);
  std::vector<Entity> crowd;
  for (int i = 0; i < 4; ++i) crowd.push_back(objectAt(host, 100.0 * i, 100.0));
  // Objects spread far and wide, so that queries of different radii are answered at different levels.
  for (int i = 0; i < 400; ++i) objectAt(host, (i % 20 - 10) * 500'000.0, (i / 20 - 10) * 500'000.0 + 7'000.0);
  arrival.setPosition(50.0, 50.0);
  for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i].setPosition(100.0 * static_cast<double>(i), 2000.0);
  crowd[2].getOrCreate<Hull>();

  for (const double r : {3'000.0, 30'000.0, 300'000.0, 1e7}) {
    SCOPED_TRACE(r);
    std::vector<Entity> seen;
    host.forEachObjectWithin({0.0, 0.0}, r, [&](EntityHandle e, Vec2 position) {
      EXPECT_EQ(std::optional(position), Entity(e).getPosition());
      seen.emplace_back(e);
    });
    for (const Entity& e : crowd) EXPECT_NE(std::find(seen.begin(), seen.end(), e), seen.end());
    std::vector<Entity> hulls;
    host.forEachHullWithin({0.0, 0.0}, r, [&](EntityHandle e, Vec2) { hulls.emplace_back(e); });
    EXPECT_EQ(hulls, std::vector<Entity>{crowd[2]});
    const std::vector<Entity> found = host.getObjectsInRadius<Entity>(0.0, 0.0, r);
    ASSERT_GE(found.size(), 5U);
    EXPECT_EQ(std::vector<Entity>(found.begin(), found.begin() + 5),
              (std::vector<Entity>{arrival, crowd[0], crowd[1], crowd[2], crowd[3]}));
  }
}

TEST(SpatialGrid, ResultsComeInCreationOrder) {
  TestHost host;
  // The later objects sit in cells that come first by coordinate, and one reuses a freed slot.
  const Entity first = objectAt(host, 9000.0, 9000.0);
  const Entity gone = objectAt(host, 0.0, 0.0);
  const Entity second = objectAt(host, -9000.0, -9000.0);
  gone.destroy();
  const Entity third = objectAt(host, -12'000.0, 0.0);
  ASSERT_EQ(third.id().index, gone.id().index);
  EXPECT_EQ(host.getObjectsInRadius<Entity>(0.0, 0.0, 20'000.0), (std::vector<Entity>{first, second, third}));
  EXPECT_EQ(host.getObjectsInRadius<Entity>(0.0, 0.0, 1e12), (std::vector<Entity>{first, second, third}));
}

TEST(SpatialGrid, EnemiesInRadiusFollowFactionRelations) {
  TestHost host;
  Environment env(host);
  const Entity crews = env.FactionInfo().setName("Diver Uvud");
  const Entity enemy = env.FactionInfo().setName("Radadir");
  const Entity neutral = env.FactionInfo().setName("Independent");
  crews.setEnemy(enemy).setNeutral(neutral);
  auto ship = [&](const char* faction, double x) { return objectAt(host, x, 0.0).setFaction(faction); };
  const Entity h1 = ship("Diver Uvud", 0.0);
  const Entity h2 = ship("Diver Uvud", 100.0);
  const Entity r1 = ship("Radadir", 200.0);
  const Entity r_far = ship("Radadir", 100'000.0);
  const Entity t1 = ship("Independent", 50.0);
  const Entity rock = objectAt(host, 10.0, 0.0);
  const Entity r2 = ship("Radadir", -300.0);

  EXPECT_EQ(host.getEnemiesInRadiusFor(h1, 1000.0), (std::vector<EntityHandle>{r1, r2}));
  EXPECT_EQ(host.getEnemiesInRadiusFor(r1, 1000.0), (std::vector<EntityHandle>{h1, h2}));
  EXPECT_EQ(host.getEnemiesInRadiusFor(r_far, 1000.0), std::vector<EntityHandle>{});
  EXPECT_EQ(host.getEnemiesInRadiusFor(h1, 200.0), std::vector<EntityHandle>{r1});
  EXPECT_TRUE(host.getEnemiesInRadiusFor(t1, 1e9).empty());
  EXPECT_TRUE(host.getEnemiesInRadiusFor(rock, 1e9).empty());
  EXPECT_TRUE(host.getEnemiesInRadiusFor(crews, 1e9).empty());
}

// Whether there are enemies near an object is asked of the objects with a faction in no order,
// and stops at the first enemy: it must agree with the list of enemies in every case, across the
// edge of the radius and for factions given, changed and lost after the objects were placed.
TEST(SpatialGrid, EnemiesInRangeAgreeWithTheListOfEnemies) {
  TestHost host;
  Environment env(host);
  const Entity crews = env.FactionInfo().setName("Diver Uvud");
  const Entity enemy = env.FactionInfo().setName("Radadir");
  env.FactionInfo().setName("Independent");
  crews.setEnemy(enemy);
  const Entity h1 = objectAt(host, 0.0, 0.0).setFaction("Diver Uvud");
  const Entity h2 = objectAt(host, 100.0, 0.0).setFaction("Diver Uvud");
  const Entity r1 = objectAt(host, 200.0, 0.0).setFaction("Radadir");
  const Entity rock = objectAt(host, 10.0, 0.0);
  const Entity later = objectAt(host, -400.0, 0.0);
  const Entity far = objectAt(host, 1e6, 0.0).setFaction("Diver Uvud");
  struct Case {
    const char* what;
    void (*act)(Entity r1, Entity later);
    Entity asking;
    double radius;
    bool expected;
  };
  const Case cases[] = {
      {"an enemy right at the radius", [](Entity, Entity) {}, h1, 200.0, true},
      {"an enemy just beyond it", [](Entity, Entity) {}, h1, 199.999, false},
      {"seen from the other side", [](Entity, Entity) {}, r1, 200.0, true},
      {"a rock without a faction", [](Entity, Entity) {}, rock, 1e9, false},
      {"an enemy far away", [](Entity, Entity) {}, far, 1000.0, false},
      {"and everything in reach", [](Entity, Entity) {}, far, 1e9, true},
      {"the enemy loses its faction", [](Entity e, Entity) { e.setFaction("Nobody"); }, h1, 1000.0, false},
      {"the enemy turns independent", [](Entity e, Entity) { e.setFaction("Independent"); }, h1, 1000.0, false},
      {"a placed object becomes an enemy", [](Entity, Entity e) { e.setFaction("Radadir"); }, h2, 500.0, true},
      {"the enemy leaves the map", [](Entity e, Entity) { e.remove<Transform>(); }, h1, 1000.0, false},
      {"the enemy is destroyed", [](Entity e, Entity) { e.destroy(); }, h1, 1000.0, false},
      {"an object without a place asks", [](Entity, Entity e) { e.remove<Transform>(); }, later, 1e9, false},
      {"a destroyed object asks", [](Entity, Entity e) { e.destroy(); }, later, 1e9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on the objects as they were placed (but for those destroyed).
    r1.getOrCreate<Transform>();
    r1.setFaction("Radadir").setPosition(200.0, 0.0);
    c.act(r1, later);
    EXPECT_EQ(c.asking.areEnemiesInRange(c.radius), c.expected);
    EXPECT_EQ(!host.getEnemiesInRadiusFor(c.asking, c.radius).empty(), c.expected);
    later.setFaction("Nobody");
  }
}

// An unordered search that asks until it is answered: only members with the mark and within the
// circle are asked, and none after the first that answers.
TEST(SpatialGrid, SearchForAnyMarkedMemberStopsAtTheFirstAnswer) {
  constexpr SpatialGrid::Marks kSought = 1U << 1;
  constexpr SpatialGrid::Marks kOther = 1U << 4;
  struct Case {
    const char* what;
    double radius;
    std::uint32_t answering;  // the index that answers; others do not
    bool found;
    std::size_t asked;
  };
  // Entities 0 to 2 carry the sought mark at distances 0, 3,000 and 60,000; 3 and 4 the other
  // mark, near; 5 both, at 6,000.
  const Case cases[] = {
      {"nothing in reach answers", 1'000.0, 7, false, 1},
      {"the one in reach answers", 1'000.0, 0, true, 1},
      {"one just beyond the radius", 2'999.0, 1, false, 1},
      {"one right at the radius", 3'000.0, 1, true, 2},
      {"one with both marks", 6'000.0, 5, true, 3},
      {"none answers among all that are sought", 1e9, 7, false, 4},
      {"a circle over every cell stops as well", 1e9, 2, true, 4},
      {"without a radius", -1.0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpatialGrid grid;
    grid.insert({0, 1}, {0.0, 0.0}, kSought);
    grid.insert({1, 2}, {3'000.0, 0.0}, kSought);
    grid.insert({2, 3}, {0.0, 60'000.0}, kSought);
    grid.insert({3, 4}, {10.0, 0.0}, kOther);
    grid.insert({4, 5}, {0.0, 10.0}, 0);
    grid.insert({5, 6}, {0.0, -6'000.0}, kSought | kOther);
    std::vector<std::uint32_t> asked;
    const bool found = grid.anyMarkedWithin({0.0, 0.0}, c.radius, kSought, [&](EntityId id, Vec2) {
      asked.push_back(id.index);
      return id.index == c.answering;
    });
    EXPECT_EQ(found, c.found);
    // Every member asked was sought and within; the one that answered was the last.
    if (c.found) {
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(asked.back(), c.answering);
      EXPECT_LE(asked.size(), c.asked);
    } else {
      EXPECT_EQ(asked.size(), c.asked);
    }
    for (const std::uint32_t index : asked) EXPECT_TRUE(index <= 2 || index == 5) << index;
  }
}

// A query takes the level that suits its radius and the grid as it stands: a level chosen for a
// radius before cells gained or lost members is not taken after. Seen in the order of an unordered
// walk, which follows the level's cells: after each step it must match that of a grid that took
// the same steps without a query.
TEST(SpatialGrid, LevelOfAQueryFollowsTheGridAsItStands) {
  // Four members around a corner of the finest cells, inside one cell of each wider level: a walk
  // of the finest cells meets them in another order than one of a wider cell.
  const Vec2 centre{5'000.0, 5'000.0};
  constexpr double kRadius = 100.0;
  constexpr std::uint32_t kCrowd = 200;
  struct Step {
    const char* what;
    void (*act)(SpatialGrid&);
  };
  const Step steps[] = {
      {"four members", [](SpatialGrid& g) {
         const double at[][2] = {{4'950.0, 4'950.0}, {5'050.0, 4'950.0}, {4'950.0, 5'050.0}, {5'050.0, 5'050.0}};
         for (std::uint32_t i = 0; i < 4; ++i) g.insert({i, i + 1}, {at[i][0], at[i][1]});
       }},
      {"a crowd in one far cell", [](SpatialGrid& g) {
         for (std::uint32_t i = 4; i < 4 + kCrowd; ++i) g.insert({i, i + 1}, {1e6 + i, 1e6});
       }},
      {"the crowd spreads out", [](SpatialGrid& g) {
         for (std::uint32_t i = 4; i < 4 + kCrowd; ++i) g.move(i, {1e6 + 1e5 * i, -1e6});
       }},
      {"the crowd gathers again", [](SpatialGrid& g) {
         for (std::uint32_t i = 4; i < 4 + kCrowd; ++i) g.move(i, {1e6 + i, 1e6});
       }},
      {"and spreads out again", [](SpatialGrid& g) {
         for (std::uint32_t i = 4; i < 4 + kCrowd; ++i) g.move(i, {1e6 + 1e5 * i, -1e6});
       }},
      {"the crowd leaves", [](SpatialGrid& g) {
         for (std::uint32_t i = 4; i < 4 + kCrowd; ++i) g.erase(i);
       }},
  };
  const auto walk = [&](const SpatialGrid& g) {
    std::vector<std::uint32_t> order;
    g.forEachWithin(centre, kRadius, [&](EntityId id, Vec2) { order.push_back(id.index); });
    return order;
  };
  SpatialGrid asked;
  for (std::size_t s = 0; s < std::size(steps); ++s) {
    SCOPED_TRACE(steps[s].what);
    steps[s].act(asked);
    SpatialGrid fresh;
    for (std::size_t t = 0; t <= s; ++t) steps[t].act(fresh);
    const std::vector<std::uint32_t> order = walk(asked);
    EXPECT_EQ(order.size(), 4U);
    EXPECT_EQ(order, walk(fresh));
  }
}

// A watched mark counts every change of the members that carry it, and only theirs: one
// operation at a time, on a member with the mark and on one without.
TEST(SpatialGrid, WatchedMarksCountTheChangesOfTheirMembersOnly) {
  constexpr SpatialGrid::Marks kWatched = 1U << 2;
  constexpr SpatialGrid::Marks kOther = 1U << 5;
  struct Case {
    const char* what;
    void (*act)(SpatialGrid&);
    std::uint64_t counted;
  };
  // Entity 0 carries the watched mark, entity 1 another one.
  const Case cases[] = {
      {"a marked member moves within its cell", [](SpatialGrid& g) { g.move(0, {10.0, 0.0}); }, 1},
      {"a marked member moves to another cell", [](SpatialGrid& g) { g.move(0, {90'000.0, 0.0}); }, 1},
      {"another member moves", [](SpatialGrid& g) { g.move(1, {10.0, 0.0}); }, 0},
      {"a marked member is altered", [](SpatialGrid& g) { g.noteAltered(0); }, 1},
      {"another member is altered", [](SpatialGrid& g) { g.noteAltered(1); }, 0},
      {"a marked member loses its mark", [](SpatialGrid& g) { g.setMarks(0, kOther); }, 1},
      {"a marked member gains another mark", [](SpatialGrid& g) { g.setMarks(0, kWatched | kOther); }, 0},
      {"another member gains the mark", [](SpatialGrid& g) { g.setMarks(1, kOther | kWatched); }, 1},
      {"a marked member leaves", [](SpatialGrid& g) { g.erase(0); }, 1},
      {"another member leaves", [](SpatialGrid& g) { g.erase(1); }, 0},
      {"a marked member arrives", [](SpatialGrid& g) { g.insert({2, 3}, {0.0, 0.0}, kWatched); }, 1},
      {"another member arrives", [](SpatialGrid& g) { g.insert({2, 3}, {0.0, 0.0}, kOther); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpatialGrid grid;
    grid.watch(kWatched);
    grid.insert({0, 1}, {0.0, 0.0}, kWatched);
    grid.insert({1, 2}, {0.0, 0.0}, kOther);
    const std::uint64_t before = grid.changesOf(kWatched);
    c.act(grid);
    EXPECT_EQ(grid.changesOf(kWatched) - before, c.counted);
    EXPECT_EQ(grid.changesOf(kOther), 0U);  // never watched
  }
}

// The cells around a circle tell whether a watched member changed in them since a given count:
// one change at a time, in the cells the circle's box spans and beside them, and circles on both
// sides of the most cells the grid looks at.
TEST(SpatialGrid, CellsTellWhetherAWatchedMemberChangedInThem) {
  // What a case does to the grid, around which circle, and whether its cells are unchanged after.
  struct Case {
    const char* what;
    double radius;
    bool unchanged;
    void (*act)(SpatialGrid&);
  };
  constexpr SpatialGrid::Marks kWatched = 1U << 2;
  constexpr SpatialGrid::Marks kOther = 1U << 5;
  // Around (0, 0) with radius 1,000 the box spans the cells from -5,000 to 5,000 (exclusive) in x
  // and y. Entity 0 (watched) stands in it, 1 (watched) and 2 (other mark) far away, 3 (other
  // mark) in it.
  const Case cases[] = {
      {"nothing changes", 1000.0, true, [](SpatialGrid&) {}},
      {"a far watched member moves in its cell", 1000.0, true, [](SpatialGrid& g) { g.move(1, {90'010.0, 0.0}); }},
      {"a far watched member moves to a cell still far", 1000.0, true, [](SpatialGrid& g) { g.move(1, {60'000.0, 0.0}); }},
      {"a far watched member moves into a spanned cell", 1000.0, false, [](SpatialGrid& g) { g.move(1, {4'999.0, 0.0}); }},
      {"a far watched member moves just past the spanned cells", 1000.0, true, [](SpatialGrid& g) { g.move(1, {5'000.0, 0.0}); }},
      {"a far watched member arrives below the spanned cells", 1000.0, false, [](SpatialGrid& g) { g.move(1, {0.0, -5'000.0}); }},
      {"a far watched member stops just short of them", 1000.0, true, [](SpatialGrid& g) { g.move(1, {0.0, -5'000.1}); }},
      {"a near watched member moves in its cell", 1000.0, false, [](SpatialGrid& g) { g.move(0, {10.0, 0.0}); }},
      {"a near watched member is altered", 1000.0, false, [](SpatialGrid& g) { g.noteAltered(0); }},
      {"a near watched member leaves", 1000.0, false, [](SpatialGrid& g) { g.erase(0); }},
      {"a near other member moves", 1000.0, true, [](SpatialGrid& g) { g.move(3, {20.0, 0.0}); }},
      {"a near other member gains an unwatched mark", 1000.0, true, [](SpatialGrid& g) { g.setMarks(3, kOther | 1U); }},
      {"a near other member gains the watched mark", 1000.0, false, [](SpatialGrid& g) { g.setMarks(3, kOther | kWatched); }},
      {"a far other member moves in", 1000.0, true, [](SpatialGrid& g) { g.move(2, {10.0, 10.0}); }},
      {"a watched member arrives in a spanned cell", 1000.0, false, [](SpatialGrid& g) { g.insert({4, 9}, {-4'000.0, 0.0}, kWatched); }},
      // From (2,500, 2,500): 8 by 8 cells, then 9 by 9.
      {"a circle over the most cells looked at", 17'500.0, true, [](SpatialGrid&) {}},
      {"a circle over more cells", 17'501.0, false, [](SpatialGrid&) {}},
      {"no radius", -1.0, false, [](SpatialGrid&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpatialGrid grid;
    grid.watch(kWatched);
    grid.insert({0, 1}, {0.0, 0.0}, kWatched);
    grid.insert({1, 2}, {90'000.0, 0.0}, kWatched);
    grid.insert({2, 3}, {-90'000.0, 0.0}, kOther);
    grid.insert({3, 4}, {100.0, 100.0}, kOther);
    const std::uint64_t since = grid.watchedChanges();
    c.act(grid);
    const Vec2 centre = c.radius > 10'000.0 ? Vec2{2'500.0, 2'500.0} : Vec2{0.0, 0.0};
    EXPECT_EQ(grid.watchedUnchangedSince(centre, c.radius, since), c.unchanged);
  }
}

// The finest cell number of a map coordinate, as the grid works it out.
std::int64_t finestCell(double v) { return static_cast<std::int64_t>(std::floor(v * (1.0 / SpatialGrid::kCellSize))); }

// What a cell of `level` at `at` must tell of the cells below, worked out from where the members
// stand.
std::uint64_t liveCellsBelowByScan(const std::vector<Vec2>& members, int level, Vec2 at) {
  const int shift = SpatialGrid::kLevelShift;
  std::uint64_t live = 0;
  for (const Vec2 p : members) {
    const std::int64_t cx = finestCell(p.x);
    const std::int64_t cy = finestCell(p.y);
    if (cx >> (shift * level) != finestCell(at.x) >> (shift * level) ||
        cy >> (shift * level) != finestCell(at.y) >> (shift * level)) {
      continue;
    }
    live |= std::uint64_t{1} << ((((cx >> (shift * (level - 1))) & 7) << 3) | ((cy >> (shift * (level - 1))) & 7));
  }
  return live;
}

// Each cell above the finest tells which of the cells below it hold members, exactly, whatever
// made or released them: one step at a time, each seen at the places it touched.
TEST(SpatialGrid, CellsTellWhichCellsBelowThemHoldMembers) {
  constexpr double kCell = SpatialGrid::kCellSize;
  // The middle of the finest cell (cx, cy), clear of every edge.
  const auto middle = [&](std::int64_t cx, std::int64_t cy) {
    return Vec2{(static_cast<double>(cx) + 0.5) * kCell, (static_cast<double>(cy) + 0.5) * kCell};
  };
  struct Case {
    const char* what;
    void (*act)(SpatialGrid&, std::vector<Vec2>&);
  };
  // Members 0 and 1 share the finest cell (1, 2), member 2 stands in (3, 7); all in one cell of
  // each coarser level.
  const Case cases[] = {
      {"nothing changes", [](SpatialGrid&, std::vector<Vec2>&) {}},
      {"a member arrives in a cell of its own beside them",
       [](SpatialGrid& g, std::vector<Vec2>& at) {
         at.push_back({(4 + 0.5) * kCell, (4 + 0.5) * kCell});
         g.insert({3, 4}, at.back());
       }},
      {"a member leaves a cell that keeps another", [](SpatialGrid& g, std::vector<Vec2>& at) {
         g.erase(1);
         at[1] = at[0];
       }},
      {"the last member of a cell leaves", [](SpatialGrid& g, std::vector<Vec2>& at) {
         g.erase(2);
         at.pop_back();
       }},
      {"the last member of a cell moves to another cell of the parent",
       [](SpatialGrid& g, std::vector<Vec2>& at) {
         at[2] = {(5 + 0.5) * kCell, (0 + 0.5) * kCell};
         g.move(2, at[2]);
       }},
      {"a member moves into a cell that holds another", [](SpatialGrid& g, std::vector<Vec2>& at) {
         at[2] = {(1 + 0.5) * kCell, (2 + 0.25) * kCell};
         g.move(2, at[2]);
       }},
      // The cell (9, 2) is made before its parent (1, 0) in the one move, and the cell (1, 0)
      // of the middle level before its own parent, in the move after.
      {"the last member of a parent moves to a parent not made yet",
       [](SpatialGrid& g, std::vector<Vec2>& at) {
         g.erase(0);
         g.erase(1);
         at = {at[2]};
         at[0] = {(9 + 0.5) * kCell, (2 + 0.5) * kCell};
         g.move(2, at[0]);
       }},
      {"a member moves to a parent not made yet, leaving one behind",
       [](SpatialGrid& g, std::vector<Vec2>& at) {
         at[2] = {(9 + 0.5) * kCell, (2 + 0.5) * kCell};
         g.move(2, at[2]);
       }},
      {"a member moves to a parent of the coarsest level not made yet",
       [](SpatialGrid& g, std::vector<Vec2>& at) {
         at[2] = {(-65 + 0.5) * kCell, (2 + 0.5) * kCell};
         g.move(2, at[2]);
       }},
      // Released cells keep their storage for the next made: the cells left empty here are made
      // again far away, and must tell of their new cells only.
      {"every member leaves, and one arrives far away", [](SpatialGrid& g, std::vector<Vec2>& at) {
         for (std::uint32_t i = 0; i < 3; ++i) g.erase(i);
         at = {{(-6'000 + 0.5) * kCell, (700 + 0.5) * kCell}};
         g.insert({5, 6}, at.back());
       }},
      {"a member arrives between two members of a parent", [](SpatialGrid& g, std::vector<Vec2>& at) {
         at.push_back({(2 + 0.5) * kCell, (4 + 0.5) * kCell});
         g.insert({4, 5}, at.back());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpatialGrid grid;
    std::vector<Vec2> at = {middle(1, 2), middle(1, 2), middle(3, 7)};
    for (std::uint32_t i = 0; i < at.size(); ++i) grid.insert({i, i + 1}, at[i]);
    const std::vector<Vec2> before = at;
    c.act(grid, at);
    // Wherever a member stands or stood, and at what its cells were: every level that has cells below.
    std::vector<Vec2> seen = before;
    seen.insert(seen.end(), at.begin(), at.end());
    for (const Vec2 p : seen) {
      for (int level = 1; level < SpatialGrid::kLevels; ++level) {
        EXPECT_EQ(grid.liveCellsBelow(level, p), liveCellsBelowByScan(at, level, p))
            << "level " << level << " at (" << p.x << ", " << p.y << ")";
      }
    }
  }
}

// Over a world of crowds and empty space that members arrive in, roam and leave, an unordered walk
// visits the members within a circle cell by cell in the order of its level's cells (column by
// column, each bottom to top) and in creation order in each; and a circle's cells tell of the one
// watched member that moved last exactly where it went.
TEST(SpatialGrid, WalksOfCellsKeepTheirOrderAsCellsComeAndGo) {
  constexpr SpatialGrid::Marks kWatched = 1U << 0;
  constexpr int kMembers = 600;
  std::mt19937_64 draw(20261230);
  std::uniform_real_distribution<double> crowd(-60'000.0, 60'000.0);
  std::uniform_real_distribution<double> wide(-3'000'000.0, 3'000'000.0);
  std::uniform_int_distribution<int> coin(0, 3);
  const auto somewhere = [&] {
    if (coin(draw) == 0) {
      const double x = wide(draw);
      const double y = wide(draw);
      return Vec2{x, y};
    }
    const double x = crowd(draw);
    const double y = crowd(draw);
    return Vec2{x, y};
  };
  SpatialGrid grid;
  grid.watch(kWatched);
  std::vector<std::optional<Vec2>> at(kMembers);
  std::uint64_t seq = 0;
  const auto arrive = [&](std::uint32_t i) {
    at[i] = somewhere();
    grid.insert({i, ++seq}, *at[i], kWatched);
  };
  for (std::uint32_t i = 0; i < kMembers; ++i) arrive(i);
  std::uniform_int_distribution<std::uint32_t> member(0, kMembers - 1);
  std::uniform_real_distribution<double> radius(0.0, 40'000.0);
  for (int round = 0; round < 40; ++round) {
    // Some leave, some come back elsewhere, some move.
    for (int step = 0; step < 60; ++step) {
      const std::uint32_t i = member(draw);
      const int what = coin(draw);
      if (what == 0 && at[i]) {
        grid.erase(i);
        at[i].reset();
      } else if (!at[i]) {
        arrive(i);
      } else {
        at[i] = somewhere();
        grid.move(i, *at[i]);
      }
    }
    const std::uint64_t since = grid.watchedChanges();
    std::uint32_t moved = member(draw);
    while (!at[moved]) moved = member(draw);
    at[moved] = somewhere();
    grid.move(moved, *at[moved]);

    for (int q = 0; q < 20; ++q) {
      const Vec2 centre = q % 2 == 0 ? somewhere() : at[member(draw)].value_or(Vec2{});
      const double r = radius(draw);
      SCOPED_TRACE(testing::Message() << "round " << round << ", centre (" << centre.x << ", " << centre.y
                                      << "), radius " << r);
      std::vector<EntityId> visited;
      grid.forEachWithin(centre, r, [&](EntityId id, Vec2) { visited.push_back(id); });
      std::vector<std::uint32_t> expected;
      for (std::uint32_t i = 0; i < kMembers; ++i) {
        if (!at[i]) continue;
        const double dx = at[i]->x - centre.x;
        const double dy = at[i]->y - centre.y;
        if (dx * dx + dy * dy <= r * r) expected.push_back(i);
      }
      std::vector<std::uint32_t> found;
      for (const EntityId id : visited) found.push_back(id.index);
      std::ranges::sort(found);
      ASSERT_EQ(found, expected);
      // Some level's order, cell by cell, creation order within each.
      const auto in_order_of = [&](int level) {
        const int shift = SpatialGrid::kLevelShift * level;
        const auto rank = [&](const EntityId& id) {
          const Vec2 p = *at[id.index];
          return std::tuple(finestCell(p.x) >> shift, finestCell(p.y) >> shift, id.seq);
        };
        return std::ranges::is_sorted(visited, {}, rank);
      };
      EXPECT_TRUE(in_order_of(0) || in_order_of(1) || in_order_of(2));

      const Vec2 went = *at[moved];
      const std::int64_t x0 = finestCell(centre.x - r);
      const std::int64_t x1 = finestCell(centre.x + r);
      const std::int64_t y0 = finestCell(centre.y - r);
      const std::int64_t y1 = finestCell(centre.y + r);
      const bool too_many = (x1 - x0 + 1) * (y1 - y0 + 1) > 64;
      const bool spanned = x0 <= finestCell(went.x) && finestCell(went.x) <= x1 && y0 <= finestCell(went.y) &&
                           finestCell(went.y) <= y1;
      EXPECT_EQ(grid.watchedUnchangedSince(centre, r, since), !too_many && !spanned);
    }
  }
}

// Cells pass by the walks for marks they lack, so what every marked walk finds must match a plain
// walk filtered by the marks, whatever the members did: arrived, moved, left, or gained and lost
// marks, in a crowd dense enough that some cells hold more members than their marks are made exact
// over, and scattered wide enough that others hold one.
TEST(SpatialGrid, MarkedWalksFindAllThatCarryTheMarksAsMembersAndMarksChange) {
  constexpr int kMembers = 400;
  constexpr int kMarkBits = 4;
  std::mt19937_64 draw(20261231);
  std::uniform_real_distribution<double> dense(0.0, 4'000.0);
  std::uniform_real_distribution<double> crowd(-60'000.0, 60'000.0);
  std::uniform_int_distribution<int> coin(0, 3);
  std::uniform_int_distribution<SpatialGrid::Marks> marks_of(0, (1U << kMarkBits) - 1);
  const auto somewhere = [&] {
    const bool in_the_crowd = coin(draw) == 0;
    std::uniform_real_distribution<double>& spread = in_the_crowd ? dense : crowd;
    const double x = spread(draw);
    const double y = spread(draw);
    return Vec2{x, y};
  };
  SpatialGrid grid;
  std::vector<std::optional<Vec2>> at(kMembers);
  std::vector<SpatialGrid::Marks> marks(kMembers);
  std::uint64_t seq = 0;
  const auto arrive = [&](std::uint32_t i) {
    at[i] = somewhere();
    marks[i] = marks_of(draw);
    grid.insert({i, ++seq}, *at[i], marks[i]);
  };
  for (std::uint32_t i = 0; i < kMembers; ++i) arrive(i);
  std::uniform_int_distribution<std::uint32_t> member(0, kMembers - 1);
  std::uniform_real_distribution<double> radius(0.0, 30'000.0);
  for (int round = 0; round < 40; ++round) {
    for (int step = 0; step < 80; ++step) {
      const std::uint32_t i = member(draw);
      const int what = coin(draw);
      if (!at[i]) {
        arrive(i);
      } else if (what == 0) {
        grid.erase(i);
        at[i].reset();
      } else if (what == 1) {
        marks[i] = marks_of(draw);
        grid.setMarks(i, marks[i]);
      } else {
        at[i] = somewhere();
        grid.move(i, *at[i]);
      }
    }
    for (int q = 0; q < 20; ++q) {
      const Vec2 centre = somewhere();
      const double r = radius(draw);
      const SpatialGrid::Marks any = marks_of(draw);
      const SpatialGrid::Marks all = marks_of(draw) & ~any;
      SCOPED_TRACE(testing::Message() << "round " << round << ", query " << q);
      std::vector<std::uint32_t> with_any;
      std::vector<std::uint32_t> with_all_and_any;
      grid.forEachWithin(centre, r, [&](EntityId id, Vec2) {
        if ((marks[id.index] & any) != 0) with_any.push_back(id.index);
        if ((marks[id.index] & all) == all && (marks[id.index] & any) != 0) with_all_and_any.push_back(id.index);
      });
      std::vector<std::uint32_t> found;
      grid.forEachMarkedWithin(centre, r, any, [&](EntityId id, Vec2) { found.push_back(id.index); });
      EXPECT_EQ(found, with_any);
      found.clear();
      // This walk looks into crowded cells through the cells below them, in an order of its own.
      grid.forEachMarkedAllAnyWithin(centre, r, all, any, [&](EntityId id, Vec2) { found.push_back(id.index); });
      std::ranges::sort(found);
      std::ranges::sort(with_all_and_any);
      EXPECT_EQ(found, with_all_and_any);
      found.clear();
      grid.anyMarkedWithin(centre, r, any, [&](EntityId id, Vec2) {
        found.push_back(id.index);
        return false;
      });
      EXPECT_EQ(found, with_any);
    }
  }
}

}  // namespace
}  // namespace tarnholm
