#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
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

class GmSpawn : public testing::Test {
 protected:
  GmSpawn() {
    for (const char* name : {"Radadir", "Diver Uvud", "Independent"}) env.FactionInfo().setName(name);
  }
  ShipTemplate& define(std::string_view name) { return templates.emplace_back(host).setName(name); }

  TestHost host{{}, {.stock_data = false}};
  Environment env{host};
  std::deque<ShipTemplate> templates;
};

TEST_F(GmSpawn, WithoutTemplatesListsTheElevenFreeKindsInOrder) {
  host.catalogue().add("create", "Black hole", "Schwarzes Loch");
  host.catalogue().add("create", "Various", "Verschiedenes");

  struct Case {
    std::string label;
    std::string icon;
    std::function<bool(Entity)> made;
  };
  const Case cases[] = {
      {"Artifact", "radar/blip.png",
       [](Entity e) { return e.has<MeshRender>() && e.get<MeshRender>()->mesh.starts_with("mesh/Artifact"); }},
      {"Warp jammer", "radar/blip.png", [](Entity e) { return e.getRange() == 7000.0; }},
      {"Mine", "radar/blip.png", [](Entity e) { return e.has<DelayedExplodeOnTouch>(); }},
      {"Supply drop", "radar/blip.png",
       [](Entity e) {
         const auto* p = e.get<Pickup>();
         return p && p->give_energy == 500 && p->give_homing == 4 && p->give_nuke == 1 && p->give_mine == 2 &&
                p->give_emp == 1 && p->give_hvli == 0;
       }},
      {"Scan probe", "radar/probe.png", [](Entity e) { return e.has<AllowRadarLink>(); }},
      {"Asteroid", "radar/blip.png", [](Entity e) { return e.has<ExplodeOnTouch>(); }},
      {"Visual asteroid", "radar/blip.png",
       [](Entity e) { return e.has<Spin>() && e.has<MeshRender>() && !e.has<Physics>(); }},
      {"Planet", "radar/blip.png", [](Entity e) { return e.has<PlanetRender>(); }},
      {"Schwarzes Loch", "radar/blackHole.png", [](Entity e) { return e.has<Gravity>() && e.get<Gravity>()->damage; }},
      {"Nebula", "Nebula1.png", [](Entity e) { return e.has<NebulaRenderer>(); }},
      {"Worm hole", "radar/wormHole.png", [](Entity e) { return e.has<Gravity>() && !e.get<Gravity>()->damage; }},
  };

  const auto list = env.getSpawnableGMObjects();
  ASSERT_EQ(list.size(), std::size(cases));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.label);
    EXPECT_EQ(list[i].label, c.label);
    EXPECT_EQ(list[i].category, "Verschiedenes");
    EXPECT_EQ(list[i].description, std::optional<std::string>(""));
    EXPECT_EQ(list[i].icon, c.icon);
    const Entity first = list[i].factory();
    const Entity second = list[i].factory();
    EXPECT_TRUE(c.made(first));
    EXPECT_TRUE(c.made(second));
    EXPECT_NE(first, second);
  }
}

TEST_F(GmSpawn, VisibleTemplatesFollowWithTheFactoryOfTheirType) {
  define("Alpha").setType("playership").setDescription("A scout").setRadarTrace("alpha.png").setHull(200);
  define("Bastion").setType("station").setLocaleName("Bastion Class").setHull(900);
  define("Cutter").setHull(50);  // no type: a CPU ship
  define("Drone").setType("drone").setHull(10);
  define("Secret").setType("station").hidden();
  define("Wraith").setType("ship").setHull(70);

  struct Case {
    std::string key;
    std::string label;
    std::string category;
    std::optional<std::string> description;
    std::string icon;
    std::string faction;
  };
  const Case cases[] = {
      {"Alpha", "Alpha", "Player ship", "A scout", "radar/alpha.png", "Diver Uvud"},
      {"Bastion", "Bastion Class", "Station", std::nullopt, "radar/blip.png", "Independent"},
      {"Cutter", "Cutter", "CPU ship", std::nullopt, "radar/ship.png", "Radadir"},
      {"Drone", "Drone", "CPU ship", std::nullopt, "radar/ship.png", "Radadir"},
      {"Wraith", "Wraith", "CPU ship", std::nullopt, "radar/ship.png", "Radadir"},
  };

  const auto list = env.getSpawnableGMObjects();
  ASSERT_EQ(list.size(), 11 + std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto it = std::find_if(list.begin() + 11, list.end(), [&](const auto& e) { return e.label == c.label; });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(it->category, c.category);
    EXPECT_EQ(it->description, c.description);
    EXPECT_EQ(it->icon, c.icon);

    const Entity made = it->factory();
    EXPECT_EQ(made.getTypeName(), c.key);
    EXPECT_EQ(made.getFaction(), c.faction);
    EXPECT_EQ(made.has<PlayerControl>(), c.category == "Player ship");
    const double rotation = made.getRotation().value_or(-1);
    EXPECT_GE(rotation, 0.0);
    EXPECT_LE(rotation, 360.0);
    if (c.category == "Station") {
      EXPECT_TRUE(made.getCallSign().starts_with("DS"));
    }
    if (c.category == "CPU ship") {
      EXPECT_EQ(made.getOrder(), "Roaming");
    }
  }
}

TEST_F(GmSpawn, PlayerShipTemplatesAreListedWhileNewPlayerShipsAreBarred) {
  define("Alpha").setType("playership");
  env.allowNewPlayerShips(false);
  const auto list = env.getSpawnableGMObjects();
  ASSERT_EQ(list.size(), 12U);
  EXPECT_EQ(list.back().label, "Alpha");
  EXPECT_EQ(list.back().category, "Player ship");
}

TEST_F(GmSpawn, TheTemplateIsLookedUpWhenTheFactoryRuns) {
  const auto station = env.spawnStationFunc("Later");
  const auto ship = env.spawnCpuShipFunc("Nowhere");
  define("Later").setType("station").setHull(300);
  EXPECT_EQ(station().getHull(), 300.0);
  try {
    ship();
    FAIL() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Failed to find template: Nowhere");
  }
}

}  // namespace
}  // namespace tarnholm
