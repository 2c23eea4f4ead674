// The dialogue of every station of the exercise: its entry, its terms, and the docked services.
#include <cmath>
#include <utility>

#include "core/th.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/service_excuses.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kAmmo = "ammo-comms";
constexpr std::string_view kServices = "dockingServicesStatus-comms";
constexpr std::string_view kOrders = "orders-comms";
constexpr std::string_view kNeedRep = "needRep-comms";
// Enemies this close stop the dialogue, once the scan task is done; this close they are mentioned.
constexpr double kUnderAttack = 5000.0;
constexpr double kEnemiesNearby = 20000.0;

// The missile types in the order the pages list them, with the two prompts of each purchase.
struct RestockPrompt {
  std::string_view type;
  std::string_view first;
  std::string_view second;
};
constexpr RestockPrompt kRestockPrompts[] = {
    {th::MISSILE_NUKE, "Can you supply us with some nukes? (", "We really need some nukes ("},
    {th::MISSILE_EMP, "Please re-stock our EMP missiles. (", "Got any EMPs? ("},
    {th::MISSILE_HOMING, "Do you have spare homing missiles for us? (", "Do you have extra homing missiles? ("},
    {th::MISSILE_MINE, "We could use some mines. (", "How about mines? ("},
    {th::MISSILE_HVLI, "What about HVLI? (", "Could you provide HVLI? ("},
};

