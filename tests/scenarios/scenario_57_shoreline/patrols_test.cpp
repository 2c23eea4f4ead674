// The faction patrols: their forming, their step cycle and their legs.
#include <gtest/gtest.h>

#include "host/components/all.h"
#include "scenarios/scenario_57_shoreline/fields.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

/// The one faction whose patrol is out; the empty text when none or several are.
std::string patrolling(ShorelineGame& game) {
  std::string found;
  int count = 0;
  for (const auto& [faction, group] : game->patrol_group) {
    if (group.empty()) continue;
    found = faction;
    ++count;
  }
  return count == 1 ? found : std::string();
}

TEST(ShorelinePatrols, TheFirstUnpausedTickFormsAPatrolWhoseLeaderFliesForItsStation) {
  CrewedGame game;
  game.session.step();
  const std::string faction = patrolling(game);
  ASSERT_FALSE(faction.empty());
  const std::vector<Entity>& group = game->patrol_group[faction];
  ASSERT_GE(group.size(), 3u);
  const Entity leader = group.front();
  const shoreline::PatrolFields& fields = *leader.get<shoreline::PatrolFields>();
  EXPECT_TRUE(fields.leader);
  EXPECT_EQ(fields.target.getFaction(), faction);
  EXPECT_EQ(ShorelineGame::orderOf(leader), AiOrder::FlyTowards);
  EXPECT_NE(leader.getTypeName(), "MU52 Hornet");
  for (std::size_t k = 1; k < group.size(); ++k) {
    EXPECT_EQ(ShorelineGame::orderOf(group[k]), AiOrder::FlyFormation) << k;
    EXPECT_FALSE(group[k].get<shoreline::PatrolFields>()->leader);
    EXPECT_EQ(group[k].get<shoreline::PatrolFields>()->target, fields.target);
  }
  EXPECT_EQ(game->patrolPlot, &Shoreline::checkPatrol);
}

TEST(ShorelinePatrols, TheChecksFollowEachOtherUntilTheDelayRunsOut) {
  CrewedGame game;
  game.session.step();
  game->patrol_delay = 100;
  const Shoreline::Step cycle[] = {&Shoreline::checkPatrolDestination, &Shoreline::checkPatrolEnemyProximity,
                                   &Shoreline::checkPatrol, &Shoreline::checkPatrolDestination};
  for (const Shoreline::Step next : cycle) {
    game.session.step();
    EXPECT_EQ(game->patrolPlot, next);
  }
  game->patrol_delay = 0.01;
  game.session.step();
  EXPECT_EQ(game->patrolPlot, &Shoreline::addPatrol);
  EXPECT_GE(game->patrol_delay, 10);
  EXPECT_LE(game->patrol_delay, 20);
}

TEST(ShorelinePatrols, AFactionWithTwoStationsShuttlesBetweenThem) {
  ShorelineGame game;
  std::vector<Entity> own;
  for (const Entity station : game->defensive_station_list) {
    if (station.getFaction() == "TSN") own.push_back(station);
  }
  ASSERT_EQ(own.size(), 3u);
  own[2].destroy();
  EXPECT_FALSE(game->pickPatrolPoint("TSN", own[0])) << "the destroyed station is pruned first";
  const std::optional<Shoreline::PatrolLeg> leg = game->pickPatrolPoint("TSN", own[0]);
  ASSERT_TRUE(leg);
  EXPECT_EQ(leg->finish, own[1]);
  EXPECT_EQ(leg->start, own[0]);
}

TEST(ShorelinePatrols, AFactionWithOneStationDrawsItsLegAmongTheStationsNotHostileToIt) {
  ShorelineGame game;
  std::vector<Entity> own;
  for (const Entity station : game->defensive_station_list) {
    if (station.getFaction() == "Vedodoza") own.push_back(station);
  }
  own[1].destroy();
  own[2].destroy();
  while (!game->pickPatrolPoint("Vedodoza")) {
  }
  const std::size_t objects = game.all("VisualAsteroid").size();
  const std::optional<Shoreline::PatrolLeg> leg = game->pickPatrolPoint("Vedodoza");
  ASSERT_TRUE(leg);
  EXPECT_FALSE(leg->finish.isEnemy(own[0]));
  EXPECT_FALSE(leg->start.isEnemy(own[0]));
  EXPECT_NE(leg->finish, leg->start);
  EXPECT_EQ(game.all("VisualAsteroid").size(), objects) << "the faction marker is gone again";
}

TEST(ShorelinePatrols, ALeaderlessPatrolHeadsOnForItsStation) {
  CrewedGame game;
  game.session.step();
  const std::string faction = patrolling(game);
  ASSERT_FALSE(faction.empty());
  std::vector<Entity>& group = game->patrol_group[faction];
  const Entity target = group.front().get<shoreline::PatrolFields>()->target;
  group.front().destroy();
  game->patrol_delay = 100;
  for (int tick = 0; tick < 6; ++tick) game.session.step();
  ASSERT_FALSE(group.empty());
  const Vec2 at = *target.getPosition();
  for (const Entity member : group) {
    ASSERT_TRUE(member.isValid());
    EXPECT_EQ(ShorelineGame::orderOf(member), AiOrder::FlyTowards);
    EXPECT_EQ(member.get<AiController>()->order_target_location, at);
  }
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
