// Drones made at the start, the hazard rings turning during the race, and the chasers sent after
// a racer on its second lap.
#include <gtest/gtest.h>

#include <cmath>

#include "libs/utils.h"
#include "scenarios/scenario_58_race/race_game.h"

namespace tarnholm::testing_race {
namespace {

TEST(RaceDrones, EachRacerHasFourDronesAtEachOfWaypoints2To4) {
  RaceGame game;
  racersAtStart(game, 2);
  ASSERT_EQ(game->droneList->size(), 24u);
  int at[3] = {0, 0, 0};
  for (const Entity drone : *game->droneList) {
    const auto* fields = drone.get<CorvathRace::DroneFields>();
    const int waypoint = fields->area[2] - '0';
    const Vec2 centre = game->racePoint(waypoint);
    const double reach = distance(drone, centre.x, centre.y);
    EXPECT_TRUE(reach >= 2500 && reach <= 4800) << reach;
    EXPECT_EQ(drone.getCallSign().substr(drone.getCallSign().size() - fields->owner.size()), fields->owner);
    EXPECT_EQ(drone.getTypeName(), "Fighter");
    at[waypoint - 2] += fields->owner == "Damocles";
  }
  EXPECT_EQ(at[0], 4);
  EXPECT_EQ(at[2], 4);
}

TEST(RaceHazards, TheRingsTurnOneDegreeEvery21TicksOfTheRace) {
  RaceGame game({{"Hazards", "Yes"}});
  racersAtStart(game, 1);
  const Entity member = game->asteroidRings.at(300).front();
  const Vec2 before = *member.getPosition();
  for (int tick = 0; tick < 20; ++tick) game.session.step();
  EXPECT_EQ(*member.getPosition(), before);
  EXPECT_EQ(member.get<CorvathRace::RingFields>()->angle, 0);
  game.session.step();
  EXPECT_EQ(member.get<CorvathRace::RingFields>()->angle, 1);
  const Vec2 centre = game->racePoint(2);
  EXPECT_NEAR(distance(member, centre.x, centre.y), 300, 1e-6);
}

TEST(RaceHazards, AGoneMemberLeavesAGapAndTheAngleWrapsAt360) {
  RaceGame game({{"Hazards", "Yes"}});
  racersAtStart(game, 1);
  CorvathRace::Ring& ring = game->mineRings.at(150);
  ring[1].destroy();
  ring[0].getOrCreate<CorvathRace::RingFields>()->angle = 359;
  game->moveHazardMines(ring, 150);
  EXPECT_EQ(ring[0].get<CorvathRace::RingFields>()->angle, 0);
  EXPECT_EQ(ring.size(), 4u);
  EXPECT_EQ(ring[2].get<CorvathRace::RingFields>()->angle, 181);
}

TEST(RaceChasers, ARacerOnItsSecondLapGetsThreeChasersOnce) {
  RaceGame game({{"Chase", "Yes"}});
  const Entity racer = racersAtStart(game, 1).front();
  lap(game, racer);
  const auto& fields = game->fieldsOf(racer);
  EXPECT_FALSE(fields.chaser);
  game.session.step();
  ASSERT_TRUE(fields.chaser);
  EXPECT_EQ(fields.c1->getTypeName(), "Stalker Q7");
  EXPECT_EQ(RaceGame::orderOf(*fields.c1), AiOrder::Attack);
  EXPECT_EQ(fields.c3->getTypeName(), "Piranha F12");
  const double reach = distance(*fields.c3, game->racePoint1x, game->racePoint1y);
  EXPECT_TRUE(reach >= 1000 && reach <= 3000) << reach;
  const std::size_t ships = game.all("CpuShip").size();
  game.session.step();
  EXPECT_EQ(game.all("CpuShip").size(), ships);
}

}  // namespace
}  // namespace tarnholm::testing_race
