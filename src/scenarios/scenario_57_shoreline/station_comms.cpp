// The stations' dialogue: the hail with its merged terms, the docked menu with the restock, the
// orders, the station's story and the market.
#include <cmath>
#include <utility>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

using shoreline::PlayerFields;

namespace {

constexpr double kEnemiesNearReach = 20000;

}  // namespace

bool Shoreline::stocksWeapon(const CommsData& terms, std::string_view type) {
  const auto it = terms.weapon_available.find(type);
  return it != terms.weapon_available.end() && it->second;
}

void Shoreline::addBackToStation() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
}

void Shoreline::commsStation(Entity comms_source, Entity comms_target) {
  if (!comms_source.isValid() || !comms_target.isValid()) return;
  mergeTables(record(comms_target), fixedStationTerms());
  setPlayers();
  enterStation(
      *this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
      [&] { handleUndockedState(comms_source, comms_target); });
}

bool Shoreline::isAllowedTo(Entity comms_source, Entity comms_target, std::optional<std::string_view> state) const {
  return allowedTo(comms_source, comms_target, state);
}

std::string Shoreline::getFriendStatus(Entity comms_source, Entity comms_target) const {
  return friendStatus(comms_source, comms_target);
}

int Shoreline::getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon) const {
  return weaponCost(record(comms_target), comms_source, comms_target, weapon);
}

int Shoreline::getServiceCost(Entity comms_target, std::string_view service) const {
  return serviceCost(record(comms_target), service);
}

void Shoreline::handleDockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(dockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  const CommsData& terms = record(comms_target);
  int capacity = 0;
  bool restockable = false;
  for (const std::string& type : missile_types) {
    const int max = comms_source.getWeaponStorageMax(type);
    capacity += max;
    restockable = restockable || (max > 0 && stocksWeapon(terms, type));
  }
  if (capacity > 0 && restockable) {
    addCommsReply(_("ammo-comms", "I need ordnance restocked"),
                  [this](Entity source, Entity target) { ordnancePage(source, target); });
  }
  if (friendly) addCommsReply(_("orders-comms", "What are my current orders?"), [this] { ordersPage(); });
  if (stationFieldsOf(comms_target).public_relations) {
    addCommsReply(_("station-comms", "Tell me more about your station"),
                  [this](Entity, Entity target) { stationInformationPage(target); });
  }
  if (!terms.goods.empty()) {
    addCommsReply(_("trade-comms", "Buy, sell, trade"),
                  [this](Entity source, Entity target) { stationMarketPage(*this, source, target, marketDef([this] { addBackToStation(); })); });
    if (fieldsOf(comms_source).cargo.value_or(0) < 1) {
      addCommsReply(_("trade-comms", "Jettison cargo"),
                    [this](Entity source, Entity) { jettisonCargoPage(*this, source, marketDef([this] { addBackToStation(); })); });
    }
    addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"), [this] {
      setCommsMessage(_("explainGoods-comms",
                        "Goods and components are had from stations, from freighters and now and then from other "
                        "finds. Each goes by one word, such as dilithium, optic or warp. Some missions ask for "
                        "particular goods. Ships differ in how much cargo they can carry. Goods are bought with "
                        "reputation or traded for other goods, most often for food, medicine or luxury."));
      addBackToStation();
    });
  }
  researchOffers(comms_source, comms_target);
  if (comms_target == stationVaiken) vaikenUpgrades();
}

void Shoreline::ordnancePage(Entity comms_source, Entity comms_target) {
  setCommsMessage(_("ammo-comms", "What type of ordnance?"));
  for (const std::string& type : missile_types) {
    if (comms_source.getWeaponStorageMax(type) <= 0) continue;
    addCommsReply(format(_("ammo-comms", "%s (%d rep each)"), type, getWeaponCost(comms_source, comms_target, type)),
                  [this, type](Entity source, Entity target) { handleWeaponRestock(source, target, type); });
  }
}

void Shoreline::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!comms_source.isValid() || !comms_target.isValid()) return;
  if (!mayRestock(*this, comms_source, comms_target, weapon)) return;
  const CommsData& terms = record(comms_target);
  const auto refill = terms.max_weapon_refill_amount.find(getFriendStatus(comms_source, comms_target));
  restockOrdnance(*this, comms_source, weapon,
                  {.price = getWeaponCost(comms_source, comms_target, weapon),
                   .refill = refill == terms.max_weapon_refill_amount.end() ? 0 : refill->second,
                   .back = [this] { addBackToStation(); },
                   .one_when_short = true});
}

void Shoreline::ordersPage() {
  std::string text = primaryOrders + secondaryOrders + optionalOrders;
  if (playWithTimeLimit) {
    text += format(_("orders-comms", "\n   %i Minutes remain in game"), static_cast<int>(std::floor(gameTimeLimit / 60)));
  }
  setCommsMessage(text);
  addBackToStation();
}

void Shoreline::stationInformationPage(Entity comms_target) {
  setCommsMessage(_("station-comms", "What would you like to know?"));
  addCommsReply(_("station-comms", "General information"), [this](Entity, Entity target) {
    setCommsMessage(record(target).general_information.value_or(""));
    addBackToStation();
  });
  if (record(comms_target).history) {
    addCommsReply(_("station-comms", "Station history"), [this](Entity, Entity target) {
      setCommsMessage(record(target).history.value_or(""));
      addBackToStation();
    });
  }
}

StationMarketDef Shoreline::marketDef(std::function<void()> back) {
  return {.hold = [](Entity ship) {
            PlayerFields& fields = fieldsOf(ship);
            if (!fields.goods) fields.goods.emplace();
            if (!fields.cargo) fields.cargo = 0;
            return MarketHold{*fields.goods, *fields.cargo};
          },
          .back = std::move(back)};
}

}  // namespace tarnholm
