// The race's station dialogue: the way in, the station's terms, and the docked menu with its
// ordnance, orders, upgrade answer and cartography office.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr double kDistractedRange = 20000;
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};
constexpr std::string_view kClerks[] = {
    "The clerk behind the desk looks up briefly at you then goes back to filing her nails.",
    "The clerk behind the desk examines you then returns to grooming her tentacles.",
    "The clerk behind the desk glances at you then returns to preening her feathers.",
};

template <class Map, class V>
V entryOf(const Map& map, std::string_view key, V fallback) {
  const auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void CorvathRace::addBack() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
}

void CorvathRace::commsStation(Entity comms_source, Entity comms_target) {
  CommsData* record = comms_target.getOrCreate<CommsData>();
  if (!record || !comms_source.isValid()) return;
  mergeTables(*record, fixedStationTerms());
  enterStation(*this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
               [&] { handleUndockedState(comms_source, comms_target); });
}

bool CorvathRace::isAllowedTo(Entity comms_source, Entity comms_target, std::optional<std::string_view> state) const {
  return allowedTo(comms_source, comms_target, state);
}

std::string CorvathRace::getFriendStatus(Entity comms_source, Entity comms_target) const {
  return friendStatus(comms_source, comms_target);
}

int CorvathRace::getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon) {
  return weaponCost(*comms_target.getOrCreate<CommsData>(), comms_source, comms_target, weapon);
}

std::string CorvathRace::upgradeAnswer(Entity comms_target) {
  for (const UpgradeOffer& offer : station_upgrade_list) {
    if (offer.station == comms_target) return offer.desc;
  }
  return _("upgrade-comms", "We don't upgrade spaceships");
}

std::string CorvathRace::ordersText(Entity comms_source) {
  std::string text = primaryOrders;
  if (raceStartDelay > 0) {
    text += format(_("orders-comms", "\n%i Seconds remain until start of race"), static_cast<int>(std::floor(raceStartDelay)));
  } else if (const auto* fields = comms_source.get<PlayerFields>(); fields && fields->goal) {
    text += format(_("orders-comms", "\nImmediate goal: race waypoint %i"), *fields->goal);
  }
  return text;
}

void CorvathRace::handleDockedState(Entity comms_source, Entity comms_target) {
  std::string text = comms_source.isFriendly(comms_target)
                         ? _("station-comms", "Good day, officer!\nWhat can we do for you today?\n")
                         : _("station-comms", "Welcome to our lovely station.\n");
  if (comms_target.areEnemiesInRange(kDistractedRange)) {
    text += _("station-comms", "Forgive us if we seem a little distracted. We are carefully monitoring the enemies nearby.");
  }
  setCommsMessage(text);
  int capacity = 0;
  for (const std::string_view type : kMissileTypes) capacity += comms_source.getWeaponStorageMax(type);
  if (capacity > 0) {
    addCommsReply(_("ammo-comms", "I need ordnance restocked"), [this](Entity source, Entity target) {
      setCommsMessage(_("ammo-comms", "What type of ordnance?"));
      for (const std::string_view type : kMissileTypes) {
        if (source.getWeaponStorageMax(type) <= 0) continue;
        addCommsReply(format(_("ammo-comms", "%s (%d rep each)"), type, getWeaponCost(source, target, type)),
                      [this, type](Entity s, Entity t) { handleWeaponRestock(s, t, type); });
      }
    });
  }
  if (comms_source.isFriendly(comms_target)) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity source, Entity) {
      setCommsMessage(ordersText(source));
      addBack();
    });
  }
  addCommsReply(_("upgrade-comms", "Do you upgrade spaceships?"), [this](Entity, Entity target) {
    setCommsMessage(upgradeAnswer(target));
    addBack();
  });
  addCommsReply(_("cartographyOffice-comms", "Visit cartography office"),
                [this](Entity source, Entity target) { cartographyOffice(source, target); });
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const bool in_stock = std::any_of(record.goods.begin(), record.goods.end(),
                                    [](const auto& good) { return good.second.quantity > 0; });
  if (in_stock) {
    addCommsReply(_("trade-comms", "Buy, sell, trade"), [this](Entity source, Entity target) { goodsTrade(source, target); });
  }
  upgradeExchanges(comms_source, comms_target);
}

void CorvathRace::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!mayRestock(*this, comms_source, comms_target, weapon)) return;
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  restockOrdnance(*this, comms_source, weapon,
                  {.price = getWeaponCost(comms_source, comms_target, weapon),
                   .refill = entryOf(record.max_weapon_refill_amount, getFriendStatus(comms_source, comms_target), 0.0),
                   .back = [this] { addBack(); }});
}

void CorvathRace::cartographyOffice(Entity comms_source, Entity comms_target) {
  auto* clerk = comms_target.getOrCreate<CartographerFields>();
  if (clerk->cartographer_description.empty()) {
    clerk->cartographer_description = _("cartographyOffice-comms", pickFrom(*this, kClerks));
  }
  std::string list;
  if (comms_target.isFriendly(comms_source)) {
    list = _("cartographyOffice-comms",
             "Without looking at you, the clerk tells you that the cartographers are out of the office for the race. "
             "They left this list of stations that provide upgrades for any racer that dropped by:");
    for (const UpgradeOffer& offer : station_upgrade_list) {
      if (!offer.station.isValid()) continue;
      list = format(_("cartographyOffice-comms", "%s\nSector:%s Station:%s Upgrade:%s"), list,
                    offer.station.getSectorName(), offer.station.getCallSign(), offer.upgrade);
    }
  } else {
    list = _("cartographyOffice-comms",
             "Without looking at you, the clerk tells you that the cartographers are out of the office for the race. "
             "They left this list of neutral station locations in the area and what goods they might sell for any "
             "racer that dropped by:");
    for (const Entity station : stationList) {
      if (!station.isValid() || station.isFriendly(comms_source) || station.isEnemy(comms_source)) continue;
      list = format("%s\n%s %s", list, station.getSectorName(), station.getCallSign());
      const auto* record = station.get<CommsData>();
      std::string goods;
      if (record) {
        for (const auto& [good, stock] : record->goods) {
          if (stock.quantity > 0) goods += (goods.empty() ? ": " : ", ") + good;
        }
      }
      list += goods.empty() ? std::string(": none") : goods;
    }
  }
  setCommsMessage(format("%s %s", clerk->cartographer_description, list));
  addBack();
}

}  // namespace tarnholm
