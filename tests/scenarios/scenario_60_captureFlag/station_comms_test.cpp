// The stations' dialogue: relations, missile stock and prices, restock, repair crew, information,
// supply drops and reinforcements; and the Bugger's resupply station.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// A game with one pair in the hunt, the Radadir ship far off, and a Diver Uvud station of known
// prices west of Zebra. Ships dock on the east side of a station, which the hunt allows.
struct Stations : CaptureFlagGame {
  explicit Stations(ScenarioSettings settings = {}, bool hunt = true) : CaptureFlagGame(std::move(settings)) {
    signUp();
    if (hunt) {
      startHunt();
      ship(2).setPosition(60000, 30000);
    }
    station = scenario().SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setCallSign("Home");
    station.setCommsScript("").setCommsFunction([this](Entity s, Entity t) { scenario().commsStation(s, t); });
    station.setPosition(-20000, 0);
    CommsData& data = *station.getOrCreate<CommsData>();
    data.weapon_cost = {{"Homing", 3}, {"Nuke", 15}, {"EMP", 10}, {"Mine", 3}, {"HVLI", 2}};
    data.service_cost = {{"supplydrop", 100}, {"reinforcements", 150}};
    stock(station, true);
  }
  /// Every missile type in stock (or none) at `at`.
  static void stock(Entity at, bool all) {
    *at.getOrCreate<CaptureFlag::StationStock>() = {.drawn = true,
                                                    .nukeAvail = all,
                                                    .empAvail = all,
                                                    .homeAvail = all,
                                                    .mineAvail = all,
                                                    .hvliAvail = all};
  }
  /// Docks `ship` at `at` at once.
  void dockAt(Entity ship, Entity at) {
    ship.setPosition(at.getPosition()->x + 300, at.getPosition()->y);
    ASSERT_TRUE(session.dockAt(ship, at));
  }
  void setReputation(std::string_view faction, double points) {
    scenario().getFactionInfo(faction).get<FactionInfoRecord>()->reputation_points = points;
  }
  Entity station;
};

TEST(CaptureFlagStationComms, TheOtherTeamsStationRefusesTheHail) {
  Stations game;
  EXPECT_FALSE(game.session.hail(game.ship(2), game.station));
  EXPECT_EQ(game.talk(game.ship(1), game.station), "Good day, officer.\nIf you need supplies, please dock with us first.");
  EXPECT_EQ(game.talk(game.ship(2), game.zebra()), "Greetings.\nIf you want to do business, please dock with us first.");
  EXPECT_EQ(game.session.replies(game.ship(2)), (std::vector<std::string>{"I need information"}));
  game.talk(game.ship(1), game.zebra());
  EXPECT_EQ(game.session.replies(game.ship(1)), (std::vector<std::string>{"I need information"}));
}

TEST(CaptureFlagStationComms, FriendsAreOfferedDropsAndReinforcements) {
  Stations game({}, false);
  game.talk(game.ship(1), game.station);
  EXPECT_EQ(game.session.replies(game.ship(1)),
            (std::vector<std::string>{"I need information", "Can you send a supply drop? (100 rep)",
                                      "Please send reinforcements! (150 rep)"}));
  game->diagnostic = true;
  game.talk(game.ship(1), game.station);
  EXPECT_EQ(game.session.replies(game.ship(1))[1], "Diagnostic data");
  EXPECT_EQ(game.talk(game.ship(1), game.station, {"Diagnostic data"}),
            "Difficulty: 1.0  time remaining: 2700.0  paused\nend of init");
}

