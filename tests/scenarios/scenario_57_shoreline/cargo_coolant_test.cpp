// The Inventory button and the coolant nebulae.
#include <gtest/gtest.h>

#include "host/console_widgets.h"
#include "scenarios/scenario_57_shoreline/fields.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

/// A game whose one ship waits far from the waves, with a nebula of its own beside it.
struct NebulaGame : CrewedGame {
  explicit NebulaGame(bool gain) {
    ship().setPosition(0, -300000);
    nebula = scenario().Nebula().setPosition(3000, -300000);
    shoreline::NebulaFields& kind = *nebula.getOrCreate<shoreline::NebulaFields>();
    kind.lose = !gain;
    kind.gain = gain;
    scenario().coolant_nebula = {nebula};
  }
  Entity ship() const { return ships.front(); }
  Entity nebula;
};

TEST(ShorelineInventory, AShipWithCargoGetsOneButtonOnRelayThatStaysOnceTheHoldIsEmpty) {
  CrewedGame game;
  const Entity ship = game.ships.front();
  ASSERT_TRUE(game.host().players().seatCrew(ship, {"Relay", "Operations"}));
  game.session.step();
  EXPECT_EQ(widget(ship, "inventory" + ship.getCallSign()), nullptr) << "an empty hold has no button";
  (*Shoreline::fieldsOf(ship).goods)["gold"] = 2;
  game.session.step();
  ASSERT_NE(widget(ship, "inventory" + ship.getCallSign()), nullptr);
  EXPECT_EQ(widget(ship, "inventoryOp" + ship.getCallSign()), nullptr);
  ASSERT_TRUE(game.session.pressButton(ship, "inventory" + ship.getCallSign()));
  const std::vector<std::string> log = GameSession::shipLog(ship);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 3], ship.getCallSign() + " Current cargo:");
  EXPECT_EQ(log[log.size() - 2], "     gold: 2");
  EXPECT_EQ(log.back(), "Available space: 6");
  (*Shoreline::fieldsOf(ship).goods)["gold"] = 0;
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(ship, "inventory" + ship.getCallSign()));
  EXPECT_EQ(GameSession::shipLog(ship)[GameSession::shipLog(ship).size() - 2], "     Empty\n");
}

TEST(ShorelineInventory, WithoutARelayOfficerTheButtonGoesToOperations) {
  CrewedGame game;
  const Entity ship = game.ships.front();
  ASSERT_TRUE(game.host().players().seatCrew(ship, "Operations"));
  (*Shoreline::fieldsOf(ship).goods)["food"] = 1;
  game.session.step();
  EXPECT_NE(widget(ship, "inventoryOp" + ship.getCallSign()), nullptr);
}

TEST(ShorelineCoolant, ADrainingNebulaTakesCoolantBelowFiveThousandOnly) {
  const struct {
    double apart;
    bool drains;
  } cases[] = {{4999, true}, {5000, false}};
  for (const auto& c : cases) {
    NebulaGame game(false);
    game.ship().setPosition(3000 - c.apart, -300000);
    const double before = game.ship().getMaxCoolant();
    ASSERT_GT(before, 0);
    game->coolantNebulae(0.05);
    EXPECT_EQ(game.ship().getMaxCoolant() < before, c.drains) << c.apart;
    if (c.drains) {
      EXPECT_DOUBLE_EQ(game.ship().getMaxCoolant(), before * 0.99995);
    }
  }
}

TEST(ShorelineCoolant, TheButtonWaitsForAnEngineerAndTheGainForTenSecondsOfSetUp) {
  NebulaGame game(true);
  const Entity ship = game.ship();
  game->coolantNebulae(0.05);
  EXPECT_EQ(widget(ship, "get_coolant_button"), nullptr);
  ASSERT_TRUE(game.host().players().seatCrew(ship, {"Engineering", "Engineering+"}));
  game->coolantNebulae(0.05);
  ASSERT_NE(widget(ship, "get_coolant_button"), nullptr);
  ASSERT_NE(widget(ship, "get_coolant_button_plus"), nullptr);
  ASSERT_TRUE(game.session.pressButton(ship, "get_coolant_button"));
  EXPECT_EQ(widget(ship, "get_coolant_button_plus"), nullptr);
  const double before = ship.getMaxCoolant();
  game->coolantNebulae(1);
  EXPECT_EQ(widget(ship, "gather_coolant")->caption, "Configuring Collectors 4");
  EXPECT_EQ(widget(ship, "gather_coolant_plus")->caption, "Configuring Collectors 4");
  // Each phase counts from its first tick's second plus five down past 0.
  for (int second = 0; second < 6; ++second) game->coolantNebulae(1);
  EXPECT_EQ(widget(ship, "gather_coolant")->caption, "Deploying Collectors 4");
  for (int second = 0; second < 5; ++second) game->coolantNebulae(1);
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), before);
  game->coolantNebulae(1);
  EXPECT_EQ(widget(ship, "gather_coolant")->caption, "Gathering Coolant");
  EXPECT_GT(ship.getMaxCoolant(), before);
}

TEST(ShorelineCoolant, LeavingBeforeTheSetUpEndsGainsNothingAndAReturnStartsAfresh) {
  NebulaGame game(true);
  const Entity ship = game.ship();
  ASSERT_TRUE(game.host().players().seatCrew(ship, "Engineering"));
  game->coolantNebulae(1);
  ASSERT_TRUE(game.session.pressButton(ship, "get_coolant_button"));
  const double before = ship.getMaxCoolant();
  for (int second = 0; second < 8; ++second) game->coolantNebulae(1);
  ship.setPosition(-20000, -300000);
  game->coolantNebulae(1);
  EXPECT_EQ(widget(ship, "gather_coolant"), nullptr);
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), before);
  ship.setPosition(0, -300000);
  game->coolantNebulae(1);
  ASSERT_NE(widget(ship, "get_coolant_button"), nullptr);
  ASSERT_TRUE(game.session.pressButton(ship, "get_coolant_button"));
  game->coolantNebulae(1);
  EXPECT_EQ(widget(ship, "gather_coolant")->caption, "Configuring Collectors 4");
}

TEST(ShorelineCoolant, ADestroyedNebulaLeavesTheList) {
  NebulaGame game(true);
  game.nebula.destroy();
  game->coolantNebulae(0.05);
  EXPECT_TRUE(game->coolant_nebula.empty());
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
