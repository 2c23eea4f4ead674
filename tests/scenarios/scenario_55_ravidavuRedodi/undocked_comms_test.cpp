// The undocked station page: greetings, information, enemies, goods and their whereabouts, the
// orders' minutes and the GM's diagnostic page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using ravidavu::StationFields;

constexpr double kFarX = -900000;
constexpr double kFarY = 900000;

// A station of the faction far from the map, answering with the mission's dialogue.
Entity lonelyStation(RavidavuGame& game, std::string_view faction, double dx = 0) {
  RavidavuRedodi& s = game.scenario();
  const Entity station = s.SpaceStation().setTemplate("Small Station").setFaction(faction);
  station.setPosition(kFarX + dx, kFarY);
  station.setCommsScript("").setCommsFunction([&s](Entity source, Entity target) { s.commsStation(source, target); });
  return station;
}

// A crew ship 10000 off the station.
Entity shipOff(RavidavuGame& game, Entity station) {
  const Entity ship = shipAt(game, "Atlantis", station.getPosition()->x, station.getPosition()->y + 10000);
  ship.setFaction("Diver Uvud");
  return ship;
}

TEST(RavidavuUndockedComms, ANeutralStationOnlyInformsAndSeesNothing) {
  RavidavuGame game;
  const Entity station = lonelyStation(game, "Independent");
  const Entity ship = shipOff(game, station);
  ship.setReputationPoints(10);
  EXPECT_EQ(game.talk(ship, station), "Greetings.\nIf you want to do business, please dock with us first.");
  EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"I need information"});
  EXPECT_EQ(game.talk(ship, station, {"I need information", "See any enemies in your area?"}), "Not really");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 11);
}

TEST(RavidavuUndockedComms, AskingAboutEnemiesPaysEveryTime) {
  RavidavuGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  const Entity ship = shipOff(game, station);
  ship.setReputationPoints(0);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(game.talk(ship, station, {"I need information", "See any enemies in your area?"}), "No enemies within 30U");
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), n);
  }
  const Entity raider = game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir");
  raider.setPosition(kFarX + 29000, kFarY).orderIdle();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(game.talk(ship, station, {"I need information", "See any enemies in your area?"}),
              "Yes, we see one enemy within 30U");
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 3 + 2 * n);
  }
  const Entity second = game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir");
  second.setPosition(kFarX - 25000, kFarY).orderIdle();
  EXPECT_EQ(game.talk(ship, station, {"I need information", "See any enemies in your area?"}),
            "Yes, we see 2 enemies within 30U");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 11);
}

TEST(RavidavuUndockedComms, AFriendlyStationOffersOrdersAndHelp) {
  RavidavuGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  const Entity ship = shipOff(game, station);
  EXPECT_EQ(game.talk(ship, station), "Good day, officer.\nIf you need supplies, please dock with us first.");
  const std::vector<std::string> replies = game.session.replies(ship);
  ASSERT_EQ(replies.size(), 4U);
  EXPECT_EQ(replies[1], "What are my current orders?");
  EXPECT_TRUE(replies[2].starts_with("Can you send a supply drop? ("));
  EXPECT_TRUE(replies[3].starts_with("Please send reinforcements! ("));
  EXPECT_EQ(game.talk(ship, station, {replies[2]}), "You need to set a waypoint before you can request backup.");

  game->playWithTimeLimit = true;
  game->gameTimeLimit = 59;
  game->primaryOrders = "Protect home";
  EXPECT_EQ(game.talk(ship, station, {"What are my current orders?"}), "Protect home\n\n   0 Minutes remain in game");
}

TEST(RavidavuUndockedComms, TheOrdnancePageCountsTheStockedKinds) {
  struct Case {
    std::vector<bool> flags;  // Nuke, EMP, Homing, Mine, HVLI
    std::string_view page;
  };
  for (const Case& c : {Case{{false, false, false, false, false}, "We have no ordnance available for restock"},
                        Case{{false, false, true, false, false},
                             "We have the following type of ordnance available for restock:\n   Homing"},
                        Case{{true, false, false, true, true},
                             "We have the following types of ordnance available for restock:\n   Nuke\n   Mine\n   HVLI"}}) {
    RavidavuGame game;
    const Entity station = lonelyStation(game, "Independent");
    StationFields& fields = *station.getOrCreate<StationFields>();
    fields.nukeAvail = c.flags[0];
    fields.empAvail = c.flags[1];
    fields.homeAvail = c.flags[2];
    fields.mineAvail = c.flags[3];
    fields.hvliAvail = c.flags[4];
    const Entity ship = shipOff(game, station);
    EXPECT_EQ(game.talk(ship, station, {"I need information", "What ordnance do you have available for restock?"}),
              c.page);
  }
}

