// The station dialogue: the hail, the docked menu's restock, services, hires, telemetry and the
// orders page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using ravidavu::StationFields;

constexpr double kFarX = 900000;
constexpr double kFarY = -900000;

// A station of the faction far from the map, answering with the mission's dialogue, that stocks
// every missile type.
Entity stationFar(RavidavuGame& game, std::string_view faction) {
  RavidavuRedodi& s = game.scenario();
  const Entity station = s.SpaceStation().setTemplate("Small Station").setFaction(faction);
  station.setPosition(kFarX, kFarY);
  station.setCommsScript("").setCommsFunction([&s](Entity source, Entity target) { s.commsStation(source, target); });
  StationFields& fields = *station.getOrCreate<StationFields>();
  fields.nukeAvail = fields.empAvail = fields.homeAvail = fields.mineAvail = fields.hvliAvail = true;
  return station;
}

// A crew ship of the faction docked at the station.
Entity dockedShip(RavidavuGame& game, Entity station, std::string_view faction = "Diver Uvud") {
  const Entity ship = shipAt(game, "Atlantis", station.getPosition()->x + 1500, station.getPosition()->y);
  ship.setFaction(faction);
  EXPECT_TRUE(game.session.dockAt(ship, station));
  return ship;
}

// The reply whose caption begins with `start`; the empty text without one.
std::string replyStarting(RavidavuGame& game, Entity ship, std::string_view start) {
  for (const std::string& reply : game.session.replies(ship)) {
    if (reply.starts_with(start)) return reply;
  }
  return {};
}

TEST(RavidavuStationComms, EnemiesAreRefusedAndBusyStationsTurnShipsAway) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  const Entity ship = dockedShip(game, station);
  EXPECT_EQ(game.talk(ship, station), "Good day, officer!\nWhat can we do for you today?\n");
  ship.setFaction("Radadir");
  EXPECT_EQ(game.talk(ship, station), "");
  ship.setFaction("Diver Uvud");
  const Entity raider = game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir");
  raider.setPosition(kFarX, kFarY + 4900).orderIdle();
  EXPECT_EQ(game.talk(ship, station), "We are under attack! No time for chatting!");
  EXPECT_TRUE(game.session.replies(ship).empty());
  raider.setPosition(kFarX, kFarY + 19000);
  EXPECT_EQ(game.talk(ship, station),
            "Good day, officer!\nWhat can we do for you today?\nForgive us if we seem a little distracted. We are "
            "carefully monitoring the enemies nearby.");
}

TEST(RavidavuStationComms, TheFirstHailFixesTheTermsAndKeepsPresets) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Independent");
  CommsData& record = *station.getOrCreate<CommsData>();
  record.weapon_cost["Homing"] = 3;
  record.reputation_cost_multipliers["neutral"] = 2.0;
  const Entity ship = dockedShip(game, station);
  game.talk(ship, station);
  EXPECT_EQ(record.weapon_cost.at("Homing"), 3);
  EXPECT_EQ(record.reputation_cost_multipliers.at("neutral"), 2.0);
  EXPECT_EQ(record.reputation_cost_multipliers.at("friend"), 1.0);
  ASSERT_TRUE(record.weapon_cost.contains("Nuke"));
  const double nuke = record.weapon_cost.at("Nuke");
  EXPECT_GE(nuke, 12);
  EXPECT_LE(nuke, 18);
  EXPECT_FALSE(record.friendlyness) << "a station's record gets no friendliness";
  game.talk(ship, station);
  EXPECT_EQ(record.weapon_cost.at("Nuke"), nuke);
}

