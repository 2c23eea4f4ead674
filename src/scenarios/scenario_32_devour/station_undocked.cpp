// What a station offers a ship that hails it from outside: control of nearby warp jammers, and
// supply drops, reinforcements and service ships sent to a waypoint or to the ship.
#include <array>

#include "host/format.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::entryOf;
using devour::positionOf;
using devour::recordOf;

constexpr double kJammerReach = 30000;
constexpr double kDistractedRange = 20000;

// A jammer's relation to another: friendly, enemy, or neither.
std::size_t relationIndex(Entity jammer, Entity other) {
  if (jammer.isFriendly(other)) return 0;
  if (jammer.isEnemy(other)) return 1;
  return 2;
}

// Rows: the jammer to the station (friendly, enemy, neutral); columns: the jammer to the ship
// (friendly, enemy, neutral).
constexpr std::array<std::array<int, 3>, 3> kJammerPrices{{{0, 10, 5}, {15, 100, 20}, {10, 25, 20}}};

struct RangeSetting {
  std::string_view caption;
  double share;  // of the normal range; none: one unit
  double seconds;
};
constexpr RangeSetting kRangeSettings[] = {{"Reduce range to 1 unit for 1 minute", 0, 60},
                                           {"Reduce range by 50% for 2 minutes", 0.5, 120},
                                           {"Reduce range by 25% for 3 minutes", 0.75, 180}};

}  // namespace

void RizuriRorurido::handleUndockedState(Entity ship, Entity station) {
  setCommsMessage(undockedStationGreeting(*this, ship, station, kDistractedRange));
  const std::vector<Entity> jammers = accessibleJammers(ship, station);
  if (!jammers.empty()) {
    addCommsReply(_("station-comms", "Connect to warp jammer"),
                  [this, jammers](Entity s, Entity t) { warpJammerList(s, t, jammers); });
  }
  addCommsReply(_("station-comms", "I need information"), [this](Entity s, Entity t) { undockedInformation(s, t); });
  waypointOffers(*this, ship, station,
                 {.back = [this] { addBackReply(&RizuriRorurido::commsStation); },
                  .send = [this](Entity from, Vec2 target) { return sendReinforcement(from, target); }});
  const CommsData& record = recordOf(station);
  if (isAllowedTo(ship, station, entryOf(record.services, "servicejonque"))) {
    addCommsReply(_("stationAssist-comms", "Please send a service jonque for repairs"),
                  [this](Entity s, Entity t) { serviceJonqueOffer(s, t); });
  }
}

std::vector<Entity> RizuriRorurido::accessibleJammers(Entity ship, Entity station) const {
  std::vector<Entity> jammers;
  if (const auto* dialogue = station.get<devour::StationDialogue>()) {
    for (const Entity& jammer : dialogue->warp_jammer_list) {
      if (jammer.isValid()) jammers.push_back(jammer);
    }
  }
  for (const Entity& jammer : warp_jammer_list) {
    if (!jammer.isValid() || std::ranges::find(jammers, jammer) != jammers.end()) continue;
    if (distance(jammer, station) > kJammerReach) continue;
    if (jammer.isEnemy(ship) && jammer.isEnemy(station)) continue;
    jammers.push_back(jammer);
  }
  return jammers;
}

