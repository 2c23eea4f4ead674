#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_handle.h"
#include "host/components/enums.h"
#include "core/fields.h"
#include "core/math_types.h"

namespace tarnholm {

// Crew and consoles.

/// "player_control": marks a ship that crews control.
struct PlayerControl {
  static constexpr std::string_view kName = "player_control";
  AlertLevel alert_level = AlertLevel::Normal;
  std::string control_code;
  static constexpr auto fields() {
    return fieldList(field<PlayerControl>("alert_level", &PlayerControl::alert_level),
                      field<PlayerControl>("control_code", &PlayerControl::control_code));
  }
};

struct InternalRoom {
  Vec2 position;  // grid cells
  Vec2 size;      // grid cells
  std::optional<std::string> system;
  static constexpr auto fields() {
    return fieldList(field<InternalRoom>("position", &InternalRoom::position),
                      field<InternalRoom>("size", &InternalRoom::size),
                      field<InternalRoom>("system", &InternalRoom::system));
  }
};

/// A door between rooms at grid cell (x, y), horizontal or vertical.
struct Door {
  double x = 0.0;
  double y = 0.0;
  bool horizontal = false;
  friend bool operator==(const Door&, const Door&) = default;
};

/// "internal_rooms": the ship's interior for repair crews: rooms on a grid and the doors.
struct InternalRooms {
  static constexpr std::string_view kName = "internal_rooms";
  using Element = InternalRoom;
  std::vector<InternalRoom> rooms;
  std::vector<Door> doors;
  static constexpr auto kList = &InternalRooms::rooms;
  static constexpr auto fields() { return fieldList(field<InternalRooms>("doors", &InternalRooms::doors)); }
};

/// "internal_crew": held by a crew member's own entity.
struct InternalCrew {
  static constexpr std::string_view kName = "internal_crew";
  EntityHandle ship;
  Vec2 target_position;
  static constexpr auto fields() {
    return fieldList(field<InternalCrew>("ship", &InternalCrew::ship),
                      field<InternalCrew>("target_position", &InternalCrew::target_position));
  }
};

/// "internal_repair_crew" (presence): the crew member repairs systems.
struct InternalRepairCrew {
  static constexpr std::string_view kName = "internal_repair_crew";
  static constexpr auto fields() { return fieldList(); }
};

/// "ship_log" (presence): log entries and broadcasts reach the ship.
struct ShipLog {
  static constexpr std::string_view kName = "ship_log";
  static constexpr auto fields() { return fieldList(); }
};

/// "custom_ship_functions" (presence): the ship can show custom console buttons and messages.
struct CustomShipFunctions {
  static constexpr std::string_view kName = "custom_ship_functions";
  static constexpr auto fields() { return fieldList(); }
};

struct Waypoint {
  double x = 0.0;
  double y = 0.0;
  double id = 0.0;
  static constexpr auto fields() {
    return fieldList(field<Waypoint>("x", &Waypoint::x), field<Waypoint>("y", &Waypoint::y),
                      field<Waypoint>("id", &Waypoint::id));
  }
};

/// "waypoints": the crew's waypoints, numbered from 1.
struct Waypoints {
  static constexpr std::string_view kName = "waypoints";
  using Element = Waypoint;
  std::vector<Waypoint> points;
  static constexpr auto kList = &Waypoints::points;
  static constexpr auto fields() { return fieldList(); }
};

}  // namespace tarnholm
