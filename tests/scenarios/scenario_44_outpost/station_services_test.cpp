// The docked station services: upgrades by the station's levels and the price table, missile
// restocks by standing and reputation, and purchases refused once the ship has undocked.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

using upgrades::UpgradeSystem;

constexpr std::string_view kServices = "Station services (restock ordnance, upgrades, repairs)";

int level(OutpostGame& game, Entity ship, UpgradeSystem system) {
  return (*game->fieldsOf(ship).upgrade_path)[static_cast<std::size_t>(system)];
}

// Chooses the ordnance page's reply for the missile type, whichever prompt it drew.
bool chooseOrdnance(OutpostGame& game, Entity ship, std::string_view type) {
  const std::map<std::string_view, std::vector<std::string_view>> prompts{
      {"Nuke", {"Can you supply us with some nukes?", "We really need some nukes"}},
      {"EMP", {"Please re-stock our EMP missiles.", "Got any EMPs?"}},
      {"Homing", {"Do you have spare homing missiles for us?", "Do you have extra homing missiles?"}},
      {"Mine", {"We could use some mines.", "How about mines?"}},
      {"HVLI", {"What about HVLI?", "Could you provide HVLI?"}},
  };
  for (const std::string_view prompt : prompts.at(type)) {
    if (chooseStarting(game, ship, prompt)) return true;
  }
  return false;
}

TEST(OutpostUpgrades, AnAtlantisBuysTheSecondHullLevelAtARingStation) {
  OutpostGame game({{"Upgrade", "Normal"}});
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  Entity seller;
  for (const Entity station : game->circle_stations) {
    const auto& offer = station.getOrCreate<CommsData>()->upgrade_offer;
    if (offer.contains("Atlantis") && offer.at("Atlantis").contains("hull")) seller = station;
  }
  ASSERT_TRUE(seller.isValid());
  ASSERT_TRUE(game.session.dockAt(ship, seller));
  ship.setReputationPoints(7);
  const double score = game->fieldsOf(ship).shipScore;
  const auto& path = game->mission.upgrades().upgrade_path->at("Atlantis");
  game.talk(ship, seller, {kServices, "Upgrade ship"});
  const std::string hull_two = "hull: " + path.hull.level(2)->desc.value_or("") + " (7)";
  ASSERT_TRUE(game.offers(ship, hull_two)) << testing::PrintToString(game.session.replies(ship));
  ASSERT_TRUE(game.choose(ship, {hull_two}));
  EXPECT_EQ(game.page(ship), "Upgrade complete");
  EXPECT_DOUBLE_EQ(ship.getHullMax(), path.hull.level(2)->max);
  EXPECT_DOUBLE_EQ(ship.getHull(), path.hull.level(2)->max);
  EXPECT_EQ(level(game, ship, UpgradeSystem::hull), 2);
  EXPECT_DOUBLE_EQ(game->fieldsOf(ship).shipScore, score + 1);
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 0);
}

TEST(OutpostUpgrades, APurchaseAfterUndockingTakesNothing) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  terms(station, 50).upgrade_offer["Atlantis"]["hull"] = 7;
  const Entity ship = dockedShip(game, station);
  ship.setReputationPoints(50);
  game.talk(ship, station, {kServices, "Upgrade ship"});
  const std::optional<std::string> hull = replyStarting(game, ship, "hull: ");
  ASSERT_TRUE(hull);
  game.session.undock(ship);
  game.session.step();
  ASSERT_TRUE(game.choose(ship, {*hull}));
  EXPECT_EQ(game.page(ship), "You need to stay docked for that action.");
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 50);
  EXPECT_EQ(level(game, ship, UpgradeSystem::hull), 1);
}

TEST(OutpostUpgrades, PricesFollowTheUpgradeSetting) {
  const std::map<std::string, std::vector<int>> prices{
      {"Cheap", {6, 7, 8, 10, 14}},        {"Normal", {7, 8, 10, 15, 22}},
      {"Expensive", {8, 10, 13, 20, 31}},  {"Luxurious", {9, 11, 15, 25, 39}},
      {"Monopolistic", {11, 14, 20, 35, 56}},
  };
  const int levels[] = {2, 3, 5, 10, 17};
  for (const auto& [setting, row] : prices) {
    OutpostGame game({{"Upgrade", setting}});
    const Entity station = lonelyStation(game, "Diver Uvud");
    terms(station, 50).upgrade_offer["Atlantis"]["impulse"] = 18;
    const Entity ship = dockedShip(game, station);
    for (std::size_t i = 0; i < std::size(levels); ++i) {
      (*game->fieldsOf(ship).upgrade_path)[static_cast<std::size_t>(UpgradeSystem::impulse)] = levels[i] - 1;
      game.talk(ship, station, {kServices, "Upgrade ship"});
      const std::optional<std::string> impulse = replyStarting(game, ship, "impulse: ");
      ASSERT_TRUE(impulse) << setting;
      EXPECT_TRUE(impulse->ends_with(" (" + std::to_string(row[i]) + ")")) << setting << " " << *impulse;
    }
  }
}

