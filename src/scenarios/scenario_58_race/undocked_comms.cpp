// The race station's menu for a ship that is not docked: information, orders, and the two paid
// services sent to one of the ship's waypoints.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr double kWarningRange = 20000;
constexpr double kQualifyingReach = 5000;

std::string flag(bool value) { return value ? "true" : "false"; }

}  // namespace

int CorvathRace::getServiceCost(Entity comms_target, std::string_view service) {
  return serviceCost(*comms_target.getOrCreate<CommsData>(), service);
}

void CorvathRace::handleUndockedState(Entity comms_source, Entity comms_target) {
  setCommsMessage(undockedStationGreeting(*this, comms_source, comms_target, kWarningRange));
  addCommsReply(_("station-comms", "I need information"), [this](Entity, Entity target) {
    setCommsMessage(_("station-comms", "What kind of information do you need?"));
    addCommsReply(_("upgrade-comms", "Do you upgrade spaceships?"), [this](Entity, Entity station) {
      setCommsMessage(upgradeAnswer(station));
      addBack();
    });
    if (stationTimer && target == *stationTimer) {
      addCommsReply(_("station-comms", "How far am I from the race start point?"), [this](Entity ship, Entity) {
        const double reach = distance(ship, racePoint1x, racePoint1y);
        const double units = reach / 1000;
        const std::string qualifier = reach < kQualifyingReach
                                          ? _("station-comms", "close enough to qualify for the start of the race")
                                          : _("station-comms", "not close enough to qualify for the start of the race");
        setCommsMessage(format(units <= 1 ? _("station-comms", "%s, my messaging terminal says you're %.1f unit away, %s.")
                                          : _("station-comms", "%s, my messaging terminal says you're %.1f units away, %s."),
                               ship.getCallSign(), units, qualifier));
        addBack();
      });
    }
    addCommsReply(_("station-comms", "Station docking service status"), [this](Entity, Entity station) {
      std::string report = _("station-comms", "Station docking services report:");
      report = format(_("station-comms", "%s\nRestock scan probes: %s"), report, flag(station.getRestocksScanProbes()));
      report = format(_("station-comms", "%s\nRecharge energy: %s"), report, flag(station.getSharesEnergyWithDocked()));
      report = format(_("station-comms", "%s\nRepair hull: %s"), report, flag(station.getRepairDocked()));
      setCommsMessage(report);
      addBack();
    });
  });
  if (comms_source.isFriendly(comms_target)) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity source, Entity) {
      setCommsMessage(ordersText(source));
      addBack();
    });
  }
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const auto standing = [&record](std::string_view service) -> std::optional<std::string_view> {
    const auto it = record.services.find(service);
    if (it == record.services.end()) return std::nullopt;
    return it->second;
  };
  const WaypointHelpDef help{.price = [this](Entity station) { return getServiceCost(station, "supplydrop"); },
                             .back = [this] { addBack(); }};
  if (isAllowedTo(comms_source, comms_target, standing("supplydrop"))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"), getServiceCost(comms_target, "supplydrop")),
                  [this, help](Entity source, Entity) { supplyDropWaypoints(*this, source, help); });
  }
  if (isAllowedTo(comms_source, comms_target, standing("reinforcements"))) {
    WaypointHelpDef reinforce = help;
    reinforce.price = [this](Entity station) { return getServiceCost(station, "reinforcements"); };
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         getServiceCost(comms_target, "reinforcements")),
                  [this, reinforce](Entity source, Entity) {
                    reinforcementWaypoints(*this, source, reinforce, [this](Entity station, Vec2 at) {
                      const Vec2 from = station.getPosition().value_or(Vec2{});
                      Entity ship = CpuShip();
                      if (const std::optional<Entity> faction = station.getFactionId()) ship.setFactionId(*faction);
                      ship.setPosition(from.x, from.y).setTemplate("Adder MK5").setScanned(true);
                      ship.orderDefendLocation(at.x, at.y);
                      return ship;
                    });
                  });
  }
}

}  // namespace tarnholm
