// Coolant nebulae: the drain, also while paused, and the gathering offered by a "Get Coolant"
// button that runs its two five-second phases before coolant comes in.
#include <gtest/gtest.h>

#include "scenarios/scenario_55_ravidavuRedodi/fields.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

// A coolant nebula of the kind where the ship is.
Entity coolantNebulaAt(RavidavuGame& game, Entity ship, bool lose) {
  const Vec2 at = *ship.getPosition();
  const Entity nebula = game->Nebula().setPosition(at.x + 100, at.y);
  ravidavu::CoolantFields& kind = *nebula.getOrCreate<ravidavu::CoolantFields>();
  (lose ? kind.lose : kind.gain) = true;
  game->coolant_nebula.push_back(nebula);
  return nebula;
}

std::string captionOf(Entity ship, std::string_view key) {
  const ConsoleWidget* item = widget(ship, key);
  return item ? item->caption : std::string();
}

TEST(RavidavuCoolant, ADrainingNebulaTakesCoolantEvenWhilePaused) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  ship.setMaxCoolant(10);
  coolantNebulaAt(game, ship, true);
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), 10 * 0.99995);
  ship.setPosition(400000, 405000);
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), 10 * 0.99995) << "5 U off is out of reach";
}

TEST(RavidavuCoolant, AboveFiftyADrainingNebulaMayWeakenAnEngine) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  coolantNebulaAt(game, ship, true);
  ship.setMaxCoolant(60);
  game.host().rng().queueTestDraw(1, 100, 13);
  game.host().rng().queueTestDraw(1, 3, 1);
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("impulse"), 0.995);
  game.host().rng().queueTestDraw(1, 100, 13.01);
  game.session.stepPaused();
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("impulse"), 0.995);
  ship.setMaxCoolant(50);
  game.host().rng().queueTestDraw(1, 100, 1);
  game.session.stepPaused();
  EXPECT_EQ(game.host().rng().pendingTestDraws(), 1U) << "at 50 no roll";
}

TEST(RavidavuCoolant, GetCoolantRunsItsPhasesThenGathersForAsLongAsTheShipStays) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  game.seat(ship, {"Engineering"});
  ship.setMaxCoolant(10);
  coolantNebulaAt(game, ship, false);
  game.session.run(2);
  EXPECT_EQ(captionOf(ship, "get_coolant_button"), "Get Coolant");
  EXPECT_EQ(widget(ship, "gather_coolant"), nullptr);
  EXPECT_EQ(ship.getMaxCoolant(), 10) << "an unpressed button gathers nothing";
  ASSERT_TRUE(game.session.pressButton(ship, "get_coolant_button"));
  EXPECT_EQ(widget(ship, "get_coolant_button"), nullptr);
  game.session.step();
  EXPECT_EQ(captionOf(ship, "gather_coolant"), "Configuring Collectors 5");
  game.session.run(1);
  EXPECT_EQ(captionOf(ship, "gather_coolant"), "Configuring Collectors 4");
  ASSERT_TRUE(game.session.runWhile([&] { return captionOf(ship, "gather_coolant").starts_with("Configuring"); }, 6));
  EXPECT_EQ(captionOf(ship, "gather_coolant"), "Deploying Collectors 5");
  EXPECT_EQ(ship.getMaxCoolant(), 10);
  ASSERT_TRUE(game.session.runWhile([&] { return captionOf(ship, "gather_coolant").starts_with("Deploying"); }, 6));
  EXPECT_EQ(captionOf(ship, "gather_coolant"), "Gathering Coolant");
  const double first = ship.getMaxCoolant();
  EXPECT_DOUBLE_EQ(first, 10.001);
  game.session.step();
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), first + 0.001);
  // Leaving ends it all; the next stay offers a new button.
  ship.setPosition(0, 900000);
  game.session.step();
  EXPECT_EQ(widget(ship, "gather_coolant"), nullptr);
  EXPECT_FALSE(game->fieldsOf(ship).coolant.get_coolant);
  EXPECT_FALSE(game->fieldsOf(ship).coolant.coolant_trigger);
  ship.setPosition(400000, 400000);
  game.session.step();
  EXPECT_EQ(captionOf(ship, "get_coolant_button"), "Get Coolant");
}

TEST(RavidavuCoolant, WithNoEngineerTheButtonWaitsForOne) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  coolantNebulaAt(game, ship, false);
  game.session.step();
  EXPECT_FALSE(game->fieldsOf(ship).coolant.get_coolant);
  game.seat(ship, {"Engineering+"});
  game.session.step();
  EXPECT_EQ(captionOf(ship, "get_coolant_button_plus"), "Get Coolant");
  EXPECT_EQ(widget(ship, "get_coolant_button"), nullptr);
}

TEST(RavidavuCoolant, InsideBothKindsAGatheringShipLosesAndGainsOnOneTick) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  game.seat(ship, {"Engineering"});
  coolantNebulaAt(game, ship, false);
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(ship, "get_coolant_button"));
  ASSERT_TRUE(game.session.runWhile([&] { return captionOf(ship, "gather_coolant") != "Gathering Coolant"; }, 12));
  coolantNebulaAt(game, ship, true);
  ship.setMaxCoolant(10);
  game.session.step();
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), 10 * 0.99995 + 0.001);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
