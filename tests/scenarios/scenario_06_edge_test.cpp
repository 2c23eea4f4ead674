#include "scenarios/scenario_06_edge/edge_of_space.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {
namespace {

class EdgeOfSpaceTest : public testing::Test {
 protected:
  int state() const { return game->missionState(); }
  /// How many entries of the crew's ship's log begin with `start`.
  int logged(std::string_view start) const { return game.logEntriesStartingWith(player, start); }
  void moveTo(double x, double y) const { player.setPosition(x, y); }
  bool dockAt(Entity station) { return game.session.dockAt(player, station); }
  static void destroyAll(std::initializer_list<Entity> ships) {
    for (const Entity& ship : ships) ship.destroy();
  }
  void destroyEndlineGuard() const {
    destroyAll({game->radadir_e1, game->radadir_e2, game->radadir_e3, game->radadir_e4});
  }
  void destroyMidlineGuard() const {
    destroyAll({game->radadir_m1, game->radadir_m2, game->radadir_m3, game->radadir_m4});
  }

  // Each step plays one state the way the crew would, and leaves the mission in the next.
  void reachScope() {
    moveTo(61500, 42100);
    game.session.step();
  }
  void reportAtCentralCommand() { ASSERT_TRUE(dockAt(game->Central_Command)); }
  void inspectAndReport() {
    ASSERT_TRUE(dockAt(game->EOS_Station));
    game.session.run(51);
    reportAtCentralCommand();
  }
  void approachCorvane() {
    game.session.undock(player);
    moveTo(11100, -30000);
    game.session.step();
  }
  void defendCorvane() {
    destroyAll({game->radadir_g1, game->radadir_g2, game->radadir_g3});
    game.session.step();
  }
  void dockAtCorvane() { ASSERT_TRUE(dockAt(game->Science_Corvane)); }
  void defendScope() {
    game.session.undock(player);
    destroyEndlineGuard();
    game.session.step();
  }
  void attackEndline() {
    game->Radadir_Eline.destroy();
    game.session.step();
  }
  void clearMidline() {
    destroyMidlineGuard();
    game.session.step();
  }
  void refit() { ASSERT_TRUE(dockAt(game->EOS_Station)); }
  void findWormhole() {
    game.session.undock(player);
    moveTo(109190, -30762);
    game.session.step();
  }

  /// Plays the states before `target` as the crew would.
  void playTo(int target) {
    using Step = void (EdgeOfSpaceTest::*)();
    // By the state they play, from 1.
    static constexpr Step kSteps[] = {&EdgeOfSpaceTest::reachScope,      &EdgeOfSpaceTest::inspectAndReport,
                                      &EdgeOfSpaceTest::approachCorvane, &EdgeOfSpaceTest::defendCorvane,
                                      &EdgeOfSpaceTest::dockAtCorvane,   &EdgeOfSpaceTest::defendScope,
                                      &EdgeOfSpaceTest::attackEndline,   &EdgeOfSpaceTest::clearMidline,
                                      &EdgeOfSpaceTest::refit,           &EdgeOfSpaceTest::findWormhole};
    while (state() < target && state() >= 1) {
      const int before = state();
      (this->*kSteps[before - 1])();
      if (testing::Test::HasFatalFailure()) return;
      ASSERT_GT(state(), before) << "stuck in state " << before;
    }
  }

