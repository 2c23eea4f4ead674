#include "data/science_database.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "api/model_data.h"
#include "api/ship_template.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

Lines lines(Entity entry) {
  Lines out;
  for (const KeyValue& kv : entry.get<ScienceDatabaseRecord>()->key_values) out.emplace_back(kv.key, kv.value);
  return out;
}

std::vector<std::string> names(const std::vector<Entity>& entries) {
  std::vector<std::string> out;
  for (const Entity e : entries) out.push_back(e.getName());
  return out;
}

// The pages built from the stock templates.
struct StockDatabase {
  StockDatabase() { loadScienceDatabase(env); }
  TestHost host;
  Environment env{host};
};

TEST(ScienceDatabaseDefinitions, ShipPagesStandUnderTheirClassWithTheLinesVariantsCopy) {
  StockDatabase stock;
  Host& host = stock.host;
  Environment& env = stock.env;
  struct Case {
    std::string ship_class;
    std::string name;
    Lines lines;
    std::string image;
    std::string mesh_of;  // model whose mesh the page shows
  };
  const Case cases[] = {
      {"Corvette",
       "Atlantis",
       {{"Class", "Corvette"}, {"Sub-class", "Destroyer"}, {"Size", "200"}, {"Jump range", "5 - 50 U"}},
       "radar/dread.png",
       "battleship_destroyer_1_upgraded"},
      {"Starfighter",
       "Adder MK5",
       {{"Class", "Starfighter"}, {"Sub-class", "Gunship"}, {"Size", "30"}},
       "radar/fighter.png",
       "AdlerLongRangeScoutYellow"},
      // A box collider of 400 by 200 and a far-reaching drive.
      {"Corvette",
       "Jump Carrier",
       {{"Class", "Corvette"}, {"Sub-class", "Freighter/Carrier"}, {"Size", "224"}, {"Jump range", "5 - 1000 U"}},
       "radar/transport.png",
       "transport_4_2"},
      {"No Class", "Tug", {{"Class", "No Class"}, {"Sub-class", "Tug"}, {"Size", "80"}}, "radar/tug.png", "space_tug"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Entity> entry = env.queryScienceDatabase("Ships", c.ship_class, c.name);
    ASSERT_TRUE(entry);
    EXPECT_EQ(lines(*entry), c.lines);
    EXPECT_EQ(entry->getImage(), c.image);
    ASSERT_TRUE(entry->has<MeshRender>());
    EXPECT_EQ(entry->get<MeshRender>()->mesh,
              host.registries().findModel(c.mesh_of)->components.find<MeshRender>()->value.mesh);
    EXPECT_EQ(entry->getLongDescription(), host.registries().findTemplate(c.name)->description);
  }
}

TEST(ScienceDatabaseDefinitions, EveryShipTemplateHasOnePageAndStationsHaveTheirOwn) {
  StockDatabase stock;
  Host& host = stock.host;
  Environment& env = stock.env;
  const auto top = env.getScienceDatabases();
  ASSERT_TRUE(top);
  EXPECT_EQ(names(*top), (std::vector<std::string>{"Ships", "Stations"}));

  std::size_t ship_templates = 0;
  std::size_t ship_pages = 0;
  for (const auto& [name, t] : host.registries().ship_templates) {
    if (t->type != "station" && !t->hidden) ++ship_templates;
  }
  for (const Entity class_page : (*top)[0].getEntries()) ship_pages += class_page.getEntries().size();
  EXPECT_EQ(ship_pages, ship_templates);
  EXPECT_EQ(names((*top)[0].getEntries()),
            (std::vector<std::string>{"Corvette", "Dizede", "Dreadnought", "Frigate", "No Class", "Starfighter"}));

  EXPECT_EQ(names((*top)[1].getEntries()),
            (std::vector<std::string>{"Huge Station", "Large Station", "Medium Station", "Small Station"}));
  const std::optional<Entity> large = env.queryScienceDatabase("Stations", "Large Station");
  ASSERT_TRUE(large);
  EXPECT_EQ(large->getImage(), "radar/blip.png");
  EXPECT_EQ(large->get<MeshRender>()->mesh,
            host.registries().findModel("space_station_2")->components.find<MeshRender>()->value.mesh);
  EXPECT_FALSE(large->getLongDescription().empty());
}

TEST(ScienceDatabaseDefinitions, FileTemplatesByTypeAndDisplayName) {
  TestHost host(HostOptions{.seed = 1}, {.stock_data = false});
  ModelData(host).setName("hull").setMesh("mesh/hull.obj").setRadius(45.4);
  ShipTemplate(host).setName("Plain").setModel("hull").setJumpDrive(true);
  ShipTemplate(host).setName("Gunboat").setLocaleName("Kanonenboot").setClass("Frigate", "");
  ShipTemplate(host).setName("Secret").setClass("Frigate", "Spy").hidden();
  ShipTemplate(host).setName("Buoy").setType("marker");
  ShipTemplate(host).setName("Hidden Base").setType("station").hidden();
  ShipTemplate(host).setName("Base").setType("station");
  Environment env(host);
  loadScienceDatabase(env);

  const std::optional<Entity> ships = env.queryScienceDatabase("Ships");
  ASSERT_TRUE(ships);
  EXPECT_EQ(names(ships->getEntries()), (std::vector<std::string>{"Frigate", "No Class"}));
  EXPECT_EQ(names(env.queryScienceDatabase("Ships", "No Class")->getEntries()), (std::vector<std::string>{"Plain"}));
  const std::optional<Entity> plain = env.queryScienceDatabase("Ships", "No Class", "Plain");
  ASSERT_TRUE(plain);
  // A drive that names no distances has the default ones.
  EXPECT_EQ(lines(*plain),
            (Lines{{"Class", "No Class"}, {"Sub-class", ""}, {"Size", "45"}, {"Jump range", "5 - 50 U"}}));
  const std::optional<Entity> gunboat = env.queryScienceDatabase("Ships", "Frigate", "Kanonenboot");
  ASSERT_TRUE(gunboat);
  // No collider, no size; no model, no mesh.
  EXPECT_EQ(lines(*gunboat), (Lines{{"Class", "Frigate"}, {"Sub-class", ""}}));
  EXPECT_FALSE(gunboat->has<MeshRender>());
  EXPECT_EQ(gunboat->getImage(), "radar/ship.png");
  EXPECT_EQ(names(env.queryScienceDatabase("Ships", "Frigate")->getEntries()),
            (std::vector<std::string>{"Kanonenboot"}));
  EXPECT_EQ(names(env.queryScienceDatabase("Stations")->getEntries()), (std::vector<std::string>{"Base"}));
}

}  // namespace
}  // namespace tarnholm
