// A docked ship's missile restock: up to the share of its capacity that the station allows, the
// whole top-up at once when the faction can afford it, else one missile.
#include <cmath>

#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAmmo = "ammo-comms";

}  // namespace

void OutpostDefence::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!stillDocked(comms_source, comms_target)) return;
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  if (!isAllowedTo(comms_source, comms_target, standingFor(record, weapon, true))) {
    refuseOrdnance(*this, weapon);
    return;
  }
  const int price = getWeaponCost(comms_source, comms_target, weapon);
  const auto refill = record.max_weapon_refill_amount.find(getFriendStatus(comms_source, comms_target));
  const double share = refill == record.max_weapon_refill_amount.end() ? 0 : refill->second;
  const int capacity = comms_source.getWeaponStorageMax(weapon);
  const int amount = static_cast<int>(std::floor(capacity * share)) - comms_source.getWeaponStorage(weapon);
  if (amount <= 0) {
    setCommsMessage(weapon == "Nuke" ? _(kAmmo, "All nukes are charged and primed for destruction.")
                                     : _(kAmmo, "Sorry, sir, but you are as fully stocked as I can allow."));
    backToStation();
    return;
  }
  const auto loaded = [this](Entity source, std::string_view type) {
    if (source.getWeaponStorage(type) == source.getWeaponStorageMax(type)) {
      setCommsMessage(_(kAmmo, "You are fully loaded and ready to explode things."));
    } else {
      setCommsMessage(_(kAmmo, "We generously resupplied you with some weapon charges.\nPut them to good use."));
    }
  };
  const double reputation = comms_source.getReputationPoints().value_or(0);
  if (reputation > static_cast<double>(price) * amount) {
    if (!comms_source.takeReputationPoints(static_cast<double>(price) * amount)) {
      setCommsMessage(_("needRep-comms", "Not enough reputation."));
      return;
    }
    comms_source.setWeaponStorage(weapon, comms_source.getWeaponStorage(weapon) + amount);
    loaded(comms_source, weapon);
    backToStation();
  } else if (reputation > price) {
    setCommsMessage(_(kAmmo, "You can't afford as much as I'd like to give you"));
    addCommsReply(_(kAmmo, "Get just one"), [this, loaded, price, type = std::string(weapon)](Entity source, Entity) {
      if (!source.takeReputationPoints(price)) {
        setCommsMessage(_("needRep-comms", "Not enough reputation."));
        return;
      }
      source.setWeaponStorage(type, source.getWeaponStorage(type) + 1);
      loaded(source, type);
    });
    backToStation();
  } else {
    setCommsMessage(_("needRep-comms", "Not enough reputation."));
  }
}

}  // namespace tarnholm
