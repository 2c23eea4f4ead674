// Sign-up while paused: twins, start positions, registers, wing names and the slot rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

TEST(CaptureFlagSignUp, ACrewShipGetsARadadirTwinOnePausedTickLater) {
  CaptureFlagGame game;
  const double diver_uvud_points = game.getFactionReputation("Diver Uvud");
  const double radadir_points = game.getFactionReputation("Radadir");
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  EXPECT_FALSE(game.ship(2).isValid());
  game.session.stepPaused();

  const Entity twin = game.ship(2);
  ASSERT_TRUE(twin.isValid());
  EXPECT_EQ(game.ship(1), ship);
  EXPECT_EQ(twin.getFaction(), "Radadir");
  EXPECT_EQ(twin.getTypeName(), "Atlantis");
  EXPECT_EQ(twin.getPosition(), (Vec2{1000, 0}));
  EXPECT_DOUBLE_EQ(twin.getHeading(), 90);
  EXPECT_EQ(ship.getFaction(), "Diver Uvud");
  EXPECT_EQ(ship.getPosition(), (Vec2{-1000, 0}));
  EXPECT_DOUBLE_EQ(ship.getHeading(), 270);
  EXPECT_NE(ship.getCallSign(), twin.getCallSign());
  EXPECT_NE(ship.get<ControlCodeField>()->control_code, twin.get<ControlCodeField>()->control_code);
  EXPECT_TRUE(game.record(ship).nameAssigned);
  EXPECT_TRUE(game.record(twin).nameAssigned);
  EXPECT_EQ(game->p[1], ship);
  EXPECT_EQ(game->p[2], twin);
  EXPECT_EQ(game->human_player_names.at(ship.getCallSign()), ship);
  EXPECT_EQ(game->radadir_player_names.at(twin.getCallSign()), twin);
  EXPECT_EQ(game.getFactionReputation("Diver Uvud"), diver_uvud_points + 150);
  EXPECT_EQ(game.getFactionReputation("Radadir"), radadir_points + 150);
}

TEST(CaptureFlagSignUp, LaterPassesLeaveSetUpShipsAlone) {
  CaptureFlagGame game;
  const Entity ship = game.signUp();
  const std::string call_sign = ship.getCallSign();
  ship.setPosition(-5000, 300);
  game.session.stepPaused();
  EXPECT_EQ(ship.getPosition(), (Vec2{-5000, 300}));
  EXPECT_EQ(ship.getCallSign(), call_sign);
  EXPECT_EQ(game.host().players().getActivePlayerShips().size(), 2u);
}

TEST(CaptureFlagSignUp, EverySlotStartsAtItsPointAndItsMirror) {
  CaptureFlagGame game;
  game.signUpPairs(16, "Player Fighter");
  const Vec2 odd_starts[] = {{-1000, 0},     {-1000, -1000}, {-1000, 1000}, {-2000, 0},     {-2000, 1000},
                             {-2000, -1000}, {-3000, 0},     {-1000, -2000}, {-1000, 2000}, {-2000, -2000},
                             {-2000, 2000},  {-3000, -1000}, {-3000, 1000},  {-3000, -2000}, {-3000, 2000},
                             {-4000, 0}};
  for (int pair = 0; pair < 16; ++pair) {
    const Vec2 start = odd_starts[pair];
    EXPECT_EQ(game.ship(2 * pair + 1).getPosition(), start) << "slot " << 2 * pair + 1;
    EXPECT_EQ(game.ship(2 * pair + 2).getPosition(), (Vec2{-start.x, -start.y})) << "slot " << 2 * pair + 2;
    EXPECT_EQ(game.ship(2 * pair + 2).getFaction(), "Radadir");
  }
}

TEST(CaptureFlagSignUp, AThirdShipGetsItsTwinInSlotFour) {
  CaptureFlagGame game;
  game.signUp();
  const Entity third = game.signUp("Player Fighter");
  EXPECT_EQ(game.ship(3), third);
  EXPECT_EQ(game.ship(4).getTypeName(), "Player Fighter");
  EXPECT_EQ(game.ship(4).getFaction(), "Radadir");
  EXPECT_EQ(third.getPosition(), (Vec2{-1000, -1000}));
  EXPECT_EQ(game.ship(4).getPosition(), (Vec2{1000, 1000}));
}

