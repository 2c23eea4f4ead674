// The services of a service jonque: free repairs of lost ship systems, and for reputation hull
// repairs, missiles from its own stock, scan probes and a quick battery charge.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kShip = "ship-comms";
constexpr double kServiceRange = 5000;
constexpr int kProbePrice = 5;
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

constexpr Phrasing kServiceLabel[] = {
    {"Service options"}, {"Service choices"}, {"Service selections"}, {"Service possibilities"}};

// In the too-far texts the hailing ship's call sign, then the jonque's.
constexpr Phrasing kRepairTooFar[] = {
    {"You need to stay close if you want me to fix your ship."},
    {"Stay close if you want your ship repaired."},
    {"%s must be within 5 units of %s for repairs to be completed."},
    {"%s must be within 5 units for repairs to be completed.", {1}},
};
constexpr Phrasing kMissilesTooFar[] = {
    {"You need to stay close if you want me to replenish your ship's ordnance."},
    {"Stay close if you want your ship ordnance restocked."},
    {"%s must be within 5 units of %s for restocking to be completed."},
    {"%s must be within 5 units for resupply to be completed.", {1}},
};
constexpr Phrasing kProbesTooFar[] = {
    {"You need to stay close if you want me to replenish your ship's probes."},
    {"Stay close if you want your ship probe supply restocked."},
    {"%s must be within 5 units of %s for probe restocking to be completed."},
    {"%s must be within 5 units for probe resupply to be completed.", {1}},
};
constexpr Phrasing kBatteryTooFar[] = {
    {"You need to stay close if you want me to charge your ship's batteries."},
    {"Stay close if you want your ship batteries recharged."},
    {"%s must be within 5 units of %s for battery charging to be completed."},
    {"%s must be within 5 units for battery charging to be completed.", {1}},
};

// The hailing ship's call sign.
constexpr Phrasing kSystemRepairLabel[] = {
    {"Repair ship system"}, {"Fix ship system"}, {"Fix system on %s"}, {"Repair system on %s"}};
constexpr Phrasing kWhichSystem[] = {
    {"What system would you like repaired?"},
    {"Which system would you like repaired?"},
    {"Which system should we fix?"},
    {"What system needs fixing?"},
};

struct LostSystem {
  bool (Entity::*has)() const;
  Entity (Entity::*give)(bool) const;
  /// Counted as lost only while the ship's design allows it.
  bool needs_capability;
  /// The hailing ship's call sign.
  Phrasing captions[4];
  /// The jonque's call sign, then the hailing ship's.
  Phrasing confirmations[4];
};

const LostSystem kLostSystems[] = {
    {&Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe, false,
     {{"Repair probe launch system"}, {"Fix probe launch system"}, {"Fix %s's probe launch system"},
      {"Repair %s's probe launch system"}},
     {{"Your probe launch system has been repaired."}, {"We fixed your probe launch system."},
      {"%s fixed your probe launch system."}, {"%s fixed the probe launch system on %s."}}},
    {&Entity::getCanHack, &Entity::setCanHack, false,
     {{"Repair hacking system"}, {"Fix hacking system"}, {"Fix %s's hacking system"}, {"Repair %s's hacking system"}},
     {{"Your hacking system has been repaired."}, {"We fixed your hacking system."}, {"%s fixed your hacking system."},
      {"%s fixed the hacking system on %s."}}},
    {&Entity::getCanScan, &Entity::setCanScan, false,
     {{"Repair scanning system"}, {"Fix scanning system"}, {"Fix %s's scanning system"}, {"Repair %s's scanning system"}},
     {{"Your scanning system has been repaired."}, {"We fixed your scanning system."},
      {"%s fixed your scanning system."}, {"%s fixed the scanning system on %s."}}},
    {&Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver, true,
     {{"Repair combat maneuver system"}, {"Fix combat maneuver system"}, {"Fix %s's combat maneuver system"},
      {"Repair %s's combat maneuver system"}},
     {{"Your combat maneuver system has been repaired."}, {"We fixed your combat maneuver system."},
      {"%s fixed your combat maneuver system."}, {"%s fixed the combat maneuver system on %s."}}},
    {&Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct, false,
     {{"Repair self destruct system"}, {"Fix self destruct system"}, {"Fix %s's self destruct system"},
      {"Repair %s's self destruct system"}},
     {{"Your self destruct system has been repaired."}, {"We fixed your self destruct system."},
      {"%s fixed your self destruct system."}, {"%s fixed the self destruct system on %s."}}},
};

