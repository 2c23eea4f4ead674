#include "libs/mission_kit/named_station_goods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

class NamedStationGoodsTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  // The goods that `name` stocks on the roll, with each price range's draw queued at its low end.
  std::map<std::string, GoodStock, std::less<>> stock(std::string_view name, double roll,
                                                      const NamedStationTerrain& terrain = {}) {
    host.rng().queueTestDraw(1, 100, roll);
    CommsData record;
    stockNamedStation(env, record, name, terrain);
    return {record.goods.begin(), record.goods.end()};
  }
};

struct GoodsCase {
  std::string_view station;
  double roll;
  std::vector<std::string_view> goods;
};

// Every row of the three tables, each on both sides of its thresholds.
TEST_F(NamedStationGoodsTest, TheRollPicksTheGoodsOfEachRow) {
  const GoodsCase cases[] = {
      {"Grasberg", 19.9, {"cobalt", "gold"}},   {"Grasberg", 20, {"gold"}},
      {"Impala", 39.9, {"gold"}},               {"Impala", 40, {"cobalt"}},
      {"Outpost-15", 59.9, {"cobalt"}},         {"Outpost-15", 60, {"platinum"}},
      {"Grasberg", 60, {"nickel"}},             {"Impala", 100, {"tritanium"}},
      {"Outpost-21", 60, {"dilithium"}},        {"Jabba", 32.9, {"cobalt"}},
      {"Jabba", 33, {"gold"}},                  {"Jabba", 65.9, {"gold"}},
      {"Jabba", 66, {"platinum"}},              {"Lando", 1, {"luxury"}},
      {"Maverick", 66, {"platinum"}},           {"Okun", 1, {"optic"}},
      {"Okun", 50, {"filament"}},               {"Okun", 66, {"lifter"}},
      {"Outpost-8", 1, {"impulse"}},            {"Outpost-8", 50, {"tractor"}},
      {"Outpost-8", 66, {"beam"}},              {"Prada", 1, {"luxury"}},
      {"Prada", 50, {"cobalt"}},                {"Prada", 66, {"dilithium"}},
      {"Research-11", 1, {"warp"}},             {"Research-11", 50, {"repulsor"}},
      {"Research-11", 66, {"robotic"}},         {"Research-19", 1, {"transporter"}},
      {"Research-19", 50, {"sensor"}},          {"Research-19", 66, {"communication"}},
      {"Science-2", 1, {"autodoc"}},            {"Science-2", 50, {"android"}},
      {"Science-2", 66, {"nanites"}},           {"Science-4", 1, {"software"}},
      {"Science-4", 50, {"circuit"}},           {"Science-4", 66, {"battery"}},
      {"Spot", 1, {"optic"}},                   {"Spot", 50, {"sensor"}},
      {"Spot", 66, {"software"}},               {"Starnet", 1, {"shield"}},
      {"Starnet", 50, {"lifter"}},              {"Starnet", 66, {"beam"}},
      {"Vireth", 1, {"autodoc"}},               {"Vireth", 50, {"android"}},
      {"Vireth", 66, {"robotic"}},              {"Krak", 9.9, {"dilithium", "platinum", "tritanium"}},
      {"Krik", 10, {"platinum", "tritanium"}},  {"Kruk", 20, {"dilithium", "platinum"}},
      {"Krak", 30, {"dilithium", "tritanium"}}, {"Krik", 40, {"dilithium"}},
      {"Krak", 50, {"platinum"}},               {"Krik", 69.9, {"tritanium"}},
      {"Krak", 70, {"gold", "tritanium"}},      {"Krik", 70, {"cobalt"}},
      {"Kruk", 80, {"dilithium", "gold"}},      {"Krik", 80, {"cobalt", "dilithium"}},
      {"Krak", 100, {"gold"}},                  {"Krik", 100, {"cobalt", "dilithium"}},
      {"Velisse", 50, {}},                      {"Tokra", 50, {}},
  };
  for (const GoodsCase& c : cases) {
    // Copies: the stock the names come from is gone after the loop.
    std::vector<std::string> goods;
    for (const auto& [good, offer] : stock(c.station, c.roll)) goods.emplace_back(good);
    EXPECT_EQ(goods, std::vector<std::string>(c.goods.begin(), c.goods.end())) << c.station << " at " << c.roll;
  }
}

struct PriceCase {
  std::string_view station;
  double roll;
  std::string_view good;
  int quantity;
  int low;
  int high;
};

