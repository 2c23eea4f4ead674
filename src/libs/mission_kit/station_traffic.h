#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

class Environment;

// Freighters flying from station to station: the station searches they use, their rest at a
// station, how a new one is sent in, and the clock of the cycles. Each mission fills the
// definitions once; its draws come in the order its fields say.

/// What a search or a draw does first with the entries of its list that are gone.
struct GoneEntries {
  enum class Rule {
    /// They stay in the list and are passed over.
    skip,
    /// They leave the list, the others keeping their order.
    erase,
    /// The first one gone gives its place to the last entry, a pass at a time, until a pass finds none.
    last_fills_gap,
  };
  Rule rule = Rule::skip;
  /// last_fills_gap: the passes allowed (0: no bound); once they are all made the log says
  /// `exhausted_line` (when there is one), clean or not.
  int most_passes = 0;
  std::string_view exhausted_line = {};
};

/// Takes the gone entries out of `list` (stations, or the freighters themselves) as `gone` says;
/// true when any left it.
bool dropGone(Environment& env, std::vector<Entity>& list, const GoneEntries& gone);

/// The station nearest a ship, and the other candidates in the order the next search walks them.
struct NearStations {
  std::optional<Entity> nearest = {};
  std::vector<Entity> others = {};
};

/// How a mission's search for the nearest station tells the candidates apart.
struct NearStationsDef {
  /// Stations with the ship's call sign are passed over; else only the ship itself is.
  bool by_call_sign = true;
  /// A station this far or farther is never the nearest.
  double reach = std::numeric_limits<double>::infinity();
  /// Who leaves the others with the nearest: it alone, the first of the others with its call sign,
  /// or every one with its call sign.
  enum class Leaves { nearest, first_of_call_sign, all_of_call_sign };
  Leaves leaves = Leaves::nearest;
  /// The order the others keep: the list's; the list's with the last taking the nearest's place;
  /// or the order in which the walk passed them over (a nearest when a nearer one came).
  enum class Order { list, last_fills_gap, passed_over };
  Order order = Order::list;
};

/// The nearest standing station of `list` to `ship` (the first on a tie), and the others.
NearStations nearStations(Entity ship, std::span<const Entity> list, const NearStationsDef& def);

/// How a mission draws one of the stations nearest a ship.
struct NearPickDef {
  GoneEntries gone = {};
  NearStationsDef search = {};
  /// How many of the nearest the draw is among.
  std::size_t count = 5;
  /// With fewer found, the last found stands in for the rest and the draw is always among `count`;
  /// else it is among those found, and nothing (with no draw) when none is.
  bool last_stands_in = false;
};

/// One of the `def.count` stations of `list` nearest `ship`, drawn from the script generator, once
/// the gone ones are dealt with. `recalled`, when given, is the last station found, kept from one
/// call to the next: where none is found it stands in.
std::optional<Entity> randomNearStation(Environment& env, Entity ship, std::vector<Entity>& list,
                                        const NearPickDef& def, std::optional<Entity>* recalled = nullptr);

/// How a mission draws any station of its list.
struct StationPickDef {
  GoneEntries gone = {};
  /// What the log says when no station is left to draw (nothing when empty).
  std::string_view empty_line = {};
};

/// A station of `list` drawn uniformly once the gone ones are dealt with; nothing when none is left.
std::optional<Entity> randomStation(Environment& env, std::vector<Entity>& list, const StationPickDef& def);

/// Where a freighter of the traffic is bound and how long it still rests there.
struct RouteFields {
  Entity target = {};
  /// The cycles it still rests once docked.
  int undock_delay = 0;
  /// The scenario time at which it leaves.
  std::optional<double> undock_time = {};
};

/// How a mission's freighters rest at a station and choose the next one.
struct StationRoutesDef {
  /// The route fields of a freighter (a mission's own struct built on `RouteFields`); unset, the
  /// kit's `RouteFields` on the entity.
  std::function<RouteFields&(Entity)> fields = {};
  /// The next station of a docked freighter that is moving on; nothing leaves it where it is.
  std::function<std::optional<Entity>(Entity)> next = {};
  /// Rests are counted in cycles (1 to 4, drawn as it is sent) rather than in seconds (drawn from
  /// `stay` once it is found docked).
  bool counts_cycles = true;
  double stay_least = 0;
  double stay_most = 0;
  /// Seconds: the time is kept only while it is docked there; else a freighter leaves once its time
  /// is up wherever it is.
  bool leaves_only_docked = true;
  /// A freighter bound for a gone station rests there no more: it counts as not docked and, when
  /// rests are counted in cycles, moves on at once.
  bool gone_target_ends_rest = false;
  /// With no next station it stays as it is; else it is sent again to the station it has.
  bool stays_without_next = true;
  /// A gone freighter gives its place to the last entry and the walk starts again from the top, at
  /// most `most_passes` passes before the log says `exhausted_line`; else the gone ones are passed
  /// over and leave the list, in order, after the walk.
  bool restarts_on_gone = false;
  int most_passes = 0;
  std::string_view exhausted_line = {};
};

/// One cycle of the freighters of `list`: each one docked at its station rests, then moves on to
/// the next. False when a restarting walk ran out of passes.
bool moveOnFreighters(Environment& env, std::vector<Entity>& list, const StationRoutesDef& def);

/// How a mission sends in a new freighter.
struct FreighterSpawnDef {
  /// The freighter is made first and the station drawn for it; else the other way round.
  bool ship_first = false;
  /// Draws the station it is sent to (given the new freighter when made first, else no entity).
  std::function<std::optional<Entity>(Entity)> station = {};
  /// Makes the freighter (its kind, faction, dialogue, call sign), given its station when that is
  /// drawn first.
  std::function<Entity(Entity)> make = {};
  /// Loads it, once its rest is drawn and before it is placed.
  std::function<void(Entity)> load = {};
  /// Its starting point lies 25000 to 40000 from its station, else from the map's centre; the
  /// distance drawn after the bearing, or before it.
  bool from_station = true;
  bool distance_first = false;
};

/// A new freighter docking at a drawn station, or nothing when no station is drawn (one already
/// made is then destroyed).
std::optional<Entity> spawnFreighter(Environment& env, const FreighterSpawnDef& spawn, const StationRoutesDef& routes);

/// The clock of a traffic whose cycles come when a count-down runs out.
struct CycleClock {
  /// The count-down is lowered only while above 0, else on every tick.
  bool lowers_above_zero = false;
  /// A cycle comes at 0 itself, else only below it.
  bool due_at_zero = false;
  /// The next wait: the tick (when `adds_tick`), a draw from `least` to `most` and `extra`.
  bool adds_tick = false;
  double least = 5;
  double most = 15;
  double extra = 0;
};

/// Lowers `left` by the tick; true when a cycle is due.
bool cycleDue(double& left, double delta, const CycleClock& clock);

/// Sets `left` to the next wait.
void rewindCycle(Environment& env, double& left, double delta, const CycleClock& clock);

/// The clock of a traffic whose cycles come at a scenario time: set to `base` plus a draw from
/// `least` to `most` on when unset, due once it has passed (and then unset).
struct CycleTime {
  double base = 0;
  double least = 5;
  double most = 15;
};

bool cycleDueAt(Environment& env, std::optional<double>& at, const CycleTime& clock);

}  // namespace tarnholm
