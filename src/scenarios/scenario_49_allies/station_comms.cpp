// The stations' dialogue: the hail with its merged trade terms, the ship it serves, the refusals,
// the missile stock and the missile restock of a docked ship.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

}  // namespace

void FactionTerritories::commsStation(Entity comms_source, Entity comms_target) {
  mergeTables(recordOf(comms_target), standardStationTerms(*this, {.draw_friendlyness = false, .dear_reinforcements = true}));
  setPlayers();
  findServedPlayer();
  enterStation(
      *this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
      [&] { handleUndockedState(comms_source, comms_target); });
}

void FactionTerritories::rollMissileAvailability(Entity station) {
  StationFields& f = stationOf(station);
  if (f.nukeAvail) return;
  for (const Ordnance& row : ordnanceTypes()) {
    const int roll = irandom(1, 10);
    f.*row.avail = roll <= row.threshold - difficulty;
  }
}

void FactionTerritories::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!mayRestock(*this, comms_source, comms_target, weapon)) return;
  const CommsData& data = recordOf(comms_target);
  const int price = weaponCost(recordOf(comms_target), comms_source, comms_target, weapon);
  const double scarcity = scarceResources ? 0.5 : 1;
  const std::string note =
      scarceResources ? _("ammo-comms", " The Radadir threat to mineral resources has reduced ordnance availablilty")
                      : std::string();
  const auto refill = data.max_weapon_refill_amount.find(friendStatus(comms_source, comms_target));
  const double fraction = refill == data.max_weapon_refill_amount.end() ? 0 : refill->second;
  const auto back = [this] {
    addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
  };
  restockOrdnance(*this, comms_source, weapon,
                  {.price = price,
                   .refill = fraction * scarcity,
                   .back = back,
                   .one_when_short = true,
                   .one_context = "ammo-comms",
                   .note = note});
}

}  // namespace tarnholm