// The price, then the hailing ship's call sign.
constexpr Phrasing kFullHullLabel[] = {
    {"Full hull repair (%i reputation)"},
    {"Fully repair hull (%i reputation)"},
    {"Fully repair %s's hull (%i reputation)", {1, 0}},
    {"Spend %i reputation to fully repair hull on %s"},
};
// The percentage, the hailing ship's call sign, the price.
constexpr Phrasing kPartHullLabel[] = {
    {"Add %i%% to hull (%i reputation)", {0, 2}},
    {"Fix %i%% of damage to hull (%i reputation)", {0, 2}},
    {"Repair %i%% of damage to hull (%i reputation)", {0, 2}},
    {"Repair %i%% of damage to %s's hull (%i reputation)"},
};
// The hailing ship's call sign.
constexpr Phrasing kFullHullDone[] = {
    {"All fixed up and ready to go."},
    {"Hull fully repaired."},
    {"Your hull has been fully repaired."},
    {"The hull on %s has been fully repaired"},
};
// The percentage, then the hailing ship's call sign.
constexpr Phrasing kPartHullDone[] = {
    {"Repairs completed as requested"},
    {"Hull repairs completed as requested"},
    {"%i%% of damage to hull fixed as requested"},
    {"Hull repairs made to %s as requested", {1}},
};

constexpr Phrasing kMissileLabel[] = {
    {"Restock ordnance"}, {"Replenish ordnance"}, {"Get more ordnance"}, {"Resupply ordnance"}};
constexpr Phrasing kWhichOrdnance[] = {
    {"What kind of ordnance?"},
    {"What type of ordnance?"},
    {"Ordnance type?"},
    {"What kind of ordnance do you want?"},
};
// The type, then the jonque's call sign.
constexpr Phrasing kRestocked[] = {
    {"Restocked your %s type ordnance."},
    {"Replenished your %s type ordnance."},
    {"Resupplied your %s type ordnance."},
    {"%s restocked your %s type ordnance.", {1, 0}},
};
// The type, the price of the need, the points.
constexpr Phrasing kCannotRestockAll[] = {
    {"You don't have enough reputation to fully replenish your %s type ordnance. You need %i and you only have %i. "
     "How would you like to proceed?"},
    {"You need more reputation in order to fully restock your %s type ordnance. You need %i but you only have %i. "
     "What do you want to do?"},
    {"To fully resupply your %s type ordnance, you need more reputation. You need %i but only have %i. What would "
     "you like to do?"},
    {"I can't fully restock your %s type ordnance because you don't have the reputation. You need %i but you only "
     "have %i. What can we do to resolve this situation?"},
};
// The type.
constexpr Phrasing kShortStock[] = {
    {"I don't have enough %s type ordnance to fully restock you. How would you like to proceed?"},
    {"We're almost out of %s type ordnance, so we don't have enough to fully restock you. What do you want to do?"},
    {"There's not enough %s type ordnance to fully resupply you. What would you like to do?"},
    {"We don't have enough %s type ordnance to fully replenish you. What should we do?"},
};
// The type, then the price of one.
constexpr Phrasing kOneLabel[] = {
    {"Get one (%i reputation)", {1}},
    {"Get just one (%i reputation)", {1}},
    {"Get one %s (%i reputation)"},
    {"Get just one %s (%i reputation)"},
};
// The type, the jonque's call sign, the hailing ship's.
constexpr Phrasing kOneProvided[] = {
    {"One %s provided."},
    {"One %s was provided."},
    {"%s provided one %s.", {1, 0}},
    {"One %s provided to %s.", {0, 2}},
};
// The count, then its price.
constexpr Phrasing kSomeLabel[] = {
    {"Get %i (%i reputation)"}, {"Restock %i (%i reputation)"}, {"Resupply %i (%i reputation)"}, {"Replenish %i (%i reputation)"}};
