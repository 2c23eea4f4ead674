#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/station_placement/placement_world.h"
#include "libs/station_placement/station_pool.h"
#include "libs/station_placement/station_texts.h"

namespace tarnholm {
namespace {

using testing_world::kExpectedGroups;
using testing_world::StationPlacementTest;

using StationPool = StationPlacementTest;

const CommsData& recordOf(const tarnholm::StationPool& pool, std::string_view station) {
  for (const StationGroup& group : pool) {
    for (const StationRecord& record : group.records) {
      if (record.name == station) return record.data;
    }
  }
  throw std::runtime_error("no record " + std::string(station));
}

TEST_F(StationPool, HoldsTheSixGroupsWithTheirStationsInOrder) {
  placement.populateStationPool();
  const tarnholm::StationPool& pool = placement.stationPool().value();
  ASSERT_EQ(pool.size(), kExpectedGroups.size());
  int total = 0;
  for (std::size_t g = 0; g < pool.size(); ++g) {
    SCOPED_TRACE(kExpectedGroups[g].name);
    EXPECT_EQ(pool[g].name, kExpectedGroups[g].name);
    std::vector<std::string_view> names;
    for (const StationRecord& record : pool[g].records) names.push_back(record.name);
    EXPECT_EQ(names, kExpectedGroups[g].stations);
    total += static_cast<int>(names.size());
  }
  EXPECT_EQ(total, 130);
  EXPECT_EQ((std::vector<int>{11, 8, 25, 12, 25, 49}),
            (std::vector<int>{recordsLeft("Science"), recordsLeft("History"), recordsLeft("Pop Sci Fi"),
                              recordsLeft("Spec Sci Fi"), recordsLeft("Generic"), recordsLeft("Sinister")}));
}

TEST_F(StationPool, SinisterRecordsHoldOnlyEmptyGoodsAndEmptyTexts) {
  placement.populateStationPool();
  CommsData bare;
  bare.description = "";
  bare.general = "";
  bare.history = "";
  for (const StationRecord& record : placement.stationPool()->back().records) {
    SCOPED_TRACE(record.name);
    EXPECT_EQ(record.data, bare);
  }
}

TEST_F(StationPool, FullRecordsCarryTheirTermsAndTexts) {
  placement.populateStationPool();
  int neutral_3 = 0, neutral_2 = 0, buyers = 0, general = 0, history = 0;
  for (std::size_t g = 0; g + 1 < placement.stationPool()->size(); ++g) {
    for (const StationRecord& record : (*placement.stationPool())[g].records) {
      SCOPED_TRACE(record.name);
      const CommsData& data = record.data;
      EXPECT_EQ(data.services, (CommsData::Map<std::string>{
                                   {"jumpsupplydrop", "friend"}, {"reinforcements", "friend"}, {"supplydrop", "friend"}}));
      EXPECT_EQ(data.service_cost.size(), 3U);
      EXPECT_GE(data.service_cost.at("supplydrop"), 80);
      EXPECT_LE(data.service_cost.at("supplydrop"), 120);
      EXPECT_GE(data.service_cost.at("reinforcements"), 125);
      EXPECT_LE(data.service_cost.at("reinforcements"), 175);
      EXPECT_GE(data.service_cost.at("jumpsupplydrop"), 110);
      EXPECT_LE(data.service_cost.at("jumpsupplydrop"), 140);
      EXPECT_EQ(data.weapon_available.size(), 5U);
      EXPECT_TRUE(data.trade);
      ASSERT_TRUE(data.description && data.general && data.history);
      if (!data.reputation_cost_multipliers.empty()) {
        EXPECT_EQ(data.reputation_cost_multipliers.at("friend"), 1.0);
        neutral_3 += data.reputation_cost_multipliers.at("neutral") == 3.0;
        neutral_2 += data.reputation_cost_multipliers.at("neutral") == 2.0;
      }
      buyers += data.buy.has_value();
      for (const auto& [good, price] : data.buy.value_or(CommsData::Map<double>{})) {
        EXPECT_GE(price, 40);
        EXPECT_LE(price, 200);
      }
      general += !data.general->empty();
      history += !data.history->empty();
    }
  }
  EXPECT_EQ(neutral_3, 36);
  EXPECT_EQ(neutral_2, 26);
  EXPECT_EQ(buyers, 16);
  EXPECT_EQ(general, 57);
  EXPECT_EQ(history, 52);

  const tarnholm::StationPool& pool = *placement.stationPool();
  // The only full record without a description.
  EXPECT_EQ(recordOf(pool, "Outpost-8").description, "");
  EXPECT_EQ(recordOf(pool, "Tiberius").goods, (CommsData::Map<GoodStock>{{"food", {5, 1}}}));
  EXPECT_EQ(recordOf(pool, "Nexus-6").buy->size(), 2U);
  EXPECT_FALSE(recordOf(pool, "Nexus-6").buy->contains("android"));
  EXPECT_FALSE(recordOf(pool, "Calvin").buy->contains("robotic"));
  EXPECT_EQ(recordOf(pool, "Lando").weapon_cost.at("HVLI"), 2);
  EXPECT_EQ(recordOf(pool, "Lando").weapon_available,
            (CommsData::Map<bool>{{"EMP", false}, {"HVLI", true}, {"Homing", true}, {"Mine", true}, {"Nuke", false}}));
  EXPECT_TRUE(recordOf(pool, "Ombrath").trade->luxury);
  EXPECT_EQ(recordOf(pool, "Vireth").goods.size(), 0U);
  EXPECT_EQ(recordOf(pool, "Vaiken").goods.size(), 3U);
}

TEST_F(StationPool, EveryTextLandsInItsRecord) {
  placement.populateStationPool();
  for (const station_tables::StationText& text : station_tables::generalTexts()) {
    EXPECT_EQ(recordOf(*placement.stationPool(), text.station).general, text.text) << text.station;
  }
  for (const station_tables::StationText& text : station_tables::historyTexts()) {
    EXPECT_EQ(recordOf(*placement.stationPool(), text.station).history, text.text) << text.station;
  }
}

TEST_F(StationPool, DrawnQuantitiesAndPricesStayInTheirRanges) {
  struct Case {
    std::string_view station;
    std::string_view good;
    int quantity_low, quantity_high, cost_low, cost_high;
  };
  const Case cases[] = {
      {"Madison", "luxury", 5, 5, 60, 70},   {"Jabba", "luxury", 5, 5, 30, 80},
      {"Vaiken", "impulse", 5, 5, 65, 97},   {"Bethesda", "food", 5, 10, 1, 1},
      {"Shree", "repulsor", 5, 5, 85, 95},   {"Science-4", "autodoc", 5, 5, 30, 80},
  };
  // Several builds, so that the ranges are not met by one lucky draw.
  for (int build = 0; build < 20; ++build) {
    placement.populateStationPool();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.station);
      const GoodStock stock = recordOf(*placement.stationPool(), c.station).goods.at(std::string(c.good));
      EXPECT_GE(stock.quantity, c.quantity_low);
      EXPECT_LE(stock.quantity, c.quantity_high);
      EXPECT_GE(stock.cost, c.cost_low);
      EXPECT_LE(stock.cost, c.cost_high);
    }
    for (const char* missile : {"Homing", "Mine"}) {
      const double price = recordOf(*placement.stationPool(), "Lando").weapon_cost.at(missile);
      EXPECT_GE(price, 2);
      EXPECT_LE(price, 5);
    }
  }
}

