#include "libs/mission_kit/player_ships.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/components/enums.h"
#include "host/components/identity.h"
#include "host/console_widgets.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class PlayerShipsTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  Entity ship(double x = 0, double y = 0) { return env.PlayerSpaceship().setTemplate("Atlantis").setPosition(x, y); }
  std::vector<Entity> walked(int last_slot) {
    std::vector<Entity> ships;
    for (const Entity p : PlayerSlots(env, last_slot)) ships.push_back(p);
    return ships;
  }
};

// Slots 1 to 5 filled, then 2 and 4 emptied: the walk and the list skip the gaps, keep slot
// order and stop at the last slot asked for.
TEST_F(PlayerShipsTest, TheSlotsAreWalkedInOrderPastTheGapsUpToTheLastAsked) {
  const std::vector<Entity> made{ship(), ship(), ship(), ship(), ship()};
  made[1].destroy();
  made[3].destroy();
  const struct {
    int last_slot;
    std::vector<Entity> ships;
  } cases[] = {
      {0, {}},
      {1, {made[0]}},
      {2, {made[0]}},
      {3, {made[0], made[2]}},
      {4, {made[0], made[2]}},
      {5, {made[0], made[2], made[4]}},
      {th::MAX_PLAYER_SHIPS, {made[0], made[2], made[4]}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(walked(c.last_slot), c.ships) << c.last_slot;
    EXPECT_EQ(slotShips(env, c.last_slot), c.ships) << c.last_slot;
  }
}

TEST_F(PlayerShipsTest, NoShipsGiveAnEmptyWalk) {
  EXPECT_TRUE(walked(th::MAX_PLAYER_SHIPS).empty());
  ship().destroy();
  EXPECT_TRUE(walked(th::MAX_PLAYER_SHIPS).empty());
  EXPECT_TRUE(slotShips(env).empty());
}

// The walk reads each slot as it reaches it: a ship removed ahead of it is not met, while the
// list taken before still holds it.
TEST_F(PlayerShipsTest, TheWalkSeesAShipRemovedAheadWhileTheListKeepsIt) {
  const Entity first = ship(), second = ship(), third = ship();
  const std::vector<Entity> taken = slotShips(env);
  std::vector<Entity> met;
  for (const Entity p : PlayerSlots(env)) {
    met.push_back(p);
    if (p == first) second.destroy();
  }
  EXPECT_EQ(met, (std::vector<Entity>{first, third}));
  EXPECT_EQ(taken, (std::vector<Entity>{first, second, third}));
}

// Ships at 0, 100, 100 (a tie, slots 2 and 3) and 300 from the object; the object is at the
// origin.
TEST_F(PlayerShipsTest, TheNearestShipWinsAndATieGoesToTheEarlierSlot) {
  const Entity far = ship(300, 0);
  const Entity tie_a = ship(0, 100);
  const Entity tie_b = ship(100, 0);
  const Entity obj = env.Asteroid().setPosition(0, 0);
  EXPECT_EQ(closestPlayerTo(env, obj), tie_a);
  EXPECT_EQ(closestPlayerTo(env, obj, {.last_slot = 1}), far);
  EXPECT_EQ(closestPlayerTo(env, obj, {.last_slot = 0}), std::nullopt);
  tie_a.destroy();
  EXPECT_EQ(closestPlayerTo(env, obj), tie_b);
  obj.destroy();
  EXPECT_EQ(closestPlayerTo(env, obj), std::nullopt);
}

// The range counts ships strictly nearer than it; without one any distance counts.
TEST_F(PlayerShipsTest, TheRangeCountsOnlyShipsStrictlyInsideIt) {
  const Entity p = ship(1000, 0);
  const Entity obj = env.Asteroid().setPosition(0, 0);
  const struct {
    std::optional<double> within;
    bool found;
  } cases[] = {{999, false}, {1000, false}, {1001, true}, {std::nullopt, true}};
  for (const auto& c : cases) {
    const std::optional<Entity> closest = closestPlayerTo(env, obj, {.within = c.within});
    EXPECT_EQ(closest, c.found ? std::optional<Entity>(p) : std::nullopt) << c.within.value_or(-1);
  }
  p.setPosition(20000000, 0);
  EXPECT_EQ(closestPlayerTo(env, obj), std::nullopt);
  EXPECT_EQ(closestPlayerTo(env, obj, {.within = std::nullopt}), p);
}

// Each comms state on its own, under both rules.
TEST_F(PlayerShipsTest, OnlyAnIdleChannelOrUnderOneRuleAnEndedOneIsFree) {
  const struct {
    CommsState state;
    bool free;
    bool free_when_ended_counts;
  } cases[] = {
      {CommsState::Inactive, true, true},    {CommsState::Opening, false, false},
      {CommsState::Hailed, false, false},    {CommsState::HailedGm, false, false},
      {CommsState::Failed, false, true},     {CommsState::Broken, false, true},
      {CommsState::Closed, false, true},     {CommsState::Open, false, false},
      {CommsState::OpenGm, false, false},    {CommsState::OpenPlayer, false, false},
  };
  const Entity p = ship();
  for (const auto& c : cases) {
    p.getOrCreate<CommsTransmitter>()->state = c.state;
    EXPECT_EQ(availableForComms(p), c.free) << text(c.state);
    EXPECT_EQ(availableForComms(p, {.ended_counts_free = true}), c.free_when_ended_counts) << text(c.state);
  }
}

class InventoryButtonTest : public PlayerShipsTest {
 protected:
  const ConsoleWidget* widget(std::string_view key) const {
    const auto* widgets = p.get<ConsoleWidgets>();
    return widgets ? widgets->find(key) : nullptr;
  }
  Entity p = ship().setCallSign("Hawk");
  int pressed = 0;
};

TEST_F(InventoryButtonTest, NoCrewAtEitherConsoleGetsNoButton) {
  ASSERT_TRUE(host.players().seatCrew(p, {"Helms", "Science"}));
  EXPECT_FALSE(addInventoryButton(env, p, [this] { ++pressed; }));
  EXPECT_EQ(widget("inventoryHawk"), nullptr);
  EXPECT_EQ(widget("inventoryOpHawk"), nullptr);
  EXPECT_EQ(pressed, 0);
}

// Relay wins over Operations; the one-key form shows the Relay caption on either console.
TEST_F(InventoryButtonTest, TheButtonGoesToRelayElseOperations) {
  const struct {
    std::vector<std::string_view> crew;
    bool one_key;
    std::string key;
    std::string position;
    std::string caption;
  } cases[] = {
      {{"Relay"}, false, "inventoryHawk", "Relay", "Relay inventory"},
      {{"Operations"}, false, "inventoryOpHawk", "Operations", "Operations inventory"},
      {{"Relay", "Operations"}, false, "inventoryHawk", "Relay", "Relay inventory"},
      {{"Relay"}, true, "inventory_button", "Relay", "Relay inventory"},
      {{"Operations"}, true, "inventory_button", "Operations", "Relay inventory"},
  };
  for (const auto& c : cases) {
    testing_kit::KitWorld world;
    // Each console's caption told apart by its own translation.
    world.host.catalogue().add("inventory-buttonRelay", "Inventory", "Relay inventory");
    world.host.catalogue().add("inventory-buttonOperations", "Inventory", "Operations inventory");
    const Entity s = world.env.PlayerSpaceship().setTemplate("Atlantis").setCallSign("Hawk");
    for (const std::string_view position : c.crew) ASSERT_TRUE(world.host.players().seatCrew(s, position));
    int calls = 0;
    EXPECT_TRUE(addInventoryButton(world.env, s, [&calls] { ++calls; }, {.order = 2, .one_key = c.one_key}));
    const auto* widgets = s.get<ConsoleWidgets>();
    ASSERT_NE(widgets, nullptr);
    ASSERT_EQ(widgets->items.size(), 1U) << c.key;
    const ConsoleWidget& button = widgets->items.front();
    EXPECT_EQ(button.key, c.key);
    EXPECT_EQ(button.position, c.position);
    EXPECT_EQ(button.caption, c.caption);
    EXPECT_EQ(button.order, 2);
    button.callback();
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
}  // namespace tarnholm
