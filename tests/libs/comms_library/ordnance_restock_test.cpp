#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    comms().fixed_weapon_availability = true;
    home = station(faction);
    CommsData& terms = record(home);
    terms.friendlyness = 90;
    terms.weapons = {{"Homing", "neutral"}, {"Nuke", "neutral"}};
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

TEST_F(OrdnanceRestock, ThePriceIsTheBaseTimesTheMultiplierOfTheStanding) {
  struct Case {
    std::string_view faction;
    std::string_view homing;
    std::string_view nuke;
  };
  const Case cases[] = {{"Diver Uvud", "(2 rep each)", "(15 rep each)"},
                        {"Independent", "(6 rep each)", "(45 rep each)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faction);
    dockAt(c.faction, 2);
    openOrdnance();
    EXPECT_TRUE(label(0).ends_with(c.homing)) << label(0);
    EXPECT_TRUE(label(1).ends_with(c.nuke)) << label(1);
    EXPECT_EQ(replies(crew).size(), 6U);  // five types and "Back"
  }
}

TEST_F(OrdnanceRestock, AStationOnTheDiscountListSellsNukesForFive) {
  dockAt("Independent", 2);
  fields(crew).nuke_discount = std::vector<Entity>{station(), home};
  openOrdnance();
  EXPECT_TRUE(label(1).ends_with("(5 rep each)")) << label(1);
  crew.setWeaponStorage("Nuke", 0).setReputationPoints(100);
  chooseAt(crew, 1);
  // A neutral ship fills half its magazine, at 5 each.
  const int loaded = crew.getWeaponStorageMax("Nuke") / 2;
  ASSERT_GT(loaded, 0);
  EXPECT_EQ(crew.getWeaponStorage("Nuke"), loaded);
  EXPECT_EQ(crew.getReputationPoints(), 100 - 5 * loaded);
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
