// The terrains: the default grid terrain with its moving lines, the symmetric pairs, the black
// holes with their bands, the rabbit hole, and rebuilds from the GM's terrain menu.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "libs/mission_kit/region_grid.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {
namespace {

std::vector<Entity> stationsOf(CaptureFlagGame& game) {
  std::vector<Entity> stations;
  for (const Entity& object : game->terrain_objects) {
    if (isObjectType(object, "SpaceStation")) stations.push_back(object);
  }
  return stations;
}

TEST(CaptureFlagTerrain, TheDefaultTerrainGrowsFortyStationsAroundAnEmptyCentre) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    CaptureFlagGame game({{"Terrain", "Asymmetric"}}, seed);
    const std::vector<Entity> stations = stationsOf(game);
    ASSERT_EQ(stations.size(), 40u) << seed;
    const double reserved = 1.525 * game->gSize;
    EXPECT_GE(game->gSize, 6000);
    EXPECT_LE(game->gSize, 8000);
    for (const Entity& station : stations) {
      const Vec2 at = *station.getPosition();
      EXPECT_TRUE(std::abs(at.x) >= reserved || std::abs(at.y) >= reserved) << at.x << "," << at.y;
      const std::string expected = at.x < -3000 ? "Diver Uvud" : at.x > 3000 ? "Radadir" : "Independent";
      EXPECT_EQ(station.getFaction(), expected) << at.x;
      EXPECT_EQ(station.get<CommsData>() != nullptr, true);
    }
    EXPECT_EQ(game->stationList, std::vector<Entity>{game.zebra()});
    EXPECT_EQ(game->dynamicTerrain, &CaptureFlag::moveDefaultTerrain);
  }
}

TEST(CaptureFlagTerrain, TheFirstRegionStartsNextToTheReservedBlockInSearchOrder) {
  RegionGrid grid;
  for (int column = 249; column <= 251; ++column) {
    for (int row = 249; row <= 251; ++row) grid.mark({column, row}, 1);
  }
  // Depth first through the block, west, north, east, south, never straight back.
  const std::vector<RegionGrid::Cell> expected = {{248, 250}, {248, 249}, {249, 248}, {250, 248},
                                                 {251, 248}, {252, 249}, {252, 250}, {248, 251},
                                                 {249, 252}, {250, 252}, {252, 251}, {251, 252}};
  EXPECT_EQ(grid.getAdjacentGridLocations({250, 250}, 1), expected);
  grid.mark({248, 250}, 2);
  // The region search of region 2 sees its own cell only; the all-occupied one the whole mass.
  EXPECT_EQ(grid.getAdjacentGridLocations({248, 250}, 2),
            (std::vector<RegionGrid::Cell>{{247, 250}, {248, 249}, {248, 251}}));
  EXPECT_EQ(grid.getAllAdjacentGridLocations({248, 250}).size(), 12u);
}

TEST(CaptureFlagTerrain, TheBorderLineFollowsTheArena) {
  const struct {
    std::string arena;
    std::size_t nebulae;
  } cases[] = {{"Small", 11}, {"Normal", 23}, {"Large", 45}};
  for (const auto& c : cases) {
    CaptureFlagGame game({{"Terrain", "Asymmetric"}, {"Arena", c.arena}});
    std::size_t on_border = 0;
    for (const Entity& object : game->terrain_objects) {
      if (isObjectType(object, "Nebula") && object.getPosition()->x == 0) ++on_border;
    }
    EXPECT_EQ(on_border, c.nebulae + 2) << c.arena;  // and line 0's two nebulae at the origin
  }
}