TEST(CaptureFlagStationComms, ANeutralRestockAtZebraFillsHalfAtTripleThePrice) {
  const struct {
    int held;
    std::string page;
    int bought;
    double points_left;
  } cases[] = {
      {2, "We generously resupplied you with some weapon charges.\nPut them to good use.", 3, 100 - 27},
      {5, "Sorry, sir, but you are as fully stocked as I can allow.", 0, 100},
      {6, "Sorry, sir, but you are as fully stocked as I can allow.", 0, 100},
  };
  for (const auto& c : cases) {
    Stations game;
    const Entity ship = game.ship(1);
    game.zebra().getOrCreate<CommsData>()->weapon_cost["Homing"] = 3;
    Stations::stock(game.zebra(), true);
    ship.setWeaponStorageMax("Homing", 10).setWeaponStorage("Homing", c.held);
    game.setReputation("Diver Uvud", 100);
    game.dockAt(ship, game.zebra());
    game.talk(ship, game.zebra(), {"I need ordnance restocked"});
    std::string homing;
    for (const std::string& reply : game.session.replies(ship)) {
      if (reply.find("homing") != std::string::npos) homing = reply;
    }
    EXPECT_TRUE(homing.ends_with("(9 rep each)")) << homing;
    EXPECT_EQ(game.talk(ship, game.zebra(), {"I need ordnance restocked", homing}), c.page) << c.held;
    EXPECT_EQ(ship.getWeaponStorage("Homing"), c.held + c.bought);
    EXPECT_EQ(game.getFactionReputation("Diver Uvud"), c.points_left);
    EXPECT_EQ(game.session.replies(ship), (std::vector<std::string>{"Back"}));
  }
}

TEST(CaptureFlagStationComms, AFriendBuysNukesUpToTheFullStock) {
  const struct {
    int held;
    double points;
    std::string page;
    int after;
    double left;
  } cases[] = {
      {1, 45, "You are fully loaded and ready to explode things.", 4, 0},
      {1, 44, "Not enough reputation.", 1, 44},
      {4, 100, "All nukes are charged and primed for destruction.", 4, 100},
  };
  for (const auto& c : cases) {
    Stations game;
    const Entity ship = game.ship(1);
    ship.setWeaponStorageMax("Nuke", 4).setWeaponStorage("Nuke", c.held);
    game.setReputation("Diver Uvud", c.points);
    game.dockAt(ship, game.station);
    game.talk(ship, game.station, {"I need ordnance restocked"});
    std::string nuke;
    for (const std::string& reply : game.session.replies(ship)) {
      if (reply.find("nukes") != std::string::npos) nuke = reply;
    }
    EXPECT_TRUE(nuke.ends_with("(15 rep each)")) << nuke;
    EXPECT_EQ(game.talk(ship, game.station, {"I need ordnance restocked", nuke}), c.page);
    EXPECT_EQ(ship.getWeaponStorage("Nuke"), c.after);
    EXPECT_EQ(game.getFactionReputation("Diver Uvud"), c.left);
  }
}

TEST(CaptureFlagStationComms, NeutralShipsBuyNoWeaponsOfMassDestructionOrDisruption) {
  const struct {
    std::string word;
    std::string page;
  } cases[] = {{"nukes", "We do not deal in weapons of mass destruction."},
               {"EMP", "We do not deal in weapons of mass disruption."}};
  for (const auto& c : cases) {
    Stations game;
    const Entity ship = game.ship(1);
    Stations::stock(game.zebra(), true);
    ship.setWeaponStorageMax("Nuke", 4).setWeaponStorageMax("EMP", 4);
    game.setReputation("Diver Uvud", 500);
    game.dockAt(ship, game.zebra());
    game.talk(ship, game.zebra(), {"I need ordnance restocked"});
    std::string choice;
    for (const std::string& reply : game.session.replies(ship)) {
      if (reply.find(c.word) != std::string::npos) choice = reply;
    }
    EXPECT_EQ(game.talk(ship, game.zebra(), {"I need ordnance restocked"}), "What type of ordnance?");
    for (const std::string& reply : game.session.replies(ship)) {
      if (reply.find(c.word) != std::string::npos) choice = reply;
    }
    game.session.reply(ship, choice);
    EXPECT_EQ(game.page(ship), c.page);
    EXPECT_TRUE(game.session.replies(ship).empty());
    EXPECT_EQ(game.getFactionReputation("Diver Uvud"), 500);
  }
}

