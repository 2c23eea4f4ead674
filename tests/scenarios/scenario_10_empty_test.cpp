#include "scenarios/scenario_10_empty/empty_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/host.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {
namespace {

class EmptySpaceTest : public testing::Test {
 protected:
  Entity spawnShip(std::string_view template_name) { return game.session.spawnPlayerShip(template_name); }
  long count(std::string_view kind) { return static_cast<long>(game.all(kind).size()); }

  ScenarioGame<EmptySpace> game;
};

TEST(EmptySpace, IsListedAsDevelopmentWithNoSettings) {
  const std::string listed = runnerOutput({"list", "scenario_10_empty"});
  EXPECT_NE(listed.find("scenario_10_empty: Empty space\n"
                        "  Type: Development\n"
                        "  Description:\n"
                        "    An empty map: no ships, no terrain.\n"),
            std::string::npos)
      << listed;
  EXPECT_NE(listed.find("    for use in scenario scripts.\n  Settings: none\n"), std::string::npos) << listed;
}

TEST_F(EmptySpaceTest, OffersThreeGmButtonsAndNoWorld) {
  std::vector<std::string> captions;
  for (const auto& button : game.host().gm().buttons()) captions.push_back(button.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Reset to asteroids", "Reset to nebulae", "Delete unselected"}));
  EXPECT_TRUE(game.host().getAllObjects<Entity>().empty());
  game.host().tick(60.0);
  EXPECT_FALSE(game.host().game().winner().has_value());
}

TEST_F(EmptySpaceTest, NewPlayerShipPrintsOneLine) {
  const Entity ship = spawnShip("Atlantis");
  const std::string line = "entity #" + std::to_string(ship.id().seq) + " Atlantis " + ship.getCallSign();
  EXPECT_EQ(std::count(game.host().log().lines().begin(), game.host().log().lines().end(), line), 1);
}

TEST_F(EmptySpaceTest, ResetToAsteroidsTwiceLeavesOneFieldAndTheShipsNearTheCentre) {
  const Entity ship = spawnShip("Atlantis");
  ship.setPosition(20000, -30000);
  ASSERT_TRUE(game.host().pressGMFunction("Reset to asteroids"));
  ASSERT_TRUE(game.host().pressGMFunction("Reset to asteroids"));
  EXPECT_EQ(count("Asteroid"), 1000);
  EXPECT_EQ(count("VisualAsteroid"), 1000);
  ASSERT_TRUE(ship.isValid());
  const auto pos = ship.getPosition();
  ASSERT_TRUE(pos.has_value());
  EXPECT_LE(std::abs(pos->x), 100.0);
  EXPECT_LE(std::abs(pos->y), 100.0);
  for (const Entity& obj : game.host().getAllObjects<Entity>()) {
    const auto p = obj.getPosition();
    ASSERT_TRUE(p.has_value());
    EXPECT_LE(std::abs(p->x), 50000.0);
    EXPECT_LE(std::abs(p->y), 50000.0);
  }
}

TEST_F(EmptySpaceTest, ResetToNebulaeReplacesTheAsteroids) {
  ASSERT_TRUE(game.host().pressGMFunction("Reset to asteroids"));
  ASSERT_TRUE(game.host().pressGMFunction("Reset to nebulae"));
  EXPECT_EQ(count("Nebula"), 50);
  EXPECT_EQ(game.host().getAllObjects<Entity>().size(), 50U);
}

TEST_F(EmptySpaceTest, DeleteUnselectedKeepsOnlyTheSelection) {
  const struct {
    bool select_first_ship;
    std::size_t left;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    const Entity kept = spawnShip("Atlantis");
    spawnShip("Atlantis");
    ASSERT_TRUE(game.host().pressGMFunction("Reset to nebulae"));
    kept.setPosition(1234, 5678);
    game.host().gm().setSelection(c.select_first_ship ? std::vector<Entity>{kept} : std::vector<Entity>{});
    ASSERT_TRUE(game.host().pressGMFunction("Delete unselected"));
    EXPECT_EQ(game.host().getAllObjects<Entity>().size(), c.left);
    if (c.select_first_ship) {
      ASSERT_TRUE(kept.isValid());
      EXPECT_DOUBLE_EQ(kept.getPosition()->x, 1234.0);
      EXPECT_DOUBLE_EQ(kept.getPosition()->y, 5678.0);
      kept.destroy();
    }
  }
}

}  // namespace
}  // namespace tarnholm
