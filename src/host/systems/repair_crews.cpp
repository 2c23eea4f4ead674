// Repair crews: each member walks straight to the cell it was sent to and, once there, mends the
// system of the room it stands in. A new member starts in the room that holds the fewest of its
// ship's crew. With automatic repair switched on, members with nothing to mend go by themselves to
// the room of the most damaged system; they ignore one another, so several may share a cell.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "host/components/all.h"
#include "host/crew_requests.h"
#include "host/host.h"
#include "host/ship_systems.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// Cells a member walks per second.
constexpr double kWalkCellsPerSecond = 2.0;
// Health per second that one member standing in a system's room mends, up to its highest health.
constexpr double kRepairPerSecond = 0.02;

/// Where a member stands, in cells of its ship's grid, and the system of the room there as found
/// for that cell, ship and version of the ships' rooms, so that a member who stays puts no name
/// to the test on every tick.
struct CrewPosition {
  Vec2 cell;
  struct Found {
    EntityHandle ship;
    Vec2 cell;
    std::uint64_t rooms_writes = 0;
    std::optional<std::size_t> system;  // place in `kShipSystems`
  };
  std::optional<Found> room_system;
};

bool holds(const InternalRoom& room, Vec2 cell) {
  return room.position.x <= cell.x && cell.x < room.position.x + room.size.x && room.position.y <= cell.y &&
         cell.y < room.position.y + room.size.y;
}

const InternalRoom* roomAt(const InternalRooms& rooms, Vec2 cell) {
  const auto room =
      std::find_if(rooms.rooms.begin(), rooms.rooms.end(), [&](const InternalRoom& r) { return holds(r, cell); });
  return room == rooms.rooms.end() ? nullptr : &*room;
}

bool hasCells(const InternalRoom& room) { return room.size.x >= 1.0 && room.size.y >= 1.0; }

// The first cell of the room that holds the fewest members of `ship` placed so far.
std::optional<Vec2> startingCell(Host& host, EntityHandle ship, const InternalRooms& rooms) {
  std::vector<int> members(rooms.rooms.size(), 0);
  for (auto [member, position] : host.each<CrewPosition>()) {
    const auto* crew = member.get<InternalCrew>();
    if (!crew || crew->ship != ship) continue;
    for (std::size_t i = 0; i < rooms.rooms.size(); ++i) {
      if (holds(rooms.rooms[i], position.cell)) ++members[i];
    }
  }
  std::optional<std::size_t> emptiest;
  for (std::size_t i = 0; i < rooms.rooms.size(); ++i) {
    if (hasCells(rooms.rooms[i]) && (!emptiest || members[i] < members[*emptiest])) emptiest = i;
  }
  if (!emptiest) return std::nullopt;
  return rooms.rooms[*emptiest].position;
}

// The room of the ship's system with the lowest health below its highest, the first in system
// order on a tie; null when no system with a room is damaged.
const InternalRoom* roomOfMostDamaged(EntityHandle ship, const InternalRooms& rooms) {
  const InternalRoom* worst = nullptr;
  double lowest = std::numeric_limits<double>::infinity();
  for (const ShipSystemKind& kind : kShipSystems) {
    const ShipSystem* system = kind.find(ship).system;
    if (!system || system->health >= system->health_max || system->health >= lowest) continue;
    const auto room = std::find_if(rooms.rooms.begin(), rooms.rooms.end(),
                                   [&](const InternalRoom& r) { return r.system == kind.name && hasCells(r); });
    if (room == rooms.rooms.end()) continue;
    worst = &*room;
    lowest = system->health;
  }
  return worst;
}

void walk(Vec2& cell, Vec2 target, double delta) {
  if (cell == target) return;  // most members stand where they were sent
  const double dx = target.x - cell.x;
  const double dy = target.y - cell.y;
  const double distance = std::hypot(dx, dy);
  const double step = kWalkCellsPerSecond * delta;
  cell = distance <= step ? target : Vec2{cell.x + dx / distance * step, cell.y + dy / distance * step};
}

// The place in `kShipSystems` of the system of the room the member stands in, if any.
std::optional<std::size_t> roomSystem(Host& host, EntityHandle ship, const InternalRooms& rooms, CrewPosition& at) {
  const std::uint64_t rooms_writes = host.store().writes<InternalRooms>();
  auto& found = at.room_system;
  if (!found || found->ship != ship || found->cell != at.cell || found->rooms_writes != rooms_writes) {
    const InternalRoom* room = roomAt(rooms, at.cell);
    const auto system = room && room->system ? shipSystemIndex(*room->system) : std::nullopt;
    found = CrewPosition::Found{ship, at.cell, rooms_writes, system};
  }
  return found->system;
}

// Mends the system of the room the member stands in; false when there is nothing to mend.
bool mend(EntityHandle ship, std::optional<std::size_t> in_room, double delta) {
  ShipSystem* system = in_room ? kShipSystems[*in_room].find(ship).system : nullptr;
  if (!system || system->health >= system->health_max) return false;
  system->health = std::min(system->health_max, system->health + kRepairPerSecond * delta);
  return true;
}

// Puts a member that stands nowhere yet at the cell it was sent to, else where the fewest of its
// ship's crew stand, and has it stay there. False when the ship has no room to put it in.
bool place(Host& host, EntityHandle member, EntityHandle ship) {
  if (member.has<CrewPosition>()) return true;
  const auto& rooms = ship.getChecked<InternalRooms>();
  const Vec2 sent_to = member.getChecked<InternalCrew>().target_position;
  const std::optional<Vec2> start = roomAt(rooms, sent_to) ? sent_to : startingCell(host, ship, rooms);
  if (!start) return false;
  member.getOrCreate<CrewPosition>()->cell = *start;
  member.getChecked<InternalCrew>().target_position = *start;
  return true;
}

void serve(Host& host, EntityHandle member, double delta) {
  const EntityHandle ship = member.getChecked<InternalCrew>().ship;
  if (!ship.has<InternalRooms>() || !place(host, member, ship)) return;
  const auto& rooms = ship.getChecked<InternalRooms>();
  auto& crew = member.getChecked<InternalCrew>();
  CrewPosition& at = member.getChecked<CrewPosition>();
  walk(at.cell, crew.target_position, delta);
  if (at.cell != crew.target_position || !member.has<InternalRepairCrew>()) return;
  if (mend(ship, roomSystem(host, ship, rooms, at), delta)) return;
  const auto* requests = ship.get<CrewRequests>();
  if (!requests || !requests->auto_repair) return;
  if (const InternalRoom* damaged = roomOfMostDamaged(ship, rooms)) crew.target_position = damaged->position;
}

}  // namespace

void runRepairCrews(Host& host, double delta) {
  for (auto [member, crew] : host.each<InternalCrew>()) serve(host, member, delta);
}

}  // namespace tarnholm
