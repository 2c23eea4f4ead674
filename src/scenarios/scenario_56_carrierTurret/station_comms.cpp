// The stations' dialogue: the hail with its merged terms, the docked menu and the orders page.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr double kEnemiesNearReach = 20000;
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

}  // namespace

void CarrierFighters::commsStation(Entity comms_source, Entity comms_target) {
  if (!comms_source.isValid() || !comms_target.isValid()) return;
  mergeTables(recordOf(comms_target), fixedStationTerms());
  setPlayers();
  enterStation(
      *this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
      [&] { handleUndockedState(comms_source, comms_target); });
}

void CarrierFighters::handleDockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(dockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  int missile_capacity = 0;
  for (const std::string_view type : kMissileTypes) missile_capacity += comms_source.getWeaponStorageMax(type);
  if (missile_capacity > 0) {
    addCommsReply(_("ammo-comms", "I need ordnance restocked"),
                  [this](Entity source, Entity target) { ordnancePage(source, target); });
  }
  replacementOffers(comms_source, comms_target);
  if (friendly) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity, Entity) { ordersPage(); });
  }
  repairCrewOffer(*this, comms_source, comms_target,
                  {.die = 5, .threshold = 3 - difficulty, .real_roll = true,
                   .maxRepairCrew = fieldsOf(comms_source).maxRepairCrew});
  missionConversations(comms_source, comms_target);
  const CommsData& record = recordOf(comms_target);
  if (std::ranges::any_of(record.goods, [](const auto& good) { return good.second.quantity > 0; })) {
    addCommsReply(_("trade-comms", "Buy, sell, trade"),
                  [this](Entity source, Entity target) { tradePage(source, target); });
  }
  if (fieldsOf(comms_source).carriesGoods()) {
    addCommsReply(_("trade-comms", "Jettison cargo"), [this](Entity source, Entity) { jettisonPage(source, false); });
  }
}

void CarrierFighters::ordnancePage(Entity comms_source, Entity comms_target) {
  setCommsMessage(_("ammo-comms", "What type of ordnance?"));
  for (const std::string_view type : kMissileTypes) {
    if (comms_source.getWeaponStorageMax(type) <= 0) continue;
    addCommsReply(format(_("ammo-comms", "%s (%d rep each)"), type,
                         weaponCost(recordOf(comms_target), comms_source, comms_target, type)),
                  [this, type](Entity source, Entity target) { handleWeaponRestock(source, target, type); });
  }
}

void CarrierFighters::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!mayRestock(*this, comms_source, comms_target, weapon)) return;
  const CommsData& record = recordOf(comms_target);
  const auto refill = record.max_weapon_refill_amount.find(friendStatus(comms_source, comms_target));
  restockOrdnance(*this, comms_source, weapon,
                  {.price = weaponCost(record, comms_source, comms_target, weapon),
                   .refill = refill == record.max_weapon_refill_amount.end() ? 0 : refill->second,
                   .back = [this] { backToStation(); }});
}

void CarrierFighters::ordersPage() {
  setOptionalOrders();
  std::string text = primaryOrders + "\n" + optionalOrders;
  if (playWithTimeLimit) {
    const int minutes = static_cast<int>(std::floor((gameTimeLimit - getScenarioTime()) / 60));
    text += format(_("orders-comms", "\n   %i Minutes remain in game"), minutes);
  }
  setCommsMessage(text);
  backToStation();
}

void CarrierFighters::setOptionalOrders() {
  if (!plot2reminder && !plot3reminder) {
    optionalOrders = "\n";
    return;
  }
  optionalOrders = "\n" + _("orders-comms", "Optional:\n");
  if (plot2reminder) optionalOrders += *plot2reminder;
  if (plot2reminder && plot3reminder) optionalOrders += "\n";
  if (plot3reminder) optionalOrders += *plot3reminder;
}

}  // namespace tarnholm
