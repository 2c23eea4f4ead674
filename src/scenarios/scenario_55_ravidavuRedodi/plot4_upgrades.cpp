// Plot 4's first half: the fleet sent after the crews, the home station's request for a good,
// and the three upgrade lines it opens, each choosing its stations once.
#include <algorithm>
#include <array>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kLineReward = 20;
constexpr double kRequestDelay = 45;
constexpr double kAmbushDelay = 100;
// The draws a choice of station or freighter may make before it gives up.
constexpr int kStationDraws = 51;
constexpr std::size_t kRequestSourcesFrom = 6;
constexpr std::size_t kUpgradeStationsFrom = 13;
constexpr std::array<std::string_view, 3> kTradeGoods = {"food", "medicine", "luxury"};
constexpr std::array<std::string_view, 2> kStaples = {"food", "medicine"};

const CommsData::Map<GoodStock>& goodsOf(Entity station) { return station.getOrCreate<CommsData>()->goods; }

// The station's first good that is none of `common` and that `other` does not stock.
std::optional<std::string> firstGoodBeside(Entity station, std::span<const std::string_view> common,
                                           std::optional<Entity> other = std::nullopt) {
  for (const auto& entry : goodsOf(station)) {
    const std::string& good = entry.first;
    if (std::ranges::find(common, good) != common.end()) continue;
    if (other && other->isValid() && goodsOf(*other).contains(good)) continue;
    return good;
  }
  return std::nullopt;
}

}  // namespace

RavidavuRedodi::UpgradeLine RavidavuRedodi::rotateLine() {
  return {rotateBase, rotateGood, rotateGoodBase, rotateReveal, rotateUpgradeAvailable, pickRotateBase,
          pickRotateGoodBase};
}

RavidavuRedodi::UpgradeLine RavidavuRedodi::beamTimeLine() {
  return {beamTimeBase, beamTimeGood, beamTimeGoodBase, beamTimeReveal, beamTimeUpgradeAvailable, pickBeamTimeBase,
          pickBeamTimeGoodBase};
}

RavidavuRedodi::UpgradeLine RavidavuRedodi::hullLine() {
  return {hullBase, hullGood, hullGoodBase, hullReveal, hullUpgradeAvailable, pickHullBase, pickHullGoodBase};
}

void RavidavuRedodi::rewardNearTarget() {
  if (const std::optional<Entity> p = closestPlayerTo(*this, targetEnemyStation)) p->addReputationPoints(kLineReward);
}

void RavidavuRedodi::handOverToAmbush() {
  plot4delay = kAmbushDelay;
  plot4 = &RavidavuRedodi::delayef4v2;
}

std::optional<Entity> RavidavuRedodi::drawFrom(const std::vector<Entity>& list, std::size_t first,
                                               const std::function<bool(Entity)>& fits, std::string_view what) {
  if (list.size() >= first) {
    for (int draw = 0; draw < kStationDraws; ++draw) {
      const int at = scriptIrandom(static_cast<int>(first), static_cast<int>(list.size()));
      const Entity entry = list[static_cast<std::size_t>(at - 1)];
      if (entry.isValid() && fits(entry)) return entry;
    }
  }
  print(format("Plot 4: no station for %s among %d draws; the line goes on without it", what, kStationDraws));
  return std::nullopt;
}

void RavidavuRedodi::destroyef4(double) {
  plot4name = "destroyef4";
  if (ef4 && anyValid(*ef4)) return;
  randomDeliveryTimer = kRequestDelay;
  homeDelivery = true;
  rewardNearTarget();
  plot4 = &RavidavuRedodi::randomDelivery;
}

void RavidavuRedodi::randomDelivery(double delta) {
  plot4name = "randomDelivery";
  randomDeliveryTimer -= delta;
  if (randomDeliveryTimer >= 0 || randomDeliveryMsg) return;
  std::optional<Entity> source;
  if (homeStation.isValid() && !goodsOf(homeStation).empty()) {
    source = drawFrom(
        stationList, kRequestSourcesFrom,
        [&](Entity station) {
          randomDeliverGood = firstGoodBeside(station, kTradeGoods, homeStation);
          return randomDeliverGood.has_value();
        },
        "the home station's request");
  }
  randomDeliveryMsg = true;
  if (!source) {
    randomDeliverGood.reset();
    plot4reminder.reset();
    handOverToAmbush();
    return;
  }
  randomDeliverStation = *source;
  const std::string home = homeStation.getCallSign();
  const std::string from = source->getCallSign();
  const std::string sector = source->getSectorName();
  if (const std::optional<Entity> p = closestPlayerTo(*this, homeStation)) {
    p->addToShipLog(format(_("upgradeOrdersAudio-shipLog",
                             "[%s] We are running low on goods of type %s. Can you help? %s in %s should have some"),
                           home, *randomDeliverGood, from, sector),
                    "85,107,47");
  }
  plot4reminder = format(_("upgradeOrders-comms", "Bring %s to %s. Possible source: %s in %s"), *randomDeliverGood,
                         home, from, sector);
  playSoundFile("audio/scenario/55/sa_55_Manager2.ogg");
}

