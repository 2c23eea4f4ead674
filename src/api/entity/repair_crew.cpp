// Player ships: repair crews and internal rooms.
#include "api/entity/repair_crew.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {
namespace {

bool roomHolds(const InternalRoom& room, Vec2 cell) {
  return room.position.x <= cell.x && cell.x < room.position.x + room.size.x && room.position.y <= cell.y &&
         cell.y < room.position.y + room.size.y;
}

// Member `crew_index` (from 1) of the ship's crew; an empty handle when there is none.
Entity crewMember(Entity ship, int crew_index) {
  const std::vector<Entity> crew = ship.getRepairCrew();
  if (crew_index < 1 || static_cast<std::size_t>(crew_index) > crew.size()) return {};
  return crew[static_cast<std::size_t>(crew_index - 1)];
}

}  // namespace

void addRepairCrews(Entity ship, int count) {
  if (!ship.isValid()) return;
  Host& host = ship.host();
  for (int i = 0; i < count; ++i) {
    const Entity crew = host.createEntity();
    crew.assign(Patch<InternalCrew>().set(&InternalCrew::ship, ship));
    crew.getOrCreate<InternalRepairCrew>();
  }
}

std::vector<Entity> Entity::getRepairCrew() const {
  std::vector<Entity> crew;
  if (!isValid()) return crew;
  for (const Entity member : host().getEntitiesWithComponent(InternalCrew::kName)) {
    if (member.getChecked<InternalCrew>().ship == *this) crew.push_back(member);
  }
  return crew;
}

int Entity::getRepairCrewCount() const { return static_cast<int>(getRepairCrew().size()); }

Entity Entity::setRepairCrewCount(double amount) const {
  if (!has<InternalRooms>()) return *this;
  for (const Entity member : getRepairCrew()) {
    amount -= 1.0;
    if (amount < 0.0) member.destroy();
  }
  // Whole steps only; the comparison also turns a NaN into no member.
  constexpr double kMost = std::numeric_limits<int>::max();
  addRepairCrews(*this, amount >= 1.0 ? static_cast<int>(std::floor(std::min(amount, kMost))) : 0);
  return *this;
}

bool Entity::isValidCrewPosition(Vec2 pos) const {
  const auto* rooms = get<InternalRooms>();
  if (!rooms) return false;
  for (const InternalRoom& room : rooms->rooms) {
    if (roomHolds(room, pos)) return true;
  }
  return false;
}

std::optional<InternalRoom> Entity::getInternalRoomForSystem(std::string_view system) const {
  const auto* rooms = get<InternalRooms>();
  if (!rooms) return std::nullopt;
  for (const InternalRoom& room : rooms->rooms) {
    if (room.system == system) return room;
  }
  return std::nullopt;
}

std::optional<std::vector<Vec2>> Entity::getCoordinatesForInternalRoom(const std::optional<InternalRoom>& room) const {
  if (!room) return std::nullopt;
  std::vector<Vec2> cells;
  const Vec2 first = room->position;
  const Vec2 last{first.x + room->size.x - 1.0, first.y + room->size.y - 1.0};
  for (double x = first.x; x <= last.x; x += 1.0) {
    for (double y = first.y; y <= last.y; y += 1.0) cells.push_back({x, y});
  }
  return cells;
}

bool Entity::moveRepairCrewToPosition(int crew_index, Vec2 pos) const {
  if (!has<InternalRooms>() || !isValidCrewPosition(pos)) return false;
  const Entity member = crewMember(*this, crew_index);
  if (!member.isValid()) return false;
  member.getChecked<InternalCrew>().target_position = pos;
  return true;
}

bool Entity::moveRepairCrewToRoom(int crew_index, const std::optional<InternalRoom>& room) const {
  if (!has<InternalRooms>()) return false;
  const Entity member = crewMember(*this, crew_index);
  if (!member.isValid()) return false;
  const auto cells = getCoordinatesForInternalRoom(room);
  if (!cells || cells->empty()) return false;
  // The scripts' own generator, not `irandom`: the host's draws stay as they were.
  const int pick = host().scriptRng().irandom(1, static_cast<int>(cells->size()));
  member.getChecked<InternalCrew>().target_position = (*cells)[static_cast<std::size_t>(pick - 1)];
  return true;
}

}  // namespace tarnholm
