// The race's station dialogue: prices by the station's terms and the ship's standing, the Timer's
// distance to the start, orders, upgrade answers, goods, contracts and upgrade exchanges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/comms_data.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/race_game.h"

namespace tarnholm::testing_race {
namespace {

class RaceComms : public ::testing::Test {
 protected:
  void SetUp() override {
    ship = registeredShip(game, "Atlantis");
    firstTick(game);
    ship.addReputationPoints(500);
  }
  Entity timer() { return *game->stationTimer; }
  Entity station(std::string_view name) { return game->stationByName.at(std::string(name)); }
  /// A station of the pool that is neutral to the ship.
  Entity neutralStation() { return station("Brasseth"); }

  RaceGame game;
  Entity ship;
};

TEST_F(RaceComms, TheTimerSellsAtTheDefaultPricesToAFriend) {
  ASSERT_TRUE(game.session.dockAt(ship, timer()));
  game.talk(ship, timer(), {"I need ordnance restocked"});
  const std::vector<std::string> replies = game.session.replies(ship);
  EXPECT_NE(std::find(replies.begin(), replies.end(), "Homing (2 rep each)"), replies.end()) << ::testing::PrintToString(replies);
  EXPECT_NE(std::find(replies.begin(), replies.end(), "Nuke (15 rep each)"), replies.end()) << ::testing::PrintToString(replies);
}

struct PriceCase {
  double neutral;
  int homing;
};

TEST_F(RaceComms, ANeutralShipPaysTheStationsNeutralFactorRoundedUp) {
  for (const PriceCase one : {PriceCase{3.0, 6}, PriceCase{2.0, 4}, PriceCase{2.5, 5}}) {
    const Entity seller = neutralStation();
    seller.getOrCreate<CommsData>()->reputation_cost_multipliers["neutral"] = one.neutral;
    game.talk(ship, seller);
    game.session.closeComms(ship);
    EXPECT_EQ(game->getWeaponCost(ship, seller, "Homing"), one.homing) << one.neutral;
  }
}

TEST_F(RaceComms, ANeutralShipIsRefusedNukesAndFilledToHalfItsCapacity) {
  const Entity seller = neutralStation();
  ASSERT_TRUE(game.session.dockAt(ship, seller));
  game.talk(ship, seller);
  game.session.closeComms(ship);
  const std::string nuke = "Nuke (" + std::to_string(game->getWeaponCost(ship, seller, "Nuke")) + " rep each)";
  EXPECT_EQ(game.talk(ship, seller, {"I need ordnance restocked", nuke}),
            "We do not deal in weapons of mass destruction.");
  ship.setWeaponStorage("Homing", 0);
  const double before = *ship.getReputationPoints();
  const int cost = game->getWeaponCost(ship, seller, "Homing");
  game.talk(ship, seller, {"I need ordnance restocked", "Homing (" + std::to_string(cost) + " rep each)"});
  const int half = ship.getWeaponStorageMax("Homing") / 2;
  EXPECT_EQ(ship.getWeaponStorage("Homing"), half);
  EXPECT_EQ(*ship.getReputationPoints(), before - cost * half);
}

struct DistanceCase {
  double units;
  const char* says;
};

TEST_F(RaceComms, OnlyTheTimerTellsTheDistanceToTheStart) {
  const DistanceCase cases[] = {
      {4.9, "you're 4.9 units away, close enough to qualify"},
      {5.0, "you're 5.0 units away, not close enough to qualify"},
      {1.0, "you're 1.0 unit away, close enough"},
  };
  for (const DistanceCase& one : cases) {
    ship.setPosition(game->racePoint1x + one.units * 1000, game->racePoint1y);
    const std::string page = game.talk(ship, timer(), {"I need information", "How far am I from the race start point?"});
    EXPECT_NE(page.find(one.says), std::string::npos) << page;
    game.session.closeComms(ship);
  }
  game.talk(ship, neutralStation(), {"I need information"});
  const std::vector<std::string> replies = game.session.replies(ship);
  EXPECT_EQ(std::find(replies.begin(), replies.end(), "How far am I from the race start point?"), replies.end());
}

TEST_F(RaceComms, OrdersTellTheSecondsLeftAndUpgradeStationsAnswerTheirOffer) {
  const std::string orders = game.talk(ship, timer(), {"What are my current orders?"});
  EXPECT_EQ(orders.rfind("Start race on time at waypoint 1\nRace Length: ", 0), 0u) << orders;
  EXPECT_NE(orders.find(" Seconds remain until start of race"), std::string::npos) << orders;
  game.session.closeComms(ship);
  EXPECT_EQ(game.talk(ship, station("Zefram"), {"I need information", "Do you upgrade spaceships?"}),
            "We can upgrade your jump drive maximum range for nanites or robotic goods");
  game.session.closeComms(ship);
  EXPECT_EQ(game.talk(ship, station("Valero"), {"I need information", "Do you upgrade spaceships?"}),
            "We don't upgrade spaceships");
}

TEST_F(RaceComms, AGoodBoughtFillsASlotAndPaysTheUpgradeAtItsStation) {
  const Entity seller = station("Nefatha");
  seller.getOrCreate<CommsData>()->goods[game->energyComponent] = {2, 10};
  ASSERT_TRUE(game.session.dockAt(ship, seller));
  const int free = *game->fieldsOf(ship).cargo;
  const std::string good = game->energyComponent;
  game.talk(ship, seller, {"Buy, sell, trade", "Buy a " + good + " for 10 reputation"});
  EXPECT_EQ(game.page(ship), "One " + good + " purchased");
  EXPECT_EQ(*game->fieldsOf(ship).cargo, free - 1);
  game.session.closeComms(ship);
  const double energy = ship.getMaxEnergy();
  EXPECT_EQ(game.talk(ship, seller, {"Provide " + good + " for 25 percent energy capacity upgrade"}),
            "You now have upgraded energy capacity");
  EXPECT_DOUBLE_EQ(ship.getMaxEnergy(), energy * 1.25);
  EXPECT_EQ(*game->fieldsOf(ship).cargo, free);
}

TEST_F(RaceComms, TheExtraTubeKeepsTheTubesTheShipHas) {
  const Entity seller = game->tubeStation;
  (*game->fieldsOf(ship).goods)[game->tubeComponent] = 1;
  ship.setWeaponTubeExclusiveFor(0, "Nuke");
  const int tubes = ship.getWeaponTubeCount();
  const int homing = ship.getWeaponStorageMax("Homing");
  ASSERT_TRUE(game.session.dockAt(ship, seller));
  EXPECT_EQ(game.talk(ship, seller, {"Provide " + game->tubeComponent + " for additional homing missile tube"}),
            "You now have an additional homing missile tube");
  EXPECT_EQ(ship.getWeaponTubeCount(), tubes + 1);
  EXPECT_EQ(ship.getWeaponStorageMax("Homing"), homing + 2);
  const auto& list = ship.get<MissileTubes>()->tubes;
  EXPECT_TRUE(list.front().allow_nuke);
  EXPECT_FALSE(list.front().allow_homing);
  EXPECT_TRUE(list.back().allow_homing);
  EXPECT_FALSE(list.back().allow_nuke);
}

TEST_F(RaceComms, AnAsteroidContractEndsInAGoodWithoutReputation) {
  // Zefram sells its warp at 140, which the ship's 505 points would pay; make it dearer.
  const Entity seller = station("Zefram");
  seller.getOrCreate<CommsData>()->goods["nanites"] = {0, 1000};
  const Entity rock = game->Asteroid().setPosition(seller.getPosition()->x + 3000, seller.getPosition()->y);
  ASSERT_TRUE(game.session.dockAt(ship, seller));
  const std::string offer = game.talk(ship, seller, {"Buy, sell, trade", "Can I get goods without spending reputation?"});
  EXPECT_EQ(offer.rfind("We could give you nanites if you removed the asteroid at bearing ", 0), 0u) << offer;
  EXPECT_NE(offer.find(", distance 3.0u for us."), std::string::npos) << offer;
  game.choose(ship, {"Agree to remove the asteroid"});
  ASSERT_EQ(game->fieldsOf(ship).asteroid_contract.size(), 1u);
  game.session.closeComms(ship);
  EXPECT_EQ(game.talk(ship, seller, {"Buy, sell, trade", "Where's the asteroid you want us to remove?"}).rfind("Bearing ", 0), 0u);
  game.session.closeComms(ship);
  rock.destroy();
  const int free = *game->fieldsOf(ship).cargo;
  EXPECT_EQ(game.talk(ship, seller, {"Buy, sell, trade", "Accept nanites for removing asteroid"}), "One nanites obtained");
  EXPECT_TRUE(game->fieldsOf(ship).asteroid_contract.empty());
  EXPECT_EQ(game->carried(ship, "nanites"), 1);
  EXPECT_EQ(*game->fieldsOf(ship).cargo, free - 1);
  EXPECT_EQ(seller.get<CommsData>()->goods.at("nanites").quantity, 0);
}

TEST_F(RaceComms, AFriendlyCartographerListsTheUpgradeStationsAndANeutralOneTheNeutralStations) {
  const std::string friendly = game.talk(ship, station("Zefram"), {"I need information"});
  game.session.closeComms(ship);
  ASSERT_TRUE(game.session.dockAt(ship, station("Zefram")));
  const std::string upgrades = game.talk(ship, station("Zefram"), {"Visit cartography office"});
  EXPECT_NE(upgrades.find("Station:Zefram Upgrade:jump drive"), std::string::npos) << upgrades;
  EXPECT_NE(upgrades.find("Station:Nefatha Upgrade:energy capacity"), std::string::npos) << upgrades;
  game.session.closeComms(ship);
  ASSERT_TRUE(game.session.dockAt(ship, station("Valero")));
  const std::string neutrals = game.talk(ship, station("Valero"), {"Visit cartography office"});
  EXPECT_NE(neutrals.find("list of neutral station locations"), std::string::npos) << neutrals;
  EXPECT_EQ(neutrals.find(" Zefram"), std::string::npos) << neutrals;
  EXPECT_NE(neutrals.find(" Valero: "), std::string::npos) << neutrals;
  EXPECT_FALSE(friendly.empty());
}

}  // namespace
}  // namespace tarnholm::testing_race
