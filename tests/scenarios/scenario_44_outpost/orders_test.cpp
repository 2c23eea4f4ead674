// The orders page, docked and undocked: the outpost's stations, the errands and the saboteur's
// progress; and the rest of the undocked information menu.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

TEST(OutpostOrders, WithOneOutpostStationLeftTheOrdersNameItAlone) {
  OutpostGame game;
  const Entity hq = game->station_regional_hq;
  terms(hq, 50);
  for (const Entity station : game->inner_circle) {
    if (station != hq) station.destroy();
  }
  const Entity ship = dockedShip(game, hq);
  const std::string page = game.talk(ship, hq, {"I need information", "What are my current orders?"});
  EXPECT_EQ(page, "Survive. Protect the outpost which consists of the following station: " + hq.getCallSign() + " (" +
                      hq.getFaction().value_or("") + ").\n");
}

TEST(OutpostOrders, ErrandsAndThePlanAreListedUnderTheirHeadings) {
  OutpostGame game;
  const Entity hq = game->station_regional_hq;
  terms(hq, 50);
  const Entity ship = dockedShip(game, hq);
  const Entity lonely = lonelyStation(game, "Diver Uvud");
  game->fieldsOf(ship).transport_mission = outpost::TransportMission{lonely, "Lonely", 30, "Ada Quill"};
  std::string page = game.talk(ship, hq, {"I need information", "What are my current orders?"});
  EXPECT_TRUE(page.ends_with("\n\nOptional:\nTransport Ada Quill to Diver Uvud station Lonely in " +
                             lonely.getSectorName()))
      << page;
  game->fieldsOf(ship).transport_mission.reset();
  game->fieldsOf(ship).saboteur_instructions = true;
  page = game.talk(ship, hq, {"I need information", "What are my current orders?"});
  EXPECT_TRUE(page.ends_with(".\n\nPlant saboteur on freighter")) << page;
}

TEST(OutpostUndockedInformation, WhereAmIIsOfferedOnlyBeyondTheRingsMeanDistance) {
  OutpostGame game;
  const Entity hq = game->station_regional_hq;
  terms(hq, 50);
  const Vec2 at = *hq.getPosition();
  const double ring = game->average_station_circle_distance;
  const Entity ship = readyShip(game, at.x, at.y + ring - 1000);
  game.talk(ship, hq, {"I need information"});
  EXPECT_FALSE(game.offers(ship, "Where am I?"));
  ship.setPosition(at.x, at.y + ring + 1000);
  game.talk(ship, hq, {"I need information", "Where am I?"});
  EXPECT_EQ(game.page(ship), "Based on triangulation and signal strength, our communications software says you're on "
                             "a bearing of 180.0 from us at a distance of " +
                                 std::to_string(static_cast<int>((ring + 1000) / 100) / 10) + "." +
                                 std::to_string(static_cast<int>((ring + 1000) / 100) % 10) + " units");
}

TEST(OutpostUndockedInformation, ARingStationIsAskedForHelpOnce) {
  OutpostGame game;
  Entity friendly;
  for (const Entity station : game->circle_stations) {
    if (station.isValid() && station.isFriendly(game->station_regional_hq)) friendly = station;
  }
  if (!friendly.isValid()) GTEST_SKIP() << "no friendly ring station in this world";
  terms(friendly, 50);
  const Vec2 at = *friendly.getPosition();
  const Entity ship = readyShip(game, at.x + 8000, at.y);
  game.talk(ship, friendly, {"I need information", "Could you help defend our stations with some ships?"});
  EXPECT_EQ(game.page(ship), "We are also experiencing attacks. However, we will do what we can to help.");
  EXPECT_TRUE(friendly.getOrCreate<outpost::StationFields>()->help_requested);
  game.talk(ship, friendly, {"I need information"});
  EXPECT_FALSE(game.offers(ship, "Could you help defend our stations with some ships?"));
}

TEST(OutpostUndockedInformation, TheFailureReasonDrawnFirstIsKeptDockedAndUndocked) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  terms(station, 50);
  station.setRepairDocked(false);
  const Entity ship = readyShip(game, -500000, -492000);
  game.talk(ship, station, {"I need information", "Station services (ordnance restock, repair, upgrade)",
                            "Docking services status", "Primary services"});
  const std::string undocked = game.page(ship);
  const std::string reason = *station.getOrCreate<outpost::StationFields>()->repair_fail_reason;
  EXPECT_NE(undocked.find("\n" + reason + "\n"), std::string::npos) << undocked;
  ASSERT_TRUE(game.session.dockAt(ship, station));
  const std::string docked = game.talk(
      ship, station, {"Station services (restock ordnance, upgrades, repairs)", "Docking services status"});
  EXPECT_NE(docked.find("\n" + reason + "\n"), std::string::npos) << docked;
}

}  // namespace
}  // namespace tarnholm::testing_outpost
