// The fourth line's end: the do-not-push buttons on the carrier, the hack messages at crewed
// positions, and the trap the press springs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

// A game whose fourth fleet has just been destroyed, so that the next ticks open the episode.
void endTheFourthFleet(CarrierGame& game) {
  game->ef4.emplace();
  game->plot4 = &CarrierFighters::destroyef4;
}

TEST(CarrierDoNotPush, TheFourthFleetsEndHandsTheSlotToTheButton) {
  CarrierGame game;
  endTheFourthFleet(game);
  const int milestones = game->mission_milestones;
  game.session.step();
  EXPECT_EQ(game->plot4, &CarrierFighters::doNotPush);
  EXPECT_EQ(game->mission_milestones, milestones + 1);
  game.session.step();
  EXPECT_EQ(game->plot4, nullptr);
  EXPECT_EQ(game->plot4name, "doNotPush");
}

TEST(CarrierDoNotPush, TheButtonsStandOnlyOnTheCarriersWeaponsAndTactical) {
  CarrierGame game;
  game->plot4 = &CarrierFighters::doNotPush;
  game.session.step();
  const ConsoleWidget* weapons = widget(game->playerCarrier, "doNotPushButton");
  const ConsoleWidget* tactical = widget(game->playerCarrier, "doNotPushButtonTac");
  ASSERT_NE(weapons, nullptr);
  ASSERT_NE(tactical, nullptr);
  EXPECT_EQ(weapons->caption, "Do Not Push");
  EXPECT_EQ(weapons->position, "Weapons");
  EXPECT_EQ(tactical->position, "Tactical");
  for (const Entity fighter : {game->playerBlade, game->playerPoint}) {
    EXPECT_EQ(widget(fighter, "doNotPushButton"), nullptr);
    EXPECT_EQ(widget(fighter, "doNotPushButtonTac"), nullptr);
  }
}

TEST(CarrierDoNotPush, TheHackIsReportedOnlyWhereACrewMemberSits) {
  const struct {
    std::vector<std::string> seats;
    bool science;
    bool operations;
  } cases[] = {{{}, false, false}, {{"Science"}, true, false}, {{"Operations"}, false, true}};
  for (const auto& c : cases) {
    CarrierGame game;
    for (const std::string& seat : c.seats) game.host().players().seatCrew(game->playerCarrier, seat);
    game->plot4 = &CarrierFighters::doNotPush;
    game.session.step();
    const ConsoleWidget* science = widget(game->playerCarrier, "alienHackMsg");
    EXPECT_EQ(science != nullptr, c.science) << c.seats.size();
    EXPECT_EQ(widget(game->playerCarrier, "alienHackMsgOp") != nullptr, c.operations) << c.seats.size();
    if (science) {
      EXPECT_EQ(science->caption,
                "Internal security sensors indicate ship systems hacked by unknown source. For a moment I thought I "
                "heard evil laughter");
    }
  }
}

TEST(CarrierDoNotPush, APressRingsTheCarrierInBlackHolesUnderAJammer) {
  CarrierGame game;
  game->plot4 = &CarrierFighters::doNotPush;
  game.session.step();
  const Vec2 at = game->playerCarrier.getPosition().value_or(Vec2{});
  ASSERT_TRUE(game.session.pressButton(game->playerCarrier, "doNotPushButtonTac"));
  EXPECT_EQ(widget(game->playerCarrier, "doNotPushButton"), nullptr);
  EXPECT_EQ(widget(game->playerCarrier, "doNotPushButtonTac"), nullptr);
  const std::vector<Entity> holes = game.all("BlackHole");
  ASSERT_EQ(holes.size(), 8U);
  std::set<long> bearings;
  for (const Entity hole : holes) {
    const Vec2 p = hole.getPosition().value_or(Vec2{});
    EXPECT_NEAR(distance(p.x, p.y, at.x, at.y), 7500, 1e-6);
    const double bearing = std::atan2(p.y - at.y, p.x - at.x) * 180 / std::numbers::pi;
    bearings.insert(std::lround(bearing < 0 ? bearing + 360 : bearing));
  }
  EXPECT_EQ(bearings, (std::set<long>{0, 45, 90, 135, 180, 225, 270, 315}));
  ASSERT_TRUE(game->sealed.isValid());
  EXPECT_EQ(game->sealed.getRange(), 10000);
  EXPECT_NEAR(distance(game->sealed, at.x, at.y), 0, 1e-6);
  EXPECT_FALSE(game.session.pressButton(game->playerCarrier, "doNotPushButton")) << "the trap is made once";
}

TEST(CarrierDoNotPush, TheJammerIsTheCrewsOwnFromMurphyNormalUp) {
  const struct {
    const char* murphy;
    const char* faction;
  } cases[] = {{"Very Easy", "Radadir"}, {"Easy", "Radadir"}, {"Normal", "Diver Uvud"}, {"Hard", "Diver Uvud"}};
  for (const auto& c : cases) {
    CarrierGame game({{"Murphy", c.murphy}});
    game->plot4 = &CarrierFighters::doNotPush;
    game.session.step();
    ASSERT_TRUE(game.session.pressButton(game->playerCarrier, "doNotPushButton")) << c.murphy;
    EXPECT_EQ(game->sealed.getFaction(), c.faction) << c.murphy;
  }
}

TEST(CarrierDoNotPush, WithoutACarrierTheButtonWaitsForOne) {
  CarrierGame game;
  game.session.run(0.1);
  game->playerCarrier.destroy();
  game->plot4 = &CarrierFighters::doNotPush;
  game.session.step();
  EXPECT_EQ(game->plot4, &CarrierFighters::doNotPush);
  EXPECT_TRUE(game.all("BlackHole").empty());
}

}  // namespace
}  // namespace tarnholm::testing_carrier