TEST(CaptureFlagTerrain, LinesTwentyAndFortyAppearOnceLineZeroPassesTheirTrigger) {
  CaptureFlagGame game({{"Terrain", "Asymmetric"}, {"Arena", "Small"}});
  const Entity east = game->nebula_lines[0].nebulae[1];
  const Entity lead = game->nebula_lines[0].nebulae[0];
  double before = 0;
  for (const double trigger : {20000.0, 40000.0}) {
    const std::size_t line = trigger == 20000 ? 1 : 2;
    int calls = 0;
    while (east.getPosition()->x <= trigger && calls < 100000) {
      EXPECT_TRUE(game->nebula_lines[line].nebulae.empty());
      before = east.getPosition()->x;
      game->moveDefaultTerrain(0);
      ++calls;
    }
    EXPECT_LE(before, trigger);
    ASSERT_EQ(game->nebula_lines[line].nebulae.size(), 4u) << trigger;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(game->nebula_lines[line].nebulae[i].getPosition(), (Vec2{0, i % 2 == 0 ? trigger : -trigger}));
    }
    game->moveDefaultTerrain(0);
    EXPECT_LT(game->nebula_lines[line].nebulae[0].getPosition()->x, 0);
    EXPECT_GT(game->nebula_lines[line].nebulae[2].getPosition()->x, 0);
  }
  EXPECT_LT(lead.getPosition()->x, -40000);
}

TEST(CaptureFlagTerrain, LineZeroTurnsAtTheArenaEdgeAndTheBorder) {
  CaptureFlagGame game({{"Terrain", "Asymmetric"}, {"Arena", "Small"}});
  CaptureFlag::NebulaLine& zero = game->nebula_lines[0];
  const Entity lead = zero.nebulae[0];
  const Entity east = zero.nebulae[1];
  while (lead.getPosition()->x >= -50000) game->moveDefaultTerrain(0);
  ASSERT_TRUE(zero.outward);
  const double lead_x = lead.getPosition()->x;
  const double east_x = east.getPosition()->x;
  game->moveDefaultTerrain(0);
  EXPECT_FALSE(zero.outward);
  EXPECT_EQ(lead.getPosition()->x, lead_x);           // the turning call leaves the lead in place
  EXPECT_EQ(east.getPosition()->x, east_x - zero.step);  // while its partner already comes back
  EXPECT_GE(zero.step, 5);
  EXPECT_LE(zero.step, 20);
}

TEST(CaptureFlagTerrain, ADiagnosticBuildHoldsTheStationsOnly) {
  CaptureFlagGame game({{"Terrain", "Empty"}});
  game->diagnostic = true;
  game->terrainType = &CaptureFlag::defaultTerrain;
  game->rebuildTerrain();
  EXPECT_EQ(game->terrain_objects.size(), 40u);
  EXPECT_EQ(stationsOf(game).size(), 40u);
  EXPECT_EQ(game->dynamicTerrain, nullptr);
  game->terrainType = &CaptureFlag::randomSymmetric;
  game->rebuildTerrain();
  EXPECT_EQ(game->terrain_objects.size(), 20u);
  EXPECT_EQ(game->dynamicTerrain, nullptr);
}

TEST(CaptureFlagTerrain, SymmetricStationsComeInMirroredPairs) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    CaptureFlagGame game({{"Terrain", "Symmetric"}}, seed);
    const std::vector<Entity>& list = game->stationList;
    ASSERT_EQ(list.size(), 21u) << seed;
    EXPECT_EQ(list[0], game.zebra());
    for (std::size_t pair = 0; pair < 10; ++pair) {
      const Entity west = list[1 + 2 * pair];
      const Entity east = list[2 + 2 * pair];
      const Vec2 w = *west.getPosition();
      const Vec2 e = *east.getPosition();
      EXPECT_NEAR(e.x, -w.x, 1e-9);
      EXPECT_NEAR(e.y, -w.y, 1e-9);
      EXPECT_LT(w.x, 0);
      EXPECT_EQ(west.getTypeName(), east.getTypeName());
      if (pair == 0) {
        EXPECT_NEAR(std::hypot(w.x, w.y), 4000, 1e-9);
        EXPECT_EQ(west.getTypeName(), "Small Station");
      }
      const bool independent = pair > 0 && w.x > -1000;
      EXPECT_EQ(west.getFaction(), independent ? "Independent" : "Diver Uvud");
      EXPECT_EQ(east.getFaction(), independent ? "Independent" : "Radadir");
    }
    for (std::size_t i = 3; i < list.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) EXPECT_GT(distance(list[i], list[j]), 4000) << seed << ": " << i << " " << j;
    }
    std::size_t nebulae = 0;
    for (const Entity& object : game->terrain_objects) {
      if (isObjectType(object, "Nebula")) ++nebulae;
    }
    EXPECT_GT(nebulae, 0u);
  }
}

