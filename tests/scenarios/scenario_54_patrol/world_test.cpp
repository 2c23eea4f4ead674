// The patrol's start: stations, terrain, anchors, placement refusals and the player set-up.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

constexpr std::array<std::string_view, 51> kStationOrder{
    "Velmora",  "Utopia Planitia", "Tesquith", "Bethesda", "Quellan",   "Calvin",   "Zefram",      "Pirevane",
    "Shree",    "Veloquan",        "Soong",    "Starnet",  "Anderson",  "Spot",     "Stavenhall",  "Evondos",
    "Ebberlin", "Ripley",          "Okun",     "Prada",    "Sorrendal", "Panduit",  "Research-19", "Grasberg",
    "Impala",   "Cyrus",           "Ilvatra",  "Yarrowen", "O'Brien",   "Gessamir", "Jabba",       "Driscanth",
    "Nexus-6",  "Fessaline",       "Kavrenne", "Owen",     "Danrick",   "Barclay",  "Erickson",    "Abernoss",
    "Skandar",  "Tokra",           "Rubis",    "Olympus",  "Ysolder",   "Garvessa", "Krik",        "Krak",
    "Kruk",     "Chatuchak",       "Zolvanne"};

TEST(PatrolWorld, StandsAsBuiltForEverySeed) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    PatrolGame game({}, seed);
    const PatrolDuty& s = game.scenario();
    ASSERT_EQ(s.stationList.size(), kStationOrder.size());
    for (std::size_t i = 0; i < kStationOrder.size(); ++i) EXPECT_EQ(s.stationList[i].getCallSign(), kStationOrder[i]);
    ASSERT_EQ(s.patrolStationList.size(), 3u);
    EXPECT_EQ(s.patrolStationList[1].getCallSign(), "Utopia Planitia");
    EXPECT_EQ(game.all("Nebula").size(), 62u);
    const std::vector<Entity> artifacts = game.all("Artifact");
    ASSERT_EQ(artifacts.size(), 2u);
    for (const Entity anchor : artifacts) EXPECT_FALSE(anchor.get<Pickup>()) << "pickable at start";
    // Exactly one of the two mines adds luxury 5 at 70.
    const auto luxury = [](Entity station) {
      const auto& goods = station.get<CommsData>()->goods;
      const auto found = goods.find("luxury");
      return found != goods.end() && found->second == GoodStock{5, 70};
    };
    EXPECT_NE(luxury(s.stationNamed("Grasberg")), luxury(s.stationNamed("Impala"))) << "seed " << seed;
    const Entity neb_a = s.nebA;
    EXPECT_DOUBLE_EQ(neb_a.getPosition()->x, (s.velmorax + s.tesquithx) / 2);
    EXPECT_NE(s.neb1, s.neb2);
  }
}

// The world's one roll gives Tokra its trade; its pool row adds none, so no seed gives two.
TEST(PatrolWorld, TokraTradesExactlyOneGoodForEverySeed) {
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    PatrolGame game({}, seed);
    const TradeGoods& trade = *game.scenario().stationNamed("Tokra").get<CommsData>()->trade;
    EXPECT_EQ(int{trade.food} + int{trade.medicine} + int{trade.luxury}, 1) << "seed " << seed;
  }
}

TEST(PatrolWorld, PlacementServesOnlyRowsLeftInThePool) {
  PatrolGame game;
  const std::size_t stations = game.all("SpaceStation").size();
  struct Case {
    std::optional<std::string_view> name;
    std::string_view log;
  };
  for (const Case& c : {Case{"Utopia Planitia", "Name provided not found in groups or stations"},
                        Case{"Science", "Select random from group not yet implemented"},
                        Case{"Sinister", "Select random from group not yet implemented"},
                        Case{"Random", "Select random across all groups not yet implemented"},
                        Case{std::nullopt, "Select random in group priority order not yet implemented"}}) {
    EXPECT_FALSE(game->placeStation(0, 0, c.name, "Independent", "Small Station"));
    EXPECT_EQ(game.session.log().back(), c.log);
  }
  EXPECT_EQ(game.all("SpaceStation").size(), stations);
  EXPECT_FALSE(game->placeStation(std::nullopt, 0, "Brasseth"));
  EXPECT_TRUE(game->station_pool.at("Science").contains("Brasseth"));
  const std::optional<Entity> placed = game->placeStation(0, 0, "Brasseth", "Independent", "small station");
  ASSERT_TRUE(placed);
  EXPECT_FALSE(game->station_pool.at("Science").contains("Brasseth"));
}

TEST(PatrolWorld, SetPlayersActsOncePerShip) {
  PatrolGame game;
  const double after_one = *game.player.getReputationPoints();
  const std::string name = game.player.getCallSign();
  game->setPlayers();
  game->setPlayers();
  EXPECT_EQ(*game.player.getReputationPoints(), after_one);
  EXPECT_EQ(game.player.getCallSign(), name);
  const Entity second = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  EXPECT_EQ(*game.player.getReputationPoints(), after_one + 244);
  EXPECT_NE(second.getCallSign(), name);
  EXPECT_EQ(game->fieldsOf(second).shipScore, 52);
  EXPECT_EQ(game->playerPower(), 104);
}

TEST(PatrolWorld, CallSignsRefillTheirPoolsAndWrapTheirNumber) {
  PatrolGame game;
  std::set<std::string> names;
  for (int i = 0; i < 102; ++i) {
    const std::string sign = game->generateCallSign(std::nullopt, "Radadir");
    names.insert(sign.substr(0, sign.find_first_of("0123456789")));
  }
  EXPECT_EQ(names.size(), 102u);
  EXPECT_TRUE(game->radadir_names->empty());
  game->generateCallSign(std::nullopt, "Radadir");
  EXPECT_EQ(game->radadir_names->size(), 101u);
  game->suffix_index = 999;
  EXPECT_EQ(game->generateCallSign(std::nullopt, "Vedodoza").back(), '1');
  EXPECT_EQ(game->suffix_index, 1);
  const std::string letter = game->generateCallSign(std::nullopt, "Diver Uvud");
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(letter[0])) &&
              std::isdigit(static_cast<unsigned char>(letter[1])))
      << letter;
}

TEST(PatrolWorld, EachNewShipsReputationFallsWithMurphy) {
  const struct {
    const char* murphy;
    double points;
  } cases[] = {{"Easy", 247}, {"Normal", 244}, {"Hard", 238}};
  for (const auto& c : cases) {
    PatrolGame game({{"Murphy", c.murphy}});
    const double after_one = *game.player.getReputationPoints();
    game.session.spawnPlayerShip("Atlantis");
    game.session.step();
    EXPECT_EQ(*game.player.getReputationPoints(), after_one + c.points) << c.murphy;
  }
}

}  // namespace
}  // namespace tarnholm
