// The local delivery contracts: accepting and fulfilling them, the vengeance waves, the harassment
// of a destination, the posting of the long range contract, and the GM's two skips.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

using scavenger::ContractEntry;

// The game with the contracts begun, as the end of the harassment leaves it.
struct ContractGame : ScavengerGame {
  ContractGame(std::initializer_list<ScenarioSettings::value_type> settings = {}) : ScavengerGame(settings) {
    scenario().plot1 = nullptr;
  }
  Entity station(std::size_t index) { return scenario().independent_station[index]; }
  /// The page the reply of the station's contract entry shows, chosen while docked.
  std::string choose(std::size_t index, const std::string& key) {
    const Entity at = station(index);
    const ContractEntry entry = ZavareDuzaverod::stationFieldsOf(at).contract.at(key);
    at.setCommsFunction([this, entry](Entity, Entity) { (scenario().*entry.func)(); });
    return talk(scenario().player, at);
  }
  std::string good(std::size_t index) { return *ZavareDuzaverod::stationFieldsOf(station(index)).characterGood; }
};

TEST(ScavengerContracts, FulfillingTheFirstWithFiveAboardKeepsTwoAndRaisesTheHullByHalf) {
  ContractGame game;
  const Entity p = game->player;
  auto& fields = ZavareDuzaverod::fieldsOf(p);
  fields.goods[game.good(1)] = 5;
  fields.cargo = 0;
  const double hull = p.getHullMax();
  p.setHull(hull / 2);
  const double reputation = p.getReputationPoints().value_or(0);
  const std::string page = game.choose(1, "one_to_two");
  EXPECT_EQ(page, "Thanks for the " + game.good(1) + ", " + p.getCallSign() + ". We increased your hull strength by 50%");
  EXPECT_EQ(fields.goods[game.good(1)], 2);
  EXPECT_EQ(fields.cargo, 3);
  EXPECT_DOUBLE_EQ(p.getHullMax(), hull * 1.5);
  EXPECT_DOUBLE_EQ(p.getHull(), hull * 1.5);
  EXPECT_EQ(p.getReputationPoints(), reputation + 50);
  EXPECT_TRUE(ZavareDuzaverod::stationFieldsOf(game.station(1)).contract.at("one_to_two").fulfilled);
}

TEST(ScavengerContracts, AcceptingNeedsTheCargoSpaceAndLoadsTheGoods) {
  const struct {
    std::size_t origin;
    const char* key;
    int free;
    bool loads;
  } cases[] = {{0, "one_to_two", 2, false}, {0, "one_to_two", 3, true}, {1, "two_to_three", 1, false},
               {1, "two_to_three", 2, true}};
  for (const auto& c : cases) {
    ContractGame game;
    auto& fields = ZavareDuzaverod::fieldsOf(game->player);
    fields.cargo = c.free;
    const std::string page = game.choose(c.origin, c.key);
    const Entity destination = game.station(c.origin + 1);
    const int units = c.origin == 0 ? 3 : 2;
    EXPECT_EQ(ZavareDuzaverod::stationFieldsOf(game.station(c.origin)).contract.at(c.key).accepted, c.loads);
    EXPECT_EQ(fields.goods[game.good(c.origin + 1)], c.loads ? units : 0) << page;
    EXPECT_EQ(game->contract_station, c.loads ? std::vector<Entity>{destination} : std::vector<Entity>{});
    if (!c.loads) {
      EXPECT_EQ(page, "Your available cargo space, " + std::to_string(c.free) +
                          ", is insufficient for this contract. You need at least " + std::to_string(units));
    }
  }
}

TEST(ScavengerContracts, VengeanceWavesComeEveryIntervalByMurphy) {
  const struct {
    const char* murphy;
    double interval;
  } cases[] = {{"Easy", 600}, {"Normal", 550}, {"Hard", 450}};
  for (const auto& c : cases) {
    ContractGame game({{"Murphy", c.murphy}});
    game->plot2 = &ZavareDuzaverod::contractTarget;
    const std::size_t before = game.shipsOf("Dizede").size();
    game.session.step();
    EXPECT_EQ(game->dizede_vengance_danger, 2);
    ASSERT_TRUE(game->dizede_vengance_fleet_time);
    EXPECT_NEAR(*game->dizede_vengance_fleet_time - game.session.time(), c.interval, 1e-9) << c.murphy;
    EXPECT_GE(game.shipsOf("Dizede").size(), before + 5);
    game.passTime(c.interval - 0.1);
    game.session.step();
    EXPECT_TRUE(game->dizede_vengance_fleet_time) << c.murphy;
    game.passTime(0.2);
    game.session.step();
    game.session.step();
    EXPECT_EQ(game->dizede_vengance_danger, 2.5) << c.murphy;
  }
}

TEST(ScavengerContracts, ADestinationLostWithItsContractUnderWayLoses) {
  ContractGame game;
  game->plot2 = &ZavareDuzaverod::contractTarget;
  game.choose(0, "one_to_two");
  game.station(1).destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game.session.messages().back(), "A contract destination station was destroyed");
}