TEST(CaptureFlagTerrain, PassingBuildsTwoBlackHolesWithTheirBands) {
  CaptureFlagGame game({{"Terrain", "Passing"}});
  const auto count = [&](std::string_view kind) {
    std::size_t n = 0;
    for (const Entity& object : game->terrain_objects) {
      if (isObjectType(object, kind)) ++n;
    }
    return n;
  };
  EXPECT_EQ(count("BlackHole"), 2u);
  EXPECT_EQ(count("Nebula"), 144u);
  EXPECT_EQ(count("Asteroid"), 200u);
  for (std::size_t side = 0; side < 2; ++side) {
    const CaptureFlag::PassingSide& s = game->passing_sides[side];
    const Vec2 hole = *s.blackhole.getPosition();
    EXPECT_EQ(hole, side == 0 ? (Vec2{-100000, 60000}) : (Vec2{100000, -60000}));
    ASSERT_EQ(s.inner_band.size(), 32u);
    ASSERT_EQ(s.middle_band.size(), 100u);
    ASSERT_EQ(s.outer_band.size(), 40u);
    for (std::size_t i = 0; i < s.inner_band.size(); ++i) {
      const CaptureFlag::BandObject& o = s.inner_band[i];
      EXPECT_NEAR(distance(o.object, hole.x, hole.y), 40000, 1e-6);
      const double centre = 45 + 90 * static_cast<double>(i / 8);
      EXPECT_LE(std::abs(o.angle - centre), 20) << o.angle;
    }
    for (const CaptureFlag::BandObject& o : s.middle_band) {
      EXPECT_GE(o.distance, 55000);
      EXPECT_LE(o.distance, 65000);
      EXPECT_NEAR(distance(o.object, hole.x, hole.y), o.distance, 1e-6);
      EXPECT_GE(o.speed, 0.025);
      EXPECT_LE(o.speed, 0.04);
    }
    for (std::size_t i = 0; i < s.outer_band.size(); ++i) {
      const CaptureFlag::BandObject& o = s.outer_band[i];
      EXPECT_NEAR(distance(o.object, hole.x, hole.y), 80000, 1e-6);
      EXPECT_LE(std::abs(o.angle - (45 + 90 * static_cast<double>(i / 10))), 30) << o.angle;
    }
  }
  EXPECT_EQ(game->dynamicTerrain, &CaptureFlag::moveJustPassingBy);
  EXPECT_FALSE(game->orbital_movement);
  EXPECT_FALSE(game->blackhole_movement);
}

TEST(CaptureFlagTerrain, PassingBandsTurnAndTheBlackHolesDrift) {
  CaptureFlagGame game({{"Terrain", "Passing"}});
  for (CaptureFlag::PassingSide& s : game->passing_sides) {
    // Only the first inner nebula is watched; the rest keep the calls cheap.
    for (std::size_t i = 1; i < s.inner_band.size(); ++i) s.inner_band[i].object.destroy();
    for (const CaptureFlag::BandObject& o : s.middle_band) o.object.destroy();
    for (const CaptureFlag::BandObject& o : s.outer_band) o.object.destroy();
  }
  const double start_angles[] = {game->passing_sides[0].inner_band[0].angle, game->passing_sides[1].inner_band[0].angle};
  game.session.pressGM("Orbit Toggle");
  game.session.pressGM("Move Toggle");
  for (int i = 0; i < 7200; ++i) game->moveJustPassingBy(0);
  for (std::size_t side = 0; side < 2; ++side) {
    const CaptureFlag::PassingSide& s = game->passing_sides[side];
    EXPECT_NEAR(s.blackhole.getPosition()->x, side == 0 ? -82000 : 82000, 1e-6);
    EXPECT_NEAR(s.inner_band[0].angle, start_angles[side], 1e-6);  // one whole turn
    const Vec2 nebula = *s.inner_band[0].object.getPosition();
    // The bands circle the black hole where it stood before its last drift.
    const Vec2 centre{s.blackhole.getPosition()->x - (side == 0 ? 2.5 : -2.5), s.blackhole.getPosition()->y};
    EXPECT_NEAR(std::hypot(nebula.x - centre.x, nebula.y - centre.y), 40000, 1e-6);
  }
}

