#include "data/faction_info.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

struct Definition {
  std::string_view name;
  Color gm_color;
};

// In creation order.
constexpr std::array<Definition, 10> kFactions{{
    {"Independent", {128, 128, 128, 255}},
    {"Diver Uvud", {255, 255, 255, 255}},
    {"Radadir", {255, 0, 0, 255}},
    {"Devudored", {255, 128, 0, 255}},
    {"Dizede", {255, 0, 128, 255}},
    {"Ghosts", {0, 255, 0, 255}},
    {"Vedodoza", {128, 255, 0, 255}},
    {"TSN", {255, 255, 128, 255}},
    {"USN", {255, 128, 255, 255}},
    {"CUF", {128, 255, 255, 255}},
}};

// Row: the faction whose list is read, column: the other, both in the order above.
// E enemy, F friendly, - no element.
constexpr std::array<std::string_view, 10> kRelations{
    "F---E-----",  // Independent
    "-FE-EEEFFF",  // Diver Uvud
    "-EFEE-EE-E",  // Radadir
    "--EFE--E--",  // Devudored
    "EEEEF-EEEE",  // Dizede
    "-E---F--EE",  // Ghosts
    "-EE-E-FEE-",  // Vedodoza
    "-FEEE-EFE-",  // TSN
    "-F--EEEEF-",  // USN
    "-FE-EE---F",  // CUF
};

class FactionDefinitions : public ::testing::Test {
 protected:
  void SetUp() override {
    host.catalogue().add("", "Diver Uvud", "Taucher Uvud");
    loadFactionDefinitions(env);
  }
  static std::string_view nameOf(Entity faction) { return faction.get<FactionInfoRecord>()->name; }

  TestHost host;
  Environment env{host};
};

TEST_F(FactionDefinitions, TenFactionsInCreationOrderWithNamesColoursAndDescriptions) {
  ASSERT_EQ(host.factions().size(), kFactions.size());
  const std::vector<Entity> created = env.getEntitiesWithComponent("faction_info");
  ASSERT_EQ(created.size(), kFactions.size());
  for (std::size_t i = 0; i < kFactions.size(); ++i) {
    const Definition& d = kFactions[i];
    SCOPED_TRACE(std::string(d.name));
    EXPECT_EQ(env.getFactionInfo(d.name), created[i]);
    const auto& info = *created[i].get<FactionInfoRecord>();
    EXPECT_EQ(info.gm_color, d.gm_color);
    EXPECT_FALSE(info.description.empty());
    EXPECT_EQ(info.locale_name, d.name == "Diver Uvud" ? "Taucher Uvud" : std::string(d.name));
  }
}

TEST_F(FactionDefinitions, RelationsMatchTheMatrix) {
  std::vector<Entity> ships;
  for (const Definition& d : kFactions) {
    const Entity ship = env.createEntity();
    ship.getOrCreate<Transform>();
    ships.push_back(ship.setFaction(d.name));
  }
  for (std::size_t row = 0; row < kFactions.size(); ++row) {
    std::size_t elements = 0;
    for (std::size_t column = 0; column < kFactions.size(); ++column) {
      SCOPED_TRACE(std::string(kFactions[row].name) + " towards " + std::string(kFactions[column].name));
      const char expected = kRelations[row][column];
      EXPECT_EQ(ships[row].isEnemy(ships[column]), expected == 'E');
      EXPECT_EQ(ships[row].isFriendly(ships[column]), expected == 'F');
      if (expected != '-') ++elements;
    }
    // A dash is no element at all, never a "neutral" one.
    EXPECT_EQ(env.getFactionInfo(kFactions[row].name).get<FactionInfoRecord>()->relations.size(), elements)
        << kFactions[row].name;
  }
}

TEST_F(FactionDefinitions, DiverUvudListsPartnersInTheOrderTheyWereReached) {
  std::vector<std::string_view> order;
  for (const FactionRelation& r : env.getFactionInfo("Diver Uvud").get<FactionInfoRecord>()->relations) {
    order.push_back(nameOf(r.other_faction));
  }
  EXPECT_EQ(order, (std::vector<std::string_view>{"Diver Uvud", "Radadir", "Dizede", "Ghosts", "Vedodoza", "TSN",
                                                  "USN", "CUF"}));
}

}  // namespace
}  // namespace tarnholm
