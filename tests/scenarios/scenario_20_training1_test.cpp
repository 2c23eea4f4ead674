#include "scenarios/scenario_20_training1/training_cruiser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/entity.h"
#include "host/host.h"
#include "host/ship_log_book.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {
namespace {

class TrainingCruiserTest : public testing::Test {
 protected:
  void destroyTheTwelve() {
    for (const Entity& ship : std::vector<Entity>(game->enemyList)) ship.destroy();
  }

  void run(double seconds) { game.session.run(seconds); }
  std::vector<std::string> messages() const { return game.session.messages(); }

  std::size_t instructionsLogged() const {
    const auto* book = game->player.get<ShipLogBook>();
    if (book == nullptr) return 0;
    std::size_t count = 0;
    for (const auto& entry : book->entries) {
      if (entry.text.starts_with("This is Commander Ostravel.")) ++count;
    }
    return count;
  }

  ScenarioGame<TrainingCruiser> game{{}, 2};
};

TEST_F(TrainingCruiserTest, TrainingGroundAndTheRookieCruiser) {
  std::vector<std::string> call_signs;
  for (const Entity& ship : game->enemyList) {
    call_signs.push_back(ship.getCallSign());
    EXPECT_EQ(ship.getFaction(), "Dizede");
  }
  EXPECT_EQ(call_signs, (std::vector<std::string>{"Fgt1", "Fgt2", "B2", "B1", "A1", "A2", "BR2", "BR1", "Omega1",
                                                  "Omega2", "Omega3", "FTR1"}));
  const Entity weak_bomber = game->enemyList[2];
  EXPECT_EQ(weak_bomber.getWeaponTubeCount(), 0);
  EXPECT_EQ(weak_bomber.getWeaponStorageMax("HVLI"), 0);
  EXPECT_EQ(weak_bomber.getBeamWeaponRange(0), 0.0);
  EXPECT_EQ(weak_bomber.getOrder(), "Defend Location");
  EXPECT_GT(game->enemyList[4].getBeamWeaponRange(0), 0.0);  // a real interceptor
  EXPECT_EQ(game->enemyList[6].getOrder(), "Stand Ground");
  EXPECT_EQ(game->enemyList[11].getOrder(), "Fly towards");
  EXPECT_DOUBLE_EQ(game->enemyList[11].getHeading(), 300.0);

  EXPECT_EQ(game->bonus.getCallSign(), "bonus");
  EXPECT_FALSE(game->bonus.hasWarpDrive());
  EXPECT_EQ(game->bonus.getBeamWeaponRange(1), 0.0);
  EXPECT_EQ(game->bonus.getOrder(), "Fly towards (ignore all)");

  const Entity player = game->player;
  EXPECT_EQ(player.getCallSign(), "Rookie 1");
  EXPECT_EQ(player.getTypeName(), "Phobos M3P");
  EXPECT_FALSE(player.hasJumpDrive());
  EXPECT_EQ(player.getLongRangeRadarRange(), 20000.0);
  EXPECT_EQ(game->command.getFaction(), "Diver Uvud");
}

TEST_F(TrainingCruiserTest, InstructionOnceAfterEightSecondsOfPlay) {
  run(8.0);
  game.host().tick(0.0);
  EXPECT_EQ(instructionsLogged(), 0U);
  game.host().tick(0.1);
  EXPECT_EQ(instructionsLogged(), 1U);
  run(20.0);
  EXPECT_EQ(instructionsLogged(), 1U);
}

TEST_F(TrainingCruiserTest, WaitsForTheShuttleThenSummaryAndVictoryFiveSecondsLater) {
  run(1.0);
  destroyTheTwelve();
  run(30.0);
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(game.host().game().winner().has_value());

  game->bonus.destroy();
  game.host().tick(0.1);
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_TRUE(messages()[0].starts_with("Mission Complete.\nYour Time: 0:31\nBonus target destroyed.\n\n"))
      << messages()[0];
  const double summary_time = game.host().game().time();
  run(4.9);
  EXPECT_FALSE(game.host().game().winner().has_value());
  run(0.2);
  EXPECT_EQ(game.host().game().winner(), "Diver Uvud");
  EXPECT_NEAR(game.host().game().time() - summary_time, 5.1, 1e-6);
  EXPECT_EQ(messages().size(), 1U);
}

struct BonusCase {
  const char* name;
  bool destroy_after_escape;
  const char* fate;
};

class TrainingBonusFate : public TrainingCruiserTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(TrainingBonusFate, CountsTheShuttleAsItIsAtTheFinish) {
  game->bonus.setPosition(-45000, -30000);
  game.host().tick(0.1);
  EXPECT_TRUE(game->bonus.hasWarpDrive());
  EXPECT_TRUE(game->bonusAvail);
  game->bonus.setPosition(-50001, -30000);
  game.host().tick(0.1);
  EXPECT_FALSE(game->bonusAvail);
  game->bonus.setPosition(0, 0);  // once escaped, it stays escaped
  game.host().tick(0.1);
  EXPECT_FALSE(game->bonusAvail);
  if (GetParam().destroy_after_escape) game->bonus.destroy();
  destroyTheTwelve();
  game.host().tick(0.1);
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_NE(messages()[0].find(GetParam().fate), std::string::npos) << messages()[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, TrainingBonusFate,
                         testing::Values(BonusCase{"EscapedAndAlive", false, "Bonus target escaped."},
                                         BonusCase{"EscapedThenDestroyed", true, "Bonus target destroyed."}),
                         [](const testing::TestParamInfo<BonusCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(TrainingCruiserTest, TheShuttleFleesWestAndEscapesByItself) {
  destroyTheTwelve();
  run(240.0);
  EXPECT_TRUE(game->bonusAvail);
  EXPECT_TRUE(game->bonus.hasWarpDrive());
  run(60.0);
  EXPECT_FALSE(game->bonusAvail);
  ASSERT_EQ(messages().size(), 1U);
  EXPECT_TRUE(messages()[0].starts_with("Mission Complete.\nYour Time: 4:10\nBonus target escaped.\n")) << messages()[0];
  EXPECT_EQ(game.host().game().winner(), "Diver Uvud");
}

TEST_F(TrainingCruiserTest, PauseStopsTheClockAndTheCountdown) {
  destroyTheTwelve();
  game->bonus.destroy();
  game.host().tick(0.1);
  for (int i = 0; i < 100; ++i) game.host().tick(0.0);
  EXPECT_FALSE(game.host().game().winner().has_value());
  EXPECT_DOUBLE_EQ(game->timer, 0.1);
  EXPECT_EQ(instructionsLogged(), 0U);
}

}  // namespace
}  // namespace tarnholm
