// The menu of a ship that is not docked: information, orders, the GM's diagnostic page, supply
// drops, reinforcements and jettisoning cargo.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr double kEnemiesNearReach = 20000;

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

}  // namespace

void CarrierFighters::handleUndockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(undockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  addCommsReply(_("station-comms", "I need information"),
                [this](Entity source, Entity target) { informationPage(source, target); });
  if (friendly) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity, Entity) { ordersPage(); });
  }
  missionConversations(comms_source, comms_target);
  if (diagnostic) addCommsReply("Diagnostic data", [this](Entity, Entity) { diagnosticPage(); });
  supportOffers(comms_source, comms_target);
  if (fieldsOf(comms_source).carriesGoods()) {
    addCommsReply(_("trade-comms", "Jettison cargo"), [this](Entity source, Entity) { jettisonPage(source, true); });
  }
}

void CarrierFighters::informationPage(Entity, Entity comms_target) {
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  const CommsData& record = recordOf(comms_target);
  if (std::ranges::any_of(record.goods, [](const auto& good) { return good.second.quantity > 0; })) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"), [this](Entity, Entity target) {
      std::string text = format(
          _("forSaleTrade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
          target.getCallSign());
      for (const auto& [good, stock] : recordOf(target).goods) {
        if (stock.quantity <= 0) continue;
        text = format(_("forSaleTrade-comms", "%s\n  %s: %i, %i"), text, goodDesc(good), stock.quantity, stock.cost);
      }
      setCommsMessage(text);
      backToStation();
    });
  }
  addCommsReply(_("helpfullWarning-comms", "See any enemies in your area?"), [this](Entity source, Entity target) {
    reportEnemiesNear(*this, source, target);
    backToStation();
  });
  addCommsReply(_("trade-comms", "Where can I find particular goods?"),
                [this](Entity, Entity target) { goodsKnowledgePage(target); });
}

void CarrierFighters::goodsKnowledgePage(Entity comms_target) {
  const GoodsKnowledgeDef def{.whole_roll = true,
                              .display = [this](std::string_view good) { return goodDesc(good); },
                              .back = [this] { backToStation(); }};
  std::optional<std::vector<GoodsRumour>>& known = comms_target.getOrCreate<carrier::StationFields>()->goodsKnowledge;
  if (!known) {
    std::vector<GoodsRumour> heard = gatherGoodsKnowledge(*this, comms_target, stationList, def);
    comms_target.getOrCreate<carrier::StationFields>()->goodsKnowledge = std::move(heard);
  }
  const std::vector<GoodsRumour> knowledge = *comms_target.get<carrier::StationFields>()->goodsKnowledge;
  tarnholm::goodsKnowledgePage(*this, knowledge, def);
}

void CarrierFighters::supportOffers(Entity comms_source, Entity comms_target) {
  const CommsData& record = recordOf(comms_target);
  const WaypointHelpDef help{.price = [](Entity station) { return serviceCost(recordOf(station), "supplydrop"); },
                             .back = [this] { backToStation(); }};
  if (allowedTo(comms_source, comms_target, standingFor(record, "supplydrop", false))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"),
                         serviceCost(record, "supplydrop")),
                  [this, help](Entity source, Entity) { supplyDropWaypoints(*this, source, help); });
  }
  if (allowedTo(comms_source, comms_target, standingFor(record, "reinforcements", false))) {
    WaypointHelpDef allies = help;
    allies.price = [](Entity station) { return serviceCost(recordOf(station), "reinforcements"); };
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         serviceCost(record, "reinforcements")),
                  [this, allies](Entity source, Entity) {
                    reinforcementWaypoints(*this, source, allies, [this](Entity station, Vec2 at) {
                      return defendingShip(*this, station, at);
                    });
                  });
  }
}

void CarrierFighters::diagnosticPage() {
  std::string text = format("Difficulty: %.1f", difficulty);
  text += playWithTimeLimit ? format("Time remaining: %.2f", gameTimeLimit - getScenarioTime())
                            : std::string(" no time limit");
  text += format("\nBase transport spawn delay: %i", transportSpawnDelay);
  if (plot1 && !plot1name.empty()) {
    text += "\nplot1: " + plot1name;
    text += format("\n%s location: %s", targetEnemyStation.getCallSign(), targetEnemyStation.getSectorName());
  }
  const std::pair<Step, const std::string*> later[] = {{plot2, &plot2name}, {plot3, &plot3name}, {plot4, &plot4name}};
  for (std::size_t n = 0; n < std::size(later); ++n) {
    if (later[n].first && !later[n].second->empty()) text += format("\nplot%i: %s", n + 2, *later[n].second);
  }
  text += "\nwfv: " + wfv;
  setCommsMessage(text);
  backToStation();
}

}  // namespace tarnholm
