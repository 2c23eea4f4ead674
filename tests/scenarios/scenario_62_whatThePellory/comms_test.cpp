// The stations' dialogue: pages by docking and standing, the restock's terms, orders, lore,
// Camden's readings, help to a waypoint and the diagnostic page.
#include <gtest/gtest.h>

#include <cmath>

#include "libs/comms_data.h"
#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

// A game docked at Somerset, its terms fixed by a first hail.
struct DockedGame : PelloryGame {
  DockedGame() {
    dockAt(scenario().stationSomerset);
    talk(player, station);
    session.closeComms(player);
  }
  CommsData& terms() const { return *station.getOrCreate<CommsData>(); }
  /// Makes the ship a stranger to the stations' faction, neither friend nor enemy.
  void estrange() { player.setFaction("Independent"); }
  Entity station = scenario().stationSomerset;
};

TEST(PelloryComms, TheDockedPageOffersWhatTheShipCarries) {
  DockedGame game;
  const int homing = static_cast<int>(game.terms().weapon_cost.at("Homing"));
  const int hvli = static_cast<int>(game.terms().weapon_cost.at("HVLI"));
  EXPECT_EQ(game.talk(game.player, game.station), "Good day, officer!\nWhat can we do for you today?");
  EXPECT_EQ(game.session.replies(game.player),
            (std::vector<std::string>{
                "Do you have spare homing missiles for us? (" + std::to_string(homing) + " rep each)",
                "Can you restock us with HVLI? (" + std::to_string(hvli) + " rep each)", "What are my current orders?",
                "Interesting points in the area"}));
  game.estrange();
  EXPECT_EQ(game.talk(game.player, game.station), "Welcome to our lovely station.");
  EXPECT_EQ(game.session.replies(game.player).size(), 2u);
}

TEST(PelloryComms, PricesAreDrawnInTheirBoundsAndKeptByEachStation) {
  PelloryGame game;
  const struct {
    std::string_view type;
    double low;
    double high;
  } bounds[] = {{"Homing", 1, 4}, {"HVLI", 1, 3}, {"Mine", 2, 5}, {"Nuke", 12, 18}, {"EMP", 7, 13}};
  for (const Entity station : game->station_list) {
    if (station.getCallSign() == "Foundling" || station.getCallSign() == "Covent") continue;
    game.talk(game.player, station);
    const CommsData kept = *station.get<CommsData>();
    game.talk(game.player, station);
    EXPECT_EQ(station.get<CommsData>()->weapon_cost, kept.weapon_cost) << station.getCallSign();
    for (const auto& b : bounds) {
      const double price = kept.weapon_cost.at(std::string(b.type));
      EXPECT_GE(price, b.low);
      EXPECT_LE(price, b.high);
      EXPECT_EQ(price, std::floor(price));
    }
    EXPECT_EQ(kept.service_cost.at("supplydrop"), 100);
    EXPECT_EQ(kept.service_cost.at("reinforcements"), 150);
  }
}

