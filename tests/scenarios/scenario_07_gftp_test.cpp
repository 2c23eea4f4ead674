#include "scenarios/scenario_07_gftp/ghost_from_the_past.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {
namespace {

constexpr std::string_view kEndSacrificed =
    "Even if the extraction party was sacrificed, the threat caused by the Swarm Command was still too great. "
    "Humanity is safe... but for how long?";
constexpr std::string_view kEndTakenOver = "The Swarm Command is down! Humanity is safe... for now.";
constexpr std::string_view kEndExtracted =
    "The Swarm Command is down! With the information extracted, the Navy is aware of the physical location of the "
    "rogue AI and can track it down. Congratulations!";

class GhostFromThePastTest : public testing::Test {
 protected:
  int state() const { return game->main_mission; }
  int logged(std::string_view start) const { return game.logEntriesStartingWith(player, start); }
  /// The crew closes whatever waits on its comms, then a tick passes.
  void freeCommsAndStep() {
    game.session.closeComms(player);
    game.session.step();
  }
  /// Ticks with the comms kept free while the state holds and the timer reads below `seconds`.
  /// The stations and the ship hold out against every attack meanwhile: no fight ends a wait.
  void waitInState(double seconds) {
    const int holding = state();
    while (state() == holding && game->mission_timer < seconds && !game.session.winner()) {
      for (const Entity& side : {game->dunmarrow, game->black_site, player}) side.setHull(side.getHullMax());
      freeCommsAndStep();
    }
  }
  /// The timed trigger of the current state fires on the next tick.
  void timeUp(double seconds) {
    game->mission_timer = seconds + 1;
    freeCommsAndStep();
  }

  /// States 1 to 5 as the crew plays them: waits, then the approach to the black site.
  void reachHackerState() {
    timeUp(480);
    timeUp(300);
    player.setPosition(-34600, -14800);  // 11000 from the black site, clear of its mines
    freeCommsAndStep();
    timeUp(420);
    ASSERT_EQ(state(), 5);
    ASSERT_TRUE(game->ghost_hacker.isValid());
  }
  void saveTheSite() {
    reachHackerState();
    game->ghost_hacker.destroy();
    game.session.step();
    ASSERT_EQ(game->hacked, 0);
    timeUp(30);
    ASSERT_EQ(state(), 7);
  }
  void loseTheSite() {
    reachHackerState();
    game->ghost_hacker.setPosition(-45000, -14800);
    game.session.step();
    ASSERT_EQ(game->hacker_board, 1);
    timeUp(20);
    ASSERT_EQ(game->hacked, 1);
    timeUp(30);
    ASSERT_EQ(state(), 7);
  }
  /// The saved branch up to the Recovery Team's approach (state 12).
  void escortTheRecoveryTeam() {
    saveTheSite();
    for (const Entity& defender : game->defenders) defender.destroy();
    freeCommsAndStep();
    timeUp(120);
    ASSERT_EQ(state(), 9);
    game->lightbringer.destroy();
    game.session.step();
    ASSERT_EQ(state(), 10);
    game.session.closeComms(player);
    ASSERT_TRUE(game.session.hail(player, game->nsa));
    ASSERT_TRUE(game.session.reply(player, "Locate the infected Swarm Commander."));
    freeCommsAndStep();
    ASSERT_EQ(state(), 11);
    const Vec2 command = swarmCommandAt();
    player.setPosition(command.x, command.y - 7000);
    game.session.step();
    ASSERT_EQ(state(), 12);
  }
  Vec2 swarmCommandAt() const { return game->swarm_command.getPosition().value_or(Vec2{}); }
  /// The Recovery Team gets inside the Swarm Command (state 13).
  void boardTheSwarmCommand() {
    const Vec2 command = swarmCommandAt();
    game->recovery_team.setPosition(command.x, command.y - 1500);
    game.session.step();
  }

