// Small devices a docked ship can buy from a station's single spares, or give back to a station
// that has none: what a station stocks, what it offers, and the diagnostics. The other devices are
// in spare_devices.cpp, the shield-weakening beams in shield_beams.cpp.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/station_fields.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

namespace {

// The ship's and the station's call signs.
constexpr Phrasing kMinorUpgradeLabel[] = {
    {"Minor upgrade"},
    {"Minor upgrades"},
    {"Minor upgrades for %s"},
    {"Minor upgrades at %s", {1}},
};

// The station's call sign.
constexpr Phrasing kWhichMinorUpgrade[] = {
    {"Which of these are you interested in?"},
    {"Which of these would you like?"},
    {"%s has these on offer. Which would you like?"},
    {"Take your pick."},
};

// The station's and the ship's call signs.
constexpr Phrasing kGiftThanks[] = {
    {"%s thanks you and says they will put it to good use."},
    {"%s is grateful for the gift."},
    {"%s, %s thanks you for the gift and will put it to good use. Safe travels, %s.", {1, 0, 1}},
    {"%s appreciates your generosity."},
};

}  // namespace

/// One of the diagnostics: a unit that moves between station and ship.
struct comms_detail::MinorKind {
  bool CommsConfig::*flag;
  std::optional<bool> StationFields::*in_stock;
  std::optional<bool> PlayerShipFields::*installed;
  double friendly_above;
  double neutral_above;
  Phrasing label[4];
  /// With the ship's call sign.
  Phrasing explanation[4];
  Phrasing buy[4];
  /// With the station's and the ship's call signs.
  Phrasing bought[4];
  bool back_after_buying;
  Phrasing gift_label[4];
};