  ScenarioGame<EdgeOfSpace> game{{}, 5};
  Entity player = game->Player;
};

TEST(EdgeOfSpaceListing, NameTypeAndDescription) {
  const std::string listed = runnerOutput({"list", "scenario_06_edge"});
  EXPECT_NE(listed.find("scenario_06_edge: The Edge-of-Space\n  Type: Mission\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("    You command the Technician Cruiser Apollo, a repair ship stationed on the border of "
                        "dangerous space.\n\n"),
            std::string::npos);
  EXPECT_NE(listed.find("    This scenario is limited to one player ship: the Atlantis Apollo.\n  Settings: none\n"),
            std::string::npos);
}

TEST_F(EdgeOfSpaceTest, TheTechnicianCruiserAndItsWorld) {
  EXPECT_EQ(player.getCallSign(), "Apollo");
  EXPECT_EQ(player.getTypeName(), "Technician Cruiser");
  EXPECT_EQ(player.getReputationPoints(), 250.0);
  EXPECT_FALSE(game->allowNewPlayerShips());
  EXPECT_FALSE(game.session.spawnPlayerShip("Atlantis").isValid());
  for (int beam : {0, 1}) {
    EXPECT_EQ(player.getBeamWeaponArc(beam), 90.0);
    EXPECT_EQ(player.getBeamWeaponDirection(beam), beam == 0 ? -25.0 : 25.0);
    EXPECT_EQ(player.getBeamWeaponRange(beam), 1000.0);
    EXPECT_EQ(player.getBeamWeaponDamage(beam), 10.0);
  }
  EXPECT_EQ(player.getWeaponTubeCount(), 1);
  EXPECT_EQ(player.getWeaponStorageMax("Nuke"), 0);
  EXPECT_EQ(player.getWeaponStorage("Mine"), 0);
  EXPECT_EQ(player.getWeaponStorageMax("Homing"), 12);  // the template's

  EXPECT_EQ(game->Central_Command.getCallSign(), "Central Command");
  EXPECT_EQ(game->Science_Corvane.getFaction(), "Devudored");
  EXPECT_EQ(game->Radadir_Mline.getTypeName(), "Large Station");
  EXPECT_EQ(game->Human_m2.getOrder(), "Defend Location");
  EXPECT_EQ(game->radadir_g1.getOrder(), "Idle");
  EXPECT_EQ(game->radadir_e1.getOrder(), "Stand Ground");
  EXPECT_EQ(game->reference_nebula.getPosition(), (Vec2{105264, -8633}));
  EXPECT_EQ(game->Radadir_hole.getTargetPosition(), (Vec2{-61730, 29490}));
  EXPECT_EQ(game.all("Mine").size(), 53U);
  EXPECT_EQ(game.all("Nebula").size(), 35U);
  EXPECT_EQ(game.all("Asteroid").size(), 60U);
  EXPECT_EQ(game.all("SpaceStation").size(), 11U);
  EXPECT_EQ(game.all("CpuShip").size(), 1U + 3U + 11U + 5U);
  EXPECT_EQ(state(), 1);
  EXPECT_EQ(logged("Apollo, come in.\n\n"), 1);
}

TEST_F(EdgeOfSpaceTest, SilentStationsAndStandardOnes) {
  EXPECT_FALSE(game.session.hail(player, game->EOS_Station));
  EXPECT_FALSE(game.session.hail(player, game->Technical_Officer));
  EXPECT_TRUE(game.session.hail(player, game->Midspace_Station));
  EXPECT_FALSE(game.session.hail(player, game->Radadir_Eline));  // the standard dialogue refuses enemies
}

TEST_F(EdgeOfSpaceTest, WarningsNearEndlineComeOnceEach) {
  moveTo(68000, 38800);  // within 40000 of K-Endline, not within 10000
  game.session.run(1);
  EXPECT_EQ(logged("The Radadir's Endline station is near our E.O.S. scope."), 1);
  EXPECT_EQ(logged("Attention, Diver Uvud cruiser!"), 0);
  moveTo(72000, 38800);
  game.session.run(1);
  EXPECT_EQ(logged("Attention, Diver Uvud cruiser!"), 1);
  moveTo(60500, 45000);
  game.session.run(1);
  EXPECT_EQ(state(), 2);
  EXPECT_EQ(logged("Diver Uvud vessel, we have noted your expansion"), 1);
  EXPECT_EQ(logged("The Radadir's Endline station is near our E.O.S. scope."), 1);
}

TEST_F(EdgeOfSpaceTest, ScopeReachedInOneTickWarnsThenThreatens) {
  reachScope();
  EXPECT_EQ(state(), 2);
  const std::vector<std::string> log = GameSession::shipLog(player);
  ASSERT_EQ(log.size(), 3U);
  EXPECT_TRUE(log[1].starts_with("The Radadir's Endline station"));
  EXPECT_TRUE(log[2].starts_with("Diver Uvud vessel"));
}

TEST_F(EdgeOfSpaceTest, TheWholePlotToVictory) {
  reachScope();
  ASSERT_EQ(state(), 2);

  ASSERT_TRUE(dockAt(game->EOS_Station));
  EXPECT_EQ(game.session.messages(), (std::vector<std::string>{"Away Team in transit."}));
  EXPECT_TRUE(game->inspection_init);
  game.session.run(30.5);
  EXPECT_EQ(logged("It looks like the databanks are still in good working order."), 1);
  EXPECT_FALSE(game->inspection_complete);
  game.session.run(20);
  EXPECT_TRUE(game->inspection_complete);
  EXPECT_EQ(game.session.messages().back(), "Away Team have returned.");
  EXPECT_EQ(logged("Is something wrong Apollo?"), 0);
  EXPECT_EQ(player.getTypeName(), "Technician Cruiser");  // no refit before state 9

  reportAtCentralCommand();
  EXPECT_EQ(state(), 3);
  EXPECT_EQ(logged("The damage to the E.O.S. scope seems to have been mechanical"), 1);
  EXPECT_NE(GameSession::shipLog(player).back().find("Corvane in sector " + game->Science_Corvane.getSectorName() + "."),
            std::string::npos);

  approachCorvane();
  EXPECT_EQ(state(), 4);
  EXPECT_EQ(game->radadir_g2.getOrder(), "Roaming");
  defendCorvane();
  EXPECT_EQ(state(), 5);
  EXPECT_EQ(logged("We do not know why the Radadir attacked us."), 1);
  dockAtCorvane();
  EXPECT_EQ(state(), 6);
  EXPECT_EQ(game->radadir_e3.getOrder(), "Roaming");
  EXPECT_EQ(game->Human_m1.getOrderTargetLocation(), EdgeOfSpace::kScopePosition);

  defendScope();
  EXPECT_EQ(state(), 7);
  EXPECT_EQ(logged("Apollo, HM1 here."), 1);
  EXPECT_EQ(game->radadir_m4.getOrder(), "Roaming");
  EXPECT_EQ(game->Human_m3.getOrder(), "Fly towards");
  EXPECT_EQ(game->Human_m3.getOrderTargetLocation(), EdgeOfSpace::kEndlinePosition);

  attackEndline();
  EXPECT_EQ(state(), 8);
  EXPECT_EQ(logged("Broadcast on all Diver Uvud frequencies:"), 1);
  EXPECT_EQ(logged("Apollo, you've incited a war!"), 0);
  EXPECT_FALSE(game.session.winner());
  clearMidline();
  EXPECT_EQ(state(), 9);
  EXPECT_EQ(game->Human_m2.getOrderTargetLocation(), EdgeOfSpace::kEscortPosts[1]);

  refit();
  EXPECT_EQ(state(), 10);
  EXPECT_EQ(player.getTypeName(), "Wartime Technician");
  EXPECT_EQ(player.getWeaponTubeCount(), 3);
  EXPECT_EQ(player.getBeamWeaponDirection(2), 180.0);
  for (const auto& [kind, amount] : {std::pair{"Homing", 12}, {"Nuke", 4}, {"Mine", 8}, {"EMP", 6}}) {
    EXPECT_EQ(player.getWeaponStorageMax(kind), amount) << kind;
    EXPECT_EQ(player.getWeaponStorage(kind), amount) << kind;
  }
  EXPECT_EQ(player.getWeaponStorageMax("HVLI"), 20);

  findWormhole();
  EXPECT_EQ(state(), 11);
  EXPECT_EQ(game->k[13].getCallSign(), "SQ50");
  EXPECT_EQ(game->k[0].getOrder(), "Roaming");
  for (std::size_t i = 0; i + 1 < game->k.size(); ++i) game->k[i].destroy();
  game.session.step();
  EXPECT_FALSE(game.session.winner());
  game->k[13].destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

TEST_F(EdgeOfSpaceTest, AnInterruptedInspectionAsksTheShipBackOnce) {
  reachScope();
  ASSERT_TRUE(dockAt(game->EOS_Station));
  game.session.run(10);
  game.session.undock(player);
  game.session.run(41);
  EXPECT_EQ(logged("Is something wrong Apollo?"), 1);
  game.session.run(20);
  EXPECT_EQ(logged("Is something wrong Apollo?"), 1);
  EXPECT_FALSE(game->tech_databanks);
  ASSERT_TRUE(dockAt(game->EOS_Station));
  // Both messages the ship missed come in the tick it docks again.
  EXPECT_EQ(logged("It looks like the databanks"), 1);
  EXPECT_EQ(logged("Our inspection of the E.O.S. scope facility is complete."), 1);
}

TEST_F(EdgeOfSpaceTest, ReportingWithoutAnInspectionStillMovesOn) {
  reachScope();
  reportAtCentralCommand();
  EXPECT_EQ(state(), 3);
  EXPECT_FALSE(game->inspection_init);
}

TEST_F(EdgeOfSpaceTest, PausedTicksHoldTheInspection) {
  reachScope();
  ASSERT_TRUE(dockAt(game->EOS_Station));
  const double progress = game->inspection_progress;
  for (int i = 0; i < 100; ++i) game.host().tick(0.0);
  EXPECT_EQ(game->inspection_progress, progress);
}

TEST_F(EdgeOfSpaceTest, StrikeGroupGoneBeforeTheApproachPassesThreeStatesInOneTick) {
  playTo(3);
  destroyAll({game->radadir_g1, game->radadir_g2, game->radadir_g3});
  game.session.step();
  EXPECT_EQ(state(), 3);
  approachCorvane();
  EXPECT_EQ(state(), 5);
  EXPECT_EQ(logged("This is Corvane station. Radadir ships are in our vicinity"), 1);
  EXPECT_EQ(logged("We do not know why the Radadir attacked us."), 1);
}

TEST_F(EdgeOfSpaceTest, EndlineGuardGoneBeforeStateSixDeclaresWarOnEntering) {
  playTo(5);
  destroyEndlineGuard();
  dockAtCorvane();
  EXPECT_EQ(state(), 7);
  EXPECT_EQ(logged("Apollo, HM1 here."), 1);
}

TEST_F(EdgeOfSpaceTest, WithHM1LostCentralCommandDeclaresTheWar) {
  playTo(6);
  game->Human_m1.destroy();
  defendScope();
  EXPECT_EQ(state(), 7);
  EXPECT_EQ(logged("Apollo, come in.\n\nWe have no choice but to declare war."), 1);
  EXPECT_EQ(logged("Apollo, HM1 here."), 0);
}

struct EndlineLateCase {
  const char* name;
  bool midline_guard_gone;
  bool midline_gone;
  int state;
  const char* message;
};

class EdgeOfSpaceEndlineLate : public EdgeOfSpaceTest, public testing::WithParamInterface<EndlineLateCase> {};

TEST_P(EdgeOfSpaceEndlineLate, EndlineLostInStateFiveSkipsTheDeclaration) {
  playTo(5);
  game->Radadir_Eline.destroy();
  if (GetParam().midline_guard_gone) destroyMidlineGuard();
  if (GetParam().midline_gone) game->Radadir_Mline.destroy();
  dockAtCorvane();
  EXPECT_EQ(state(), 6);
  defendScope();
  EXPECT_EQ(state(), GetParam().state);
  EXPECT_EQ(logged(GetParam().message), 1);
  EXPECT_EQ(logged("Apollo, HM1 here."), 0);
  EXPECT_FALSE(game.session.winner());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeOfSpaceEndlineLate,
    testing::Values(EndlineLateCase{"MidlineBroadcasts", false, false, 8, "Broadcast on all Diver Uvud frequencies:"},
                    EndlineLateCase{"MidlineGone", false, true, 8,
                                    "Apollo, come in.\n\nOur cease-fire with the Radadir is at a bitter end. Destroy"},
                    EndlineLateCase{"MidlineGuardGone", true, false, 9,
                                    "Apollo, come in.\n\nOur cease-fire with the "
                                    "Radadir is at a bitter end, and their"}),
    [](const testing::TestParamInfo<EndlineLateCase>& param_info) { return std::string(param_info.param.name); });

class EdgeOfSpaceWar : public EdgeOfSpaceTest, public testing::WithParamInterface<int> {};

TEST_P(EdgeOfSpaceWar, EndlineDestroyedBeforeTheWarLosesTheMission) {
  playTo(GetParam());
  ASSERT_EQ(state(), GetParam());
  game->Radadir_Eline.destroy();
  game.session.run(2);
  EXPECT_EQ(game.session.winner(), "Radadir");
  // Said once, though the victory call repeats.
  EXPECT_EQ(logged("Apollo, you've incited a war! What a disaster..."), 1);
}

INSTANTIATE_TEST_SUITE_P(States, EdgeOfSpaceWar, testing::Values(1, 2, 3, 4));

TEST_F(EdgeOfSpaceTest, EndlineDestroyedInStateFiveIsNoDefeat) {
  playTo(5);
  game->Radadir_Eline.destroy();
  game.session.run(2);
  EXPECT_FALSE(game.session.winner());
  EXPECT_EQ(logged("Apollo, you've incited a war!"), 0);
}

struct LossCase {
  const char* name;
  Entity EdgeOfSpace::*lost;
};

class EdgeOfSpaceLoss : public EdgeOfSpaceTest, public testing::WithParamInterface<LossCase> {};

TEST_P(EdgeOfSpaceLoss, LosingAVitalObjectIsARadadirVictory) {
  (game.scenario().*GetParam().lost).destroy();
  game.session.run(1);
  EXPECT_EQ(game.session.winner(), "Radadir");
  for (const std::string& line : game.session.log()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeOfSpaceLoss,
    testing::Values(LossCase{"Apollo", &EdgeOfSpace::Player}, LossCase{"CentralCommand", &EdgeOfSpace::Central_Command},
                    LossCase{"Scope", &EdgeOfSpace::EOS_Station}, LossCase{"Corvane", &EdgeOfSpace::Science_Corvane}),
    [](const testing::TestParamInfo<LossCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(EdgeOfSpaceTest, ALaterVictoryKeepsTheFirstWinner) {
  playTo(11);
  game->EOS_Station.destroy();
  game.session.step();
  for (const Entity& ship : game->k) ship.destroy();
  game.session.run(1);
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST_F(EdgeOfSpaceTest, TheFinalBattleIgnoresTheFriendlyShips) {
  playTo(11);
  for (const Entity& ship : game.all("CpuShip")) {
    if (ship.getFaction() == "Diver Uvud" && ship != game->Technical_Officer) ship.destroy();
  }
  game.session.step();
  EXPECT_FALSE(game.session.winner());
  EXPECT_EQ(state(), 11);
  for (const Entity& ship : game->k) ship.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

TEST(EdgeOfSpaceReplay, SameSeedSameTranscript) {
  const auto play = [] {
    ScenarioGame<EdgeOfSpace> game({}, 9);
    game->Player.setPosition(61500, 42100);
    game.session.run(5);
    game.session.dockAt(game->Player, game->EOS_Station);
    game.session.run(60);
    return game.session.transcript();
  };
  const std::string first = play();
  EXPECT_NE(first.find("Away Team have returned."), std::string::npos) << first;
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace tarnholm
