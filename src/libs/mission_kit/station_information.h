#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// The page "See any enemies in your area?": a friendly ship hears how many objects hostile to it
/// lie within `reach` of the station and gains 2 reputation when there are any, else 1; any other
/// ship hears "Not really" and gains 1. Texts in "helpfullWarning-comms"; no reply.
void reportEnemiesNear(Environment& env, Entity ship, Entity station, double reach = 30000);

/// "Station %s:\nGoods or components available: quantity, cost in reputation" with a line per
/// good of the station, then `back`. Texts in "trade-comms".
void goodsForSalePage(Environment& env, Entity station, const std::function<void()>& back);

/// A good heard of at a station: where, in which sector and at what price.
struct GoodsRumour {
  std::string good;
  std::string station;
  std::string sector;
  double cost = 0;
};

/// How a mission's stations come to know where goods are to be had, and tell it.
struct GoodsKnowledgeDef {
  /// The roll against the chance is a whole number from 1 to 100, not a real one.
  bool whole_roll = false;
  /// The name a good is shown by; unset, its key.
  std::function<std::string(std::string_view good)> display = {};
  /// The "Back" reply of the page and of each answer.
  std::function<void()> back = {};
  /// How many records end the walk.
  int most = 10;
  /// Stations hostile to this ship are not heard of; unset, none is passed over.
  Entity asking = {};
  /// The goods are listed by name rather than in the order they were first heard of.
  bool by_name = false;
};

/// What `station` has heard: `stations` in their order, gone ones (and those hostile to the
/// asking ship) skipped, each good of each (any quantity) known on a roll of at most 60, or 20
/// for a station more than 75000 from `station`; a later station's record of a good replaces the
/// earlier one in its place. The walk stops once `most` records were made, replacements counted.
std::vector<GoodsRumour> gatherGoodsKnowledge(Environment& env, Entity station, const std::vector<Entity>& stations,
                                              const GoodsKnowledgeDef& def);

/// The page "Where can I find particular goods?" over what the station knows: the hint about
/// friendly and neutral stations, then the list or the admission that it knows of none; a reply
/// per known good names its station, sector and price. Texts in "trade-comms".
void goodsKnowledgePage(Environment& env, const std::vector<GoodsRumour>& knowledge, const GoodsKnowledgeDef& def);

}  // namespace tarnholm
