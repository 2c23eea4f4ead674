// The ambassador mission's frame: its listing and setting, the map that init builds, the first
// chasers, the GM's buttons, the ends that the tick declares and the same game for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "scenarios/scenario_51_deliverAmbassador/ambassador_game.h"

namespace tarnholm::testing_ambassador {
namespace {

TEST(AmbassadorFrame, IsListedWithItsDifficulty) {
  const std::string listed = runnerOutput({"list", DeliverAmbassador::kModule});
  EXPECT_NE(listed.find("scenario_51_deliverAmbassador: Deliver Ambassador Gremus\n  Type: Mission\n"),
            std::string::npos)
      << listed;
  const ScenarioInfo& info = builtinScenarios().get(DeliverAmbassador::kModule).info;
  ASSERT_EQ(info.settings.size(), 1u);
  EXPECT_EQ(info.settings[0].key, "Difficulty");
  EXPECT_EQ(info.settings[0].default_value, "Normal");
  std::vector<std::string> values;
  for (const ScenarioSettingValue& value : info.settings[0].values) values.push_back(value.name);
  EXPECT_EQ(values, (std::vector<std::string>{"Normal", "Easy", "Hard"}));
  EXPECT_NE(listed.find("      Easy: Easier than normal difficulty - fewer enemies\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("      Hard: Harder than normal difficulty - more enemies\n"), std::string::npos) << listed;
}

TEST(AmbassadorFrame, TheRunnerRefusesADifficultyTheHeaderLacks) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", "scenario_51_deliverAmbassador", "--set", "Difficulty=Extreme",
                                           "--time", "1"};
  EXPECT_EQ(runCli(args, out, err), 2);
  EXPECT_NE(err.str().find("Extreme"), std::string::npos) << err.str();
}

TEST(AmbassadorFrame, InitBuildsTheShipAndTheMap) {
  AmbassadorGame game;
  EXPECT_TRUE(game.session.logged("    ----    Scenario: Deliver Ambassador Gremus    ----    Version 5.0.4    ----    "
                                  "Tested with TH version 2024.12.08    ----"));
  const Entity player = game->player;
  EXPECT_EQ(player.getCallSign(), "Damocles");
  EXPECT_EQ(player.getFaction(), "Diver Uvud");
  EXPECT_EQ(player.getTypeName(), "Flavia P.Falcon");
  EXPECT_EQ(player.getPosition(), (Vec2{22400, 18200}));
  EXPECT_FALSE(game.scenario().allowNewPlayerShips());
  ASSERT_EQ(game->stationList.size(), 16u);
  const std::span<const ambassador::StationRow> rows = ambassador::stationRows();
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const Entity station = game->stationList[n];
    EXPECT_EQ(station.getCallSign(), rows[n].call_sign);
    EXPECT_EQ(station.getFaction(), rows[n].faction) << rows[n].call_sign;
    EXPECT_EQ(station.getPosition(), rows[n].at) << rows[n].call_sign;
    EXPECT_EQ(station.getDescription(), rows[n].description.value_or("")) << rows[n].call_sign;
  }
  EXPECT_EQ(game->outpost41.getCallSign(), "Outpost-41");
  EXPECT_EQ(game->stationPangora.getCallSign(), "Pangora");
  EXPECT_EQ(game->maxTransport, 24u);
  EXPECT_EQ(game->plot1, &DeliverAmbassador::chasePlayer);
  EXPECT_EQ(game->plot2, nullptr);
  EXPECT_EQ(game->plot3, nullptr);
  EXPECT_EQ(game->transportPlot, &DeliverAmbassador::randomTransports);
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"+Spawn Ship(s)", "+Control Codes", "Terrorist End"}));
  EXPECT_TRUE(game.all("Planet").empty());
  EXPECT_EQ(game.all("Nebula").size(), 29u);
}

TEST(AmbassadorFrame, DifficultySetsReputationAndChasers) {
  const struct {
    const char* value;
    double reputation;
    std::size_t chasers;
  } cases[] = {{"Easy", 150, 1}, {"Normal", 150, 2}, {"Hard", 50, 3}};
  for (const auto& c : cases) {
    AmbassadorGame game({{"Difficulty", c.value}});
    EXPECT_EQ(game->difficulty_variation, c.value);
    EXPECT_DOUBLE_EQ(game->player.getReputationPoints().value_or(0), c.reputation) << c.value;
    ASSERT_EQ(game->radadirChaserList.size(), c.chasers) << c.value;
    for (const Entity chaser : game->radadirChaserList) {
      EXPECT_EQ(chaser.getTypeName(), "Phobos T3");
      EXPECT_EQ(chaser.getFaction(), "Radadir");
      EXPECT_TRUE(chaser.isScannedBy(game->player));
      EXPECT_DOUBLE_EQ(chaser.getPosition().value_or(Vec2{}).x, 24000);
    }
    EXPECT_EQ(AmbassadorGame::orderOf(game->radadirChaserList[0]), AiOrder::Attack) << c.value;
    for (std::size_t n = 1; n < c.chasers; ++n) {
      EXPECT_EQ(AmbassadorGame::orderOf(game->radadirChaserList[n]), AiOrder::FlyFormation) << c.value;
    }
  }
}

TEST(AmbassadorFrame, TheShipLostEndsTheGameForTheRadadir) {
  AmbassadorGame game;
  game->player.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_EQ(game.lastMessage(), "Damocles destroyed. Ambassador Gremus killed.\nWar begins on Goltin 7. Disgrace abounds.");
}

TEST(AmbassadorFrame, AnEmptyFirstSlotWinsForTheDiverUvud) {
  AmbassadorGame game;
  game->plot1 = nullptr;
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game.lastMessage(),
            "Congratulations! You delivered ambassador Gremus\n...and did other things, too.");
}

TEST(AmbassadorFrame, TheSameSeedPlaysTheSameGame) {
  const auto play = [](std::uint64_t seed) {
    AmbassadorGame game({}, seed);
    game.session.run(120);
    return game.session.transcript();
  };
  EXPECT_EQ(play(3), play(3));
}

}  // namespace
}  // namespace tarnholm::testing_ambassador
