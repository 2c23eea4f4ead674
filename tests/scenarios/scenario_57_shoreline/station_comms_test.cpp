// The station dialogue: the hail, the restock and its prices, the orders, the station's story,
// the market and Vaiken's upgrades.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using shoreline::PlayerFields;

constexpr double kFarX = 900000;
constexpr double kFarY = -900000;

// A station of the faction far off the map that stocks every missile type.
Entity stationFar(ShorelineGame& game, std::string_view faction) {
  const Entity station = dialogueStation(game, faction, kFarX, kFarY).setCallSign("Testbed");
  for (const std::string_view type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) {
    station.getOrCreate<CommsData>()->weapon_available[std::string(type)] = true;
  }
  return station;
}

// A crew ship of the faction set up by the mission, alongside the station and docked there.
Entity dockedShip(ShorelineGame& game, Entity station, std::string_view faction = "Diver Uvud") {
  const Entity ship = crewShipAt(game, faction, station.getPosition()->x + 1500, station.getPosition()->y);
  EXPECT_TRUE(game.session.dockAt(ship, station));
  return ship;
}

PlayerFields& hold(Entity ship) { return *ship.getOrCreate<PlayerFields>(); }

TEST(ShorelineStationComms, TheHailByStandingAndEnemiesNear) {
  struct Case {
    std::string_view station;
    std::string_view ship;
    std::optional<double> raider_off;
    std::string_view page;
    bool orders;
  };
  const Case cases[] = {
      {"Independent", "Diver Uvud", std::nullopt, "Welcome to our lovely station.\n", false},
      {"Diver Uvud", "Diver Uvud", std::nullopt, "Good day, officer!\nWhat can we do for you today?\n", true},
      {"Diver Uvud", "Radadir", std::nullopt, "", false},
      {"Diver Uvud", "Diver Uvud", 4900, "We are under attack! No time for chatting!", false},
      {"Diver Uvud", "Diver Uvud", 19000,
       "Good day, officer!\nWhat can we do for you today?\nForgive us if we seem a little distracted. We are "
       "carefully monitoring the enemies nearby.",
       true},
  };
  for (const Case& c : cases) {
    ShorelineGame game;
    const Entity station = stationFar(game, c.station);
    const Entity ship = dockedShip(game, station, c.ship);
    if (c.raider_off) {
      game->CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(kFarX, kFarY + *c.raider_off).orderIdle();
    }
    EXPECT_EQ(game.talk(ship, station), c.page) << c.station << " " << c.ship;
    EXPECT_EQ(game.offers(ship, "What are my current orders?"), c.orders) << c.page;
  }
}

TEST(ShorelineStationComms, MissingTermsAreMergedWithoutADrawAndOwnTermsStay) {
  ShorelineGame game;
  const Entity station = stationFar(game, "Independent");
  CommsData& terms = *station.getOrCreate<CommsData>();
  terms.weapon_cost["Homing"] = 3;
  const Entity ship = dockedShip(game, station);
  game.talk(ship, station);
  EXPECT_EQ(terms.weapon_cost.at("Homing"), 3);
  EXPECT_EQ(terms.weapon_cost.at("Nuke"), 15);
  EXPECT_EQ(terms.weapon_cost.at("EMP"), 10);
  EXPECT_EQ(terms.service_cost.at("supplydrop"), 100);
  EXPECT_EQ(terms.service_cost.at("reinforcements"), 150);
  EXPECT_EQ(terms.reputation_cost_multipliers.at("neutral"), 2.5);
  EXPECT_EQ(terms.weapons.at("Nuke"), "friend");
  EXPECT_FALSE(terms.friendlyness) << "a hail draws no friendliness";
}

TEST(ShorelineStationComms, MissilePricesFollowTheStandingFactorRoundedUp) {
  struct Case {
    std::optional<double> neutral;
    std::string_view type;
    std::string_view reply;
  };
  for (const Case& c : {Case{2.0, "Homing", "Homing (4 rep each)"}, Case{2.0, "Nuke", "Nuke (30 rep each)"},
                        Case{std::nullopt, "Nuke", "Nuke (38 rep each)"},
                        Case{std::nullopt, "Homing", "Homing (5 rep each)"}}) {
    ShorelineGame game;
    const Entity station = stationFar(game, "Independent");
    if (c.neutral) station.getOrCreate<CommsData>()->reputation_cost_multipliers["neutral"] = *c.neutral;
    const Entity ship = dockedShip(game, station);
    EXPECT_EQ(game.talk(ship, station, {"I need ordnance restocked"}), "What type of ordnance?");
    EXPECT_TRUE(game.offers(ship, c.reply)) << c.reply << " " << testing::PrintToString(game.session.replies(ship));
    EXPECT_FALSE(game.offers(ship, "Back"));
  }
}

