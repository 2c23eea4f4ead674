#include "libs/mission_kit/station_terms.h"

#include <cmath>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"

namespace tarnholm {

namespace {

// One price of `prices` under `key`, unless the kept record holds one.
void drawPrice(Environment& env, const StationTermsDef& def, CommsData::Map<double>& prices,
               const CommsData::Map<double>* kept, std::string_view key, int low, int high) {
  if (kept && kept->contains(key)) return;
  int price = 0;
  if (def.script_draws) {
    price = env.scriptIrandom(low, high);
  } else {
    price = env.irandom(low, high);
  }
  prices[std::string(key)] = price;
}

}  // namespace

CommsData standardStationTerms(Environment& env, const StationTermsDef& def) {
  CommsData d;
  if (def.draw_friendlyness && def.whole_friendlyness) {
    d.friendlyness = env.irandom(0, 100);
  } else if (def.draw_friendlyness) {
    d.friendlyness = env.random(0, 100);
  }
  d.weapons = {{"Homing", "neutral"}, {"HVLI", "neutral"}, {"Mine", "neutral"}, {"Nuke", "friend"}, {"EMP", "friend"}};
  const CommsData::Map<double>* kept_weapons = def.kept ? &def.kept->weapon_cost : nullptr;
  const CommsData::Map<double>* kept_services = def.kept ? &def.kept->service_cost : nullptr;
  if (const auto& fixed = def.weapon_prices) {
    d.weapon_cost = {{"Homing", fixed->homing}, {"HVLI", fixed->hvli}, {"Mine", fixed->mine},
                     {"Nuke", fixed->nuke},     {"EMP", fixed->emp}};
  } else {
    drawPrice(env, def, d.weapon_cost, kept_weapons, "Homing", 1, 4);
    drawPrice(env, def, d.weapon_cost, kept_weapons, "HVLI", 1, 3);
    drawPrice(env, def, d.weapon_cost, kept_weapons, "Mine", 2, 5);
    drawPrice(env, def, d.weapon_cost, kept_weapons, "Nuke", 12, 18);
    drawPrice(env, def, d.weapon_cost, kept_weapons, "EMP", 7, 13);
  }
  d.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
  if (const auto& fixed = def.service_prices) {
    d.service_cost = {{"supplydrop", fixed->supplydrop}, {"reinforcements", fixed->reinforcements}};
  } else {
    drawPrice(env, def, d.service_cost, kept_services, "supplydrop", 80, 120);
    drawPrice(env, def, d.service_cost, kept_services, "reinforcements", 125, 175);
  }
  if (def.dear_reinforcements) {
    drawPrice(env, def, d.service_cost, kept_services, "phobosReinforcements", 200, 250);
    drawPrice(env, def, d.service_cost, kept_services, "stalkerReinforcements", 275, 325);
  }
  if (def.defence_fleet) {
    d.services["preorder"] = "friend";
    d.services["activatedefensefleet"] = "neutral";
    d.service_cost["activatedefensefleet"] = 20;
  }
  d.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", def.neutral_factor}};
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
