#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

// The docked interactive menu: information, dispatch office, restock.
constexpr std::size_t kRestockEntry = 2;

class OrdnanceRestock : public CommsLibraryTest {
 protected:
  /// A docked ship at a station that sells every type at these base prices.
  void dockAt(std::string_view faction, double homing_price, double nuke_price = 15) {
    configure([&](CommsConfig& config) { config.fixed_weapon_availability = true; });
    home = station(faction);
    CommsData& terms = record(home);
    terms.friendlyness = 90;
    terms.weapons = {{"Homing", "neutral"}, {"Nuke", "neutral"}, {"Mine", "neutral"}, {"EMP", "neutral"},
                     {"HVLI", "neutral"}};
    terms.weapon_cost = {{"Homing", homing_price}, {"Nuke", nuke_price}, {"Mine", 2}, {"EMP", 10}, {"HVLI", 2}};
    crew = ship();
    dock(crew, home);
  }
  /// Opens the ordnance list: restock, then the ordnance reply.
  void openOrdnance() {
    ASSERT_TRUE(game.hail(crew, home));
    chooseAt(crew, kRestockEntry);
    chooseAt(crew, 0);
    ASSERT_EQ(message(crew), "What type of ordnance do you need?");
  }
  /// The price in the label of the type at `index` of the ordnance list (Homing 0, Nuke 1 ...).
  std::string label(std::size_t index) { return replies(crew).at(index); }

  Entity home;
  Entity crew;
};

TEST_F(OrdnanceRestock, ThePriceIsTheBaseTimesTheMultiplierOfTheStandingRoundedUp) {
  struct Case {
    std::string_view faction;
    double homing_base;
    int held;  // of a capacity of 4, so that the standing's share loads one missile
    int homing;
    std::string_view nuke;
  };
  const Case cases[] = {{"Diver Uvud", 2, 3, 2, "(15 rep each)"},
                        {"Independent", 2, 1, 6, "(45 rep each)"},
                        {"Diver Uvud", 2.5, 3, 3, "(15 rep each)"},
                        {"Independent", 2.5, 1, 8, "(45 rep each)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faction << " " << c.homing_base);
    dockAt(c.faction, c.homing_base);
    openOrdnance();
    EXPECT_TRUE(label(0).ends_with(format("(%d rep each)", c.homing))) << label(0);
    EXPECT_TRUE(label(1).ends_with(c.nuke)) << label(1);
    EXPECT_EQ(replies(crew).size(), 6U);  // five types and "Back"
    // The purchase charges the price that the list shows.
    crew.setWeaponStorageMax("Homing", 4).setWeaponStorage("Homing", c.held);
    chooseAt(crew, 0);
    EXPECT_EQ(crew.getWeaponStorage("Homing"), c.held + 1);
    EXPECT_EQ(crew.getReputationPoints(), 1000 - c.homing);
  }
}

TEST_F(OrdnanceRestock, AStationOnTheDiscountListSellsAtTheFixedPrice) {
  struct Case {
    std::string_view type;
    std::optional<std::vector<Entity>> PlayerShipFields::*discount;
    std::size_t row;  // in the ordnance list
    int price;
  };
  const Case cases[] = {{"Homing", &PlayerShipFields::homing_discount, 0, 1},
                        {"Nuke", &PlayerShipFields::nuke_discount, 1, 5},
                        {"Mine", &PlayerShipFields::mine_discount, 2, 1},
                        {"EMP", &PlayerShipFields::emp_discount, 3, 5},
                        {"HVLI", &PlayerShipFields::hvli_discount, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    dockAt("Independent", 2);
    fields(crew).*c.discount = std::vector<Entity>{station(), home};
    openOrdnance();
    // The other types keep the station's own prices, three times the base for a neutral ship.
    std::vector<int> prices{6, 45, 6, 30, 6};
    prices[c.row] = c.price;
    for (std::size_t i = 0; i < prices.size(); ++i) {
      EXPECT_TRUE(label(i).ends_with(format("(%d rep each)", prices[i]))) << label(i);
    }
    // A neutral ship fills half its magazine, at the discount price each.
    crew.setWeaponStorageMax(c.type, 5).setWeaponStorage(c.type, 0).setReputationPoints(100);
    chooseAt(crew, c.row);
    EXPECT_EQ(crew.getWeaponStorage(c.type), 2);
    EXPECT_EQ(crew.getReputationPoints(), 100 - 2 * c.price);
  }
}

TEST_F(OrdnanceRestock, TooFewPointsOfferTheLoadsTheyPayFor) {
  dockAt("Diver Uvud", 5);
  crew.setWeaponStorage("Homing", crew.getWeaponStorageMax("Homing") - 4).setReputationPoints(12.7);
  openOrdnance();
  firstPhrasing(4);
  chooseAt(crew, 0);
  EXPECT_EQ(message(crew), "You can't afford as many Homings as I'd like to provide to you");
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"Get 1 (1 x 5 = 5 reputation)", "Get 2 (2 x 5 = 10 reputation)",
                                                     "Back"}));
  // The partial load sells even after undocking.
  undock(crew);
  choose(crew, "Get 2 (2 x 5 = 10 reputation)");
  EXPECT_EQ(crew.getWeaponStorage("Homing"), crew.getWeaponStorageMax("Homing") - 2);
  EXPECT_NEAR(*crew.getReputationPoints(), 2.7, 1e-9);
  EXPECT_EQ(message(crew).find('\n') != std::string::npos, true) << message(crew);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(OrdnanceRestock, PointsOfExactlyTheFullCostGetThePartialOffer) {
  dockAt("Diver Uvud", 5);
  crew.setWeaponStorage("Homing", crew.getWeaponStorageMax("Homing") - 2).setReputationPoints(10);
  openOrdnance();
  chooseAt(crew, 0);
  EXPECT_EQ(replies(crew), (std::vector<std::string>{"Get 1 (1 x 5 = 5 reputation)", "Get 2 (2 x 5 = 10 reputation)",
                                                     "Back"}));
  crew.setReputationPoints(5);
  openOrdnance();
  firstPhrasing(6);
  chooseAt(crew, 0);
  EXPECT_EQ(message(crew), "Insufficient reputation");
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
}

