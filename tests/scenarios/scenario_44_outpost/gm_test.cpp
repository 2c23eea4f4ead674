// The GM's sets and menus: the value menus with their mark, the whammy button, the variants' test
// menu and the station reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

TEST(OutpostGM, TheValueMenusMarkTheCurrentValueAndSetTheChosenOne) {
  OutpostGame game;
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"Version 2.0.1", "+Station Reports", "+Difficulty", "+Enemy Power", "+Reputation",
                                      "+Control Codes"}));
  ASSERT_TRUE(game.session.pressGM("+Enemy Power"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Enemy Power", "Easy 0.5", "Normal 1.0*",
                                                                 "Hard 2.0", "Extreme 3.0", "Quixotic 5.0"}));
  ASSERT_TRUE(game.session.pressGM("Hard 2.0"));
  EXPECT_DOUBLE_EQ(game->enemy_power, 2);
  EXPECT_EQ(game.session.gmButtons()[3], "Hard 2.0*");
  ASSERT_TRUE(game.session.pressGM("-From Enemy Power"));
  ASSERT_TRUE(game.session.pressGM("+Difficulty"));
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"-From Difficulty", "Easy 0.5", "Normal 1.0*", "Hard 2.0"}));
  ASSERT_TRUE(game.session.pressGM("Easy 0.5"));
  EXPECT_DOUBLE_EQ(game->mission.difficultyLevel(), 0.5);
  ASSERT_TRUE(game.session.pressGM("-From Difficulty"));
  ASSERT_TRUE(game.session.pressGM("+Reputation"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Reputation", "Unknown 0*", "Nice 20", "Hero 50",
                                                                 "Major Hero 100", "Super Hero 200"}));
}

TEST(OutpostGM, TheWhammyButtonShowsOnlyBeforeTheWhammyAndBringsItForward) {
  OutpostGame game;
  game.session.step();
  const std::string caption = "Whammy " + std::to_string(static_cast<int>(game->whammy));
  EXPECT_TRUE(OutpostGame::offers(game.session.gmButtons(), caption));
  ASSERT_TRUE(game.session.pressGM(caption));
  EXPECT_DOUBLE_EQ(game->whammy, game.session.time());
  EXPECT_FALSE(OutpostGame::offers(game.session.gmButtons(), caption));
  for (const std::string& button : game.session.gmButtons()) EXPECT_FALSE(button.starts_with("Whammy ")) << button;
}

TEST(OutpostGM, TheTestMenuOffersTheTwentyNineVariantsAndMakesThemForTheDizede) {
  OutpostGame game;
  game.session.step();
  ASSERT_TRUE(game.session.pressGM("+Test Non-DB Ships"));
  const std::vector<std::string> buttons = game.session.gmButtons();
  ASSERT_EQ(buttons.size(), 30U);
  EXPECT_EQ(buttons.front(), "-Main");
  ASSERT_TRUE(game.session.pressGM("maniapak"));
  const Entity made = game.all("CpuShip").back();
  EXPECT_EQ(made.getTypeName(), "Maniapak");
  EXPECT_EQ(made.getFaction(), "Dizede");
  EXPECT_DOUBLE_EQ(made.getPosition()->x, 5000);
  EXPECT_EQ(game.session.gmButtons(), buttons);
}

TEST(OutpostGM, StationReportsListNoStationHostileToTheCrews) {
  OutpostGame game;
  ASSERT_TRUE(game.session.pressGM("+Station Reports"));
  const std::vector<std::string> buttons = game.session.gmButtons();
  for (const Entity station : game->station_list) {
    const bool listed = OutpostGame::offers(buttons, station.getCallSign() + " " + station.getSectorName());
    EXPECT_EQ(listed, !station.isEnemy(game->station_regional_hq)) << station.getCallSign();
  }
}

TEST(OutpostGM, TheWeaponsEntryExplainsTheMissileSizes) {
  OutpostGame game;
  const std::optional<Entity> weapons = game->queryScienceDatabase("Weapons");
  ASSERT_TRUE(weapons);
  EXPECT_NE(weapons->getLongDescription().find("S = Small, M = Medium"), std::string::npos);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