TEST(CaptureFlagStationComms, ARestockAfterUndockingIsRefused) {
  Stations game;
  const Entity ship = game.ship(1);
  ship.setWeaponStorageMax("Homing", 10).setWeaponStorage("Homing", 0);
  game.dockAt(ship, game.station);
  game.talk(ship, game.station, {"I need ordnance restocked"});
  std::string homing;
  for (const std::string& reply : game.session.replies(ship)) {
    if (reply.find("homing") != std::string::npos) homing = reply;
  }
  game.session.undock(ship);
  game.session.reply(ship, homing);
  EXPECT_EQ(game.page(ship), "You need to stay docked for that action.");
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 0);
}

TEST(CaptureFlagStationComms, MissileStockIsDrawnOnceByDifficulty) {
  const struct {
    std::string murphy;
    int nuke_at_most;  // a roll of this succeeds, one more fails
  } cases[] = {{"Easy", 3}, {"Normal", 3}, {"Hard", 2}};
  for (const auto& c : cases) {
    for (const int roll : {c.nuke_at_most, c.nuke_at_most + 1}) {
      Stations game({{"Murphy", c.murphy}});
      const Entity fresh = game->SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud");
      fresh.setCommsScript("").setCommsFunction([&game](Entity s, Entity t) { game->commsStation(s, t); });
      fresh.setPosition(-50000, 0);
      // The five rolls come after the record's defaults: Nuke first.
      game.host().rng().queueTestDraw(1, 10, roll);
      game.talk(game.ship(1), fresh);
      EXPECT_EQ(fresh.get<CaptureFlag::StationStock>()->nukeAvail, roll == c.nuke_at_most) << c.murphy << roll;
    }
  }
}

TEST(CaptureFlagStationComms, ADockedShipWithoutTubesLeavesTheStockUndrawn) {
  Stations game;
  const Entity fresh = game->SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud");
  fresh.setCommsScript("").setCommsFunction([&game](Entity s, Entity t) { game->commsStation(s, t); });
  fresh.setPosition(-50000, 0);
  const Entity hornet = game->PlayerSpaceship().setTemplate("MP52 Hornet");
  game->setPlayer(hornet, 3);
  game.dockAt(hornet, fresh);
  game.talk(hornet, fresh);
  EXPECT_TRUE(fresh.get<CaptureFlag::StationStock>() == nullptr || !fresh.get<CaptureFlag::StationStock>()->drawn);
  for (const std::string& reply : game.session.replies(hornet)) EXPECT_NE(reply, "I need ordnance restocked");
}

TEST(CaptureFlagStationComms, RepairCrewPricesByRelationAndCrew) {
  const struct {
    bool at_home;
    bool short_of_crew;
    int low;
    int high;
  } cases[] = {{true, true, 30, 60}, {true, false, 45, 90}, {false, true, 45, 90}, {false, false, 60, 120}};
  for (const auto& c : cases) {
    Stations game;
    const Entity ship = game.ship(1);
    const Entity where = c.at_home ? game.station : game.zebra();
    if (c.short_of_crew) ship.setRepairCrewCount(ship.getRepairCrewCount() - 1);
    game.dockAt(ship, where);
    game.host().rng().queueTestDraw(1, 6, 3);
    game.host().rng().queueTestDraw(c.low, c.high, c.high);
    game.talk(ship, where);
    const std::vector<std::string> replies = game.session.replies(ship);
    const std::string offer = "Recruit repair crew member for " + std::to_string(c.high) + " reputation";
    EXPECT_NE(std::ranges::find(replies, offer), replies.end()) << c.at_home << c.short_of_crew;
  }
}