TEST(RavidavuStationComms, AHomingMissileCostsByStanding) {
  struct Case {
    std::string_view faction;
    std::optional<double> neutral;
    int price;
  };
  for (const Case& c : {Case{"Independent", 2.0, 6}, Case{"Independent", std::nullopt, 9},
                        Case{"Diver Uvud", 2.0, 3}, Case{"Diver Uvud", std::nullopt, 3}}) {
    RavidavuGame game;
    const Entity station = stationFar(game, c.faction);
    CommsData& record = *station.getOrCreate<CommsData>();
    record.weapon_cost["Homing"] = 3;
    if (c.neutral) record.reputation_cost_multipliers["neutral"] = *c.neutral;
    const Entity ship = dockedShip(game, station);
    game.talk(ship, station, {"I need ordnance restocked"});
    const std::string reply = replyStarting(game, ship, "Do you ");
    EXPECT_TRUE(reply.ends_with("(" + std::to_string(c.price) + " rep each)")) << reply << " " << c.faction;
    EXPECT_EQ(game->getWeaponCost(ship, station, "Homing"), c.price);
  }
}

TEST(RavidavuStationComms, ANeutralShipIsFilledToHalfItsCapacity) {
  struct Case {
    int aboard;
    std::string_view page;
    int after;
  };
  for (const Case& c : {Case{0, "We generously resupplied you with some weapon charges.\nPut them to good use.", 2},
                        Case{1, "We generously resupplied you with some weapon charges.\nPut them to good use.", 2},
                        Case{2, "Sorry, sir, but you are as fully stocked as I can allow.", 2}}) {
    RavidavuGame game;
    const Entity station = stationFar(game, "Independent");
    station.getOrCreate<CommsData>()->weapon_cost["HVLI"] = 2;
    const Entity ship = dockedShip(game, station);
    ship.setWeaponStorageMax("HVLI", 4).setWeaponStorage("HVLI", c.aboard);
    ship.setReputationPoints(100);
    game.talk(ship, station, {"I need ordnance restocked"});
    ASSERT_TRUE(game.choose(ship, {replyStarting(game, ship, "What about HVLI? (").empty()
                                       ? replyStarting(game, ship, "Could you provide HVLI? (")
                                       : replyStarting(game, ship, "What about HVLI? (")}));
    EXPECT_EQ(game.page(ship), c.page) << c.aboard;
    EXPECT_EQ(ship.getWeaponStorage("HVLI"), c.after) << c.aboard;
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 100 - 6 * (c.after - c.aboard)) << c.aboard;
    EXPECT_TRUE(game.offers(ship, "Back"));
  }
}

TEST(RavidavuStationComms, WeaponsOfMassDestructionAreForFriendsOnly) {
  struct Case {
    std::string_view type;
    std::string_view refusal;
  };
  for (const Case& c : {Case{"Nuke", "We do not deal in weapons of mass destruction."},
                        Case{"EMP", "We do not deal in weapons of mass disruption."}}) {
    RavidavuGame game;
    const Entity station = stationFar(game, "Independent");
    const Entity ship = dockedShip(game, station);
    ship.setReputationPoints(500);
    const int before = ship.getWeaponStorage(c.type);
    game.talk(ship, station, {"I need ordnance restocked"});
    const std::string first = c.type == "Nuke" ? "Can you supply us with some nukes? (" : "Please re-stock our EMP missiles. (";
    const std::string second = c.type == "Nuke" ? "We really need some nukes (" : "Got any EMPs? (";
    std::string reply = replyStarting(game, ship, first);
    if (reply.empty()) reply = replyStarting(game, ship, second);
    ASSERT_FALSE(reply.empty()) << c.type;
    ASSERT_TRUE(game.choose(ship, {reply}));
    EXPECT_EQ(game.page(ship), c.refusal);
    EXPECT_TRUE(game.session.replies(ship).empty());
    EXPECT_EQ(ship.getWeaponStorage(c.type), before);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 500);
  }
}