TEST_F(StationPool, MissilesAreAvailableUpToTheirThresholdLessTheDifficulty) {
  mission.difficulty = 2;
  Rng& rng = host.rng();
  // Velmora, the first record, rolls HVLI, Nuke and EMP from 1 to 13: thresholds 7, 3 and 4.
  rng.queueTestDraw(1, 13, 7);
  rng.queueTestDraw(1, 13, 3);
  rng.queueTestDraw(1, 13, 4.01);
  // Chatuchak rolls all but Mine from 1 to 10 against the same thresholds.
  rng.queueTestDraw(1, 10, 6);
  rng.queueTestDraw(1, 10, 7.01);
  rng.queueTestDraw(1, 10, 3.01);
  rng.queueTestDraw(1, 10, 4);
  placement.populateStationPool();
  EXPECT_EQ(rng.pendingTestDraws(), 0U);

  EXPECT_EQ(recordOf(*placement.stationPool(), "Velmora").weapon_available,
            (CommsData::Map<bool>{{"EMP", false}, {"HVLI", true}, {"Homing", true}, {"Mine", true}, {"Nuke", true}}));
  EXPECT_EQ(recordOf(*placement.stationPool(), "Chatuchak").weapon_available,
            (CommsData::Map<bool>{{"EMP", true}, {"HVLI", false}, {"Homing", true}, {"Mine", false}, {"Nuke", false}}));
}

