// The race from the start line to its end: racers and forfeits, laps, the end reports and the
// winners, the abort, the patience limit, ranks, placement and drone points.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "libs/utils.h"
#include "scenarios/scenario_58_race/race_game.h"

namespace tarnholm::testing_race {
namespace {

int messagesWith(RaceGame& game, std::string_view text) {
  int count = 0;
  for (const std::string& line : game.session.messages()) count += line.find(text) != std::string::npos;
  return count;
}

TEST(RaceStart, AShip4999FromWaypoint1RacesAndOneAt5001IsDestroyed) {
  RaceGame game;
  const Entity near = registeredShip(game);
  const Entity far = registeredShip(game);
  firstTick(game);
  near.setPosition(game->racePoint1x + 4999, game->racePoint1y);
  far.setPosition(game->racePoint1x, game->racePoint1y - 5001);
  runToStart(game);
  EXPECT_TRUE(near.isValid());
  EXPECT_FALSE(far.isValid());
  EXPECT_EQ(game->fieldsOf(near).participant, "participant");
  EXPECT_EQ(game->fieldsOf(near).goal, 2);
  EXPECT_EQ(game->player_count, 1);
  EXPECT_EQ(game->original_player_count, 2);
  EXPECT_EQ(game->droneList->size(), 12u);
  EXPECT_EQ(*game->game_state, "race");
  EXPECT_EQ(RaceGame::lastLogEntry(near), "Go!");
}

TEST(RaceLaps, TwoRacersFinishThreeLapsAndDiverUvudWinsWithTheResults) {
  RaceGame game;
  const std::vector<Entity> racers = racersAtStart(game, 2);
  const Entity first = racers[0];
  const Entity second = racers[1];
  for (int laps = 0; laps < 3; ++laps) lap(game, first);
  EXPECT_EQ(game->fieldsOf(first).laps, 3);
  EXPECT_TRUE(game->fieldsOf(first).raceTime.has_value());
  EXPECT_FALSE(game.session.winner().has_value());
  for (int laps = 0; laps < 3; ++laps) lap(game, second);
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(*game->game_state, "complete");
  EXPECT_EQ(game->gMsg.rfind("Race Results\nOrdered by score.", 0), 0u) << game->gMsg;
  EXPECT_NE(game->gMsg.find("\n1, Damocles, 5, "), std::string::npos) << game->gMsg;
  EXPECT_NE(game->gMsg.find("\n2, Endeavor, 0, "), std::string::npos) << game->gMsg;
  EXPECT_EQ(messagesWith(game, "Race Results"), 1);
}

TEST(RaceLaps, OnlyTheCurrentGoalCountsAndEachWaypointIsLogged) {
  RaceGame game;
  const Entity racer = racersAtStart(game, 1).front();
  moveTo(game, racer, 3);
  game.session.step();
  EXPECT_EQ(game->fieldsOf(racer).goal, 2);
  moveTo(game, racer, 2);
  game.session.step();
  EXPECT_EQ(game->fieldsOf(racer).goal, 3);
  EXPECT_EQ(RaceGame::lastLogEntry(racer).rfind("Waypoint 2 met. Go to waypoint 3. Leg took ", 0), 0u);
  EXPECT_NE(RaceGame::lastLogEntry(racer).find("You have completed 0 laps."), std::string::npos);
  moveTo(game, racer, 3);
  game.session.step();
  moveTo(game, racer, 4);
  game.session.step();
  moveTo(game, racer, 1);
  game.session.step();
  EXPECT_EQ(game->fieldsOf(racer).laps, 1);
  EXPECT_NE(RaceGame::lastLogEntry(racer).find("You have completed 1 lap. Lap took "), std::string::npos);
}

TEST(RaceEnd, NobodyAtTheStartAbortsTwiceForTheDizedeAndThenCompletes) {
  RaceGame game;
  registeredShip(game);
  firstTick(game);
  runToStart(game);
  game.session.step();
  EXPECT_EQ(messagesWith(game, "Race aborted. Nobody made it to the starting line"), 2);
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(*game->game_state, "complete");
  EXPECT_EQ(game->gMsg, "Nobody finished the race.");
}

TEST(RaceEnd, PastThePatienceLimitTheRaceExpiresForDiverUvud) {
  RaceGame game;
  const Entity racer = racersAtStart(game, 1).front();
  game.session.step();
  EXPECT_EQ(game->fieldsOf(racer).laps, 0);
  game->raceTimer = game->patienceTimeLimit - 1.5 * GameSession::kStep;
  game.session.step();
  EXPECT_FALSE(game.session.winner().has_value());
  game.session.step();
  EXPECT_EQ(*game->game_state, "expired");
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game->gMsg.rfind("Race administrators got tired of waiting. Race stopped after ", 0), 0u) << game->gMsg;
  EXPECT_NE(game->gMsg.find("\nTarget drones eliminated: 0"), std::string::npos);
}

TEST(RaceEnd, OnceThePayingPlacesAreTakenTheRestGetTenSeconds) {
  RaceGame game;
  const Entity first = racersAtStart(game, 2).front();
  for (int laps = 0; laps < 3; ++laps) lap(game, first);
  // With two racers only the first place pays.
  EXPECT_NEAR(game->patienceTimeLimit, game->raceTimer + 10, GameSession::kStep * 2);
}

struct RankCase {
  double time;
  const char* rank;
};

TEST(RaceRanks, ALoneRacersTimeGivesItsRank) {
  const RankCase cases[] = {{599.99, "Admiral"}, {600, "Captain"},    {719.99, "Captain"}, {720, "Commander"},
                            {900, "Lieutenant"}, {1200, "Ensign"}, {1499.99, "Ensign"}, {1500, "Cadet"}};
  for (const RankCase& one : cases) {
    RaceGame game;
    const Entity racer = racersAtStart(game, 1).front();
    game->fieldsOf(racer).raceTime = one.time;
    game->allRacersFinished();
    EXPECT_EQ(game->fieldsOf(racer).timeRank, one.rank) << one.time;
    EXPECT_NE(game->gMsg.find(std::string("Time rank: ") + one.rank), std::string::npos) << game->gMsg;
  }
}

class RacePoints : public ::testing::Test {
 protected:
  void SetUp() override { ships = racersAtStart(game, 4); }
  RaceGame game;
  std::vector<Entity> ships;
};

TEST_F(RacePoints, ADroneShotByAnOpponentCountsForItsOwner) {
  for (const Entity drone : *game->droneList) {
    if (drone.get<CorvathRace::DroneFields>()->owner == "Endeavor") {
      drone.destroy();
      break;
    }
  }
  EXPECT_EQ(game->countEliminatedDronesByName("Endeavor"), 1);
  EXPECT_EQ(game->countEliminatedDronesByName("Damocles"), 0);
}

TEST_F(RacePoints, EqualRanksShareThePointsAndTheListIsOrderedByScore) {
  // Damocles and Endeavor finish at the same moment; Hyperion, a lap behind, shot down nine of its
  // own drones; Liberty's place lies beyond the row of four racers.
  for (const Entity ship : {ships[0], ships[1]}) {
    auto& fields = game->fieldsOf(ship);
    fields.laps = 3;
    fields.goal = 1;
    fields.raceTime = 700;
  }
  game->fieldsOf(ships[2]).laps = 2;
  int shot = 0;
  for (const Entity drone : *game->droneList) {
    if (shot < 9 && drone.get<CorvathRace::DroneFields>()->owner == "Hyperion") {
      drone.destroy();
      ++shot;
    }
  }
  const CorvathRace::RaceStats stats = game->raceStats(true);
  EXPECT_EQ(stats.ship.at("Damocles").rank_points, 8);
  EXPECT_EQ(stats.ship.at("Endeavor").rank_points, 8);
  EXPECT_EQ(stats.ship.at("Hyperion").rank_points, 0);
  EXPECT_EQ(stats.ship.at("Hyperion").score, 9);
  EXPECT_FALSE(stats.ship.at("Liberty").rank_points.has_value());
  EXPECT_EQ(stats.ship.at("Liberty").score, 0);
  ASSERT_EQ(stats.results.size(), 4u);
  EXPECT_EQ(stats.results[0].name, "Hyperion");
  EXPECT_EQ(stats.results[3].name, "Liberty");
}

TEST_F(RacePoints, AShipThatJoinedAfterTheStartForfeitsWithoutDronePoints) {
  const Entity late = game.session.spawnPlayerShip("Atlantis");
  late.setCallSign("Latecomer");
  const CorvathRace::RaceStats stats = game->raceStats(false);
  EXPECT_EQ(stats.ship.at("Latecomer").participant, "forfeit");
  EXPECT_EQ(stats.ship.at("Latecomer").drone_points, 0);
  EXPECT_EQ(stats.ship.at("Latecomer").waypoint_goal, 0);
}

TEST_F(RacePoints, ADestroyedRacerIsListedDeadWithItsLapsAndDronesButNoPlace) {
  lap(game, ships[3]);
  for (const Entity drone : *game->droneList) {
    if (drone.get<CorvathRace::DroneFields>()->owner == "Liberty") {
      drone.destroy();
      break;
    }
  }
  ships[3].destroy();
  const CorvathRace::RaceStats stats = game->raceStats(false);
  const CorvathRace::ShipRecord& lost = stats.ship.at("Liberty");
  EXPECT_FALSE(lost.is_alive);
  EXPECT_EQ(lost.participant, "participant");
  EXPECT_EQ(lost.lap_count, 1);
  EXPECT_EQ(lost.waypoint_goal, 2);
  EXPECT_EQ(lost.drone_points, 1);
  EXPECT_EQ(lost.rank_points, 0);
  EXPECT_EQ(lost.score, 1);
}

TEST(RaceStatistics, TheRunnersCallPrintsTheStageOfTheLastTick) {
  const std::string paused = runnerOutput({"run", "scenario_58_race", "--time", "1", "--storage", ":memory:", "--call", "gatherStats"});
  EXPECT_NE(paused.find("\"scenario\":{\"name\":\"Corvath 500\",\"version\":\"2.2.3\"}"), std::string::npos) << paused;
  EXPECT_NE(paused.find("\"times\":{\"stage\":\"countdown\",\"raceStartDelay\":"), std::string::npos) << paused;
}

TEST(RaceStatistics, AnUnknownNameOrOneWithCodeInItIsNotFound) {
  for (const char* name : {"gatherStatistics", "gatherStats()", "return gatherStats"}) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> args{"run", "scenario_58_race", "--time", "1", "--storage", ":memory:", "--call", name};
    EXPECT_NE(runCli(args, out, err), 0) << name;
    EXPECT_NE(err.str().find(name), std::string::npos) << err.str();
  }
}

TEST(RaceStatistics, TheRecordFollowsTheStageAndEscapesNames) {
  RaceGame game;
  const Entity racer = registeredShip(game);
  racer.setCallSign("Quote\"Back\\slash");
  const std::string before = game.host().storage().call("gatherStats")->toJson();
  EXPECT_NE(before.find("\"stage\":\"paused\""), std::string::npos) << before;
  EXPECT_NE(before.find("\"Quote\\\"Back\\\\slash\""), std::string::npos) << before;
  firstTick(game);
  EXPECT_NE(game.host().storage().call("gatherStats")->toJson().find("\"stage\":\"countdown\""), std::string::npos);
}

}  // namespace
}  // namespace tarnholm::testing_race
