#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/callbacks.h"

namespace tarnholm {

class Environment;
struct CommsData;

/// A freighter of a random kind and its size, 1 to 5.
struct Freighter {
  Entity ship;
  int size = 0;
};

/// How a mission draws a freighter's kind and drive.
struct FreighterKindDef {
  /// The kind comes from the host's generator rather than the script's.
  bool kind_from_host = false;
  /// The roll for a jump drive is a whole draw rather than a real one.
  bool whole_jump_roll = false;
  /// A jump drive when the roll from 1 to 100 is below this.
  double jump_below = 30;
  /// The kind and a plain size are drawn before the roll, and a jump drive draws both again.
  bool plain_drawn_first = false;
};

/// A freighter's template, "<kind> <drive> <size>", and its size.
struct FreighterKind {
  std::string type_name;
  int size = 0;
};

/// Kind one of "Personnel", "Goods", "Garbage", "Equipment", "Fuel"; drive "Freighter" of size 1
/// to 5 or, when the roll from 1 to 100 is below `def.jump_below`, "Jump Freighter" of size 3 to 5.
FreighterKind drawFreighterKind(Environment& env, const FreighterKindDef& def = {});

/// A CPU ship of a freighter template drawn as `drawFreighterKind` draws by `def`. It takes
/// `comms` as its dialogue when one is set. The caller gives faction, position and orders.
Freighter randomTransportType(Environment& env, const CommsFunction& comms, const FreighterKindDef& def = {});

/// How many units of a good a ship is stocked with, and what the log says when a goods freighter
/// cannot reach three goods.
struct ShipGoodsDef {
  /// Above 1, each good's quantity is a whole draw from 1 to this, made after the good's.
  int most_units = 1;
  /// Prices are whole draws from 20 to 80 rather than real ones.
  bool whole_costs = false;
  std::string_view overflow_line = "repeated too many times when setting up goods for freighter";
};

/// A new goods map in `record`: one good of `goods` with its quantity and a price from 20 to 80; a
/// goods or equipment freighter draws on until it holds three different goods or has made
/// `max_repeat_loop` + 1 draws, when it says so in the log.
void goodsOnShip(Environment& env, Entity ship, CommsData& record, const std::vector<std::string>& goods,
                 int max_repeat_loop, const ShipGoodsDef& def = {});

/// Whether the ship's order is to dock at a station that still stands.
bool dockingAtStandingStation(Entity ship);

/// A station of `stations` for the freighter to dock at: drawn until one stands and is no enemy of
/// it, at most `max_repeat_loop` + 1 draws, after which the log says so and the last drawn is the
/// one; nothing, and no draw, while the list is empty.
std::optional<Entity> pickTransportTarget(Environment& env, const std::vector<Entity>& stations, Entity freighter,
                                          int max_repeat_loop);

/// When a freighter under traffic control leaves the station it rests at.
struct TransportFields {
  std::optional<double> dock_time;
};

/// One tick of freighter traffic between the stations of `station_lists`: the first freighter of
/// `transport_list` that is gone leaves the list (the last taking its place) and ends the tick; else
/// each freighter resting, idle or docking at what is gone gets a departure time 5 to 30 seconds on,
/// and once that has passed docks at a station drawn from those that are no enemy of it. The first
/// station found gone while they are gathered leaves its list, and no freighter gets an order for
/// the rest of the tick (departure times are still given). True when the traffic ran undisturbed: no freighter and no
/// station lost.
bool maintainTransports(Environment& env, std::vector<Entity>& transport_list,
                        std::initializer_list<std::vector<Entity>*> station_lists);

}  // namespace tarnholm
