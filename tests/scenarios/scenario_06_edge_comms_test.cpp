// Central Command's own dialogue in the edge-of-space mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/entity.h"
#include "host/comms.h"
#include "scenarios/scenario_game.h"
#include "scenarios/scenario_06_edge/edge_of_space.h"

namespace tarnholm {
namespace {

using Replies = std::vector<std::string>;

const Replies kFriendlyRestocks{
    "Do you have spare homing missiles for us? (2rep each)", "Please re-stock our mines. (2rep each)",
    "Can you supply us with some nukes? (15rep each)", "Please re-stock our EMP missiles. (10rep each)"};
const Replies kServices{"Can you send a supply drop? (100rep)", "Please send backup! (150rep)"};

class CentralCommandTest : public testing::Test {
 protected:
  /// Hails Central Command; the page text, or "(refused)".
  std::string hail() { return game.session.hail(player, command) ? page() : "(refused)"; }
  std::string page() const {
    const std::string shown = game.page(player);
    return shown.empty() ? "(no page)" : shown;
  }
  Replies replies() const { return game.session.replies(player); }
  bool reply(std::string_view caption) { return game.session.reply(player, caption); }
  double reputation() const { return player.getReputationPoints().value_or(-1); }
  bool dock() { return game.session.dockAt(player, command); }