bool RavidavuRedodi::pickUpgradeBase(const UpgradeLine& line, std::span<const std::string_view> common,
                                     std::string_view what) {
  if (line.pickBase) return false;
  line.pickBase = true;
  const std::optional<Entity> base = drawFrom(
      stationList, kUpgradeStationsFrom, [&](Entity station) { return firstGoodBeside(station, common).has_value(); }, what);
  if (!base) {
    plot4reminder.reset();
    handOverToAmbush();
    return false;
  }
  line.base = *base;
  return true;
}

bool RavidavuRedodi::pickUpgradeGood(const UpgradeLine& line, std::string_view what) {
  if (line.pickGoodBase) return false;
  line.pickGoodBase = true;
  std::string good;
  const std::optional<Entity> source = drawFrom(
      stationList, kUpgradeStationsFrom,
      [&](Entity station) {
        if (station == line.base) return false;
        const std::optional<std::string> found = firstGoodBeside(station, kTradeGoods, line.base);
        if (found) good = *found;
        return found.has_value();
      },
      what);
  if (!source) {
    plot4reminder.reset();
    handOverToAmbush();
    return false;
  }
  line.good = good;
  line.goodBase = *source;
  line.reveal = 0;
  line.available = true;
  return true;
}

void RavidavuRedodi::rotateUpgradeStart(double) {
  plot4name = "rotateUpgradeStart";
  infoPromised = true;
  homeStationRotationEnabled = false;
  rotateUpgradeAvailable = false;
  plot4reminder = format(_("upgradeOrders-comms", "Upgrade %s to rotate"), homeStation.getCallSign());
  if (pickUpgradeBase(rotateLine(), kStaples, "the rotation upgrade")) plot4 = &RavidavuRedodi::pickRotateGood;
}

void RavidavuRedodi::pickRotateGood(double) {
  plot4name = "pickRotateGood";
  if (pickUpgradeGood(rotateLine(), "the rotation upgrade's good")) handOverToAmbush();
}

void RavidavuRedodi::beamTimeUpgradeStart(double) {
  plot4name = "beamTimeUpgradeStart";
  infoPromised = true;
  beamTimeUpgradeAvailable = false;
  plot4reminder = _("upgradeOrders-comms", "Get beam cycle time upgrade");
  if (pickUpgradeBase(beamTimeLine(), kTradeGoods, "the beam cycle time upgrade")) {
    plot4 = &RavidavuRedodi::pickBeamTimeGood;
  }
}

void RavidavuRedodi::pickBeamTimeGood(double) {
  plot4name = "pickBeamTimeGood";
  if (pickUpgradeGood(beamTimeLine(), "the beam cycle time upgrade's good")) plot4 = &RavidavuRedodi::cleanUpBeamTimers;
}

void RavidavuRedodi::hullUpgradeStart(double) {
  plot4name = "hullUpgradeStart";
  infoPromised = true;
  hullUpgradeAvailable = false;
  plot4reminder = _("upgradeOrders-comms", "Get hull upgrade");
  if (pickUpgradeBase(hullLine(), kTradeGoods, "the hull upgrade")) plot4 = &RavidavuRedodi::pickHullGood;
}

void RavidavuRedodi::pickHullGood(double) {
  plot4name = "pickHullGood";
  if (pickUpgradeGood(hullLine(), "the hull upgrade's good")) plot4 = &RavidavuRedodi::cleanUpHullers;
}

void RavidavuRedodi::finishShipUpgradeLine(bool PlayerFields::*upgraded) {
  for (const Entity p : getActivePlayerShips()) {
    if (p.isValid() && !(fieldsOf(p).*upgraded)) return;
  }
  plot4reminder.reset();
  rewardNearTarget();
  handOverToAmbush();
}

void RavidavuRedodi::cleanUpBeamTimers(double) {
  plot4name = "cleanUpBeamTimers";
  finishShipUpgradeLine(&PlayerFields::beamTimeUpgrade);
}

void RavidavuRedodi::cleanUpHullers(double) {
  plot4name = "cleanUpHullers";
  finishShipUpgradeLine(&PlayerFields::hullUpgrade);
}

}  // namespace tarnholm
