// The page for a ship that is not docked: information, orders, supply drops and reinforcements,
// and the GM's diagnostic page.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/utils.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kEnemiesNearReach = 20000;

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

}  // namespace

void RavidavuRedodi::handleUndockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(undockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  drawOrdnanceAvailability(comms_target);
  addCommsReply(_("station-comms", "I need information"),
                [this](Entity source, Entity target) { informationPage(source, target); });
  if (friendly) {
    addCommsReply(_("orders-comms", "What are my current orders?"),
                  [this](Entity source, Entity target) { ordersPage(source, target); });
  }
  if (diagnostic) {
    addCommsReply("Diagnostic data", [this](Entity, Entity target) { diagnosticPage(target); });
  }
  const CommsData& record = recordOf(comms_target);
  const WaypointHelpDef help{.price = {}, .back = [this] { addBackToStation(); }};
  if (allowedTo(comms_source, comms_target, standingFor(record, "supplydrop", false))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"),
                         getServiceCost(comms_target, "supplydrop")),
                  [this, help](Entity source, Entity) {
                    WaypointHelpDef def = help;
                    def.price = [this](Entity station) { return getServiceCost(station, "supplydrop"); };
                    supplyDropWaypoints(*this, source, def);
                  });
  }
  if (allowedTo(comms_source, comms_target, standingFor(record, "reinforcements", false))) {
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         getServiceCost(comms_target, "reinforcements")),
                  [this, help](Entity source, Entity) {
                    WaypointHelpDef def = help;
                    def.price = [this](Entity station) { return getServiceCost(station, "reinforcements"); };
                    reinforcementWaypoints(*this, source, def, [this](Entity station, Vec2 at) {
                      return defendingShip(*this, station, at);
                    });
                  });
  }
}

void RavidavuRedodi::informationPage(Entity, Entity comms_target) {
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this](Entity, Entity target) {
    setCommsMessage(ordnanceAvailability(*this, [this, target](std::string_view type) { return stocks(target, type); }));
    addBackToStation();
  });
  const CommsData& record = recordOf(comms_target);
  if (std::ranges::any_of(record.goods, [](const auto& good) { return good.second.quantity > 0; })) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"), [this](Entity, Entity target) {
      std::string text = format(_("trade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
                                target.getCallSign());
      for (const auto& [good, stock] : recordOf(target).goods) {
        text += format(_("trade-comms", "\n   %14s: %2i, %3i"), good, stock.quantity, stock.cost);
      }
      setCommsMessage(text);
      addBackToStation();
    });
  }
  addCommsReply(_("stationServices-comms", "Docking services status"),
                [this](Entity, Entity target) { servicesStatusPage(target, true); });
  addCommsReply(_("helpfullWarning-comms", "See any enemies in your area?"),
                [this](Entity source, Entity target) {
                  reportEnemiesNear(*this, source, target);
                  addBackToStation();
                });
  addCommsReply(_("trade-comms", "Where can I find particular goods?"),
                [this](Entity, Entity target) { goodsKnowledgePage(target); });
  if (!record.general.value_or("").empty()) {
    addCommsReply(_("stationGeneralInfo-comms", "General station information"), [this](Entity, Entity target) {
      setCommsMessage(recordOf(target).general.value_or(""));
      addBackToStation();
    });
  }
}

void RavidavuRedodi::goodsKnowledgePage(Entity comms_target) {
  if (!comms_target.isValid()) return;
  const GoodsKnowledgeDef def{.back = [this] { addBackToStation(); }};
  if (!comms_target.getOrCreate<StationFields>()->goodsKnowledge) {
    std::vector<GoodsRumour> heard = gatherGoodsKnowledge(*this, comms_target, stationList, def);
    comms_target.getOrCreate<StationFields>()->goodsKnowledge = std::move(heard);
  }
  const std::vector<GoodsRumour> knowledge = *comms_target.get<StationFields>()->goodsKnowledge;
  tarnholm::goodsKnowledgePage(*this, knowledge, def);
}

void RavidavuRedodi::diagnosticPage(Entity comms_target) {
  std::string text = format("Difficulty: %.1f", difficulty());
  text += playWithTimeLimit ? format(" Time remaining: %.2f", gameTimeLimit) : std::string(" no time limit");
  if (plot1 && !plot1name.empty()) {
    text += "\nplot1: " + plot1name;
    if (dangerValue) text += format(" wavetimer: %.2f danger value: %.1f", waveTimer, *dangerValue);
  }
  if (plot2 && !plot2name.empty()) text += "\nplot2: " + plot2name;
  if (plot3 && !plot3name.empty()) text += "\nplot3: " + plot3name;
  if (plot4 && !plot4name.empty()) text += "\nplot4: " + plot4name;
  if (plot5 && !plot5name.empty()) {
    text += "\nplot5: " + plot5name + format(" helpful warning timer: %.2f", helpfulWarningTimer);
  }
  if (plotW && !plotWname.empty()) text += "\nplotw: " + plotWname;
  if (infoPromised) {
    text += "\nInfo promised";
    if (spinUpgradeAvailable) text += ", spin upgrade available";
    if (baseIntelligenceAvailable) text += ", base intelligence available";
    if (hullUpgradeAvailable) text += ", hull upgrade available";
    if (rotateUpgradeAvailable) text += ", rotate upgrade available";
    if (beamTimeUpgradeAvailable) text += ", beam time upgrade available";
  }
  const auto supply = recordOf(comms_target).services.find("supplydrop");
  text += "\nwfv: " + wfv;
  text += format("\nSupply drop: %s", supply == recordOf(comms_target).services.end() ? "" : supply->second);
  setCommsMessage(text);
  addBackToStation();
}

}  // namespace tarnholm
