// The hiding time: the border rule, the flag and decoy buttons and the marks they record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// The hide buttons ("Drop flag", "Drop Decoy %i") on one console, in their order.
std::vector<std::string> hideButtons(Entity ship, std::string_view position) {
  std::vector<std::string> drops;
  for (const std::string& caption : CaptureFlagGame::buttonsOn(ship, position)) {
    if (caption.starts_with("Drop ")) drops.push_back(caption);
  }
  return drops;
}

TEST(CaptureFlagHide, TheBorderDestroysShipsOnTheWrongSideOnly) {
  const struct {
    int slot;
    double x;
    bool survives;
  } cases[] = {
      {1, 0.0, true}, {1, 0.1, false}, {2, 0.0, true}, {2, -0.1, false},
      {9, -0.1, true}, {9, 0.1, false}, {10, 0.1, true}, {10, -0.1, false},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game;
    game.signUpPairs(5, "Player Fighter");
    const Entity ship = game.ship(c.slot);
    ship.setPosition(c.x, 0);
    game.session.step();
    EXPECT_EQ(ship.isValid(), c.survives) << "slot " << c.slot << " at x " << c.x;
  }
}

TEST(CaptureFlagHide, AShipJoiningAfterThePauseIsLeftAlone) {
  CaptureFlagGame game;
  game.signUp();
  game.session.step();
  const Entity late = game.session.spawnPlayerShip("Atlantis");
  late.setPosition(5000, 0);
  game.session.step();
  EXPECT_TRUE(late.isValid());
  EXPECT_TRUE(hideButtons(late, "Weapons").empty());
}

TEST(CaptureFlagHide, OneShipASideMarksTheFlagAndAllThreeDecoys) {
  CaptureFlagGame game;
  game.signUp();
  game.session.step();
  const std::vector<std::string> all = {"Drop flag", "Drop Decoy 1", "Drop Decoy 2", "Drop Decoy 3"};
  for (const int slot : {1, 2}) {
    EXPECT_EQ(hideButtons(game.ship(slot), "Weapons"), all) << slot;
    EXPECT_EQ(hideButtons(game.ship(slot), "Tactical"), all) << slot;
  }
}

TEST(CaptureFlagHide, DecoysAreSharedOutByTeamSize) {
  using Offer = std::vector<std::string>;
  const Offer none;
  const struct {
    std::string murphy;
    int pairs;
    std::vector<Offer> slots;  // slots 1, 3, 5, 7 (their partners get the same)
  } cases[] = {
      {"Normal", 1, {{"Drop flag", "Drop Decoy 1", "Drop Decoy 2", "Drop Decoy 3"}}},
      {"Normal", 2, {{"Drop flag", "Drop Decoy 1"}, {"Drop Decoy 2", "Drop Decoy 3"}}},
      {"Normal", 3, {{"Drop flag", "Drop Decoy 1"}, {"Drop Decoy 2"}, {"Drop Decoy 3"}}},
      {"Normal", 4, {{"Drop flag"}, {"Drop Decoy 1"}, {"Drop Decoy 2"}, {"Drop Decoy 3"}}},
      {"Hard", 5, {{"Drop flag"}, {"Drop Decoy 1"}, {"Drop Decoy 2"}, {"Drop Decoy 3"}, none}},
      {"Easy", 1, {{"Drop flag", "Drop Decoy 1", "Drop Decoy 2", "Drop Decoy 3"}}},
      {"Easy", 2, {{"Drop flag", "Drop Decoy 1"}, none}},
      {"Easy", 3, {{"Drop flag", "Drop Decoy 1"}, none, none}},
      {"Easy", 4, {{"Drop flag"}, none, none, none}},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game({{"Murphy", c.murphy}});
    game.signUpPairs(c.pairs, "Player Fighter");
    game.session.step();
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      const int odd = static_cast<int>(2 * i + 1);
      EXPECT_EQ(hideButtons(game.ship(odd), "Weapons"), c.slots[i]) << c.murphy << " " << c.pairs << " slot " << odd;
      EXPECT_EQ(hideButtons(game.ship(odd + 1), "Tactical"), c.slots[i]) << c.murphy << " " << c.pairs;
    }
  }
}