TEST_F(StationPool, TheBuildSetsAnUnsetDifficultyToNormalAndKeepsASetOne) {
  // Velmora's HVLI threshold is 9 less the difficulty: 8 when the build sets it to 1.
  for (const std::optional<double> difficulty : {std::optional<double>(), std::optional<double>(2)}) {
    SCOPED_TRACE(difficulty.value_or(-1));
    mission.difficulty = difficulty;
    host.rng().queueTestDraw(1, 13, 8);
    placement.populateStationPool();
    EXPECT_EQ(mission.difficulty, difficulty.value_or(1));
    EXPECT_EQ(recordOf(*placement.stationPool(), "Velmora").weapon_available.at("HVLI"), !difficulty);
  }
}

TEST_F(StationPool, TradeIsRolledAgainstTheRecordsChance) {
  // The build's first draws from 1 to 100 are the trades of Tesquith (food 45) and Hallvik (food
  // 14, luxury 62).
  nextRoll(45);
  nextRoll(14.01);
  nextRoll(62);
  placement.populateStationPool();
  EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  EXPECT_EQ(recordOf(*placement.stationPool(), "Tesquith").trade, (TradeGoods{true, false, false}));
  EXPECT_EQ(recordOf(*placement.stationPool(), "Hallvik").trade, (TradeGoods{false, false, true}));
  // A good without a chance is never traded for, one with no number always.
  EXPECT_EQ(recordOf(*placement.stationPool(), "Palodrin").trade, (TradeGoods{true, false, true}));
}

TEST_F(StationPool, PriorityIsCompletedInPoolOrderWithoutSinister) {
  placement.populateStationPool();
  EXPECT_EQ(mission.station_priority,
            (std::vector<std::string>{"Science", "Pop Sci Fi", "Spec Sci Fi", "History", "Generic"}));

  mission.station_priority = {"History", "Science"};
  placement.populateStationPool();
  EXPECT_EQ(mission.station_priority,
            (std::vector<std::string>{"History", "Science", "Pop Sci Fi", "Spec Sci Fi", "Generic"}));
}

TEST_F(StationPool, GoodsComeFromTheScenariosLists) {
  mission.mineralGoods = {"cobalt"};
  mission.componentGoods = {"android", "warp"};
  placement.populateStationPool();
  EXPECT_EQ(recordOf(*placement.stationPool(), "Nexus-6").buy->size(), 2U);
  EXPECT_TRUE(recordOf(*placement.stationPool(), "Nexus-6").buy->contains("cobalt"));
  EXPECT_TRUE(recordOf(*placement.stationPool(), "Nexus-6").buy->contains("warp"));
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(placement.randomComponent("android"), "warp");
    EXPECT_EQ(placement.randomMineral(), "cobalt");
  }
}

TEST_F(StationPool, GoodsFunctionsBuildTheirListsAndNeverGiveTheExcludedGood) {
  for (int i = 0; i < 200; ++i) {
    const std::optional<std::string> good = placement.randomComponent("robotic");
    ASSERT_TRUE(good);
    EXPECT_NE(*good, "robotic");
  }
  EXPECT_EQ(mission.componentGoods->size(), 19U);
  placement.randomMineral();
  EXPECT_EQ(mission.mineralGoods,
            (std::vector<std::string>{"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt"}));
}

TEST_F(StationPool, AListWithNothingElseToDrawGivesNothing) {
  mission.componentGoods = {"robotic"};
  EXPECT_EQ(placement.randomComponent("robotic"), std::nullopt);
  EXPECT_EQ(host.log().lines(), std::vector<std::string>{"randomComponent: no good to choose in componentGoods other "
                                                          "than robotic"});
  mission.mineralGoods = std::vector<std::string>{};
  EXPECT_EQ(placement.randomMineral(), std::nullopt);
  EXPECT_EQ(host.log().lines().back(), "randomMineral: no good to choose in mineralGoods");

  // The record that would buy it buys nothing rather than the good it sells.
  placement.populateStationPool();
  EXPECT_FALSE(recordOf(*placement.stationPool(), "Calvin").buy);
}

}  // namespace
}  // namespace tarnholm
