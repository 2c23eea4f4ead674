// The page of a ship that hails a station from afar: information, ordnance and goods lists, the
// station's knowledge of goods elsewhere, its status, and supply drops and reinforcements sent to
// one of the ship's waypoints.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr double kEnemiesNearReach = 20000;
constexpr double kKnownReach = 75000;
constexpr std::size_t kMostKnowledge = 10;
constexpr std::string_view kAssist = "stationAssist-comms";
constexpr std::string_view kTrade = "trade-comms";

// The reinforcement kinds: the reply, the template and the price key.
struct Reinforcement {
  std::string_view reply;
  std::string_view template_name;
  std::string_view price;
};
constexpr Reinforcement kReinforcements[] = {
    {"Please send Adder MK5 reinforcements! (%i rep)", "Adder MK5", "reinforcements"},
    {"Please send Phobos T3 reinforcements! (%i rep)", "Phobos T3", "phobosReinforcements"},
    {"Please send Stalker Q7 reinforcements! (%i rep)", "Stalker Q7", "stalkerReinforcements"},
};

int percent(double level, double max) { return max > 0 ? static_cast<int>(std::floor(level / max * 100)) : 0; }

}  // namespace

void FactionTerritories::handleUndockedState(Entity comms_source, Entity comms_target) {
  setCommsMessage(undockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  rollMissileAvailability(comms_target);
  addCommsReply(_("station-comms", "I need information"),
                [this](Entity source, Entity target) { informationPage(source, target); });
  const CommsData& data = *comms_target.getOrCreate<CommsData>();
  const auto back = [this] { addBackToStation(); };
  if (allowedTo(comms_source, comms_target, standingFor(data, "supplydrop", false))) {
    addCommsReply(format(_(kAssist, "Can you send a supply drop? (%i rep)"), serviceCost(data, "supplydrop")),
                  [this, back](Entity source, Entity) {
                    supplyDropWaypoints(*this, source,
                                        {.price = [](Entity s) { return serviceCost(*s.getOrCreate<CommsData>(), "supplydrop"); },
                                         .back = back,
                                         .reply = "Waypoint %d",
                                         .supply_sent = "We have dispatched a supply ship toward waypoint %d",
                                         .no_waypoint_supplies =
                                             "You need to set a waypoint before you can request supplies."});
                  });
  }
  if (!allowedTo(comms_source, comms_target, standingFor(data, "reinforcements", false))) return;
  for (const Reinforcement& kind : kReinforcements) {
    addCommsReply(format(_(kAssist, kind.reply), serviceCost(data, kind.price)), [this, back, &kind](
                                                                                                 Entity source, Entity) {
      reinforcementWaypoints(
          *this, source,
          {.price = [&kind](Entity s) { return serviceCost(*s.getOrCreate<CommsData>(), kind.price); },
           .back = back,
           .reply = "Waypoint %d",
           .ally_sent = "We have dispatched %s to assist at waypoint %d"},
          [this, &kind](Entity station, Vec2 at) {
            const Vec2 from = station.getPosition().value_or(Vec2{});
            const Entity ship = CpuShip()
                                    .setFactionId(station.getFactionId().value_or(Entity()))
                                    .setPosition(from.x, from.y)
                                    .setTemplate(kind.template_name)
                                    .setScanned(true)
                                    .orderDefendLocation(at.x, at.y);
            ship.setCommsScript("").setCommsFunction([this](Entity s, Entity t) { commsShip(s, t); });
            ship.onDestruction([this](Entity gone, Entity) { recordVessel(humanVesselDestroyed, gone); });
            return ship;
          });
    });
  }
}

void FactionTerritories::informationPage(Entity comms_source, Entity comms_target) {
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  const StationFields& f = stationOf(comms_target);
  if (comms_target.getFaction() == "Devudored" && scarceResources) {
    addCommsReply(_("path-comms", "Where is Bespin?"), [this] { bespinPage(false); });
  }
  if (comms_target == professorStation) {
    addCommsReply(_("doomsday-comms", "Tell me about Anselm Varrow"), [this] { professorUndocked(); });
  }
  if (comms_target == doctorStation) {
    addCommsReply(_("doctor-comms", "Tell me about Zarezaze Zeruzuve"), [this] { doctorUndocked(); });
  }
  if (f.character) {
    addCommsReply(format(_("characterInfo-comms", "Tell me about %s"), *f.character),
                  [this](Entity, Entity target) { characterPage(target); });
  }
  if (comms_source.isFriendly(comms_target)) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this] { ordersPage(); });
  }
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this](Entity, Entity target) {
    const StationFields& stock = stationOf(target);
    std::string lines;
    int kinds = 0;
    for (const Ordnance& row : ordnanceTypes()) {
      if (!(stock.*row.avail).value_or(false)) continue;
      lines += _("ammo-comms", row.line);
      ++kinds;
    }
    if (kinds == 0) {
      setCommsMessage(_("ammo-comms", "We have no ordnance available for restock"));
    } else if (kinds == 1) {
      setCommsMessage(format(_("ammo-comms", "We have the following type of ordnance available for restock:%s"), lines));
    } else {
      setCommsMessage(
          format(_("ammo-comms", "We have the following types of ordnance available for restock:%s"), lines));
    }
    addBackToStation();
  });
  if (f.goods && std::ranges::any_of(*f.goods, [](const StationGood& good) { return good.quantity > 0; })) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"),
                  [this](Entity, Entity target) {
                    std::string text = format(
                        _("trade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation\n"),
                        target.getCallSign());
                    for (const StationGood& good : *stationOf(target).goods) {
                      text += format(_("trade-comms", "   %14s: %2i, %3i\n"), good.name, good.quantity, good.price);
                    }
                    setCommsMessage(text);
                    addBackToStation();
                  });
  }
  addCommsReply(_("trade-comms", "Where can I find particular goods?"),
                [this](Entity, Entity target) { goodsLocator(target); });
  if (f.publicRelations) {
    addCommsReply(_("station-comms", "Tell me more about your station"),
                  [this](Entity source, Entity target) { stationInformation(source, target, 50); });
  }
  addCommsReply(_(kAssist, "Report status"), [this](Entity, Entity target) {
    std::string text = format(_(kAssist, "Hull: %d%%\n"), percent(target.getHull(), target.getHullMax()));
    const int shields = target.getShieldCount();
    if (shields == 1) {
      text += format(_(kAssist, "Shield: %d%%\n"), percent(target.getShieldLevel(0), target.getShieldMax(0)));
    } else {
      for (int n = 0; n < shields; ++n) {
        text += format(_(kAssist, "Shield %s: %d%%\n"), n, percent(target.getShieldLevel(n), target.getShieldMax(n)));
      }
    }
    setCommsMessage(text);
    addBackToStation();
  });
}

