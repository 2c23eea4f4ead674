#pragma once

#include <functional>
#include <string_view>

#include "api/entity.h"
#include "core/math_types.h"

namespace tarnholm {

class Environment;

/// What a station's help to a waypoint needs of its dialogue: the price at the station, read when
/// the crew picks the waypoint, and the "Back" reply that leads to the dialogue's first page.
struct WaypointHelpDef {
  std::function<double(Entity station)> price;
  std::function<void()> back;
  /// The waypoint replies and the pages of a dispatch, each a format of the waypoint's label.
  std::string_view reply = "WP %d";
  std::string_view supply_sent = "We have dispatched a supply ship toward WP %d";
  std::string_view ally_sent = "We have dispatched %s to assist at WP %d";
  /// The supply drop's hint to a ship without a waypoint.
  std::string_view no_waypoint_supplies = "You need to set a waypoint before you can request backup.";
  /// The supply drop replies are labelled by their place in the ship's list (1, 2 ...) rather
  /// than by the number the screens show.
  bool supply_by_place = false;
};

/// The supply drop page: without a waypoint, the hint; else a `reply` per waypoint of the
/// hailing ship, which takes the price and starts `supply_drop` from the station to the waypoint
/// for the station's faction. The reply reads the waypoint at its place in the ship's list when it
/// is chosen, so a moved waypoint is met where it is now; with none there by then it shows the hint
/// and charges nothing. Texts in "stationAssist-comms" and "needRep-comms".
void supplyDropWaypoints(Environment& env, Entity ship, const WaypointHelpDef& def);

/// The reinforcement page, alike: a reply takes the price and has `send` make the ship that goes
/// from the station to defend the waypoint; the page names it by its call sign.
void reinforcementWaypoints(Environment& env, Entity ship, const WaypointHelpDef& def,
                            std::function<Entity(Entity station, Vec2 waypoint)> send);

/// How a station's page offers its two waypoint services.
struct WaypointOffersDef {
  /// The "Back" reply of the waypoint pages.
  std::function<void()> back;
  /// Makes the reinforcement; unset, `defendingShip`.
  std::function<Entity(Entity station, Vec2 waypoint)> send = {};
};

/// The replies "Can you send a supply drop? (%d rep)" and "Please send reinforcements! (%d rep)",
/// each where the station's record grants the service to the ship, at the record's price; each
/// leads to its waypoint page, priced by the record of the station hailed then.
void waypointOffers(Environment& env, Entity ship, Entity station, const WaypointOffersDef& def);

/// The usual reinforcement: an "Adder MK5" of the station's faction, starting at the station,
/// fully scanned and defending the waypoint.
Entity defendingShip(Environment& env, Entity station, Vec2 waypoint);

}  // namespace tarnholm