// The jonque's call sign, the count, the type, the hailing ship's call sign.
constexpr Phrasing kSomeProvided[] = {
    {"%i %ss provided.", {1, 2}},
    {"%i %ss received.", {1, 2}},
    {"%s provided %i %ss."},
    {"%s provided %i %ss to %s."},
};
// The type.
constexpr Phrasing kAllLabel[] = {
    {"We'll take all you've got"},
    {"We'll take everything you've got"},
    {"We'll take whatever you can provide"},
    {"We'll take all the %ss you've got"},
};
// The jonque's call sign, the type, the hailing ship's call sign.
constexpr Phrasing kLastOneProvided[] = {
    {"One %s provided.", {1}},
    {"One %s received.", {1}},
    {"%s provided one %s received."},
    {"%s provided one %s to %s."},
};
// The type, the price of all, the points.
constexpr Phrasing kCannotTakeAll[] = {
    {"You don't have enough reputation to get all of our %s type ordnance. You need %i and you only have %i. How "
     "would you like to proceed?"},
    {"You need more reputation in order to get all of our %s type ordnance. You need %i but you only have %i. What do "
     "you want to do?"},
    {"To get all of our %s type ordnance, you need more reputation. You need %i but only have %i. What would you like "
     "to do?"},
    {"I can't give tou all of our %s type ordnance because you don't have the reputation. You need %i but you only "
     "have %i. What can we do to resolve this situation?"},
};

// The hailing ship's call sign.
constexpr Phrasing kProbeLabel[] = {
    {"Restock scan probes (5 reputation)"},
    {"Resupply scan probes (5 reputation)"},
    {"Replenish scan probes (5 reputation)"},
    {"Restock scan probes for %s (5 reputation)"},
};
// The hailing ship's call sign, then the jonque's.
constexpr Phrasing kProbesDone[] = {
    {"I replenished your probes for you."},
    {"I restocked your probes for you."},
    {"Probes on %s have been restocked."},
    {"%s replenished the probes on %s.", {1, 0}},
};

// The price.
constexpr Phrasing kBatteryLabel[] = {
    {"Quick charge the main batteries (%i reputation)"},
    {"Fast charge the main batteries (%i reputation)"},
    {"Quickly restore full power to the main batteries (%i reputation)"},
    {"Fast full charge to the main batteries (%i reputation)"},
};
// The hailing ship's call sign, then the jonque's.
constexpr Phrasing kBatteryDone[] = {
    {"Your batteries have been charged."},
    {"Your batteries have been fully charged."},
    {"%s's batteries have been charged."},
    {"The batteries on %s were charged by %s."},
};

bool lost(Entity ship, const LostSystem& system, const PlayerShipFields& fields) {
  if (system.needs_capability && !fields.combat_maneuver_capable.value_or(false)) return false;
  return !(ship.*system.has)();
}

}  // namespace

void CommsLibrary::commonServiceOptions() {
  reply(say(kShip, kServiceLabel), [this] { jonqueServicePage(); });
}

bool CommsLibrary::jonqueNear(Phrasings too_far) {
  if (distance(ship(), hailed()) < kServiceRange) return true;
  env_.setCommsMessage(say(kShip, too_far, {ship().getCallSign(), hailed().getCallSign()}));
  return false;
}

int CommsLibrary::jonqueStock(std::string_view type) const {
  const CommsData* record = hailed().get<CommsData>();
  return record ? entryOr(record->weapon_inventory, type, 0) : 0;
}

