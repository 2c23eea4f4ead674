// Missiles for reputation at a docked ship's station: a full load, or the smaller loads that the
// faction's points pay for.
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "core/th.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/record_lookup.h"

namespace tarnholm {

namespace {

constexpr Phrasing kRestockQuestion[] = {
    {"What does your ship need to restock?"},
    {"What do you need restocked?"},
    {"What supplies do you need?"},
    {"How can we restock your ship?"},
};

// The ship's call sign.
constexpr Phrasing kOrdnanceLabel[] = {
    {"I need ordnance restocked"},
    {"We need more ordnance"},
    {"%s needs more ordnance"},
    {"Please provide ordnance for %s"},
};

// The station's call sign.
constexpr Phrasing kStayDocked[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked to get weapon restock from %s."},
    {"You must stay docked long enough to receive ordnance restock from %s."},
    {"You undocked before we could load ordnance from %s."},
};

constexpr Phrasing kNoDealNuke[] = {
    {"We do not deal in weapons of mass destruction."},
    {"We don't sell nukes to you."},
    {"Nuclear weapons are not for sale to you."},
    {"No nukes for you."},
};

constexpr Phrasing kNoDealEmp[] = {
    {"We do not deal in weapons of mass disruption."},
    {"We don't sell EMPs to you."},
    {"EMP missiles are not for sale to you."},
    {"No EMPs for you."},
};

constexpr Phrasing kNoDeal[] = {
    {"We do not deal in those weapons."},
    {"We don't sell those to you."},
    {"Those weapons are not for sale to you."},
    {"Not those weapons, not to you."},
};

constexpr Phrasing kNukesFull[] = {
    {"All nukes are charged and primed for destruction."},
    {"Your nukes are fully stocked."},
    {"There is no room for more nukes."},
    {"Your nuke magazine is as full as we can make it."},
};

// The ship's call sign.
constexpr Phrasing kStockedAsAllowed[] = {
    {"Sorry, sir, but you are as fully stocked as I can allow."},
    {"You are stocked as far as we allow."},
    {"We cannot load any more of those for you."},
    {"Sorry, but there is no more space on %s for this ordnance type."},
};

// The ship's call sign and the type.
constexpr Phrasing kFullyLoaded[] = {
    {"You are fully loaded and ready to explode things."},
    {"Your magazine is full and ready."},
    {"%s's %s magazine has been fully restocked"},
    {"We made sure your %s magazine was completely restocked", {1}},
};

constexpr Phrasing kSomeCharges[] = {
    {"We generously resupplied you with some weapon charges."},
    {"We gave you some weapon charges."},
    {"We loaded some weapon charges."},
    {"You got some weapon charges from us."},
};

constexpr Phrasing kUseThem[] = {
    {"Put them to good use."},
    {"Use them well."},
    {"Make them count."},
    {"Use them wisely."},
};

// The type, then the points.
constexpr Phrasing kCannotAfford[] = {
    {"You can't afford as many %ss as I'd like to provide to you"},
    {"A full restock of %s costs more than your current reputation"},
    {"You don't have enough reputation for a full restock of %s"},
    {"%i reputation is not enough for a full restock of %s", {1, 0}},
};

// The amount, the ship's call sign and the type.
constexpr Phrasing kLoadedAsRequested[] = {
    {"We loaded the ordnance you requested so you're ready to explode things."},
    {"We provided the ordnance requested (amount: %i) You are ready to make things explode."},
    {"%s's %s magazine has been restocked as requested (amount:%i)", {1, 2, 0}},
    {"We stocked your %s magazine (amount: %i)", {2, 0}},
};

constexpr Phrasing kOneCharge[] = {
    {"We generously resupplied you with one weapon charge."},
    {"We gave you one weapon charge."},
    {"One weapon charge loaded."},
    {"You got one weapon charge from us."},
};

constexpr Phrasing kUseIt[] = {
    {"Put it to good use."},
    {"Use it well."},
    {"Make it count."},
    {"Use it wisely."},
};

// The amount.
constexpr Phrasing kCharges[] = {
    {"We generously resupplied you with %i weapon charges."},
    {"We gave you %i weapon charges."},
    {"%i weapon charges loaded."},
    {"You got %i weapon charges from us."},
};

struct OrdnanceType {
  std::string_view type;
  Phrasing requests[3];
  Phrasings refusals;
  Phrasings nothing_to_load;
};

// In the order of the list.
const OrdnanceType kOrdnanceTypes[] = {
    {th::MISSILE_HOMING,
     {{"Do you have spare homing missiles for us?"}, {"We need some homing missiles."}, {"Homing missiles, please."}},
     kNoDeal,
     kStockedAsAllowed},
    {th::MISSILE_NUKE,
     {{"Can you supply us with some nukes?"}, {"We need some nukes."}, {"Nukes, please."}},
     kNoDealNuke,
     kNukesFull},
    {th::MISSILE_MINE, {{"We could use some mines."}, {"We need more mines."}, {"Mines, please."}}, kNoDeal,
     kStockedAsAllowed},
    {th::MISSILE_EMP,
     {{"Please restock our EMP missiles."}, {"We need more EMP missiles."}, {"EMP missiles, please."}},
     kNoDealEmp,
     kStockedAsAllowed},
    {th::MISSILE_HVLI, {{"What about HVLI?"}, {"We need some HVLIs."}, {"HVLIs, please."}}, kNoDeal,
     kStockedAsAllowed},
};

const OrdnanceType* ordnanceType(std::string_view type) {
  for (const OrdnanceType& t : kOrdnanceTypes) {
    if (t.type == type) return &t;
  }
  return nullptr;
}

std::string twoLines(const std::string& first, const std::string& second) { return first + "\n" + second; }

}  // namespace

void CommsLibrary::restockShip() {
  env_.setCommsMessage(say("station-comms", kRestockQuestion));
  const CommsData* data = stationData();
  int capacity = 0;
  bool stocked_type = false;
  for (const OrdnanceType& t : kOrdnanceTypes) {
    const int max = ship().getWeaponStorageMax(t.type);
    capacity += max;
    stocked_type = stocked_type || (max > 0 && data && entryOr(data->weapon_available, t.type, false));
  }
  if (capacity > 0 && stocked_type) restockOrdnance();
  if (config_.add_repair_crew) getRepairCrewFromStation();
  if (config_.add_coolant) getCoolantFromStation();
}

void CommsLibrary::restockOrdnance() {
  reply(say("ammo-comms", kOrdnanceLabel, {ship().getCallSign()}), [this] {
    env_.setCommsMessage(env_._("ammo-comms", "What type of ordnance do you need?"));
    for (const OrdnanceType& t : kOrdnanceTypes) {
      const CommsData* data = stationData();
      if (ship().getWeaponStorageMax(t.type) <= 0 || !data || !entryOr(data->weapon_available, t.type, false)) {
        continue;
      }
      const std::string request = say("ammo-comms", t.requests);
      reply(format(env_._("ammo-comms", "%s (%i rep each)"), request, getWeaponCost(t.type)),
            [this, type = t.type] { handleWeaponRestock(type); });
    }
    backReply();
  });
}

void CommsLibrary::handleWeaponRestock(std::string_view weapon) {
  const OrdnanceType* type = ordnanceType(weapon);
  const CommsData* data = stationData();
  if (!type || !data) return;
  const Entity ship = this->ship();
  if (!ship.isDocked(station())) {
    env_.setCommsMessage(say("ammo-comms", kStayDocked, {station().getCallSign()}));
    return;
  }
  if (!isAllowedTo(entryOf(data->weapons, weapon))) {
    env_.setCommsMessage(say("ammo-comms", type->refusals));
    return;
  }
  const int price = getWeaponCost(weapon);
  const double refill = entryOr(data->max_weapon_refill_amount, getFriendStatus(), 0.0);
  const int capacity = ship.getWeaponStorageMax(weapon);
  const int amount = static_cast<int>(std::floor(capacity * refill)) - ship.getWeaponStorage(weapon);
  if (amount <= 0) {
    env_.setCommsMessage(say("ammo-comms", type->nothing_to_load, {ship.getCallSign()}));
    backReply();
    return;
  }
  const double points = ship.getReputationPoints().value_or(0.0);
  const int full_cost = price * amount;
  if (points > full_cost) {
    if (!pay(full_cost)) {
      env_.setCommsMessage(reputationRefusal());
      return;
    }
    ship.setWeaponStorage(weapon, ship.getWeaponStorage(weapon) + amount);
    if (ship.getWeaponStorage(weapon) == capacity) {
      env_.setCommsMessage(say("ammo-comms", kFullyLoaded, {ship.getCallSign(), weapon}));
    } else {
      env_.setCommsMessage(twoLines(say("ammo-comms", kSomeCharges), say("ammo-comms", kUseThem)));
    }
  } else if (points > price) {
    env_.setCommsMessage(say("ammo-comms", kCannotAfford, {weapon, std::floor(points)}));
    const int affordable = static_cast<int>(std::floor(points / price));
    for (int n = 1; n <= affordable; ++n) {
      reply(format(env_._("ammo-comms", "Get %i (%i x %i = %i reputation)"), n, n, price, n * price),
            [this, type = type->type, n, price] {
              const Entity buyer = this->ship();
              if (!pay(n * price)) {
                env_.setCommsMessage(reputationRefusal());
              } else {
                buyer.setWeaponStorage(type, buyer.getWeaponStorage(type) + n);
                if (buyer.getWeaponStorage(type) == buyer.getWeaponStorageMax(type)) {
                  env_.setCommsMessage(say("ammo-comms", kLoadedAsRequested, {n, buyer.getCallSign(), type}));
                } else if (n == 1) {
                  env_.setCommsMessage(twoLines(say("ammo-comms", kOneCharge), say("ammo-comms", kUseIt)));
                } else {
                  env_.setCommsMessage(twoLines(say("ammo-comms", kCharges, {n}), say("ammo-comms", kUseThem)));
                }
              }
              backReply();
            });
    }
  } else {
    env_.setCommsMessage(reputationRefusal());
  }
  backReply();
}

}  // namespace tarnholm