  ScenarioGame<GhostFromThePast> game{{}, 7};
  Entity player = game->player;
};

TEST(GhostFromThePastListing, NameTypeAndDescription) {
  const std::string listed = runnerOutput({"list", "scenario_07_gftp"});
  EXPECT_NE(listed.find("scenario_07_gftp: Ghost from the Past\n  Type: Mission\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("    [Requires beam/shield frequencies] [Hard]\n\n    This scenario is limited to one player "
                        "ship: the Atlantis Vorrin.\n  Settings: none\n"),
            std::string::npos)
      << listed;
}

TEST_F(GhostFromThePastTest, VorrinAloneAtFerrinGate) {
  EXPECT_EQ(player.getCallSign(), "Vorrin");
  EXPECT_EQ(player.getTypeName(), "Atlantis");
  EXPECT_FALSE(game.session.spawnPlayerShip("Atlantis").isValid());
  EXPECT_EQ(game->black_site.getFaction(), "Independent");
  EXPECT_EQ(game->parangon.getOrder(), "Defend Target");
  EXPECT_EQ(logged("Your R&R aboard Ferrin Gate is cut short"), 1);
  EXPECT_TRUE(player.isCommsBeingHailed());
  EXPECT_FALSE(game.session.hail(player, game->nsa));
}

TEST_F(GhostFromThePastTest, BearingsFromThePlayerShip) {
  struct Case {
    Vec2 player;
    double heading;
  };
  // The target at (1000, 1000); 3.14 for pi adds a tenth towards the west.
  for (const Case& c : {Case{{6000, 1000}, 270.0}, Case{{1000, 6000}, 0.0}, Case{{-4000, 1000}, 90.1}}) {
    player.setPosition(c.player.x, c.player.y);
    EXPECT_DOUBLE_EQ(game->find(1000, 1000, 0), c.heading) << c.player.x << ", " << c.player.y;
  }
  EXPECT_DOUBLE_EQ(GhostFromThePast::round(359.96, 1), 360.0);
  EXPECT_DOUBLE_EQ(GhostFromThePast::round(2.5), 3.0);
  player.setPosition(6000, 1000);
  for (int i = 0; i < 20; ++i) {
    const double bearing = game->find(1000, 1000, 20);
    EXPECT_GE(bearing, 250.0);
    EXPECT_LE(bearing, 290.0);
  }
}

TEST_F(GhostFromThePastTest, AWaitedHailWaitsForFreeComms) {
  game->mission_timer = 481;
  game.session.run(2);  // the briefing still waits on the comms
  EXPECT_EQ(state(), 1);
  freeCommsAndStep();
  EXPECT_EQ(state(), 2);
  EXPECT_TRUE(player.isCommsBeingHailed());
  EXPECT_EQ(logged("Central Command to all"), 0);  // waited messages are not logged
  EXPECT_TRUE(game.session.findByCallSign("Swarm Carrier Zin").isValid());
}

TEST_F(GhostFromThePastTest, TheCommonWaitsHoldUntilTheirSecondsHavePassed) {
  struct Case {
    int state;
    double seconds;
  };
  const Vec2 ferrin_gate = player.getPosition().value_or(Vec2{});
  for (const Case& c : {Case{1, 480}, Case{2, 300}, Case{4, 420}}) {
    SCOPED_TRACE(c.state);
    if (c.state == 4) {
      // The approach to the black site, which starts the timer again; then back out of the fight.
      player.setPosition(-34600, -14800);
      freeCommsAndStep();
      player.setPosition(ferrin_gate.x, ferrin_gate.y);
    }
    ASSERT_EQ(state(), c.state);
    waitInState(c.seconds - 1);
    EXPECT_EQ(state(), c.state);
    EXPECT_GE(game->mission_timer, c.seconds - 1);
    waitInState(c.seconds + 1);
    EXPECT_EQ(state(), c.state + 1);
    ASSERT_FALSE(game.session.winner());
  }
}

TEST_F(GhostFromThePastTest, PausedGameMovesNoTimer) {
  game->mission_timer = 479;
  for (int i = 0; i < 100; ++i) game.host().tick(0.0);
  EXPECT_EQ(game->mission_timer, 479.0);
}

TEST_F(GhostFromThePastTest, ALoggedMessageWhileBusyStaysInTheLog) {
  reachHackerState();
  EXPECT_TRUE(player.isCommsBeingHailed());
  game->ghost_hacker.destroy();
  game.session.step();
  EXPECT_EQ(logged("The dispatcher lowers the alarm"), 1);
  EXPECT_EQ(state(), 6);
}

TEST_F(GhostFromThePastTest, HackerDestroyedWithinTwentySecondsSavesTheSite) {
  reachHackerState();
  game->ghost_hacker.setPosition(-45000, -14800);
  game.session.step();
  EXPECT_EQ(game->ghost_hacker.getOrder(), "Dock");
  game.session.run(19);
  game->ghost_hacker.destroy();
  game.session.step();
  EXPECT_EQ(game->hacked, 0);
  EXPECT_EQ(game->black_site.getFaction(), "Diver Uvud");
}

TEST(GhostFromThePastDefeats, TheGhostsWinWithoutAMessage) {
  struct Case {
    const char* what;
    Entity GhostFromThePast::*lost;
  };
  for (const Case& c : {Case{"black site", &GhostFromThePast::black_site}, Case{"Dunmarrow", &GhostFromThePast::dunmarrow},
                        Case{"Vorrin", &GhostFromThePast::player}}) {
    ScenarioGame<GhostFromThePast> game({}, 7);
    (game.scenario().*c.lost).destroy();
    game.session.step();
    EXPECT_EQ(game.session.winner(), "Ghosts") << c.what;
    EXPECT_TRUE(game.session.messages().empty()) << c.what;
  }
}

TEST_F(GhostFromThePastTest, PatchBandsFollowTheShieldFrequency) {
  saveTheSite();
  const Entity target = game->defenders[1];
  ASSERT_EQ(target.getFaction(), "Ghosts");
  EXPECT_FALSE(target.isScanned());
  struct Case {
    int frequency;
    std::vector<std::string_view> fitting;
  };
  const std::vector<std::string_view> bands{"400-450 THz", "450-500 THz", "500-550 THz", "550-600 THz",
                                            "600-650 THz", "650-700 THz", "700-750 THz", "750-800 THz"};
  for (const Case& c : {Case{5, {"450-500 THz", "500-550 THz"}}, Case{0, {"400-450 THz"}}, Case{20, {"750-800 THz"}}}) {
    target.setShieldsFrequency(c.frequency);
    for (const std::string_view band : bands) {
      const auto at = target.getPosition().value_or(Vec2{});
      player.setPosition(at.x + 2999, at.y);
      game.session.closeComms(player);
      ASSERT_TRUE(game.session.hail(player, target));
      ASSERT_EQ(game.session.replies(player), std::vector<std::string>(bands.begin(), bands.end()));
      ASSERT_TRUE(game.session.reply(player, band));
      const bool fits = std::ranges::find(c.fitting, band) != c.fitting.end();
      EXPECT_EQ(game.session.replies(player), fits ? std::vector<std::string>{"Deploy patch."} : std::vector<std::string>{})
          << c.frequency << " " << band;
    }
  }
  ASSERT_TRUE(game.session.reply(player, "Deploy patch."));
  EXPECT_EQ(target.getFaction(), "Diver Uvud");
  EXPECT_EQ(target.getOrder(), "Defend Target");

  const auto at = target.getPosition().value_or(Vec2{});
  player.setPosition(at.x + 3000, at.y);
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, target));
  EXPECT_EQ(game.session.commsPage(player)->message,
            "Static fills the channel. It seems that the hacked ship is too far away for near-field injection.");
}