// Every entry settled after the jump drive: the posting comes on the next tick, after the second
// captain's log; without a settled entry it waits for the delay.
TEST(ScavengerContracts, TheLongRangeContractIsPostedOnceTheEntriesAreSettled) {
  ContractGame game;
  game->plot2 = &ZavareDuzaverod::contractTarget;
  game->jumpDriveUpgrade(game->player);
  EXPECT_NEAR(*game->transition_contract_delay - game.session.time(), 350, 1e-9);
  game.session.step();
  EXPECT_FALSE(game->transition_contract_message);
  EXPECT_EQ(ZavareDuzaverod::fieldsOf(game->player).captain_log, 2);
  for (const Entity station : game->independent_station) {
    for (auto& [key, entry] : ZavareDuzaverod::stationFieldsOf(station).contract) {
      entry.accepted = true;
      entry.fulfilled = true;
    }
  }
  game.session.step();
  EXPECT_TRUE(game->transition_contract_message);
  EXPECT_EQ(game.lastLogEntry(game->player),
            "A rare long range contract has been posted at station " + game->first_station.getCallSign());
}

TEST(ScavengerContracts, TheFirstStationLostWhenThePostingIsDueEndsInMourning) {
  ContractGame game;
  game->plot2 = &ZavareDuzaverod::contractTarget;
  game->jumpDriveUpgrade(game->player);
  game->first_station.destroy();
  game.passTime(351);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game.session.messages().back(),
            "Mourning over the loss of the station has halted all business\nThe mission is over");
}

TEST(ScavengerContracts, BothSkipsActFullyEachTimeTheyArePressed) {
  ContractGame game;
  const Entity p = game->player;
  const double damage = p.getBeamWeaponDamage(0);
  for (int press = 1; press <= 2; ++press) {
    // The harassment back in its slot, and the page built anew to show its skip.
    game->plot1 = &ZavareDuzaverod::dizedeHarassment;
    game->missionSelection();
    ASSERT_TRUE(game.session.pressGM("Skip Harassment")) << press;
    EXPECT_EQ(game.gmMessage(), "Harassment skipped");
    EXPECT_EQ(game->plot1, nullptr);
    EXPECT_EQ(game->plot2, &ZavareDuzaverod::contractTarget);
    EXPECT_DOUBLE_EQ(p.getBeamWeaponDamage(0), damage + 3 * press);
    EXPECT_EQ(p.getReputationPoints(), 20 + 200 * press);
  }
  EXPECT_TRUE(p.hasJumpDrive());
  EXPECT_EQ(p.getImpulseMaxSpeed().forward, 90);
  EXPECT_EQ(p.getWeaponTubeCount(), 2);
  const double hull = p.getHullMax();
  int mounts = 1;
  while (p.getBeamWeaponRange(mounts) >= 1) ++mounts;
  for (int press = 1; press <= 2; ++press) {
    ASSERT_TRUE(game.session.pressGM("Skip Local Contracts")) << press;
    EXPECT_EQ(game.gmMessage(), "Local contracts skipped");
    EXPECT_EQ(game->plot2, nullptr);
    EXPECT_TRUE(game->transition_contract_message);
    EXPECT_DOUBLE_EQ(p.getHullMax(), hull * std::pow(1.5, press));
    EXPECT_EQ(p.getBeamWeaponRange(mounts + press - 1), 1200) << press;
    game->plot2 = &ZavareDuzaverod::contractTarget;
    game->missionSelection();
  }
}

// A station without a good of the kind gets one, in a quantity and at a price drawn over the
// whole of their ranges, each a whole number.
TEST(ScavengerContracts, AStationWithoutTheKindOfGoodGetsOneInStockAtAPriceOfItsRange) {
  const struct {
    const char* kind;
    int lowest_cost;
    int highest_cost;
  } cases[] = {{"mineral", 25, 60}, {"component", 50, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ContractGame game;
    std::set<int> quantities;
    std::set<double> costs;
    for (int n = 0; n < 400; ++n) {
      const Entity station = game->SpaceStation().setTemplate("Small Station").setFaction("Independent");
      station.setPosition(-100000 - 1000.0 * n, 100000);
      const std::optional<std::string> good = std::string_view(c.kind) == "mineral"
                                                  ? std::optional(game->stationMineralGood(station))
                                                  : game->stationComponentGood(station, std::nullopt);
      ASSERT_TRUE(good);
      const auto& goods = station.get<CommsData>()->goods;
      ASSERT_EQ(goods.size(), 1U);
      ASSERT_TRUE(goods.contains(*good));
      quantities.insert(goods.at(*good).quantity);
      costs.insert(goods.at(*good).cost);
    }
    EXPECT_EQ(quantities, (std::set<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(*costs.begin(), c.lowest_cost);
    EXPECT_EQ(*costs.rbegin(), c.highest_cost);
    for (const double cost : costs) EXPECT_EQ(cost, std::floor(cost));
  }
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
