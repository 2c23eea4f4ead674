#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_00_basic_game.h"

namespace tarnholm {
namespace {

using testing_basic::angleOff;
using testing_basic::Game;

const std::vector<std::string> kMainMenu{"+Named Verav", "Random wave", "Random friendly", "Position: Random", "Win"};

std::vector<std::string> templates(const std::vector<Entity>& ships) {
  std::vector<std::string> names;
  for (const Entity& ship : ships) names.push_back(ship.getTypeName().value_or(""));
  return names;
}

// An empty world to build waves in: no enemies of the scenario's own.
Game emptyGame() { return Game({{"Enemies", "Empty"}}); }

TEST(BasicBattleWaves, KindIsTakenByItsWholePartAndClamped) {
  const std::vector<std::string> strikeship{"Stalker Q7"};
  const std::vector<std::string> advStrikers{"Stalker R7", "Stalker R7"};
  const struct {
    double kind;
    std::vector<std::string> ships;
  } cases[] = {{-1, strikeship},
               {0, strikeship},
               {0.99, strikeship},
               {2.5, {"Adder MK5", "Adder MK5"}},
               {3, {"Phobos T3", "Phobos T3", "Phobos T3"}},
               {4, {"Atlantis X23"}},
               {6, {"Phobos T3", "Phobos T3"}},
               {7, {"Nirvana R5"}},
               {8.9, {"MU52 Hornet"}},
               {9, advStrikers},
               {9.5, advStrikers},
               {10, advStrikers}};
  Game game = emptyGame();
  for (const auto& c : cases) {
    std::vector<Entity> wave;
    game->addWaveInner(wave, c.kind, 30, 40000);
    EXPECT_EQ(templates(wave), c.ships) << c.kind;
    for (const Entity& ship : wave) {
      EXPECT_EQ(ship.getFaction(), "Radadir");
      EXPECT_EQ(ship.getRotation(), 210.0);
      EXPECT_EQ(ship.get<AiController>()->orders, AiOrder::Roaming);
      if (c.kind < 1) {
        const Vec2 exact = vectorFromAngle(30, 40000);
        EXPECT_NEAR(ship.getPosition()->x, exact.x, 1e-6) << c.kind;
        EXPECT_NEAR(ship.getPosition()->y, exact.y, 1e-6) << c.kind;
      } else {
        EXPECT_LE(angleOff(ship, 30), 5.0) << c.kind;
        EXPECT_NEAR(distance(ship, 0, 0), 40000, 100.0) << c.kind;
      }
    }
  }
}

TEST(BasicBattleWaves, WingmenFlyInFormationOnTheLeader) {
  const struct {
    double kind;
    std::vector<std::string> ships;
    double leader_spread;
    std::vector<Vec2> offsets;
  } cases[] = {
      {1, {"Phobos T3", "MT52 Hornet", "MT52 Hornet", "MT52 Hornet", "MT52 Hornet"}, 1,
       {{-400, 0}, {400, 0}, {-400, 400}, {400, 400}}},
      {5, {"Piranha F12", "MT52 Hornet", "MT52 Hornet"}, 5, {{-1500, 400}, {1500, 400}}},
  };
  Game game = emptyGame();
  for (const auto& c : cases) {
    std::vector<Entity> wave;
    game->addWaveInner(wave, c.kind, 100, 50000);
    ASSERT_EQ(templates(wave), c.ships);
    const Entity leader = wave[0];
    EXPECT_EQ(leader.get<AiController>()->orders, AiOrder::Roaming);
    EXPECT_LE(angleOff(leader, 100), c.leader_spread);
    for (std::size_t i = 1; i < wave.size(); ++i) {
      const AiController& ai = *wave[i].get<AiController>();
      EXPECT_EQ(ai.orders, AiOrder::FlyFormation);
      EXPECT_EQ(ai.order_target, leader);
      EXPECT_EQ(ai.order_target_location, c.offsets[i - 1]);
      EXPECT_LE(angleOff(wave[i], 100), 1.0);
      EXPECT_NEAR(distance(wave[i], 0, 0), 50000, 100.0);
    }
  }
}

TEST(BasicBattleWaves, MainMenuAndPlacementToggle) {
  Game game = emptyGame();
  EXPECT_EQ(game.gmCaptions(), kMainMenu);
  ASSERT_TRUE(game.host().pressGMFunction("Position: Random"));
  EXPECT_TRUE(game->addWavesToGMPosition);
  EXPECT_EQ(game.gmCaptions(),
            (std::vector<std::string>{"+Named Verav", "Random wave", "Random friendly", "Position: GM", "Win"}));
  ASSERT_TRUE(game.host().pressGMFunction("Position: GM"));
  EXPECT_FALSE(game->addWavesToGMPosition);
  EXPECT_EQ(game.gmCaptions(), kMainMenu);
}

TEST(BasicBattleWaves, NamedWavesSubmenuAddsNearerWaves) {
  Game game = emptyGame();
  ASSERT_TRUE(game.host().pressGMFunction("+Named Verav"));
  EXPECT_EQ(game.gmCaptions(), (std::vector<std::string>{"-From Named Verav", "Strikeship", "Fighter", "Gunship",
                                                         "Dreadnought", "Missile Cruiser", "Cruiser", "Adv. striker"}));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.host().pressGMFunction("Cruiser"));
  EXPECT_EQ(game->enemyList.size(), 20U);
  for (const Entity& ship : game->enemyList) {
    EXPECT_EQ(ship.getTypeName(), "Phobos T3");
    EXPECT_GE(distance(ship, 0, 0), 35000 - 100);
    EXPECT_LE(distance(ship, 0, 0), 55000 + 100);
  }
  ASSERT_TRUE(game.host().pressGMFunction("-From Named Verav"));
  EXPECT_EQ(game.gmCaptions(), kMainMenu);
}

TEST(BasicBattleWaves, RandomWaveJoinsTheEnemiesAtOnce) {
  Game game = emptyGame();
  ASSERT_TRUE(game.host().pressGMFunction("Random wave"));
  ASSERT_FALSE(game->enemyList.empty());
  for (const Entity& ship : game->enemyList) {
    EXPECT_EQ(ship.getFaction(), "Radadir");
    EXPECT_GE(distance(ship, 0, 0), 35000 - 100);
    EXPECT_LE(distance(ship, 0, 0), 40000 + 20 * 3000 + 100);
  }
  EXPECT_FALSE(game.host().clickGMMap(1000, 1000));
}

TEST(BasicBattleWaves, GMPlacementWaitsForOneMapClick) {
  Game game = emptyGame();
  ASSERT_TRUE(game.host().pressGMFunction("Position: Random"));
  ASSERT_TRUE(game.host().pressGMFunction("Random wave"));
  EXPECT_TRUE(game->enemyList.empty());

  ASSERT_TRUE(game.host().clickGMMap(12000, -9000));
  const double a = angleRotation(0, 0, 12000, -9000);
  ASSERT_FALSE(game->enemyList.empty());
  for (const Entity& ship : game->enemyList) {
    EXPECT_DOUBLE_EQ(*ship.getRotation(), a + 180);
    EXPECT_LE(angleOff(ship, a), 5.0);
    EXPECT_NEAR(distance(ship, 0, 0), 15000, 100.0);
  }
  const std::size_t placed = game->enemyList.size();
  EXPECT_FALSE(game.host().clickGMMap(12000, -9000));
  EXPECT_EQ(game->enemyList.size(), placed);
}

TEST(BasicBattleWaves, ALaterButtonReplacesThePendingPlacement) {
  Game game = emptyGame();
  ASSERT_TRUE(game.host().pressGMFunction("Position: Random"));
  ASSERT_TRUE(game.host().pressGMFunction("Random friendly"));
  ASSERT_TRUE(game.host().pressGMFunction("Random wave"));
  ASSERT_TRUE(game.host().clickGMMap(-20000, 0));
  EXPECT_EQ(game->friendlyList, game->stationList);
  EXPECT_FALSE(game->enemyList.empty());
}

TEST(BasicBattleWaves, RandomFriendlyJoinsTheFriendlies) {
  const struct {
    bool gm_placement;
    double min_distance;
    double max_distance;
  } cases[] = {{false, 15000 - 100, 20000 + 20 * 1500 + 100}, {true, 5000 - 100, 5000 + 100}};
  for (const auto& c : cases) {
    Game game = emptyGame();
    if (c.gm_placement) {
      ASSERT_TRUE(game.host().pressGMFunction("Position: Random"));
    }
    ASSERT_TRUE(game.host().pressGMFunction("Random friendly"));
    if (c.gm_placement) {
      ASSERT_TRUE(game.host().clickGMMap(3000, 4000));
    }
    ASSERT_EQ(game->friendlyList.size(), 4U);
    const Entity ship = game->friendlyList.back();
    EXPECT_TRUE(isObjectType(ship, "CpuShip"));
    const std::string type = ship.getTypeName().value_or("");
    EXPECT_TRUE(type == "Phobos T3" || type == "MU52 Hornet" || type == "Piranha F12") << type;
    EXPECT_EQ(ship.getFaction(), "Diver Uvud");
    EXPECT_TRUE(ship.isFullyScannedByFaction("Radadir"));
    EXPECT_EQ(ship.get<AiController>()->orders, AiOrder::Roaming);
    EXPECT_GE(distance(ship, 0, 0), c.min_distance);
    EXPECT_LE(distance(ship, 0, 0), c.max_distance);
    if (c.gm_placement) {
      const double a = angleRotation(0, 0, 3000, 4000);
      EXPECT_DOUBLE_EQ(*ship.getRotation(), a);
      EXPECT_LE(angleOff(ship, a), 5.0);
    }
  }
}

TEST(BasicBattleWaves, GMWaveMustFallBeforeTheVictory) {
  Game game({{"Enemies", "Easy"}});
  const std::size_t initial = game->enemyList.size();
  ASSERT_TRUE(game.host().pressGMFunction("Random wave"));
  ASSERT_GT(game->enemyList.size(), initial);
  for (std::size_t i = 0; i < initial; ++i) game->enemyList[i].destroy();
  game.host().tick(1.0);
  EXPECT_FALSE(game.host().game().winner().has_value());
  for (const Entity& ship : game->enemyList) ship.destroy();
  game.host().tick(1.0);
  EXPECT_EQ(game.host().game().winner(), "Diver Uvud");
}

TEST(BasicBattleWaves, VictoryNeedsConfirmation) {
  Game game = emptyGame();
  const std::vector<std::string> question{"Victory?", "Yes", "No"};
  ASSERT_TRUE(game.host().pressGMFunction("Win"));
  EXPECT_EQ(game.gmCaptions(), question);
  ASSERT_TRUE(game.host().pressGMFunction("Victory?"));
  EXPECT_EQ(game.gmCaptions(), question);
  EXPECT_FALSE(game.host().game().winner().has_value());
  ASSERT_TRUE(game.host().pressGMFunction("No"));
  EXPECT_EQ(game.gmCaptions(), kMainMenu);
  EXPECT_FALSE(game.host().game().winner().has_value());

  ASSERT_TRUE(game.host().pressGMFunction("Win"));
  ASSERT_TRUE(game.host().pressGMFunction("Yes"));
  EXPECT_EQ(game.host().game().winner(), "Diver Uvud");
  EXPECT_TRUE(game.gmCaptions().empty());
  EXPECT_EQ(game.host().gm().messages(), (std::vector<std::string>{"Players have won.\nScenario ended."}));
}

}  // namespace
}  // namespace tarnholm
