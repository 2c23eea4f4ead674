// The comms terms of the named stations, and the mission's own placement over its pool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

const CommsData& terms(Entity station) { return *station.get<CommsData>(); }

// A spare mining station: its placer, its call sign and global, the trade flag it always sets,
// its nickel price range and its minerals' price ranges by name.
struct SpareMine {
  Entity (Shoreline::*place)();
  const char* call_sign;
  Entity Shoreline::*handle;
  const char* always_trades;
  double nickel_lo, nickel_hi;
  double platinum_lo, platinum_hi, tritanium_lo, tritanium_hi, dilithium_lo, dilithium_hi, gold_lo, gold_hi;
};

const SpareMine kSpareMines[] = {
    {&Shoreline::placeKrak, "Krak", &Shoreline::stationKrak, "medicine", 20, 20, 70, 70, 50, 50, 52, 52, 50, 50},
    {&Shoreline::placeKruk, "Kruk", &Shoreline::stationKruk, "luxury", 25, 35, 65, 75, 45, 55, 45, 55, 45, 55},
};

bool tradesGood(const TradeGoods& trade, std::string_view good) {
  if (good == "food") return trade.food;
  if (good == "medicine") return trade.medicine;
  return trade.luxury;
}

TEST(ShorelineStationTerms, KrakAndKrukAreMiningStationsOfTheirOwnPlacers) {
  for (const SpareMine& mine : kSpareMines) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << mine.call_sign << " seed " << seed);
      ShorelineGame game({}, seed);
      Shoreline& s = game.scenario();
      s.psx = 900000;
      s.psy = 900000;
      s.stationFaction = "Independent";
      s.stationSize = "Small Station";
      const Entity station = (s.*mine.place)();
      EXPECT_EQ(station, s.*mine.handle);
      EXPECT_EQ(station.getCallSign(), mine.call_sign);
      EXPECT_EQ(station.getFaction(), "Independent");
      EXPECT_EQ(station.getTypeName(), "Small Station");
      EXPECT_EQ(station.getDescription(), "Mining station");
      EXPECT_EQ(*station.getPosition(), (Vec2{900000, 900000}));
      const CommsData& data = terms(station);
      EXPECT_TRUE(tradesGood(*data.trade, mine.always_trades));
      EXPECT_DOUBLE_EQ(data.reputation_cost_multipliers.at("neutral"), 3.0);
      ASSERT_TRUE(data.buy);
      EXPECT_EQ(data.buy->size(), 1u);
      const GoodStock& nickel = data.goods.at("nickel");
      EXPECT_EQ(nickel.quantity, 5);
      EXPECT_GE(nickel.cost, mine.nickel_lo);
      EXPECT_LE(nickel.cost, mine.nickel_hi);
      const struct {
        const char* name;
        double lo, hi;
      } minerals[] = {{"platinum", mine.platinum_lo, mine.platinum_hi},
                      {"tritanium", mine.tritanium_lo, mine.tritanium_hi},
                      {"dilithium", mine.dilithium_lo, mine.dilithium_hi},
                      {"gold", mine.gold_lo, mine.gold_hi}};
      EXPECT_GE(data.goods.size(), 2u) << "the mining roll adds at least one mineral";
      for (const auto& mineral : minerals) {
        const auto found = data.goods.find(mineral.name);
        if (found == data.goods.end()) continue;
        EXPECT_EQ(found->second.quantity, 5) << mineral.name;
        EXPECT_GE(found->second.cost, mineral.lo) << mineral.name;
        EXPECT_LE(found->second.cost, mineral.hi) << mineral.name;
      }
    }
  }
}

// Both spare mines draw their asteroid arms over Grap's ranges: outward and return radius from 10
// to 60 U and the spread from 4 to 7 U. A draw over other bounds would leave the chosen ones
// untaken. The arms lie about their two centres within the radius and the spread. The station's
// own rotation is the first draw from 0 to 360, the arms' axis the second.
TEST(ShorelineStationTerms, KrakAndKrukLayTheirArmsOverGrapsRanges) {
  for (const SpareMine& mine : kSpareMines) {
    SCOPED_TRACE(mine.call_sign);
    ShorelineGame game;
    Shoreline& s = game.scenario();
    s.psx = 900000;
    s.psy = 900000;
    s.stationFaction = "Independent";
    s.stationSize = "Small Station";
    const std::size_t before = game.all("Asteroid").size();
    Rng& rng = game.host().rng();
    rng.queueTestDraw(0, 360, 90);
    rng.queueTestDraw(0, 360, 0);
    rng.queueTestDraw(10000, 60000, 12000);
    rng.queueTestDraw(10000, 60000, 58000);
    rng.queueTestDraw(4000, 7000, 4000);
    (s.*mine.place)();
    EXPECT_EQ(rng.pendingTestDraws(), 0u);
    std::vector<Entity> asteroids = game.all("Asteroid");
    asteroids.erase(asteroids.begin(), asteroids.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_FALSE(asteroids.empty());
    const Vec2 outward{900000 + 12000, 900000};
    const Vec2 back{900000 - 58000, 900000};
    for (const Entity asteroid : asteroids) {
      const Vec2 at = *asteroid.getPosition();
      const double to_outward = std::hypot(at.x - outward.x, at.y - outward.y);
      const double to_back = std::hypot(at.x - back.x, at.y - back.y);
      const bool on_outward = to_outward >= 12000 - 4000 - 1e-6 && to_outward <= 12000 + 4000 + 1e-6;
      const bool on_back = to_back >= 58000 - 4000 - 1e-6 && to_back <= 58000 + 4000 + 1e-6;
      EXPECT_TRUE(on_outward || on_back) << at.x << " " << at.y;
    }
  }
}

TEST(ShorelineStationTerms, VaikenStocksAllFiveTypesAtEveryMurphy) {
  for (const char* murphy : {"Very Easy", "Normal", "Extreme"}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const ShorelineGame game({{"Murphy", murphy}}, seed);
      for (const auto& [type, stocked] : terms(game->stationVaiken).weapon_available) {
        EXPECT_TRUE(stocked) << murphy << " " << type;
      }
      EXPECT_EQ(terms(game->stationVaiken).weapon_available.size(), 5u);
    }
  }
}