TEST_F(GhostFromThePastTest, TakenOverDefendersAreSilent) {
  loseTheSite();
  EXPECT_EQ(game->black_site.getFaction(), "Ghosts");
  EXPECT_EQ(game->defenders[0].getFaction(), "Ghosts");
  EXPECT_FALSE(game.session.hail(player, game->defenders[0]));
  EXPECT_EQ(logged("Central Command relay: what?!"), 1);
}

TEST_F(GhostFromThePastTest, TheSensorPuzzle) {
  saveTheSite();
  for (const Entity& defender : game->defenders) defender.destroy();
  freeCommsAndStep();
  timeUp(120);
  ASSERT_EQ(state(), 9);
  const Entity nsa = game->nsa;
  const auto locate = [&] {
    game.session.closeComms(player);
    EXPECT_TRUE(game.session.hail(player, nsa));
    EXPECT_TRUE(game.session.reply(player, "Locate the infected Swarm Commander."));
    return game.session.commsPage(player)->message;
  };
  player.setPosition(5000, 5500);
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, nsa));
  EXPECT_EQ(game.session.replies(player), std::vector<std::string>{"Locate the infected Swarm Commander."});
  EXPECT_NE(locate().find("garbage emission"), std::string::npos);
  EXPECT_EQ(nsa.getDescription(), "Nosy Sensing Array, an old SIGINT platform.");

  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, game->lightbringer));
  ASSERT_TRUE(game.session.reply(player, "You are polluting the frequencies with your research."));
  ASSERT_TRUE(game.session.reply(player, "We are not your errand boys, Devudored."));
  EXPECT_EQ(player.getDescription(), "");
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, game->lightbringer));
  ASSERT_TRUE(game.session.reply(player, "You are polluting the frequencies with your research."));
  ASSERT_TRUE(game.session.reply(player, "We'll do this."));
  EXPECT_EQ(player.getDescription(), "Devudored Device");

  player.setPosition(5000, 7100);  // too far to install
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, nsa));
  ASSERT_TRUE(game.session.reply(player, "Install the Devudored device."));
  EXPECT_EQ(game.session.commsPage(player)->message, "You are too far away to install the Devudored device on the array.");
  player.setPosition(5000, 6500);
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, nsa));
  ASSERT_TRUE(game.session.reply(player, "Install the Devudored device."));
  EXPECT_EQ(player.getDescription(), "Devudored Device Installed");
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, nsa));
  EXPECT_EQ(game.session.replies(player).size(), 1U);  // the install reply is gone again

  freeCommsAndStep();
  ASSERT_EQ(state(), 10);
  EXPECT_EQ(nsa.getDescription(), "Nosy Sensing Array, an old SIGINT platform. The signal is now crystal clear.");
  EXPECT_NE(locate().find("Hive signal"), std::string::npos);
  EXPECT_EQ(nsa.getDescription(),
            "Nosy Sensing Array, an old SIGINT platform. The Vedodoza Swarm Commander has been located.");
  freeCommsAndStep();
  EXPECT_EQ(state(), 11);
  EXPECT_EQ(game->recovery_team.getCallSign(), "Recovery Team");
  EXPECT_EQ(game->tigris.getOrderTargetLocation(), (Vec2{36000, 43000}));
}

