// The verdicts of the tick, each after the end statistics, and the windows of the required
// missions in the timed game.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

int statisticsShown(ShorelineGame& game) {
  const std::vector<std::string> messages = game.session.messages();
  return static_cast<int>(std::ranges::count_if(messages, [](const std::string& m) { return m.starts_with("Stations: 42"); }));
}

TEST(ShorelineVerdicts, VaikenDestroyedGivesTheRadadirsTheGameAfterTheStatistics) {
  CrewedGame game;
  game->stationVaiken.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
  ASSERT_EQ(statisticsShown(game), 1);
  game.session.step();
  EXPECT_EQ(statisticsShown(game), 2) << "the verdict repeats while it holds";
}

TEST(ShorelineVerdicts, TheTimedGameRunningOutDecidesByTheRequiredMissions) {
  const struct {
    int done;
    bool running;
    const char* winner;
  } cases[] = {{0, false, "Radadir"}, {1, false, "Diver Uvud"}, {1, true, "Radadir"}, {2, false, "Diver Uvud"}};
  for (const auto& c : cases) {
    CrewedGame game({{"Timed", "45"}});
    game->requiredMissionCount = c.done;
    game->plotR = c.running ? &Shoreline::stettorStation : nullptr;
    game->gameTimeLimit = 0.01;
    game.session.step();
    EXPECT_EQ(game.session.winner(), c.winner) << c.done << (c.running ? " running" : "");
    EXPECT_EQ(statisticsShown(game), 1);
  }
}

TEST(ShorelineVerdicts, UntimedTheBasesAloneGiveNothingAndWithAMissionDoneTheCrewsWin) {
  CrewedGame game;
  for (const Entity base : {game->stationGanalda, game->stationEmpok, game->stationTic}) base.destroy();
  game.session.run(2);
  EXPECT_FALSE(game.session.winner());
  game->requiredMissionCount = 1;
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(statisticsShown(game), 1);
}

TEST(ShorelineVerdicts, UntimedAMissionDoneWithABaseLeftGivesNothing) {
  CrewedGame game;
  game->requiredMissionCount = 1;
  game->stationGanalda.destroy();
  game->stationEmpok.destroy();
  game.session.run(2);
  EXPECT_FALSE(game.session.winner());
}

TEST(ShorelineVerdicts, ARequiredMissionStartsOnlyInsideItsWindowOfTheTimedGame) {
  // A mission's first step runs in the tick that starts it: the slot then holds its second.
  const struct {
    double left;
    std::vector<Shoreline::Step> allowed;
  } cases[] = {
      {2680, {}},
      {2500, {&Shoreline::undercutStation, &Shoreline::stettorStation, &Shoreline::horizonStationDeliver,
              &Shoreline::traitorStation}},
      {2390, {&Shoreline::stettorStation, &Shoreline::horizonStationDeliver, &Shoreline::traitorStation}},
      {1750, {&Shoreline::horizonStationDeliver, &Shoreline::traitorStation}},
      {1500, {&Shoreline::horizonStationDeliver}},
      {1100, {}},
  };
  for (const auto& c : cases) {
    CrewedGame game({{"Timed", "45"}});
    std::vector<Shoreline::Step> started;
    for (int tick = 0; tick < 80; ++tick) {
      game->plotR = nullptr;
      game->gameTimeLimit = c.left;
      game.session.step();
      if (game->plotR && std::ranges::count(started, game->plotR) == 0) started.push_back(game->plotR);
    }
    EXPECT_EQ(started.size(), c.allowed.size()) << c.left;
    for (const Shoreline::Step step : started) EXPECT_EQ(std::ranges::count(c.allowed, step), 1) << c.left;
  }
}

TEST(ShorelineVerdicts, APickOutsideEveryWindowStillRemovesTheMissionsButton) {
  CrewedGame game({{"Timed", "45"}});
  ASSERT_TRUE(game.session.pressGM("+Required Missions"));
  game->gameTimeLimit = 2690;
  game.session.step();
  EXPECT_EQ(game->plotR, nullptr);
  EXPECT_EQ(game.session.gmButtons().size(), 4u);
}

TEST(ShorelineVerdicts, APausedTickOnlyPreparesShips) {
  CrewedGame game({{"Timed", "45"}});
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(game->gameTimeLimit, 2700);
  EXPECT_FALSE(game->initial_defense_fleet);
  EXPECT_FALSE(game->waveInProgress);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