TEST(ShorelineStationComms, TheRestockListShowsEveryTypeTheShipCarriesOnceOneIsAvailable) {
  ShorelineGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  CommsData& terms = *station.getOrCreate<CommsData>();
  const Entity ship = dockedShip(game, station);
  for (const std::string_view type : {"Mine", "EMP", "HVLI"}) ship.setWeaponStorageMax(type, 0);
  ship.setWeaponStorageMax("Homing", 6).setWeaponStorageMax("Nuke", 2);
  terms.weapon_available = {{"Homing", true}, {"Nuke", false}};
  game.talk(ship, station, {"I need ordnance restocked"});
  EXPECT_EQ(game.session.replies(ship), (std::vector<std::string>{"Homing (2 rep each)", "Nuke (15 rep each)"}));
  terms.weapon_available = {{"Homing", false}, {"Nuke", false}, {"HVLI", true}};
  game.talk(ship, station);
  EXPECT_FALSE(game.offers(ship, "I need ordnance restocked"));
}

TEST(ShorelineStationComms, ANeutralShipIsFilledToHalfItsCapacityFloored) {
  struct Case {
    int aboard;
    std::string_view page;
    int after;
  };
  for (const Case& c : {Case{2, "We generously resupplied you with some weapon charges.\nPut them to good use.", 4},
                        Case{4, "Sorry, sir, but you are as fully stocked as I can allow.", 4}}) {
    ShorelineGame game;
    const Entity station = stationFar(game, "Independent");
    const Entity ship = dockedShip(game, station);
    ship.setWeaponStorageMax("Homing", 9).setWeaponStorage("Homing", c.aboard);
    ship.setReputationPoints(100);
    game.talk(ship, station, {"I need ordnance restocked", "Homing (5 rep each)"});
    EXPECT_EQ(game.page(ship), c.page) << c.aboard;
    EXPECT_EQ(ship.getWeaponStorage("Homing"), c.after) << c.aboard;
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 100 - 5 * (c.after - c.aboard)) << c.aboard;
    EXPECT_TRUE(game.offers(ship, "Back"));
  }
}

TEST(ShorelineStationComms, PointsEqualToTheLoadAreTooFew) {
  struct Case {
    int aboard;
    double points;
    std::string_view page;
    bool one_on_offer;
  };
  // A friend fills 6 Homing at 2 each: the load of 2 costs 4, the load of 1 costs 2.
  for (const Case& c : {Case{4, 4, "You can't afford as much as I'd like to give you", true},
                        Case{4, 5, "You are fully loaded and ready to explode things.", false},
                        Case{5, 2, "Not enough reputation.", false},
                        Case{5, 3, "You are fully loaded and ready to explode things.", false}}) {
    ShorelineGame game;
    const Entity station = stationFar(game, "Diver Uvud");
    const Entity ship = dockedShip(game, station);
    ship.setWeaponStorageMax("Homing", 6).setWeaponStorage("Homing", c.aboard);
    ship.setReputationPoints(c.points);
    game.talk(ship, station, {"I need ordnance restocked", "Homing (2 rep each)"});
    EXPECT_EQ(game.page(ship), c.page) << c.aboard << " " << c.points;
    EXPECT_EQ(game.offers(ship, "Get just one"), c.one_on_offer) << c.aboard << " " << c.points;
  }
}

TEST(ShorelineStationComms, GetJustOneLoadsOneForItsPrice) {
  ShorelineGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  const Entity ship = dockedShip(game, station);
  ship.setWeaponStorageMax("Homing", 6).setWeaponStorage("Homing", 3);
  ship.setReputationPoints(6);
  game.talk(ship, station, {"I need ordnance restocked", "Homing (2 rep each)", "Get just one"});
  EXPECT_EQ(game.page(ship), "We generously resupplied you with one weapon charge.\nPut it to good use.");
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 4);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 4);
}