TEST(CaptureFlagHide, ButtonsFollowTheZoneUntilMarked) {
  const struct {
    double x;
    double y;
    bool inside;
  } cases[] = {
      {-99999, 0, true}, {-100000, 0, false}, {-1000, 49999, true}, {-1000, 50000, false},
      {-1000, -50000, false}, {0, 0, true},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game;
    game.signUp();
    const Entity ship = game.ship(1);
    game.session.step();
    ship.setPosition(c.x, c.y);
    game.session.step();
    EXPECT_EQ(hideButtons(ship, "Weapons").size(), c.inside ? 4u : 0u) << c.x << "," << c.y;
    ship.setPosition(-1000, 0);
    game.session.step();
    EXPECT_EQ(hideButtons(ship, "Weapons").size(), 4u);
  }
}

TEST(CaptureFlagHide, DroppingTheFlagRecordsItOnce) {
  CaptureFlagGame game;
  game.signUp();
  const Entity ship = game.ship(1);
  game.seat(ship, {"Weapons"});
  game.session.step();
  ship.setPosition(-30000, 12000);
  ASSERT_TRUE(game.session.pressButton(ship, "p1FlagButton"));
  EXPECT_TRUE(game->pFlagDrop[0]);
  EXPECT_EQ(game->pFlagPos[0], (Vec2{-30000, 12000}));
  EXPECT_EQ(game.widget(ship, "p1FlagButtonT"), nullptr);
  EXPECT_EQ(game.widget(ship, "p1FlagDroppedMsg")->caption,
            "Flag position recorded. Flag will be placed here when preparation period complete");
  EXPECT_EQ(game.widget(ship, "p1FlagDroppedMsgT"), nullptr);
  ship.setPosition(-60000, 0);
  game.session.step();
  EXPECT_EQ(hideButtons(ship, "Weapons"), (std::vector<std::string>{"Drop Decoy 1", "Drop Decoy 2", "Drop Decoy 3"}));
  EXPECT_EQ(game->pFlagPos[0], (Vec2{-30000, 12000}));
  EXPECT_FALSE(game->pFlagDrop[1]);
}

TEST(CaptureFlagHide, ADecoyMarkRemovesEveryDecoyButtonUntilTheNextTick) {
  CaptureFlagGame game;
  game.signUp();
  const Entity ship = game.ship(2);
  game.seat(ship, {"Tactical"});
  game.session.step();
  ship.setPosition(40000, -20000);
  const std::string cs = ship.getCallSign();
  ASSERT_TRUE(game.session.pressButton(ship, cs + "1DecoyButtonWeapons"));
  EXPECT_EQ(hideButtons(ship, "Weapons"), (std::vector<std::string>{"Drop flag"}));
  EXPECT_EQ(game->decoyPos[1][1], (Vec2{40000, -20000}));
  EXPECT_EQ(game->decoyPos[0][1], std::nullopt);
  EXPECT_EQ(game.widget(ship, cs + "1DecoyDroppedMessageWeapons"), nullptr);
  EXPECT_EQ(game.widget(ship, cs + "1DecoyDroppedMessageTactical")->caption,
            "Decoy position recorded. Decoy will be placed here when preparation period complete");
  game.session.step();
  EXPECT_EQ(hideButtons(ship, "Weapons"), (std::vector<std::string>{"Drop flag", "Drop Decoy 2", "Drop Decoy 3"}));
}

TEST(CaptureFlagHide, TheDecoyOfOneNumberIsMarkedByWhoeverPressesLast) {
  CaptureFlagGame game;
  game.signUpPairs(4, "Player Fighter");
  game.session.step();
  const Entity third = game.ship(3);
  third.setPosition(-8000, 3000);
  ASSERT_TRUE(game.session.pressButton(third, third.getCallSign() + "1DecoyButtonTactical"));
  EXPECT_EQ(game->decoyPos[0][1], (Vec2{-8000, 3000}));
  const Entity seventh = game.ship(7);
  seventh.setPosition(-9000, -3000);
  ASSERT_TRUE(game.session.pressButton(seventh, seventh.getCallSign() + "3DecoyButtonWeapons"));
  EXPECT_EQ(game->decoyPos[0][3], (Vec2{-9000, -3000}));
  EXPECT_EQ(game.record(seventh).decoy_drop, (std::map<int, bool>{{3, true}}));
}

}  // namespace
}  // namespace tarnholm