TEST(RavidavuStationComms, ARestockAfterUndockingChangesNothing) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  const Entity ship = dockedShip(game, station);
  ship.setWeaponStorage("Homing", 0);
  ship.setReputationPoints(500);
  game.talk(ship, station, {"I need ordnance restocked"});
  std::string reply = replyStarting(game, ship, "Do you ");
  game.session.undock(ship);
  game.session.step();
  ASSERT_TRUE(game.choose(ship, {reply}));
  EXPECT_EQ(game.page(ship), "You need to stay docked for that action.");
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 0);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 500);
}

TEST(RavidavuStationComms, AShipWithoutMissilesDrawsNoStock) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const Entity station = s.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud");
  station.setPosition(kFarX, kFarY);
  station.setCommsFunction([&s](Entity source, Entity target) { s.commsStation(source, target); });
  const Entity ship = dockedShip(game, station);
  for (const std::string_view type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) ship.setWeaponStorageMax(type, 0);
  game.talk(ship, station);
  EXPECT_FALSE(game.offers(ship, "I need ordnance restocked"));
  EXPECT_FALSE(station.getOrCreate<StationFields>()->nukeAvail);
  ship.setWeaponStorageMax("HVLI", 2);
  game.talk(ship, station);
  EXPECT_TRUE(station.getOrCreate<StationFields>()->nukeAvail);
}

TEST(RavidavuStationComms, TheJumpDriveIsOverchargedFromTheReferenceCharge) {
  for (const double charge : {49999.0, 50000.0}) {
    RavidavuGame game;
    const Entity station = stationFar(game, "Diver Uvud");
    station.getOrCreate<CommsData>()->jump_overcharge = true;
    const Entity ship = dockedShip(game, station);
    ship.setJumpDrive(true).setJumpDriveCharge(charge);
    ship.setReputationPoints(15);
    game.talk(ship, station);
    ASSERT_EQ(game.offers(ship, "Overcharge Jump Drive (10 Rep)"), charge >= 50000) << charge;
    if (charge < 50000) continue;
    EXPECT_EQ(game.talk(ship, station, {"Overcharge Jump Drive (10 Rep)"}), "Your jump drive has been overcharged to 100k");
    EXPECT_DOUBLE_EQ(ship.getJumpDriveCharge(), 100000);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 5);
    EXPECT_EQ(game.talk(ship, station, {"Overcharge Jump Drive (10 Rep)"}), "Insufficient reputation");
    EXPECT_DOUBLE_EQ(ship.getJumpDriveCharge(), 100000);
  }
}

TEST(RavidavuStationComms, TelemetryCostsTenTimesTheDifficulty) {
  struct Case {
    std::string_view murphy;
    int price;
  };
  for (const Case& c : {Case{"Easy", 5}, Case{"Normal", 10}, Case{"Hard", 20}}) {
    RavidavuGame game({{"Murphy", std::string(c.murphy)}});
    const Entity home = game->homeStation;
    const Entity ship = dockedShip(game, home);
    ship.setReputationPoints(100);
    const std::string caption = "Establish defensive system telemetry (" + std::to_string(c.price) + " rep)";
    int hails = 0;
    while (hails < 60 && !(game.talk(ship, home), game.offers(ship, caption))) ++hails;
    ASSERT_LT(hails, 60) << c.murphy;
    ASSERT_TRUE(game.choose(ship, {caption}));
    EXPECT_EQ(game.page(ship), "Defensive telemetry established with station " + home.getCallSign() +
                                   ".\nDamage should show on Relay when it occurs");
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 100 - c.price);
    EXPECT_TRUE(home.get<StationFields>()->telemetry);
    for (int n = 0; n < 20; ++n) {
      game.talk(ship, home);
      EXPECT_FALSE(game.offers(ship, caption)) << "bought once";
    }
  }
}