TEST(ShorelineStationTerms, EveryPlacerGivesItsNeutralFactorAndNoStationBuysWhatItSells) {
  const struct {
    const char* station;
    double neutral;
  } factors[] = {{"Vaiken", 2.0},     {"Zefram", 2.0}, {"Brasseth", 2.0}, {"Muddville", 2.5},
                 {"California", 2.5}, {"Valero", 2.5}, {"Connor", 3.0},   {"Calvin", 3.0}};
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    ShorelineGame game({}, seed);
    for (const auto& c : factors) {
      const Entity station = game.session.findByCallSign(c.station);
      EXPECT_DOUBLE_EQ(terms(station).reputation_cost_multipliers.at("neutral"), c.neutral) << c.station;
    }
    for (const Entity station : game->stationList) {
      const CommsData& data = terms(station);
      EXPECT_TRUE(data.trade.has_value()) << station.getCallSign();
      if (!data.buy) continue;
      EXPECT_EQ(data.buy->size(), 1u) << station.getCallSign();
      for (const auto& [good, price] : *data.buy) {
        EXPECT_FALSE(data.goods.contains(good)) << station.getCallSign() << " sells and buys " << good;
        EXPECT_GE(price, 40);
        EXPECT_LE(price, 200);
      }
    }
  }
}

TEST(ShorelineStationTerms, PrefectNeverHoldsTwoLuxuryEntries) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    const ShorelineGame game({}, seed);
    const CommsData& data = terms(game->stationPrefect);
    const double luxury = data.goods.at("luxury").cost;
    const bool chose_luxury = luxury != 45;
    if (chose_luxury) {
      EXPECT_GE(luxury, 69) << seed;
      EXPECT_LE(luxury, 75) << seed;
    }
    EXPECT_EQ(data.goods.size(), chose_luxury ? 1u : 2u) << seed;
  }
}

TEST(ShorelineStationTerms, ConnorSellsEveryTypeToNeutralShipsAtItsOwnPrices) {
  const ShorelineGame game;
  const CommsData& data = terms(game->stationConnor);
  for (const char* type : {"Homing", "HVLI", "Mine", "Nuke", "EMP"}) EXPECT_EQ(data.weapons.at(type), "neutral") << type;
  EXPECT_GE(data.weapon_cost.at("Nuke"), 12);
  EXPECT_LE(data.weapon_cost.at("Nuke"), 18);
  EXPECT_TRUE(data.goods.size() == 1u);
}

TEST(ShorelineStationTerms, OutpostEightAndTheEnemyBasesShowNoDescription) {
  const ShorelineGame game;
  for (const Entity station : {game->stationOutpost8, game->stationGanalda, game->stationEmpok, game->stationTic}) {
    EXPECT_EQ(station.getDescription(), "") << station.getCallSign();
  }
  EXPECT_EQ(game->stationVaiken.getDescription(), "Ship building and maintenance facility");
}

TEST(ShorelinePlacement, APoolNameAskedForAgainLogsTheNotFoundLineAndPlacesNothing) {
  ShorelineGame game;
  const std::size_t stations = game.all("SpaceStation").size();
  EXPECT_FALSE(game->placeStation(0, 0, "Velmora"));
  EXPECT_TRUE(game.session.logged(
      "Name provided not found in groups or stations, nor is it an accepted specialized name, like Random, "
      "RandomHumanNeutral or RandomGenericSinister"));
  EXPECT_EQ(game.all("SpaceStation").size(), stations);
}

TEST(ShorelinePlacement, PicksByGroupNeverTakeASinisterRecordWithoutAName) {
  ShorelineGame game;
  auto& pool = *game->station_pool;
  for (const char* group : {"Science", "Pop Sci Fi", "Spec Sci Fi", "History", "Generic"}) pool[group].clear();
  EXPECT_FALSE(game->pickStation());
  const std::optional<Shoreline::Picked> sinister = game->pickStation("Sinister");
  ASSERT_TRUE(sinister);
  EXPECT_EQ(sinister->group, "Sinister");
  EXPECT_FALSE(game->placeStation(std::nullopt, 0, "Random"));
}

TEST(ShorelinePlacement, TheTradeWishOfTokraSetsExactlyOneFlag) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    const ShorelineGame game({}, seed);
    Entity tokra;
    for (const Entity station : game->defensive_station_list) {
      if (station.getCallSign() == "Tokra") tokra = station;
    }
    ASSERT_TRUE(tokra.isValid()) << seed;
    const TradeGoods trade = *terms(tokra).trade;
    EXPECT_EQ((trade.food ? 1 : 0) + (trade.medicine ? 1 : 0) + (trade.luxury ? 1 : 0), 1) << seed;
  }
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
