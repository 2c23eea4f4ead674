// Repair crew and coolant from a station's small stock, one batch at a time: the offer page holds
// the next one back for a while, and the price carries fees for strangers and for a ship that
// already has its full crew or coolant.
#include <cmath>
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"

namespace tarnholm {

namespace {

constexpr Phrasing kCrewLabel[] = {
    {"Recruit repair crew member"},
    {"Hire a repair crew member"},
    {"Get a repair crew member"},
    {"Ask for another repair crew member"},
};

constexpr Phrasing kCrewOffer[] = {
    {"We have a repair crew candidate for you to consider"},
    {"There is a repair crew member who would like to join you"},
    {"One of our repair technicians is looking for a berth"},
    {"A repair crew candidate is available"},
};

// The price.
constexpr Phrasing kCrewHire[] = {
    {"Recruit repair crew member for %i reputation"},
    {"Hire the repair crew member for %i reputation"},
    {"Take on the candidate (%i reputation)"},
    {"Sign up the repair crew member (%i reputation)"},
};

constexpr Phrasing kCrewReasons[] = {
    {"A possible repair recruit is awaiting final certification. They should be available in "},
    {"There's one repair crew candidate completing training. They should be available in "},
    {"A repair crew candidate is packing for the move. They should be available in "},
};

// The ship's and the station's call signs.
constexpr Phrasing kCrewStayDocked[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked for your repair crew to come aboard."},
    {"You must stay docked long enough for your repair crew to board %s"},
    {"You undocked before the repair crew you wanted to hire could come aboard from %s", {1}},
};

// The ship's call sign.
constexpr Phrasing kCrewHired[] = {
    {"Repair crew member hired"},
    {"A new repair crew member is aboard"},
    {"%s has a new repair crew member"},
    {"Your new repair crew member boards %s and heads down to damage control"},
};

// The station's call sign.
constexpr Phrasing kCoolantLabel[] = {
    {"Purchase coolant"},
    {"Buy coolant"},
    {"Get coolant from %s"},
    {"Ask for more coolant from %s"},
};

// The ship's call sign.
constexpr Phrasing kCoolantOffer[] = {
    {"So you want to cool off even more, eh?"},
    {"We can spare some coolant."},
    {"So %s wants more coolant, eh?"},
    {"We have some coolant for %s."},
};

// The price and the station's call sign.
constexpr Phrasing kCoolantBuy[] = {
    {"Purchase coolant for %i reputation"},
    {"Buy coolant for %i reputation"},
    {"Purchase coolant from %s (%i reputation)", {1, 0}},
    {"Get coolant from %s for %i reputation", {1, 0}},
};

constexpr Phrasing kCoolantReasons[] = {
    {"We are in the process of making more coolant. It should be available in "},
    {"Our coolant is still being purified. It should be available in "},
    {"The next batch of coolant is being bottled. It should be available in "},
};

// The ship's and the station's call signs.
constexpr Phrasing kCoolantStayDocked[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked for your coolant to be loaded."},
    {"You must stay docked long enough for your coolant to be loaded on to %s"},
    {"You undocked before the coolant you wanted could be loaded from %s", {1}},
};

// The ship's and the station's call signs.
constexpr Phrasing kCoolantBought[] = {
    {"Additional coolant purchased"},
    {"Coolant loaded"},
    {"%s has loaded additional coolant onto %s", {1, 0}},
    {"%s has provided you with some additional coolant", {1}},
};

}  // namespace

/// Repair crew or coolant as a station stocks and sells it.
struct comms_detail::StockKind {
  std::optional<StockEconomy> CommsConfig::*economy;
  /// Units in the stock per unit rolled; each sale takes this many.
  int batch;
  std::optional<int> CommsData::*stock;
  std::optional<int> CommsData::*cost_friendly;
  std::optional<int> CommsData::*cost_neutral;
  std::optional<int> CommsData::*excess;
  std::optional<int> CommsData::*stranger;
  std::optional<double> CommsData::*delay;
  std::optional<std::string> CommsData::*delay_reason;
  /// Where the time that the stock ran out is noted; null when it is not.
  std::optional<double> CommsData::*ran_out;
  Phrasings label;
  Phrasings offer;
  Phrasings buy;
  Phrasings reasons;
  Phrasings stay_docked;
  Phrasings bought;
  /// Whether the ship has its full crew or coolant, recording the baseline first when unset.
  bool (*at_baseline)(Entity ship, PlayerShipFields& fields);
  /// Adds one batch to the ship.
  void (*deliver)(Entity ship);
};

namespace {

const comms_detail::StockKind kRepairCrew{
    &CommsConfig::station_repair_crew_economy,
    1,
    &CommsData::available_repair_crew,
    &CommsData::available_repair_crew_cost_friendly,
    &CommsData::available_repair_crew_cost_neutral,
    &CommsData::available_repair_crew_excess,
    &CommsData::available_repair_crew_stranger,
    &CommsData::crew_available_delay,
    &CommsData::crew_available_delay_reason,
    &CommsData::new_repair_crew_delay,
    kCrewLabel,
    kCrewOffer,
    kCrewHire,
    kCrewReasons,
    kCrewStayDocked,
    kCrewHired,
    [](Entity ship, PlayerShipFields& fields) {
      if (!fields.maxRepairCrew) fields.maxRepairCrew = ship.getRepairCrewCount();
      return ship.getRepairCrewCount() >= *fields.maxRepairCrew;
    },
    [](Entity ship) { ship.setRepairCrewCount(ship.getRepairCrewCount() + 1); },
};

const comms_detail::StockKind kCoolant{
    &CommsConfig::station_coolant_economy,
    2,
    &CommsData::coolant_inventory,
    &CommsData::coolant_inventory_cost_friendly,
    &CommsData::coolant_inventory_cost_neutral,
    &CommsData::coolant_inventory_cost_excess,
    &CommsData::coolant_inventory_cost_stranger,
    &CommsData::coolant_inventory_delay,
    &CommsData::coolant_delay_reason,
    nullptr,
    kCoolantLabel,
    kCoolantOffer,
    kCoolantBuy,
    kCoolantReasons,
    kCoolantStayDocked,
    kCoolantBought,
    [](Entity ship, PlayerShipFields& fields) {
      if (!fields.initialCoolant) fields.initialCoolant = ship.getMaxCoolant();
      return ship.getMaxCoolant() >= *fields.initialCoolant;
    },
    [](Entity ship) { ship.setMaxCoolant(ship.getMaxCoolant() + 2); },
};

}  // namespace

void CommsLibrary::stockStationRepairCrew() { stockStation(kRepairCrew); }
void CommsLibrary::stockStationCoolant() { stockStation(kCoolant); }
int CommsLibrary::repairCrewPrice() { return stockPrice(kRepairCrew); }
int CommsLibrary::coolantPrice() { return stockPrice(kCoolant); }

void CommsLibrary::getRepairCrewFromStation() { offerStock(kRepairCrew); }

void CommsLibrary::getCoolantFromStation() {
  stockStation(kCoolant);
  if (PlayerShipFields* fields = shipFields(); fields && !fields->initialCoolant) initializeCommsSourceInitialCoolant();
  offerStock(kCoolant);
}

void CommsLibrary::stockStation(const StockKind& kind) {
  if (!(config_.*kind.economy)) config_.*kind.economy = StockEconomy{};
  const StockEconomy& economy = *(config_.*kind.economy);
  CommsData* data = stationData();
  if (!data || data->*kind.stock) return;
  const int stock = env_.irandom(economy.inventory_min, economy.inventory_max);
  data->*kind.stock = stock * kind.batch;
  data->*kind.cost_friendly = env_.irandom(economy.friendly_min, economy.friendly_max);
  data->*kind.cost_neutral = env_.irandom(economy.neutral_min, economy.neutral_max);
  data->*kind.excess = env_.irandom(economy.cost_excess_fee_min, economy.cost_excess_fee_max);
  data->*kind.stranger = env_.irandom(economy.stranger_fee_min, economy.stranger_fee_max);
}

int CommsLibrary::stockPrice(const StockKind& kind) {
  stockStation(kind);
  const CommsData* data = stationData();
  PlayerShipFields* fields = shipFields();
  if (!data || !fields) return 0;
  int price = (ship().isFriendly(station()) ? data->*kind.cost_friendly : data->*kind.cost_neutral).value_or(0);
  if (friendliness() <= (config_.*kind.economy)->very_friendly_threshold) price += (data->*kind.stranger).value_or(0);
  if (kind.at_baseline(ship(), *fields)) price += (data->*kind.excess).value_or(0);
  return price;
}

void CommsLibrary::offerStock(const StockKind& kind) {
  stockStation(kind);
  const CommsData* data = stationData();
  if (!data || (data->*kind.stock).value_or(0) <= 0) return;
  reply(say("trade-comms", kind.label, {station().getCallSign()}), [this, &kind] {
    const double now = env_.getScenarioTime();
    CommsData* offer_data = stationData();
    if (!offer_data) return;
    const std::optional<double> delay = offer_data->*kind.delay;
    if (!delay || now > *delay) {
      const int price = stockPrice(kind);
      env_.setCommsMessage(say("trade-comms", kind.offer, {ship().getCallSign()}));
      reply(say("trade-comms", kind.buy, {price, station().getCallSign()}), [this, &kind, price] {
        if (!ship().isDocked(station())) {
          env_.setCommsMessage(say("trade-comms", kind.stay_docked, {ship().getCallSign(), station().getCallSign()}));
          return;
        }
        if (!pay(price)) {
          env_.setCommsMessage(reputationRefusal());
        } else {
          kind.deliver(ship());
          if (CommsData* sold = stationData()) {
            sold->*kind.stock = (sold->*kind.stock).value_or(0) - kind.batch;
            if (kind.ran_out && *(sold->*kind.stock) <= 0) {
              sold->*kind.ran_out = env_.getScenarioTime() + env_.random(200, 500);
            }
            (sold->*kind.delay_reason).reset();
          }
          env_.setCommsMessage(say("trade-comms", kind.bought, {ship().getCallSign(), station().getCallSign()}));
        }
        backReply();
      });
      const double hold_back = env_.random(90, 300);
      if (CommsData* held = stationData()) held->*kind.delay = now + hold_back;
    } else {
      if (!(offer_data->*kind.delay_reason)) offer_data->*kind.delay_reason = say("trade-comms", kind.reasons);
      env_.setCommsMessage(format(env_._("trade-comms", "%s %i seconds"), *(offer_data->*kind.delay_reason),
                                  std::floor(*delay - now)));
    }
    backReply();
  });
}

}  // namespace tarnholm