namespace {

const comms_detail::MinorKind kShieldDiagnostic{
    &CommsConfig::shield_banner,
    &StationFields::shield_banner,
    &PlayerShipFields::shield_banner,
    20,
    50,
    {{"Spare portable shield diagnostic"},
     {"Portable shield diagnostic"},
     {"Spare shield diagnostic unit"},
     {"Shield diagnostic for your engineer"}},
    {{"We've got a spare portable shield diagnostic if you're interested. Engineers use these to get raw data on "
      "shield status. Why? well, sometimes they prefer the raw numbers over the normal percentages that appear. Would "
      "you like to get this for your engineer?"},
     {"We have a spare portable shield diagnostic. It shows your engineer the raw shield numbers instead of "
      "percentages. Interested?"},
     {"Our spare portable shield diagnostic gives raw shield data to engineers who prefer numbers to percentages. "
      "Would the engineer of %s like it?"},
     {"There's a portable shield diagnostic to spare here. Engineers like its raw shield numbers. Do you want it?"}},
    {{"Yes, that's a perfect gift (5 reputation)"},
     {"We'll take it (5 reputation)"},
     {"Yes, please (5 reputation)"},
     {"Our engineer would love that (5 reputation)"}},
    {{"Installed"},
     {"%s has installed the shield diagnostic unit"},
     {"It's installed"},
     {"%s now has a shield diagnostic unit", {1}}},
    true,
    {{"Give portable shield diagnostic to repair technicians"},
     {"Give portable shield diagnostic to %s repair technicians"},
     {"Give the shield diagnostic of %s to %s", {1, 0}},
     {"Donate the portable shield diagnostic"}},
};

const comms_detail::MinorKind kHullDiagnostic{
    &CommsConfig::hull_banner,
    &StationFields::hull_banner,
    &PlayerShipFields::hull_banner,
    30,
    60,
    {{"Spare portable hull diagnostic"},
     {"Portable hull diagnostic"},
     {"Spare hull diagnostic unit"},
     {"Hull diagnostic for your engineer"}},
    {{"We've got a spare portable hull diagnostic if you're interested. Engineers use these to get raw data on hull "
      "status. Why? well, sometimes they prefer the raw numbers over the normal percentages that appear. Would you "
      "like to get this for your engineer?"},
     {"We have a spare portable hull diagnostic. It shows your engineer the raw hull numbers instead of percentages. "
      "Interested?"},
     {"Our spare portable hull diagnostic gives raw hull data to engineers who prefer numbers to percentages. Would "
      "the engineer of %s like it?"},
     {"There's a portable hull diagnostic to spare here. Engineers like its raw hull numbers. Do you want it?"}},
    {{"Yes, that's a perfect gift (5 reputation)"},
     {"We'll take it (5 reputation)"},
     {"Yes, please (5 reputation)"},
     {"Our engineer would love that (5 reputation)"}},
    {{"Installed"},
     {"%s has installed the hull diagnostic unit"},
     {"It's installed"},
     {"%s now has a hull diagnostic unit", {1}}},
    true,
    {{"Give portable hull diagnostic to repair technicians"},
     {"Give portable hull diagnostic to %s repair technicians"},
     {"Give the hull diagnostic of %s to %s", {1, 0}},
     {"Donate the portable hull diagnostic"}},
};

const comms_detail::MinorKind kMaxHealthDiagnostic{
    &CommsConfig::max_health_widgets,
    &StationFields::max_health_widgets,
    &PlayerShipFields::max_health_widgets,
    25,
    45,
    {{"Spare portable max health diagnostic"},
     {"Portable max health diagnostic"},
     {"Spare max health diagnostic unit"},
     {"Max health diagnostic for your engineer"}},
    {{"There's a portable max health diagnostic here that we are not using. Engineers use these to keep close watch "
      "on severely damaged systems. Would you like to get this for your engineer?"},
     {"We have a spare portable max health diagnostic. It helps engineers watch over badly damaged systems. "
      "Interested?"},
     {"Our unused max health diagnostic shows how far damaged systems can still be repaired. Would the engineer of %s "
      "like it?"},
     {"A max health diagnostic is lying around here unused. Engineers keep an eye on damaged systems with it. Do you "
      "want it?"}},
    {{"Yes, that's a great gift (5 reputation)"},
     {"We'll take it (5 reputation)"},
     {"Yes, please (5 reputation)"},
     {"Our engineer would love that (5 reputation)"}},
    {{"Installed"},
     {"%s has installed the max health diagnostic unit"},
     {"It's installed"},
     {"%s now has a max health diagnostic unit", {1}}},
    false,
    {{"Give portable max health diagnostic to repair technicians"},
     {"Give portable max health diagnostic to %s repair technicians"},
     {"Give the max health diagnostic of %s to %s", {1, 0}},
     {"Donate the portable max health diagnostic"}},
};

struct StockRoll {
  bool CommsConfig::*flag;
  std::optional<bool> StationFields::*in_stock;
  /// The station stocks the kind when a draw from 1 to 100 is below this.
  double chance;
};

// In the order in which a station decides what it stocks; the shield-only beams come last.
constexpr StockRoll kStockRolls[] = {
    {&CommsConfig::shield_banner, &StationFields::shield_banner, 55},
    {&CommsConfig::hull_banner, &StationFields::hull_banner, 50},
    {&CommsConfig::way_dist, &StationFields::way_dist, 50},
    {&CommsConfig::proximity_scanner, &StationFields::proximity_scanner, 55},
    {&CommsConfig::max_health_widgets, &StationFields::max_health_widgets, 50},
    {&CommsConfig::powered_sensor_boost, &StationFields::powered_sensor_boost, 32},
};

constexpr int kBoostersPerStation = 3;

}  // namespace

