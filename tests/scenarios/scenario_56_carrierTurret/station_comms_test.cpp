// The stations' dialogue: replacement ships, the restock and its prices, goods and their trade,
// what a station knows of goods elsewhere, the orders page and the services of the undocked menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

CommsData& termsOf(Entity station) { return *station.getOrCreate<CommsData>(); }


void setReputation(Entity ship, double points) {
  ship.takeReputationPoints(ship.getReputationPoints().value_or(0));
  ship.addReputationPoints(points);
}

bool quiet(Entity station) { return !station.areEnemiesInRange(20000); }

/// A standing station of the map that is not friendly with the crews and has no enemy near.
Entity neutralStation(CarrierGame& game) {
  for (const Entity station : game->independentStationList) {
    if (station.isValid() && quiet(station) && !game->playerCarrier.isFriendly(station)) return station;
  }
  ADD_FAILURE() << "no quiet independent station";
  return {};
}

/// A friendly station other than home, with no enemy near.
Entity friendlyStation(CarrierGame& game) {
  for (const Entity station : game->friendlyStationList) {
    if (station != game->homeStation && quiet(station)) return station;
  }
  ADD_FAILURE() << "no quiet friendly station";
  return {};
}

/// The ship's crew turns away any hail that waits, docks at the station and hails it.
std::string dockAndHail(CarrierGame& game, Entity ship, Entity station,
                        std::initializer_list<std::string_view> replies = {}) {
  EXPECT_TRUE(game.session.dockAt(ship, station));
  if (ship.isCommsBeingHailed()) game.session.rejectHail(ship);
  game.session.closeComms(ship);
  return game.talk(ship, station, replies);
}

std::string hailFromAfar(CarrierGame& game, Entity ship, Entity station,
                         std::initializer_list<std::string_view> replies = {}) {
  if (ship.isCommsBeingHailed()) game.session.rejectHail(ship);
  game.session.closeComms(ship);
  return game.talk(ship, station, replies);
}

std::vector<std::string> replies(CarrierGame& game, Entity ship) { return game.session.replies(ship); }

std::ptrdiff_t placeOf(const std::vector<std::string>& list, const std::string& caption) {
  return std::ranges::find(list, caption) - list.begin();
}

bool offers(const std::vector<std::string>& list, std::string_view part) {
  return std::ranges::any_of(list, [&](const std::string& caption) { return caption.find(part) != std::string::npos; });
}

enum class At { neutral, friendly, home };

Entity stationAt(CarrierGame& game, At at) {
  switch (at) {
    case At::neutral:
      return neutralStation(game);
    case At::friendly:
      return friendlyStation(game);
    case At::home:
      return game->homeStation;
  }
  return {};
}

TEST(CarrierStationComms, ReplacementsArePricedByStandingAndHome) {
  const struct {
    At at;
    int fighter;
    int carrier;
  } cases[] = {{At::neutral, 250, 350}, {At::friendly, 200, 300}, {At::home, 150, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.at));
    {
      CarrierGame game;
      game->playerBlade.destroy();
      game->playerPoint.destroy();
      dockAndHail(game, game->playerCarrier, stationAt(game, c.at));
      const std::vector<std::string> offered = replies(game, game->playerCarrier);
      const std::string first = "Get replacement " + game->fighter_template + " fighter (" +
                                std::to_string(c.fighter) + " reputation)";
      const std::string second = "Get replacement " + game->fighter_template_2 + " fighter (" +
                                 std::to_string(c.fighter) + " reputation)";
      EXPECT_LT(placeOf(offered, first), placeOf(offered, second)) << testing::PrintToString(offered);
      EXPECT_LT(placeOf(offered, second), static_cast<std::ptrdiff_t>(offered.size()));
      EXPECT_FALSE(offers(offered, " carrier ("));
    }
    {
      CarrierGame game;
      game->playerCarrier.destroy();
      dockAndHail(game, game->playerBlade, stationAt(game, c.at));
      const std::vector<std::string> offered = replies(game, game->playerBlade);
      EXPECT_EQ(std::ranges::count(offered, "Get replacement " + game->carrier_template + " carrier (" +
                                                std::to_string(c.carrier) + " reputation)"),
                1)
          << testing::PrintToString(offered);
      EXPECT_FALSE(offers(offered, " fighter ("));
    }
  }
}

