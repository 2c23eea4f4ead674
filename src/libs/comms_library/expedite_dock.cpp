// Expedited docking contracts: dock workers wait at a station for a while and service the ship
// the moment it docks there. The offer, the negotiation of the services and the cancellation of a
// contract held with another station; the ticks carry contracts out (docking_ticks.cpp).
#include <cmath>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"

namespace tarnholm {

namespace {

// The minutes and the price.
constexpr Phrasing kSoon[] = {
    {"Soon (%i minutes max, %i reputation)"},
    {"In %i minutes or less (%i reputation)"},
    {"Shortly (%i reputation, %i minutes max)", {1, 0}},
    {"Quickly: %i minutes max for %i reputation"},
};
constexpr Phrasing kWhile[] = {
    {"In a little while (%i minutes max, %i reputation)"},
    {"A bit later (%i minutes max, %i reputation)"},
    {"In a while (%i reputation, %i minutes max)", {1, 0}},
    {"Give us %i minutes max (%i reputation)"},
};
constexpr Phrasing kFarAway[] = {
    {"We're far away (%i minutes max, %i reputation)"},
    {"It will take us a while (%i minutes max, %i reputation)"},
    {"We are a long way off (%i reputation, %i minutes max)", {1, 0}},
    {"Much later: %i minutes max for %i reputation"},
};

struct ContractLength {
  std::optional<double> CommsConfig::*minutes;
  double default_minutes;
  std::optional<double> CommsConfig::*cost;
  double default_cost;
  Phrasings label;
};

const ContractLength kContractLengths[] = {
    {&CommsConfig::fast_dock_short_minutes, 3, &CommsConfig::fast_dock_short_cost, 10, kSoon},
    {&CommsConfig::fast_dock_medium_minutes, 5, &CommsConfig::fast_dock_medium_cost, 15, kWhile},
    {&CommsConfig::fast_dock_long_minutes, 8, &CommsConfig::fast_dock_long_cost, 20, kFarAway},
};

// The station's and the ship's call signs.
constexpr Phrasing kOffer[] = {
    {"We can have workers standing by in the docking bay to rapidly service your ship when you dock. However, they "
     "won't wait around forever. When do you think you will dock?"},
    {"Workers on %s can stand by to service your ship the moment you dock, but they won't wait forever. When will "
     "you dock?"},
    {"Our dock workers can be ready for you, for a while. When do you expect to dock?"},
    {"%s can have workers waiting for %s in the docking bay for a limited time. When will you arrive?"},
};

constexpr Phrasing kStandardHeaderPlural[] = {
    {"Standard expedited services:"},
    {"Expedited standard services:"},
    {"Standard services, expedited:"},
    {"Included standard services:"},
};
constexpr Phrasing kStandardHeaderSingular[] = {
    {"Standard expedited service:"},
    {"Expedited standard service:"},
    {"Standard service, expedited:"},
    {"Included standard service:"},
};
constexpr Phrasing kAdditionalQuestion[] = {
    {"What additional service would you like expedited?"},
    {"What else would you like expedited?"},
    {"Which additional service should we expedite?"},
    {"Any additional service to expedite?"},
};
constexpr Phrasing kServiceQuestion[] = {
    {"What service would you like expedited?"},
    {"Which service should we expedite?"},
    {"What should we have ready for you?"},
    {"Which service do you want expedited?"},
};
constexpr Phrasing kMoreServices[] = {
    {"Would you like some additional expedited docking services?"},
    {"Any more expedited docking services?"},
    {"Would you like to add expedited docking services?"},
    {"More expedited docking services are available."},
};
constexpr Phrasing kNoMoreServices[] = {
    {"There are no additional expedited docking services available."},
    {"No more expedited docking services are available."},
    {"That is every expedited docking service we have."},
    {"We cannot expedite anything more."},
};

// This station's and the contracted station's call signs.
constexpr Phrasing kHeldElsewhere[] = {
    {"I represent station %s.\nI see that you have an expedited docking contract with station %s.\nWould you like to "
     "cancel it?"},
    {"This is %s.\nYou hold an expedited docking contract with %s.\nShall we cancel it?"},
    {"Station %s here.\nOur records show an expedited docking contract with %s.\nDo you want it cancelled?"},
    {"%s speaking.\nYour expedited docking contract is with %s.\nCancel it?"},
};
// The contracted station's call sign.
constexpr Phrasing kCancel[] = {
    {"Yes, cancel expedited docking contract with %s"},
    {"Cancel the contract with %s"},
    {"Yes, end the expedited docking with %s"},
    {"Drop the contract with %s"},
};
constexpr Phrasing kCancelled[] = {
    {"Expedited docking contract with %s has been cancelled."},
    {"The contract with %s is cancelled."},
    {"Your expedited docking with %s has been cancelled."},
    {"Cancelled the expedited docking contract with %s."},
};
constexpr Phrasing kKeep[] = {
    {"No, keep existing expedited docking contract with %s"},
    {"Keep the contract with %s"},
    {"No, leave the contract with %s"},
    {"Keep expedited docking with %s"},
};
constexpr Phrasing kKept[] = {
    {"Ok, we left the fast dock contract in place with %s"},
    {"The contract with %s stays in place"},
    {"Your contract with %s is unchanged"},
    {"We kept your expedited docking with %s"},
};
constexpr Phrasing kDefunct[] = {
    {"An expedited docking contract with a now defunct station has been cancelled."},
    {"Your expedited docking contract was with a station that no longer exists; it is cancelled."},
    {"The station of your expedited docking contract is gone, so the contract is cancelled."},
    {"We cancelled your expedited docking contract with a station that is no more."},
};

struct MissileService {
  std::string_view type;
  std::optional<int> ExpediteDockContract::*count;
  /// The list entries: many (the list and the count), one, and the same after an earlier entry.
  std::string_view many;
  std::string_view one;
  std::string_view many_later;
  std::string_view one_later;
  Phrasings label;
};

// The price.
constexpr Phrasing kNukesLabel[] = {
    {"Replenish nukes (%d reputation)"},
    {"Restock nukes (%d reputation)"},
    {"Refill nukes (%d reputation)"},
    {"Load %d nukes (%d reputation)", {1, 0}},
};
constexpr Phrasing kHomingLabel[] = {
    {"Replenish homing missiles (%d reputation)"},
    {"Restock homing missiles (%d reputation)"},
    {"Refill homing missiles (%d reputation)"},
    {"Top up homing missiles (%d reputation)"},
};
constexpr Phrasing kEmpLabel[] = {
    {"Replenish EMP missiles (%d reputation)"},
    {"Restock EMP missiles (%d reputation)"},
    {"Refill EMP missiles (%d reputation)"},
    {"Top up EMP missiles (%d reputation)"},
};
constexpr Phrasing kMineLabel[] = {
    {"Replenish mines (%d reputation)"},
    {"Restock mines (%d reputation)"},
    {"Refill mines (%d reputation)"},
    {"Top up mines (%d reputation)"},
};
constexpr Phrasing kHvliLabel[] = {
    {"Replenish HVLI missiles (%d reputation)"},
    {"Restock HVLI missiles (%d reputation)"},
    {"Refill HVLI missiles (%d reputation)"},
    {"Top up HVLI missiles (%d reputation)"},
};

const MissileService kMissileServices[] = {
    {"Nuke", &ExpediteDockContract::nuke, "%s %s nukes", "%s one nuke", "%s, %s nukes", "%s, one nuke", kNukesLabel},
    {"Homing", &ExpediteDockContract::homing, "%s %s homing missiles", "%s one homing missile",
     "%s, %s homing missiles", "%s, one homing missile", kHomingLabel},
    {"EMP", &ExpediteDockContract::emp, "%s %s EMP missiles", "%s one EMP missile", "%s, %s EMP missiles",
     "%s, one EMP missile", kEmpLabel},
    {"Mine", &ExpediteDockContract::mine, "%s %s mines", "%s one mine", "%s, %s mines", "%s, one mine", kMineLabel},
    {"HVLI", &ExpediteDockContract::hvli, "%s %s HVLI missiles", "%s one HVLI missile", "%s, %s HVLI missiles",
     "%s, one HVLI missile", kHvliLabel},
};

constexpr Phrasing kEnergyLabel[] = {
    {"Replenish energy (5 reputation)"},
    {"Recharge energy (5 reputation)"},
    {"Refill batteries (5 reputation)"},
    {"Charge us up (5 reputation)"},
};
constexpr Phrasing kHullLabel[] = {
    {"Repair hull (10 reputation)"},
    {"Fix our hull (10 reputation)"},
    {"Hull repair (10 reputation)"},
    {"Mend the hull (10 reputation)"},
};
constexpr Phrasing kProbesLabel[] = {
    {"Replenish probes (5 reputation)"},
    {"Restock probes (5 reputation)"},
    {"Refill scan probes (5 reputation)"},
    {"Top up probes (5 reputation)"},
};
constexpr Phrasing kCrewLabel[] = {
    {"Hire one repair crew (%d reputation)"},
    {"Add one repair crew member (%d reputation)"},
    {"One more repair crew (%d reputation)"},
    {"Recruit a repair crew member (%d reputation)"},
};
constexpr Phrasing kCoolantLabel[] = {
    {"Get additional coolant (%d rep)"},
    {"Add coolant (%d rep)"},
    {"More coolant (%d rep)"},
    {"Top up coolant (%d rep)"},
};

struct PlainService {
  bool ExpediteDockContract::*included;
  std::string_view first;
  std::string_view later;
  Phrasings label;
};

const PlainService kEnergyService{&ExpediteDockContract::energy, "%s energy", "%s energy", kEnergyLabel};
const PlainService kHullService{&ExpediteDockContract::hull, "%s hull", "%s, hull", kHullLabel};
const PlainService kProbesService{&ExpediteDockContract::probes, "%s probes", "%s, probes", kProbesLabel};
const PlainService kCrewService{&ExpediteDockContract::repair_crew, "%s one repair crew", "%s, one repair crew",
                                kCrewLabel};
const PlainService kCoolantService{&ExpediteDockContract::coolant, "%s add coolant", "%s, add coolant",
                                   kCoolantLabel};

constexpr double kEnergyPrice = 5;
constexpr double kHullPrice = 10;
constexpr double kProbesPrice = 5;

}  // namespace

void CommsLibrary::expediteDockOffer() {
  if (shipFields()->expedite_dock) {
    setExpediteDock();
    return;
  }
  env_.setCommsMessage(say("station-comms", kOffer, {station().getCallSign(), ship().getCallSign()}));
  for (const ContractLength& length : kContractLengths) {
    const double minutes = (config_.*length.minutes).value_or(length.default_minutes);
    const double cost = (config_.*length.cost).value_or(length.default_cost);
    reply(say("station-comms", length.label, {minutes, cost}), [this, minutes, cost] {
      if (!pay(cost)) {
        env_.setCommsMessage(reputationRefusal());
        backReply();
        return;
      }
      ExpediteDockContract contract;
      contract.limit = minutes * 60;
      shipFields()->expedite_dock = contract;
      setExpediteDock();
    });
  }
  backReply();
}

void CommsLibrary::setExpediteDock() {
  PlayerShipFields& fields = *shipFields();
  if (!fields.expedite_dock) {
    env_.setCommsMessage(env_._("station-comms", "Communications glitch. Please try again."));
    backReply();
    return;
  }
  const Entity station = this->station();
  const double now = env_.getScenarioTime();
  std::string opening;
  if (!fields.expedite_dock->expire) {
    ExpediteDockContract& contract = *fields.expedite_dock;
    contract.expire = now + contract.limit;
    contract.station = station;
    if (!expedite_dock_players_) expedite_dock_players_.emplace();
    expedite_dock_players_->insert_or_assign(ship(), true);
    std::string standard;
    int included = 0;
    const auto include = [&](bool ExpediteDockContract::*field, std::string_view word, std::string_view after) {
      contract.*field = true;
      standard = included == 0 ? env_._("station-comms", word) : format(env_._("station-comms", after), standard);
      ++included;
    };
    if (station.getSharesEnergyWithDocked()) include(&ExpediteDockContract::energy, "energy", "%s, energy");
    if (station.getRepairDocked()) include(&ExpediteDockContract::hull, "hull repair", "%s, hull repair");
    if (station.getRestocksScanProbes()) include(&ExpediteDockContract::probes, "restock probes", "%s, restock probes");
    if (included == 0) {
      opening = say("station-comms", kServiceQuestion);
    } else {
      const std::string header =
          say("station-comms", included == 1 ? Phrasings(kStandardHeaderSingular) : Phrasings(kStandardHeaderPlural));
      opening = format(env_._("station-comms", "%s %s. %s"), header, standard, say("station-comms", kAdditionalQuestion));
    }
  } else if (fields.expedite_dock->station != station) {
    contractElsewhere(fields);
    return;
  } else {
    const double left = *fields.expedite_dock->expire - now;
    const std::string call_sign = station.getCallSign();
    opening = left > 60 ? format(env_._("station-comms", "Expected dock with %s in %i:%.2i"), call_sign,
                                 static_cast<int>(std::floor(left / 60)), static_cast<int>(std::floor(std::fmod(left, 60))))
                        : format(env_._("station-comms", "Expected dock with %s in 0:%.2i"), call_sign,
                                 static_cast<int>(std::floor(left)));
  }
  negotiateExpediteDock(opening);
}

void CommsLibrary::negotiateExpediteDock(const std::string& opening) {
  const ExpediteDockContract contract = *shipFields()->expedite_dock;
  const std::string header = env_._("station-comms", "Expedited service list:");
  std::string list = header;
  int offered = 0;
  const auto entry = [&](std::string_view first, std::string_view later, std::optional<FormatArg> count = std::nullopt) {
    const std::string text = env_._("station-comms", list == header ? first : later);
    list = count ? format(text, list, *count) : format(text, list);
  };
  // A purchase adds the service to the contract, if the contract still stands here.
  const auto offer = [&](std::string label, std::function<int()> price, std::function<void(ExpediteDockContract&)> add) {
    ++offered;
    reply(std::move(label), [this, price, add] {
      PlayerShipFields& fields = *shipFields();
      if (!fields.expedite_dock || fields.expedite_dock->station != station()) {
        setExpediteDock();
        return;
      }
      if (!pay(price())) {
        env_.setCommsMessage(reputationRefusal());
        reply(env_._("station-comms", "Back to expedited dock negotiation"), [this] { setExpediteDock(); });
        reply(env_._("station-comms", "Back to station communication"), [this] { commsStation(); });
        return;
      }
      add(*shipFields()->expedite_dock);
      setExpediteDock();
    });
  };
  const auto plain = [&](const PlainService& service, std::function<int()> price, bool offered_here) {
    if (contract.*service.included) {
      entry(service.first, service.later);
    } else if (offered_here) {
      offer(say("station-comms", service.label, {price()}), price,
            [field = service.included](ExpediteDockContract& c) { c.*field = true; });
    }
  };
  plain(kEnergyService, [] { return static_cast<int>(kEnergyPrice); }, true);
  plain(kHullService, [] { return static_cast<int>(kHullPrice); }, true);
  plain(kProbesService, [] { return static_cast<int>(kProbesPrice); }, true);
  const Entity ship = this->ship();
  const CommsData* data = stationData();
  for (const MissileService& missile : kMissileServices) {
    if (const std::optional<int> count = contract.*missile.count) {
      if (*count > 1) {
        entry(missile.many, missile.many_later, *count);
      } else {
        entry(missile.one, missile.one_later);
      }
      continue;
    }
    const int capacity = ship.getWeaponStorageMax(missile.type);
    const int stock = ship.getWeaponStorage(missile.type);
    const bool sold = data && entryOr(data->weapon_available, missile.type, false) &&
                      isAllowedTo(entryOf(data->weapons, missile.type));
    if (!sold || capacity <= 0 || stock >= capacity) continue;
    const int count = capacity - stock;
    const auto price = [this, type = missile.type, count] { return getWeaponCost(type) * count; };
    offer(say("station-comms", missile.label, {price(), count}), price,
          [field = missile.count, count](ExpediteDockContract& c) { c.*field = count; });
  }
  if (config_.add_repair_crew) stockStationRepairCrew();
  if (config_.add_coolant) stockStationCoolant();
  data = stationData();
  plain(kCrewService, [this] { return repairCrewPrice(); },
        config_.add_repair_crew && data && data->available_repair_crew.value_or(0) > 0);
  plain(kCoolantService, [this] { return coolantPrice(); },
        config_.add_coolant && data && data->coolant_inventory.value_or(0) > 0);
  const std::string addendum = say("station-comms", offered > 0 ? Phrasings(kMoreServices) : Phrasings(kNoMoreServices));
  env_.setCommsMessage(list == header ? format(env_._("station-comms", "%s\n%s"), opening, addendum)
                                      : format(env_._("station-comms", "%s\n%s.\n%s"), opening, list, addendum));
  backReply();
}

void CommsLibrary::contractElsewhere(PlayerShipFields& fields) {
  const Entity held = fields.expedite_dock->station;
  if (!held.isValid()) {
    endExpediteDock(ship());
    env_.setCommsMessage(say("station-comms", kDefunct));
    backReply();
    return;
  }
  const std::string there = held.getCallSign();
  env_.setCommsMessage(say("station-comms", kHeldElsewhere, {station().getCallSign(), there}));
  reply(say("station-comms", kCancel, {there}), [this, held, there] {
    const PlayerShipFields& now = *shipFields();
    if (now.expedite_dock && now.expedite_dock->station == held) endExpediteDock(ship());
    env_.setCommsMessage(say("station-comms", kCancelled, {there}));
    backReply();
  });
  reply(say("station-comms", kKeep, {there}), [this, there] {
    env_.setCommsMessage(say("station-comms", kKept, {there}));
    backReply();
  });
}

void CommsLibrary::endExpediteDock(Entity ship) {
  if (expedite_dock_players_) expedite_dock_players_->erase(ship);
  removeExpediteDock(ship);
}

}  // namespace tarnholm
