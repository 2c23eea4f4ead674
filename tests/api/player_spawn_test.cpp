#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "api/ship_template.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/script_error.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class PlayerSpawn : public testing::Test {
 protected:
  PlayerSpawn() {
    define("Alpha").setType("playership").setHull(200).setDescription("A scout").setRadarTrace("alpha.png");
    define("Beta").setType("playership").hidden();
    define("Cruiser").setHull(50);
    define("Gamma").setType("playership").setLocaleName("Gamma Class");
  }
  ShipTemplate& define(std::string_view name) { return templates.emplace_back(host).setName(name); }

  // The text of the error that `onNewPlayerShip(value)` raises; empty when it raises none.
  template <class T>
  std::string hookError(const T& value) {
    try {
      env.onNewPlayerShip(value);
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "";
  }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
  std::deque<ShipTemplate> templates;
};

TEST_F(PlayerSpawn, ListsVisiblePlayerShipTemplatesInDefinitionOrder) {
  const auto list = env.getSpawnablePlayerShips();
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0].label, "Alpha");
  EXPECT_EQ(list[0].description, "A scout");
  EXPECT_EQ(list[0].icon, "radar/alpha.png");
  EXPECT_EQ(list[1].label, "Gamma Class");
  EXPECT_EQ(list[1].description, std::nullopt);
  EXPECT_EQ(list[1].icon, "radar/ship.png");
}

TEST_F(PlayerSpawn, FactoryMakesAShipOfItsTemplateThatTheHookSeesListed) {
  std::vector<Entity> announced;
  bool listed_in_hook = false;
  env.onNewPlayerShip([&](Entity ship) {
    announced.push_back(ship);
    const auto active = env.getActivePlayerShips();
    listed_in_hook = std::find(active.begin(), active.end(), ship) != active.end();
    // Out of the factory's range: the factory's own rotation must come after the hook.
    ship.setRotation(1000);
  });

  const auto list = env.getSpawnablePlayerShips();
  struct Case {
    std::size_t entry;
    std::string type_name;
  };
  for (const Case& c : {Case{0, "Alpha"}, Case{1, "Gamma"}}) {
    SCOPED_TRACE(c.type_name);
    announced.clear();
    const Entity ship = list[c.entry].factory();
    EXPECT_TRUE(ship.has<PlayerControl>());
    EXPECT_EQ(ship.getTypeName(), c.type_name);
    EXPECT_EQ(announced, std::vector<Entity>{ship});
    EXPECT_TRUE(listed_in_hook);
    const double rotation = ship.getRotation().value_or(-1);
    EXPECT_GE(rotation, 0.0);
    EXPECT_LE(rotation, 360.0);
  }
}

TEST_F(PlayerSpawn, FactoryLooksTheTemplateUpWhenCalled) {
  const auto factory = env.getSpawnablePlayerShips()[0].factory;
  define("Alpha").setType("playership").setHull(300);
  EXPECT_EQ(factory().getHull(), 300.0);
}

TEST_F(PlayerSpawn, FactoryAnnouncesTheShipInItsOwnEnvironment) {
  // The scenario is the first environment and the host's fallback; the separate script's list
  // must still reach the separate script's hook.
  Environment separate(host);
  int scenario_calls = 0;
  int separate_calls = 0;
  env.onNewPlayerShip([&](Entity) { ++scenario_calls; });
  separate.onNewPlayerShip([&](Entity) { ++separate_calls; });
  separate.getSpawnablePlayerShips()[0].factory();
  EXPECT_EQ(scenario_calls, 0);
  EXPECT_EQ(separate_calls, 1);
}

TEST_F(PlayerSpawn, AllowNewPlayerShipsClosesAndReopensTheList) {
  EXPECT_TRUE(env.allowNewPlayerShips());
  EXPECT_FALSE(env.allowNewPlayerShips(false));
  EXPECT_FALSE(env.allowNewPlayerShips());
  EXPECT_TRUE(env.getSpawnablePlayerShips().empty());
  EXPECT_TRUE(env.allowNewPlayerShips(true));
  EXPECT_EQ(env.getSpawnablePlayerShips().size(), 2U);
}

TEST_F(PlayerSpawn, HookRejectsValuesThatAreNoFunction) {
  int calls = 0;
  env.onNewPlayerShip([&](Entity) { ++calls; });
  const std::string prefix = "bad callback value: expected function or nil, got ";
  EXPECT_EQ(hookError(42), prefix + "number");
  EXPECT_EQ(hookError(2.5), prefix + "number");
  EXPECT_EQ(hookError("Alpha"), prefix + "string");
  EXPECT_EQ(hookError(std::string("Alpha")), prefix + "string");
  EXPECT_EQ(hookError(true), prefix + "boolean");
  EXPECT_EQ(hookError(std::vector<int>{1, 2}), prefix + "table");

  env.getSpawnablePlayerShips()[0].factory();
  EXPECT_EQ(calls, 1);  // the hook set before the errors stays
}

TEST_F(PlayerSpawn, HookWithoutFunctionIsRemoved) {
  int calls = 0;
  const auto count = [&](Entity) { ++calls; };
  env.onNewPlayerShip(count);
  env.onNewPlayerShip();
  env.getSpawnablePlayerShips()[0].factory();
  env.onNewPlayerShip(count);
  env.onNewPlayerShip(nullptr);
  env.getSpawnablePlayerShips()[0].factory();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tarnholm
