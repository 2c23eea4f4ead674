// Passenger and cargo errands: an offer taken and delivered, the half pay when the destination
// is destroyed, and cargo loaded before its origin is lost.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

using outpost::CargoMission;
using outpost::TransportMission;

TEST(OutpostMissions, APassengerWhoseDestinationIsDestroyedPaysHalfAtTheNextDock) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  terms(station, 50);
  const Entity lost = lonelyStation(game, "Diver Uvud", -520000, -500000);
  lost.setCallSign("Gone");
  const Entity ship = dockedShip(game, station);
  ship.setReputationPoints(0);
  game->fieldsOf(ship).transport_mission = TransportMission{lost, "Gone", 40, "Ada Quill"};
  lost.destroy();
  game.talk(ship, station);
  EXPECT_EQ(game.logEntriesReading(ship, "Ada Quill disembarks at Lonely because Gone has been destroyed. You receive "
                                         "20 reputation for your efforts"),
            1);
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 20);
  EXPECT_FALSE(game->fieldsOf(ship).transport_mission);
  const auto& residents = station.getOrCreate<outpost::StationFields>()->residents;
  ASSERT_TRUE(residents);
  game.talk(ship, station);
  EXPECT_EQ(game.logEntriesStartingWith(ship, "Ada Quill disembarks"), 1);
}

TEST(OutpostMissions, LoadedCargoIgnoresTheLossOfItsOrigin) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  terms(station, 50);
  const Entity origin = lonelyStation(game, "Diver Uvud", -520000, -500000);
  const Entity home = lonelyStation(game, "Diver Uvud", -540000, -500000);
  const Entity ship = dockedShip(game, station);
  game->fieldsOf(ship).cargo_mission = CargoMission{origin, "Origin", home, "Home", 40, "Bo Reed", true};
  origin.destroy();
  game.talk(ship, station);
  ASSERT_TRUE(game->fieldsOf(ship).cargo_mission);
  EXPECT_TRUE(game->fieldsOf(ship).cargo_mission->loaded);
  EXPECT_EQ(game.logEntriesStartingWith(ship, "Automated systems"), 0);
  ASSERT_TRUE(game.session.dockAt(ship, home));
  ship.setReputationPoints(0);
  game.talk(ship, home, {"Deliver cargo to Bo Reed on " + home.getCallSign()});
  EXPECT_EQ(game.page(ship), "Bo Reed thanks you for retrieving the cargo");
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 40);
}

TEST(OutpostMissions, AnOutpostStationOffersAPassengerWhoIsDeliveredForTheReward) {
  OutpostGame game;
  const Entity hq = game->station_regional_hq;
  terms(hq, 50);
  const Entity ship = dockedShip(game, hq);
  ship.setReputationPoints(0);
  game.talk(ship, hq, {"Transport Passenger"});
  const std::optional<std::string> agree = replyStarting(game, ship, "Agree to transport ");
  ASSERT_TRUE(agree) << game.page(ship);
  ASSERT_TRUE(game.choose(ship, {*agree}));
  const auto passenger = game->fieldsOf(ship).transport_mission;
  ASSERT_TRUE(passenger);
  EXPECT_FALSE(hq.getOrCreate<outpost::StationFields>()->transport_mission);
  ASSERT_TRUE(game.session.dockAt(ship, passenger->destination));
  terms(passenger->destination, 50);
  game.talk(ship, passenger->destination,
            {"Deliver " + passenger->character + " to " + passenger->destination.getCallSign()});
  EXPECT_EQ(game.page(ship), passenger->character + " disembarks at " + passenger->destination.getCallSign() +
                                 " and thanks you");
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), passenger->reward);
}

TEST(OutpostMissions, AnOfferTakenByAnotherShipChangesNothingForTheSecond) {
  OutpostGame game;
  const Entity hq = game->station_regional_hq;
  terms(hq, 50);
  const Entity first = dockedShip(game, hq);
  const Entity second = dockedShip(game, hq);
  game.talk(first, hq, {"Transport Passenger"});
  game.talk(second, hq, {"Transport Passenger"});
  const std::optional<std::string> agree = replyStarting(game, first, "Agree to transport ");
  ASSERT_TRUE(agree);
  ASSERT_TRUE(game.choose(first, {*agree}));
  ASSERT_TRUE(game.choose(second, {*agree}));
  EXPECT_EQ(game.page(second), "That offer is no longer on the message board.");
  EXPECT_FALSE(game->fieldsOf(second).transport_mission);
  EXPECT_TRUE(game->fieldsOf(first).transport_mission);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
