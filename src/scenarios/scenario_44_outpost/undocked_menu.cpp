// The first page for a ship in flight: a greeting, the log-in to nearby warp jammers, the
// information menu, a supply drop or reinforcements sent to a waypoint, and, at a station dealt
// the "jonque" service, a service jonque sent to the ship or a waypoint.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kAssist = "stationAssist-comms";
constexpr double kWarningRange = 20000;

struct JonqueMissile {
  std::string_view type;
  int stock;
};
constexpr JonqueMissile kJonqueStock[] = {{"Homing", 40}, {"HVLI", 40}, {"Mine", 20}, {"Nuke", 10}, {"EMP", 10}};

}  // namespace

void OutpostDefence::handleUndockedState(Entity comms_source, Entity comms_target) {
  setCommsMessage(undockedStationGreeting(*this, comms_source, comms_target, kWarningRange));
  if (!openWarpJammers(comms_source, comms_target).empty()) {
    addCommsReply(_(kStation, "Connect to warp jammer"),
                  [this](Entity source, Entity target) { warpJammerList(source, target); });
  }
  addCommsReply(_(kStation, "I need information"),
                [this](Entity source, Entity target) { undockedInformation(source, target); });
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const WaypointHelpDef help{.price = {}, .back = [this] { backToStation(); }};
  if (isAllowedTo(comms_source, comms_target, standingFor(record, "supplydrop", false))) {
    addCommsReply(format(_(kAssist, "Can you send a supply drop? (%d rep)"), getServiceCost(comms_target, "supplydrop")),
                  [this, help](Entity source, Entity) {
                    WaypointHelpDef def = help;
                    def.price = [this](Entity station) { return getServiceCost(station, "supplydrop"); };
                    supplyDropWaypoints(*this, source, def);
                  });
  }
  if (isAllowedTo(comms_source, comms_target, standingFor(record, "reinforcements", false))) {
    addCommsReply(format(_(kAssist, "Please send reinforcements! (%d rep)"),
                         getServiceCost(comms_target, "reinforcements")),
                  [this, help](Entity source, Entity) {
                    WaypointHelpDef def = help;
                    def.price = [this](Entity station) { return getServiceCost(station, "reinforcements"); };
                    reinforcementWaypoints(*this, source, def, [this](Entity station, Vec2 at) {
                      const Vec2 from = station.getPosition().value_or(Vec2{});
                      const Entity ship = CpuShip().setTemplate("Adder MK5").setPosition(from.x, from.y);
                      ship.setCallSign(call_signs_.generateCallSign(std::nullopt, "Diver Uvud"))
                          .setFaction("Diver Uvud")
                          .setScanned(true)
                          .orderDefendLocation(at.x, at.y);
                      ship.setFactionId(station.getFactionId().value_or(Entity()))
                          .setCommsScript("")
                          .setCommsFunction([this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); })
                          .onDestruction([this](Entity self, Entity by) { friendlyVesselDestroyed(self, by); });
                      return ship;
                    });
                  });
  }
  const auto jonque = record.service_available.find("jonque");
  if (jonque != record.service_available.end() && jonque->second &&
      isAllowedTo(comms_source, comms_target, standingFor(record, "servicejonque", false))) {
    addCommsReply(_(kAssist, "Please send a service jonque for repairs"),
                  [this](Entity source, Entity target) { requestJonque(source, target); });
  }
}

void OutpostDefence::requestJonque(Entity comms_source, Entity comms_target) {
  std::string text = format(_(kAssist, "Would you like the service jonque to come to you directly or would you prefer "
                                       "to set up a rendezvous via a waypoint? Either way, you will need %.1f "
                                       "reputation."),
                            static_cast<double>(getServiceCost(comms_target, "servicejonque")));
  if (comms_source.getWaypointCount() < 1) {
    text += _(kAssist, "\n\nNote: if you want to use a waypoint, you will have to back out and set one and come back.");
  }
  setCommsMessage(text);
  addCommsReply("Direct", [this](Entity source, Entity target) { dispatchJonque(source, target, std::nullopt); });
  for (int n = 1; n <= comms_source.getWaypointCount(); ++n) {
    addCommsReply(format(_(kAssist, "Rendezvous at waypoint %d"), comms_source.getWaypointID(n)),
                  [this, n](Entity source, Entity target) { dispatchJonque(source, target, n); });
  }
  backToStation();
}

void OutpostDefence::dispatchJonque(Entity comms_source, Entity comms_target, std::optional<int> waypoint) {
  if (!comms_source.takeReputationPoints(getServiceCost(comms_target, "servicejonque"))) {
    setCommsMessage(_("needRep-comms", "Not enough reputation!"));
    return;
  }
  const std::string faction = comms_target.getFaction().value_or("");
  const Entity jonque = variants_.serviceJonque(faction);
  const Vec2 from = comms_target.getPosition().value_or(Vec2{});
  jonque.setPosition(from.x, from.y).setCallSign(call_signs_.generateCallSign(std::nullopt, faction)).setScanned(true);
  const CommsData& station = *comms_target.getOrCreate<CommsData>();
  CommsData& record = *jonque.getOrCreate<CommsData>();
  record.friendlyness = random(0, 100);
  for (const JonqueMissile& missile : kJonqueStock) {
    const std::string type(missile.type);
    if (const auto standing = station.weapons.find(type); standing != station.weapons.end()) {
      record.weapons[type] = standing->second;
    }
    if (const auto cost = station.weapon_cost.find(type); cost != station.weapon_cost.end()) {
      record.weapon_cost[type] = cost->second * 2;
    }
    record.weapon_inventory[type] = missile.stock;
    record.weapon_inventory_max[type] = missile.stock;
  }
  const auto factor = [&station](std::string_view standing) {
    const auto found = station.reputation_cost_multipliers.find(standing);
    return found == station.reputation_cost_multipliers.end() ? 1.0 : found->second;
  };
  record.reputation_cost_multipliers["friend"] = factor("friend");
  record.reputation_cost_multipliers["neutral"] = std::max(factor("friend"), factor("neutral") / 2);
  if (!waypoint) {
    jonque.orderDefendTarget(comms_source);
    setCommsMessage(format(_(kAssist, "We have dispatched %s to come to you to help with repairs"), jonque.getCallSign()));
    return;
  }
  const Vec2 at = comms_source.getWaypoint(*waypoint);
  jonque.orderDefendLocation(at.x, at.y);
  setCommsMessage(format(_(kAssist, "We have dispatched %s to rendezvous at waypoint %d"), jonque.getCallSign(),
                         comms_source.getWaypointID(*waypoint)));
  backToStation();
}

}  // namespace tarnholm
