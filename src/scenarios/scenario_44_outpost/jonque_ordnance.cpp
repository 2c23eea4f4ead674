// The service jonque's missiles: a finite stock, sold for reputation within 5 U of the ship. A
// full top-up when reputation and stock allow, else one, as many as the points pay for, or all
// the jonque has left. Needs and capacities are those of the moment the service page was built.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAmmo = "ammo-comms";
constexpr std::string_view kTooFar = "You need to stay close if you want me to restock your ordnance";
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

int& jonqueStock(Entity jonque, std::string_view type) {
  return jonque.getOrCreate<CommsData>()->weapon_inventory[std::string(type)];
}

int inStock(Entity jonque, std::string_view type) {
  const CommsData* record = jonque.get<CommsData>();
  if (!record) return 0;
  const auto found = record->weapon_inventory.find(type);
  return found == record->weapon_inventory.end() ? 0 : found->second;
}

}  // namespace

bool OutpostDefence::jonqueOrdnanceOffered(Entity comms_source, Entity comms_target) {
  int total = 0;
  for (const std::string_view type : kMissileTypes) total += inStock(comms_target, type);
  if (total <= 0) return false;
  std::vector<MissileNeed> needs;
  bool offer = false;
  for (const std::string_view type : kMissileTypes) {
    const int capacity = comms_source.getWeaponStorageMax(type);
    const int stock = comms_source.getWeaponStorage(type);
    if (capacity <= 0 || stock >= capacity) continue;
    needs.push_back({type, capacity, capacity - stock});
    offer = offer || inStock(comms_target, type) > 0;
  }
  if (!offer) return false;
  addCommsReply(_(kAmmo, "Restock ordnance"), [this, needs](Entity source, Entity target) {
    setCommsMessage(_(kAmmo, "What kind of ordnance?"));
    for (const MissileNeed& need : needs) {
      if (inStock(target, need.type) < 1) continue;
      addCommsReply(format(_(kAmmo, "%s (%i reputation each)"), need.type, getWeaponCost(source, target, need.type)),
                    [this, need](Entity ship, Entity jonque) { jonqueMissileChoice(ship, jonque, need); });
    }
    backToJonque();
  });
  return true;
}

void OutpostDefence::jonqueMissileChoice(Entity comms_source, Entity comms_target, MissileNeed need) {
  if (!jonqueNear(comms_source, comms_target, kTooFar)) {
    backToJonque();
    return;
  }
  const int price = getWeaponCost(comms_source, comms_target, need.type);
  const double reputation = comms_source.getReputationPoints().value_or(0);
  const int whole = static_cast<int>(std::floor(reputation));
  const int stock = inStock(comms_target, need.type);
  if (stock >= need.need) {
    if (comms_source.takeReputationPoints(static_cast<double>(price) * need.need)) {
      comms_source.setWeaponStorage(need.type, need.capacity);
      jonqueStock(comms_target, need.type) -= need.need;
      setCommsMessage(format(_(kAmmo, "Restocked your %s type ordnance"), need.type));
    } else if (reputation > price) {
      setCommsMessage(format(_("needRep-comms", "You don't have enough reputation to fully replenish your %s type "
                                                "ordnance. You need %i and you only have %i. How would you like to "
                                                "proceed?"),
                             need.type, price * need.need, whole));
      jonquePartialOffers(comms_source, price, need.type, true);
    } else {
      insufficientReputation();
    }
  } else {
    setCommsMessage(format(_(kAmmo, "I don't have enough %s type ordnance to fully restock you. How would you like "
                                    "to proceed?"),
                           need.type));
    addCommsReply(_(kAmmo, "We'll take all you've got"), [this, price, type = need.type](Entity ship, Entity jonque) {
      const int all = inStock(jonque, type);
      if (all > 0 && ship.takeReputationPoints(static_cast<double>(price) * all)) {
        ship.setWeaponStorage(type, ship.getWeaponStorage(type) + all);
        jonqueStock(jonque, type) = 0;
        setCommsMessage(all > 1 ? format(_(kAmmo, "%i %ss provided"), all, type)
                                : format(_(kAmmo, "One %s provided"), type));
        return;
      }
      const int points = static_cast<int>(std::floor(ship.getReputationPoints().value_or(0)));
      setCommsMessage(format(_("needRep-comms", "You don't have enough reputation to get all of our %s type "
                                                "ordnance. You need %i and you only have %i. How would you like to "
                                                "proceed?"),
                             type, price * all, points));
      jonquePartialOffers(ship, price, type, true);
    });
    jonquePartialOffers(comms_source, price, need.type, false);
  }
  backToJonque();
}

void OutpostDefence::jonquePartialOffers(Entity comms_source, int price, std::string_view type, bool as_many) {
  const auto sell = [this, price, type](int count) {
    return [this, price, type, count](Entity ship, Entity jonque) {
      if (jonqueNear(ship, jonque, kTooFar)) {
        if (inStock(jonque, type) >= count && ship.takeReputationPoints(static_cast<double>(price) * count)) {
          ship.setWeaponStorage(type, ship.getWeaponStorage(type) + count);
          jonqueStock(jonque, type) -= count;
          setCommsMessage(count > 1 ? format(_(kAmmo, "%i %ss provided"), count, type)
                                    : format(_(kAmmo, "One %s provided"), type));
        } else {
          insufficientReputation();
        }
      }
      backToJonque();
    };
  };
  addCommsReply(format(_(kAmmo, "Get one (%i reputation)"), price), sell(1));
  const double reputation = comms_source.getReputationPoints().value_or(0);
  if (as_many && price > 0 && reputation > 2.0 * price) {
    const int affordable = static_cast<int>(std::floor(reputation / price));
    addCommsReply(format(_(kAmmo, "Get %i (%i reputation)"), affordable, affordable * price), sell(affordable));
  }
}

}  // namespace tarnholm