TEST(CaptureFlagSignUp, WingNamesFollowThePairCount) {
  const struct {
    int pairs;
    std::vector<std::string> names;
  } cases[] = {
      {1, {"Alpha", "Red"}},
      {2, {"Alpha", "Red", "Bravo", "Blue"}},
      {3, {"Alpha", "Red", "Bravo", "Blue", "Charlie", "Green"}},
      {4, {"Alpha 1", "Red 1", "Alpha 2", "Red 2", "Bravo 1", "Blue 1", "Bravo 2", "Blue 2"}},
      {5, {"Alpha 1", "Red 1", "Alpha 2", "Red 2", "Bravo 1", "Blue 1", "Bravo 2", "Blue 2", "Charlie", "Green"}},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game;
    game->wingSquadronNames = true;
    game.signUpPairs(c.pairs, "Player Fighter");
    std::vector<std::string> names;
    for (int slot = 1; slot <= 2 * c.pairs; ++slot) names.push_back(game.ship(slot).getCallSign());
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(game->human_player_names.at(c.names[0]), game.ship(1));
    EXPECT_EQ(game->radadir_player_names.at(c.names[1]), game.ship(2));
  }
}

TEST(CaptureFlagSignUp, WingNameTableCoversEveryPairCount) {
  CaptureFlagGame game;
  for (int pairs = 1; pairs <= 16; ++pairs) {
    const std::vector<std::string>& names = game->player_wing_names.at(2 * pairs);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(2 * pairs));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << pairs;
  }
  const std::vector<std::string>& all = game->player_wing_names.at(32);
  EXPECT_EQ(all[0], "Alpha 1");
  EXPECT_EQ(all[30], "Delta 4");
  EXPECT_EQ(all[31], "Yellow 4");
  EXPECT_EQ(game->player_wing_names.at(20)[14], "Charlie 2");
  EXPECT_EQ(game->player_wing_names.at(20)[16], "Delta 1");
}

TEST(CaptureFlagSignUp, WingNamesKeepTheDrawnNamesRegisteredToo) {
  CaptureFlagGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.stepPaused();
  const std::string drawn = ship.getCallSign();
  game->wingSquadronNames = true;
  game.session.stepPaused();
  EXPECT_EQ(ship.getCallSign(), "Alpha");
  EXPECT_EQ(game->human_player_names.at(drawn), ship);
  EXPECT_EQ(game->human_player_names.at("Alpha"), ship);
}

TEST(CaptureFlagSignUp, TwoShipsInOnePausedTickMakeOnePair) {
  CaptureFlagGame game;
  const Entity first = game.session.spawnPlayerShip("Atlantis");
  const Entity second = game.session.spawnPlayerShip("Player Fighter");
  game.session.stepPaused();
  EXPECT_EQ(game.host().players().getActivePlayerShips().size(), 2u);
  EXPECT_EQ(game.ship(2), second);
  EXPECT_EQ(second.getFaction(), "Radadir");
  EXPECT_EQ(second.getTypeName(), "Player Fighter");
  EXPECT_EQ(second.getPosition(), (Vec2{1000, 0}));
  EXPECT_TRUE(game.record(second).nameAssigned);
  EXPECT_EQ(game->radadir_player_names.at(second.getCallSign()), second);
  EXPECT_EQ(first.getFaction(), "Diver Uvud");
}

TEST(CaptureFlagSignUp, APairWaitsWhileASlotBelowItsTwinIsFree) {
  CaptureFlagGame game;
  game.signUpPairs(2);
  const Entity third = game.ship(3);
  game.ship(1).destroy();
  game.ship(2).destroy();
  game.ship(4).destroy();
  game.session.stepPaused();
  EXPECT_FALSE(game.ship(1).isValid());
  EXPECT_FALSE(game.ship(4).isValid());
  EXPECT_EQ(game.host().players().getActivePlayerShips().size(), 1u);

  const Entity newcomer = game.signUp();
  EXPECT_EQ(game.ship(1), newcomer);
  EXPECT_EQ(game.ship(2).getFaction(), "Radadir");
  EXPECT_EQ(game.ship(3), third);
  EXPECT_EQ(game.ship(4).getFaction(), "Radadir");
  EXPECT_EQ(game.ship(4).getPosition(), (Vec2{1000, 1000}));
}

TEST(CaptureFlagSignUp, ALostTwinIsMadeAgainWhilePaused) {
  CaptureFlagGame game;
  const Entity ship = game.signUp();
  const Entity twin = game.ship(2);
  twin.destroy();
  game.session.stepPaused();
  EXPECT_TRUE(game.ship(2).isValid());
  EXPECT_NE(game.ship(2), twin);
  EXPECT_EQ(game.ship(2).getTypeName(), ship.getTypeName());
  EXPECT_EQ(game->p[2], game.ship(2));
}

TEST(CaptureFlagSignUp, NoSignUpOnceTheGameRuns) {
  CaptureFlagGame game;
  game.session.step();
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  EXPECT_FALSE(game.ship(2).isValid());
  EXPECT_EQ(ship.get<CaptureFlag::ShipRecord>(), nullptr);
}

}  // namespace
}  // namespace tarnholm
