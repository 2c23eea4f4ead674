// The rules that every dialogue of the mission prices and permits with, on the hailed entity's
// record, and the restock of one missile type at a station.
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::entryOf;
using devour::recordOf;

}  // namespace

bool RizuriRorurido::isAllowedTo(Entity ship, Entity target, std::string_view state) const {
  return allowedTo(ship, target, state);
}

std::string RizuriRorurido::getFriendStatus(Entity ship, Entity target) const { return friendStatus(ship, target); }

int RizuriRorurido::getWeaponCost(Entity ship, Entity target, std::string_view weapon) const {
  return weaponCost(recordOf(target), ship, target, weapon);
}

int RizuriRorurido::getServiceCost(Entity target, std::string_view service) const {
  return serviceCost(recordOf(target), service);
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
    refuseOrdnance(*this, weapon);
    return;
  }
  restockOrdnance(*this, ship, weapon,
                  {.price = getWeaponCost(ship, station, weapon),
                   .refill = entryOf(record.max_weapon_refill_amount, getFriendStatus(ship, station)),
                   .back = [this] { addBackReply(&RizuriRorurido::commsStation); },
                   .one_when_short = true,
                   .one_context = "ammo-comms",
                   .one_reads_as_load = true});
}

}  // namespace tarnholm
