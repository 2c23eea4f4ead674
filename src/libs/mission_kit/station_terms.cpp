#include "libs/mission_kit/station_terms.h"

#include <cmath>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"

namespace tarnholm {

CommsData standardStationTerms(Environment& env, const StationTermsDef& def) {
  CommsData d;
  if (def.draw_friendlyness) d.friendlyness = env.random(0, 100);
  d.weapons = {{"Homing", "neutral"}, {"HVLI", "neutral"}, {"Mine", "neutral"}, {"Nuke", "friend"}, {"EMP", "friend"}};
  d.weapon_cost["Homing"] = env.irandom(1, 4);
  d.weapon_cost["HVLI"] = env.irandom(1, 3);
  d.weapon_cost["Mine"] = env.irandom(2, 5);
  d.weapon_cost["Nuke"] = env.irandom(12, 18);
  d.weapon_cost["EMP"] = env.irandom(7, 13);
  d.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
  d.service_cost["supplydrop"] = env.irandom(80, 120);
  d.service_cost["reinforcements"] = env.irandom(125, 175);
  d.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
  d.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
  return d;
}

const CommsData& fixedStationTerms() {
  static const CommsData terms = [] {
    CommsData d;
    d.weapons = {{"Homing", "neutral"}, {"HVLI", "neutral"}, {"Mine", "neutral"}, {"Nuke", "friend"}, {"EMP", "friend"}};
    d.weapon_cost = {{"Homing", 2}, {"HVLI", 2}, {"Mine", 2}, {"Nuke", 15}, {"EMP", 10}};
    d.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
    d.service_cost = {{"supplydrop", 100}, {"reinforcements", 150}};
    d.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 2.5}};
    d.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
    return d;
  }();
  return terms;
}

std::string friendStatus(Entity ship, Entity target) { return ship.isFriendly(target) ? "friend" : "neutral"; }

bool allowedTo(Entity ship, Entity target, std::optional<std::string_view> state) {
  if (state == "friend") return ship.isFriendly(target);
  if (state == "neutral") return !ship.isEnemy(target);
  return false;
}

std::optional<std::string_view> standingFor(const CommsData& record, std::string_view key, bool weapon) {
  const auto& map = weapon ? record.weapons : record.services;
  const auto found = map.find(key);
  if (found == map.end()) return std::nullopt;
  return std::string_view(found->second);
}

int weaponCost(const CommsData& record, Entity ship, Entity target, std::string_view weapon) {
  const auto base = record.weapon_cost.find(weapon);
  const auto factor = record.reputation_cost_multipliers.find(friendStatus(ship, target));
  const double price = (base == record.weapon_cost.end() ? 0 : base->second) *
                       (factor == record.reputation_cost_multipliers.end() ? 1 : factor->second);
  return static_cast<int>(std::ceil(price));
}

int serviceCost(const CommsData& record, std::string_view service) {
  const auto price = record.service_cost.find(service);
  return static_cast<int>(std::ceil(price == record.service_cost.end() ? 0 : price->second));
}

bool mayRestock(Environment& env, Entity ship, Entity station, std::string_view weapon) {
  if (!ship.isDocked(station)) {
    env.setCommsMessage(env._("station-comms", "You need to stay docked for that action."));
    return false;
  }
  if (!allowedTo(ship, station, standingFor(*station.getOrCreate<CommsData>(), weapon, true))) {
    refuseOrdnance(env, weapon);
    return false;
  }
  return true;
}

void repairCrewOffer(Environment& env, Entity ship, Entity station, const RepairCrewOfferDef& def) {
  double chance = 0;
  if (def.real_roll) {
    chance = env.random(1, def.die);
  } else {
    chance = env.irandom(1, def.die);
  }
  if (chance > def.threshold) return;
  const bool short_handed = ship.getRepairCrewCount() < def.maxRepairCrew;
  // The lowest price: a friend's while the crew is short, a stranger's with a full crew dearest.
  const bool friendly = ship.isFriendly(station);
  int low = 45;
  if (friendly && short_handed) low = 30;
  if (!friendly && !short_handed) low = 60;
  const int price = env.irandom(low, low * 2);
  env.addCommsReply(format(env._("trade-comms", "Recruit repair crew member for %i reputation"), price),
                    [&env, price](Entity source, Entity) {
                      if (!source.takeReputationPoints(price)) {
                        env.setCommsMessage(env._("needRep-comms", "Insufficient reputation"));
                        return;
                      }
                      source.setRepairCrewCount(source.getRepairCrewCount() + 1);
                      env.setCommsMessage(env._("trade-comms", "Repair crew member hired"));
                    });
}

}  // namespace tarnholm
