#include "libs/mission_kit/freighters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "host/rng.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class FreightersTest : public testing::Test, protected testing_kit::KitWorld {};

TEST_F(FreightersTest, KindsAndSizesOfEveryDrive) {
  std::set<int> freighter_sizes;
  std::set<int> jump_sizes;
  for (int i = 0; i < 400; ++i) {
    const Freighter f = randomTransportType(env, {});
    const std::string type = f.ship.getTypeName().value_or("");
    (type.find("Jump Freighter") != std::string::npos ? jump_sizes : freighter_sizes).insert(f.size);
    EXPECT_TRUE(type.ends_with(std::to_string(f.size))) << type;
  }
  EXPECT_EQ(freighter_sizes, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(jump_sizes, (std::set<int>{3, 4, 5}));
}

TEST_F(FreightersTest, EachMissionsKindDrawsComeFromItsGeneratorsInItsOrder) {
  // A draw queued on the wrong generator or range is never taken, and the name then differs.
  struct Draw {
    bool script;
    double a;
    double b;
    double value;
  };
  const struct Case {
    const char* rule;
    FreighterKindDef def;
    std::vector<Draw> draws;
    std::string_view type_name;
    int size;
  } cases[] = {
      {"a roll just below",
       {},
       {{true, 1, 5, 2}, {false, 1, 100, 29.9}, {false, 3, 5, 4}},
       "Goods Jump Freighter 4",
       4},
      {"a roll at the mark", {}, {{true, 1, 5, 2}, {false, 1, 100, 30}, {false, 1, 5, 2}}, "Goods Freighter 2", 2},
      {"the kind from the host",
       {.kind_from_host = true},
       {{false, 1, 5, 4}, {false, 1, 100, 50}, {false, 1, 5, 1}},
       "Equipment Freighter 1",
       1},
      {"a whole roll below",
       {.whole_jump_roll = true},
       {{true, 1, 5, 5}, {false, 1, 100, 29}, {false, 3, 5, 3}},
       "Fuel Jump Freighter 3",
       3},
      {"a whole roll at the mark",
       {.whole_jump_roll = true},
       {{true, 1, 5, 5}, {false, 1, 100, 30}, {false, 1, 5, 5}},
       "Fuel Freighter 5",
       5},
      {"below a lower mark", {.jump_below = 15}, {{true, 1, 5, 3}, {false, 1, 100, 14.9}, {false, 3, 5, 5}},
       "Garbage Jump Freighter 5", 5},
      {"at a lower mark", {.jump_below = 15}, {{true, 1, 5, 3}, {false, 1, 100, 15}, {false, 1, 5, 3}},
       "Garbage Freighter 3", 3},
      {"a plain one drawn first, kept",
       {.kind_from_host = true, .plain_drawn_first = true},
       {{false, 1, 5, 1}, {false, 1, 5, 5}, {false, 1, 100, 40}},
       "Personnel Freighter 5",
       5},
      {"a plain one drawn first, drawn again",
       {.kind_from_host = true, .plain_drawn_first = true},
       {{false, 1, 5, 1}, {false, 1, 5, 5}, {false, 1, 100, 20}, {false, 1, 5, 5}, {false, 3, 5, 3}},
       "Fuel Jump Freighter 3",
       3},
  };
  for (const Case& c : cases) {
    for (const Draw& d : c.draws) (d.script ? host.scriptRng() : host.rng()).queueTestDraw(d.a, d.b, d.value);
    const FreighterKind kind = drawFreighterKind(env, c.def);
    EXPECT_EQ(kind.type_name, c.type_name) << c.rule;
    EXPECT_EQ(kind.size, c.size) << c.rule;
  }
}

bool hasJumpDrive(const Freighter& freighter) {
  return freighter.ship.getTypeName().value_or("").find("Jump Freighter") != std::string::npos;
}

// The missions' two rules for a transport's jump roll.
constexpr FreighterKindDef kWholeRoll{.whole_jump_roll = true};
constexpr FreighterKindDef kRealRoll{};

TEST_F(FreightersTest, ATransportsJumpRollIsTheOneItsMissionNames) {
  const struct Case {
    const char* rule;
    FreighterKindDef def;
    double roll;
    bool jump;
  } cases[] = {
      {"a whole roll below the mark", kWholeRoll, 29, true},
      {"a whole roll at the mark", kWholeRoll, 30, false},
      {"a real roll just below the mark", kRealRoll, 29.9, true},
      {"a real roll at the mark", kRealRoll, 30, false},
  };
  for (const Case& c : cases) {
    host.rng().queueTestDraw(1, 100, c.roll);
    EXPECT_EQ(hasJumpDrive(randomTransportType(env, {}, c.def)), c.jump) << c.rule;
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U) << c.rule;
  }
}