TEST(CarrierStationComms, NoReplacementIsOfferedWhileTheGroupStands) {
  CarrierGame game;
  dockAndHail(game, game->playerCarrier, game->homeStation);
  EXPECT_FALSE(offers(replies(game, game->playerCarrier), "Get replacement"));
  dockAndHail(game, game->playerPoint, game->homeStation);
  EXPECT_FALSE(offers(replies(game, game->playerPoint), "Get replacement"));
}

TEST(CarrierStationComms, AReplacementFighterIsMadeAtTheStationOnlyWhenPaidFor) {
  CarrierGame game({{"Fighter1", "Formax"}});
  game->playerBlade.destroy();
  const Entity home = game->homeStation;
  const std::string reply = "Get replacement Formax fighter (150 reputation)";
  dockAndHail(game, game->playerCarrier, home);
  setReputation(game->playerCarrier, 149);
  ASSERT_TRUE(game.choose(game->playerCarrier, {reply}));
  EXPECT_EQ(game.page(game->playerCarrier), "Insufficient reputation");
  EXPECT_FALSE(game->playerBlade.isValid());
  EXPECT_DOUBLE_EQ(game->playerCarrier.getReputationPoints().value_or(0), 149);

  setReputation(game->playerCarrier, 200);
  hailFromAfar(game, game->playerCarrier, home, {reply});
  EXPECT_EQ(game.page(game->playerCarrier), "A replacement fighter has been provided");
  const Entity fighter = game->playerBlade;
  ASSERT_TRUE(fighter.isValid());
  EXPECT_EQ(fighter.getTypeName(), "Formax");
  EXPECT_EQ(fighter.getPosition(), home.getPosition());
  EXPECT_FALSE(fighter.isDocked(home));
  EXPECT_DOUBLE_EQ(fighter.getLongRangeRadarRange(), 10000);
  EXPECT_EQ(CarrierFighters::fieldsOf(fighter).normal_long_range_radar, 10000);
  EXPECT_NE(widget(fighter, "shield"), nullptr);
  // The new ship is taken in at once: its welcome reputation follows the price.
  EXPECT_DOUBLE_EQ(game->playerCarrier.getReputationPoints().value_or(0), 200 - 150 + 37);
  hailFromAfar(game, game->playerCarrier, home);
  EXPECT_FALSE(offers(replies(game, game->playerCarrier), "Get replacement"));
}

TEST(CarrierStationComms, AReplyWhoseStationIsGoneChargesNothing) {
  CarrierGame game;
  game->playerBlade.destroy();
  const Entity station = neutralStation(game);
  dockAndHail(game, game->playerCarrier, station);
  const double before = game->playerCarrier.getReputationPoints().value_or(0);
  station.destroy();
  EXPECT_FALSE(game.session.reply(game->playerCarrier,
                                  "Get replacement " + game->fighter_template + " fighter (250 reputation)"));
  EXPECT_FALSE(game->playerBlade.isValid());
  EXPECT_DOUBLE_EQ(game->playerCarrier.getReputationPoints().value_or(0), before);
}

/// A missile ship of the crews, taken in by the mission, with `stock` of `capacity` homing missiles.
Entity homingShip(CarrierGame& game, int capacity, int stock) {
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.stepPaused();
  ship.setWeaponStorageMax("Homing", capacity).setWeaponStorage("Homing", stock);
  return ship;
}

