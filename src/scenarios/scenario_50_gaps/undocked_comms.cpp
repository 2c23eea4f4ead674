// The page for a ship that is not docked: information, orders, supply drops and reinforcements,
// and the GM's diagnostic page.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

struct OrdnanceFlag {
  std::string_view type;
  std::optional<bool> gaps::StationFields::*avail;
};
constexpr OrdnanceFlag kOrdnanceFlags[] = {
    {"Nuke", &gaps::StationFields::nukeAvail}, {"EMP", &gaps::StationFields::empAvail},
    {"Homing", &gaps::StationFields::homeAvail}, {"Mine", &gaps::StationFields::mineAvail},
    {"HVLI", &gaps::StationFields::hvliAvail},
};

constexpr double kEnemiesNearReach = 20000;

}  // namespace

void RingGaps::handleUndockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(undockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  rollMissileAvailability(comms_target);
  addCommsReply(_("station-comms", "I need information"),
                [this](Entity source, Entity target) { informationPage(source, target); });
  if (friendly) {
    addCommsReply(_("orders-comms", "What are my current orders?"),
                  [this](Entity source, Entity target) { commsOrders(source, target, false); });
  }
  if (diagnostic) {
    addCommsReply("Diagnostic data", [this](Entity source, Entity target) { diagnosticPage(source, target); });
  }
  const CommsData& data = *comms_target.getOrCreate<CommsData>();
  const auto standing = [&data](std::string_view service) -> std::optional<std::string_view> {
    const auto found = data.services.find(service);
    if (found == data.services.end()) return std::nullopt;
    return found->second;
  };
  const WaypointHelpDef back{.price = {}, .back = [this] {
    addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
  }};
  if (isAllowedTo(comms_source, comms_target, standing("supplydrop"))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%d rep)"),
                         getServiceCost(comms_target, "supplydrop")),
                  [this, back](Entity source, Entity) {
                    WaypointHelpDef def = back;
                    def.price = [this](Entity station) { return getServiceCost(station, "supplydrop"); };
                    supplyDropWaypoints(*this, source, def);
                  });
  }
  if (isAllowedTo(comms_source, comms_target, standing("reinforcements"))) {
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (%d rep)"),
                         getServiceCost(comms_target, "reinforcements")),
                  [this, back](Entity source, Entity) {
                    WaypointHelpDef def = back;
                    def.price = [this](Entity station) { return getServiceCost(station, "reinforcements"); };
                    reinforcementWaypoints(*this, source, def, [this](Entity station, Vec2 at) {
                      const Vec2 from = station.getPosition().value_or(Vec2{});
                      const Entity ship = CpuShip()
                                              .setFactionId(station.getFactionId().value_or(Entity()))
                                              .setPosition(from.x, from.y)
                                              .setTemplate("Adder MK5")
                                              .setScanned(true);
                      ship.orderDefendLocation(at.x, at.y);
                      return ship;
                    });
                  });
  }
}

void RingGaps::informationPage(Entity, Entity comms_target) {
  const auto back = [this] {
    addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
  };
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this, back](Entity, Entity target) {
    const gaps::StationFields& f = *target.getOrCreate<gaps::StationFields>();
    setCommsMessage(ordnanceAvailability(*this, [&f](std::string_view type) {
      const auto row = std::ranges::find(kOrdnanceFlags, type, &OrdnanceFlag::type);
      return (f.*row->avail).value_or(false);
    }));
    back();
  });
  const CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (std::ranges::any_of(data.goods, [](const auto& good) { return good.second.quantity > 0; })) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"),
                  [this, back](Entity, Entity target) {
                    const CommsData& record = *target.getOrCreate<CommsData>();
                    std::string text = format(
                        _("trade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
                        target.getCallSign());
                    for (const auto& [good, stock] : record.goods) {
                      text = format(_("trade-comms", "%s\n   %14s: %2i, %3i"), text, good, stock.quantity, stock.cost);
                    }
                    setCommsMessage(text);
                    back();
                  });
  }
  addCommsReply(_("helpfullWarning-comms", "See any enemies in your area?"), [this, back](Entity source, Entity target) {
    reportEnemiesNear(*this, source, target);
    back();
  });
  addCommsReply(_("trade-comms", "Where can I find particular goods?"),
                [this](Entity source, Entity target) { goodsKnowledgePage(source, target); });
}

void RingGaps::goodsKnowledgePage(Entity comms_source, Entity comms_target) {
  auto& knowledge = comms_target.getOrCreate<gaps::StationFields>()->goodsKnowledge;
  const GoodsKnowledgeDef def{
      .display = [this](std::string_view good) { return _("trade-comms", good); },
      .back = [this] { addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); }); },
      .most = 5,
      .asking = comms_source,
      .by_name = true};
  if (!knowledge) knowledge = gatherGoodsKnowledge(*this, comms_target, stationList, def);
  tarnholm::goodsKnowledgePage(*this, *knowledge, def);
}

void RingGaps::diagnosticPage(Entity, Entity) {
  std::string text = format("Difficulty: %.1f", difficulty);
  if (playWithTimeLimit) text += format("  time remaining: %.1f", gameTimeLimit);
  if (plot1 && !plot1name.empty()) {
    text += "\nplot1: " + plot1name;
    text += format("\nobject count N: %i, S: %i, E: %i, W: %i", gapState(Gap::north).ObjCount,
                   gapState(Gap::south).ObjCount, gapState(Gap::east).ObjCount, gapState(Gap::west).ObjCount);
    // Before the first orders the waves have no timer yet: it shows the delay it will start at.
    text += format("\nCheck Timer: %.1f wave timer: %.1f", gapCheckDelayTimer, waveTimer.value_or(interWave));
    text += format("\nInterwave: %i", interWave);
  }
  text += "\n" + wfv;
  setCommsMessage(text);
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

}  // namespace tarnholm
