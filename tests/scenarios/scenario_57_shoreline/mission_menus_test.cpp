// The GM's mission menus start each mission on demand, and the random picks start the same ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

TEST(ShorelineMissionMenus, EveryButtonStartsItsMissionWhoseFirstStepRunsInTheNextTick) {
  const struct {
    const char* menu;
    const char* button;
    Shoreline::Step Shoreline::*slot;
    Shoreline::Step second;
  } cases[] = {
      {"+Required Missions", "Req Undercut", &Shoreline::plotR, &Shoreline::undercutStation},
      {"+Required Missions", "Req Stettor", &Shoreline::plotR, &Shoreline::stettorStation},
      {"+Required Missions", "Req Horizon", &Shoreline::plotR, &Shoreline::horizonStationDeliver},
      {"+Required Missions", "Req Sporisky", &Shoreline::plotR, &Shoreline::traitorStation},
      {"+Optional Missions", "Opt Beam Range", &Shoreline::plotO, &Shoreline::beamRangeUpgrade},
      {"+Optional Missions", "Opt Impulse", &Shoreline::plotO, &Shoreline::impulseSpeedPartMessage},
      {"+Optional Missions", "Opt Spin", &Shoreline::plotO, &Shoreline::spinUpgrade},
      {"+Optional Missions", "Opt Shield", &Shoreline::plotO, &Shoreline::quantumRetrieveArt},
      {"+Optional Missions", "Opt Beam Damage", &Shoreline::plotO, &Shoreline::beamDamageUpgrade},
  };
  for (const auto& c : cases) {
    Game game;
    ASSERT_TRUE(game.session.pressGM(c.menu));
    ASSERT_TRUE(game.session.pressGM(c.button)) << c.button;
    const std::vector<std::string> buttons = game.session.gmButtons();
    EXPECT_EQ(std::ranges::count(buttons, c.button), 0) << c.button;
    game.session.step();
    EXPECT_EQ(game.scenario().*c.slot, c.second) << c.button;
    EXPECT_FALSE(Game::lastLogEntry(game.ships.front()).empty()) << c.button << " tells the crews";
  }
}

TEST(ShorelineMissionMenus, TheRandomPickStartsAMissionTwentySecondsIntoTheUntimedGame) {
  CrewedGame game;
  game.session.run(19.9);
  EXPECT_EQ(game->plotR, nullptr);
  game.session.run(0.2);
  EXPECT_NE(game->plotR, nullptr);
  EXPECT_NE(game->secondaryOrders, "");
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