void FactionTerritories::goodsLocator(Entity comms_target) {
  std::string text = _(kTrade,
                       "Friendly stations generally have food or medicine or both. Neutral stations often trade their "
                       "goods for food, medicine or luxury.");
  StationFields& f = stationOf(comms_target);
  if (!f.goodsKnowledge) {
    setCommsMessage(text + _(kTrade, " Beyond that, I have no knowledge of specific stations.\n\nCheck back later, "
                                     "someone else may have better knowledge"));
    addBackToStation();
    fillStationBrains(comms_target);
    return;
  }
  if (f.goodsKnowledge->empty()) {
    setCommsMessage(text + _(kTrade, " Beyond that, I have no knowledge of specific stations"));
    addBackToStation();
    return;
  }
  setCommsMessage(text + _(kTrade, "\n\nWhat goods are you interested in?\nI've heard about these:"));
  for (const GoodsKnowledge& known : *f.goodsKnowledge) {
    addCommsReply(known.good, [this, known] {
      setCommsMessage(format(_(kTrade, "Station %s in sector %s has %s%s"), known.station, known.sector, known.good,
                             known.trade));
      addBackToStation();
    });
  }
  addBackToStation();
}

void FactionTerritories::fillStationBrains(Entity comms_target) {
  std::vector<GoodsKnowledge>& known = stationOf(comms_target).goodsKnowledge.emplace();
  for (const Entity station : humanStationList) {
    if (!station.isValid()) continue;
    const double threshold = distance(station, comms_target) < kKnownReach ? 3 : 1;
    const StationFields& f = stationOf(station);
    std::string trade;
    const auto join = [this, &trade](std::string_view first, std::string_view more) {
      trade += trade.empty() ? _("trade-comms", first) : _("trade-comms", more);
    };
    if (f.tradeMedicine) join(" and will trade it for medicine", " and will trade it for medicine");
    if (f.tradeFood) join(" and will trade it for food", " or food");
    if (f.tradeLuxury) join(" and will trade it for luxury", " or luxury");
    for (const StationGood& good : f.goods.value_or(std::vector<StationGood>{})) {
      const double roll = random(1, 10);
      if (roll > threshold) continue;
      known.push_back({station.getCallSign(), station.getSectorName(), good.name, trade});
      if (known.size() >= kMostKnowledge) return;
    }
  }
}

}  // namespace tarnholm