TEST(ShorelineStationComms, WeaponsForFriendsAreRefusedToNeutrals) {
  struct Case {
    std::string_view type;
    std::string_view refusal;
  };
  for (const Case& c : {Case{"Nuke", "We do not deal in weapons of mass destruction."},
                        Case{"EMP", "We do not deal in weapons of mass disruption."},
                        Case{"Homing", "We do not deal in those weapons."}}) {
    ShorelineGame game;
    const Entity station = stationFar(game, "Independent");
    station.getOrCreate<CommsData>()->weapons["Homing"] = "friend";
    const Entity ship = dockedShip(game, station);
    ship.setReputationPoints(500);
    ship.setWeaponStorage(c.type, 0);
    game.talk(ship, station, {"I need ordnance restocked"});
    std::string reply;
    for (const std::string& caption : game.session.replies(ship)) {
      if (caption.starts_with(std::string(c.type) + " (")) reply = caption;
    }
    ASSERT_TRUE(game.choose(ship, {reply})) << c.type;
    EXPECT_EQ(game.page(ship), c.refusal);
    EXPECT_TRUE(game.session.replies(ship).empty());
    EXPECT_EQ(ship.getWeaponStorage(c.type), 0);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 500);
  }
}

TEST(ShorelineStationComms, ARestockAfterUndockingChangesNothing) {
  ShorelineGame game;
  const Entity station = stationFar(game, "Diver Uvud");
  const Entity ship = dockedShip(game, station);
  ship.setWeaponStorage("Homing", 0);
  ship.setReputationPoints(500);
  game.talk(ship, station, {"I need ordnance restocked"});
  game.session.undock(ship);
  game.session.step();
  ASSERT_TRUE(game.choose(ship, {"Homing (2 rep each)"}));
  EXPECT_EQ(game.page(ship), "You need to stay docked for that action.");
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 0);
}

TEST(ShorelineStationComms, TheOrdersJoinTheThreePartsAndTheTimedGameAddsTheMinutesLeft) {
  for (const bool timed : {false, true}) {
    ShorelineGame game(timed ? std::initializer_list<ScenarioSettings::value_type>{{"Timed", "45"}}
                             : std::initializer_list<ScenarioSettings::value_type>{});
    const Entity station = stationFar(game, "Diver Uvud");
    const Entity ship = dockedShip(game, station);
    game->secondaryOrders = "\nSecond";
    game->optionalOrders = "\nThird";
    game->gameTimeLimit = 179.5;
    std::string expected = game->primaryOrders + "\nSecond\nThird";
    if (timed) expected += "\n   2 Minutes remain in game";
    EXPECT_EQ(game.talk(ship, station, {"What are my current orders?"}), expected);
    EXPECT_TRUE(game.offers(ship, "Back"));
  }
}

TEST(ShorelineStationComms, AStationTellsItsStoryWhenItTalksAboutItself) {
  ShorelineGame game;
  const Entity vaiken = game->stationVaiken;
  const Entity ship = dockedShip(game, vaiken);
  game.talk(ship, vaiken, {"Tell me more about your station"});
  EXPECT_EQ(game.page(ship), "What would you like to know?");
  EXPECT_FALSE(game.offers(ship, "Back"));
  const bool has_history = vaiken.getOrCreate<CommsData>()->history.has_value();
  EXPECT_EQ(game.offers(ship, "Station history"), has_history);
  ASSERT_TRUE(game.choose(ship, {"General information"}));
  EXPECT_EQ(game.page(ship), "Diver Uvud headquarters. Loss of this station would be devastating");
  const Entity bare = stationFar(game, "Diver Uvud");
  const Entity other = dockedShip(game, bare);
  game.talk(other, bare);
  EXPECT_FALSE(game.offers(other, "Tell me more about your station"));
}

// ---- the market ---------------------------------------------------------------------------------

Entity marketStation(ShorelineGame& game) {
  const Entity station = stationFar(game, "Diver Uvud");
  CommsData& terms = *station.getOrCreate<CommsData>();
  terms.goods = {{"food", {2, 1}}, {"optic", {0, 40}}};
  terms.buy = CommsData::Map<double>{{"gold", 60}};
  terms.trade = TradeGoods{.food = false, .medicine = false, .luxury = true};
  return station;
}

