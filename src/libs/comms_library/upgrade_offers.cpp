// The upgrade path at a station: the systems it can raise on the ship, the ways it takes payment
// for the next level, and the side effects of the cheaper ways.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/rate_kinds.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/station_fields.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace comms_detail {

enum class Way { premium, premium_trade, standard, trade_off, pit_droid };

/// A system that a cheaper way may cost a level, with the text of that loss.
struct SystemAtRisk {
  std::string system;
  int level = 0;
  std::string loss;
};

/// A way of paying for the next level of `system` as the ways page offered it.
struct WayOffer {
  Way way;
  std::string system;
  int price;
  std::optional<SystemAtRisk> tandem;
  std::optional<SystemAtRisk> random;
};

}  // namespace comms_detail

namespace {

using comms_detail::SystemAtRisk;
using comms_detail::Way;
using upgrades::TemplateUpgradePath;

// The ship's call sign.
constexpr Phrasing kUpgradeLabel[] = {
    {"Upgrade primary ship systems"},
    {"Upgrade ship systems"},
    {"Upgrade primary systems on %s"},
    {"Upgrade %s's primary systems"},
};

constexpr Phrasing kUpgradeList[] = {
    {"What kind of upgrade are you interested in? We can provide the following upgrades\nsystem: description"},
    {"Which upgrade would you like? We can provide these upgrades\nsystem: description"},
    {"We can provide the following upgrades\nsystem: description"},
    {"These are the upgrades we can provide\nsystem: description"},
};

constexpr Phrasing kNoUpgrade[] = {
    {"Alas, we cannot upgrade any of your systems"},
    {"Sorry, we cannot upgrade any of your systems"},
    {"None of your systems can be upgraded here"},
    {"We have no upgrades for any of your systems"},
};

// The count, the system, its description, the lines of the ways and the station's call sign.
constexpr Phrasing kWays[] = {
    {"We've got %i ways to provide the %s upgrade (%s):\n%s"},
    {"There are %i ways for you to get the %s upgrade (%s):\n%s"},
    {"%s has %i ways to provide the %s upgrade (%s):\n%s", {4, 0, 1, 2, 3}},
    {"%s can provide the %s upgrade (%s) in %i different ways:\n%s", {4, 1, 2, 0, 3}},
};

// The system, its description, the line of the way and the station's call sign.
constexpr Phrasing kOneWay[] = {
    {"We've got one way to provide the %s upgrade (%s):\n%s"},
    {"There is one way for you to get the %s upgrade (%s):\n%s"},
    {"%s has one way to provide the %s upgrade (%s):\n%s", {3, 0, 1, 2}},
    {"%s can provide the %s upgrade (%s) in one way:\n%s", {3, 0, 1, 2}},
};

// The station's and the ship's call signs.
constexpr Phrasing kUpgradeStayDocked[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked for the upgrade."},
    {"You must stay docked long enough for %s to complete the upgrade to %s."},
    {"You undocked before %s could complete the upgrade you requested."},
};

constexpr Phrasing kTradeStayDocked[] = {
    {"You need to stay docked for that action."},
    {"You need to stay docked for the trade."},
    {"You must stay docked long enough for a trade for upgrade between %s and %s to be completed."},
    {"You undocked before %s could complete the trade for upgrade you requested."},
};

constexpr Phrasing kUpgradeComplete[] = {
    {"Upgrade complete"},
    {"Your upgrade is complete"},
    {"%s has completed your upgrade"},
    {"%s has been upgraded", {1}},
};

// The ship's and the station's call signs.
constexpr Phrasing kInsufficientCargo[] = {
    {"Insufficient cargo"},
    {"Not enough cargo"},
    {"You no longer have that cargo"},
    {"%s does not have what %s wants"},
};

struct WayTerms {
  Way way;
  double surcharge;
  std::string_view line;
  std::string_view label;
};

// In the order of the page.
constexpr WayTerms kWayTerms[] = {
    {Way::premium, 30, "Premium: certified and supervised technician performs the upgrade.",
     "Premium (%s reputation)"},
    {Way::premium_trade, 0,
     "Premium Trade Good: certified and supervised technician performs the upgrade in exchange for cargo on your "
     "ship.",
     "Trade (%s)"},
    {Way::standard, 20, "Standard: certified technician performs the upgrade.", "Standard (%s reputation)"},
    {Way::trade_off, 10, "Trade Off: freelance technician performs the upgrade, but another system will be modified.",
     "Trade off (%s reputation)"},
    {Way::pit_droid, 0, "Pit Droid: upgrade guaranteed, but another system may be modified.",
     "Pit droid (%s reputation)"},
};

struct Degradation {
  const comms_detail::RateKind* kind;
  double change;
};

// By the draw from 1 to 3.
constexpr Degradation kDegradations[] = {
    {&comms_detail::kCoolantRate, -0.2}, {&comms_detail::kPowerRate, -0.1}, {&comms_detail::kHeatRate, 0.02}};

/// The `desc` and `downgrade` texts of one level of a system; none for a level the path lacks or
/// a key that names no system.
struct LevelTexts {
  std::optional<std::string> desc;
  std::optional<std::string> downgrade;
};

std::optional<LevelTexts> levelTexts(const TemplateUpgradePath& path, std::string_view system, int level) {
  std::optional<LevelTexts> found;
  upgrades::forEachSystem(path, [&](upgrades::UpgradeSystem key, const auto& list) {
    if (upgrades::systemKey(key) != system) return;
    if (const auto* record = list.level(level)) found = LevelTexts{record->desc, record->downgrade};
  });
  return found;
}

}  // namespace