TEST(CaptureFlagTerrain, TheRabbitHoleFieldKeepsItsCountsBoundsAndClearances) {
  const std::span<const capture_flag::FieldObject> field = capture_flag::rabbitHoleField();
  ASSERT_EQ(field.size(), 177u);
  struct Tally {
    int nebulae_south = 0, nebulae_north = 0, mines_south = 0, mines_north = 0;
  };
  Tally forward, middle, rear;
  std::vector<Vec2> nebulae;
  std::vector<Vec2> mines;
  for (const auto& object : field) {
    Tally& t = object.x >= -60000 ? forward : object.x >= -120000 ? middle : rear;
    const bool nebula = object.kind == capture_flag::FieldObject::Kind::nebula;
    (nebula ? (object.y < 0 ? t.nebulae_south : t.nebulae_north) : (object.y < 0 ? t.mines_south : t.mines_north))++;
    (nebula ? nebulae : mines).push_back({object.x, object.y});
  }
  const auto expect = [](const Tally& t, int ns, int nn, int ms, int mn) {
    EXPECT_EQ(t.nebulae_south, ns);
    EXPECT_EQ(t.nebulae_north, nn);
    EXPECT_EQ(t.mines_south, ms);
    EXPECT_EQ(t.mines_north, mn);
  };
  expect(forward, 12, 11, 14, 12);
  expect(middle, 9, 11, 2, 3);
  expect(rear, 34, 39, 14, 16);
  EXPECT_EQ(nebulae[0], (Vec2{-25950, 15065}));
  EXPECT_EQ(nebulae[3], (Vec2{-25390, -18424}));
  const Vec2 holes[] = {{-180057, 462}, {-129765, 49780}, {-50428, 29117}, {-51402, -29753}, {-130545, -50220},
                        {48792, 28337}, {48403, -30337},  {130665, -49904}, {128938, 48560},  {179994, 0}};
  const Vec2 targets[] = {{175945, -56},    {126325, -47942}, {46238, -28454}, {45106, 26256},
                          {124937, 46904},  {-48201, -27799}, {-47101, 26969}, {-125248, 47945},
                          {-126058, -48404}, {-176025, -172}};
  const auto gap = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  int on_the_station_orbit = 0;
  for (const std::vector<Vec2>* list : {&nebulae, &mines}) {
    for (const Vec2 p : *list) {
      for (const Vec2 q : {p, Vec2{-p.x, p.y}}) {
        for (const Vec2 hole : holes) EXPECT_GE(gap(q, hole), 12000) << q.x << "," << q.y;
        for (const Vec2 target : targets) EXPECT_GE(gap(q, target), 11000) << q.x << "," << q.y;
        EXPECT_GE(gap(q, {-100000, 0}), 42000);
        EXPECT_GE(gap(q, {100000, 0}), 42000);
      }
      if (list == &nebulae && gap(p, {-100000, 0}) < 47500) ++on_the_station_orbit;
    }
  }
  EXPECT_EQ(on_the_station_orbit, 4);
  for (const Vec2 mine : mines) {
    bool covered = false;
    for (const Vec2 nebula : nebulae) covered = covered || gap(mine, nebula) < 5000;
    EXPECT_TRUE(covered) << mine.x << "," << mine.y;
    EXPECT_GE(mine.x, -205061);
    EXPECT_LE(mine.x, -21003);
    EXPECT_GE(mine.y, -73779);
    EXPECT_LE(mine.y, 70945);
  }
  for (const Vec2 nebula : nebulae) {
    EXPECT_GE(nebula.x, -214709);
    EXPECT_LE(nebula.x, -17927);
    EXPECT_GE(nebula.y, -82915);
    EXPECT_LE(nebula.y, 81910);
  }
}

