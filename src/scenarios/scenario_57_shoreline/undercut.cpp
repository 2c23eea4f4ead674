// The informant: the crews trace Charles Undercut from the station where he was last seen to the
// freighter that took him on, buy his knowledge of an enemy base, and destroy that base.
#include <array>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"
#include "scenarios/scenario_57_shoreline/tables.h"

namespace tarnholm {

namespace {

using Order = std::array<Entity Shoreline::*, 4>;
constexpr Order kHidingOrders[] = {
    {&Shoreline::stationOutpost21, &Shoreline::stationOutpost33, &Shoreline::stationLando, &Shoreline::stationOutpost8},
    {&Shoreline::stationOutpost33, &Shoreline::stationLando, &Shoreline::stationOutpost8, &Shoreline::stationOutpost21},
    {&Shoreline::stationLando, &Shoreline::stationOutpost8, &Shoreline::stationOutpost21, &Shoreline::stationOutpost33},
    {&Shoreline::stationOutpost8, &Shoreline::stationOutpost33, &Shoreline::stationLando, &Shoreline::stationOutpost21},
};

/// The goods that the informant takes in payment, which his freighter must not sell.
constexpr std::string_view kPayments[] = {"luxury", "gold", "platinum"};

bool isPayment(std::string_view good) {
  for (const std::string_view payment : kPayments) {
    if (good == payment) return true;
  }
  return false;
}

}  // namespace

void Shoreline::chooseUndercutBase() {
  const int draw = scriptIrandom(1, 4);
  hideBase = firstStanding(kHidingOrders[draw - 1]);
  hideStationName = stationCallSign(hideBase);
  hideStationSector = hideBase.getSectorName();
}

void Shoreline::undercutOrderMessage(double) {
  const std::string briefing =
      _("goal-shipLog",
        "[Vaiken] Naval operative Charles Undercut turned up information about enemy activity in this region, but "
        "his commanding officer dismissed him for poor work as a maintenance technician before he could file his "
        "report. We need what he knows.");
  if (easierLevel()) {
    toAllPlayers(format(_("goal-shipLog",
                          "%s His last known location was station %s in sector %s. Go find him and get that "
                          "information"),
                        briefing, hideStationName, hideStationSector));
    secondaryOrders = format(_("orders-comms",
                               "\nFind Charles Undercut last reported at station %s in sector %s who has information "
                               "on enemy activity"),
                             hideStationName, hideStationSector);
  } else {
    toAllPlayers(format(_("goal-shipLog", "%s His last known location was station %s. Go find him and get that information"),
                        briefing, hideStationName));
    secondaryOrders = format(
        _("orders-comms", "\nFind Charles Undercut last reported at station %s who has information on enemy activity"),
        hideStationName);
  }
  plotR = &Shoreline::undercutStation;
}

void Shoreline::undercutStation(double) {
  if (!hideBase.isValid()) {
    endMission(&Shoreline::plotR, undercutMission, "Req Undercut");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    shoreline::PlayerFields& fields = fieldsOf(p);
    if (!p.isDocked(hideBase) || fields.undercut != Entity()) continue;
    if (!chooseMissionFreighter(hideTransport, hideBase)) return;
    fields.undercut = hideTransport;
    p.addToShipLog(format(_("goal-shipLog",
                            "[%s] Charles Undercut has not been seen around here in a while. He signed on as a "
                            "maintenance technician aboard the transport %s"),
                          hideBase.getCallSign(), hideTransport.getCallSign()) +
                       format(_("goal-shipLog",
                                ".\nThat ship was last heard working in sector %s. He was desperate for any job."),
                              hideTransport.getSectorName()),
                   "Magenta");
    plotR = &Shoreline::undercutTransport;
    undercutLocation = "transport";
    undercutHelp = 30;
    stockInformantFreighter();
    if (!easierLevel()) doubleImpulse(hideTransport);
  }
}

std::string Shoreline::replacementGood() {
  const std::span<const std::string_view> goods = shoreline::commonGoods();
  for (int tries = 0; tries < 1000; ++tries) {
    const std::string_view good = pickFrom(*this, goods);
    if (!isPayment(good)) return std::string(good);
  }
  print("No replacement good was drawn in 1000 tries; food it is");
  return "food";
}

void Shoreline::addReplacementGood(CommsData& data) {
  const std::string good = replacementGood();
  const int cost = scriptIrandom(20, 80);
  data.goods[good] = GoodStock{.quantity = 1, .cost = static_cast<double>(cost)};
}

void Shoreline::stockInformantFreighter() {
  CommsData& data = record(hideTransport);
  if (!data.goods.empty()) {
    for (const std::string_view payment : kPayments) {
      const auto entry = data.goods.find(payment);
      if (entry == data.goods.end()) continue;
      entry->second.quantity = 0;
      addReplacementGood(data);
    }
    return;
  }
  addReplacementGood(data);
  const std::string type = hideTransport.getTypeName().value_or("");
  if (type.find("Freighter") == std::string::npos ||
      (type.find("Goods") == std::string::npos && type.find("Equipment") == std::string::npos)) {
    return;
  }
  for (int tries = 0; data.goods.size() < 3 && tries < 1000; ++tries) addReplacementGood(data);
}

void Shoreline::undercutTransport(double delta) {
  if (!hideTransport.isValid()) {
    endMission(&Shoreline::plotR, undercutMission, "Req Undercut");
    return;
  }
  if (undercutLocation == "transport") {
    undercutHelp -= delta;
    if (undercutHelp < 0) {
      if (needsHelp(hideTransport)) {
        if (const std::optional<Entity> closest = closestPlayerShip(hideTransport)) {
          closest->addToShipLog(
              format(_("goal-shipLog", "[%s] we need help. Our maintenance technician says you might be interested. "),
                     hideTransport.getCallSign()) +
                  format(_("goal-shipLog", "We are in sector %s. Hurry."), hideTransport.getSectorName()),
              "Magenta");
        }
      }
      undercutHelp = delta + 30;
    }
  }
  if (undercutLocation == "free") {
    if (undercutTarget.isValid()) {
      secondaryOrders = format(_("orders-comms", "\nDestroy enemy base in sector %s"), undercutTarget.getSectorName());
    }
    plotR = &Shoreline::undercutEnemyBase;
  }
}

bool Shoreline::needsHelp(Entity ship) {
  if (ship.getHull() < ship.getHullMax()) return true;
  for (int i = 0; i < ship.getShieldCount(); ++i) {
    const double most = ship.getShieldMax(i);
    if (most > 0 && ship.getShieldLevel(i) / most < 0.5) return true;
  }
  return false;
}

void Shoreline::undercutEnemyBase(double) {
  if (!undercutBaseDefense) {
    if (const std::optional<Vec2> at = undercutTarget.getPosition()) {
      for (const Entity ship : spawnEnemies(at->x, at->y, 1, undercutTarget.getFaction().value_or("Radadir"))) {
        ship.orderDefendTarget(undercutTarget);
      }
    }
    undercutBaseDefense = true;
  }
  if (!undercutTarget.isValid()) winRequiredMission(undercutMission, undercutRep, 100 - 5 * difficulty, "Req Undercut");
}

}  // namespace tarnholm
