#include "data/ship_templates/player_rooms.h"

#include <array>
#include <string_view>

#include "core/th.h"

namespace tarnholm::stock {
namespace {

struct Room {
  double x, y, w, h;
  std::string_view system;
};
struct Door {
  double x, y;
  bool horizontal;  // on the top edge of the cell, else on its left edge
};

void addFighterPlan(ShipTemplate& t) {
  constexpr Room kRooms[] = {
      {1, 0, 2, 1, th::SYS_MANEUVER},  {3, 0, 2, 1, th::SYS_BEAMWEAPONS},   {0, 1, 2, 2, th::SYS_REACTOR},
      {2, 1, 2, 1, th::SYS_IMPULSE},   {4, 1, 2, 1, th::SYS_MISSILESYSTEM}, {2, 2, 2, 1, th::SYS_WARP},
      {4, 2, 2, 1, th::SYS_JUMPDRIVE}, {1, 3, 2, 1, th::SYS_FRONTSHIELD},   {3, 3, 2, 1, th::SYS_REARSHIELD},
  };
  constexpr Door kDoors[] = {{2, 1, true}, {4, 1, true},  {2, 1, false}, {4, 1, false}, {2, 2, true},
                             {4, 2, true}, {2, 2, false}, {2, 3, true},  {4, 3, true}};
  for (const Room& r : kRooms) t.addRoomSystem(r.x, r.y, r.w, r.h, r.system);
  for (const Door& d : kDoors) t.addDoor(d.x, d.y, d.horizontal);
}

// Four rooms of `width` cells above a corridor on row 2 and four below it, each with a door onto
// the corridor, the thrusters at the bow and, on a carrier, a hangar at the stern.
void addCorridorPlan(ShipTemplate& t, int width, bool hangar) {
  constexpr std::array<std::string_view, 4> kAbove{th::SYS_REACTOR, th::SYS_BEAMWEAPONS, th::SYS_MISSILESYSTEM,
                                                   th::SYS_FRONTSHIELD};
  constexpr std::array<std::string_view, 4> kBelow{th::SYS_IMPULSE, th::SYS_WARP, th::SYS_JUMPDRIVE,
                                                   th::SYS_REARSHIELD};
  const int bow = 1 + width * static_cast<int>(kAbove.size());
  t.addRoom(1, 2, bow - 1, 1);
  for (std::size_t i = 0; i < kAbove.size(); ++i) {
    const int x = 1 + width * static_cast<int>(i);
    const int door = x + (width - 1) / 2;
    t.addRoomSystem(x, 0, width, 2, kAbove[i]).addDoor(door, 2, true);
    t.addRoomSystem(x, 3, width, 2, kBelow[i]).addDoor(door, 3, true);
  }
  t.addRoomSystem(bow, 1, 2, 3, th::SYS_MANEUVER).addDoor(bow, 2, false);
  if (hangar) t.addRoom(0, 1, 1, 3).addDoor(1, 2, false);
}

}  // namespace

void addDeckPlan(ShipTemplate& t, DeckPlan plan) {
  switch (plan) {
    case DeckPlan::Fighter:
      addFighterPlan(t);
      break;
    case DeckPlan::Ship:
      addCorridorPlan(t, 2, false);
      break;
    case DeckPlan::Carrier:
      addCorridorPlan(t, 3, true);
      break;
  }
}

}  // namespace tarnholm::stock
