// A station hailed from afar: information on its state, ordnance and goods, where goods are to be
// found, and the paid services to a waypoint.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kDistractedRange = 20000;

bool stocks(const CommsData& record, std::string_view type) {
  const auto it = record.weapon_available.find(type);
  return it != record.weapon_available.end() && it->second;
}

std::optional<std::string> serviceStanding(const CommsData& record, std::string_view service) {
  const auto it = record.services.find(service);
  if (it == record.services.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void Escape::handleUndockedState(Entity, Entity station) {
  setCommsMessage(undockedStationGreeting(*this, player, station, kDistractedRange));
  addCommsReply(_("station-comms", "I need information"),
                [this](Entity source, Entity target) { informationPage(source, target); });
  const CommsData& record = recordOf(station);
  if (isAllowedTo(station, serviceStanding(record, "supplydrop"))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"),
                         getServiceCost(station, "supplydrop")),
                  [this](Entity, Entity) { supplyDropPage(); });
  }
  if (isAllowedTo(station, serviceStanding(record, "reinforcements"))) {
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         getServiceCost(station, "reinforcements")),
                  [this](Entity, Entity) { reinforcementsPage(); });
  }
}

void Escape::informationPage(Entity, Entity station) {
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  addCommsReply(_("stationAssist-comms", "Report status"),
                [this](Entity source, Entity target) { stationStatusReport(source, target); });
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"),
                [this](Entity source, Entity target) { ordnanceInfo(source, target); });
  bool for_sale = false;
  for (const auto& [good, stock] : recordOf(station).goods) for_sale = for_sale || stock.quantity > 0;
  if (for_sale) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"),
                  [this](Entity source, Entity target) { goodsInfo(source, target); });
  }
  addCommsReply(_("trade-comms", "Where can I find particular goods?"),
                [this](Entity source, Entity target) { goodsWhereabouts(source, target); });
}

void Escape::ordnanceInfo(Entity, Entity station) {
  const CommsData& record = recordOf(station);
  setCommsMessage(ordnanceAvailability(*this, [&record](std::string_view type) { return stocks(record, type); }));
  addBackToStation();
}

void Escape::goodsInfo(Entity, Entity station) { goodsForSalePage(*this, station, [this] { addBackToStation(); }); }

void Escape::goodsWhereabouts(Entity ship, Entity station) {
  StationFields& fields = recordOn<StationFields>(station);
  const GoodsKnowledgeDef def{.back = [this] { addBackToStation(); }, .asking = ship, .by_name = true};
  if (!fields.goodsKnowledge) fields.goodsKnowledge = gatherGoodsKnowledge(*this, station, stationList, def);
  goodsKnowledgePage(*this, *fields.goodsKnowledge, def);
}

WaypointHelpDef Escape::waypointHelp(std::string_view service) {
  return {.price = [this, service](Entity station) { return getServiceCost(station, service); },
          .back = [this] { addBackToStation(); }};
}

void Escape::supplyDropPage() { supplyDropWaypoints(*this, player, waypointHelp("supplydrop")); }

void Escape::reinforcementsPage() {
  reinforcementWaypoints(*this, player, waypointHelp("reinforcements"), [this](Entity station, Vec2 at) {
    const Vec2 from = station.getPosition().value_or(Vec2{});
    const Entity ally = CpuShip().setFactionId(station.getFactionId().value_or(Entity()));
    ally.setPosition(from.x, from.y).setTemplate("Adder MK5").setScanned(true).orderDefendLocation(at.x, at.y);
    return ally;
  });
}

}  // namespace tarnholm
