#include "libs/mission_kit/station_information.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// A Diver Uvud station asks after goods at two near stations: a friendly one whose goods all
// start with "z" and a Radadir one whose goods all start with "a", forty of each, so that the
// walk never runs short of rolls that succeed.
class GoodsKnowledgeTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  GoodsKnowledgeTest() {
    for (int n = 0; n < 40; ++n) {
      friendly.getOrCreate<CommsData>()->goods["z" + std::to_string(100 + n)] = {1, 5};
      hostile.getOrCreate<CommsData>()->goods["a" + std::to_string(100 + n)] = {1, 5};
    }
  }
  std::vector<std::string> heard(const GoodsKnowledgeDef& def) {
    std::vector<std::string> goods;
    for (const GoodsRumour& rumour : gatherGoodsKnowledge(env, station, {friendly, hostile}, def)) {
      goods.push_back(rumour.good);
    }
    return goods;
  }
  static bool fromHostile(const std::string& good) { return good.front() == 'a'; }

  Entity station = env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(0, 0);
  Entity friendly = env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(5000, 0);
  Entity hostile = env.SpaceStation().setTemplate("Small Station").setFaction("Radadir").setPosition(-5000, 0);
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Diver Uvud").setPosition(0, 500);
};

TEST_F(GoodsKnowledgeTest, TheWalkStopsAtTheMissionsCount) {
  for (const int most : {5, 10, 30}) {
    EXPECT_EQ(static_cast<int>(heard({.most = most}).size()), most) << most;
  }
}

TEST_F(GoodsKnowledgeTest, OnlyAnAskingShipPassesOverTheStationsHostileToIt) {
  const std::vector<std::string> anyone = heard({.most = 100});
  EXPECT_TRUE(std::ranges::any_of(anyone, fromHostile));
  const std::vector<std::string> asked = heard({.most = 100, .asking = ship});
  EXPECT_FALSE(asked.empty());
  EXPECT_FALSE(std::ranges::any_of(asked, fromHostile));
}

TEST_F(GoodsKnowledgeTest, TheListIsInTheOrderHeardUnlessByName) {
  // The friendly station is asked first: its "z" goods come before the hostile "a" goods.
  const std::vector<std::string> in_order = heard({.most = 100});
  ASSERT_TRUE(std::ranges::any_of(in_order, fromHostile));
  EXPECT_FALSE(fromHostile(in_order.front()));
  EXPECT_FALSE(std::ranges::is_sorted(in_order));
  const std::vector<std::string> by_name = heard({.most = 100, .by_name = true});
  EXPECT_TRUE(std::ranges::is_sorted(by_name));
  EXPECT_TRUE(fromHostile(by_name.front()));
}

}  // namespace
}  // namespace tarnholm