const TemplateUpgradePath* CommsLibrary::upgradePathOf(Entity ship) const {
  const auto& table = mission_.upgrades().upgrade_path;
  if (!table) return nullptr;
  const auto path = table->find(ship.getTypeName().value_or(""));
  return path == table->end() ? nullptr : &path->second;
}

void CommsLibrary::upgradeShip() {
  if (!config_.system_list) initializeSystemList();
  if (!config_.upgrade_price) initializeUpgradeDowngrade();
  const CommsData* data = stationData();
  if (!data) return;
  const bool station_goods = !data->goods.empty();
  if (!data->upgrade_offer.contains(ship().getTypeName().value_or(""))) return;
  reply(say("upgrade-comms", kUpgradeLabel, {ship().getCallSign()}),
        [this, station_goods] { upgradeSystemList(station_goods); });
}

void CommsLibrary::upgradeSystemList(bool station_goods) {
  const TemplateUpgradePath* path = upgradePathOf(ship());
  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  const CommsData* data = stationData();
  if (!data) return;
  const auto offer = data->upgrade_offer.find(ship().getTypeName().value_or(""));
  int offered = 0;
  if (path && fields && fields->upgrade_levels && offer != data->upgrade_offer.end()) {
    for (const auto& [key, highest] : offer->second) {
      const std::string system = key;
      const std::optional<int> level = entryOf(*fields->upgrade_levels, system);
      const std::optional<LevelTexts> next = level ? levelTexts(*path, system, *level + 1) : std::nullopt;
      if (!next || !(highest > *level)) continue;
      reply(format("%s: %s", system, next->desc.value_or("")),
            [this, system, current = *level, station_goods] { upgradeWays(system, current, station_goods); });
      ++offered;
    }
  }
  env_.setCommsMessage(say("upgrade-comms", offered > 0 ? Phrasings(kUpgradeList) : Phrasings(kNoUpgrade)));
  backReply();
}

void CommsLibrary::upgradeWays(const std::string& system, int level, bool station_goods) {
  const TemplateUpgradePath* path = upgradePathOf(ship());
  if (!path) return;
  StationFields& station_fields = *station().getOrCreate<StationFields>();
  if (!station_fields.good_traded_for_upgrade) station_fields.good_traded_for_upgrade = {{"food", "medicine"}};
  const std::vector<std::string> traded = *station_fields.good_traded_for_upgrade;

  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  std::vector<std::string> trade_goods;
  if (station_goods && fields) {
    for (const auto& [good, count] : fields->goods) {
      if (count >= 1 && std::ranges::find(traded, good) == traded.end()) trade_goods.push_back(good);
    }
  }

  std::vector<SystemAtRisk> at_risk;
  const std::optional<LevelTexts> first = levelTexts(*path, system, 1);
  if (first && first->downgrade && fields && fields->upgrade_levels) {
    for (const auto& [other, other_level] : *fields->upgrade_levels) {
      if (other == system || other_level <= 1) continue;
      const std::optional<LevelTexts> below = levelTexts(*path, other, other_level - 1);
      if (below && below->downgrade) at_risk.push_back({other, other_level, *below->downgrade});
    }
  }
  std::optional<SystemAtRisk> tandem;
  for (const SystemAtRisk& candidate : at_risk) {
    if (!tandem || candidate.level > tandem->level) tandem = candidate;
  }
  const std::optional<SystemAtRisk> random = tableSelectRandom(env_, at_risk);

  CommsData* data = stationData();
  if (!data) return;
  const double f = friendliness();
  const auto threshold = [&](std::optional<double> CommsData::*field, double low, double high) {
    if (!(data->*field)) data->*field = env_.random(low, high);
    return *(data->*field);
  };
  std::vector<const WayTerms*> ways;
  for (const WayTerms& terms : kWayTerms) {
    bool offered = true;
    switch (terms.way) {
      case Way::premium:
        offered = f > threshold(&CommsData::premium_thresh, 30, 75);
        break;
      case Way::premium_trade:
        offered = !trade_goods.empty() && f > threshold(&CommsData::premium_trade_thresh, 10, 30);
        break;
      case Way::standard:
        offered = f > threshold(&CommsData::standard_thresh, 15, 60);
        break;
      case Way::trade_off:
        offered = tandem && f > threshold(&CommsData::trade_off_thresh, 20, 75);
        break;
      case Way::pit_droid:
        break;
    }
    if (offered) ways.push_back(&terms);
  }

  const std::string desc = levelTexts(*path, system, level + 1).value_or(LevelTexts{}).desc.value_or("");
  std::string lines;
  for (const WayTerms* terms : ways) lines += (lines.empty() ? "" : "\n") + env_._("upgrade-comms", terms->line);
  const std::string station_name = station().getCallSign();
  if (ways.size() > 1) {
    env_.setCommsMessage(
        say("upgrade-comms", kWays, {static_cast<int>(ways.size()), system, desc, lines, station_name}));
  } else {
    env_.setCommsMessage(say("upgrade-comms", kOneWay, {system, desc, lines, station_name}));
  }

  const double base = mission_.upgrades().base_upgrade_cost.value_or(0);
  for (const WayTerms* terms : ways) {
    if (terms->way == Way::premium_trade) {
      for (const std::string& good : trade_goods) {
        reply(format(env_._("upgrade-comms", terms->label), good),
              [this, system, good] { tradeForUpgrade(system, good); });
      }
      continue;
    }
    const int price = static_cast<int>(std::ceil(base + terms->surcharge + (level + 1) * config_.upgrade_price.value_or(0)));
    const WayOffer offer{terms->way, system, price, tandem, random};
    reply(format(env_._("upgrade-comms", terms->label), price), [this, offer] { payForUpgrade(offer); });
  }
  backReply();
}

