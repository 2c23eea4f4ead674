#include "scenarios/scenario_10_empty/empty_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "cli/runner.h"
#include "host/host.h"
#include "libs/utils.h"
#include "support/test_host.h"
#include "game/builtin_modules.h"
#include "game/game_session.h"

namespace tarnholm {
namespace {

class EmptySpaceTest : public testing::Test {
 protected:
  void SetUp() override {
    scenario = game.start(EmptySpace::kModule);
    ASSERT_NE(scenario, nullptr);
  }

  Entity spawnShip(std::string_view template_name) { return game.spawnPlayerShip(template_name); }

  long count(std::string_view kind) {
    const std::vector<Entity> all = host.getAllObjects<Entity>();
    return std::count_if(all.begin(), all.end(), [&](Entity e) { return isObjectType(e, kind); });
  }

  GameSession game{{.seed = 1}};
  Host& host = game.host();
  Scenario* scenario = nullptr;
};

TEST(EmptySpace, IsListedAsDevelopmentWithNoSettings) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"list", "scenario_10_empty"};
  ASSERT_EQ(runCli(args, out, err), 0);
  EXPECT_NE(out.str().find("scenario_10_empty: Empty space\n"
                           "  Type: Development\n"
                           "  Description:\n"
                           "    An empty map: no ships, no terrain.\n"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("    for use in scenario scripts.\n  Settings: none\n"), std::string::npos) << out.str();
}

TEST_F(EmptySpaceTest, OffersThreeGmButtonsAndNoWorld) {
  std::vector<std::string> captions;
  for (const auto& button : host.gm().buttons()) captions.push_back(button.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Reset to asteroids", "Reset to nebulae", "Delete unselected"}));
  EXPECT_TRUE(host.getAllObjects<Entity>().empty());
  host.tick(60.0);
  EXPECT_FALSE(host.game().winner().has_value());
}

TEST_F(EmptySpaceTest, NewPlayerShipPrintsOneLine) {
  const Entity ship = spawnShip("Atlantis");
  const std::string line = "entity #" + std::to_string(ship.id().seq) + " Atlantis " + ship.getCallSign();
  EXPECT_EQ(std::count(host.log().lines().begin(), host.log().lines().end(), line), 1);
}

TEST_F(EmptySpaceTest, ResetToAsteroidsTwiceLeavesOneFieldAndTheShipsNearTheCentre) {
  const Entity ship = spawnShip("Atlantis");
  ship.setPosition(20000, -30000);
  ASSERT_TRUE(host.pressGMFunction("Reset to asteroids"));
  ASSERT_TRUE(host.pressGMFunction("Reset to asteroids"));
  EXPECT_EQ(count("Asteroid"), 1000);
  EXPECT_EQ(count("VisualAsteroid"), 1000);
  ASSERT_TRUE(ship.isValid());
  const auto pos = ship.getPosition();
  ASSERT_TRUE(pos.has_value());
  EXPECT_LE(std::abs(pos->x), 100.0);
  EXPECT_LE(std::abs(pos->y), 100.0);
  for (const Entity& obj : host.getAllObjects<Entity>()) {
    const auto p = obj.getPosition();
    ASSERT_TRUE(p.has_value());
    EXPECT_LE(std::abs(p->x), 50000.0);
    EXPECT_LE(std::abs(p->y), 50000.0);
  }
}

TEST_F(EmptySpaceTest, ResetToNebulaeReplacesTheAsteroids) {
  ASSERT_TRUE(host.pressGMFunction("Reset to asteroids"));
  ASSERT_TRUE(host.pressGMFunction("Reset to nebulae"));
  EXPECT_EQ(count("Nebula"), 50);
  EXPECT_EQ(host.getAllObjects<Entity>().size(), 50U);
}

TEST_F(EmptySpaceTest, DeleteUnselectedKeepsOnlyTheSelection) {
  const struct {
    bool select_first_ship;
    std::size_t left;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    const Entity kept = spawnShip("Atlantis");
    spawnShip("Atlantis");
    ASSERT_TRUE(host.pressGMFunction("Reset to nebulae"));
    kept.setPosition(1234, 5678);
    host.gm().setSelection(c.select_first_ship ? std::vector<Entity>{kept} : std::vector<Entity>{});
    ASSERT_TRUE(host.pressGMFunction("Delete unselected"));
    EXPECT_EQ(host.getAllObjects<Entity>().size(), c.left);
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