  ScenarioGame<EdgeOfSpace> game{{}, 4};
  Entity player = game->Player;
  Entity command = game->Central_Command;
};

TEST_F(CentralCommandTest, OrdersOfEachStateToAnUndockedFriend) {
  const std::string scope = game->EOS_Station.getSectorName();
  const std::string corvane = game->Science_Corvane.getSectorName();
  const std::string nebula = game->reference_nebula.getSectorName();
  const std::vector<std::string> orders{
      "The E.O.S. scope is in sector " + scope + ", right on the edge of Radadir territory.\n\nBe careful out there.",
      "Return to Central Command with your report on the malfunction.",
      "The Devudored science station Corvane is in sector " + corvane +
          ". Lay in a course bearing 356 from Central Command and deliver the E.O.S. scope data there.",
      "Save Corvane station! They're under attack in sector " + corvane + ", and we need them to analyze that data!",
      "Dock with Corvane station in sector " + corvane + " and deliver the E.O.S. scope data.",
      "Radadir ships are attacking the E.O.S. scope directly! Get there as quickly as you can and help defend it.\n\n"
      "If you need more assistance, request it from Midspace Support.",
      "We've declared war on the Radadir. Retaliate on their defenseless Endline station!",
      "Destroy the remaining Radadir ships threatening our E.O.S. scope!",
      "Dock at the E.O.S. scope to be refitted for wartime, and standby for orders.",
      "We believe the Radadir super-nebula hides a wormhole that they will use in an attack on human space. There is "
      "an entrance into the nebula in sector " +
          nebula + "; beware of traps.",
  };
  for (int state = 1; state <= 10; ++state) {
    game->setMissionState(state);
    EXPECT_EQ(hail(), orders[static_cast<std::size_t>(state - 1)]) << state;
    EXPECT_TRUE(replies().empty()) << state;
  }
  game->setMissionState(11);
  EXPECT_EQ(hail(), "Good day, officer.\n\nIf you need supplies, please dock with us first.");
  EXPECT_EQ(replies(), kServices);
}

TEST_F(CentralCommandTest, TheEntranceStaysNamedWhenItsNebulaIsGone) {
  game->setMissionState(10);
  const std::string before = hail();
  game->reference_nebula.destroy();
  EXPECT_EQ(hail(), before);
  EXPECT_NE(before.find("in sector " + game->getSectorName(105264, -8633) + ";"), std::string::npos) << before;
}

TEST_F(CentralCommandTest, ADockedFriendGetsTheRestockPageInEveryState) {
  ASSERT_TRUE(dock());
  for (int state : {1, 6, 11}) {
    game->setMissionState(state);
    EXPECT_EQ(hail(), "Good day, officer.\n\nWhat can we do for you today?") << state;
    EXPECT_EQ(replies(), kFriendlyRestocks) << state;
  }
}

TEST_F(CentralCommandTest, EnemiesNearHideTheServicesButNotTheOrders) {
  game->radadir_g1.setPosition(14500, 22000);
  game->setMissionState(2);
  EXPECT_EQ(hail(), "Return to Central Command with your report on the malfunction.");
  game->setMissionState(11);
  EXPECT_EQ(hail(), "We are under attack! No time for chatting!");
  EXPECT_TRUE(replies().empty());
}

TEST_F(CentralCommandTest, RestocksChargeForTheMissingMissilesOnly) {
  ASSERT_TRUE(dock());
  player.setWeaponStorage("Homing", 10);
  hail();
  ASSERT_TRUE(reply(kFriendlyRestocks[0]));
  EXPECT_EQ(page(), "We have refilled your missile supply.");
  EXPECT_EQ(replies(), Replies{"Back"});
  EXPECT_EQ(player.getWeaponStorage("Homing"), 12);
  EXPECT_EQ(reputation(), 246.0);

  hail();
  ASSERT_TRUE(reply(kFriendlyRestocks[0]));
  EXPECT_EQ(page(), "Sorry, sir, but you are fully stocked with homing missiles.");
  EXPECT_EQ(reputation(), 246.0);
  // Before the refit the cruiser carries no nukes or mines.
  hail();
  ASSERT_TRUE(reply(kFriendlyRestocks[2]));
  EXPECT_EQ(page(), "All nukes are charged and primed for destruction.");
  hail();
  ASSERT_TRUE(reply(kFriendlyRestocks[1]));
  EXPECT_EQ(page(), "Captain, your ship is already fully stocked with mines.");
  EXPECT_EQ(reputation(), 246.0);
}

TEST_F(CentralCommandTest, RestockRefusedWhenUndockedOrTooDear) {
  ASSERT_TRUE(dock());
  player.setWeaponStorage("EMP", 0);
  hail();
  game.session.undock(player);
  ASSERT_TRUE(reply(kFriendlyRestocks[3]));
  EXPECT_EQ(page(), "You need to stay docked for that action.");
  EXPECT_TRUE(replies().empty());

  ASSERT_TRUE(dock());
  player.setReputationPoints(59);  // six EMPs at 10 each
  hail();
  ASSERT_TRUE(reply(kFriendlyRestocks[3]));
  EXPECT_EQ(page(), "Not enough reputation.");
  EXPECT_TRUE(replies().empty());
  EXPECT_EQ(player.getWeaponStorage("EMP"), 0);
  EXPECT_EQ(reputation(), 59.0);
}

TEST_F(CentralCommandTest, SupplyDropToTheChosenWaypoint) {
  game->setMissionState(11);
  hail();
  ASSERT_TRUE(reply(kServices[0]));
  EXPECT_EQ(page(), "You need to set a waypoint before you can request backup.");
  EXPECT_EQ(replies(), Replies{"Back"});

  player.commandAddWaypoint(20000, 20000).commandAddWaypoint(30000, 20000);
  hail();
  ASSERT_TRUE(reply(kServices[0]));
  EXPECT_EQ(page(), "Where do we need to drop off your supplies?");
  EXPECT_EQ(replies(), (Replies{"WP 1", "WP 2", "Back"}));
  const std::size_t ships = game.all("CpuShip").size();
  ASSERT_TRUE(reply("WP 2"));
  EXPECT_EQ(page(), "We have dispatched a supply ship toward WP 2");
  EXPECT_EQ(replies(), Replies{"Back"});
  EXPECT_EQ(reputation(), 150.0);
  EXPECT_EQ(game.all("CpuShip").size(), ships + 1);

  player.setReputationPoints(99);
  hail();
  reply(kServices[0]);
  ASSERT_TRUE(reply("WP 1"));
  EXPECT_EQ(page(), "Not enough reputation.");
  EXPECT_EQ(replies(), Replies{"Back"});
  EXPECT_EQ(reputation(), 99.0);
}

TEST_F(CentralCommandTest, BackupDefendsTheWaypointWhereItIsWhenChosen) {
  game->setMissionState(11);
  player.commandAddWaypoint(20000, 20000);
  hail();
  ASSERT_TRUE(reply(kServices[1]));
  EXPECT_EQ(page(), "Where does the backup need to go?");
  player.commandMoveWaypoint(0, 25000, 15000);
  ASSERT_TRUE(reply("WP 1"));
  const std::vector<Entity> adders = [&] {
    std::vector<Entity> found;
    for (const Entity& ship : game.all("CpuShip")) {
      if (ship.getTypeName() == "Adder MK5") found.push_back(ship);
    }
    return found;
  }();
  ASSERT_EQ(adders.size(), 1U);
  const Entity backup = adders[0];
  EXPECT_EQ(page(), "We have dispatched " + backup.getCallSign() + " to assist at WP 1.");
  EXPECT_EQ(backup.getFaction(), "Diver Uvud");
  EXPECT_TRUE(backup.isFullyScannedByFaction("Radadir"));
  EXPECT_EQ(backup.getOrder(), "Defend Location");
  EXPECT_EQ(backup.getOrderTargetLocation(), (Vec2{25000, 15000}));
  EXPECT_EQ(backup.getPosition(), command.getPosition());
  EXPECT_EQ(reputation(), 100.0);

  hail();
  reply(kServices[1]);
  ASSERT_TRUE(reply("WP 1"));
  EXPECT_EQ(page(), "Not enough rep!");
  EXPECT_EQ(reputation(), 100.0);
}

TEST_F(CentralCommandTest, BackLeadsToTheStandardStationDialogue) {
  game->setMissionState(11);
  hail();
  reply(kServices[0]);
  ASSERT_TRUE(reply("Back"));
  EXPECT_TRUE(page().starts_with("This is Central Command.")) << page();
}

TEST_F(CentralCommandTest, ANeutralShipTradesOnItsOwnTerms) {
  player.setFaction("Devudored");
  player.setReputationPoints(100);
  EXPECT_EQ(hail(), "Greetings, sir.\n\nIf you want to do business, please dock with us first.");
  EXPECT_TRUE(replies().empty());

  ASSERT_TRUE(dock());
  EXPECT_EQ(hail(), "Welcome to our lovely station.");
  EXPECT_EQ(replies(),
            (Replies{"Do you have spare homing missiles for us? (5rep each)", "Please re-stock our mines. (5rep each)",
                     "Can you supply us with some nukes?", "Please re-stock our EMP missiles."}));
  ASSERT_TRUE(reply("Do you have spare homing missiles for us? (5rep each)"));
  EXPECT_EQ(page(), "You seem to have more than enough missiles.");

  player.setWeaponStorage("Homing", 2);
  hail();
  ASSERT_TRUE(reply("Do you have spare homing missiles for us? (5rep each)"));
  EXPECT_EQ(page(), "We generously resupplied you with some free homing missiles.\n\nPut them to good use.");
  EXPECT_EQ(player.getWeaponStorage("Homing"), 6);  // half the capacity
  EXPECT_EQ(reputation(), 80.0);

  hail();
  ASSERT_TRUE(reply("Please re-stock our mines. (5rep each)"));
  EXPECT_EQ(page(), "You are fully stocked with mines.");
  hail();
  ASSERT_TRUE(reply("Can you supply us with some nukes?"));
  EXPECT_EQ(page(), "We do not deal in weapons of mass destruction.");
  EXPECT_EQ(replies(), Replies{"Back"});
  hail();
  game.session.undock(player);  // the refusals stand docked or not
  ASSERT_TRUE(reply("Please re-stock our EMP missiles."));
  EXPECT_EQ(page(), "We do not deal in weapons of mass disruption.");
  EXPECT_EQ(reputation(), 80.0);
}

TEST_F(CentralCommandTest, AnEnemyIsRefused) {
  player.setFaction("Radadir");
  EXPECT_EQ(hail(), "(refused)");
}

TEST_F(CentralCommandTest, StaleRepliesAndAGoneStationChangeNothing) {
  game->setMissionState(11);
  player.commandAddWaypoint(20000, 20000);
  hail();
  reply(kServices[1]);
  game.host().comms().close(player);
  EXPECT_FALSE(reply("WP 1"));

  hail();
  reply(kServices[1]);
  command.destroy();
  // A reply to a station that is gone runs nothing and closes the window.
  EXPECT_FALSE(reply("WP 1"));
  EXPECT_EQ(game.session.commsPage(player), nullptr);
  EXPECT_EQ(reputation(), 250.0);
  EXPECT_FALSE(game.session.hail(player, command));
  game.session.run(1);
  EXPECT_EQ(game.session.winner(), "Radadir");
  for (const std::string& line : game.session.log())
    EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

}  // namespace
}  // namespace tarnholm