TEST(CaptureFlagTerrain, TheRabbitHoleIsBuiltInBothHalves) {
  CaptureFlagGame game({{"Terrain", "Rabbit"}});
  ASSERT_EQ(game->worm_hole_list.size(), 10u);
  for (const Entity& hole : game->worm_hole_list) {
    const Vec2 at = *hole.getPosition();
    const Vec2 target = *hole.getTargetPosition();
    EXPECT_NEAR(std::hypot(target.x - at.x, target.y - at.y), 3000, 1e-6);
  }
  std::size_t nebulae = 0, mines = 0, stations = 0, asteroids = 0;
  for (const Entity& object : game->terrain_objects) {
    if (isObjectType(object, "Nebula")) ++nebulae;
    if (isObjectType(object, "Mine")) ++mines;
    if (isObjectType(object, "SpaceStation")) ++stations;
    if (isObjectType(object, "Asteroid")) ++asteroids;
  }
  EXPECT_EQ(nebulae, 232u);
  EXPECT_EQ(mines, 122u + 40u);
  EXPECT_EQ(stations, 36u);
  EXPECT_EQ(asteroids, 200u);
  for (std::size_t half = 0; half < 2; ++half) {
    const CaptureFlag::StarSystem& system = game->star_systems[half];
    const double x = half == 0 ? -100000 : 100000;
    EXPECT_EQ(system.planet.getPosition(), (Vec2{x, 0}));
    EXPECT_EQ(system.moons[0].getPosition(), (Vec2{x, 16000}));
    EXPECT_EQ(system.moons[1].getPosition(), (Vec2{x, 30000}));
    for (const Entity& ring_object : system.asteroid_ring) {
      const double r = distance(ring_object, x, 0);
      EXPECT_GE(r, 18000 - 1e-6);
      EXPECT_LE(r, 26500 + 1e-6);
    }
    EXPECT_EQ(system.mine_ring.size(), 20u);
    EXPECT_NEAR(distance(system.orbital_stations[1], x, 0), 42500, 1e-6);
  }
  EXPECT_EQ(game->player_tag_relocate_x[2], 87500);
  EXPECT_EQ(game->player_tag_relocate_x[31], -87500);
  EXPECT_EQ(game->playerStartX[2], 1000);
}

TEST(CaptureFlagTerrain, WormholesReAimInTheHidingTimeAndWearDrivesInTheHunt) {
  CaptureFlagGame game({{"Terrain", "Rabbit"}});
  game.signUp();
  const Entity ship = game.ship(1);
  const Entity other = game.ship(2);
  game.seat(ship, {"Helms", "Tactical"});
  game.session.step();
  const Entity hole = game->worm_hole_list[2];
  const Vec2 before = *hole.getTargetPosition();
  game.host().rng().queueTestDraw(0, 360, 90);
  game->wormHoleTeleport(hole, ship);
  const Vec2 at = *hole.getPosition();
  EXPECT_NEAR(hole.getTargetPosition()->x, at.x, 1e-6);
  EXPECT_NEAR(hole.getTargetPosition()->y, at.y + 3000, 1e-6);
  EXPECT_NE(*hole.getTargetPosition(), before);
  const std::string notice = "Worm hole teleportation destination will change after the flag hiding time expires";
  EXPECT_EQ(game.widget(ship, "worm_hole_target_message")->caption, notice);
  EXPECT_EQ(game.widget(ship, "worm_hole_target_message_tac")->caption, notice);
  game->wormHoleTeleport(hole, other);
  EXPECT_EQ(game.widget(other, "worm_hole_target_message"), nullptr);

  game.tickFrom(game->hideEnd() + 0.01, 0.02);
  for (const Entity& wormhole : game->worm_hole_list) {
    EXPECT_EQ(*wormhole.getTargetPosition(), wormhole.get<CaptureFlag::WormHoleRecord>()->final_target);
  }
  game.tickFrom(game->hideEnd() - 1 + 0.01, 0.02);
  ship.setSystemHealth("jumpdrive", 1.0);
  ship.setWarpDrive(true).setSystemHealth("warp", 0);
  game->wormHoleTeleport(hole, ship);
  EXPECT_NEAR(ship.getSystemHealth("jumpdrive"), 0.9, 1e-12);
  EXPECT_EQ(ship.getSystemHealth("warp"), 0);
  game->wormHoleTeleport(hole, ship);
  EXPECT_NEAR(ship.getSystemHealth("jumpdrive"), 0.81, 1e-12);
  EXPECT_EQ(*hole.getTargetPosition(), hole.get<CaptureFlag::WormHoleRecord>()->final_target);
}

