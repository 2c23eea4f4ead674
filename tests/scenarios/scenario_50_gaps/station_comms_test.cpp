// The stations' dialogue: who is refused, the docked restock and crew for hire, the undocked
// information pages and the services.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_50_gaps/gaps_game.h"

namespace tarnholm::testing_gaps {
namespace {

// Every missile type offered at every station: no roll decides what a test sees.
void stockEverything(Entity station) {
  auto& f = *station.getOrCreate<gaps::StationFields>();
  f.nukeAvail = f.empAvail = f.homeAvail = f.mineAvail = f.hvliAvail = true;
}

// Chooses the ordnance page's reply for the missile type, whichever prompt it drew.
bool chooseOrdnance(GapsGame& game, Entity ship, std::string_view type) {
  const std::map<std::string_view, std::vector<std::string_view>> prompts{
      {"Nuke", {"Can you supply us with some nukes?", "We really need some nukes"}},
      {"EMP", {"Please re-stock our EMP missiles.", "Got any EMPs?"}},
      {"Homing", {"Do you have spare homing missiles for us?", "Do you have extra homing missiles?"}},
      {"Mine", {"We could use some mines.", "How about mines?", "More mines", "All the mines we can take.",
                "Mines! What else?"}},
      {"HVLI", {"What about HVLI?", "Could you provide HVLI?"}},
  };
  for (const std::string& reply : game.session.replies(ship)) {
    for (const std::string_view prompt : prompts.at(type)) {
      if (reply.starts_with(prompt)) return game.choose(ship, {reply});
    }
  }
  return false;
}

TEST(GapsStationComms, AnEnemyIsRefusedAndEnemiesNearbyLeaveNoTimeToChat) {
  GapsGame game;
  const Entity enemy = game->PlayerSpaceship().setTemplate("Atlantis").setFaction("Radadir").setPosition(0, 4000);
  EXPECT_EQ(game.talk(enemy, game->homeStation), "");
  enemy.destroy();
  const Entity raider = game->CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setPosition(4900, 0);
  EXPECT_EQ(game.talk(game->player, game->homeStation), "We are under attack! No time for chatting!");
  raider.setPosition(6500, 0);
  EXPECT_NE(game.talk(game->player, game->homeStation), "We are under attack! No time for chatting!");
}

TEST(GapsStationComms, TheHomeStationAlwaysRestocksMinesAndFillsAFriendToTheBrim) {
  for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, std::uint64_t{4}}) {
    GapsGame game({}, seed);
    ASSERT_TRUE(game.session.dockAt(game->player, game->homeStation));
    game->player.setWeaponStorage("Mine", 2);
    const double points = *game->player.getReputationPoints();
    game.talk(game->player, game->homeStation, {"I need ordnance restocked"});
    const int price = game->getWeaponCost(game->player, game->homeStation, "Mine");
    int priced = 0;
    for (const std::string& reply : game.session.replies(game->player)) {
      priced += reply.ends_with("(" + std::to_string(price) + " rep each)") ? 1 : 0;
    }
    EXPECT_GE(priced, 1) << seed;
    ASSERT_TRUE(chooseOrdnance(game, game->player, "Mine")) << seed;
    const int capacity = game->player.getWeaponStorageMax("Mine");
    EXPECT_EQ(game.page(game->player), "You are fully loaded and ready to explode things.");
    EXPECT_EQ(game->player.getWeaponStorage("Mine"), capacity);
    EXPECT_DOUBLE_EQ(*game->player.getReputationPoints(), points - price * (capacity - 2));
  }
}

TEST(GapsStationComms, ARestockAfterUndockingIsRefused) {
  GapsGame game;
  ASSERT_TRUE(game.session.dockAt(game->player, game->homeStation));
  game.talk(game->player, game->homeStation, {"I need ordnance restocked"});
  game.session.undock(game->player);
  game.session.run(1);
  ASSERT_TRUE(chooseOrdnance(game, game->player, "Mine"));
  EXPECT_EQ(game.page(game->player), "You need to stay docked for that action.");
}

TEST(GapsStationComms, ARestockIsAllOrNothing) {
  GapsGame game;
  ASSERT_TRUE(game.session.dockAt(game->player, game->homeStation));
  game->player.setWeaponStorage("Mine", 0);
  game->player.takeReputationPoints(*game->player.getReputationPoints());
  game.talk(game->player, game->homeStation, {"I need ordnance restocked"});
  ASSERT_TRUE(chooseOrdnance(game, game->player, "Mine"));
  EXPECT_EQ(game.page(game->player), "Not enough reputation.");
  EXPECT_EQ(game->player.getWeaponStorage("Mine"), 0);
}