TEST_F(FreightersTest, ATransportsJumpDriveFollowsTheGeneratorsWholeOrRealRoll) {
  // A whole and a real roll made of the same draw often fall on different sides of 30; the
  // transport's drive must follow the one its mission names.
  for (const FreighterKindDef& def : {kWholeRoll, kRealRoll}) {
    int told_apart = 0;
    for (int i = 0; i < 400; ++i) {
      Rng whole = host.rng();
      Rng real = host.rng();
      const bool whole_jump = whole.irandom(1, 100) < 30;
      const bool real_jump = real.random(1, 100) < 30;
      if (whole_jump != real_jump) ++told_apart;
      EXPECT_EQ(hasJumpDrive(randomTransportType(env, {}, def)), def.whole_jump_roll ? whole_jump : real_jump)
          << def.whole_jump_roll << " " << i;
    }
    EXPECT_GT(told_apart, 20) << def.whole_jump_roll;
  }
}

TEST_F(FreightersTest, GoodsAndEquipmentFreightersCarryThreeGoodsOthersOne) {
  const std::vector<std::string> goods = {"gold", "food", "medicine", "luxury", "nickel", "tritanium"};
  struct Case {
    std::string_view template_name;
    std::size_t goods;
  };
  for (const Case c : {Case{"Goods Freighter 3", 3}, Case{"Equipment Jump Freighter 4", 3}, Case{"Fuel Freighter 2", 1},
                       Case{"Adder MK5", 1}}) {
    const Entity ship = env.CpuShip().setTemplate(c.template_name);
    CommsData record;
    goodsOnShip(env, ship, record, goods, 50);
    EXPECT_EQ(record.goods.size(), c.goods) << c.template_name;
    for (const auto& [good, stock] : record.goods) {
      EXPECT_EQ(stock.quantity, 1);
      EXPECT_GE(stock.cost, 20);
      EXPECT_LE(stock.cost, 80);
    }
  }
}

TEST_F(FreightersTest, TooFewGoodsToChooseFromStopsWithALine) {
  const Entity ship = env.CpuShip().setTemplate("Goods Freighter 3");
  CommsData record;
  goodsOnShip(env, ship, record, {"gold", "food"}, 50);
  EXPECT_EQ(record.goods.size(), 2u);
  const std::vector<std::string>& log = host.log().lines();
  EXPECT_NE(std::ranges::find(log, "repeated too many times when setting up goods for freighter"), log.end());
}

TEST_F(FreightersTest, AMissionMayStockSeveralUnitsOfAGoodAndNameItsOwnLogLine) {
  const std::vector<std::string> goods = {"gold", "food"};
  std::set<int> units;
  for (int i = 0; i < 60; ++i) {
    const Entity ship = env.CpuShip().setTemplate("Fuel Freighter 2");
    CommsData record;
    goodsOnShip(env, ship, record, goods, 50, {.most_units = 3});
    for (const auto& [good, stock] : record.goods) units.insert(stock.quantity);
  }
  EXPECT_EQ(units, (std::set<int>{1, 2, 3}));
  const Entity goods_ship = env.CpuShip().setTemplate("Goods Freighter 3");
  CommsData record;
  goodsOnShip(env, goods_ship, record, goods, 50, {.most_units = 3, .overflow_line = "no third good"});
  const std::vector<std::string>& log = host.log().lines();
  EXPECT_NE(std::ranges::find(log, "no third good"), log.end());
  EXPECT_EQ(std::ranges::find(log, "repeated too many times when setting up goods for freighter"), log.end());
}

