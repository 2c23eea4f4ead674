// Repairs at a docked ship's station: lost abilities given back, the maximum health of damaged
// systems restored, and rates that upgrades degraded tuned back to what they were.
#include <string>
#include <string_view>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/rate_kinds.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/station_fields.h"

namespace tarnholm {

namespace {

constexpr Phrasing kRepairQuestion[] = {
    {"What kind of repairs do you need?"},
    {"What needs repair?"},
    {"Which repairs do you want?"},
};

// The station's and the ship's call signs.
constexpr Phrasing kNoRepair[] = {
    {"No applicable repair service available"},
    {"%s has no repair service that %s can use"},
    {"We have nothing to repair for you"},
    {"There's nothing on %s that %s can repair", {1, 0}},
};

constexpr Phrasing kSecondaryLabel[] = {
    {"Repair secondary ship system"},
    {"Fix secondary ship system"},
    {"Repair minor ship system"},
    {"Restore secondary ship system"},
};

// The ship's call sign.
constexpr Phrasing kSecondaryQuestion[] = {
    {"What system would you like repaired?"},
    {"Which system needs repair?"},
    {"What should we fix?"},
    {"Poor, poor %s. What part of her is hurting now?"},
};

// The station's and the ship's call signs.
constexpr Phrasing kRepairStayDocked[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked for the repair."},
    {"You must stay docked long enough for the repair by %s to %s to be completed."},
    {"You undocked before %s could complete the repair you requested."},
};

// The ship's call sign.
constexpr Phrasing kPrimaryLabel[] = {
    {"Repair primary ship system"},
    {"Fix primary ship system"},
    {"Fix primary system on %s"},
    {"Restore primary ship system"},
};

// The ship's and the station's call signs.
constexpr Phrasing kPrimaryQuestion[] = {
    {"What system would you like repaired?"},
    {"Which primary system needs work?"},
    {"What severe wounds on %s can %s help heal?"},
    {"What primary ship system can %s work on to bring %s back into good working order?", {1, 0}},
};

// The system's name, the station's and the ship's call signs.
constexpr Phrasing kPrimaryStarted[] = {
    {"We'll start working on your %s maximum health right away."},
    {"We will put %s repair technicians to work on your %s maximum health immediately.", {1, 0}},
    {"%s has put repair technicians to work on %s's %s maximum health.", {1, 2, 0}},
    {"Repairs to your %s maximum health are under way."},
};

constexpr Phrasing kTuneLabel[] = {
    {"Tune primary ship system"},
    {"Adjust primary ship system"},
    {"Tune up primary ship system"},
    {"Restore primary ship system tuning"},
};

// The station's call sign.
constexpr Phrasing kTuneHeader[] = {
    {"We can tune these systems for you:"},
    {"These systems can be tuned:"},
    {"%s can tune these systems for you:"},
    {"Systems that we can tune:"},
};

struct SecondaryRepair {
  std::optional<bool> CommsData::*offered;
  std::string_view price_key;
  bool (Entity::*works)() const;
  Entity (Entity::*give)(bool) const;
  /// Offered only to a ship whose drive allows combat maneuver.
  bool needs_combat_maneuver;
  std::string_view label;
  std::string_view repaired;
};

constexpr SecondaryRepair kSecondaryRepairs[] = {
    {&CommsData::probe_launch_repair, "probe_launch_repair", &Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe,
     false, "Repair probe launch system (%s Rep)", "Your probe launch system has been repaired."},
    {&CommsData::hack_repair, "hack_repair", &Entity::getCanHack, &Entity::setCanHack, false,
     "Repair hacking system (%s Rep)", "Your hacking system has been repaired."},
    {&CommsData::scan_repair, "scan_repair", &Entity::getCanScan, &Entity::setCanScan, false,
     "Repair scanning system (%s Rep)", "Your scanners have been repaired."},
    {&CommsData::combat_maneuver_repair, "combat_maneuver_repair", &Entity::getCanCombatManeuver,
     &Entity::setCanCombatManeuver, true, "Repair combat maneuver (%s Rep)", "Your combat maneuver has been repaired."},
    {&CommsData::self_destruct_repair, "self_destruct_repair", &Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct,
     false, "Repair self destruct system (%s Rep)", "Your self destruct system has been repaired."},
};

struct TuneKind {
  comms_detail::RateKind rate;
  StationFields::Map<TuneOffer> StationFields::*offers;
  /// The list line of the tuning page, with the systems on offer.
  Phrasing lines[4];
  Phrasing labels[4];
  /// The kind's page, with the station's call sign, and the tuned text with the system's name and
  /// the station's call sign.
  Phrasing question[4];
  Phrasing tuned[4];
};

const TuneKind kTuneKinds[] = {
    {comms_detail::kCoolantRate,
     &StationFields::player_system_tune_coolant_service,
     {{"    coolant pump for %s"}, {"    coolant pumps of %s"}, {"    coolant flow of %s"},
      {"    coolant pump tuning for %s"}},
     {{"Tune coolant pump"}, {"Adjust coolant pump"}, {"Tune the coolant pump"}, {"Coolant pump tuning"}},
     {{"We can tune the coolant pump for these systems:"},
      {"These coolant pumps can be tuned:"},
      {"Which coolant pump shall we tune?"},
      {"%s can tune the coolant pump for these systems:"}},
     {{"The coolant pump for %s has been tuned to original specifications."},
      {"The %s coolant pump is back to original specifications."},
      {"We tuned the coolant pump for %s."},
      {"%s has tuned the coolant pump for %s to original specifications.", {1, 0}}}},
    {comms_detail::kPowerRate,
     &StationFields::player_system_tune_power_service,
     {{"    power transfer for %s"}, {"    power transfer of %s"}, {"    power flow of %s"},
      {"    power transfer tuning for %s"}},
     {{"Tune power transfer"}, {"Adjust power transfer"}, {"Tune the power transfer"}, {"Power transfer tuning"}},
     {{"We can tune the power transfer rate for these systems:"},
      {"These power transfer rates can be tuned:"},
      {"Which power transfer rate shall we tune?"},
      {"%s can tune the power transfer rate for these systems:"}},
     {{"The power transfer rate for %s has been tuned to original specifications."},
      {"The %s power transfer rate is back to original specifications."},
      {"We tuned the power transfer rate for %s."},
      {"%s has tuned the power transfer rate for %s to original specifications.", {1, 0}}}},
    {comms_detail::kHeatRate,
     &StationFields::player_system_tune_heat_service,
     {{"    heat sensitivity of %s"}, {"    heat sensitivity for %s"}, {"    heat tolerance of %s"},
      {"    heat sensitivity tuning for %s"}},
     {{"Tune heat sensitivity"}, {"Adjust heat sensitivity"}, {"Tune the heat sensitivity"},
      {"Heat sensitivity tuning"}},
     {{"We can tune the heat sensitivity for these systems:"},
      {"These heat sensitivities can be tuned:"},
      {"Which heat sensitivity shall we tune?"},
      {"%s can tune the heat sensitivity for these systems:"}},
     {{"The heat sensitivity for %s has been tuned to original specifications."},
      {"The %s heat sensitivity is back to original specifications."},
      {"We tuned the heat sensitivity for %s."},
      {"%s has tuned the heat sensitivity for %s to original specifications.", {1, 0}}}},
};

bool secondaryApplies(const SecondaryRepair& repair, const CommsData& data, Entity ship) {
  if (!(data.*repair.offered).value_or(false) || (ship.*repair.works)()) return false;
  const PlayerShipFields* fields = ship.get<PlayerShipFields>();
  return !repair.needs_combat_maneuver || (fields && fields->combat_maneuver_capable.value_or(false));
}

// The rate the ship had before an upgrade degraded it, where it now differs.
std::optional<double> detunedRate(const TuneKind& kind, Entity ship, const std::string& system) {
  const PlayerShipFields* fields = ship.get<PlayerShipFields>();
  if (!fields || !(fields->*kind.rate.recorded)) return std::nullopt;
  const std::optional<double> recorded = entryOf(*(fields->*kind.rate.recorded), system);
  if (!recorded || *recorded == (ship.*kind.rate.rate)(system)) return std::nullopt;
  return recorded;
}

}  // namespace

void CommsLibrary::repairShip() {
  if (!config_.pretty_system) initializePrettySystems();
  if (!config_.system_list) initializeSystemList();
  env_.setCommsMessage(say("station-comms", kRepairQuestion));
  const Entity ship = this->ship();
  int kinds = 0;

  const CommsData* data = stationData();
  if (!data) return;
  bool secondary = false;
  for (const SecondaryRepair& repair : kSecondaryRepairs) {
    secondary = secondary || secondaryApplies(repair, *data, ship);
  }
  if (secondary) {
    reply(say("stationServices-comms", kSecondaryLabel), [this] { secondaryRepairs(); });
    ++kinds;
  }

  if (!primaryRepairsOffered().empty()) {
    reply(say("stationServices-comms", kPrimaryLabel, {ship.getCallSign()}), [this] { primaryRepairs(); });
    ++kinds;
  }

  if (tunableSystems().any) {
    reply(say("stationServices-comms", kTuneLabel), [this] { tuneSystems(); });
    ++kinds;
  }

  if (kinds == 0) {
    env_.setCommsMessage(
        say("stationServices-comms", kNoRepair, {station().getCallSign(), ship.getCallSign()}));
  }
}

void CommsLibrary::secondaryRepairs() {
  env_.setCommsMessage(say("dockingServicesStatus-comms", kSecondaryQuestion, {ship().getCallSign()}));
  const CommsData* data = stationData();
  if (!data) return;
  for (const SecondaryRepair& repair : kSecondaryRepairs) {
    if (!secondaryApplies(repair, *data, ship())) continue;
    const double price = entryOr(data->service_cost, repair.price_key, 0.0);
    reply(format(env_._("stationServices-comms", repair.label), price), [this, &repair, price] {
      if (!ship().isDocked(station())) {
        env_.setCommsMessage(
            say("trade-comms", kRepairStayDocked, {station().getCallSign(), ship().getCallSign()}));
        return;
      }
      if (pay(price)) {
        (ship().*repair.give)(true);
        env_.setCommsMessage(env_._("stationServices-comms", repair.repaired));
      } else {
        env_.setCommsMessage(reputationRefusal());
      }
      backReply();
    });
  }
}

std::vector<std::string> CommsLibrary::primaryRepairsOffered() const {
  std::vector<std::string> systems;
  const CommsData* data = stationData();
  if (!data || data->system_repair.empty()) return systems;
  const Entity ship = this->ship();
  const StationFields* bought = station().get<StationFields>();
  for (const std::string& system : config_.system_list.value_or(std::vector<std::string>{})) {
    const std::optional<SystemRepairOffer> offer = entryOf(data->system_repair, system);
    if (!ship.hasSystem(system) || !(ship.getSystemHealthMax(system) < 1) || !offer || !offer->avail ||
        !(offer->cost.value_or(0) > 0)) {
      continue;
    }
    if (bought) {
      const auto by_ship = bought->player_system_repair_service.find(ship);
      if (by_ship != bought->player_system_repair_service.end() && by_ship->second.contains(system)) continue;
    }
    systems.push_back(system);
  }
  return systems;
}

void CommsLibrary::primaryRepairs() {
  env_.setCommsMessage(
      say("stationServices-comms", kPrimaryQuestion, {ship().getCallSign(), station().getCallSign()}));
  const std::vector<std::string> systems = primaryRepairsOffered();
  const CommsData* data = stationData();
  for (const std::string& system : systems) {
    const SystemRepairOffer offer = data->system_repair.at(system);
    const std::string name = entryOr(*config_.pretty_system, system, system);
    const double cost = offer.cost.value_or(0);
    const double level = offer.max.value_or(1);
    reply(format(env_._("stationServices-comms", "Repair %s max health up to %.1f%% (%i rep)"), name, level * 100,
                 cost),
          [this, system, name, cost, level] {
            if (pay(cost)) {
              StationFields& fields = *station().getOrCreate<StationFields>();
              fields.player_system_repair_service[ship()][system] = true;
              // The repair is done while the crew waits: the text promises the level offered.
              if (ship().getSystemHealthMax(system) < level) ship().setSystemHealthMax(system, level);
              env_.setCommsMessage(say("stationServices-comms", kPrimaryStarted,
                                       {name, station().getCallSign(), ship().getCallSign()}));
            } else {
              env_.setCommsMessage(reputationRefusal());
            }
            backReply();
          });
  }
}

CommsLibrary::Tunable CommsLibrary::tunableSystems() {
  Tunable tunable;
  const Entity ship = this->ship();
  const double f = friendliness();
  for (const std::string& system : config_.system_list.value_or(std::vector<std::string>{})) {
    if (!ship.hasSystem(system)) continue;
    for (std::size_t k = 0; k < std::size(kTuneKinds); ++k) {
      const TuneKind& kind = kTuneKinds[k];
      if (!detunedRate(kind, ship, system)) continue;
      StationFields::Map<TuneOffer>& offers = station().getOrCreate<StationFields>()->*kind.offers;
      if (!offers.contains(system)) {
        TuneOffer offer;
        const double roll = env_.random(1, 100);
        if (roll < f) offer = {true, env_.irandom(5, 15)};
        offers[system] = offer;
      }
      if (!offers.at(system).avail) continue;
      const std::string name = entryOr(config_.pretty_system.value_or(Map<std::string>{}), system, system);
      std::string& list = tunable.lists[k];
      list = list.empty() ? name : list + ", " + name;
      tunable.any = true;
    }
  }
  return tunable;
}

void CommsLibrary::tuneSystems() {
  const Tunable tunable = tunableSystems();
  std::string page = say("stationServices-comms", kTuneHeader, {station().getCallSign()});
  for (std::size_t k = 0; k < std::size(kTuneKinds); ++k) {
    const std::string list = tunable.lists[k].empty() ? env_._("stationServices-comms", "none") : tunable.lists[k];
    page += "\n" + say("stationServices-comms", kTuneKinds[k].lines, {list});
  }
  env_.setCommsMessage(page);
  for (std::size_t k = 0; k < std::size(kTuneKinds); ++k) {
    if (tunable.lists[k].empty()) continue;
    reply(say("stationServices-comms", kTuneKinds[k].labels), [this, k] { tuneKind(k); });
  }
}

void CommsLibrary::tuneKind(std::size_t k) {
  const TuneKind& kind = kTuneKinds[k];
  env_.setCommsMessage(say("stationServices-comms", kind.question, {station().getCallSign()}));
  const Entity ship = this->ship();
  for (const std::string& system : config_.system_list.value_or(std::vector<std::string>{})) {
    const std::optional<double> recorded = detunedRate(kind, ship, system);
    const StationFields* fields = station().get<StationFields>();
    if (!ship.hasSystem(system) || !recorded || !fields) continue;
    const std::optional<TuneOffer> offer = entryOf(fields->*kind.offers, system);
    if (!offer || !offer->avail) continue;
    const std::string name = entryOr(*config_.pretty_system, system, system);
    const int cost = offer->cost.value_or(0);
    reply(format(env_._("stationServices-comms", "%s (%i reputation)"), name, cost),
          [this, &kind, system, name, cost, rate = *recorded] {
            if (pay(cost)) {
              (this->ship().*kind.rate.set_rate)(system, rate);
              env_.setCommsMessage(say("stationServices-comms", kind.tuned, {name, station().getCallSign()}));
            } else {
              env_.setCommsMessage(reputationRefusal());
            }
            backReply();
          });
  }
  backReply();
}

}  // namespace tarnholm