TEST_F(OrdnanceRestock, ATypeChosenAfterUndockingKeepsToTheStayDockedPage) {
  dockAt("Diver Uvud", 2);
  crew.setWeaponStorage("Homing", 0);
  openOrdnance();
  undock(crew);
  firstPhrasing(4);
  chooseAt(crew, 0);
  EXPECT_EQ(message(crew), "You need to stay docked for that action.");
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_EQ(crew.getWeaponStorage("Homing"), 0);
}

TEST_F(OrdnanceRestock, ANeutralShipFillsHalfItsMagazine) {
  dockAt("Independent", 1);
  const int capacity = crew.getWeaponStorageMax("Homing");
  crew.setWeaponStorage("Homing", capacity / 2);
  openOrdnance();
  chooseAt(crew, 0);
  EXPECT_EQ(replies(crew), std::vector<std::string>{"Back"});
  EXPECT_EQ(crew.getWeaponStorage("Homing"), capacity / 2);

  crew.setWeaponStorage("Homing", 0);
  openOrdnance();
  chooseAt(crew, 0);
  EXPECT_EQ(crew.getWeaponStorage("Homing"), capacity / 2);
  EXPECT_NE(message(crew).find('\n'), std::string::npos) << "the part-way message has two lines";
}

TEST_F(OrdnanceRestock, TheLoadIsTheStandingsShareOfTheCapacityRoundedDown) {
  struct Case {
    std::string_view faction;
    int capacity;
    int held;
    int after;
  };
  const Case cases[] = {{"Independent", 5, 0, 2}, {"Independent", 5, 1, 2}, {"Independent", 7, 2, 3},
                        {"Diver Uvud", 5, 0, 5},  {"Diver Uvud", 7, 2, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.faction << " " << c.held << " of " << c.capacity);
    dockAt(c.faction, 1);
    crew.setWeaponStorageMax("Homing", c.capacity).setWeaponStorage("Homing", c.held);
    openOrdnance();
    chooseAt(crew, 0);
    EXPECT_EQ(crew.getWeaponStorage("Homing"), c.after);
  }
  // Two of five is already the neutral share: nothing to load.
  dockAt("Independent", 1);
  crew.setWeaponStorageMax("Homing", 5).setWeaponStorage("Homing", 2);
  openOrdnance();
  firstPhrasing(4);
  chooseAt(crew, 0);
  EXPECT_EQ(message(crew), "Sorry, sir, but you are as fully stocked as I can allow.");
  EXPECT_EQ(crew.getWeaponStorage("Homing"), 2);
}

TEST_F(OrdnanceRestock, StandingRefusesAFriendsOnlyType) {
  dockAt("Independent", 2);
  record(home).weapons["Nuke"] = "friend";
  openOrdnance();
  firstPhrasing(4);
  chooseAt(crew, 1);
  EXPECT_EQ(message(crew), "We do not deal in weapons of mass destruction.");
  EXPECT_TRUE(replies(crew).empty());
}

TEST_F(OrdnanceRestock, AShipWithoutMissilesGetsOnlyTheQuestion) {
  home = station();
  crew = ship("Striker");
  dock(crew, home);
  ASSERT_TRUE(game.hail(crew, home));
  chooseAt(crew, kRestockEntry);
  EXPECT_TRUE(replies(crew).empty());
  EXPECT_FALSE(message(crew).empty());
}

}  // namespace
}  // namespace tarnholm