template <class V>
V valueOr(const CommsData::Map<V>& map, std::string_view key, V fallback) {
  const auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

/// A minor system that a docked ship can have repaired.
struct TraineeExercise::Repair {
  std::optional<bool> CommsData::*offered;
  std::string_view service;
  std::string_view caption;
  bool (Entity::*has)() const;
  Entity (Entity::*restore)(bool) const;
  std::string_view done;
};

namespace {

const TraineeExercise::Repair kRepairs[] = {
    {&CommsData::probe_launch_repair, "probe_launch_repair", "Repair probe launch system (%s Rep)",
     &Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe, "Your probe launch system has been repaired"},
    {&CommsData::hack_repair, "hack_repair", "Repair hacking system (%s Rep)", &Entity::getCanHack, &Entity::setCanHack,
     "Your hack system has been repaired"},
    {&CommsData::scan_repair, "scan_repair", "Repair scanning system (%s Rep)", &Entity::getCanScan, &Entity::setCanScan,
     "Your scanners have been repaired"},
    {&CommsData::combat_maneuver_repair, "combat_maneuver_repair", "Repair combat maneuver (%s Rep)",
     &Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver, "Your combat maneuver has been repaired"},
    {&CommsData::self_destruct_repair, "self_destruct_repair", "Repair self destruct system (%s Rep)",
     &Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct, "Your self destruct system has been repaired"},
};

}  // namespace

// ---- entry and terms --------------------------------------------------------------------------

void TraineeExercise::commsStation(Entity ship, Entity station) {
  // The terms a station's record takes where it has none, drawn anew at each hail.
  mergeTables(*station.getOrCreate<CommsData>(),
              standardStationTerms(*this, {.script_draws = true,
                                           .weapon_prices = FixedWeaponPrices{2, 2, 3, 15, 10},
                                           .neutral_factor = 2.0,
                                           .defence_fleet = true}));
  if (ship.isEnemy(station)) return;
  if (station.areEnemiesInRange(kUnderAttack) && fieldsOf(ship).scan_task) {
    setCommsMessage(_(kStation, "We are under attack! No time for chatting!"));
    return;
  }
  if (station == fieldsOf(ship).home_station && handOverPage(ship, station)) return;
  if (ship.isDocked(station)) {
    handleDockedState(ship, station);
  } else {
    handleUndockedState(ship, station);
  }
}

bool TraineeExercise::stocks(Entity station, std::string_view type) {
  // A record without an availability list deals in every type; its terms decide who may buy.
  const auto& available = station.getOrCreate<CommsData>()->weapon_available;
  return available.empty() || valueOr(available, type, false);
}

void TraineeExercise::addCommsReply(std::string caption, std::function<void(Entity, Entity)> callback) {
  Scenario::addCommsReply(std::move(caption), [callback = std::move(callback)](Entity source, Entity target) {
    if (source.isValid() && target.isValid()) callback(source, target);
  });
}

void TraineeExercise::addCommsReply(std::string caption, std::function<void()> callback) {
  addCommsReply(std::move(caption), [callback = std::move(callback)](Entity, Entity) { callback(); });
}

void TraineeExercise::addBackReply() {
  addCommsReply(_("Back"), [this](Entity ship, Entity station) { commsStation(ship, station); });
}

// ---- docked -----------------------------------------------------------------------------------

void TraineeExercise::handleDockedState(Entity ship, Entity station) {
  std::string greeting = _(kStation, "Welcome to our lovely station.");
  if (ship.isFriendly(station)) {
    const double mood = station.getOrCreate<CommsData>()->friendlyness.value_or(0.0);
    if (mood > 66) {
      greeting = format(_(kStation, "Greetings %s!\nHow may we help you today?"), ship.getCallSign());
    } else if (mood > 33) {
      greeting = _(kStation, "Good day, officer!\nWhat can we do for you today?");
    } else {
      greeting = _(kStation, "Hello, may I help you?");
    }
  }
  if (station.areEnemiesInRange(kEnemiesNearby)) {
    greeting += _(kStation, "\nForgive us if we seem a little distracted. We are carefully monitoring the enemies nearby.");
  }
  setCommsMessage(greeting);
  addCommsReply(_(kStation, "Check with docking port authority"),
                [this](Entity source, Entity target) { dockingProtocolPage(source, target); });
  addTaskReportReplies(ship, station, true);
  addEvaluationMenu(ship, true);
  addCommsReply(_(kAmmo, "Restock Ordnance"), [this](Entity source, Entity target) { restockPage(source, target); });
  const bool repairs = std::any_of(std::begin(kRepairs), std::end(kRepairs),
                                   [&](const Repair& offer) { return repairOffered(ship, station, offer); });
  if (repairs) {
    addCommsReply(_(kServices, "Repair ship system"), [this](Entity source, Entity target) { repairPage(source, target); });
  }
  addCommsReply(_(kServices, "Docking services status"), [this](Entity, Entity target) { dockingServicesPage(target); });
  if (ship.isFriendly(station)) {
    addCommsReply(_(kOrders, "What are my current orders?"), [this](Entity source, Entity) { ordersPage(source); });
  }
}

void TraineeExercise::dockingProtocolPage(Entity ship, Entity station) {
  const TraineeShip& fields = fieldsOf(ship);
  setCommsMessage(format(_(kStation,
                           "Greetings %s. I am your automated docking port authority message provider. Protocol "
                           "dictates that you calibrate your shields to %s THz, your beam weapons to %s THz and that "
                           "you power down your missile systems in order to dock or undock with %s.\n\nHave a nice "
                           "day!"),
                         ship.getCallSign(), 400 + 20 * fields.dock_shield_frequency.value_or(0),
                         400 + 20 * fields.dock_beam_frequency.value_or(0), station.getCallSign()));
  addBackReply();
}

void TraineeExercise::addTaskReportReplies(Entity ship, Entity station, bool docked) {
  const TraineeShip& fields = fieldsOf(ship);
  if (fields.task == Task::Scan) reportOnScannedShips(ship, station);
  if (fields.task != Task::AssistFreighter || !fields.assist_freighter_contacted) return;
  if (!fields.assist_freighter_reported_damage) {
    reportFreighterEngineProblems(ship, station);
    return;
  }
  if (!docked || station != fields.home_station) return;
  const Entity freighter = fields.assist_freighter;
  addCommsReply(format(_(kStation, "Get parts to repair %s"), freighter.getCallSign()), [this, freighter](Entity source, Entity) {
    fieldsOf(source).assist_freighter_parts = true;
    fieldsOf(source).assist_freighter_parts_clock = getScenarioTime();
    setCommsMessage(format(_(kStation,
                             "We've loaded the parts aboard %s. Now all you need to do is get within 5 units of %s "
                             "and you can deliver the parts so they can make repairs."),
                           source.getCallSign(), freighter.getCallSign()));
  });
}

// ---- ordnance ---------------------------------------------------------------------------------

void TraineeExercise::restockPage(Entity ship, Entity station) {
  int capacity = 0;
  bool matching = false;
  for (const RestockPrompt& prompt : kRestockPrompts) {
    capacity += ship.getWeaponStorageMax(prompt.type);
    matching = matching || (stocks(station, prompt.type) && ship.getWeaponStorageMax(prompt.type) > 0);
  }
  if (capacity == 0) {
    setCommsMessage(_(kAmmo, "Sorry, we don't have any ordnance today"));
  } else if (!matching) {
    setCommsMessage(_(kAmmo, "Sorry, we don't have any ordnance you can use today"));
  } else {
    setCommsMessage(format(_(kAmmo, "What type of ordnance?\n\nReputation: %i"),
                           std::floor(ship.getReputationPoints().value_or(0.0))));
    for (const RestockPrompt& prompt : kRestockPrompts) {
      if (!stocks(station, prompt.type) || ship.getWeaponStorageMax(prompt.type) <= 0) continue;
      const int choice = scriptIrandom(1, 2);
      const std::string_view type = prompt.type;
      addCommsReply(format(_(kAmmo, "%s%d rep each)"), _(kAmmo, choice == 1 ? prompt.first : prompt.second),
                           weaponCost(*station.getOrCreate<CommsData>(), ship, station, type)),
                    [this, type](Entity source, Entity target) { handleWeaponRestock(source, target, type); });
    }
  }
  addBackReply();
}

void TraineeExercise::handleWeaponRestock(Entity ship, Entity station, std::string_view type) {
  if (!ship.isDocked(station)) {
    setCommsMessage(_(kAmmo, "You need to stay docked for that action."));
    return;
  }
  const CommsData& record = *station.getOrCreate<CommsData>();
  if (!allowedTo(ship, station, standingFor(record, type, true))) {
    refuseOrdnance(*this, type);
    return;
  }
  restockOrdnance(*this, ship, type,
                  {.price = weaponCost(record, ship, station, type),
                   .refill = valueOr(record.max_weapon_refill_amount, friendStatus(ship, station), 0.0),
                   .back = [this] { addBackReply(); },
                   .one_when_short = true,
                   .one_context = "ammo-comms",
                   .one_reads_as_load = true,
                   .back_after_one = true});
}

// ---- repairs, services, orders ----------------------------------------------------------------

bool TraineeExercise::repairOffered(Entity ship, Entity station, const Repair& offer) {
  const auto& offered = station.getOrCreate<CommsData>()->*offer.offered;
  if (!offered.value_or(false) || (ship.*offer.has)()) return false;
  return offer.offered != &CommsData::combat_maneuver_repair || fieldsOf(ship).combat_maneuver_capable;
}

void TraineeExercise::repairPage(Entity ship, Entity station) {
  setCommsMessage(format(_(kServices, "What system would you like repaired?\n\nReputation: %i"),
                         std::floor(ship.getReputationPoints().value_or(0.0))));
  for (const Repair& offer : kRepairs) {
    if (!repairOffered(ship, station, offer)) continue;
    addCommsReply(format(_(kServices, offer.caption), serviceCost(*station.getOrCreate<CommsData>(), offer.service)),
                  [this, &offer](Entity source, Entity target) { repair(source, target, offer); });
  }
  addBackReply();
}

void TraineeExercise::repair(Entity ship, Entity station, const Repair& offer) {
  if (!ship.isDocked(station)) {
    setCommsMessage(_(kAmmo, "You need to stay docked for that action."));
    return;
  }
  if (ship.takeReputationPoints(serviceCost(*station.getOrCreate<CommsData>(), offer.service))) {
    (ship.*offer.restore)(true);
    setCommsMessage(_(kServices, offer.done));
  } else {
    setCommsMessage(_(kNeedRep, "Insufficient reputation"));
  }
  addBackReply();
}

std::string TraineeExercise::dockingServiceLines(Entity station, std::string text, bool undocked_wording) {
  ServiceFailReasons& kept = *station.getOrCreate<ServiceFailReasons>();
  const auto line = [&](bool offered, std::string_view offered_line, std::optional<std::string>& excuse,
                        DockedService service) {
    if (offered) {
      text = format(_(kServices, offered_line), text);
      return;
    }
    text += "\n" + keptServiceExcuse(*this, excuse, service, undocked_wording);
  };
  line(station.getRestocksScanProbes(), "%s\nReplenish scan probes.", kept.probe_fail_reason, DockedService::scan_probes);
  line(station.getRepairDocked(), "%s\nShip hull repair.", kept.repair_fail_reason, DockedService::hull_repair);
  line(station.getSharesEnergyWithDocked(), "%s\nRecharge ship energy stores.", kept.energy_fail_reason,
       DockedService::energy);
  return text;
}

void TraineeExercise::dockingServicesPage(Entity station) {
  const std::string text = format(_(kServices, "Station %s docking services status:"), station.getCallSign());
  setCommsMessage(dockingServiceLines(station, text, false));
  addBackReply();
}

void TraineeExercise::ordersPage(Entity ship) {
  const TraineeShip& fields = fieldsOf(ship);
  const bool home = fields.home_station.isValid();
  const std::string station = fields.home_station.getCallSign();
  std::string primary = _(kOrders, "Perform tasks as given");
  if (fields.task == Task::Dock && home) {
    primary = format(_(kOrders, "Dock with %s"), station);
  } else if (fields.task == Task::Scan && home) {
    primary = format(_(kOrders, "Scan the targets. Report results to %s"), station);
  } else if (fields.task == Task::DestroyFreighter) {
    primary = _(kOrders, "Destroy the Radadir freighter or transport");
  } else if (fields.task == Task::AssistFreighter) {
    primary = _(kOrders, "Assist the Devudored freighter");
  } else if (fields.task == Task::Research) {
    primary = _(kOrders, "Gather data on orbiting bodies");
  }
  setCommsMessage(primary + "\n" + setSecondaryOrders(ship) + setOptionalOrders(ship));
  addBackReply();
}

std::string TraineeExercise::setSecondaryOrders(Entity ship) {
  const TraineeShip& fields = fieldsOf(ship);
  if (fields.task != Task::AssistFreighter) return "";
  const Entity freighter = fields.assist_freighter;
  const std::string name = freighter.getCallSign();
  if (!fields.assist_freighter_contacted) return format(_(kOrders, "Contact %s in %s."), name, freighter.getSectorName());
  if (!freighter.isFullyScannedBy(ship)) return format(_(kOrders, "Deep scan %s in %s."), name, freighter.getSectorName());
  if (!fields.assist_freighter_reported_damage) {
    return format(_(kOrders, "Report details of Devudored freighter %s engine damage to %s."), name,
                  fields.home_station.getCallSign());
  }
  if (fields.assist_freighter_parts) {
    return format(_(kOrders, "Deliver parts to %s in %s by traveling to within 5 units of them and contacting them to "
                             "deliver the parts."),
                  name, freighter.getSectorName());
  }
  return format(_(kOrders, "Dock with %s and get parts for %s's engines."), fields.home_station.getCallSign(), name);
}

std::string TraineeExercise::setOptionalOrders(Entity ship) {
  const TraineeShip& fields = fieldsOf(ship);
  if (fields.task != Task::AssistFreighter) return "";
  return format(_(kOrders, " Protect %s."), fields.assist_freighter.getCallSign());
}

}  // namespace tarnholm