TEST(CaptureFlagTerrain, TaggedShipsLandNextToTheirOwnPlanet) {
  CaptureFlagGame game({{"Terrain", "Rabbit"}});
  game.signUp();
  game.startHunt();
  game.ship(1).setPosition(30000, 70000);
  game.ship(2).setPosition(30000, 70300);
  game.tick(0.02);
  EXPECT_EQ(game.ship(1).getPosition(), (Vec2{-87500, 0}));
  game.ship(2).setPosition(-30000, 70000);
  game.ship(1).setPosition(-30000, 70300);
  game.tick(0.02);
  EXPECT_EQ(game.ship(2).getPosition(), (Vec2{87500, 0}));
}

TEST(CaptureFlagTerrain, EachRebuildDestroysThePreviousTerrain) {
  const std::vector<std::string> choices = {"default", "passing", "symmetric", "rabbit", "empty", "rabbit"};
  CaptureFlagGame game({{"Terrain", "Empty"}});
  game.session.pressGM("+Terrain: empty");
  std::vector<Entity> previous = game->terrain_objects;
  for (const std::string& choice : choices) {
    ASSERT_TRUE(game.session.pressGM(choice)) << choice;
    for (const Entity& object : previous) EXPECT_FALSE(object.isValid()) << choice;
    for (const std::string& caption : game.session.gmButtons()) {
      EXPECT_TRUE(caption != "Orbit Toggle" && caption != "Move Toggle");
    }
    EXPECT_TRUE(game.session.pressGM(choice + "*")) << choice;  // the same terrain, built anew
    previous = game->terrain_objects;
    EXPECT_EQ(game->terrain_type_name, choice);
  }
  EXPECT_EQ(game->player_tag_relocate_x[2], 87500);
  game.session.pressGM("empty");
  EXPECT_EQ(game->player_tag_relocate_x[2], 1000);
  EXPECT_TRUE(game->terrain_objects.empty());
  EXPECT_EQ(game->dynamicTerrain, nullptr);
}

TEST(CaptureFlagTerrain, ARebuildAfterTheMoverRanOrItsObjectsWentLeavesNothing) {
  CaptureFlagGame game({{"Terrain", "Asymmetric"}, {"Arena", "Small"}});
  const Entity east = game->nebula_lines[0].nebulae[1];
  while (game->nebula_lines[1].nebulae.empty()) game->moveDefaultTerrain(0);
  const std::vector<Entity> made_by_the_mover = game->nebula_lines[1].nebulae;
  game->terrain_objects.front().destroy();
  east.destroy();
  game->rebuildTerrain();
  for (const Entity& nebula : made_by_the_mover) EXPECT_FALSE(nebula.isValid());
  EXPECT_TRUE(game->nebula_lines[1].nebulae.empty());
  EXPECT_EQ(stationsOf(game).size(), 40u);
}

TEST(CaptureFlagTerrain, SztKeepsTheForcedSizeAndDrawsOtherwise) {
  CaptureFlagGame game;
  game.host().rng().queueTestDraw(1, 100, 100);
  ASSERT_EQ(game->placement.szt(), "Small Station");
  game->stationSize = "Large Station";
  EXPECT_EQ(game->szt(), "Large Station");
  EXPECT_EQ(game->placement.sizeTemplate(), "Small Station");
  game->stationSize.reset();
  const struct {
    double roll;
    std::string size;
  } cases[] = {{8, "Huge Station"}, {8.01, "Large Station"}, {24, "Large Station"}, {24.01, "Medium Station"},
               {50, "Medium Station"}, {50.01, "Small Station"}};
  for (const auto& c : cases) {
    game.host().rng().queueTestDraw(1, 100, c.roll);
    EXPECT_EQ(game->szt(), c.size) << c.roll;
    EXPECT_EQ(game->placement.sizeTemplate(), c.size);
  }
}

}  // namespace
}  // namespace tarnholm