void CommsLibrary::jonqueServicePage() {
  const Entity ship = this->ship();
  PlayerShipFields& fields = *shipFields();
  if (!fields.combat_maneuver_capable) fields.combat_maneuver_capable = true;
  const std::string ship_name = ship.getCallSign();
  bool offered = false;

  if (std::ranges::any_of(kLostSystems, [&](const LostSystem& s) { return lost(ship, s, fields); })) {
    reply(say(kShip, kSystemRepairLabel, {ship_name}), [this] { jonqueSystemRepairs(); });
    offered = true;
  }

  const double hull = ship.getHull();
  const double hull_max = ship.getHullMax();
  if (hull < hull_max) {
    const double missing = hull_max - hull;
    const double premium = missing > 100 ? 100 : missing > 50 ? 60 : 30;
    const int full_price = static_cast<int>(std::floor(missing + premium));
    reply(say(kShip, kFullHullLabel, {full_price, ship_name}),
          [this, full_price] { jonqueHullRepair(full_price, 0, true, 0); });
    for (const double share : {2.0, 3.0}) {
      const double amount = missing / share;
      const int percent = static_cast<int>(std::floor(amount / hull_max * 100));
      const int price = static_cast<int>(std::floor(amount + premium / share));
      reply(say(kShip, kPartHullLabel, {percent, ship_name, price}),
            [this, price, amount, percent] { jonqueHullRepair(price, amount, false, percent); });
    }
    offered = true;
  }

  int jonque_total = 0;
  for (const std::string_view type : kMissileTypes) jonque_total += jonqueStock(type);
  MissileSnapshot snapshot{};
  bool missiles = false;
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    const std::string_view type = kMissileTypes[i];
    MissileNeed& need = snapshot[i];
    if (jonque_total <= 0) continue;
    need.capacity = ship.getWeaponStorageMax(type);
    need.stock = ship.getWeaponStorage(type);
    need.need = need.stock < need.capacity ? need.capacity - need.stock : 0;
    if (need.capacity > 0 && need.stock < need.capacity && jonqueStock(type) >= 1) missiles = true;
  }
  if (missiles) {
    reply(say(kShip, kMissileLabel), [this, snapshot] { jonqueMissileTypes(snapshot); });
    offered = true;
  }

  if (ship.getScanProbeCount() < ship.getMaxScanProbeCount()) {
    reply(say(kShip, kProbeLabel, {ship_name}), [this] { jonqueProbes(); });
    offered = true;
  }

  if (ship.getEnergyLevel() < ship.getEnergyLevelMax() / 2) {
    CpuShipFields& jonque = *hailed().getOrCreate<CpuShipFields>();
    if (!jonque.power_charge_cost_divisor) jonque.power_charge_cost_divisor = env_.irandom(3, 6);
    const int price = static_cast<int>(
        std::floor((ship.getEnergyLevelMax() - ship.getEnergyLevel()) / *jonque.power_charge_cost_divisor));
    reply(say(kShip, kBatteryLabel, {price}), [this, price] { jonqueBattery(price); });
    offered = true;
  }

  env_.setCommsMessage(offered ? env_._(kShip, "How can I help you get your ship in good running order?")
                               : env_._(kShip, "There's nothing on your ship that I can help you fix. Sorry."));
}

void CommsLibrary::jonqueSystemRepairs() {
  const Entity ship = this->ship();
  const PlayerShipFields& fields = *shipFields();
  env_.setCommsMessage(say(kShip, kWhichSystem));
  for (const LostSystem& system : kLostSystems) {
    if (!lost(ship, system, fields)) continue;
    reply(say(kShip, system.captions, {ship.getCallSign()}), [this, &system] {
      if (jonqueNear(kRepairTooFar)) {
        (this->ship().*system.give)(true);
        env_.setCommsMessage(say(kShip, system.confirmations, {hailed().getCallSign(), this->ship().getCallSign()}));
      }
      jonqueBackReply();
    });
  }
  jonqueBackReply();
}

void CommsLibrary::jonqueHullRepair(int price, double amount, bool full, int percent) {
  if (jonqueNear(kRepairTooFar)) {
    const Entity ship = this->ship();
    if (!pay(price)) {
      env_.setCommsMessage(reputationRefusal());
    } else if (full) {
      ship.setHull(ship.getHullMax());
      env_.setCommsMessage(say(kShip, kFullHullDone, {ship.getCallSign()}));
    } else {
      ship.setHull(ship.getHull() + amount);
      env_.setCommsMessage(say(kShip, kPartHullDone, {percent, ship.getCallSign()}));
    }
  }
  jonqueBackReply();
}

void CommsLibrary::jonqueMissileTypes(const MissileSnapshot& snapshot) {
  env_.setCommsMessage(say(kShip, kWhichOrdnance));
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    const MissileNeed n = snapshot[i];
    const std::string name(kMissileTypes[i]);
    if (n.stock >= n.capacity || jonqueStock(name) < 1) continue;
    reply(formatArgs(env_._(kShip, "%s (%i reputation each)"), {name, getWeaponCost(name)}),
          [this, name, n] { jonqueMissileChoice(name, n); });
  }
  jonqueBackReply();
}

void CommsLibrary::jonqueMissileChoice(const std::string& type, MissileNeed need) {
  if (!jonqueNear(kMissilesTooFar)) {
    jonqueBackReply();
    return;
  }
  const int stock = jonqueStock(type);
  const int price = getWeaponCost(type);
  const double points = ship().getReputationPoints().value_or(0.0);
  if (stock >= need.need) {
    if (pay(price * need.need)) {
      ship().setWeaponStorage(type, need.capacity);
      takeFromJonque(type, need.need);
      env_.setCommsMessage(say(kShip, kRestocked, {type, hailed().getCallSign()}));
    } else if (points > price) {
      env_.setCommsMessage(say("needRep-comms", kCannotRestockAll, {type, price * need.need, std::floor(points)}));
      jonqueMissileReplies(type);
    } else {
      env_.setCommsMessage(reputationRefusal());
    }
  } else {
    env_.setCommsMessage(say(kShip, kShortStock, {type}));
    reply(say(kShip, kAllLabel, {type}), [this, type] { jonqueAllMissiles(type); });
    jonqueOneMissileReply(type);
  }
  jonqueBackReply();
}