TEST(GapsStationComms, TheStandingAndTheRefillFractionDecideARestock) {
  GapsGame game;
  const Entity corner = game->stationList[1];
  // Crews cannot spawn ships in this mission; the GM's ship stands in for one of another faction.
  EXPECT_FALSE(game.session.spawnPlayerShip("Atlantis").isValid());
  const Entity neutral = game->PlayerSpaceship().setTemplate("Player Missile Cr.").setFaction("Devudored");
  neutral.setPosition(31000, 33000);
  neutral.addReputationPoints(1000);
  ASSERT_TRUE(game.session.dockAt(neutral, corner));
  stockEverything(corner);
  const struct {
    const char* weapon;
    int stock;
    const char* text;
  } cases[] = {
      {"Nuke", 0, "We do not deal in weapons of mass destruction."},
      {"EMP", 0, "We do not deal in weapons of mass disruption."},
  };
  for (const auto& c : cases) {
    neutral.setWeaponStorage(c.weapon, c.stock);
    game.talk(neutral, corner, {"I need ordnance restocked"});
    ASSERT_TRUE(chooseOrdnance(game, neutral, c.weapon)) << c.weapon;
    EXPECT_EQ(game.page(neutral), c.text) << c.weapon;
  }
  const int capacity = neutral.getWeaponStorageMax("Homing");
  ASSERT_GT(capacity, 1);
  neutral.setWeaponStorage("Homing", capacity / 2);
  game.talk(neutral, corner, {"I need ordnance restocked"});
  ASSERT_TRUE(chooseOrdnance(game, neutral, "Homing"));
  EXPECT_EQ(game.page(neutral), "Sorry, sir, but you are as fully stocked as I can allow.");
  neutral.setWeaponStorage("Homing", capacity / 2 - 1);
  game.talk(neutral, corner, {"I need ordnance restocked"});
  ASSERT_TRUE(chooseOrdnance(game, neutral, "Homing"));
  EXPECT_EQ(neutral.getWeaponStorage("Homing"), capacity / 2);
}

TEST(GapsStationComms, MissileAvailabilityIsRolledOnceForEachStation) {
  GapsGame game;
  for (const Entity station : game->stationList) game->commsStation(game->player, station);
  for (const Entity station : game->stationList) {
    const auto* f = station.get<gaps::StationFields>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->nukeAvail && f->empAvail && f->homeAvail && f->mineAvail && f->hvliAvail);
  }
  EXPECT_TRUE(*game->homeStation.get<gaps::StationFields>()->mineAvail);
  const gaps::StationFields before = *game->stationList[2].get<gaps::StationFields>();
  for (int n = 0; n < 5; ++n) game->commsStation(game->player, game->stationList[2]);
  const gaps::StationFields& after = *game->stationList[2].get<gaps::StationFields>();
  EXPECT_EQ(after.nukeAvail, before.nukeAvail);
  EXPECT_EQ(after.hvliAvail, before.hvliAvail);
}

TEST(GapsStationComms, TheOrdersPageShowsTheMinutesLeft) {
  const struct {
    double seconds_left;
    const char* line;
  } cases[] = {{1799, "\n   29 Minutes remain in game"}, {59, "\n   0 Minutes remain in game"}};
  for (const auto& c : cases) {
    GapsGame game({{"Timed", "30"}});
    game->primaryOrders = "Orders.";
    game->gameTimeLimit = c.seconds_left;
    EXPECT_EQ(game.talk(game->player, game->homeStation, {"What are my current orders?"}),
              std::string("Orders.\n") + c.line);
  }
}

TEST(GapsStationComms, TheUndockedPageOffersInformationOrdersAndServicesToAFriend) {
  GapsGame game;
  const std::string greeting = game.talk(game->player, game->homeStation);
  EXPECT_TRUE(greeting.starts_with("Good day, officer.\nIf you need supplies, please dock with us first."));
  const std::vector<std::string> replies = game.session.replies(game->player);
  ASSERT_EQ(replies.size(), 4u) << testing::PrintToString(replies);
  EXPECT_EQ(replies[0], "I need information");
  EXPECT_EQ(replies[1], "What are my current orders?");
  EXPECT_TRUE(replies[2].starts_with("Can you send a supply drop? ("));
  EXPECT_TRUE(replies[3].starts_with("Please send reinforcements! ("));
  game->diagnostic = true;
  game.talk(game->player, game->homeStation);
  EXPECT_EQ(game.session.replies(game->player)[2], "Diagnostic data");
  const std::string diagnostic = game.talk(game->player, game->homeStation, {"Diagnostic data"});
  EXPECT_EQ(diagnostic,
            "Difficulty: 1.0\nplot1: initialInstructions\nobject count N: -1, S: -1, E: -1, W: -1\nCheck Timer: 10.0 "
            "wave timer: 150.0\nInterwave: 150\nend of init");
}

TEST(GapsStationComms, EnemiesNearbyArePaidForOnEveryAsking) {
  GapsGame game;
  game->CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setPosition(25000, 0);
  game->CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setPosition(0, 25000);
  const double points = *game->player.getReputationPoints();
  for (int asking = 1; asking <= 2; ++asking) {
    EXPECT_EQ(game.talk(game->player, game->homeStation, {"I need information", "See any enemies in your area?"}),
              "Yes, we see 2 enemies within 30U");
    EXPECT_DOUBLE_EQ(*game->player.getReputationPoints(), points + 2 * asking);
  }
}

TEST(GapsStationComms, ASupplyDropNeedsAWaypointAndTheReputation) {
  GapsGame game;
  game.talk(game->player, game->homeStation);
  std::string supply;
  for (const std::string& reply : game.session.replies(game->player)) {
    if (reply.starts_with("Can you send a supply drop?")) supply = reply;
  }
  ASSERT_TRUE(game.choose(game->player, {supply}));
  EXPECT_EQ(game.page(game->player), "You need to set a waypoint before you can request backup.");
}

}  // namespace
}  // namespace tarnholm::testing_gaps
