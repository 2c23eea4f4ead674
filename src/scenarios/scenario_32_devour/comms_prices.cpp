// The rules that every dialogue of the mission prices and permits with, on the hailed entity's
// record, and the restock of one missile type at a station.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::entryOf;
using devour::recordOf;

struct RestockTexts {
  std::string_view type;
  std::string_view refusal;
};
constexpr RestockTexts kRestockTexts[] = {{"Nuke", "We do not deal in weapons of mass destruction."},
                                          {"EMP", "We do not deal in weapons of mass disruption."}};

std::string_view refusalFor(std::string_view weapon) {
  for (const RestockTexts& row : kRestockTexts) {
    if (row.type == weapon) return row.refusal;
  }
  return "We do not deal in those weapons.";
}

}  // namespace

bool RizuriRorurido::isAllowedTo(Entity ship, Entity target, std::string_view state) const {
  if (state == "friend") return ship.isFriendly(target);
  if (state == "neutral") return !ship.isEnemy(target);
  return false;
}

std::string RizuriRorurido::getFriendStatus(Entity ship, Entity target) const {
  return ship.isFriendly(target) ? "friend" : "neutral";
}

int RizuriRorurido::getWeaponCost(Entity ship, Entity target, std::string_view weapon) const {
  const CommsData& record = recordOf(target);
  const double factor = entryOf(record.reputation_cost_multipliers, getFriendStatus(ship, target));
  return static_cast<int>(std::ceil(entryOf(record.weapon_cost, weapon) * factor));
}

int RizuriRorurido::getServiceCost(Entity target, std::string_view service) const {
  return static_cast<int>(std::ceil(entryOf(recordOf(target).service_cost, service)));
}

CommsData::Map<double> RizuriRorurido::drawWeaponCosts() {
  CommsData::Map<double> costs;
  costs["Homing"] = irandom(1, 4);
  costs["HVLI"] = irandom(1, 3);
  costs["Mine"] = irandom(2, 5);
  costs["Nuke"] = irandom(12, 18);
  costs["EMP"] = irandom(7, 13);
  return costs;
}

void RizuriRorurido::handleWeaponRestock(Entity ship, Entity station, std::string_view weapon) {
  if (!stillDocked(ship, station)) return;
  const CommsData& record = recordOf(station);
  if (!isAllowedTo(ship, station, entryOf(record.weapons, weapon))) {
    setCommsMessage(_("ammo-comms", refusalFor(weapon)));
    return;
  }
  const int price = getWeaponCost(ship, station, weapon);
  const double share = entryOf(record.max_weapon_refill_amount, getFriendStatus(ship, station));
  const int amount =
      static_cast<int>(std::floor(ship.getWeaponStorageMax(weapon) * share)) - ship.getWeaponStorage(weapon);
  if (amount <= 0) {
    setCommsMessage(weapon == "Nuke" ? _("ammo-comms", "All nukes are charged and primed for destruction.")
                                     : _("ammo-comms", "Sorry, sir, but you are as fully stocked as I can allow."));
    addBackReply(&RizuriRorurido::commsStation);
    return;
  }
  const double points = ship.getReputationPoints().value_or(0);
  if (points > price * amount) {
    if (!ship.takeReputationPoints(price * amount)) {
      setCommsMessage(_("needRep-comms", "Not enough reputation."));
      return;
    }
    loadMissiles(ship, weapon, amount);
    addBackReply(&RizuriRorurido::commsStation);
    return;
  }
  if (points > price) {
    setCommsMessage(_("ammo-comms", "You can't afford as much as I'd like to give you"));
    addCommsReply(_("ammo-comms", "Get just one"), [this, weapon = std::string(weapon), price](Entity s, Entity) {
      if (!s.takeReputationPoints(price)) {
        setCommsMessage(_("needRep-comms", "Not enough reputation."));
        return;
      }
      loadMissiles(s, weapon, 1);
    });
    addBackReply(&RizuriRorurido::commsStation);
    return;
  }
  setCommsMessage(_("needRep-comms", "Not enough reputation."));
}

void RizuriRorurido::loadMissiles(Entity ship, std::string_view weapon, int amount) {
  ship.setWeaponStorage(weapon, ship.getWeaponStorage(weapon) + amount);
  if (ship.getWeaponStorage(weapon) == ship.getWeaponStorageMax(weapon)) {
    setCommsMessage(_("ammo-comms", "You are fully loaded and ready to explode things."));
  } else {
    setCommsMessage(_("ammo-comms", "We generously resupplied you with some weapon charges.\nPut them to good use."));
  }
}

}  // namespace tarnholm