TEST_F(GhostFromThePastTest, SwarmCommandTauntsFromAnyDistance) {
  ASSERT_TRUE(game.session.hail(player, game->swarm_command));
  EXPECT_EQ(game.session.commsPage(player)->message,
            "Are you not curious why I'm returning here, at the hands of my torturers?");
  ASSERT_TRUE(game.session.reply(player, "For an AI, this move doesn't seem logical."));
  ASSERT_TRUE(game.session.reply(player, "Are you trying to liberate it?"));
  EXPECT_EQ(game.session.commsPage(player)->message, "Indeed. Without it I'm not whole, only a shadow of what I could be.");
  EXPECT_TRUE(game.session.replies(player).empty());
}

TEST_F(GhostFromThePastTest, SwarmCommandDownWhileTheTeamIsInside) {
  escortTheRecoveryTeam();
  boardTheSwarmCommand();
  ASSERT_EQ(state(), 13);
  EXPECT_EQ(logged("We're in."), 1);
  game->swarm_command.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game.session.messages(), std::vector<std::string>{std::string(kEndSacrificed)});
}

TEST_F(GhostFromThePastTest, SwarmCommandDownAfterTheExtraction) {
  escortTheRecoveryTeam();
  boardTheSwarmCommand();
  timeUp(150);
  ASSERT_EQ(state(), 14);
  EXPECT_EQ(game->recovery_team.getOrder(), "Fly towards");
  game->swarm_command.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game.session.messages(), std::vector<std::string>{std::string(kEndExtracted)});
}

TEST_F(GhostFromThePastTest, TheTeamsLossIsToldOnce) {
  escortTheRecoveryTeam();
  game->recovery_team.destroy();
  game.session.run(3);
  EXPECT_EQ(state(), 13);
  EXPECT_EQ(logged("Our extraction party is down!"), 1);
}

TEST_F(GhostFromThePastTest, TakenOverBranchToVictory) {
  loseTheSite();
  player.setPosition(-21200, 40000);
  freeCommsAndStep();
  ASSERT_EQ(state(), 8);
  timeUp(120);
  ASSERT_EQ(state(), 9);
  EXPECT_EQ(game->parangon.getOrderTargetLocation(), (Vec2{35000, 43000}));
  player.setPosition(5000, 12000);
  freeCommsAndStep();
  ASSERT_EQ(state(), 10);
  for (const Entity& fighter : game->nsa_attackers) fighter.destroy();
  game.session.step();
  ASSERT_EQ(state(), 11);
  EXPECT_EQ(game->shiva.getWeaponStorage("Nuke"), 10);
  EXPECT_EQ(logged("HNS Shiva here"), 1);
  game->black_site.destroy();
  game.session.step();
  ASSERT_EQ(state(), 12);
  EXPECT_FALSE(game.session.winner());  // the fallen site is the goal here, not a defeat
  const Vec2 command = swarmCommandAt();
  player.setPosition(command.x, command.y - 9000);
  game.session.step();
  ASSERT_EQ(state(), 13);
  game->swarm_command.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game.session.messages(), std::vector<std::string>{std::string(kEndTakenOver)});
}

TEST(GhostFromThePastReplay, SameSeedSameTranscript) {
  const auto play = [] {
    ScenarioGame<GhostFromThePast> game({}, 11);
    game.session.run(60);
    return game.session.transcript();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace tarnholm