TEST(RavidavuUndockedComms, OneGoodInStockShowsThemAll) {
  RavidavuGame game;
  const Entity station = lonelyStation(game, "Independent");
  CommsData& record = *station.getOrCreate<CommsData>();
  record.goods = {{"gold", GoodStock{0, 50}}};
  const Entity ship = shipOff(game, station);
  game.talk(ship, station, {"I need information"});
  const std::vector<std::string> none = game.session.replies(ship);
  EXPECT_EQ(std::ranges::count(none, "What goods do you have available for sale or trade?"), 0);
  record.goods["optic"] = GoodStock{3, 12};
  EXPECT_EQ(game.talk(ship, station, {"I need information", "What goods do you have available for sale or trade?"}),
            "Station " + station.getCallSign() +
                ":\nGoods or components available: quantity, cost in reputation\n             gold:  0,  50\n"
                "            optic:  3,  12");
}

TEST(RavidavuUndockedComms, GoodsKnowledgeIsHeardOnceAndKept) {
  RavidavuGame game;
  const Entity station = lonelyStation(game, "Independent");
  const Entity ship = shipOff(game, station);
  const std::string first = game.talk(ship, station, {"I need information", "Where can I find particular goods?"});
  const std::vector<std::string> replies = game.session.replies(ship);
  ASSERT_FALSE(replies.empty());
  EXPECT_TRUE(first.starts_with("Friendly stations often have food or medicine or both."));
  const auto& knowledge = *station.get<StationFields>()->goodsKnowledge;
  EXPECT_LE(knowledge.size(), 10U);
  for (const Entity other : game->stationList) other.destroy();
  EXPECT_EQ(game.talk(ship, station, {"I need information", "Where can I find particular goods?"}), first);
  EXPECT_EQ(game.session.replies(ship), replies);
  if (knowledge.empty()) return;
  const GoodsRumour& rumour = knowledge.front();
  EXPECT_EQ(game.talk(ship, station, {"I need information", "Where can I find particular goods?", rumour.good}),
            "Station " + rumour.station + " in sector " + rumour.sector + " has " + rumour.good + " for " +
                std::to_string(static_cast<int>(rumour.cost)) + " reputation");
}

TEST(RavidavuUndockedComms, TheUndockedPageSpellsItsOwnRepairExcuse) {
  RavidavuGame game;
  bool seen = false;
  for (int n = 0; n < 40 && !seen; ++n) {
    const Entity station = lonelyStation(game, "Independent", 2000.0 * n);
    station.setRepairDocked(false);
    const Entity ship = shipOff(game, station);
    const std::string page = game.talk(ship, station, {"I need information", "Docking services status"});
    EXPECT_EQ(page.find("unavailable while"), std::string::npos);
    seen = page.find("Hull repair automation unavailable whie it is undergoing maintenance.") != std::string::npos;
  }
  EXPECT_TRUE(seen);
}

TEST(RavidavuUndockedComms, TheDiagnosticPageShowsTheWavesOnlyOnceArmed) {
  RavidavuGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  const Entity ship = shipOff(game, station);
  game->diagnostic = true;
  game->plot1name = "initialOrders";
  game->dangerValue.reset();
  const std::string page = game.talk(ship, station, {"Diagnostic data"});
  EXPECT_TRUE(page.starts_with("Difficulty: 1.0 no time limit\nplot1: initialOrders\nwfv: ")) << page;
  EXPECT_TRUE(page.ends_with("\nSupply drop: friend")) << page;
  game->dangerValue = 1.5;
  game->waveTimer = 12.345;
  EXPECT_NE(game.talk(ship, station, {"Diagnostic data"}).find("plot1: initialOrders wavetimer: 12.35 danger value: 1.5"),
            std::string::npos);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
