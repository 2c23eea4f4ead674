// The tick: its protection against errors, the order of the plot slots, the GM's switch to the
// play set, and the cargo inventory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

TEST(OutpostTick, AnErrorIsPrintedAndShownToTheGMByTheSetting) {
  const struct {
    const char* setting;
    std::size_t gm_messages;
  } cases[] = {{"once", 1}, {"always", 2}, {"never", 0}, {"", 0}};
  for (const auto& c : cases) {
    OutpostGame game;
    game->popupGMDebug = c.setting;
    // The ambush cannot find its Adders: the whammy raises on every tick.
    game->ship_template.erase("Adder MK9");
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    const Vec2 at = *ship.getPosition();
    game->Nebula().setPosition(at.x + 3000, at.y);
    game->whammy = 0;
    const std::size_t before = game.host().gm().messages().size();
    game.session.step();
    game.session.step();
    EXPECT_EQ(game.host().gm().messages().size() - before, c.gm_messages) << c.setting;
    int printed = 0;
    for (const std::string& line : game.session.log()) printed += line == "script error : - " ? 1 : 0;
    EXPECT_EQ(printed, 2) << c.setting;
    if (c.gm_messages > 0) {
      EXPECT_TRUE(game.gmMessage().starts_with("script error - \n")) << game.gmMessage();
    }
  }
}

TEST(OutpostTick, TheFirstRunningTickShowsThePlaySet) {
  OutpostGame game;
  game.session.stepPaused();
  EXPECT_EQ(game->main_gm_set, &OutpostDefence::mainGMButtonsDuringPause);
  const std::vector<std::string> before = game.session.gmButtons();
  EXPECT_NE(std::ranges::find(before, "+Difficulty"), before.end());
  game.session.step();
  EXPECT_EQ(game->main_gm_set, &OutpostDefence::mainGMButtonsAfterPause);
  const std::vector<std::string> after = game.session.gmButtons();
  EXPECT_NE(std::ranges::find(after, "+Test Non-DB Ships"), after.end());
  EXPECT_EQ(std::ranges::find(after, "+Difficulty"), after.end());
}

TEST(OutpostTick, SpawningAndTheOutpostCheckTakeTurnsAndTheUpkeepCycles) {
  OutpostGame game;
  const std::vector<OutpostDefence::Step> main{&OutpostDefence::outpostSurvival, &OutpostDefence::continuousSpawn};
  const std::vector<OutpostDefence::Step> upkeep{&OutpostDefence::transportCommerceMaintenance,
                                                 &OutpostDefence::warpJammerMaintenance,
                                                 &OutpostDefence::defenseMaintenance};
  for (std::size_t tick = 0; tick < 6; ++tick) {
    game.session.step();
    EXPECT_EQ(game->mainLinearPlot, main[tick % 2]) << tick;
    EXPECT_EQ(game->maintenancePlot, upkeep[tick % 3]) << tick;
  }
}

TEST(OutpostInventory, OneButtonOnRelayOrElseOperationsListsTheCargo) {
  const struct {
    std::vector<std::string_view> seats;
    const char* key_start;
  } cases[] = {{{"Relay", "Operations"}, "inventory"}, {{"Operations"}, "inventoryOp"}, {{}, nullptr}};
  for (const auto& c : cases) {
    OutpostGame game;
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    for (const std::string_view seat : c.seats) game.seat(ship, {seat});
    game.session.step();
    game->fieldsOf(ship).goods["gold"] = 2;
    game.session.step();
    const auto* widgets = ship.get<ConsoleWidgets>();
    const ConsoleWidget* relay = widgets ? widgets->find("inventory" + ship.getCallSign()) : nullptr;
    const ConsoleWidget* ops = widgets ? widgets->find("inventoryOp" + ship.getCallSign()) : nullptr;
    if (!c.key_start) {
      EXPECT_EQ(relay, nullptr);
      EXPECT_EQ(ops, nullptr);
      continue;
    }
    const std::string key = std::string(c.key_start) + ship.getCallSign();
    EXPECT_EQ((relay != nullptr) + (ops != nullptr), 1);
    ASSERT_TRUE(game.session.pressButton(ship, key));
    EXPECT_EQ(game.logEntriesReading(ship, ship.getCallSign() + " Current cargo:"), 1);
    EXPECT_EQ(game.logEntriesReading(ship, "     gold: 2"), 1);
    EXPECT_EQ(game.lastLogEntry(ship), "Available space: 6");
  }
}

TEST(OutpostInventory, ZeroCountsAreListedAndAnEmptyHoldSaysSo) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game->playerShipCargoInventory(ship);
  EXPECT_EQ(game.logEntriesReading(ship, "     Empty"), 1);
  game->fieldsOf(ship).goods["nickel"] = 0;
  game->playerShipCargoInventory(ship);
  EXPECT_EQ(game.logEntriesReading(ship, "     Empty"), 1);
  EXPECT_EQ(game.logEntriesReading(ship, "     nickel: 0"), 1);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