TEST_F(FreightersTest, PricesAreWholeOnlyWhenTheMissionSaysSo) {
  for (const bool whole : {false, true}) {
    bool fractions = false;
    for (int i = 0; i < 20; ++i) {
      CommsData record;
      goodsOnShip(env, env.CpuShip().setTemplate("Fuel Freighter 2"), record, {"gold"}, 50, {.whole_costs = whole});
      const double cost = record.goods.at("gold").cost;
      EXPECT_GE(cost, 20);
      EXPECT_LE(cost, 80);
      fractions = fractions || cost != std::floor(cost);
    }
    EXPECT_EQ(fractions, !whole) << whole;
  }
}

TEST_F(FreightersTest, TrafficSendsRestedFreightersOnAndDropsLostOnes) {
  std::vector<Entity> stations = {env.SpaceStation().setTemplate("Small Station").setPosition(0, 0),
                                  env.SpaceStation().setTemplate("Small Station").setPosition(20000, 0)};
  std::vector<Entity> freighters = {env.CpuShip().setTemplate("Goods Freighter 1").setPosition(5000, 0)};
  EXPECT_TRUE(maintainTransports(env, freighters, {&stations}));
  const std::optional<double> due = freighters[0].get<TransportFields>()->dock_time;
  ASSERT_TRUE(due);
  EXPECT_GE(*due, 5);
  EXPECT_LE(*due, 30);
  while (host.game().time() <= *due) host.tick(0.5);
  EXPECT_TRUE(maintainTransports(env, freighters, {&stations}));
  EXPECT_FALSE(freighters[0].get<TransportFields>()->dock_time) << "sent on";
  stations[1].destroy();
  freighters.push_back(env.CpuShip().setTemplate("Goods Freighter 1"));
  freighters[0].destroy();
  EXPECT_FALSE(maintainTransports(env, freighters, {&stations}));
  EXPECT_EQ(freighters.size(), 1u);
}

// The draws go on past a station that is gone or hostile to the freighter, up to the limit; past
// it the log says so and the last station drawn is the one.
TEST_F(FreightersTest, ATransportTargetIsAStandingStationThatIsNoEnemy) {
  const Entity freighter = env.CpuShip().setTemplate("Goods Freighter 1").setFaction("Diver Uvud");
  std::vector<Entity> stations = {env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud"),
                                  env.SpaceStation().setTemplate("Small Station").setFaction("Radadir"),
                                  env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud")};
  stations[2].destroy();
  ASSERT_TRUE(freighter.isEnemy(stations[1]));
  const struct {
    const char* what;
    std::vector<int> draws;
    int limit;
    std::size_t picked;
    bool logged;
  } cases[] = {
      {"the first draw stands", {1}, 2, 0, false},
      {"past a gone and a hostile one", {3, 2, 1}, 2, 0, false},
      {"the limit reached", {3, 2, 3}, 2, 2, true},
      {"no repeat allowed", {2}, 0, 1, true},
  };
  for (const auto& c : cases) {
    for (const int draw : c.draws) host.scriptRng().queueTestDraw(1, 3, draw);
    const std::size_t lines = host.log().lines().size();
    EXPECT_EQ(pickTransportTarget(env, stations, freighter, c.limit), stations[c.picked]) << c.what;
    EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U) << c.what;
    EXPECT_EQ(host.log().lines().size() > lines, c.logged) << c.what;
    if (c.logged) {
      EXPECT_EQ(host.log().lines().back(), "repeated too many times when picking a transport target") << c.what;
    }
  }
  EXPECT_EQ(pickTransportTarget(env, {}, freighter, 2), std::nullopt);
}

}  // namespace
}  // namespace tarnholm
