// The page of a station hailed from afar: information, the orders, and supply drops and
// reinforcements sent to a waypoint.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr double kEnemiesNearReach = 20000;

}  // namespace

void Shoreline::handleUndockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(undockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  addCommsReply(_("station-comms", "I need information"),
                [this](Entity source, Entity target) { informationPage(source, target); });
  if (friendly) addCommsReply(_("orders-comms", "What are my current orders?"), [this] { ordersPage(); });
  const CommsData& terms = record(comms_target);
  const auto help = [this](std::string_view service) {
    return WaypointHelpDef{.price = [this, service](Entity station) { return getServiceCost(station, service); },
                           .back = [this] { addBackToStation(); }};
  };
  if (isAllowedTo(comms_source, comms_target, standingFor(terms, "supplydrop", false))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"),
                         getServiceCost(comms_target, "supplydrop")),
                  [this, help](Entity source, Entity) { supplyDropWaypoints(*this, source, help("supplydrop")); });
  }
  if (isAllowedTo(comms_source, comms_target, standingFor(terms, "reinforcements", false))) {
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         getServiceCost(comms_target, "reinforcements")),
                  [this, help](Entity source, Entity) {
                    reinforcementWaypoints(*this, source, help("reinforcements"), [this](Entity station, Vec2 at) {
                      const Vec2 from = station.getPosition().value_or(Vec2{});
                      const Entity ally = CpuShip().setFactionId(station.getFactionId().value_or(Entity()));
                      ally.setPosition(from.x, from.y).setTemplate("Adder MK5").setScanned(true);
                      ally.setCallSign(generateCallSign());
                      maskedOrder(ally, [at](Entity ship) { ship.orderDefendLocation(at.x, at.y); });
                      return ally;
                    });
                  });
  }
}

void Shoreline::informationPage(Entity, Entity comms_target) {
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  addCommsReply(_("helpfullWarning-comms", "See any enemies in your area?"), [this](Entity source, Entity target) {
    reportEnemiesNear(*this, source, target);
    addBackToStation();
  });
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this](Entity, Entity target) {
    const CommsData& terms = record(target);
    setCommsMessage(ordnanceAvailability(*this, [&terms](std::string_view type) { return stocksWeapon(terms, type); }));
    addBackToStation();
  });
  if (std::ranges::any_of(record(comms_target).goods, [](const auto& good) { return good.second.quantity > 0; })) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"),
                  [this](Entity, Entity target) { goodsForSalePage(*this, target, [this] { addBackToStation(); }); });
  }
  addCommsReply(_("trade-comms", "Where can I find particular goods?"), [this](Entity, Entity target) {
    if (!target.isValid()) return;
    const GoodsKnowledgeDef def{.back = [this] { addBackToStation(); }};
    std::optional<std::vector<GoodsRumour>>& knowledge = stationFieldsOf(target).goodsKnowledge;
    if (!knowledge) knowledge = gatherGoodsKnowledge(*this, target, stationList, def);
    goodsKnowledgePage(*this, *knowledge, def);
  });
}

}  // namespace tarnholm