void CommsLibrary::payForUpgrade(const WayOffer& offer) {
  const Entity ship = this->ship();
  const std::string station_name = station().getCallSign();
  if (!ship.isDocked(station())) {
    env_.setCommsMessage(say("upgrade-comms", kUpgradeStayDocked, {station_name, ship.getCallSign()}));
    return;
  }
  if (!pay(offer.price)) {
    env_.setCommsMessage(reputationRefusal());
    backReply();
    return;
  }
  upgradePlayerShip(ship, offer.system);
  const auto complete = [&] { return say("upgrade-comms", kUpgradeComplete, {station_name, ship.getCallSign()}); };
  env_.setCommsMessage(complete());
  const double side_effect_below = 50 - 10 * mission_.difficultyLevel();
  switch (offer.way) {
    case Way::standard: {
      const double roll = env_.random(1, 100);
      if (roll < side_effect_below) degradeRandomSystem(ship);
      break;
    }
    case Way::trade_off:
      if (offer.tandem) {
        downgradePlayerShip(ship, offer.tandem->system);
        env_.setCommsMessage(format(env_._("upgrade-comms", "%s. The upgrade has %s on your %s system."), complete(),
                                    offer.tandem->loss, offer.tandem->system));
      }
      break;
    case Way::pit_droid: {
      std::string consequence;
      if (offer.random) {
        const double roll = env_.random(1, 100);
        if (roll < side_effect_below) {
          downgradePlayerShip(ship, offer.random->system);
          consequence = format(env_._("upgrade-comms", " The upgrade has %s on your %s system."), offer.random->loss,
                               offer.random->system);
        }
      }
      env_.setCommsMessage(format(env_._("upgrade-comms", "%s.%s"), complete(), consequence));
      break;
    }
    case Way::premium:
    case Way::premium_trade:
      break;
  }
  backReply();
}

void CommsLibrary::tradeForUpgrade(const std::string& system, const std::string& good) {
  const Entity ship = this->ship();
  const std::string station_name = station().getCallSign();
  if (!ship.isDocked(station())) {
    env_.setCommsMessage(say("trade-comms", kTradeStayDocked, {station_name, ship.getCallSign()}));
    return;
  }
  PlayerShipFields* fields = shipFields();
  if (fields && entryOr(fields->goods, good, 0) >= 1) {
    --fields->goods[good];
    if (fields->cargo) ++*fields->cargo;
    StationFields& station_fields = *station().getOrCreate<StationFields>();
    if (!station_fields.good_traded_for_upgrade) station_fields.good_traded_for_upgrade.emplace();
    station_fields.good_traded_for_upgrade->push_back(good);
    upgradePlayerShip(ship, system);
    env_.setCommsMessage(say("upgrade-comms", kUpgradeComplete, {station_name, ship.getCallSign()}));
  } else {
    env_.setCommsMessage(say("upgrade-comms", kInsufficientCargo, {ship.getCallSign(), station_name}));
  }
  backReply();
}

void CommsLibrary::degradeRandomSystem(Entity ship) {
  if (!config_.system_list) initializeSystemList();
  std::vector<std::string> present;
  for (const std::string& system : *config_.system_list) {
    if (ship.hasSystem(system)) present.push_back(system);
  }
  const std::optional<std::string> system = tableSelectRandom(env_, present);
  if (!system) return;
  const int draw = env_.irandom(1, 3);
  const Degradation& degradation = kDegradations[draw - 1];
  const comms_detail::RateKind& kind = *degradation.kind;
  PlayerShipFields* fields = ship.getOrCreate<PlayerShipFields>();
  if (!fields) return;
  if (!(fields->*kind.recorded)) {
    PlayerShipFields::Map<double> rates;
    for (const std::string& name : *config_.system_list) rates.emplace(name, (ship.*kind.rate)(name));
    fields->*kind.recorded = std::move(rates);
  }
  (ship.*kind.set_rate)(*system, (ship.*kind.rate)(*system) + degradation.change);
}

}  // namespace tarnholm