TEST(OutpostUpgrades, AShipAtTheStationsLevelsIsToldSo) {
  OutpostGame game;
  const Entity station = lonelyStation(game, "Diver Uvud");
  terms(station, 50).upgrade_offer["Atlantis"]["hull"] = 1;
  const Entity ship = dockedShip(game, station);
  EXPECT_EQ(game.talk(ship, station, {kServices, "Upgrade ship"}), "Alas, we cannot upgrade any of your systems");
  EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Back"});
}

struct RestockGame {
  OutpostGame game;
  Entity station = lonelyStation(game, "Diver Uvud");
  Entity ship;

  explicit RestockGame(bool neutral) {
    CommsData& record = terms(station, 50);
    for (const char* type : {"Homing", "Nuke", "EMP", "Mine", "HVLI"}) record.weapon_available[type] = true;
    record.weapon_cost["Homing"] = 2;
    ship = dockedShip(game, station);
    game->upgradePlayerShip(ship, "missiles");
    if (neutral) ship.setFaction("Independent");
  }
};

TEST(OutpostRestock, ReputationOfExactlyTheTopUpGetsOneMissileOffered) {
  RestockGame restock(false);
  const Entity ship = restock.ship;
  ship.setWeaponStorageMax("Homing", 4).setWeaponStorage("Homing", 0);
  ship.setReputationPoints(8);
  restock.game.talk(ship, restock.station, {kServices, "I need ordnance restocked"});
  ASSERT_TRUE(chooseOrdnance(restock.game, ship, "Homing"));
  EXPECT_EQ(restock.game.page(ship), "You can't afford as much as I'd like to give you");
  ASSERT_TRUE(restock.game.choose(ship, {"Get just one"}));
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 1);
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 6);
  ship.setReputationPoints(8.5);
  restock.game.talk(ship, restock.station, {kServices, "I need ordnance restocked"});
  ASSERT_TRUE(chooseOrdnance(restock.game, ship, "Homing"));
  EXPECT_EQ(restock.game.page(ship), "You are fully loaded and ready to explode things.");
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 4);
}

TEST(OutpostRestock, ANeutralShipIsFilledToHalfAndRefusedWeaponsOfMassDestruction) {
  RestockGame restock(true);
  const Entity ship = restock.ship;
  ship.setReputationPoints(500);
  ship.setWeaponStorageMax("Homing", 1).setWeaponStorage("Homing", 0);
  ship.setWeaponStorageMax("Nuke", 2).setWeaponStorage("Nuke", 0);
  restock.game.talk(ship, restock.station, {kServices, "I need ordnance restocked"});
  ASSERT_TRUE(chooseOrdnance(restock.game, ship, "Homing"));
  EXPECT_EQ(restock.game.page(ship), "Sorry, sir, but you are as fully stocked as I can allow.");
  restock.game.talk(ship, restock.station, {kServices, "I need ordnance restocked"});
  ASSERT_TRUE(chooseOrdnance(restock.game, ship, "Nuke"));
  EXPECT_EQ(restock.game.page(ship), "We do not deal in weapons of mass destruction.");
  EXPECT_EQ(ship.getWeaponStorage("Nuke"), 0);
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 500);
}

TEST(OutpostRestock, ADrawOfOneToFiveAsksWithTheFirstPromptAndSixToTenWithTheSecond) {
  const struct {
    const char* type;
    const char* first;
    const char* second;
  } prompts[] = {
      {"Nuke", "Can you supply us with some nukes? (", "We really need some nukes ("},
      {"EMP", "Please re-stock our EMP missiles. (", "Got any EMPs? ("},
      {"Homing", "Do you have spare homing missiles for us? (", "Do you have extra homing missiles? ("},
      {"Mine", "We could use some mines. (", "How about mines? ("},
      {"HVLI", "What about HVLI? (", "Could you provide HVLI? ("},
  };
  for (const int draw : {1, 5, 6, 10}) {
    SCOPED_TRACE(draw);
    RestockGame restock(false);
    const Entity ship = restock.ship;
    for (const auto& row : prompts) ship.setWeaponStorageMax(row.type, 4).setWeaponStorage(row.type, 0);
    restock.game.talk(ship, restock.station, {kServices});
    Rng& rng = restock.game.host().rng();
    for (std::size_t n = 0; n < std::size(prompts); ++n) rng.queueTestDraw(1, 10, draw);
    ASSERT_TRUE(restock.game.choose(ship, {"I need ordnance restocked"}));
    EXPECT_EQ(rng.pendingTestDraws(), 0U) << "one draw for each type";
    for (const auto& row : prompts) {
      const char* asked = draw <= 5 ? row.first : row.second;
      const std::optional<std::string> reply = replyStarting(restock.game, ship, asked);
      EXPECT_TRUE(reply) << row.type << ": " << testing::PrintToString(restock.game.session.replies(ship));
    }
  }
}

}  // namespace
}  // namespace tarnholm::testing_outpost