void CommsLibrary::minorUpgrades() {
  stockMinorUpgrades();
  const StationFields* stock = station().get<StationFields>();
  const PlayerShipFields* owned = ship().get<PlayerShipFields>();
  if (!stock) return;
  const auto installed = [&](std::optional<bool> PlayerShipFields::*field) {
    return owned && (owned->*field).value_or(false);
  };
  // Each offer adds its reply when the minor upgrade page is built.
  std::vector<std::function<void()>> offers;
  const auto unitOrGift = [&](const MinorKind& kind) {
    if ((stock->*kind.in_stock).value_or(false)) {
      if (standingPasses(kind.friendly_above, kind.neutral_above)) {
        offers.emplace_back([this, &kind] { offerMinorUnit(kind); });
      }
    } else if (installed(kind.installed)) {
      offers.emplace_back([this, &kind] { giveMinorUnit(kind); });
    }
  };
  unitOrGift(kShieldDiagnostic);
  unitOrGift(kHullDiagnostic);
  if (stock->way_dist.value_or(false)) {
    if (standingPasses(10, 20)) offers.emplace_back([this] { offerWaypointCalculator(); });
  } else if (installed(&PlayerShipFields::way_dist)) {
    offers.emplace_back([this] { giveWaypointCalculator(); });
  }
  if (stock->proximity_scanner.value_or(false) && standingPasses(50, 15)) {
    offers.emplace_back([this] { offerProximityScanner(); });
  }
  unitOrGift(kMaxHealthDiagnostic);
  if (stock->powered_sensor_boost.value_or(false) && stock->installable_sensor_boost_ranges &&
      !stock->installable_sensor_boost_ranges->empty() && standingPasses(30, 40)) {
    offers.emplace_back([this] { offerSensorBoosters(); });
  }
  if (shieldBeamsOffered()) offers.emplace_back([this] { offerShieldBeams(); });
  if (offers.empty()) return;

  reply(say("upgrade-comms", kMinorUpgradeLabel, {ship().getCallSign(), station().getCallSign()}),
        [this, offers = std::move(offers)] {
          env_.setCommsMessage(say("upgrade-comms", kWhichMinorUpgrade, {station().getCallSign()}));
          for (const std::function<void()>& offer : offers) offer();
        });
}

void CommsLibrary::stockMinorUpgrades() {
  StationFields* stock = station().getOrCreate<StationFields>();
  if (!stock) return;
  for (const StockRoll& roll : kStockRolls) {
    std::optional<bool>& in_stock = stock->*roll.in_stock;
    if (!(config_.*roll.flag)) {
      in_stock = false;
    } else if (!in_stock) {
      const double draw = env_.random(1, 100);
      in_stock = draw < roll.chance;
      if (*in_stock && roll.in_stock == &StationFields::powered_sensor_boost) {
        std::vector<SensorBooster> pool;
        for (double interval = 5; interval <= 9; interval += 0.5) {
          const int factor = env_.irandom(3, 6);
          pool.push_back({interval, static_cast<int>(factor * 2 * interval)});
        }
        std::vector<SensorBooster> boosters;
        for (int i = 0; i < kBoostersPerStation; ++i) boosters.push_back(*tableRemoveRandom(env_, pool));
        stock->installable_sensor_boost_ranges = std::move(boosters);
      }
    }
  }
  rollShieldBeams();
}

bool CommsLibrary::standingPasses(double friendly_above, double neutral_above) const {
  if (stationCountsShipFriendly()) return friendliness() > friendly_above;
  if (stationCountsShipEnemy()) return false;
  return friendliness() > neutral_above;
}

void CommsLibrary::raiseFriendliness(double amount) {
  if (CommsData* data = stationData()) data->friendlyness = std::min(100.0, data->friendlyness.value_or(0) + amount);
}

void CommsLibrary::offerMinorUnit(const MinorKind& kind) {
  reply(say("upgrade-comms", kind.label), [this, &kind] {
    env_.setCommsMessage(say("upgrade-comms", kind.explanation, {ship().getCallSign()}));
    reply(say("upgrade-comms", kind.buy), [this, &kind] {
      if (pay(kDevicePrice)) {
        ship().getOrCreate<PlayerShipFields>()->*kind.installed = true;
        station().getOrCreate<StationFields>()->*kind.in_stock = false;
        env_.setCommsMessage(say("upgrade-comms", kind.bought, {station().getCallSign(), ship().getCallSign()}));
      } else {
        env_.setCommsMessage(reputationRefusal());
      }
      if (kind.back_after_buying) backReply();
    });
  });
}

void CommsLibrary::giveMinorUnit(const MinorKind& kind) {
  reply(say("upgrade-comms", kind.gift_label, {station().getCallSign(), ship().getCallSign()}), [this, &kind] {
    ship().getOrCreate<PlayerShipFields>()->*kind.installed = false;
    station().getOrCreate<StationFields>()->*kind.in_stock = true;
    raiseFriendliness(env_.random(3, 9));
    env_.setCommsMessage(say("upgrade-comms", kGiftThanks, {station().getCallSign(), ship().getCallSign()}));
    backReply();
  });
}

}  // namespace tarnholm
