#include "scenarios/scenario_02_surrounded/surrounded.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/entity.h"
#include "host/host.h"
#include "libs/utils.h"
#include "scenarios/scenario_game.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class SurroundedTest : public testing::Test {
 protected:
  ScenarioGame<Surrounded> game{{}, 7};
};

TEST(Surrounded, PlacementAngleIsACompassBearing) {
  TestHost host({.storage_path = ":memory:"});
  const Entity obj = Environment(host).Asteroid();
  const struct {
    double angle;
    double x;
    double y;
  } cases[] = {{0, 0, -1000}, {90, 1000, 0}, {180, 0, 1000}, {270, -1000, 0}};
  for (const auto& c : cases) {
    Surrounded::setCirclePos(obj, c.angle, 1000);
    EXPECT_NEAR(obj.getPosition()->x, c.x, 1e-9) << c.angle;
    EXPECT_NEAR(obj.getPosition()->y, c.y, 1e-9) << c.angle;
  }
}

TEST_F(SurroundedTest, RingOfEnemiesInsideABeltOfMinesAndAsteroids) {
  EXPECT_TRUE(game.all("PlayerSpaceship").empty());
  ASSERT_EQ(game.all("SpaceStation").size(), 1U);
  EXPECT_EQ(game.all("SpaceStation")[0].getFaction(), "Independent");

  std::vector<std::string> templates;
  for (const Entity& ship : game->enemyList) {
    templates.push_back(ship.getTypeName().value_or(""));
    EXPECT_EQ(ship.getFaction(), "Radadir");
    const double d = distance(ship, 0, 0);
    EXPECT_GE(d, 7000.0);
    EXPECT_LE(d, 10000.0);
  }
  EXPECT_EQ(templates, (std::vector<std::string>{"Phobos T3", "Phobos T3", "Phobos T3", "Phobos T3", "Phobos T3",
                                                 "Piranha F12", "Piranha F12", "Atlantis X23", "MT52 Hornet",
                                                 "MT52 Hornet", "MT52 Hornet"}));
  const Entity leader = game->enemyList[7];
  EXPECT_DOUBLE_EQ(distance(leader, 0, 0), 9000.0);
  for (std::size_t i = 8; i < 11; ++i) {
    EXPECT_EQ(game->enemyList[i].getOrder(), "Fly in formation");
    EXPECT_EQ(game->enemyList[i].getOrderTarget(), leader);
  }
  EXPECT_EQ(game->enemyList[0].getOrder(), "Roaming");

  EXPECT_EQ(game.all("Mine").size(), 10U);
  EXPECT_EQ(game.all("Asteroid").size(), 300U);
  for (std::string_view kind : {"Mine", "Asteroid"}) {
    for (const Entity& obj : game.all(kind)) {
      const double d = distance(obj, 0, 0);
      EXPECT_GE(d, 10000.0 - 1e-6);
      EXPECT_LE(d, 20000.0 + 1e-6);
    }
  }
}

TEST_F(SurroundedTest, WonInTheTickTheLastEnemyIsGone) {
  game.all("SpaceStation")[0].destroy();
  for (std::size_t i = 1; i < game->enemyList.size(); ++i) game->enemyList[i].destroy();
  game.host().tick(0.1);
  EXPECT_FALSE(game.host().game().winner().has_value());

  game->enemyList[0].destroy();
  game.host().tick(0.1);
  EXPECT_EQ(game.host().game().winner(), "Diver Uvud");
}

}  // namespace
}  // namespace tarnholm
