// The stations' dialogue: the hail with its merged defaults, the docked page, the missile
// restock and the repair crew for hire.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

// A missile type: where its flag lives on the station, the threshold its roll must stay below
// (less the difficulty), and its request prompts on the ordnance page.
struct Ordnance {
  std::string_view type;
  std::optional<bool> gaps::StationFields::*avail;
  double threshold;
  std::array<std::string_view, 2> prompts;
};
// In the order the ordnance page offers them.
constexpr Ordnance kOrdnance[] = {
    {"Nuke", &gaps::StationFields::nukeAvail, 4, {"Can you supply us with some nukes? (", "We really need some nukes ("}},
    {"EMP", &gaps::StationFields::empAvail, 5, {"Please re-stock our EMP missiles. (", "Got any EMPs? ("}},
    {"Homing", &gaps::StationFields::homeAvail, 6,
     {"Do you have spare homing missiles for us? (", "Do you have extra homing missiles? ("}},
    {"Mine", &gaps::StationFields::mineAvail, 7, {}},
    {"HVLI", &gaps::StationFields::hvliAvail, 9, {"What about HVLI? (", "Could you provide HVLI? ("}},
};
constexpr std::string_view kMinePrompts[] = {"We could use some mines. (", "How about mines? (", "More mines (",
                                             "All the mines we can take. (", "Mines! What else? ("};
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

constexpr double kEnemiesNearReach = 20000;

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

}  // namespace

void RingGaps::commsStation(Entity comms_source, Entity comms_target) {
  mergeTables(recordOf(comms_target), standardStationTerms(*this));
  setPlayers();
  enterStation(
      *this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
      [&] { handleUndockedState(comms_source, comms_target); });
}

std::string RingGaps::getFriendStatus(Entity comms_source, Entity comms_target) {
  return friendStatus(comms_source, comms_target);
}

bool RingGaps::isAllowedTo(Entity comms_source, Entity comms_target, std::optional<std::string_view> state) {
  return allowedTo(comms_source, comms_target, state);
}

int RingGaps::getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon) {
  return weaponCost(recordOf(comms_target), comms_source, comms_target, weapon);
}

int RingGaps::getServiceCost(Entity comms_target, std::string_view service) {
  return serviceCost(recordOf(comms_target), service);
}

void RingGaps::rollMissileAvailability(Entity station) {
  gaps::StationFields& f = *station.getOrCreate<gaps::StationFields>();
  if (f.nukeAvail) return;
  for (const Ordnance& row : kOrdnance) {
    if (row.avail == &gaps::StationFields::mineAvail && station == homeStation) {
      f.mineAvail = true;
      continue;
    }
    const double roll = random(1, 10);
    f.*row.avail = roll < row.threshold - difficulty;
  }
}

bool RingGaps::anyMissileAvailable(Entity station) {
  const gaps::StationFields& f = *station.getOrCreate<gaps::StationFields>();
  return std::ranges::any_of(kOrdnance, [&f](const Ordnance& row) { return (f.*row.avail).value_or(false); });
}

void RingGaps::handleDockedState(Entity comms_source, Entity comms_target) {
  setCommsMessage(dockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  int capacity = 0;
  for (const std::string_view type : kMissileTypes) capacity += comms_source.getWeaponStorageMax(type);
  if (capacity > 0) {
    rollMissileAvailability(comms_target);
    if (anyMissileAvailable(comms_target)) {
      addCommsReply(_("ammo-comms", "I need ordnance restocked"),
                    [this](Entity source, Entity target) { restockPage(source, target); });
    }
  }
  if (comms_source.isFriendly(comms_target)) {
    addCommsReply(_("orders-comms", "What are my current orders?"),
                  [this](Entity source, Entity target) { commsOrders(source, target, true); });
  }
  repairCrewOffer(comms_source, comms_target);
  const CommsData& data = recordOf(comms_target);
  if (data.goods.empty()) return;
  addCommsReply(_("trade-comms", "Buy, sell, trade"),
                [this](Entity source, Entity target) { commsGoodsTrade(source, target); });
  const auto& goods = fieldsOf(comms_source).goods;
  if (goods && !goods->empty()) {
    addCommsReply(_("trade-comms", "Jettison cargo"), [this](Entity source, Entity target) {
      commsJettison(source, target, &RingGaps::commsStation);
    });
  }
  addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"),
                [this](Entity source, Entity target) { commsExplainGoods(source, target); });
}

void RingGaps::restockPage(Entity comms_source, Entity comms_target) {
  setCommsMessage(_("ammo-comms", "What type of ordnance?"));
  const gaps::StationFields& f = *comms_target.getOrCreate<gaps::StationFields>();
  for (const Ordnance& row : kOrdnance) {
    if (comms_source.getWeaponStorageMax(row.type) <= 0 || !(f.*row.avail).value_or(false)) continue;
    std::string_view prompt;
    if (row.prompts[0].empty()) {
      prompt = pickFrom(*this, kMinePrompts);
    } else {
      const int pick = irandom(1, 10);
      prompt = row.prompts[pick <= 5 ? 0 : 1];
    }
    const int price = getWeaponCost(comms_source, comms_target, row.type);
    addCommsReply(format(_("ammo-comms", "%s%d rep each)"), _("ammo-comms", prompt), price),
                  [this, type = row.type](Entity source, Entity target) { handleWeaponRestock(source, target, type); });
  }
}

void RingGaps::handleWeaponRestock(Entity comms_source, Entity comms_target, std::string_view weapon) {
  if (!mayRestock(*this, comms_source, comms_target, weapon)) return;
  const CommsData& data = recordOf(comms_target);
  const int price = getWeaponCost(comms_source, comms_target, weapon);
  const auto refill = data.max_weapon_refill_amount.find(getFriendStatus(comms_source, comms_target));
  const double fraction = refill == data.max_weapon_refill_amount.end() ? 0 : refill->second;
  restockOrdnance(*this, comms_source, weapon,
                  {.price = price, .refill = fraction, .back = [this] {
                     addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
                   }});
}

void RingGaps::repairCrewOffer(Entity comms_source, Entity comms_target) {
  tarnholm::repairCrewOffer(*this, comms_source, comms_target,
                            {.die = 6, .threshold = 4 - difficulty, .maxRepairCrew = fieldsOf(comms_source).maxRepairCrew});
}

}  // namespace tarnholm
