// The stations' dialogue: the hail with its merged trade terms, the ship it serves, the refusals,
// the missile stock and the missile restock of a docked ship.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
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
  CommsData defaults = standardStationTerms(*this, {.draw_friendlyness = false});
  defaults.service_cost["phobosReinforcements"] = irandom(200, 250);
  defaults.service_cost["stalkerReinforcements"] = irandom(275, 325);
  mergeTables(recordOf(comms_target), defaults);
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
  const int capacity = comms_source.getWeaponStorageMax(weapon);
  const int stock = comms_source.getWeaponStorage(weapon);
  const int count = static_cast<int>(std::floor(capacity * fraction * scarcity)) - stock;
  const auto back = [this] {
    addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
  };
  const auto loaded = [&](std::string_view partly) {
    if (comms_source.getWeaponStorage(weapon) == capacity) {
      setCommsMessage(_("ammo-comms", "You are fully loaded and ready to explode things."));
    } else {
      setCommsMessage(std::string(partly));
    }
  };
  if (count <= 0) {
    setCommsMessage((weapon == "Nuke" ? _("ammo-comms", "All nukes are charged and primed for destruction.")
                                      : _("ammo-comms", "Sorry, sir, but you are as fully stocked as I can allow.")) +
                    note);
    back();
    return;
  }
  const double reputation = comms_source.getReputationPoints().value_or(0);
  if (reputation > static_cast<double>(price) * count) {
    if (!comms_source.takeReputationPoints(static_cast<double>(price) * count)) {
      setCommsMessage(_("needRep-comms", "Not enough reputation."));
      return;
    }
    comms_source.setWeaponStorage(weapon, stock + count);
    loaded(_("ammo-comms", "We generously resupplied you with some weapon charges.\nPut them to good use.") + note);
    back();
    return;
  }
  if (reputation <= price) {
    setCommsMessage(_("needRep-comms", "Not enough reputation."));
    return;
  }
  setCommsMessage(_("ammo-comms", "You can't afford as much as I'd like to give you"));
  addCommsReply(_("ammo-comms", "Get just one"), [this, price, weapon, capacity](Entity source, Entity) {
    if (!source.takeReputationPoints(price)) {
      setCommsMessage(_("needRep-comms", "Not enough reputation."));
      return;
    }
    source.setWeaponStorage(weapon, source.getWeaponStorage(weapon) + 1);
    setCommsMessage(source.getWeaponStorage(weapon) == capacity
                        ? _("ammo-comms", "You are fully loaded and ready to explode things.")
                        : _("ammo-comms", "We generously resupplied you with one weapon charge.\nPut it to good use."));
  });
  back();
}

}  // namespace tarnholm