TEST(CaptureFlagStationComms, TheCrewOfferNeedsItsRoll) {
  for (const auto& [murphy, roll, offered] :
       std::vector<std::tuple<std::string, int, bool>>{{"Normal", 3, true}, {"Normal", 4, false}, {"Hard", 2, true},
                                                       {"Hard", 3, false}, {"Easy", 3, true}}) {
    Stations game({{"Murphy", murphy}});
    game.dockAt(game.ship(1), game.station);
    game.host().rng().queueTestDraw(1, 6, roll);
    game.talk(game.ship(1), game.station);
    bool found = false;
    for (const std::string& reply : game.session.replies(game.ship(1))) found = found || reply.starts_with("Recruit");
    EXPECT_EQ(found, offered) << murphy << roll;
  }
}

TEST(CaptureFlagStationComms, HiringACrewMemberResetsTheHealthWatch) {
  Stations game;
  const Entity ship = game.ship(1);
  game.dockAt(ship, game.station);
  ship.setSystemHealth("reactor", 0.4);
  game.setReputation("Diver Uvud", 60);
  game.host().rng().queueTestDraw(1, 6, 1);
  game.host().rng().queueTestDraw(45, 90, 60);
  const int crew = ship.getRepairCrewCount();
  EXPECT_EQ(game.talk(ship, game.station, {"Recruit repair crew member for 60 reputation"}), "Repair crew member hired");
  EXPECT_EQ(ship.getRepairCrewCount(), crew + 1);
  EXPECT_EQ(game.baseline(ship, WornSystem::reactor), 0.4);
  EXPECT_EQ(game.getFactionReputation("Diver Uvud"), 0);
  game.host().rng().queueTestDraw(1, 6, 1);
  game.host().rng().queueTestDraw(45, 90, 60);
  EXPECT_EQ(game.talk(ship, game.station, {"Recruit repair crew member for 60 reputation"}), "Insufficient reputation");
  EXPECT_EQ(ship.getRepairCrewCount(), crew + 1);
}

TEST(CaptureFlagStationComms, InformationAboutOrdnanceEnemiesAndGoods) {
  Stations game;
  const Entity ship = game.ship(1);
  Stations::stock(game.station, false);
  EXPECT_EQ(game.talk(ship, game.station, {"I need information", "What ordnance do you have available for restock?"}),
            "We have no ordnance available for restock");
  game.station.get<CaptureFlag::StationStock>()->hvliAvail = true;
  EXPECT_EQ(game.talk(ship, game.station, {"I need information", "What ordnance do you have available for restock?"}),
            "We have the following type of ordnance available for restock:\n   HVLI");
  game.station.get<CaptureFlag::StationStock>()->nukeAvail = true;
  EXPECT_EQ(game.talk(ship, game.station, {"I need information", "What ordnance do you have available for restock?"}),
            "We have the following types of ordnance available for restock:\n   Nuke\n   HVLI");

  game.setReputation("Diver Uvud", 0);
  EXPECT_EQ(game.talk(ship, game.station, {"I need information", "See any enemies in your area?"}), "No enemies within 30U");
  game.ship(2).setPosition(-25000, 1000);
  EXPECT_EQ(game.talk(ship, game.station, {"I need information", "See any enemies in your area?"}),
            "Yes, we see one enemy within 30U");
  EXPECT_EQ(game.getFactionReputation("Diver Uvud"), 3);
  EXPECT_EQ(game.talk(game.ship(1), game.zebra(), {"I need information", "See any enemies in your area?"}), "Not really");

  const std::string first = game.talk(ship, game.station, {"I need information", "Where can I find particular goods?"});
  EXPECT_TRUE(first.ends_with("\n\nCheck back later, someone else may have better knowledge")) << first;
  const std::string later = game.talk(ship, game.station, {"I need information", "Where can I find particular goods?"});
  EXPECT_TRUE(later.ends_with(" Beyond that, I have no knowledge of specific stations")) << later;
}

