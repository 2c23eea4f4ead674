// The docked missile restock: which kinds a station stocks, the ordnance page and the refill.
#include <array>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

// A missile type's flag on the station and the threshold its roll of 1 to 10 must not pass, less
// the difficulty; in the order the flags are drawn.
struct Stocked {
  std::string_view type;
  std::optional<bool> StationFields::*flag;
  int threshold;
};
constexpr Stocked kStocked[] = {{"Nuke", &StationFields::nukeAvail, 4},
                                {"EMP", &StationFields::empAvail, 5},
                                {"Homing", &StationFields::homeAvail, 6},
                                {"Mine", &StationFields::mineAvail, 7},
                                {"HVLI", &StationFields::hvliAvail, 9}};

}  // namespace

bool RavidavuRedodi::stocks(Entity station, std::string_view type) {
  const StationFields* fields = station.get<StationFields>();
  const Stocked* row = findRow(kStocked, type, &Stocked::type);
  return fields && row && (fields->*row->flag).value_or(false);
}

void RavidavuRedodi::drawOrdnanceAvailability(Entity station) {
  StationFields& fields = *station.getOrCreate<StationFields>();
  if (fields.nukeAvail) return;
  for (const Stocked& row : kStocked) {
    const int roll = irandom(1, 10);
    fields.*row.flag = roll <= row.threshold - difficulty();
  }
}

bool RavidavuRedodi::stocksAnyOrdnance(Entity station) {
  for (const Stocked& row : kStocked) {
    if (stocks(station, row.type)) return true;
  }
  return false;
}

void RavidavuRedodi::ordnancePage(Entity comms_source, Entity comms_target) {
  setCommsMessage(_("ammo-comms", "What type of ordnance?"));
  for (const OrdnancePrompt& prompt : ordnancePrompts()) {
    if (comms_source.getWeaponStorageMax(prompt.type) <= 0 || !stocks(comms_target, prompt.type)) continue;
    const int phrasing = irandom(1, 10);
    const std::string_view asked = phrasing <= 5 ? prompt.first : prompt.second;
    addCommsReply(format(_("ammo-comms", "%s%d rep each)"), _("ammo-comms", asked),
                         getWeaponCost(comms_source, comms_target, prompt.type)),
                  [this, type = prompt.type](Entity source, Entity target) { handleWeaponRestock(source, target, type); });
  }
}

void RavidavuRedodi::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!comms_source.isValid() || !comms_target.isValid() || !comms_source.isDocked(comms_target)) {
    setCommsMessage(_("station-comms", "You need to stay docked for that action."));
    return;
  }
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  if (!allowedTo(comms_source, comms_target, standingFor(record, weapon, true))) {
    refuseOrdnance(*this, weapon);
    return;
  }
  const auto refill = record.max_weapon_refill_amount.find(friendStatus(comms_source, comms_target));
  restockOrdnance(*this, comms_source, weapon,
                  {.price = getWeaponCost(comms_source, comms_target, weapon),
                   .refill = refill == record.max_weapon_refill_amount.end() ? 0 : refill->second,
                   .back = [this] { addBackToStation(); }});
}

}  // namespace tarnholm