TEST(ShorelineStationMarket, TheMarketPageListsStockPurchasesAndCargoWithZeroCounts) {
  ShorelineGame game;
  const Entity station = marketStation(game);
  const Entity ship = dockedShip(game, station);
  ship.setCallSign("Tester");
  hold(ship).goods = shoreline::Map<int>{{"food", 0}, {"gold", 1}};
  hold(ship).cargo = 3;
  ship.setReputationPoints(20.7);
  EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade"}),
            "Station Testbed:\nGoods or components available for sale: quantity, cost in reputation\n"
            "     food: 2, 1\n     optic: 0, 40\n"
            "Goods or components station will buy: price in reputation\n     gold: 60\n"
            "Current cargo aboard Tester:\n     food: 0\n     gold: 1\n"
            "Available Space: 3, Available Reputation: 20\n");
  EXPECT_EQ(game.session.replies(ship), (std::vector<std::string>{"Buy one food for 1 reputation",
                                                                  "Buy one optic for 40 reputation",
                                                                  "Sell one gold for 60 reputation", "Back"}));
  hold(ship).goods->clear();
  game.talk(ship, station, {"Buy, sell, trade"});
  EXPECT_NE(game.page(ship).find("Current cargo aboard Tester:\n     Empty\n"), std::string::npos) << game.page(ship);
}

TEST(ShorelineStationMarket, BuyingChecksSpaceReputationAndStockInThatOrder) {
  struct Case {
    int cargo;
    double points;
    std::string_view good;
    std::string_view outcome;
  };
  for (const Case& c : {Case{0, 100, "food", "Type: food, Quantity: 2, Rep: 1\nInsufficient cargo space for purchase"},
                        Case{1, 39.9, "optic", "Type: optic, Quantity: 0, Rep: 40\nInsufficient reputation for purchase"},
                        Case{1, 40, "optic", "Type: optic, Quantity: 0, Rep: 40\nInsufficient station inventory"},
                        Case{1, 1, "food", "Type: food, Quantity: 2, Rep: 1\npurchased"}}) {
    ShorelineGame game;
    const Entity station = marketStation(game);
    const Entity ship = dockedShip(game, station);
    hold(ship).cargo = c.cargo;
    ship.setReputationPoints(c.points);
    const std::string buy = c.good == "food" ? "Buy one food for 1 reputation" : "Buy one optic for 40 reputation";
    EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", buy}), c.outcome) << c.good << " " << c.points;
    const bool bought = c.outcome.ends_with("purchased");
    EXPECT_EQ(hold(ship).cargo, bought ? c.cargo - 1 : c.cargo);
    EXPECT_EQ(hold(ship).goods->contains(std::string(c.good)) ? hold(ship).goods->at(std::string(c.good)) : 0,
              bought ? 1 : 0);
  }
}

TEST(ShorelineStationMarket, SellingAndBarterMoveOneUnitAndKeepTheHoldTotal) {
  ShorelineGame game;
  const Entity station = marketStation(game);
  const Entity ship = dockedShip(game, station);
  hold(ship).goods = shoreline::Map<int>{{"gold", 1}, {"luxury", 2}};
  hold(ship).cargo = 1;
  ship.setReputationPoints(10);
  EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", "Sell one gold for 60 reputation"}),
            "Type: gold,  Reputation price: 60\nOne sold");
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 70);
  EXPECT_EQ(hold(ship).cargo, 2);
  EXPECT_EQ(hold(ship).goods->at("gold"), 0);
  EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", "Trade luxury for food"}), "Type: food,  Quantity: 2\nTraded");
  EXPECT_EQ(hold(ship).goods->at("food"), 1);
  EXPECT_EQ(hold(ship).goods->at("luxury"), 1);
  EXPECT_EQ(hold(ship).cargo, 2);
  EXPECT_EQ(game.talk(ship, station, {"Buy, sell, trade", "Trade luxury for optic"}),
            "Type: optic,  Quantity: 0\nInsufficient station inventory");
  EXPECT_EQ(hold(ship).goods->at("luxury"), 1);
  EXPECT_FALSE(game.offers(ship, "Trade food for optic")) << "the station takes no food";
}

