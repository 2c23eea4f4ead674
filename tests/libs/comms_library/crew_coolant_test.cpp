#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

// The docked interactive menu with enhancements and without repairs: information, dispatch
// office, restock, enhance.
constexpr std::size_t kRestockEntry = 2;
constexpr std::size_t kEnhanceEntry = 3;

class CrewAndCoolant : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) {
      config.add_repair_crew = true;
      config.add_coolant = true;
      config.stations_improve_ships = true;
      config.fixed_weapon_availability = true;
    });
    home = station(90);
    crew = ship();
    dock(crew, home);
  }
  /// The replies of the restock page, or of the enhancement page, after a fresh hail.
  std::vector<std::string> openPage(std::size_t entry) {
    EXPECT_TRUE(game.hail(crew, home));
    chooseAt(crew, entry);
    return replies(crew);
  }
  /// A station stock of three crew members at these prices.
  void stockCrew(int friendly, int stranger, int excess) {
    CommsData& data = record(home);
    data.available_repair_crew = 3;
    data.available_repair_crew_cost_friendly = friendly;
    data.available_repair_crew_cost_neutral = friendly + 50;
    data.available_repair_crew_stranger = stranger;
    data.available_repair_crew_excess = excess;
  }
  /// Whether a reply of the open page names the price.
  bool offersFor(int price) const {
    for (const std::string& caption : replies(crew)) {
      if (caption.find(std::to_string(price) + " reputation") != std::string::npos) return true;
    }
    return false;
  }

  Entity home;
  Entity crew;
};

TEST_F(CrewAndCoolant, TheStockIsRolledOnceAndSharedByBothPages) {
  nextDraw(0, 5, 3);  // crew
  nextDraw(0, 5, 2);  // coolant, in pairs
  const std::vector<std::string> restock = openPage(kRestockEntry);
  EXPECT_EQ(record(home).available_repair_crew, 3);
  EXPECT_EQ(record(home).coolant_inventory, 4);
  const std::vector<std::string> enhance = openPage(kEnhanceEntry);
  EXPECT_EQ(record(home).available_repair_crew, 3);
  EXPECT_EQ(record(home).coolant_inventory, 4);
  // The ordnance reply, then crew and coolant; the enhancement page has them first, then "Back".
  EXPECT_EQ(restock.size(), 3U);
  ASSERT_EQ(enhance.size(), 3U);
  EXPECT_EQ(enhance.back(), "Back");
}

TEST_F(CrewAndCoolant, AStationWithoutStockNeverOffersIt) {
  nextDraw(0, 5, 0);
  nextDraw(0, 5, 0);
  EXPECT_EQ(openPage(kEnhanceEntry), std::vector<std::string>{"Back"});
  EXPECT_EQ(openPage(kEnhanceEntry), std::vector<std::string>{"Back"});
}

TEST_F(CrewAndCoolant, StrangersPayAFeeUpToTheVeryFriendlyThreshold) {
  struct Case {
    double friendliness;
    int price;
  };
  const Case cases[] = {{66, 65}, {66.5, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendliness);
    record(home).friendlyness = c.friendliness;
    record(home).crew_available_delay.reset();
    stockCrew(40, 25, 30);
    fields(crew).maxRepairCrew = crew.getRepairCrewCount() + 1;
    openPage(kRestockEntry);
    chooseAt(crew, 1);
    EXPECT_TRUE(offersFor(c.price)) << message(crew);
  }
}

TEST_F(CrewAndCoolant, ACrewLostBeforeTheFirstOfferIsTheFullCrew) {
  crew.setRepairCrewCount(6);
  crew.setRepairCrewCount(4);
  stockCrew(40, 25, 30);
  record(home).friendlyness = 90;
  openPage(kRestockEntry);
  chooseAt(crew, 1);
  EXPECT_EQ(fields(crew).maxRepairCrew, 4);
  EXPECT_TRUE(offersFor(70)) << "a full crew pays the excess fee";

  const std::string hire = replies(crew).front();
  crew.setReputationPoints(100);
  choose(crew, hire);
  EXPECT_EQ(crew.getRepairCrewCount(), 5);
  EXPECT_EQ(crew.getReputationPoints(), 30);
  EXPECT_EQ(record(home).available_repair_crew, 2);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(CrewAndCoolant, AnOpenedOfferHoldsTheNextBackForEveryShip) {
  stockCrew(40, 25, 30);
  openPage(kRestockEntry);
  chooseAt(crew, 1);
  ASSERT_EQ(replies(crew).size(), 2U);
  const double hold_back = *record(home).crew_available_delay - game.time();
  EXPECT_GE(hold_back, 90);
  EXPECT_LE(hold_back, 300);

  const Entity other = ship("Atlantis", 0, -1000);
  dock(other, home);
  ASSERT_TRUE(game.hail(other, home));
  chooseAt(other, kRestockEntry);
  chooseAt(other, 1);
  const std::string wait = message(other);
  EXPECT_NE(wait.find(" seconds"), std::string::npos) << wait;
  EXPECT_NE(wait.find("  "), std::string::npos) << "the reason's own blank, then the number's";
  EXPECT_EQ(replies(other), std::vector<std::string>{"Back"});

  // The same reason on every visit until a hire.
  ASSERT_TRUE(game.hail(other, home));
  chooseAt(other, kRestockEntry);
  chooseAt(other, 1);
  EXPECT_EQ(message(other).substr(0, 20), wait.substr(0, 20));

  game.run(hold_back + 1);
  ASSERT_TRUE(game.hail(other, home));
  chooseAt(other, kRestockEntry);
  chooseAt(other, 1);
  EXPECT_EQ(replies(other).size(), 2U) << message(other);
}

TEST_F(CrewAndCoolant, CoolantComesInPairsAndAfterTheFirstCarriesTheExcessFee) {
  CommsData& data = record(home);
  data.coolant_inventory = 4;
  data.coolant_inventory_cost_friendly = 30;
  data.coolant_inventory_cost_neutral = 60;
  data.coolant_inventory_cost_stranger = 20;
  data.coolant_inventory_cost_excess = 25;
  crew.setMaxCoolant(5);
  // Recorded at the first offer: a ship with its normal coolant pays the fee at once.
  const std::vector<std::string> restock = openPage(kRestockEntry);
  EXPECT_EQ(fields(crew).initialCoolant, 5);
  choose(crew, restock.back());
  EXPECT_TRUE(offersFor(55)) << message(crew);
  choose(crew, replies(crew).front());
  EXPECT_EQ(crew.getMaxCoolant(), 7);
  EXPECT_EQ(record(home).coolant_inventory, 2);
}

TEST_F(CrewAndCoolant, AHireAfterUndockingChangesNothing) {
  stockCrew(40, 25, 30);
  openPage(kRestockEntry);
  chooseAt(crew, 1);
  const int count = crew.getRepairCrewCount();
  undock(crew);
  firstPhrasing(4);
  choose(crew, replies(crew).front());
  EXPECT_EQ(message(crew), "You need to stay docked for that action.");
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_EQ(crew.getRepairCrewCount(), count);
  EXPECT_EQ(record(home).available_repair_crew, 3);
}

}  // namespace
}  // namespace tarnholm
