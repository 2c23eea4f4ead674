#include "api/entity/repair_crew.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class RepairCrew : public testing::Test {
 protected:
  Entity shipWithRooms(std::vector<InternalRoom> rooms) {
    const Entity ship = env.createEntity();
    ship.getOrCreate<InternalRooms>()->rooms = std::move(rooms);
    return ship;
  }
  static InternalRoom room(double x, double y, double w, double h, std::optional<std::string> system = {}) {
    return {{x, y}, {w, h}, std::move(system)};
  }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
};

TEST_F(RepairCrew, SetCountKeepsTheFirstMembersAndMakesUpAShortfall) {
  struct Case {
    double amount;
    std::size_t count;
    std::size_t kept;  // of the three members listed first
  };
  const Case cases[] = {{3, 3, 3}, {1, 1, 1}, {0, 0, 0}, {-1, 0, 0}, {2.5, 2, 2}, {0.5, 0, 0}, {5, 5, 3}, {5.9, 5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const Entity ship = shipWithRooms({room(0, 0, 2, 2)});
    addRepairCrews(ship, 3);
    const std::vector<Entity> before = ship.getRepairCrew();

    EXPECT_EQ(ship.setRepairCrewCount(c.amount), ship);
    const std::vector<Entity> after = ship.getRepairCrew();
    ASSERT_EQ(after.size(), c.count);
    EXPECT_EQ(ship.getRepairCrewCount(), static_cast<int>(c.count));
    for (std::size_t i = 0; i < c.kept; ++i) EXPECT_EQ(after[i], before[i]);
    for (std::size_t i = c.kept; i < before.size(); ++i) EXPECT_FALSE(before[i].isValid());
    for (std::size_t i = c.kept; i < after.size(); ++i) {
      EXPECT_TRUE(after[i].has<InternalRepairCrew>());
      EXPECT_EQ(after[i].get<InternalCrew>()->ship, ship);
    }
  }
}

TEST_F(RepairCrew, SetCountWithoutRoomsChangesNothing) {
  const Entity ship = env.createEntity();
  addRepairCrews(ship, 2);
  EXPECT_EQ(ship.setRepairCrewCount(5).setRepairCrewCount(0), ship);
  EXPECT_EQ(ship.getRepairCrewCount(), 2);
  EXPECT_EQ(Entity().setRepairCrewCount(3).getRepairCrewCount(), 0);
}

TEST_F(RepairCrew, OnlyTheShipsOwnMembersCount) {
  const Entity ship = shipWithRooms({room(0, 0, 2, 2)});
  const Entity other = shipWithRooms({room(0, 0, 2, 2)});
  addRepairCrews(ship, 1);
  addRepairCrews(other, 2);
  addRepairCrews(ship, 1);
  // A crew member that does not repair is crew all the same.
  const Entity watch = env.createEntity();
  watch.getOrCreate<InternalCrew>()->ship = ship;

  const std::vector<Entity> crew = ship.getRepairCrew();
  ASSERT_EQ(crew.size(), 3U);
  EXPECT_EQ(crew[2], watch);
  const std::vector<Entity> others = other.getRepairCrew();

  EXPECT_TRUE(ship.moveRepairCrewToPosition(3, {1, 1}));
  EXPECT_EQ(watch.get<InternalCrew>()->target_position, (Vec2{1, 1}));
  ship.setRepairCrewCount(0);
  EXPECT_EQ(ship.getRepairCrewCount(), 0);
  EXPECT_EQ(other.getRepairCrew(), others);
  for (const Entity member : others) EXPECT_EQ(member.get<InternalCrew>()->target_position, (Vec2{0, 0}));
}

TEST_F(RepairCrew, ValidPositionsLieInsideARoom) {
  const Entity ship = shipWithRooms({room(3, 1, 2, 3), room(10, 10, 1, 1)});
  struct Case {
    Vec2 cell;
    bool valid;
  };
  const Case cases[] = {{{3, 1}, true},  {{4, 3}, true},  {{10, 10}, true}, {{5, 1}, false},
                        {{3, 4}, false}, {{2, 1}, false}, {{3, 0}, false},  {{11, 10}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << ", " << c.cell.y);
    EXPECT_EQ(ship.isValidCrewPosition(c.cell), c.valid);
  }
  EXPECT_FALSE(env.createEntity().isValidCrewPosition({0, 0}));
}

TEST_F(RepairCrew, RoomForSystemIsTheFirstWithExactlyThatName) {
  const Entity ship = shipWithRooms({room(0, 0, 1, 1), room(1, 0, 2, 1, "reactor"), room(3, 0, 1, 1, "reactor")});
  const auto reactor = ship.getInternalRoomForSystem("reactor");
  ASSERT_TRUE(reactor);
  EXPECT_EQ(reactor->position, (Vec2{1, 0}));
  EXPECT_FALSE(ship.getInternalRoomForSystem("Reactor"));
  EXPECT_FALSE(ship.getInternalRoomForSystem(""));
  EXPECT_FALSE(ship.getInternalRoomForSystem("impulse"));
  EXPECT_FALSE(env.createEntity().getInternalRoomForSystem("reactor"));
}

TEST_F(RepairCrew, RoomCoordinatesRunColumnByColumn) {
  const Entity ship = env.createEntity();
  EXPECT_EQ(ship.getCoordinatesForInternalRoom(room(1, 2, 2, 2)),
            (std::vector<Vec2>{{1, 2}, {1, 3}, {2, 2}, {2, 3}}));
  EXPECT_EQ(ship.getCoordinatesForInternalRoom(room(1, 2, 0, 3)), std::vector<Vec2>{});
  EXPECT_EQ(ship.getCoordinatesForInternalRoom(std::nullopt), std::nullopt);
}

TEST_F(RepairCrew, MoveToPositionNeedsRoomsACellInThemAndTheMember) {
  const Entity ship = shipWithRooms({room(0, 0, 2, 2)});
  addRepairCrews(ship, 2);
  const Entity roomless = env.createEntity();
  addRepairCrews(roomless, 1);
  struct Case {
    Entity ship;
    int member;
    Vec2 cell;
    bool moved;
  };
  const Case cases[] = {{ship, 2, {1, 1}, true},  {ship, 0, {1, 1}, false},    {ship, 3, {1, 1}, false},
                        {ship, 1, {2, 0}, false}, {roomless, 1, {0, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    EXPECT_EQ(c.ship.moveRepairCrewToPosition(c.member, c.cell), c.moved);
  }
  const std::vector<Entity> crew = ship.getRepairCrew();
  EXPECT_EQ(crew[0].get<InternalCrew>()->target_position, (Vec2{0, 0}));
  EXPECT_EQ(crew[1].get<InternalCrew>()->target_position, (Vec2{1, 1}));
}

TEST_F(RepairCrew, MoveToRoomPicksACellWithTheScriptGenerator) {
  const Entity ship = shipWithRooms({room(0, 0, 1, 1), room(4, 4, 2, 2, "impulse")});
  addRepairCrews(ship, 1);
  const Entity member = ship.getRepairCrew().front();

  EXPECT_FALSE(ship.moveRepairCrewToRoom(1, std::nullopt));
  EXPECT_FALSE(ship.moveRepairCrewToRoom(2, room(0, 0, 1, 1)));
  EXPECT_FALSE(ship.moveRepairCrewToRoom(1, room(0, 0, 0, 1)));
  EXPECT_FALSE(env.createEntity().moveRepairCrewToRoom(1, room(0, 0, 1, 1)));
  for (int i = 0; i < 3; ++i) {
    member.get<InternalCrew>()->target_position = {9, 9};
    EXPECT_TRUE(ship.moveRepairCrewToRoom(1, room(0, 0, 1, 1)));
    EXPECT_EQ(member.get<InternalCrew>()->target_position, (Vec2{0, 0}));
  }

  const auto impulse = ship.getInternalRoomForSystem("impulse");
  const std::vector<Vec2> cells = *ship.getCoordinatesForInternalRoom(impulse);
  Rng script = host.scriptRng();
  Rng game = host.rng();
  EXPECT_TRUE(ship.moveRepairCrewToRoom(1, impulse));
  EXPECT_EQ(member.get<InternalCrew>()->target_position, cells[static_cast<std::size_t>(script.irandom(1, 4) - 1)]);
  EXPECT_EQ(host.rng().unit(), game.unit());
}

}  // namespace
}  // namespace tarnholm
