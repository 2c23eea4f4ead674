// The dialogues: the docked restock by reputation, standing and scarcity, the ship a hail serves,
// and replies that keep to the ship of their own dialogue.
#include <gtest/gtest.h>

#include "libs/comms_data.h"
#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

constexpr std::string_view kScarce = " The Radadir threat to mineral resources has reduced ordnance availablilty";

class TerritoriesRestock : public testing::Test {
 protected:
  // A ship docked at the first station of `stations`, which stocks homing missiles at 3 a piece
  // (times its standing's multiplier); the ship holds `capacity` and `held` of them.
  void dockWith(const std::vector<Entity>& stations, int capacity, int held, double reputation) {
    station = stations.front();
    ship = game.shipAt("Atlantis");
    ASSERT_TRUE(game.session.dockAt(ship, station));
    game.talk(ship, station);
    game.session.closeComms(ship);
    station.getOrCreate<CommsData>()->weapon_cost["Homing"] = 3;
    game->stationOf(station).homeAvail = true;
    ship.setWeaponStorageMax("Homing", capacity);
    ship.setWeaponStorage("Homing", held);
    ship.setReputationPoints(reputation);
  }
  // The homing missile reply of the ordnance page, whichever of its two prompts it drew.
  std::string homingReply() {
    for (const std::string& reply : game.session.replies(ship)) {
      if (reply.find("homing") != std::string::npos) return reply;
    }
    ADD_FAILURE() << "no homing missiles offered";
    return {};
  }

  TerritoriesGame game;
  Entity station;
  Entity ship;
};

TEST_F(TerritoriesRestock, AFullLoadIsSoldWhileTheReputationIsAboveItsPrice) {
  const struct {
    bool scarce;
    int held;
    double reputation;
    std::string_view page;
    int after;
  } cases[] = {
      {false, 0, 37, "You are fully loaded and ready to explode things.", 12},
      {true, 0, 100, "We generously resupplied you with some weapon charges.\nPut them to good use.", 6},
      {false, 12, 100, "Sorry, sir, but you are as fully stocked as I can allow.", 12},
      {true, 6, 100, "Sorry, sir, but you are as fully stocked as I can allow.", 6},
      {false, 0, 3, "Not enough reputation.", 0},
      {false, 10, 6, "You can't afford as much as I'd like to give you", 10},
  };
  for (const auto& c : cases) {
    dockWith(game->humanStationList, 12, c.held, c.reputation);
    game->scarceResources = c.scarce;
    std::string page(c.page);
    if (c.scarce) page += kScarce;
    // The prompt is drawn anew each time: pick whichever of the two the page offers.
    game.session.closeComms(ship);
    game.talk(ship, station, {"I need ordnance restocked"});
    EXPECT_TRUE(game.choose(ship, {homingReply()}));
    EXPECT_EQ(game.page(ship), page) << c.held << " held, reputation " << c.reputation;
    EXPECT_EQ(ship.getWeaponStorage("Homing"), c.after);
    ship.destroy();
  }
}

TEST_F(TerritoriesRestock, GetJustOneSellsASingleMissile) {
  dockWith(game->humanStationList, 12, 10, 6);
  game.talk(ship, station, {"I need ordnance restocked"});
  game.choose(ship, {homingReply(), "Get just one"});
  EXPECT_EQ(game.page(ship), "We generously resupplied you with one weapon charge.\nPut it to good use.");
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 11);
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 3);
}

TEST_F(TerritoriesRestock, ANeutralShipIsRefusedNukesAndFillsHalfItsCapacity) {
  dockWith(game->devudoreDtationList, 8, 4, 500);
  game->stationOf(station).nukeAvail = true;
  ship.setWeaponStorageMax("Nuke", 2);
  ship.setWeaponStorage("Nuke", 0);
  game.talk(ship, station, {"I need ordnance restocked"});
  for (const std::string& reply : game.session.replies(ship)) {
    if (reply.find("nukes") == std::string::npos) continue;
    game.choose(ship, {reply});
    EXPECT_EQ(game.page(ship), "We do not deal in weapons of mass destruction.");
  }
  game.session.closeComms(ship);
  game.talk(ship, station, {"I need ordnance restocked"});
  for (const std::string& reply : game.session.replies(ship)) {
    if (reply.find("homing") == std::string::npos) continue;
    EXPECT_NE(reply.find("(9 rep each)"), std::string::npos) << reply;
    game.choose(ship, {reply});
    EXPECT_EQ(game.page(ship), "Sorry, sir, but you are as fully stocked as I can allow.");
  }
}