TEST(CarrierStationComms, TheRestockIsAllOrNothingUpToTheStandingsShare) {
  const struct {
    bool friendly;
    int capacity;
    int stock;
    double points;
    std::string_view page;
    int stock_after;
    double points_after;
  } cases[] = {
      // Half of 7 is 3.5, of which a neutral ship may have 3: it has them already.
      {false, 7, 3, 50, "Sorry, sir, but you are as fully stocked as I can allow.", 3, 50},
      {false, 7, 2, 50, "We generously resupplied you with some weapon charges.\nPut them to good use.", 3, 45},
      {true, 8, 5, 6, "You are fully loaded and ready to explode things.", 8, 0},
      {true, 8, 5, 5, "Not enough reputation.", 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page));
    CarrierGame game;
    const Entity ship = homingShip(game, c.capacity, c.stock);
    const Entity station = c.friendly ? friendlyStation(game) : neutralStation(game);
    termsOf(station).reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 2.5}};
    dockAndHail(game, ship, station, {"I need ordnance restocked"});
    setReputation(ship, c.points);
    const std::string price = c.friendly ? "2" : "5";
    EXPECT_EQ(game.talk(ship, station, {"I need ordnance restocked", "Homing (" + price + " rep each)"}), c.page);
    EXPECT_EQ(ship.getWeaponStorage("Homing"), c.stock_after);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), c.points_after);
  }
}

TEST(CarrierStationComms, AStationsOwnPriceFactorStaysAndTheDefaultFillsAGap) {
  CarrierGame game;
  const Entity ship = homingShip(game, 8, 0);
  const Entity station = neutralStation(game);
  termsOf(station).reputation_cost_multipliers = {{"neutral", 3.0}};
  dockAndHail(game, ship, station, {"I need ordnance restocked"});
  EXPECT_TRUE(offers(replies(game, ship), "Homing (6 rep each)")) << testing::PrintToString(replies(game, ship));
  termsOf(station).reputation_cost_multipliers.clear();
  hailFromAfar(game, ship, station, {"I need ordnance restocked"});
  EXPECT_TRUE(offers(replies(game, ship), "Homing (5 rep each)"));
  EXPECT_DOUBLE_EQ(termsOf(station).reputation_cost_multipliers.at("friend"), 1.0);
}

TEST(CarrierStationComms, NukesAndEmpsAreForFriendsOnly) {
  const struct {
    bool friendly;
    std::string_view type;
    std::string_view page;
  } cases[] = {
      {false, "Nuke", "We do not deal in weapons of mass destruction."},
      {false, "EMP", "We do not deal in weapons of mass disruption."},
      {true, "Nuke", "All nukes are charged and primed for destruction."},
      {false, "Mine", "Sorry, sir, but you are as fully stocked as I can allow."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    CarrierGame game;
    const Entity ship = homingShip(game, 0, 0);
    ship.setWeaponStorageMax(c.type, 2).setWeaponStorage(c.type, 2);
    const Entity station = c.friendly ? friendlyStation(game) : neutralStation(game);
    dockAndHail(game, ship, station, {"I need ordnance restocked"});
    const std::vector<std::string> offered = replies(game, ship);
    const auto reply = std::ranges::find_if(offered, [&](const std::string& r) { return r.starts_with(c.type); });
    ASSERT_NE(reply, offered.end());
    EXPECT_EQ(game.talk(ship, station, {"I need ordnance restocked", *reply}), c.page);
  }
}

TEST(CarrierStationComms, TheTradePageListsSoldOutGoodsButSellsOnlyWhatIsInStock) {
  CarrierGame game;
  const Entity station = neutralStation(game);
  termsOf(station).goods = {{"gold", {0, 7}}, {"food", {3, 1}}};
  termsOf(station).trade = TradeGoods{};
  const Entity ship = game->playerCarrier;
  const std::string page = dockAndHail(game, ship, station, {"Buy, sell, trade"});
  EXPECT_NE(page.find("\n     gold: 0, 7"), std::string::npos) << page;
  EXPECT_NE(page.find("\n     food: 3, 1"), std::string::npos);
  EXPECT_NE(page.find("\nCurrent Cargo:\n     Empty"), std::string::npos);
  EXPECT_FALSE(offers(replies(game, ship), "Buy one gold"));
  const int cargo = *CarrierFighters::fieldsOf(ship).cargo;
  setReputation(ship, 10);
  EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", "Buy one food for 1 reputation"}),
            "Type: food, Quantity: 3, Reputation: 1\nOne food purchased");
  EXPECT_EQ(CarrierFighters::fieldsOf(ship).goods.at("food"), 1);
  EXPECT_EQ(*CarrierFighters::fieldsOf(ship).cargo, cargo - 1);
  EXPECT_EQ(termsOf(station).goods.at("food").quantity, 2);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 9);
}

