#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "libs/comms_data.h"

namespace tarnholm {

class Environment;

/// A crew ship's hold as a mission keeps it: its goods by name with their counts, and its free
/// cargo slots.
struct TradeHold {
  CommsData::Map<int>& goods;
  std::optional<int>& cargo;
};

/// How a mission's docked stations trade goods with a crew ship.
struct GoodsTradeDef {
  /// The ship's hold; asked again by every reply.
  std::function<TradeHold(Entity ship)> hold;
  /// The name a good goes by on the pages; unset, its own.
  std::function<std::string(std::string_view good)> label;
  /// Every reply first checks that the ship is still docked with the station.
  bool stay_docked = false;
  /// The "Back" reply of every page.
  std::function<void()> back;
};

/// The trade page of a docked ship: the station's goods and what it buys, the ship's cargo, its
/// free slots and points; a reply to buy one of each station good, to sell one of each good the
/// station buys and the ship holds, to swap food, medicine or luxury for each station good where
/// the station takes it and the ship holds it; then `back`. A reply on a gone ship or station
/// does nothing.
void goodsTradePage(Environment& env, Entity ship, Entity station, const GoodsTradeDef& def);

/// The page that throws one unit of a good overboard, a reply for each good the ship holds.
void jettisonPage(Environment& env, Entity ship, const GoodsTradeDef& def);

/// What goods and cargo are, for crews that never heard, then `back`.
void explainGoodsPage(Environment& env, const std::function<void()>& back);

}  // namespace tarnholm
