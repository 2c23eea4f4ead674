#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm {

class Environment;

/// The page of a station that does not deal in `weapon` with the ship: its refusal for nukes, for
/// EMPs or for the others, with no reply.
void refuseOrdnance(Environment& env, std::string_view weapon);

/// What a restock of one missile type costs and fills at the station.
struct OrdnanceRestockDef {
  /// Reputation per missile.
  int price = 0;
  /// The share of the ship's capacity up to which the station fills it.
  double refill = 1;
  /// The "Back" reply after a restock or a full hold.
  std::function<void()> back;
  /// The load is paid only with more points than its price; short of that, with more points than
  /// one missile's price, the page "You can't afford as much as I'd like to give you" offers "Get
  /// just one" and `back`.
  bool one_when_short = false;
  /// The catalogue contexts of the short-purse page and of its "Get just one" reply.
  std::string_view short_context = "ammo-comms";
  std::string_view one_context = "needRep-comms";
  /// One missile's page reads as a load's ("some weapon charges"), and is followed by `back`.
  bool one_reads_as_load = false;
  bool back_after_one = false;
  /// Added to the full-hold page and to the page of a load that leaves the hold short of full.
  std::string note = {};
};

/// Fills the ship's stock of `weapon` up to its capacity times the refill share, all or nothing
/// (or one, by `one_when_short`): nothing to load, the full-hold page and `back`; too little
/// reputation, "Not enough reputation." and no reply; else the load is paid and loaded, its page
/// and `back`.
void restockOrdnance(Environment& env, Entity ship, std::string_view weapon, const OrdnanceRestockDef& def);

}  // namespace tarnholm