TEST(TerritoriesComms, TheHailServesTheHighestOpeningSlotAndBackKeepsIt) {
  TerritoriesGame game;
  const Entity first = game.shipAt("Atlantis");
  const Entity second = game.shipAt("Atlantis");
  const Entity station = game->humanStationList.front();
  // The second ship's own hail is opening as the first's reaches the station.
  second.getOrCreate<CommsTransmitter>()->state = CommsState::Opening;
  game.talk(first, station, {"I need information"});
  EXPECT_EQ(game->player, second);
  second.getOrCreate<CommsTransmitter>()->state = CommsState::Inactive;
  game.choose(first, {"What are my current orders?", "Back"});
  EXPECT_EQ(game->player, second);
  game.session.closeComms(first);
  game.talk(first, station);
  EXPECT_EQ(game->player, first);
}

TEST(TerritoriesComms, AReplyChosenAfterAnotherCrewsHailActsOnItsOwnShip) {
  TerritoriesGame game;
  const Entity first = game.shipAt("Atlantis");
  const Entity second = game.shipAt("Atlantis");
  const Entity station = game->humanStationList.front();
  ASSERT_TRUE(game.session.dockAt(first, station));
  game.talk(first, station, {"Buy, sell, trade"});
  game.talk(second, station);
  EXPECT_EQ(game->player, second);
  const int second_cargo = *game->fieldsOf(second).cargo;
  ASSERT_TRUE(game.choose(first, {"Buy one food for 1 reputation"})) << game.page(first);
  EXPECT_EQ(FactionTerritories::goodsCount(first, "food"), 1);
  EXPECT_EQ(FactionTerritories::goodsCount(second, "food"), 0);
  EXPECT_EQ(*game->fieldsOf(second).cargo, second_cargo);
}

TEST(TerritoriesComms, TheGoodsLocatorKnowsNothingAtFirstAndFillsItsKnowledgeAfterwards) {
  TerritoriesGame game;
  const Entity ship = game.shipAt("Atlantis", 900000, 900000);
  const Entity station = game->humanStationList.front();
  const std::string first = game.talk(ship, station, {"I need information", "Where can I find particular goods?"});
  EXPECT_NE(first.find("Check back later, someone else may have better knowledge"), std::string::npos) << first;
  ASSERT_TRUE(game->stationOf(station).goodsKnowledge.has_value());
  EXPECT_LE(game->stationOf(station).goodsKnowledge->size(), 10u);
  game.session.closeComms(ship);
  const std::string second = game.talk(ship, station, {"I need information", "Where can I find particular goods?"});
  EXPECT_EQ(second.find("Check back later"), std::string::npos) << second;
}

TEST(TerritoriesComms, AnIdentifiedEnemyShipWithAHighMoodTaunts) {
  TerritoriesGame game;
  const Entity ship = game.shipAt("Atlantis");
  const Entity enemy = game->radadirFleet[0].front();
  enemy.getOrCreate<CommsData>()->friendlyness = 90;
  enemy.setScanned(true);
  EXPECT_EQ(game.talk(ship, enemy), "Ktzzzsss.\nYou will DIEEee weaklingsss!");
  EXPECT_LT(*enemy.getOrCreate<CommsData>()->friendlyness, 90.0 + 1e-9);
  game.session.closeComms(ship);
  enemy.getOrCreate<CommsData>()->friendlyness = 50;
  EXPECT_EQ(game.talk(ship, enemy), "");
}

}  // namespace
}  // namespace tarnholm::testing_territories