void CommsLibrary::jonqueMissileReplies(const std::string& type) {
  jonqueOneMissileReply(type);
  const int price = getWeaponCost(type);
  const double points = ship().getReputationPoints().value_or(0.0);
  if (price > 0 && points > 2 * price) {
    const int count = static_cast<int>(std::floor(points / price));
    reply(say(kShip, kSomeLabel, {count, count * price}), [this, type, count] { jonqueSomeMissiles(type, count); });
  }
}

void CommsLibrary::jonqueOneMissileReply(const std::string& type) {
  reply(say(kShip, kOneLabel, {type, getWeaponCost(type)}), [this, type] { jonqueSomeMissiles(type, 1); });
}

void CommsLibrary::jonqueSomeMissiles(const std::string& type, int count) {
  if (jonqueNear(kMissilesTooFar)) {
    // Another crew may have emptied the jonque's stock since the page was built.
    if (jonqueStock(type) < count) {
      env_.setCommsMessage(say(kShip, kShortStock, {type}));
    } else if (pay(getWeaponCost(type) * count)) {
      const Entity ship = this->ship();
      ship.setWeaponStorage(type, ship.getWeaponStorage(type) + count);
      takeFromJonque(type, count);
      const std::string jonque = hailed().getCallSign();
      env_.setCommsMessage(count == 1 ? say(kShip, kOneProvided, {type, jonque, ship.getCallSign()})
                                      : say(kShip, kSomeProvided, {jonque, count, type, ship.getCallSign()}));
    } else {
      env_.setCommsMessage(reputationRefusal());
    }
  }
  jonqueBackReply();
}

void CommsLibrary::jonqueAllMissiles(const std::string& type) {
  const int stock = jonqueStock(type);
  const int price = getWeaponCost(type);
  const Entity ship = this->ship();
  if (pay(price * stock)) {
    ship.setWeaponStorage(type, ship.getWeaponStorage(type) + stock);
    const std::string jonque = hailed().getCallSign();
    env_.setCommsMessage(stock > 1 ? say(kShip, kSomeProvided, {jonque, stock, type, ship.getCallSign()})
                                   : say(kShip, kLastOneProvided, {jonque, type, ship.getCallSign()}));
    takeFromJonque(type, stock);
    return;
  }
  const double points = ship.getReputationPoints().value_or(0.0);
  env_.setCommsMessage(say("needRep-comms", kCannotTakeAll, {type, price * stock, std::floor(points)}));
  jonqueMissileReplies(type);
}

void CommsLibrary::takeFromJonque(std::string_view type, int count) {
  if (CommsData* record = hailed().get<CommsData>()) {
    int& stock = record->weapon_inventory[std::string(type)];
    stock = std::max(0, stock - count);
  }
}

void CommsLibrary::jonqueProbes() {
  if (jonqueNear(kProbesTooFar)) {
    const Entity ship = this->ship();
    if (pay(kProbePrice)) {
      ship.setScanProbeCount(ship.getMaxScanProbeCount());
      env_.setCommsMessage(say(kShip, kProbesDone, {ship.getCallSign(), hailed().getCallSign()}));
    } else {
      env_.setCommsMessage(reputationRefusal());
    }
  }
  jonqueBackReply();
}

void CommsLibrary::jonqueBattery(int price) {
  if (jonqueNear(kBatteryTooFar)) {
    const Entity ship = this->ship();
    if (pay(price)) {
      ship.setEnergyLevel(ship.getEnergyLevelMax());
      ship.commandSetSystemPowerRequest("reactor", 1);
      ship.setSystemPower("reactor", 1);
      // Left overheated, as a quick charge does.
      ship.setSystemHeat("reactor", 2);
      env_.setCommsMessage(say(kShip, kBatteryDone, {ship.getCallSign(), hailed().getCallSign()}));
    } else {
      env_.setCommsMessage(reputationRefusal());
    }
  }
  jonqueBackReply();
}

}  // namespace tarnholm
