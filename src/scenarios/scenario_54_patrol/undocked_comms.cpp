// What a station offers a ship that hails it from afar: information, orders, and supplies or
// reinforcements sent out to a waypoint.
#include "host/format.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

int PatrolDuty::getServiceCost(std::string_view service) const { return serviceCost(record(comms_target()), service); }

void PatrolDuty::handleUndockedState(Entity comms_source, Entity comms_target) {
  const Entity ship = comms_source;
  const Entity station = comms_target;
  const CommsData& data = record(station);
  const bool friendly = ship.isFriendly(station);
  setCommsMessage(undockedStationGreeting(*this, ship, station, 20000));
  addCommsReply(_("station-comms", "I need information"), [this] { undockedInformation(); });
  if (friendly) addCommsReply(_("orders-comms", "What are my current orders?"), [this] { ordersPage(); });
  const auto standing = [&data](std::string_view service) {
    const auto found = data.services.find(service);
    return found == data.services.end() ? std::string() : found->second;
  };
  if (isAllowedTo(standing("supplydrop"))) {
    addCommsReply(
        format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"), getServiceCost("supplydrop")),
        [this] { waypointService(true); });
  }
  if (isAllowedTo(standing("reinforcements"))) {
    addCommsReply(
        format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"), getServiceCost("reinforcements")),
        [this] { waypointService(false); });
  }
}

void PatrolDuty::undockedInformation() {
  const Entity station = comms_target();
  const CommsData& data = record(station);
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this] {
    const CommsData& rec = record(comms_target());
    setCommsMessage(ordnanceAvailability(*this, [&rec](std::string_view type) {
      const auto available = rec.weapon_available.find(type);
      return available != rec.weapon_available.end() && available->second;
    }));
    backReply();
  });
  bool in_stock = false;
  for (const auto& [good, stock] : data.goods) in_stock |= stock.quantity > 0;
  if (in_stock) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"), [this] {
      const Entity here = comms_target();
      std::string text =
          format(_("trade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
                 here.getCallSign());
      for (const auto& [good, stock] : record(here).goods) {
        text += format(_("trade-comms", "\n   %14s: %2i, %3i"), good, stock.quantity, stock.cost);
      }
      setCommsMessage(text);
      backReply();
    });
  }
  addCommsReply(_("helpfullWarning-comms", "See any enemies in your area?"), [this] {
    reportEnemiesNear(*this, comms_source(), comms_target());
    backReply();
  });
  addCommsReply(_("trade-comms", "Where can I find particular goods?"), [this] { goodsKnowledgePage(); });
  addStationInfoReply();
}

void PatrolDuty::waypointService(bool supplies) {
  const WaypointHelpDef def{
      .price = [this, supplies](Entity) { return getServiceCost(supplies ? "supplydrop" : "reinforcements"); },
      .back = [this] { backReply(); }};
  if (supplies) {
    supplyDropWaypoints(*this, comms_source(), def);
    return;
  }
  reinforcementWaypoints(*this, comms_source(), def, [this](Entity station, Vec2 at) {
    const Vec2 from = station.getPosition().value_or(Vec2{});
    const Entity ally = CpuShip();
    ally.setFactionId(station.getFactionId().value_or(Entity()));
    ally.setPosition(from.x, from.y).setTemplate("Adder MK5").setScanned(true);
    ally.orderDefendLocation(at.x, at.y);
    return ally;
  });
}

}  // namespace tarnholm
