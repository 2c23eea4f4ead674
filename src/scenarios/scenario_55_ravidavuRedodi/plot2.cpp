// Plot 2 up to the carrier line: the easy delivery that opens once the first pursuit fleet is
// gone, then the maneuver upgrade or the scout's intelligence that the delivery's reward opens.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kReward = 20;
constexpr double kEasyDeliveryWait = 15;
constexpr double kCarrierLineWait = 300;
// Places in the station list (counted from 0): the home station first, then the other Diver
// Uvud stations, the independent ones from the thirteenth on.
constexpr std::size_t kFirstOtherStation = 1;
constexpr std::size_t kFirstContactStation = 3;
constexpr std::size_t kLastContactStation = 11;
constexpr std::size_t kFirstIndependent = 12;
constexpr std::size_t kLastContactIndependent = 29;
// A draw that must land on a station still there gets this many tries.
constexpr int kDrawTries = 1000;

const CommsData* recordOf(Entity station) { return station.isValid() ? station.get<CommsData>() : nullptr; }

bool heldBy(const CommsData* record, const std::string& good) { return record && record->goods.contains(good); }

bool isStaple(const std::string& good) { return good == "food" || good == "medicine"; }

}  // namespace

void RavidavuRedodi::rewardHunters(double points) {
  if (const std::optional<Entity> p = closestPlayerTo(*this, targetEnemyStation)) p->addReputationPoints(points);
}

std::size_t RavidavuRedodi::standingBetween(std::size_t first, std::size_t last) const {
  std::size_t standing = 0;
  for (std::size_t i = first; i <= last && i < stationList.size(); ++i) standing += stationList[i].isValid() ? 1U : 0U;
  return standing;
}

Entity RavidavuRedodi::drawStanding(std::size_t first, std::size_t last) {
  for (int tries = 0; tries < kDrawTries; ++tries) {
    const auto place = static_cast<std::size_t>(irandom(static_cast<int>(first), static_cast<int>(last)));
    if (place < stationList.size() && stationList[place].isValid()) return stationList[place];
  }
  print(format("No station drawn between places %d and %d of the station list; the first standing is taken",
               first + 1, last + 1));
  for (std::size_t i = first; i <= last && i < stationList.size(); ++i) {
    if (stationList[i].isValid()) return stationList[i];
  }
  return {};
}

void RavidavuRedodi::destroyef2(double) {
  plot2name = "destroyef2";
  if (ef2 && countValid(*ef2) > 0) return;
  easyDeliveryTimer = kEasyDeliveryWait;
  homeDelivery = true;
  rewardHunters(kReward);
  plot2 = &RavidavuRedodi::easyDelivery;
}

void RavidavuRedodi::easyDelivery(double delta) {
  plot2name = "easyDelivery";
  easyDeliveryTimer -= delta;
  if (easyDeliveryTimer >= 0 || easyDeliveryMsg) return;
  const CommsData* home = recordOf(homeStation);
  for (std::size_t i = kFirstOtherStation; i < stationList.size() && !easyDeliverGood; ++i) {
    const CommsData* record = recordOf(stationList[i]);
    if (!record) continue;
    for (const auto& [good, stock] : record->goods) {
      if (isStaple(good) || good == "luxury" || heldBy(home, good)) continue;
      easyDeliverGood = good;
      easyStation = stationList[i];
      break;
    }
  }
  if (!easyDeliverGood) {
    plot2 = nullptr;
    plot2reminder.reset();
    return;
  }
  const std::string home_name = homeStation.getCallSign();
  if (const std::optional<Entity> p = closestPlayerTo(*this, homeStation)) {
    p->addToShipLog(format(_("intelligenceOrdersAudio-shipLog", "[%s] We need some goods of type %s. Can you help? I hear %s has some"),
                           home_name, *easyDeliverGood, easyStation.getCallSign()),
                    "85,107,47");
  }
  plot2reminder = format(_("intelligenceOrders-comms", "Bring %s to %s. Possible source: %s"), *easyDeliverGood, home_name,
                         easyStation.getCallSign());
  playSoundFile("audio/scenario/55/sa_55_Manager1.ogg");
  easyDeliveryMsg = true;
}

