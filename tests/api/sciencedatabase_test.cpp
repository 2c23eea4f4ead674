#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "api/model_data.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

class ScienceDatabase : public ::testing::Test {
 protected:
  Entity page(std::string_view name) { return env.ScienceDatabase().setName(name); }
  static Entity child(Entity parent, std::string_view name) { return *parent.addEntry(name); }
  static Lines lines(Entity entry) {
    Lines out;
    for (const KeyValue& kv : entry.get<ScienceDatabaseRecord>()->key_values) out.emplace_back(kv.key, kv.value);
    return out;
  }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
};

TEST_F(ScienceDatabase, QueryFollowsTheFirstMatchAtEveryLevelWithoutGoingBack) {
  const Entity ships_a = page("Ships");
  const Entity corvette = child(ships_a, "Corvette");
  const Entity ships_b = page("Ships");
  const Entity frigate = child(ships_b, "Frigate");
  child(frigate, "Phobos T3");
  const Entity weapons = page("Weapons");
  const Entity mine = child(weapons, "Mine");
  child(weapons, "mine");
  const Entity homing = child(weapons, "Homing");

  struct Case {
    std::vector<std::string_view> path;
    std::optional<Entity> expected;
  };
  const Case cases[] = {
      {{"ships"}, ships_a},
      {{"SHIPS", "corvette"}, corvette},
      // Only the first "Ships" is followed, and it has no frigate.
      {{"Ships", "Frigate"}, std::nullopt},
      {{"Ships", "Frigate", "Phobos T3"}, std::nullopt},
      {{"weapons", "MINE"}, mine},
      {{"Weapons", "Homing"}, homing},
      // Children are not top level, whatever their name.
      {{"Mine"}, std::nullopt},
      {{"Weapons", "Mine", "Mine"}, std::nullopt},
      {{"Weapons", "Nuke"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string label;
    for (std::string_view name : c.path) label += "/" + std::string(name);
    EXPECT_EQ(env.queryScienceDatabasePath(c.path), c.expected) << label;
  }
  EXPECT_EQ(env.queryScienceDatabase("Weapons", std::string("mine")), mine);
  EXPECT_EQ(env.queryScienceDatabase(), std::nullopt);
}

TEST_F(ScienceDatabase, NewEntriesAreFoundAtOnce) {
  const Entity stations = env.ScienceDatabase();
  EXPECT_EQ(env.queryScienceDatabase("Stations"), std::nullopt);
  stations.setName("Stations");
  EXPECT_EQ(env.queryScienceDatabase("Stations"), stations);
  const std::optional<Entity> friendly = stations.addEntry("Friendly");
  ASSERT_TRUE(friendly);
  EXPECT_EQ(env.queryScienceDatabase("Stations", "Friendly"), friendly);
}

TEST_F(ScienceDatabase, TopLevelListsLiveEntriesWithoutAValidParent) {
  EXPECT_EQ(env.getScienceDatabases(), std::nullopt);
  env.createEntity().getOrCreate<Transform>();

  const Entity ships = page("Ships");
  const Entity frigate = child(ships, "Frigate");
  const Entity cruiser = child(frigate, "Cruiser");
  const Entity weapons = page("Weapons");
  EXPECT_EQ(env.getScienceDatabases(), (std::vector<Entity>{ships, weapons}));
  EXPECT_EQ(frigate.getParentId(), ships);

  ships.destroy();
  EXPECT_EQ(env.getScienceDatabases(), (std::vector<Entity>{frigate, weapons}));
  EXPECT_EQ(frigate.getParentId(), std::nullopt);
  EXPECT_EQ(env.queryScienceDatabase("frigate", "cruiser"), cruiser);

  frigate.destroy();
  weapons.destroy();
  EXPECT_EQ(env.getScienceDatabases(), (std::vector<Entity>{cruiser}));
  cruiser.destroy();
  EXPECT_EQ(env.getScienceDatabases(), std::nullopt);
}

TEST_F(ScienceDatabase, AddEntryReturnsTheNewChildSoChainsGoDeeper) {
  const Entity ships = page("Ships");
  const Entity frigate = child(ships, "Frigate");
  const Entity cruiser = child(frigate, "Cruiser");
  const Entity corvette = child(ships, "Corvette");
  const Entity second_frigate = child(ships, "FRIGATE");

  EXPECT_EQ(cruiser.getName(), "Cruiser");
  EXPECT_EQ(cruiser.getParentId(), frigate);
  EXPECT_EQ(ships.getEntries(), (std::vector<Entity>{frigate, corvette, second_frigate}));
  EXPECT_EQ(frigate.getEntries(), (std::vector<Entity>{cruiser}));
  EXPECT_EQ(ships.getEntryByName("frigate"), frigate);
  EXPECT_EQ(ships.getEntryByName("Cruiser"), std::nullopt);
  EXPECT_TRUE(ships.hasEntries());
  EXPECT_FALSE(cruiser.hasEntries());
  EXPECT_EQ(cruiser.getId(), cruiser);
  EXPECT_NE(frigate.getId(), second_frigate.getId());
}

TEST_F(ScienceDatabase, NonEntriesTakeTheirFallbacks) {
  const Entity asteroid = env.createEntity();
  asteroid.getOrCreate<Transform>();
  EXPECT_EQ(asteroid.addEntry("x"), std::nullopt);
  EXPECT_EQ(asteroid.getName(), "");
  EXPECT_EQ(asteroid.getId(), asteroid);
  EXPECT_EQ(asteroid.getParentId(), std::nullopt);
  EXPECT_EQ(asteroid.getEntryByName("x"), std::nullopt);
  EXPECT_TRUE(asteroid.getEntries().empty());
  EXPECT_FALSE(asteroid.hasEntries());
  EXPECT_EQ(asteroid.addKeyValue("k", "v").setKeyValue("k", "v").removeKey("k"), asteroid);
  EXPECT_EQ(asteroid.getKeyValue("k"), "");
  EXPECT_TRUE(asteroid.getKeyValues().empty());
  EXPECT_EQ(asteroid.setLongDescription("d").setImage("radar/blip.png"), asteroid);
  EXPECT_EQ(asteroid.getLongDescription(), "");
  EXPECT_EQ(asteroid.getImage(), "");
  EXPECT_FALSE(asteroid.has<ScienceDatabaseRecord>());

  const Entity gone = page("Gone");
  gone.destroy();
  EXPECT_EQ(gone.addEntry("x"), std::nullopt);
  EXPECT_EQ(gone.setModelDataName("anything"), gone);
}

TEST_F(ScienceDatabase, DuplicateKeysAddedReadFirstMappedLastRemovedTogether) {
  const Entity spider = page("Spider");
  spider.addKeyValue("Eyes", "8").addKeyValue("Legs", "4").addKeyValue("Legs", "2").addKeyValue("Tail", "no");
  EXPECT_EQ(spider.getKeyValue("Legs"), "4");
  EXPECT_EQ(spider.getKeyValue("legs"), "");
  EXPECT_EQ(spider.getKeyValues(), (std::map<std::string, std::string>{{"Eyes", "8"}, {"Legs", "2"}, {"Tail", "no"}}));

  spider.setKeyValue("Legs", "6").setKeyValue("legs", "x");
  EXPECT_EQ(lines(spider), (Lines{{"Eyes", "8"}, {"Legs", "6"}, {"Legs", "2"}, {"Tail", "no"}, {"legs", "x"}}));

  spider.removeKey("Legs");
  EXPECT_EQ(lines(spider), (Lines{{"Eyes", "8"}, {"Tail", "no"}, {"legs", "x"}}));
}

TEST_F(ScienceDatabase, LeadingBlanksMakeDistinctKeys) {
  const Entity ship = page("Ship");
  for (const std::string_view value : {"first", "second", "third"}) {
    std::string key = "Beam weapon 0:90";
    while (!ship.getKeyValue(key).empty()) key.insert(0, " ");
    ship.setKeyValue(key, value);
  }
  EXPECT_EQ(lines(ship),
            (Lines{{"Beam weapon 0:90", "first"}, {" Beam weapon 0:90", "second"}, {"  Beam weapon 0:90", "third"}}));
}

TEST_F(ScienceDatabase, DescriptionAndImageAreThePagesOwn) {
  const Entity weapons = page("Weapons").setLongDescription("Things that go boom.").setImage("radar/missile.png");
  EXPECT_EQ(weapons.getLongDescription(), "Things that go boom.");
  EXPECT_EQ(weapons.getImage(), "radar/missile.png");
  // The shared description setter writes the scan descriptions, not the page's text.
  weapons.setDescription("scan text");
  EXPECT_EQ(weapons.getLongDescription(), "Things that go boom.");
}

TEST_F(ScienceDatabase, SetModelDataNameCopiesOnlyTheModelsMesh) {
  ModelData(host)
      .setName("full")
      .setMesh("mesh/full.obj")
      .setTexture("mesh/full.png")
      .setScale(3)
      .setRadius(50)
      .addEngineEmitter(1, 0, 0, 1, 1, 1, 1);
  ModelData(host).setName("bare").setMesh("mesh/bare.obj");
  ModelData(host).setName("collider_only").setRadius(10);

  const Entity entry = page("Ship");
  entry.setModelDataName("full");
  ASSERT_TRUE(entry.has<MeshRender>());
  EXPECT_EQ(entry.get<MeshRender>()->mesh, "mesh/full.obj");
  EXPECT_EQ(entry.get<MeshRender>()->texture, "mesh/full.png");
  EXPECT_EQ(entry.get<MeshRender>()->scale, 3.0);
  EXPECT_FALSE(entry.has<Physics>());
  EXPECT_FALSE(entry.has<EngineEmitter>());

  // A copy: changing the page's mesh leaves the model alone.
  entry.get<MeshRender>()->mesh = "changed";
  EXPECT_EQ(host.registries().findModel("full")->components.find<MeshRender>()->value.mesh, "mesh/full.obj");

  // A second model replaces the first as a whole.
  entry.setModelDataName("bare");
  EXPECT_EQ(entry.get<MeshRender>()->mesh, "mesh/bare.obj");
  EXPECT_EQ(entry.get<MeshRender>()->texture, "");
  EXPECT_EQ(entry.get<MeshRender>()->scale, 0.0);

  for (const std::string_view no_mesh : {"unknown", "Bare", "collider_only"}) {
    entry.setModelDataName("bare");
    EXPECT_EQ(entry.setModelDataName(no_mesh), entry);
    EXPECT_FALSE(entry.has<MeshRender>()) << no_mesh;
  }

  // Not limited to pages.
  const Entity artifact = env.createEntity();
  artifact.getOrCreate<Transform>();
  artifact.setModelDataName("bare");
  EXPECT_EQ(artifact.get<MeshRender>()->mesh, "mesh/bare.obj");
}

}  // namespace
}  // namespace tarnholm
