// Warships that a station sends to defend one of the crew's waypoints, by type, each with its own
// price, availability and friendliness to exceed.
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/faction_call_signs/faction_call_signs.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

struct ReinforcementType {
  std::string_view label;
  std::string_view ship_template;
  /// Offered only while the station's friendliness is above this.
  double friendliness;
  /// The key of its price and availability in the station's record.
  std::string_view key;
  /// A price the record lacks is rolled from these.
  int cost_min;
  int cost_max;
};

constexpr ReinforcementType kReinforcementTypes[] = {
    {"Adder MK3", "Adder MK3", 20, "amk3_reinforcements", 75, 125},
    {"MU52 Hornet", "MU52 Hornet", 50, "hornet_reinforcements", 75, 125},
    {"Standard Adder MK5", "Adder MK5", 0, "reinforcements", 140, 160},
    {"Adder MK8", "Adder MK8", 33, "amk8_reinforcements", 150, 200},
    {"Phobos T3", "Phobos T3", 66, "phobos_reinforcements", 175, 225},
    {"Stalker R7", "Stalker R7", 70, "stalker_reinforcements", 275, 325},
};

// Every type but the standard one is available at a station whose roll from 1 to 100 is below this.
constexpr double kAvailabilityChance = 72;

constexpr Phrasing kWhichType[] = {
    {"What kind of reinforcement ship?"},
    {"Which type of ship should we send?"},
    {"What kind of ship do you need?"},
    {"Choose a reinforcement ship"},
};

constexpr Phrasing kNoReinforcements[] = {
    {"No reinforcements available"},
    {"We have no ships to spare"},
    {"No reinforcement ships are available"},
    {"Sorry, no reinforcements right now"},
};

constexpr Phrasing kNeedWaypoint[] = {
    {"You need to set a waypoint before you can request reinforcements."},
    {"Set a waypoint first, then request reinforcements."},
    {"Reinforcements need a waypoint to fly to. Please set one."},
    {"Without a waypoint we cannot send reinforcements."},
};

constexpr Phrasing kWhichWaypoint[] = {
    {"To which waypoint should we dispatch the reinforcements?"},
    {"Where should the reinforcements go?"},
    {"Which waypoint should the reinforcements defend?"},
    {"Choose the waypoint for the reinforcements"},
};

// The ship's call sign and the waypoint's number.
constexpr Phrasing kDispatched[] = {
    {"We have dispatched %s to assist at waypoint %s"},
    {"%s is on its way to waypoint %s"},
    {"%s has been sent to waypoint %s"},
    {"Waypoint %s will soon have %s to help", {1, 0}},
};

}  // namespace

void CommsLibrary::commsStationReinforcements() {
  CommsData* data = stationData();
  if (!data) return;
  env_.setCommsMessage(say("stationAssist-comms", kWhichType));
  for (const ReinforcementType& type : kReinforcementTypes) {
    if (!data->service_cost.contains(type.key)) {
      data->service_cost.emplace(type.key, env_.irandom(type.cost_min, type.cost_max));
    }
    if (!data->service_available.contains(type.key)) {
      bool available = true;
      if (type.key != "reinforcements") {
        const double roll = env_.random(1, 100);
        available = roll < kAvailabilityChance;
      }
      data->service_available.emplace(type.key, available);
    }
  }
  int offered = 0;
  const double f = friendliness();
  for (const ReinforcementType& type : kReinforcementTypes) {
    if (!offersService(type.key) || !(f > type.friendliness)) continue;
    ++offered;
    const std::string label = env_._("stationAssist-comms", type.label);
    const int price = getServiceCost(type.key);
    reply(format(env_._("stationAssist-comms", "%s (%d reputation)"), label, price),
          [this, ship_template = std::string(type.ship_template), price] {
            reinforcementWaypoints(ship_template, price);
          });
  }
  if (config_.scenarioReinforcements) offered += config_.scenarioReinforcements().value_or(0);
  if (offered < 1) env_.setCommsMessage(say("stationAssist-comms", kNoReinforcements));
  backReply();
}

void CommsLibrary::reinforcementWaypoints(const std::string& ship_template, int price) {
  waypointChoice(kNeedWaypoint, kWhichWaypoint, "Waypoint %d", [this, ship_template, price](int n) {
    if (!pay(price)) {
      env_.setCommsMessage(reputationRefusal());
      backReply();
      return;
    }
    const Entity station = this->station();
    const Vec2 target = this->ship().getWaypoint(n);
    const Vec2 from = station.getPosition().value_or(Vec2{});
    const Entity reinforcement = env_.CpuShip()
                                     .setFactionId(station.getFactionId().value_or(Entity()))
                                     .setPosition(from.x, from.y)
                                     .setTemplate(ship_template)
                                     .setScanned(true)
                                     .orderDefendLocation(target.x, target.y);
    // Numbers the reinforcement from 12 to 80; the scenario's next call sign counts on from it.
    mission_.suffix_index = env_.irandom(11, 77);
    reinforcement.setCallSign(
        FactionCallSigns(env_, mission_).generateCallSign(std::nullopt, station.getFaction()));
    env_.setCommsMessage(say("stationAssist-comms", kDispatched,
                             {reinforcement.getCallSign(), this->ship().getWaypointID(n)}));
    backReply();
  });
  backReply();
}

}  // namespace tarnholm