void RavidavuRedodi::spinUpgradeStart(double) {
  plot2name = "spinUpgradeStart";
  infoPromised = true;
  spinUpgradeAvailable = false;
  plot2reminder = _("upgradeOrders-comms", "Get ship maneuver upgrade");
  if (pickSpinBase) return;
  for (std::size_t i = kFirstIndependent; i < stationList.size(); ++i) {
    const CommsData* record = recordOf(stationList[i]);
    if (record && std::ranges::any_of(record->goods, [](const auto& good) { return !isStaple(good.first); })) {
      spinBase = stationList[i];
    }
  }
  if (diagnostic && !stationList.empty()) {
    if (const std::optional<Entity> p = closestPlayerTo(*this, homeStation)) {
      p->addToShipLog(format("Final choice: %s previous: %s", spinBase.getCallSign(), stationList.back().getCallSign()), "Blue");
    }
  }
  pickSpinBase = true;
  plot2 = &RavidavuRedodi::pickSpinGood;
}

void RavidavuRedodi::pickSpinGood(double) {
  plot2name = "pickSpinGood";
  if (!pickSpinGoodBase) {
    const CommsData* base = recordOf(spinBase);
    for (std::size_t i = kFirstIndependent; i < stationList.size(); ++i) {
      const CommsData* record = recordOf(stationList[i]);
      if (!record) continue;
      const auto offered = std::ranges::find_if(
          record->goods, [&](const auto& good) { return !isStaple(good.first) && !heldBy(base, good.first); });
      if (offered == record->goods.end()) continue;
      spinGood = offered->first;
      spinGoodBase = stationList[i];
    }
    if (diagnostic) {
      if (const std::optional<Entity> p = closestPlayerTo(*this, homeStation)) {
        p->addToShipLog(format("spin base: %s spin good base: %s spin good: %s", spinBase.getCallSign(),
                               spinGoodBase.getCallSign(), spinGood),
                        "Blue");
      }
    }
  }
  pickSpinGoodBase = true;
  // Without a station to do the upgrade or a good to do it with, nothing can be bought: the line
  // goes on as the intelligence branch does, without the offer and without a reward.
  if (!spinBase.isValid() || spinGood.empty()) {
    plot2reminder.reset();
    warpJamLineTimer = kCarrierLineWait;
    plot2 = &RavidavuRedodi::warpJamLineStart;
    return;
  }
  spinReveal = 0;
  spinUpgradeAvailable = true;
  plot2 = &RavidavuRedodi::cleanupSpinners;
}

void RavidavuRedodi::cleanupSpinners(double) {
  plot2name = "cleanupSpinners";
  for (const Entity p : getActivePlayerShips()) {
    if (p.isValid() && !fieldsOf(p).spinUpgrade) return;
  }
  plot2reminder.reset();
  warpJamLineTimer = kCarrierLineWait;
  rewardHunters(kReward);
  plot2 = &RavidavuRedodi::warpJamLineStart;
}

void RavidavuRedodi::enemyBaseInfoStart(double) {
  plot2name = "enemyBaseInfoStart";
  baseIntelligenceAvailable = true;
  infoPromised = true;
  baseInt1Visit = false;
  baseInt1 = Entity();
  baseInt2 = Entity();
  if (standingBetween(kFirstContactStation, kLastContactStation) > 0) {
    baseInt1 = drawStanding(kFirstContactStation, kLastContactStation);
    if (standingBetween(kFirstIndependent, kLastContactIndependent) >= 2) {
      baseInt2 = drawStanding(kFirstIndependent, kLastContactIndependent);
    }
  }
  plot2reminder.reset();
  warpJamLineTimer = kCarrierLineWait;
  plot2 = &RavidavuRedodi::warpJamLineStart;
}

}  // namespace tarnholm
