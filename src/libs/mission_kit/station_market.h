#pragma once

#include <functional>
#include <map>
#include <string>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// A player ship's hold as a mission keeps it: good to the units aboard (an entry may hold 0) and
/// the free slots.
struct MarketHold {
  std::map<std::string, int, std::less<>>& goods;
  int& cargo;
};

/// What the market pages need of the mission: the hold of a ship, looked up again when a reply is
/// chosen, and the "Back" reply that leads to the dialogue's first page.
struct StationMarketDef {
  std::function<MarketHold(Entity ship)> hold;
  std::function<void()> back;
  /// The jettison page heads its question with the ship's free space.
  bool jettison_shows_space = false;
};

/// The docked station's market: what it sells, buys and holds, the ship's cargo, space and
/// reputation; a reply to buy one of each good, to sell one of each good it buys that the ship
/// holds, and to barter food, medicine or luxury (where the station takes it and the ship has one)
/// for each of its goods; then `back`. Texts in "trade-comms".
void stationMarketPage(Environment& env, Entity ship, Entity station, const StationMarketDef& def);

/// "What would you like to jettison?", a reply per good the ship holds, which drops one and frees
/// its slot, and `back`.
void jettisonCargoPage(Environment& env, Entity ship, const StationMarketDef& def);

}  // namespace tarnholm