void RizuriRorurido::warpJammerList(Entity ship, Entity station, const std::vector<Entity>& jammers) {
  setCommsMessage(_("station-comms", "Which one would you like to connect to?"));
  for (const Entity& jammer : jammers) {
    const int price = kJammerPrices[relationIndex(jammer, station)][relationIndex(jammer, ship)];
    std::string caption = jammer.getCallSign();
    if (price > 0) caption += " " + format(_("station-comms", "(%i reputation)"), price);
    addCommsReply(caption, [this, jammer, price](Entity s, Entity t) {
      if (price > 0 && !s.takeReputationPoints(price)) {
        setCommsMessage(_("needRep-comms", "Insufficient reputation"));
        addBackReply(&RizuriRorurido::commsStation);
        return;
      }
      warpJammerAccess(s, t, jammer);
    });
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::warpJammerAccess(Entity, Entity, Entity jammer) {
  setCommsMessage(format(_("station-comms", "%s Automated warp jammer access menu"), jammer.getCallSign()));
  for (const RangeSetting& setting : kRangeSettings) {
    addCommsReply(_("station-comms", setting.caption), [this, jammer, &setting](Entity, Entity) {
      if (auto* fields = jammer.get<devour::WarpJammerFields>()) {
        jammer.setRange(setting.share > 0 ? fields->range * setting.share : 1000);
        fields->reset_time = getScenarioTime() + setting.seconds;
      }
      setCommsMessage(_("station-comms", "Acknowledged. Range adjusted. Reset timer engaged."));
      addBackReply(&RizuriRorurido::commsStation);
    });
  }
  addBackReply(&RizuriRorurido::commsStation);
}

Entity RizuriRorurido::sendReinforcement(Entity station, Vec2 target) {
  const Vec2 from = positionOf(station);
  const Entity ally = CpuShip().setTemplate("Adder MK5").setPosition(from.x, from.y);
  ally.setCallSign(call_signs_.generateCallSign(std::nullopt, "Diver Uvud"))
      .setScanned(true)
      .orderDefendLocation(target.x, target.y)
      .setFactionId(station.getFactionId().value_or(Entity()))
      .setCommsScript("")
      .setCommsFunction([this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
  return ally;
}

void RizuriRorurido::serviceJonqueOffer(Entity ship, Entity station) {
  const double price = entryOf(recordOf(station).service_cost, "servicejonque");
  std::string text = format(_("stationAssist-comms",
                              "Would you like the service jonque to come to you directly or would you prefer to set "
                              "up a rendezvous via a waypoint? Either way, you will need %.1f reputation."),
                            price);
  if (ship.getWaypointCount() < 1) {
    text += _("stationAssist-comms",
              "\n\nNote: if you want to use a waypoint, you will have to back out and set one and come back.");
  }
  setCommsMessage(text);
  addCommsReply("Direct", [this](Entity s, Entity t) { dispatchServiceJonque(s, t, std::nullopt); });
  for (int n = 1; n <= ship.getWaypointCount(); ++n) {
    addCommsReply(format(_("stationAssist-comms", "Rendezvous at waypoint %i"), ship.getWaypointID(n)),
                  [this, n](Entity s, Entity t) { dispatchServiceJonque(s, t, n); });
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::dispatchServiceJonque(Entity ship, Entity station, std::optional<int> waypoint) {
  const CommsData terms = recordOf(station);  // a copy: the new ship's record moves the store's records
  if (!ship.takeReputationPoints(entryOf(terms.service_cost, "servicejonque"))) {
    setCommsMessage(_("needRep-comms", "Not enough reputation!"));
    if (waypoint) addBackReply(&RizuriRorurido::commsStation);
    return;
  }
  const std::string faction = station.getFaction().value_or("Independent");
  const Vec2 from = positionOf(station);
  const Entity jonque = variants_.serviceJonque(faction);
  jonque.setPosition(from.x, from.y)
      .setCallSign(call_signs_.generateCallSign(std::nullopt, faction))
      .setScanned(true);
  CommsData record;
  record.friendlyness = random(0, 100);
  for (const std::string_view type : devour::kMissileOrder) {
    record.weapons[std::string(type)] = entryOf(terms.weapons, type);
    record.weapon_cost[std::string(type)] = entryOf(terms.weapon_cost, type) * 2;
  }
  const double friend_factor = entryOf(terms.reputation_cost_multipliers, "friend");
  record.reputation_cost_multipliers = {
      {"friend", friend_factor},
      {"neutral", std::max(friend_factor, entryOf(terms.reputation_cost_multipliers, "neutral") / 2)}};
  *jonque.getOrCreate<CommsData>() = std::move(record);
  devour::ServiceStock& stock = *jonque.getOrCreate<devour::ServiceStock>();
  stock.weapon_inventory = {{"Homing", 40}, {"HVLI", 40}, {"Mine", 20}, {"Nuke", 10}, {"EMP", 10}};
  stock.weapon_inventory_max = stock.weapon_inventory;
  if (!waypoint) {
    jonque.orderDefendTarget(ship);
    setCommsMessage(format(_("stationAssist-comms", "We have dispatched %s to come to you to help with repairs"),
                           jonque.getCallSign()));
    return;
  }
  const Vec2 target = ship.getWaypoint(*waypoint);
  jonque.orderDefendLocation(target.x, target.y);
  setCommsMessage(format(_("stationAssist-comms", "We have dispatched %s to rendezvous at waypoint %i"),
                         jonque.getCallSign(), ship.getWaypointID(*waypoint)));
  addBackReply(&RizuriRorurido::commsStation);
}

}  // namespace tarnholm
