#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/entity_handle.h"
#include "core/th.h"

namespace tarnholm {

/// The consoles of a player ship that a player can sit at.
enum class CrewPosition {
  Helms,
  Weapons,
  Engineering,
  Science,
  Relay,
  Tactical,
  EngineeringPlus,
  Operations,
  Single,
  DamageControl,
  AltRelay,
  CommsOnly,
  ShipLog,
};
inline constexpr std::size_t kCrewPositionCount = static_cast<std::size_t>(CrewPosition::ShipLog) + 1;
/// The names of the positions; "SinglePilot" is another name of "Single".
inline constexpr std::array<std::pair<std::string_view, CrewPosition>, kCrewPositionCount + 1> kCrewPositionNames{{
    {"Helms", CrewPosition::Helms},
    {"Weapons", CrewPosition::Weapons},
    {"Engineering", CrewPosition::Engineering},
    {"Science", CrewPosition::Science},
    {"Relay", CrewPosition::Relay},
    {"Tactical", CrewPosition::Tactical},
    {"Engineering+", CrewPosition::EngineeringPlus},
    {"Operations", CrewPosition::Operations},
    {"Single", CrewPosition::Single},
    {"SinglePilot", CrewPosition::Single},
    {"DamageControl", CrewPosition::DamageControl},
    {"AltRelay", CrewPosition::AltRelay},
    {"CommsOnly", CrewPosition::CommsOnly},
    {"ShipLog", CrewPosition::ShipLog},
}};
/// The position of one of `kCrewPositionNames`, exactly; nothing for any other name.
std::optional<CrewPosition> parseCrewPosition(std::string_view name);

/// The host's side of player ships: the slots that crews pick a ship from, and the players seated
/// at the consoles of each ship. A slot or seat whose ship is gone counts as empty.
class PlayerRegistry {
 public:
  static constexpr int kSlotCount = th::MAX_PLAYER_SHIPS;

  /// Puts the ship in the first free slot and returns the slot (1 to 32); nothing when all are taken.
  std::optional<int> addShip(EntityHandle ship);
  /// The ship in slot `index` (1 to 32), or with -1 the first ship of any slot; nothing for an
  /// empty slot or any other index.
  std::optional<EntityHandle> getPlayerShip(int index) const;
  /// A new list of the ships in the slots, in slot order.
  std::vector<EntityHandle> getActivePlayerShips() const;

  /// Seats one new player at these positions of a player ship; false, seating nobody, for an
  /// unknown position name, no position, or a ship without `player_control`.
  bool seatCrew(EntityHandle ship, std::initializer_list<std::string_view> positions);
  bool seatCrew(EntityHandle ship, std::string_view position) { return seatCrew(ship, {position}); }
  /// The players who hold this position of the ship leave it; one who holds others too keeps
  /// those. False, with nobody leaving, for an unknown position name or one that nobody holds.
  bool unseatCrew(EntityHandle ship, std::string_view position);
  /// Moves the players of `from` to the same positions on `to`; with a position, only the players
  /// who hold it, with all their positions. Nothing moves when `to` is no player ship.
  void transferPlayersFromShipToShip(EntityHandle from, EntityHandle to, std::optional<std::string_view> position = std::nullopt);
  /// False for an unknown position name and for a gone ship.
  bool hasPlayerCrewAtPosition(EntityHandle ship, std::string_view position) const;

 private:
  struct Player {
    EntityHandle ship;
    std::bitset<kCrewPositionCount> positions;
  };

  std::array<EntityHandle, kSlotCount> slots_{};
  std::vector<Player> players_;
};

}  // namespace tarnholm
