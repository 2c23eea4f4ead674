// What the scenario's tick carries out for docked ships: expedited docking contracts, and the
// instant services of the stations that a ship has improved.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"

namespace tarnholm {

namespace {

constexpr std::string_view kHelmsKey = "expedite_dock_time_msg_hlm";
constexpr std::string_view kTacticalKey = "expedite_dock_time_msg_tac";
constexpr double kCountdownOrder = 50;

struct ContractMissile {
  std::string_view type;
  std::optional<int> ExpediteDockContract::*count;
};

constexpr ContractMissile kContractMissiles[] = {
    {"Nuke", &ExpediteDockContract::nuke}, {"Homing", &ExpediteDockContract::homing},
    {"Mine", &ExpediteDockContract::mine}, {"EMP", &ExpediteDockContract::emp},
    {"HVLI", &ExpediteDockContract::hvli},
};

// The widget calls may store components, after which no field pointer is relied on.
void removeCountdown(Entity ship, PlayerShipFields& fields) {
  for (std::optional<std::string>* key : {&fields.expedite_dock_time_msg_hlm, &fields.expedite_dock_time_msg_tac}) {
    if (!*key) continue;
    const std::string removed = **key;
    key->reset();
    ship.removeCustom(removed);
  }
}

void deliverContract(Entity ship, const ExpediteDockContract& contract) {
  if (contract.energy) ship.setEnergyLevel(ship.getEnergyLevelMax());
  if (contract.hull) ship.setHull(ship.getHullMax());
  if (contract.probes) ship.setScanProbeCount(ship.getMaxScanProbeCount());
  for (const ContractMissile& missile : kContractMissiles) {
    const std::optional<int> count = contract.*missile.count;
    if (!count) continue;
    const int loaded = std::min(ship.getWeaponStorage(missile.type) + *count, ship.getWeaponStorageMax(missile.type));
    ship.setWeaponStorage(missile.type, loaded);
  }
  // The station's stock is not tested: what was bought is delivered, and the stock may go below 0.
  CommsData* terms = contract.station.get<CommsData>();
  if (contract.repair_crew) {
    ship.setRepairCrewCount(ship.getRepairCrewCount() + 1);
    if (terms) terms->available_repair_crew = terms->available_repair_crew.value_or(0) - 1;
  }
  if (contract.coolant) {
    ship.setMaxCoolant(ship.getMaxCoolant() + 2);
    if (terms) terms->coolant_inventory = terms->coolant_inventory.value_or(0) - 2;
  }
}

/// The time left as minutes and two-digit seconds.
std::string countdownClock(const Environment& env, double left) {
  if (left >= 60) {
    return format(env._("tabHelm", "%i:%.2i"), static_cast<int>(std::floor(left / 60)),
                  static_cast<int>(std::floor(std::fmod(left, 60))));
  }
  return format(env._("tabHelm", "0:%.2i"), static_cast<int>(std::floor(std::max(left, 0.0))));
}

}  // namespace

void CommsLibrary::removeExpediteDock(Entity ship) {
  PlayerShipFields* fields = ship.get<PlayerShipFields>();
  if (!fields) return;
  fields->expedite_dock.reset();
  removeCountdown(ship, *fields);
}

void CommsLibrary::expeditedDockingServices() {
  if (!expedite_dock_players_) return;
  const double now = env_.getScenarioTime();
  auto& players = *expedite_dock_players_;
  for (auto it = players.begin(); it != players.end();) {
    const Entity ship = it->first;
    PlayerShipFields* fields = ship.isValid() ? ship.getOrCreate<PlayerShipFields>() : nullptr;
    if (!fields) {
      ++it;  // a destroyed ship keeps its entry
      continue;
    }
    const auto end = [&] {
      it = players.erase(it);
      fields->expedite_dock.reset();
      removeCountdown(ship, *fields);
    };
    if (!fields->expedite_dock || !fields->expedite_dock->expire || now > *fields->expedite_dock->expire ||
        !fields->expedite_dock->station.isValid()) {
      end();
      continue;
    }
    const ExpediteDockContract contract = *fields->expedite_dock;
    if (ship.isDocked(contract.station)) {
      deliverContract(ship, contract);
      end();
      ship.addToShipLog(env_._("shipLog", "Expedited docking services complete."), "Yellow");
      continue;
    }
    const std::string caption = format(env_._("tabHelm", "Dock@%s %s"), contract.station.getCallSign(),
                                       countdownClock(env_, *contract.expire - now));
    fields->expedite_dock_time_msg_hlm = std::string(kHelmsKey);
    fields->expedite_dock_time_msg_tac = std::string(kTacticalKey);
    ship.addCustomInfo("Helms", kHelmsKey, caption, kCountdownOrder);
    ship.addCustomInfo("Tactical", kTacticalKey, caption, kCountdownOrder);
    ++it;
  }
}

void CommsLibrary::updatePlayerImprovedStationServiceUtility(Entity p) {
  PlayerShipFields* fields = p.isValid() ? p.get<PlayerShipFields>() : nullptr;
  if (!fields) return;
  struct InstantService {
    std::optional<std::vector<Entity>> PlayerShipFields::*stations;
    void (*serve)(Entity);
  };
  static constexpr InstantService kInstantServices[] = {
      {&PlayerShipFields::instant_energy, [](Entity s) { s.setEnergyLevel(s.getEnergyLevelMax()); }},
      {&PlayerShipFields::instant_hull, [](Entity s) { s.setHull(s.getHullMax()); }},
      {&PlayerShipFields::instant_probes, [](Entity s) { s.setScanProbeCount(s.getMaxScanProbeCount()); }},
  };
  for (const InstantService& service : kInstantServices) {
    std::optional<std::vector<Entity>>& list = fields->*service.stations;
    if (!list) continue;
    if (list->empty()) {
      list.reset();
      continue;
    }
    for (std::size_t i = 0; i < list->size();) {
      const Entity station = (*list)[i];
      if (!station.isValid()) {
        // The last entry takes its place and is looked at next.
        (*list)[i] = list->back();
        list->pop_back();
        continue;
      }
      if (p.isDocked(station)) service.serve(p);
      ++i;
    }
  }
}

}  // namespace tarnholm
