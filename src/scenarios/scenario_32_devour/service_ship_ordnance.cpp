// Missiles from a service ship's own stock: a full restock when stock and reputation allow, else
// all it has, one missile, or as many as the reputation pays for.
#include "host/format.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAmmo = "ammo-comms";
constexpr std::string_view kNeedRep = "needRep-comms";
constexpr std::string_view kStayClose = "You need to stay close if you want me to restock your ordnance";

int stockOf(Entity service_ship, std::string_view type) {
  const auto* stock = service_ship.get<devour::ServiceStock>();
  if (!stock) return 0;
  return devour::entryOf(stock->weapon_inventory, type);
}

void takeFromStock(Entity service_ship, std::string_view type, int count) {
  if (auto* stock = service_ship.get<devour::ServiceStock>()) stock->weapon_inventory[std::string(type)] -= count;
}

// The largest count of missiles at `price` each that the points pay for.
int affordable(double points, int price) {
  int count = 0;
  for (double total = price; price > 0 && total <= points; total += price) ++count;
  return count;
}

}  // namespace

bool RizuriRorurido::ordnanceOffer(Entity ship, Entity target) {
  int carried = 0;
  for (const std::string_view type : devour::kMissileOrder) carried += stockOf(target, type);
  std::vector<std::string_view> wanted;
  for (const std::string_view type : devour::kMissileOrder) {
    const int capacity = ship.getWeaponStorageMax(type);
    if (capacity > 0 && ship.getWeaponStorage(type) < capacity && stockOf(target, type) > 0) wanted.push_back(type);
  }
  if (carried <= 0 || wanted.empty()) return false;
  addCommsReply(_(kAmmo, "Restock ordnance"), [this, wanted](Entity s, Entity t) {
    setCommsMessage(_(kAmmo, "What kind of ordnance?"));
    for (const std::string_view type : wanted) {
      const int need = s.getWeaponStorageMax(type) - s.getWeaponStorage(type);
      addCommsReply(format(_(kAmmo, "%s (%i reputation each)"), type, getWeaponCost(s, t, type)),
                    [this, type, need](Entity ship_, Entity target_) { ordnanceType(ship_, target_, type, need); });
    }
    addBackReply(&RizuriRorurido::commsServiceJonque);
  });
  return true;
}

void RizuriRorurido::ordnanceType(Entity ship, Entity target, std::string_view type, int need) {
  if (!inServiceRange(ship, target)) {
    setCommsMessage(_(kAmmo, kStayClose));
    addBackReply(&RizuriRorurido::commsServiceJonque);
    return;
  }
  const int price = getWeaponCost(ship, target, type);
  const int stock = stockOf(target, type);
  if (stock < need) {
    setCommsMessage(format(_(kAmmo, "I don't have enough %s type ordnance to fully restock you. How would you like to "
                                    "proceed?"),
                           type));
    addCommsReply(_(kAmmo, "We'll take all you've got"), [this, type](Entity s, Entity t) { serviceTakeAll(s, t, type); });
    addCommsReply(format(_(kAmmo, "Get one (%i reputation)"), price),
                  [this, type, price](Entity s, Entity t) { serviceGetSome(s, t, type, 1, price); });
    addBackReply(&RizuriRorurido::commsServiceJonque);
    return;
  }
  if (ship.takeReputationPoints(need * price)) {
    ship.setWeaponStorage(type, ship.getWeaponStorageMax(type));
    takeFromStock(target, type, need);
    setCommsMessage(format(_(kAmmo, "Restocked your %s type ordnance"), type));
  } else if (ship.getReputationPoints().value_or(0) > price) {
    setCommsMessage(format(_(kNeedRep, "You don't have enough reputation to fully replenish your %s type ordnance. You "
                                       "need %i and you only have %i. How would you like to proceed?"),
                           type, need * price, ship.getReputationPoints().value_or(0)));
    offerPartialOrdnance(ship, type, price);
  } else {
    setCommsMessage(_(kNeedRep, "Insufficient reputation"));
  }
  addBackReply(&RizuriRorurido::commsServiceJonque);
}

void RizuriRorurido::serviceTakeAll(Entity ship, Entity target, std::string_view type) {
  const int price = getWeaponCost(ship, target, type);
  const int stock = stockOf(target, type);
  if (!ship.takeReputationPoints(stock * price)) {
    setCommsMessage(format(_(kNeedRep, "You don't have enough reputation to get all of our %s type ordnance. You need "
                                       "%i and you only have %i. How would you like to proceed?"),
                           type, stock * price, ship.getReputationPoints().value_or(0)));
    offerPartialOrdnance(ship, type, price);
    return;
  }
  ship.setWeaponStorage(type, ship.getWeaponStorage(type) + stock);
  takeFromStock(target, type, stock);
  setCommsMessage(stock > 1 ? format(_(kAmmo, "%i %ss provided"), stock, type)
                            : format(_(kAmmo, "One %s provided"), type));
}

void RizuriRorurido::offerPartialOrdnance(Entity ship, std::string_view type, int price) {
  addCommsReply(format(_(kAmmo, "Get one (%i reputation)"), price),
                [this, type, price](Entity s, Entity t) { serviceGetSome(s, t, type, 1, price); });
  const double points = ship.getReputationPoints().value_or(0);
  if (points <= 2 * price) return;
  const int count = affordable(points, price);
  addCommsReply(format(_(kAmmo, "Get %i (%i reputation)"), count, count * price),
                [this, type, count, price](Entity s, Entity t) { serviceGetSome(s, t, type, count, price); });
}

void RizuriRorurido::serviceGetSome(Entity ship, Entity target, std::string_view type, int count, int price) {
  if (!inServiceRange(ship, target)) {
    setCommsMessage(_(kAmmo, kStayClose));
  } else if (ship.takeReputationPoints(count * price)) {
    ship.setWeaponStorage(type, ship.getWeaponStorage(type) + count);
    takeFromStock(target, type, count);
    setCommsMessage(count > 1 ? format(_(kAmmo, "%i %ss provided"), count, type)
                              : format(_(kAmmo, "One %s provided"), type));
  } else {
    setCommsMessage(_(kNeedRep, "Insufficient reputation"));
  }
  addBackReply(&RizuriRorurido::commsServiceJonque);
}

}  // namespace tarnholm