TEST(PelloryComms, TheRestockPaysForTheWholeLoadOrNothing) {
  const struct {
    std::string_view what;
    bool stranger;
    int stock;
    double points;
    std::string_view page;
    int stock_after;
    double points_after;
  } cases[] = {
      {"friend tops up", false, 1, 100,
       "You are fully loaded and ready to explode things.", 4, 100 - 3 * 3},
      {"exact points pay", false, 1, 9, "You are fully loaded and ready to explode things.", 4, 0},
      {"one point short", false, 1, 8, "Not enough reputation.", 1, 8},
      {"friend already full", false, 4, 100, "Sorry, sir, but you are as fully stocked as I can allow.", 4, 100},
      // A stranger pays 3 × 2.5 = 7.5, taken up to 8, and fills half the capacity of 4.
      {"stranger to half", true, 0, 100, "We generously resupplied you with some weapon charges.\nPut them to good use.",
       2, 100 - 2 * 8},
      {"stranger at half", true, 2, 100, "Sorry, sir, but you are as fully stocked as I can allow.", 2, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DockedGame game;
    game.terms().weapon_cost["Homing"] = 3;
    if (c.stranger) game.estrange();
    game.player.setWeaponStorage("Homing", c.stock);
    const double start = game.player.getReputationPoints().value_or(0);
    game.player.takeReputationPoints(start);
    game.player.addReputationPoints(c.points);
    const std::string price = c.stranger ? "8" : "3";
    EXPECT_EQ(game.talk(game.player, game.station, {"Do you have spare homing missiles for us? (" + price + " rep each)"}),
              c.page);
    EXPECT_EQ(game.player.getWeaponStorage("Homing"), c.stock_after);
    EXPECT_EQ(game.player.getReputationPoints(), c.points_after);
  }
}

TEST(PelloryComms, AStrangerGetsNoNukesOrEmpsAndAnUndockedShipNothing) {
  DockedGame game;
  game.player.setWeaponStorageMax("Nuke", 2);
  game.player.setWeaponStorageMax("EMP", 2);
  const int nuke = static_cast<int>(game.terms().weapon_cost.at("Nuke"));
  const int emp = static_cast<int>(game.terms().weapon_cost.at("EMP"));
  game.estrange();
  const std::string nuke_reply =
      "Can you supply us with some nukes? (" + std::to_string(static_cast<int>(std::ceil(nuke * 2.5))) + " rep each)";
  const std::string emp_reply =
      "Please re-stock our EMP missiles. (" + std::to_string(static_cast<int>(std::ceil(emp * 2.5))) + " rep each)";
  EXPECT_EQ(game.talk(game.player, game.station, {nuke_reply}), "We do not deal in weapons of mass destruction.");
  EXPECT_EQ(game.talk(game.player, game.station, {emp_reply}), "We do not deal in weapons of mass disruption.");
  EXPECT_EQ(game.player.getWeaponStorage("Nuke"), 0);
  game.talk(game.player, game.station);
  game.session.undock(game.player);
  ASSERT_TRUE(game.choose(game.player, {nuke_reply}));
  EXPECT_EQ(game.page(game.player), "You need to stay docked for that action.");
  EXPECT_TRUE(game.session.replies(game.player).empty());
}

TEST(PelloryComms, TheUndockedPageByStandingAndStation) {
  PelloryGame game;
  const Entity somerset = game->stationSomerset;
  const Entity camden = game->stationCamden;
  const std::string readings = "What do you know about unusual readings around here?";
  EXPECT_EQ(game.talk(game.player, somerset), "Good day, officer.\nIf you need supplies, please dock with us first.");
  EXPECT_EQ(game.session.replies(game.player),
            (std::vector<std::string>{"What are my current orders?", "Can you send a supply drop? (100 rep)",
                                      "Please send reinforcements! (150 rep)"}));
  game.talk(game.player, camden);
  EXPECT_EQ(game.session.replies(game.player).back(), readings);
  game->diagnostic = true;
  game.talk(game.player, somerset);
  EXPECT_EQ(game.session.replies(game.player)[1], "Diagnostic data");
  game->diagnostic = false;
  game.player.setFaction("Independent");
  EXPECT_EQ(game.talk(game.player, somerset), "Greetings.\nIf you want to do business, please dock with us first.");
  EXPECT_TRUE(game.session.replies(game.player).empty());
  game.talk(game.player, camden);
  EXPECT_EQ(game.session.replies(game.player), (std::vector<std::string>{readings}));
  EXPECT_EQ(game.talk(game.player, camden, {readings}),
            "The unusual readings happen in " + game->getSectorName(-51273, -88975) +
                ". They are sporadic, illogical, and creepy.");
  EXPECT_EQ(game.session.replies(game.player), (std::vector<std::string>{"Back"}));
  game.player.setFaction("Radadir");
  EXPECT_FALSE(game.session.hail(game.player, somerset));
}

TEST(PelloryComms, EnemiesNearCutEveryHailShort) {
  for (const bool docked : {false, true}) {
    PelloryGame game;
    if (docked) game.dockAt(game->stationSomerset);
    game->CpuShip().setTemplate("Adder MK4").setFaction("Radadir").setPosition(500, -6000);
    EXPECT_EQ(game.talk(game.player, game->stationSomerset), "We are under attack! No time for chatting!");
    EXPECT_TRUE(game.session.replies(game.player).empty());
  }
}

TEST(PelloryComms, OrdersLoreAndTheDiagnosticPage) {
  // Docked at Somerset through the briefing, which sends the ship to Camden at once.
  DockedGame game;
  game.session.run(6);
  const std::string somerset = game->stationSomerset.getSectorName();
  EXPECT_EQ(game.talk(game.player, game.station, {"What are my current orders?"}),
            "Protect Somerset in " + somerset + "\nInvestigate near station Camden in " +
                game->getSectorName(-51273, -88975));
  EXPECT_EQ(game.talk(game.player, game.station, {"Interesting points in the area"}),
            "You may be interested in one or more of these:");
  EXPECT_EQ(game.session.replies(game.player), (std::vector<std::string>{"City", "Change", "Foundling", "Thames",
                                                                          "Covent", "Cheshire", "Tower", "Back"}));
  for (const std::string_view topic : {"City", "Change", "Foundling", "Thames", "Covent", "Cheshire", "Tower"}) {
    const std::string lore = game.talk(game.player, game.station, {"Interesting points in the area", topic});
    EXPECT_GT(lore.size(), 60u) << topic;
    EXPECT_EQ(game.session.replies(game.player), (std::vector<std::string>{"Back"}));
  }
  EXPECT_NE(game.talk(game.player, game.station, {"Interesting points in the area", "Foundling"}).find("1739"),
            std::string::npos);
  game.session.undock(game.player);
  game->diagnostic = true;
  EXPECT_EQ(game.talk(game.player, game.station, {"Diagnostic data"}),
            "Difficulty: 1.0\nplot1: arriveA2\nwfv: end of init");
}

TEST(PelloryComms, HelpGoesToAChosenWaypoint) {
  PelloryGame game;
  const Entity somerset = game->stationSomerset;
  EXPECT_EQ(game.talk(game.player, somerset, {"Can you send a supply drop? (100 rep)"}),
            "You need to set a waypoint before you can request backup.");
  EXPECT_EQ(game.talk(game.player, somerset, {"Please send reinforcements! (150 rep)"}),
            "You need to set a waypoint before you can request reinforcements.");
  game.player.commandAddWaypoint(3000, -12000);
  game.player.addReputationPoints(300 - 77);
  EXPECT_EQ(game.talk(game.player, somerset, {"Can you send a supply drop? (100 rep)", "WP 1"}),
            "We have dispatched a supply ship toward WP 1");
  EXPECT_EQ(game.player.getReputationPoints(), 200);
  const std::size_t ships = game.all("CpuShip").size();
  const std::string sent = game.talk(game.player, somerset, {"Please send reinforcements! (150 rep)", "WP 1"});
  const std::vector<Entity> after = game.all("CpuShip");
  ASSERT_EQ(after.size(), ships + 1);
  const Entity ally = after.back();
  EXPECT_EQ(sent, "We have dispatched " + ally.getCallSign() + " to assist at WP 1 ");
  EXPECT_EQ(ally.getTypeName(), "Adder MK5");
  EXPECT_EQ(ally.getFaction(), "Diver Uvud");
  EXPECT_EQ(game.player.getReputationPoints(), 50);
  EXPECT_EQ(game.talk(game.player, somerset, {"Please send reinforcements! (150 rep)", "WP 1"}),
            "Not enough reputation!");
  EXPECT_EQ(game.all("CpuShip").size(), ships + 1);
}

TEST(PelloryComms, FoundlingAndCoventAnswerWithTheStandardDialogue) {
  PelloryGame game;
  for (const std::string_view name : {"Foundling", "Covent"}) {
    const Entity station = game.session.findByCallSign(name);
    const std::string page = game.talk(game.player, station);
    EXPECT_FALSE(page.empty()) << name;
    EXPECT_NE(page, "Good day, officer.\nIf you need supplies, please dock with us first.") << name;
  }
}

}  // namespace
}  // namespace tarnholm::testing_pellory