TEST(ShorelineStationMarket, JettisonIsOfferedOnlyWithAFullHoldAtAStationWithGoods) {
  struct Case {
    bool goods;
    int cargo;
    bool offered;
  };
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
    ShorelineGame game;
    const Entity station = c.goods ? marketStation(game) : stationFar(game, "Diver Uvud");
    const Entity ship = dockedShip(game, station);
    hold(ship).goods = shoreline::Map<int>{{"food", 1}};
    hold(ship).cargo = c.cargo;
    game.talk(ship, station);
    EXPECT_EQ(game.offers(ship, "Jettison cargo"), c.offered) << c.goods << " " << c.cargo;
    EXPECT_EQ(game.offers(ship, "Buy, sell, trade"), c.goods);
    EXPECT_EQ(game.offers(ship, "No tutorial covered goods or cargo. Explain"), c.goods);
  }
}

TEST(ShorelineStationMarket, JettisonDropsOneAndFreesItsSlot) {
  ShorelineGame game;
  const Entity station = marketStation(game);
  const Entity ship = dockedShip(game, station);
  hold(ship).goods = shoreline::Map<int>{{"food", 1}, {"gold", 0}};
  hold(ship).cargo = 0;
  game.talk(ship, station, {"Jettison cargo"});
  EXPECT_EQ(game.page(ship), "What would you like to jettison?");
  EXPECT_EQ(game.session.replies(ship), (std::vector<std::string>{"food", "Back"}));
  ASSERT_TRUE(game.choose(ship, {"food"}));
  EXPECT_EQ(game.page(ship), "One food jettisoned");
  EXPECT_EQ(hold(ship).goods->at("food"), 0);
  EXPECT_EQ(hold(ship).cargo, 1);
}

TEST(ShorelineStationMarket, AReplyOfAPageThatIsGoneChangesNothingTwice) {
  ShorelineGame game;
  const Entity station = marketStation(game);
  const Entity ship = dockedShip(game, station);
  hold(ship).goods = shoreline::Map<int>{{"gold", 1}};
  hold(ship).cargo = 0;
  ship.setReputationPoints(0);
  game.talk(ship, station, {"Buy, sell, trade"});
  // The gold leaves the hold by another way before the sale is chosen.
  (*hold(ship).goods)["gold"] = 0;
  ASSERT_TRUE(game.choose(ship, {"Sell one gold for 60 reputation"}));
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 0);
  EXPECT_EQ(hold(ship).goods->at("gold"), 0);
  EXPECT_EQ(hold(ship).cargo, 0);
}

// ---- Vaiken's upgrades ----------------------------------------------------------------------------

TEST(ShorelineVaikenUpgrades, EachIsOfferedOnlyAtVaikenOnceAvailable) {
  ShorelineGame game;
  const Entity vaiken = game->stationVaiken;
  const Entity ship = dockedShip(game, vaiken);
  game.talk(ship, vaiken);
  EXPECT_FALSE(game.offers(ship, "Apply maneuver upgrade"));
  game->spinUpgradeAvailable = true;
  game.talk(ship, vaiken);
  EXPECT_TRUE(game.offers(ship, "Apply maneuver upgrade"));
  EXPECT_FALSE(game.offers(ship, "Apply Nefatha beam damage upgrade"));
  const Entity zefram = game->stationZefram;
  const Entity other = dockedShip(game, zefram);
  game.talk(other, zefram);
  EXPECT_FALSE(game.offers(other, "Apply maneuver upgrade"));
}