TEST(CarrierStationComms, APurchaseNamesTheFirstCheckThatFails) {
  const struct {
    int cargo;
    double points;
    std::string_view line;
  } cases[] = {{0, 10, "Insufficient cargo space for purchase"}, {3, 4, "Insufficient reputation for purchase"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    CarrierGame game;
    const Entity station = neutralStation(game);
    termsOf(station).goods = {{"food", {3, 5}}};
    const Entity ship = game->playerCarrier;
    dockAndHail(game, ship, station);
    CarrierFighters::fieldsOf(ship).cargo = c.cargo;
    setReputation(ship, c.points);
    EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", "Buy one food for 5 reputation"}),
              "Type: food, Quantity: 3, Reputation: 5\n" + std::string(c.line));
    EXPECT_EQ(termsOf(station).goods.at("food").quantity, 3);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), c.points);
  }
}

TEST(CarrierStationComms, FoodBuysAGoodWithoutTouchingTheStationsStock) {
  CarrierGame game;
  const Entity station = neutralStation(game);
  termsOf(station).goods = {{"dilithium", {2, 9}}};
  termsOf(station).trade = TradeGoods{.food = true};
  const Entity ship = game->playerCarrier;
  dockAndHail(game, ship, station);
  EXPECT_FALSE(offers(replies(game, ship), "Trade food")) << "nothing offered without food aboard";
  CarrierFighters::fieldsOf(ship).goods["food"] = 1;
  EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", "Trade food for dilithium"}),
            "Type: dilithium, Quantity: 2\nTraded one food for one dilithium");
  EXPECT_EQ(CarrierFighters::fieldsOf(ship).goods.at("food"), 0);
  EXPECT_EQ(CarrierFighters::fieldsOf(ship).goods.at("dilithium"), 1);
  EXPECT_EQ(termsOf(station).goods.at("dilithium").quantity, 2);
}

TEST(CarrierStationComms, JettisoningTheLastUnitTakesItsReplyAway) {
  CarrierGame game;
  const Entity station = neutralStation(game);
  const Entity ship = game->playerCarrier;
  dockAndHail(game, ship, station);
  EXPECT_FALSE(offers(replies(game, ship), "Jettison cargo"));
  CarrierFighters::PlayerFields& fields = CarrierFighters::fieldsOf(ship);
  fields.goods["optic"] = 1;
  const int cargo = *fields.cargo - 1;
  fields.cargo = cargo;
  EXPECT_EQ(game.talk(ship, station, {"Jettison cargo", "optic"}), "One optic jettisoned");
  EXPECT_EQ(CarrierFighters::fieldsOf(ship).goods.at("optic"), 0);
  EXPECT_EQ(*CarrierFighters::fieldsOf(ship).cargo, cargo + 1);
  hailFromAfar(game, ship, station);
  EXPECT_FALSE(offers(replies(game, ship), "Jettison cargo"));
}

TEST(CarrierStationComms, AStationKeepsWhatItHeardOfGoodsElsewhere) {
  CarrierGame game;
  const Entity station = neutralStation(game);
  const Entity ship = game->playerCarrier;
  const std::vector<std::string_view> path = {"I need information", "Where can I find particular goods?"};
  hailFromAfar(game, ship, station, {path[0], path[1]});
  const std::vector<std::string> first = replies(game, ship);
  const auto& known = station.get<carrier::StationFields>()->goodsKnowledge;
  ASSERT_TRUE(known.has_value());
  EXPECT_LE(known->size(), 10u);
  EXPECT_EQ(first.size(), known->size() + 1) << "a reply per good, then Back";
  ASSERT_FALSE(known->empty());
  const GoodsRumour rumour = known->front();
  EXPECT_EQ(game.talk(ship, station, {path[0], path[1], rumour.good}),
            "Station " + rumour.station + " in sector " + rumour.sector + " has " + rumour.good + " for " +
                std::to_string(static_cast<int>(rumour.cost)) + " reputation");
  hailFromAfar(game, ship, station, {path[0], path[1]});
  EXPECT_EQ(replies(game, ship), first);
}