TEST(RavidavuStationComms, TheOrdersPageCountsTheWholeMinutesLeft) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  const Entity ship = dockedShip(game, station);
  game->primaryOrders = "Protect home";
  game->secondaryOrders = "Find the base";
  EXPECT_EQ(game.talk(ship, station, {"What are my current orders?"}), "Protect home\nFind the base");
  game->playWithTimeLimit = true;
  game->gameTimeLimit = 2730;
  EXPECT_EQ(game.talk(ship, station, {"What are my current orders?"}),
            "Protect home\nFind the base\n   45 Minutes remain in game");
}

TEST(RavidavuStationComms, TheServicesPageKeepsItsExcuses) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  station.setRestocksScanProbes(false).setRepairDocked(true).setSharesEnergyWithDocked(false);
  CommsData& record = *station.getOrCreate<CommsData>();
  record.jump_overcharge = true;
  record.scan_repair = true;
  const Entity ship = dockedShip(game, station);
  const std::string page = game.talk(ship, station, {"Docking services status"});
  EXPECT_TRUE(page.starts_with("Station " + station.getCallSign() + " docking services status:\n")) << page;
  EXPECT_NE(page.find("\nShip hull repair.\n"), std::string::npos) << page;
  EXPECT_TRUE(page.ends_with("\nMay overcharge jump drive\nMay repair scanners")) << page;
  for (int n = 0; n < 5; ++n) EXPECT_EQ(game.talk(ship, station, {"Docking services status"}), page);
}

TEST(RavidavuStationComms, AMinorRepairRestoresWhatTheShipLacks) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  CommsData& record = *station.getOrCreate<CommsData>();
  record.hack_repair = true;
  record.scan_repair = true;
  const Entity ship = dockedShip(game, station);
  game.talk(ship, station);
  EXPECT_FALSE(game.offers(ship, "Repair ship system")) << "nothing lacking";
  ship.setCanScan(false);
  ship.setReputationPoints(7);
  game.talk(ship, station, {"Repair ship system"});
  EXPECT_EQ(game.session.replies(ship), (std::vector<std::string>{"Repair scanners (5 Rep)", "Back"}));
  EXPECT_EQ(game.talk(ship, station, {"Repair ship system", "Repair scanners (5 Rep)"}), "Your scanners have been repaired");
  EXPECT_TRUE(ship.getCanScan());
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 2);
  ship.setCanHack(false);
  EXPECT_EQ(game.talk(ship, station, {"Repair ship system", "Repair hacking system (5 Rep)"}), "Insufficient reputation");
  EXPECT_FALSE(ship.getCanHack());
}

TEST(RavidavuStationComms, RepairCrewIsHiredAtThePriceShown) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Independent");
  const Entity ship = dockedShip(game, station);
  ship.setReputationPoints(1000);
  const int crew = ship.getRepairCrewCount();
  std::string caption;
  for (int hails = 0; hails < 60 && caption.empty(); ++hails) {
    game.talk(ship, station);
    caption = replyStarting(game, ship, "Recruit repair crew member for ");
  }
  ASSERT_FALSE(caption.empty());
  const int price = std::stoi(caption.substr(std::string("Recruit repair crew member for ").size()));
  EXPECT_GE(price, 60) << "a stranger with a full crew pays the most";
  EXPECT_LE(price, 120);
  ASSERT_TRUE(game.choose(ship, {caption}));
  EXPECT_EQ(game.page(ship), "Repair crew member hired");
  EXPECT_EQ(ship.getRepairCrewCount(), crew + 1);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 1000 - price);
  EXPECT_TRUE(game.offers(ship, "Back"));
}

TEST(RavidavuStationComms, AReplyToAGoneStationChargesNothing) {
  RavidavuGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  station.getOrCreate<CommsData>()->jump_overcharge = true;
  const Entity ship = dockedShip(game, station);
  ship.setJumpDrive(true).setJumpDriveCharge(50000);
  ship.setReputationPoints(50);
  game.talk(ship, station, {"I need ordnance restocked"});
  const std::string reply = replyStarting(game, ship, "Do you ");
  station.destroy();
  game.choose(ship, {reply});
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 50);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