TEST(ShorelineVaikenUpgrades, EachUpgradeAppliesOnceAndSaysSo) {
  struct Case {
    bool Shoreline::*available;
    std::string_view reply;
    std::string_view done;
  };
  for (const Case& c : {Case{&Shoreline::beamRangeUpgradeAvailable, "Apply Brasseth station beam range upgrade",
                             "Your beam range has been improved by 25 percent"},
                        Case{&Shoreline::impulseSpeedUpgradeAvailable, "Apply Nikhil Morrison impulse engine upgrade",
                             "Your impulse engine speed has been improved by 25 percent"},
                        Case{&Shoreline::spinUpgradeAvailable, "Apply maneuver upgrade", "Your spin speed has been doubled"},
                        Case{&Shoreline::shieldUpgradeAvailable, "Apply Phillip Organa shield upgrade",
                             "Your shield capacity has been increased by 25 percent"},
                        Case{&Shoreline::beamDamageUpgradeAvailable, "Apply Nefatha beam damage upgrade",
                             "Your beam weapons damage has improved by 25 percent"}}) {
    ShorelineGame game;
    game.scenario().*c.available = true;
    const Entity vaiken = game->stationVaiken;
    const Entity ship = dockedShip(game, vaiken);
    const double range = ship.getBeamWeaponRange(0);
    const double damage = ship.getBeamWeaponDamage(1);
    const double impulse = ship.getImpulseMaxSpeed().forward;
    const double spin = ship.getRotationMaxSpeed();
    const double front = ship.getShieldMax(0);
    EXPECT_EQ(game.talk(ship, vaiken, {c.reply}), c.done);
    EXPECT_TRUE(game.session.replies(ship).empty());
    const bool beam_range = c.available == &Shoreline::beamRangeUpgradeAvailable;
    const bool beam_damage = c.available == &Shoreline::beamDamageUpgradeAvailable;
    EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(0), beam_range ? range * 1.25 : range) << c.reply;
    EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(1), beam_damage ? damage * 1.25 : damage) << c.reply;
    EXPECT_DOUBLE_EQ(ship.getImpulseMaxSpeed().forward,
                     c.available == &Shoreline::impulseSpeedUpgradeAvailable ? impulse * 1.25 : impulse);
    EXPECT_DOUBLE_EQ(ship.getRotationMaxSpeed(), c.available == &Shoreline::spinUpgradeAvailable ? spin * 2 : spin);
    EXPECT_DOUBLE_EQ(ship.getShieldMax(0), c.available == &Shoreline::shieldUpgradeAvailable ? front * 1.25 : front);
    EXPECT_EQ(game.talk(ship, vaiken, {c.reply}), "You already have the upgrade");
    EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(0), beam_range ? range * 1.25 : range) << "applied twice";
  }
}

TEST(ShorelineVaikenUpgrades, TheShieldUpgradeOnOneSegmentMakesASecondOfNoCapacity) {
  ShorelineGame game;
  game->shieldUpgradeAvailable = true;
  const Entity vaiken = game->stationVaiken;
  const Entity ship = dockedShip(game, vaiken);
  ship.setShieldsMax({80});
  game.talk(ship, vaiken, {"Apply Phillip Organa shield upgrade"});
  ASSERT_EQ(ship.getShieldCount(), 2);
  EXPECT_DOUBLE_EQ(ship.getShieldMax(0), 100);
  EXPECT_DOUBLE_EQ(ship.getShieldMax(1), 0);
}

TEST(ShorelineVaikenUpgrades, BeamUpgradesStopAtTheFirstMountOutOfRange) {
  ShorelineGame game;
  game->beamRangeUpgradeAvailable = true;
  const Entity vaiken = game->stationVaiken;
  const Entity ship = dockedShip(game, vaiken);
  ship.setBeamWeapon(0, 30, 0, 1000, 6, 8).setBeamWeapon(1, 30, 0, 0, 6, 8).setBeamWeapon(2, 30, 0, 1200, 6, 8);
  game.talk(ship, vaiken, {"Apply Brasseth station beam range upgrade"});
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(0), 1250);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponRange(2), 1200);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponCycleTime(0), 6);
}

TEST(ShorelineVaikenUpgrades, AShipWithoutBeamsIsToldSoAndKeepsTheOffer) {
  ShorelineGame game;
  game->beamDamageUpgradeAvailable = true;
  const Entity vaiken = game->stationVaiken;
  const Entity ship = dockedShip(game, vaiken);
  ship.setBeamWeapon(0, 30, 0, 0, 6, 8);
  EXPECT_EQ(game.talk(ship, vaiken, {"Apply Nefatha beam damage upgrade"}),
            "Your ship type does not support a beam weapon upgrade.");
  EXPECT_FALSE(hold(ship).nefathaUpgrade);
  game.talk(ship, vaiken);
  EXPECT_TRUE(game.offers(ship, "Apply Nefatha beam damage upgrade"));
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