// Each price is drawn over its range, the first of its bounds: queued at either end, it lands there.
TEST_F(NamedStationGoodsTest, PricesSpanTheirRanges) {
  const PriceCase cases[] = {
      {"Grasberg", 1, "gold", 5, 25, 25},        {"Grasberg", 1, "cobalt", 4, 50, 50},
      {"Grasberg", 60, "nickel", 5, 40, 50},     {"Jabba", 1, "cobalt", 5, 68, 81},
      {"Jabba", 50, "gold", 5, 61, 77},          {"Jabba", 70, "platinum", 5, 65, 79},
      {"Okun", 70, "lifter", 5, 61, 77},         {"Krak", 1, "platinum", 5, 65, 75},
      {"Krak", 1, "tritanium", 5, 45, 55},
      {"Kruk", 95, "gold", 5, 45, 55},           {"Krik", 95, "cobalt", 5, 55, 65},
  };
  for (const PriceCase& c : cases) {
    for (const int end : {c.low, c.high}) {
      host.rng().queueTestDraw(1, 100, c.roll);
      if (c.low != c.high) host.rng().queueTestDraw(c.low, c.high, end);
      CommsData record;
      stockNamedStation(env, record, c.station);
      const auto it = record.goods.find(c.good);
      ASSERT_NE(it, record.goods.end()) << c.station << " " << c.good;
      EXPECT_EQ(it->second.quantity, c.quantity) << c.station << " " << c.good;
      EXPECT_EQ(it->second.cost, end) << c.station << " " << c.good;
    }
  }
}

TEST_F(NamedStationGoodsTest, AGoodSetReplacesTheRecordsEntryAndTheOthersStay) {
  CommsData record;
  record.goods["gold"] = {1, 1};
  record.goods["food"] = {7, 1};
  host.rng().queueTestDraw(1, 100, 30);
  stockNamedStation(env, record, "Grasberg");
  EXPECT_EQ(record.goods["gold"], (GoodStock{5, 25}));
  EXPECT_EQ(record.goods["food"], (GoodStock{7, 1}));
}

TEST_F(NamedStationGoodsTest, TheFieldComesBeforeAMinersGoodsAndTheBeltsAfterABeltStationsGoods) {
  CommsData record;
  std::vector<std::size_t> goods_seen;
  const NamedStationTerrain terrain{.mining_field = [&] { goods_seen.push_back(record.goods.size()); },
                                    .belts = [&] { goods_seen.push_back(record.goods.size()); }};
  stockNamedStation(env, record, "Impala", terrain);
  record.goods.clear();
  host.rng().queueTestDraw(1, 100, 5);
  stockNamedStation(env, record, "Krak", terrain);
  EXPECT_EQ(goods_seen, (std::vector<std::size_t>{0, 3}));
  goods_seen.clear();
  stockNamedStation(env, record, "Jabba", terrain);
  EXPECT_TRUE(goods_seen.empty());
}

struct TradeCase {
  double roll;
  bool food;
  bool medicine;
  bool luxury;
};

TEST_F(NamedStationGoodsTest, TokraAndCavorDrawWhatTheyTakeInTrade) {
  const TradeCase cases[] = {
      {32.9, true, false, false}, {33, false, false, true}, {66, false, false, true}, {66.1, false, true, false}};
  for (const std::string_view name : {"Tokra", "Cavor"}) {
    for (const TradeCase& c : cases) {
      host.rng().queueTestDraw(1, 100, 50);
      host.rng().queueTestDraw(1, 100, c.roll);
      CommsData record;
      stockNamedStation(env, record, name);
      ASSERT_TRUE(record.trade) << name;
      EXPECT_EQ(*record.trade, (TradeGoods{c.food, c.medicine, c.luxury})) << name << " at " << c.roll;
    }
  }
}

// Where an arc of the belts starts, as seen from the station.
Vec2 startOf(const BeltArc& arc) { return arc.centre_offset + vectorFromAngle(arc.start, arc.radius); }

TEST_F(NamedStationGoodsTest, BothBeltsStartAtTheStationButKriksFirst) {
  for (const std::string_view name : {"Krak", "Kruk"}) {
    const BeltArcs belts = drawBeltArcs(env, name);
    for (const BeltArc& arc : {belts.first, belts.second}) {
      EXPECT_NEAR(startOf(arc).x, 0, 1e-6) << name;
      EXPECT_NEAR(startOf(arc).y, 0, 1e-6) << name;
    }
    EXPECT_GE(belts.spread, 4000);
    EXPECT_LE(belts.spread, 7000);
  }
  // Krik's first radius is drawn again from 30000 while its centre keeps the first radius, drawn
  // here at 10000: its start lies at least 20000 off the station.
  host.rng().queueTestDraw(0, 360, 90);
  host.rng().queueTestDraw(10000, 60000, 10000);
  const BeltArcs krik = drawBeltArcs(env, "Krik");
  EXPECT_GE(std::hypot(startOf(krik.first).x, startOf(krik.first).y), 20000 - 1e-6);
  EXPECT_NEAR(startOf(krik.second).x, 0, 1e-6);
  EXPECT_NEAR(startOf(krik.second).y, 0, 1e-6);
  EXPECT_GE(krik.spread, 5000);
  EXPECT_LE(krik.spread, 8000);
}

}  // namespace
}  // namespace tarnholm
