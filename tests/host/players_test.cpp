#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/players.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class Players : public testing::Test {
 protected:
  Entity playerShip() {
    const Entity ship = host.createEntity();
    ship.getOrCreate<PlayerControl>();
    return ship;
  }
  Entity slottedShip() {
    const Entity ship = playerShip();
    players().addShip(ship);
    return ship;
  }
  PlayerRegistry& players() { return host.players(); }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
};

TEST_F(Players, ShipsFillTheFirstFreeSlotAndLeaveItWhenGone) {
  const Entity first = playerShip();
  const Entity second = playerShip();
  const Entity third = playerShip();
  EXPECT_EQ(players().addShip(first), 1);
  EXPECT_EQ(players().addShip(second), 2);
  EXPECT_EQ(players().addShip(third), 3);

  second.destroy();
  EXPECT_EQ(players().getPlayerShip(2), std::nullopt);
  EXPECT_EQ(players().getActivePlayerShips(), (std::vector<EntityHandle>{first, third}));

  const Entity fourth = playerShip();
  EXPECT_EQ(players().addShip(fourth), 2);
  EXPECT_EQ(players().getActivePlayerShips(), (std::vector<EntityHandle>{first, fourth, third}));
}

TEST_F(Players, AShipBeyondTheLastSlotIsNotListed) {
  for (int i = 0; i < PlayerRegistry::kSlotCount; ++i) slottedShip();
  const Entity extra = playerShip();
  EXPECT_EQ(players().addShip(extra), std::nullopt);
  EXPECT_EQ(players().getActivePlayerShips().size(), static_cast<std::size_t>(PlayerRegistry::kSlotCount));
}

TEST_F(Players, GetPlayerShipBySlot) {
  const Entity in_one = slottedShip();
  const Entity in_two = slottedShip();
  for (int i = 3; i <= PlayerRegistry::kSlotCount; ++i) slottedShip();
  const Entity in_last = *players().getPlayerShip(PlayerRegistry::kSlotCount);
  in_one.destroy();

  struct Case {
    int index;
    std::optional<Entity> expected;
  };
  const Case cases[] = {
      {-1, in_two},  // the first slot is empty now: -1 takes the first that holds a ship
      {1, std::nullopt},
      {2, in_two},
      {PlayerRegistry::kSlotCount, in_last},
      {0, std::nullopt},
      {-2, std::nullopt},
      {PlayerRegistry::kSlotCount + 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(players().getPlayerShip(c.index), c.expected);
  }
}

TEST_F(Players, NoShipsMeansNothingAndAnEmptyList) {
  EXPECT_EQ(players().getPlayerShip(-1), std::nullopt);
  EXPECT_EQ(players().getPlayerShip(1), std::nullopt);
  EXPECT_TRUE(players().getActivePlayerShips().empty());
}

TEST_F(Players, CrewPositionNames) {
  struct Case {
    std::string_view name;
    std::optional<CrewPosition> position;
  };
  const Case cases[] = {
      {"Helms", CrewPosition::Helms},
      {"Engineering+", CrewPosition::EngineeringPlus},
      {"Single", CrewPosition::Single},
      {"SinglePilot", CrewPosition::Single},
      {"ShipLog", CrewPosition::ShipLog},
      {"helms", std::nullopt},
      {"Helm", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseCrewPosition(c.name), c.position);
  }
}

TEST_F(Players, SeatedCrewIsFoundAtItsPositions) {
  const Entity ship = slottedShip();
  ASSERT_TRUE(players().seatCrew(ship, {"Helms", "Weapons"}));
  ASSERT_TRUE(players().seatCrew(ship, "SinglePilot"));

  EXPECT_TRUE(players().hasPlayerCrewAtPosition(ship, "Helms"));
  EXPECT_TRUE(players().hasPlayerCrewAtPosition(ship, "Weapons"));
  EXPECT_TRUE(players().hasPlayerCrewAtPosition(ship, "Single"));
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(ship, "Science"));
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(ship, "NoSuchConsole"));
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(slottedShip(), "Helms"));

  ship.destroy();
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(ship, "Helms"));
}

TEST_F(Players, SeatingIsRefusedWithoutAPlayerShipOrAKnownPosition) {
  const Entity ship = slottedShip();
  const Entity station = host.createEntity();
  EXPECT_FALSE(players().seatCrew(station, "Helms"));
  EXPECT_FALSE(players().seatCrew(ship, {"Helms", "Bridge"}));
  EXPECT_FALSE(players().seatCrew(ship, {}));
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(station, "Helms"));
  // A list with one bad name seats nobody, not even at the good one.
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(ship, "Helms"));
}

TEST_F(Players, TransferMovesTheWholeCrew) {
  const Entity from = slottedShip();
  const Entity to = slottedShip();
  players().seatCrew(from, "Helms");
  players().seatCrew(from, "Science");
  players().transferPlayersFromShipToShip(from, to);
  for (const std::string_view position : {"Helms", "Science"}) {
    SCOPED_TRACE(position);
    EXPECT_FALSE(players().hasPlayerCrewAtPosition(from, position));
    EXPECT_TRUE(players().hasPlayerCrewAtPosition(to, position));
  }
}

TEST_F(Players, TransferAtAPositionMovesItsPlayersWithAllTheirPositions) {
  const Entity from = slottedShip();
  const Entity to = slottedShip();
  players().seatCrew(from, {"Helms", "Weapons"});
  players().seatCrew(from, "Science");
  players().transferPlayersFromShipToShip(from, to, "Weapons");

  EXPECT_TRUE(players().hasPlayerCrewAtPosition(to, "Helms"));
  EXPECT_TRUE(players().hasPlayerCrewAtPosition(to, "Weapons"));
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(from, "Helms"));
  EXPECT_TRUE(players().hasPlayerCrewAtPosition(from, "Science"));
  EXPECT_FALSE(players().hasPlayerCrewAtPosition(to, "Science"));
}

TEST_F(Players, TransferMovesNobodyWhenTheTargetCannotTakeThem) {
  const Entity from = slottedShip();
  players().seatCrew(from, "Relay");
  const Entity station = host.createEntity();
  const Entity gone = slottedShip();
  gone.destroy();

  struct Case {
    const char* what;
    Entity to;
    std::optional<std::string_view> position;
  };
  const Case cases[] = {
      {"no player ship", station, std::nullopt},
      {"gone ship", gone, std::nullopt},
      {"unknown position", slottedShip(), "Bridge"},
      {"nobody at the position", slottedShip(), "Helms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    players().transferPlayersFromShipToShip(from, c.to, c.position);
    EXPECT_TRUE(players().hasPlayerCrewAtPosition(from, "Relay"));
    EXPECT_FALSE(players().hasPlayerCrewAtPosition(c.to, "Relay"));
  }
}

}  // namespace
}  // namespace tarnholm
