// The dialogue of the mission's stations: the entry with its default terms, the docked page with
// its ordnance restock, and the prices.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

struct OrdnancePhrasing {
  std::string_view type;
  std::string_view phrasings[3];
};
constexpr OrdnancePhrasing kRequests[] = {
    {"Homing",
     {"Do you have spare homing missiles for us? (%d rep each)", "Do you have extra homing missiles? (%d rep each)",
      "We could use some homing missiles. (%d rep each)"}},
    {"HVLI",
     {"Can you restock us with HVLI? (%d rep each)", "What about HVLI? (%d rep each)",
      "We need some High Velocity Lead Impactors. (%d rep each)"}},
    {"Mine",
     {"Please restock our mines. (%d rep each)", "How about mines? (%d rep each)",
      "We are running low on mines. (%d rep each)"}},
    {"EMP",
     {"Please restock our EMP missiles. (%d rep each)", "Got any EMPs? (%d rep each)",
      "We need Electro-Magnetic Pulse missiles. (%d rep each)"}},
    {"Nuke",
     {"Can you supply us with some nukes? (%d rep each)", "We really need some nukes. (%d rep each)",
      "We could use some nuclear missiles. (%d rep each)"}},
};

template <class V>
std::optional<V> entryOf(const CommsData::Map<V>& map, std::string_view key) {
  const auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

CommsData& recordOf(Entity station) {
  if (CommsData* record = station.getOrCreate<CommsData>()) return *record;
  static CommsData blank;
  blank = CommsData{};
  return blank;
}

}  // namespace

void DeliverAmbassador::addBackReply() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
}

bool DeliverAmbassador::commsStation(Entity comms_source, Entity comms_target) {
  if (!comms_target.isValid() || !comms_source.isValid()) return false;
  mergeTables(recordOf(comms_target), fixedStationTerms());
  return enterStation(*this, comms_source, comms_target, {},
                      [&] { handleDockedState(comms_source, comms_target); },
                      [&] { handleUndockedState(comms_source, comms_target); });
}

bool DeliverAmbassador::isAllowedTo(Entity comms_target, const std::optional<std::string>& state) const {
  if (state == "ready") return true;
  if (state == "orders") return comms_target.getFaction() == "Diver Uvud";
  return allowedTo(player, comms_target, state);
}

int DeliverAmbassador::getServiceCost(Entity comms_target, std::string_view service) const {
  return serviceCost(recordOf(comms_target), service);
}

void DeliverAmbassador::handleDockedState(Entity comms_source, Entity comms_target) {
  setCommsMessage(comms_source.isFriendly(comms_target)
                      ? _("station-comms", "Good day, officer!\nWhat can we do for you today?")
                      : _("station-comms", "Welcome to our lovely station."));
  for (const OrdnancePhrasing& row : kRequests) {
    if (comms_source.getWeaponStorageMax(row.type) <= 0) continue;
    const std::string_view phrasing = pickFrom(*this, row.phrasings);
    const std::string weapon(row.type);
    addCommsReply(format(_("ammo-comms", phrasing), weaponCost(recordOf(comms_target), player, comms_target, row.type)),
                  [this, weapon](Entity, Entity target) { handleWeaponRestock(target, weapon); });
  }
  helpfulWaypoints(comms_target);
  if (isAllowedTo(comms_target, askForOrders)) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity, Entity) {
      setCommsMessage(currentOrders());
      addBackReply();
    });
  }
}

void DeliverAmbassador::handleWeaponRestock(Entity comms_target, std::string_view weapon) {
  if (!docked(comms_target)) {
    setCommsMessage(_("station-comms", "You need to stay docked for that action."));
    return;
  }
  const CommsData& record = recordOf(comms_target);
  if (!isAllowedTo(comms_target, entryOf(record.weapons, weapon))) {
    refuseOrdnance(*this, weapon);
    return;
  }
  const double refill = entryOf(record.max_weapon_refill_amount, friendStatus(player, comms_target)).value_or(0.0);
  restockOrdnance(*this, player, weapon,
                  {.price = weaponCost(record, player, comms_target, weapon), .refill = refill, .back = [this] { addBackReply(); }});
}

}  // namespace tarnholm