TEST(CarrierStationComms, TheOrdersCountTheWholeMinutesLeft) {
  CarrierGame game({{"Timed", "30"}});
  const Entity ship = game->playerCarrier;
  const Entity home = game->homeStation;
  EXPECT_TRUE(hailFromAfar(game, ship, home, {"What are my current orders?"}).ends_with("\n   30 Minutes remain in game"));
  const struct {
    double left;
    int minutes;
  } cases[] = {{659.9, 10}, {600, 10}, {599.9, 9}};
  for (const auto& c : cases) {
    game->gameTimeLimit = game.session.time() + c.left;
    EXPECT_TRUE(hailFromAfar(game, ship, home, {"What are my current orders?"})
                    .ends_with("\n   " + std::to_string(c.minutes) + " Minutes remain in game"))
        << c.left;
  }
}

TEST(CarrierStationComms, TheOrdersListTheRemindersThatAreSet) {
  const struct {
    std::optional<std::string> second;
    std::optional<std::string> third;
    std::string optional;
  } cases[] = {{{}, {}, "\n"},
               {"Spin", {}, "\nOptional:\nSpin"},
               {{}, "Tube", "\nOptional:\nTube"},
               {"Spin", "Tube", "\nOptional:\nSpin\nTube"}};
  CarrierGame game;
  const Entity ship = game->playerCarrier;
  game->primaryOrders = "Destroy it";
  for (const auto& c : cases) {
    game->plot2reminder = c.second;
    game->plot3reminder = c.third;
    EXPECT_EQ(hailFromAfar(game, ship, game->homeStation, {"What are my current orders?"}), "Destroy it\n" + c.optional);
  }
  hailFromAfar(game, ship, neutralStation(game));
  EXPECT_FALSE(offers(replies(game, ship), "What are my current orders?")) << "orders are for friends";
}

TEST(CarrierStationComms, HelpToAWaypointWantsOneAndIsPaidOnlyThere) {
  CarrierGame game;
  const Entity ship = game->playerCarrier;
  const Entity home = game->homeStation;
  termsOf(home).service_cost = {{"supplydrop", 100}, {"reinforcements", 150}};
  setReputation(ship, 500);
  EXPECT_EQ(hailFromAfar(game, ship, home, {"Can you send a supply drop? (100 rep)"}),
            "You need to set a waypoint before you can request backup.");
  EXPECT_EQ(hailFromAfar(game, ship, home, {"Please send reinforcements! (150 rep)"}),
            "You need to set a waypoint before you can request reinforcements.");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 500);
  ship.commandAddWaypoint(1000, 1000);
  const std::size_t ships = game.all("CpuShip").size();
  const std::string page = hailFromAfar(game, ship, home, {"Please send reinforcements! (150 rep)", "WP 1"});
  EXPECT_TRUE(page.starts_with("We have dispatched ")) << page;
  EXPECT_TRUE(page.ends_with(" to assist at WP 1"));
  EXPECT_EQ(game.all("CpuShip").size(), ships + 1);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 350);
}

TEST(CarrierStationComms, NoRepairCrewIsOfferedAtMurphyHard) {
  // The roll is a real number from 1 to 5, which reaches at most 1 (3 minus the difficulty of 2)
  // only at its very bottom; a whole roll would come up 1 once in five pages.
  CarrierGame game({{"Murphy", "Hard"}});
  const Entity ship = game->playerCarrier;
  dockAndHail(game, ship, game->homeStation);
  for (int page = 0; page < 40; ++page) {
    hailFromAfar(game, ship, game->homeStation);
    EXPECT_FALSE(offers(replies(game, ship), "Recruit repair crew member"));
  }
}

