// A docked ship's missile restock: up to the share of its capacity that the station allows, the
// whole top-up at once when the faction can afford it, else one missile.
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

void OutpostDefence::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!stillDocked(comms_source, comms_target)) return;
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  if (!isAllowedTo(comms_source, comms_target, standingFor(record, weapon, true))) {
    refuseOrdnance(*this, weapon);
    return;
  }
  const auto refill = record.max_weapon_refill_amount.find(getFriendStatus(comms_source, comms_target));
  restockOrdnance(*this, comms_source, weapon,
                  {.price = getWeaponCost(comms_source, comms_target, weapon),
                   .refill = refill == record.max_weapon_refill_amount.end() ? 0 : refill->second,
                   .back = [this] { backToStation(); },
                   .one_when_short = true,
                   .one_context = "ammo-comms",
                   .one_reads_as_load = true});
}

}  // namespace tarnholm
