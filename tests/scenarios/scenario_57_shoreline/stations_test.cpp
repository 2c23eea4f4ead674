// The comms terms of the named stations, and the mission's own placement over its pool.
#include <gtest/gtest.h>

#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

const CommsData& terms(Entity station) { return *station.get<CommsData>(); }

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
