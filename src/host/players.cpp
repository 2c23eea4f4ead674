#include "host/players.h"

#include <algorithm>
#include <utility>

#include "host/components/crew.h"

namespace tarnholm {
namespace {

bool isPlayerShip(EntityHandle ship) { return ship.has<PlayerControl>(); }

}  // namespace

std::optional<CrewPosition> parseCrewPosition(std::string_view name) {
  for (const auto& [text, position] : kCrewPositionNames) {
    if (text == name) return position;
  }
  return std::nullopt;
}

std::optional<int> PlayerRegistry::addShip(EntityHandle ship) {
  // A slot whose ship is gone is free again.
  const auto free = std::find_if(slots_.begin(), slots_.end(), [](EntityHandle e) { return !e.isValid(); });
  if (free == slots_.end()) return std::nullopt;
  *free = ship;
  return static_cast<int>(free - slots_.begin()) + 1;
}

std::optional<EntityHandle> PlayerRegistry::getPlayerShip(int index) const {
  if (index == -1) {
    const auto first = std::find_if(slots_.begin(), slots_.end(), [](EntityHandle e) { return e.isValid(); });
    if (first == slots_.end()) return std::nullopt;
    return *first;
  }
  if (index < 1 || index > kSlotCount) return std::nullopt;
  const EntityHandle ship = slots_[static_cast<std::size_t>(index - 1)];
  if (!ship.isValid()) return std::nullopt;
  return ship;
}

std::vector<EntityHandle> PlayerRegistry::getActivePlayerShips() const {
  std::vector<EntityHandle> ships;
  for (const EntityHandle ship : slots_) {
    if (ship.isValid()) ships.push_back(ship);
  }
  return ships;
}

bool PlayerRegistry::seatCrew(EntityHandle ship, std::initializer_list<std::string_view> positions) {
  if (!isPlayerShip(ship) || positions.size() == 0) return false;
  Player player{ship, {}};
  for (const std::string_view name : positions) {
    const auto position = parseCrewPosition(name);
    if (!position) return false;
    player.positions.set(static_cast<std::size_t>(*position));
  }
  // Players of a gone ship have left it; forget them before they pile up.
  std::erase_if(players_, [](const Player& p) { return !p.ship.isValid(); });
  players_.push_back(player);
  return true;
}

bool PlayerRegistry::unseatCrew(EntityHandle ship, std::string_view position) {
  const auto wanted = parseCrewPosition(position);
  if (!wanted || !hasPlayerCrewAtPosition(ship, position)) return false;
  const auto bit = static_cast<std::size_t>(*wanted);
  for (Player& player : players_) {
    if (player.ship == ship) player.positions.reset(bit);
  }
  std::erase_if(players_, [](const Player& p) { return p.positions.none(); });
  return true;
}

void PlayerRegistry::transferPlayersFromShipToShip(EntityHandle from, EntityHandle to, std::optional<std::string_view> position) {
  if (!from.isValid() || !isPlayerShip(to)) return;
  std::optional<CrewPosition> only;
  if (position) {
    only = parseCrewPosition(*position);
    if (!only) return;
  }
  for (Player& player : players_) {
    if (player.ship != from) continue;
    if (only && !player.positions.test(static_cast<std::size_t>(*only))) continue;
    player.ship = to;
  }
}

bool PlayerRegistry::hasPlayerCrewAtPosition(EntityHandle ship, std::string_view position) const {
  const auto wanted = parseCrewPosition(position);
  if (!wanted || !ship.isValid()) return false;
  return std::any_of(players_.begin(), players_.end(), [&](const Player& p) {
    return p.ship == ship && p.positions.test(static_cast<std::size_t>(*wanted));
  });
}

}  // namespace tarnholm
