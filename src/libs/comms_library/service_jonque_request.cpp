// A service jonque that a station sends to the crew, or to one of its waypoints, for reputation.
// What the jonque offers once it is there is its own dialogue's.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/comms_library.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

struct JonqueStock {
  std::string_view type;
  int count;
};

constexpr JonqueStock kJonqueMissiles[] = {{"Homing", 40}, {"HVLI", 40}, {"Mine", 20}, {"Nuke", 10}, {"EMP", 10}};

// The price.
constexpr Phrasing kDirectOrWaypoint[] = {
    {"Would you like the service jonque to come to you directly or would you prefer to set up a rendezvous via a "
     "waypoint? Either way, you will need %.1f reputation."},
    {"Should the service jonque come straight to you, or meet you at a waypoint? It costs %.1f reputation either "
     "way."},
    {"The service jonque can come to you or to a waypoint of yours, for %.1f reputation."},
    {"Direct service or a rendezvous at a waypoint? Either one takes %.1f reputation."},
};

// The ship's call sign.
constexpr Phrasing kDirect[] = {
    {"Direct"},
    {"Come to %s"},
    {"Straight to us"},
    {"Directly to %s"},
};

constexpr Phrasing kWaypointNote[] = {
    {"\n\nNote: if you want to use a waypoint, you will have to back out, set one and return."},
    {"\n\nTo meet at a waypoint, back out, set one and come back."},
    {"\n\nYou have no waypoint: set one first for a rendezvous."},
    {"\n\nA rendezvous needs a waypoint; back out and set one."},
};

// The waypoint's number.
constexpr Phrasing kRendezvous[] = {
    {"Rendezvous at waypoint %i"},
    {"Meet at waypoint %i"},
    {"Go to waypoint %i"},
    {"Waypoint %i rendezvous"},
};

// The jonque's call sign.
constexpr Phrasing kDispatchedDirect[] = {
    {"We have dispatched %s to come to you to help with repairs"},
    {"%s is on its way to you to help with repairs"},
    {"%s has been sent to you for repairs"},
    {"Expect %s shortly to help with your repairs"},
};

// The jonque's call sign and the waypoint's number.
constexpr Phrasing kDispatchedWaypoint[] = {
    {"We have dispatched %s to rendezvous at waypoint %i"},
    {"%s is on its way to waypoint %i"},
    {"%s will meet you at waypoint %i"},
    {"Waypoint %i: expect %s soon", {1, 0}},
};

}  // namespace

void CommsLibrary::jonqueChoice() {
  const Entity ship = this->ship();
  std::string text = say("stationAssist-comms", kDirectOrWaypoint, {static_cast<double>(getServiceCost("servicejonque"))});
  reply(say("stationAssist-comms", kDirect, {ship.getCallSign()}), [this] { dispatchJonque(std::nullopt); });
  const int waypoints = ship.getWaypointCount();
  if (waypoints < 1) {
    text = format(env_._("stationAssist-comms", "%s%s"), text, say("stationAssist-comms", kWaypointNote));
  }
  for (int n = 1; n <= waypoints; ++n) {
    reply(say("stationAssist-comms", kRendezvous, {ship.getWaypointID(n)}), [this, n] { dispatchJonque(n); });
  }
  env_.setCommsMessage(text);
  backReply();
}

void CommsLibrary::dispatchJonque(std::optional<int> waypoint) {
  if (!pay(getServiceCost("servicejonque"))) {
    env_.setCommsMessage(reputationRefusal());
    if (waypoint) backReply();
    return;
  }
  const Entity station = this->station();
  const std::optional<std::string> faction = station.getFaction();
  const Vec2 at = station.getPosition().value_or(Vec2{});
  const CpuShipVariants::FactionName faction_name =
      faction ? CpuShipVariants::FactionName(*faction) : std::nullopt;
  const Entity jonque = CpuShipVariants(env_, mission_).serviceJonque(faction_name);
  jonque.setPosition(at.x, at.y);
  jonque.setCallSign(FactionCallSigns(env_, mission_).generateCallSign(std::nullopt, faction));
  jonque.setScanned(true);
  if (waypoint) {
    const Vec2 target = ship().getWaypoint(*waypoint);
    jonque.orderDefendLocation(target.x, target.y);
  } else {
    jonque.orderDefendTarget(ship());
  }
  CommsData record;
  record.friendlyness = env_.random(0, 100);
  if (const CommsData* terms = stationData()) {
    record.weapons = terms->weapons;
    for (const auto& [type, cost] : terms->weapon_cost) record.weapon_cost.emplace(type, cost * 2);
    const double friend_factor = entryOr(terms->reputation_cost_multipliers, "friend", 1.0);
    const double neutral_factor = entryOr(terms->reputation_cost_multipliers, "neutral", 3.0);
    record.reputation_cost_multipliers = {{"friend", friend_factor},
                                          {"neutral", std::max(friend_factor, neutral_factor / 2)}};
  }
  for (const JonqueStock& stock : kJonqueMissiles) {
    record.weapon_inventory.emplace(stock.type, stock.count);
    record.weapon_inventory_max.emplace(stock.type, stock.count);
  }
  if (CommsData* data = jonque.getOrCreate<CommsData>()) *data = std::move(record);
  if (waypoint) {
    env_.setCommsMessage(say("stationAssist-comms", kDispatchedWaypoint,
                             {jonque.getCallSign(), ship().getWaypointID(*waypoint)}));
    backReply();
  } else {
    env_.setCommsMessage(say("stationAssist-comms", kDispatchedDirect, {jonque.getCallSign()}));
  }
}

}  // namespace tarnholm