TEST(CarrierStationComms, RepairCrewIsOfferedByTheRollAtMurphyEasy) {
  CarrierGame game({{"Murphy", "Very Easy"}});
  const Entity ship = game->playerCarrier;
  dockAndHail(game, ship, game->homeStation);
  int offered = 0;
  for (int page = 0; page < 200; ++page) {
    hailFromAfar(game, ship, game->homeStation);
    offered += offers(replies(game, ship), "Recruit repair crew member") ? 1 : 0;
  }
  // About 43.75 per cent of the pages.
  EXPECT_GT(offered, 60);
  EXPECT_LT(offered, 115);
}

TEST(CarrierStationComms, EnemiesAreRefusedAndAStationUnderAttackHasNoTime) {
  CarrierGame game;
  const Entity station = game->homeStation;
  const Entity enemy = game->targetEnemyStation;
  EXPECT_EQ(hailFromAfar(game, game->playerCarrier, enemy), "");
  const Vec2 at = station.getPosition().value_or(Vec2{});
  game->CpuShip().setTemplate("Adder MK5").setFaction("Vedodoza").setPosition(at.x + 1500, at.y).orderIdle();
  EXPECT_EQ(hailFromAfar(game, game->playerCarrier, station), "We are under attack! No time for chatting!");
  EXPECT_TRUE(replies(game, game->playerCarrier).empty());
}

TEST(CarrierStationComms, TheDiagnosticPageShowsTheRunningSlotsForTheGM) {
  CarrierGame game({{"Timed", "30"}});
  const Entity ship = game->playerCarrier;
  const Entity home = game->homeStation;
  hailFromAfar(game, ship, home);
  EXPECT_FALSE(offers(replies(game, ship), "Diagnostic data"));
  game->diagnostic = true;
  game->gameTimeLimit = game.session.time() + 90.125;
  game->plot1name = "initialOrders";
  game->plot3 = nullptr;
  game->plot4 = &CarrierFighters::destroyef4;
  game->plot4name = "destroyef4";
  game->wfv = "end of init";
  const Entity target = game->targetEnemyStation;
  EXPECT_EQ(hailFromAfar(game, ship, home, {"Diagnostic data"}),
            "Difficulty: 1.0Time remaining: 90.12\nBase transport spawn delay: 30\nplot1: initialOrders\n" +
                target.getCallSign() + " location: " + target.getSectorName() + "\nplot4: destroyef4\nwfv: end of init");
}

TEST(CarrierStationComms, TheUndockedGoodsListLeavesOutWhatIsSoldOut) {
  CarrierGame game;
  const Entity station = neutralStation(game);
  termsOf(station).goods = {{"gold", {0, 7}}, {"food", {3, 1}}};
  EXPECT_EQ(hailFromAfar(game, game->playerCarrier, station,
                         {"I need information", "What goods do you have available for sale or trade?"}),
            "Station " + station.getCallSign() + ":\nGoods or components available: quantity, cost in reputation\n  food: 3, 1");
}

TEST(CarrierStationComms, BothMenusCarryTheMissionConversations) {
  CarrierGame game;
  const Entity station = game->friendlyClueStation;
  const Entity ship = game->playerCarrier;
  const auto onTheClue = [&] {
    game->plot2 = &CarrierFighters::friendlyClue;
    game->plot2name = "friendlyClue";
  };
  onTheClue();
  hailFromAfar(game, ship, station);
  EXPECT_TRUE(offers(replies(game, ship), "Speak with Herbert Long")) << testing::PrintToString(replies(game, ship));
  dockAndHail(game, ship, station);
  onTheClue();
  hailFromAfar(game, ship, station);
  EXPECT_TRUE(offers(replies(game, ship), "Speak with Herbert Long")) << testing::PrintToString(replies(game, ship));
}

}  // namespace
}  // namespace tarnholm::testing_carrier