TEST(CaptureFlagStationComms, ASupplyDropGoesToAWaypoint) {
  Stations game;
  const Entity ship = game.ship(1);
  EXPECT_EQ(game.talk(ship, game.station, {"Can you send a supply drop? (100 rep)"}),
            "You need to set a waypoint before you can request backup.");
  ship.commandAddWaypoint(-40000, 10000);
  game.setReputation("Diver Uvud", 99);
  EXPECT_EQ(game.talk(ship, game.station, {"Can you send a supply drop? (100 rep)", "WP 1"}), "Not enough reputation!");
  game.setReputation("Diver Uvud", 100);
  const std::size_t ships = game.all("CpuShip").size();
  EXPECT_EQ(game.talk(ship, game.station, {"Can you send a supply drop? (100 rep)", "WP 1"}),
            "We have dispatched a supply ship toward WP 1");
  EXPECT_EQ(game.getFactionReputation("Diver Uvud"), 0);
  game.session.step();
  ASSERT_EQ(game.all("CpuShip").size(), ships + 1);
  const Entity supply = game.all("CpuShip").back();
  EXPECT_EQ(supply.getFaction(), "Diver Uvud");
  EXPECT_NEAR(supply.getPosition()->x, -20000, 100);
}

TEST(CaptureFlagStationComms, ReinforcementsDefendTheWaypoint) {
  Stations game;
  const Entity ship = game.ship(1);
  EXPECT_EQ(game.talk(ship, game.station, {"Please send reinforcements! (150 rep)"}),
            "You need to set a waypoint before you can request reinforcements.");
  ship.commandAddWaypoint(-40000, 10000);
  game.setReputation("Diver Uvud", 150);
  const std::string page = game.talk(ship, game.station, {"Please send reinforcements! (150 rep)", "WP 1"});
  const Entity ally = game.all("CpuShip").back();
  EXPECT_EQ(page, "We have dispatched " + ally.getCallSign() + " to assist at WP 1");
  EXPECT_EQ(ally.getTypeName(), "Adder MK5");
  EXPECT_EQ(ally.getFaction(), "Diver Uvud");
  EXPECT_EQ(ally.getPosition(), (Vec2{-20000, 0}));
  EXPECT_EQ(CaptureFlagGame::orderOf(ally), AiOrder::DefendLocation);
  EXPECT_EQ(ally.getOrderTargetLocation(), (Vec2{-40000, 10000}));
  EXPECT_TRUE(ally.isFullyScannedByFaction("Radadir"));
}

TEST(CaptureFlagStationComms, TheResupplyStationServesItsOwnFactionDocked) {
  Stations game;
  const Entity resupply = game->SpaceStation().setTemplate("Medium Station").setFaction("Vedodoza");
  resupply.setCommsScript("").setCommsFunction([&game](Entity s, Entity t) { game->resupplyStation(s, t); });
  resupply.setPosition(0, 52000);
  EXPECT_FALSE(game.session.hail(game.ship(1), resupply));
  const Entity bugger = game->PlayerSpaceship().setTemplate("ZX-Lindworm").setFaction("Vedodoza");
  bugger.setPosition(3000, 52000);
  EXPECT_EQ(game.talk(bugger, resupply), "Dock, please");
  EXPECT_TRUE(game.session.replies(bugger).empty());
  bugger.setWeaponStorageMax("Homing", 6).setWeaponStorage("Homing", 6).setWeaponStorageMax("HVLI", 0);
  game.dockAt(bugger, resupply);
  EXPECT_EQ(game.talk(bugger, resupply), "Greetings");
  const std::vector<std::string> replies = game.session.replies(bugger);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(replies[0].starts_with("Restock Homing (")) << replies[0];
  EXPECT_EQ(game.talk(bugger, resupply, {replies[0]}), "Sorry, sir, but you are as fully stocked as I can allow.");
  EXPECT_EQ(game.talk(bugger, resupply, {replies[0], "Back"}), "Greetings");
  const CaptureFlag::StationStock& stock = *resupply.get<CaptureFlag::StationStock>();
  EXPECT_TRUE(stock.homeAvail && stock.hvliAvail);
  EXPECT_FALSE(stock.nukeAvail || stock.empAvail || stock.mineAvail);
}

}  // namespace
}  // namespace tarnholm
