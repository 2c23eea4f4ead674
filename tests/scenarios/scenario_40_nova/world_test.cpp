// The map the nova mission builds: the two star systems, the trap, the enemy base and the first
// device, measured on worlds of several seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "libs/mission_kit/bearings.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

// Map units of slack for positions built from sums of offsets.
constexpr double kNear = 0.01;

class NovaWorldBySeed : public testing::TestWithParam<std::uint64_t> {
 protected:

  Vec2 doomed() const { return {m->doomed_system_x, m->doomed_system_y}; }
  Vec2 rescue() const { return {m->rescue_system_x, m->rescue_system_y}; }

  Game game{GetParam()};
  ZezezoviraRud* m = &game.scenario();
};

TEST_P(NovaWorldBySeed, SpawnPointStarsAndBaseStandWhereTheMapPutsThem) {
  const Vec2 spawn{m->player_spawn_x, m->player_spawn_y};
  EXPECT_NEAR(distance(spawn.x, spawn.y, doomed().x, doomed().y), 8500, kNear);
  EXPECT_NEAR(distance(doomed().x, doomed().y, rescue().x, rescue().y), 200000, kNear);
  EXPECT_NEAR(distance(m->nemesis_x, m->nemesis_y, doomed().x, doomed().y), 200000, kNear);
  EXPECT_NEAR(distance(m->nemesis_x, m->nemesis_y, rescue().x, rescue().y), 200000, kNear);
  EXPECT_EQ(at(m->doomed_star), doomed());
  EXPECT_EQ(at(m->rescue_star), rescue());
  EXPECT_NE(m->doomed_star.getCallSign(), m->rescue_star.getCallSign());
  ASSERT_TRUE(m->nemesis_station.isValid());
  EXPECT_EQ(m->nemesis_station.getFaction(), "Dizede");
  EXPECT_EQ(std::ranges::count(m->outer_stations, m->nemesis_station), 0);
  EXPECT_EQ(m->inner_stations, std::vector<Entity>{m->doomed_station});
  EXPECT_EQ(m->doomed_station.getFaction(), m->player_faction);
}

TEST_P(NovaWorldBySeed, FiveGuardsStandInALineInsideTheTrapNebula) {
  ASSERT_TRUE(m->minor_enemy_ambush.has_value());
  const std::vector<Entity>& guards = *m->minor_enemy_ambush;
  ASSERT_EQ(guards.size(), 5u);
  EXPECT_EQ(m->minor_trap_ships, guards);
  EXPECT_NEAR(distance(guards[0], doomed().x, doomed().y), 35700, kNear);
  const std::vector<Entity> nebulae = game.all("Nebula");
  for (const Entity& guard : guards) {
    EXPECT_EQ(guard.getTypeName(), "Adder MK5");
    EXPECT_EQ(guard.getFaction(), m->minor_enemy);
    EXPECT_EQ(guard.getOrder(), "Stand Ground");
    const bool hidden = std::ranges::any_of(nebulae, [&](const Entity& n) { return distance(n, guard) < 2900; });
    EXPECT_TRUE(hidden);
  }
  // In line order: the centre, then 400 and 800 out on either side.
  EXPECT_NEAR(distance(guards[1], guards[0]), 400, kNear);
  EXPECT_NEAR(distance(guards[2], guards[0]), 400, kNear);
  EXPECT_NEAR(distance(guards[3], guards[1]), 400, kNear);
  EXPECT_NEAR(distance(guards[4], guards[2]), 400, kNear);
  EXPECT_NEAR(distance(guards[3], guards[4]), 1600, kNear);
}

TEST_P(NovaWorldBySeed, SixDefencePlatformsRingTheBase) {
  ASSERT_EQ(m->nemesis_defense.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const Entity platform = m->nemesis_defense[i];
    const Vec2 p = at(platform);
    EXPECT_EQ(platform.getCallSign(), "DP" + std::to_string(i + 1));
    EXPECT_EQ(platform.getTypeName(), "Defense platform");
    EXPECT_EQ(platform.getFaction(), "Dizede");
    EXPECT_NEAR(distance(p.x, p.y, m->nemesis_x, m->nemesis_y), 3000, kNear);
    const double bearing = angleFromVectorNorth(p.x, p.y, m->nemesis_x, m->nemesis_y);
    EXPECT_NEAR(std::remainder(bearing - 60.0 * static_cast<double>(i), 360), 0, 1e-6);
    EXPECT_DOUBLE_EQ(platform.get<nova::PlatformFields>()->angle, 60.0 * static_cast<double>(i));
  }
}

TEST_P(NovaWorldBySeed, PlanetsAndMoonStandAtTheirDistancesAndOrbit) {
  struct Body {
    Entity body;
    Entity centre;
    double distance;
    double radius;
  };
  const Body bodies[] = {
      {m->doomed_planet, m->doomed_star, 25000, 4000},       {m->doomed_moon, m->doomed_planet, 6000, 1000},
      {m->inner_rescue_planet, m->rescue_star, 20000, 3000}, {m->outer_rescue_planet, m->rescue_star, 60000, 6000},
      {m->outer_rescue_binary, m->rescue_star, 60000, 6000},
  };
  std::vector<Vec2> before;
  for (const Body& b : bodies) {
    EXPECT_NEAR(distance(b.body, b.centre), b.distance, kNear);
    EXPECT_DOUBLE_EQ(b.body.getPlanetRadius(), b.radius);
    before.push_back(at(b.body));
  }
  EXPECT_NEAR(distance(m->outer_rescue_planet, m->outer_rescue_binary), 120000, kNear);
  EXPECT_DOUBLE_EQ(m->doomed_edge_distance, distance(m->doomed_star, m->doomed_planet));
  EXPECT_DOUBLE_EQ(m->rescue_edge_distance, distance(m->rescue_star, m->outer_rescue_planet));
  for (const Entity& body : {m->doomed_star, m->rescue_star, m->doomed_planet, m->doomed_moon, m->inner_rescue_planet,
                             m->outer_rescue_planet, m->outer_rescue_binary}) {
    EXPECT_TRUE(body.get<nova::NovaMark>()->check_boom);
  }
  game.session.run(10);
  for (std::size_t i = 0; i < std::size(bodies); ++i) {
    EXPECT_GT(distance(at(bodies[i].body).x, at(bodies[i].body).y, before[i].x, before[i].y), 100) << i;
    EXPECT_NEAR(distance(bodies[i].body, bodies[i].centre), bodies[i].distance, 1) << i;
  }
}

TEST_P(NovaWorldBySeed, RayTargetsRingTheDoomedStarAndTheFirstDeviceWaitsSixtyUnitsOut) {
  ASSERT_TRUE(m->remove_nbt.has_value());
  EXPECT_EQ(m->remove_nbt->size(), 360u);
  EXPECT_EQ(m->nova_beam_targets, *m->remove_nbt);
  for (const Entity& target : m->nova_beam_targets) {
    EXPECT_NEAR(distance(target, doomed().x, doomed().y), 200000, kNear);
    EXPECT_TRUE(isObjectType(target, "VisualAsteroid"));
  }
  const Entity device = m->nova_demo_artifact;
  EXPECT_NEAR(distance(device, m->doomed_star), 60000, kNear);
  EXPECT_EQ(device.getFaction(), "Dizede");
  EXPECT_DOUBLE_EQ(device.get<nova::DeviceFields>()->arrival_time, m->nova_delay);
  EXPECT_TRUE(device.get<nova::NovaMark>()->check_boom);
}

TEST_P(NovaWorldBySeed, StationsStayWithinThePool) {
  const std::vector<Entity> stations = game.all("SpaceStation");
  EXPECT_LE(stations.size(), 25u);
  // Stations of factions hostile to the crews come from the sinister group.
  const Entity crews = m->doomed_station;
  const auto hostile = std::ranges::count_if(stations, [&](const Entity& s) { return s.isEnemy(crews); });
  EXPECT_LE(hostile, 12);
  EXPECT_EQ(m->outer_stations.size() + m->inner_stations.size() + 1, stations.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, NovaWorldBySeed, testing::Values(1, 2, 3, 4, 5, 6));

TEST(NovaWorld, BearingsPointNorthEastSouthWest) {
  struct Case {
    double bearing;
    Vec2 offset;
  };
  for (const Case& c : {Case{0, {0, -1000}}, Case{90, {1000, 0}}, Case{180, {0, 1000}}, Case{270, {-1000, 0}}}) {
    const Vec2 v = vectorFromAngleNorth(c.bearing, 1000);
    EXPECT_NEAR(v.x, c.offset.x, 1e-9) << c.bearing;
    EXPECT_NEAR(v.y, c.offset.y, 1e-9) << c.bearing;
    EXPECT_NEAR(angleFromVectorNorth(c.offset.x, c.offset.y, 0, 0), c.bearing, 1e-9);
  }
  EXPECT_EQ(angleFromVectorNorth(5, 5, 5, 5), 0);
}

}  // namespace
}  // namespace tarnholm::testing_nova
