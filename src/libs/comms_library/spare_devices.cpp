// The spare devices other than the diagnostics: the waypoint distance calculator, which can also
// be given back, the automatic proximity scanner and the powered sensor booster.
#include <algorithm>
#include <string>
#include <vector>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/station_fields.h"

namespace tarnholm {

namespace {

constexpr double kCalculatorGiftReward = 5;
constexpr double kScannerPricePerUnit = 20;

// The station's and the ship's call signs.
constexpr Phrasing kCalculatorBought[] = {
    {"Installed"},
    {"%s has installed the waypoint distance calculator"},
    {"It's installed"},
    {"%s now has a waypoint distance calculator", {1}},
};

constexpr Phrasing kScannerBought[] = {
    {"Installed"},
    {"%s has installed the automatic proximity scanner"},
    {"It's installed"},
    {"%s now has an automatic proximity scanner", {1}},
};

constexpr Phrasing kBoosterBought[] = {
    {"Installed"},
    {"%s has installed the sensor booster device"},
    {"It's installed"},
    {"%s now has a powered sensor booster", {1}},
};

// The ship's call sign.
constexpr Phrasing kCalculatorExplanation[] = {
    {"We've got a spare portable waypoint distance calculator if you're interested. Helm or Tactical officers use "
     "this to get hyper accurate distance calculations for waypoints placed by Relay or Operations. Would you like to "
     "get this for helm/tactical?"},
    {"We have a portable waypoint distance calculator to spare. It gives Helm or Tactical exact distances to the "
     "waypoints that Relay or Operations place. Would %s like it?"},
    {"A spare waypoint distance calculator is here for the taking. Helm and Tactical officers swear by its accurate "
     "distances to waypoints. Interested?"},
    {"Our spare waypoint distance calculator works out hyper accurate distances to your waypoints for Helm or "
     "Tactical. Do you want it?"},
};

constexpr Phrasing kCalculatorLabel[] = {
    {"Spare waypoint distance calculator"},
    {"Portable waypoint distance calculator"},
    {"Waypoint distance calculator"},
    {"Spare calculator for waypoint distances"},
};

// The station's and the ship's call signs.
constexpr Phrasing kCalculatorGiftLabel[] = {
    {"Give waypoint distance calculator to repair technicians"},
    {"Give waypoint distance calculator to %s repair technicians"},
    {"Give the waypoint distance calculator of %s to %s", {1, 0}},
    {"Donate the waypoint distance calculator"},
};

constexpr Phrasing kCalculatorGiftQuestion[] = {
    {"Not every ship in the fleet has a portable waypoint distance calculator. If you were to give us yours, we could "
     "install it on another ship if they wanted it. Would you like to give us your waypoint distance calculator?"},
    {"Some ships of the fleet have no waypoint distance calculator. We could pass yours on to one of them. Will you "
     "give it to us?"},
    {"If you give us your waypoint distance calculator, we can install it on another ship of the fleet. Would you "
     "like to?"},
    {"Another ship of the fleet could use your waypoint distance calculator. Would you give it to us?"},
};

constexpr Phrasing kCalculatorGiftConfirm[] = {
    {"Yes, we like to help the fleet (add 5 rep)"},
    {"Yes, give it to the fleet (add 5 rep)"},
    {"Gladly (add 5 rep)"},
    {"Take it (add 5 rep)"},
};

// The ship's call sign.
constexpr Phrasing kCalculatorGiftThanks[] = {
    {"Thanks. I'll be sure to give this to the next fleet member that asks."},
    {"Thanks, %s. The next fleet member that asks will get it."},
    {"Thank you. It will go to the next ship that asks for one."},
    {"Much appreciated. Another ship of the fleet will make good use of it."},
};

constexpr Phrasing kScannerLabel[] = {
    {"Spare portable automatic proximity scanner"},
    {"Portable automatic proximity scanner"},
    {"Automatic proximity scanner"},
    {"Spare proximity scanner"},
};

// The range, the ship's and the station's call signs.
constexpr Phrasing kScannerExplanation[] = {
    {"We've got this portable automatic proximity scanner here. They are very popular. It automatically performs a "
     "simple scan on ships in range (%sU). Would you like to have this installed?"},
    {"We've got this portable automatic proximity scanner here. They are very popular. It automatically performs a "
     "simple scan on ships in range (%sU). Would you like to have this installed on %s?"},
    {"This automatic proximity scanner simple-scans every ship within %sU by itself. Shall we install it?"},
    {"%s has a portable automatic proximity scanner. It performs a simple scan on ships within %sU. Would you like it "
     "installed on %s?",
     {2, 0, 1}},
};

// The price.
constexpr Phrasing kScannerBuy[] = {
    {"We'll take it (%i reputation)"},
    {"Install it (%i reputation)"},
    {"Yes, please (%i reputation)"},
    {"Buy the proximity scanner (%i reputation)"},
};

constexpr Phrasing kBoosterLabel[] = {
    {"Sensor power boost"},
    {"Powered sensor booster"},
    {"Sensor booster"},
    {"Boost sensor range with power"},
};

constexpr Phrasing kBoosterExplanation[] = {
    {"We've got a device that can draw power from your batteries into the sensors in order to increase sensor range. "
     "It's a way for Science and Engineering to work together to temporarily give Science better situational "
     "awareness. The device draws a significant amount of power when it's enabled, but it can be enabled and disabled "
     "according to the situation. The device has three boost levels to add to current sensor range: level 1 = "
     "interval, level 2 = interval X 2, level 3 = interval X 3. The higher the level the more power used. Would you "
     "like this device installed?"},
    {"This device turns battery power into sensor range. Engineering can enable it when Science needs to see further "
     "and disable it again, since it draws a lot of power. Its three levels add one, two or three intervals to the "
     "sensor range, each level using more power. Would you like it installed?"},
    {"We can install a sensor booster that feeds battery power to your sensors. Level 1 adds one interval to the "
     "sensor range, level 2 two intervals and level 3 three, and each level draws more power. Interested?"},
    {"A powered sensor booster lets Science and Engineering trade battery power for sensor range: one, two or three "
     "intervals more, the more the costlier in power. Shall we install one?"},
};

}  // namespace

void CommsLibrary::offerWaypointCalculator() {
  reply(say("upgrade-comms", kCalculatorLabel), [this] {
    env_.setCommsMessage(say("upgrade-comms", kCalculatorExplanation, {ship().getCallSign()}));
    std::vector<Phrasing> buy{{"Yes, that's a perfect gift (5 reputation)"},
                              {"We'll take it (5 reputation)"},
                              {"Yes, please (5 reputation)"}};
    const bool helm = ship().hasPlayerAtPosition("Helms");
    const bool tactical = ship().hasPlayerAtPosition("Tactical");
    if (helm && tactical) {
      buy.push_back({"Yes! Helm/Tactical would love that (5 reputation)"});
    } else if (helm) {
      buy.push_back({"Yes! Helm would love that (5 reputation)"});
    } else if (tactical) {
      buy.push_back({"Yes! Tactical would love that (5 reputation)"});
    }
    reply(say("upgrade-comms", buy), [this] {
      if (pay(kDevicePrice)) {
        ship().getOrCreate<PlayerShipFields>()->way_dist = true;
        station().getOrCreate<StationFields>()->way_dist = false;
        env_.setCommsMessage(say("upgrade-comms", kCalculatorBought, {station().getCallSign(), ship().getCallSign()}));
      } else {
        env_.setCommsMessage(reputationRefusal());
      }
      backReply();
    });
  });
}

void CommsLibrary::giveWaypointCalculator() {
  reply(say("upgrade-comms", kCalculatorGiftLabel, {station().getCallSign(), ship().getCallSign()}), [this] {
    env_.setCommsMessage(say("upgrade-comms", kCalculatorGiftQuestion));
    reply(say("upgrade-comms", kCalculatorGiftConfirm), [this] {
      const Entity ship = this->ship();
      ship.addReputationPoints(kCalculatorGiftReward);
      PlayerShipFields& fields = *ship.getOrCreate<PlayerShipFields>();
      fields.way_dist = false;
      station().getOrCreate<StationFields>()->way_dist = true;
      raiseFriendliness(env_.random(3, 9));
      if (fields.way_distance_button_hlm) {
        ship.removeCustom(*fields.way_distance_button_hlm);
        if (fields.way_distance_button_tac) ship.removeCustom(*fields.way_distance_button_tac);
      }
      fields.way_distance_button_hlm.reset();
      fields.way_distance_button_tac.reset();
      env_.setCommsMessage(say("upgrade-comms", kCalculatorGiftThanks, {ship.getCallSign()}));
      backReply();
    });
    backReply();
  });
}

void CommsLibrary::offerProximityScanner() {
  reply(say("upgrade-comms", kScannerLabel), [this] {
    StationFields& stock = *station().getOrCreate<StationFields>();
    if (!stock.proximity_scanner_range) stock.proximity_scanner_range = env_.irandom(1, 5);
    const int range = *stock.proximity_scanner_range;
    const int price = static_cast<int>(kScannerPricePerUnit * range);
    env_.setCommsMessage(
        say("upgrade-comms", kScannerExplanation, {range, ship().getCallSign(), station().getCallSign()}));
    reply(say("upgrade-comms", kScannerBuy, {price}), [this, range, price] {
      if (pay(price)) {
        PlayerShipFields& fields = *ship().getOrCreate<PlayerShipFields>();
        const double previous = fields.prox_scan.value_or(0);
        fields.prox_scan = range;
        StationFields& seller = *station().getOrCreate<StationFields>();
        if (previous > 0) {
          // The ship's old scanner goes on offer in its place.
          seller.proximity_scanner_range = static_cast<int>(previous);
        } else {
          seller.proximity_scanner = false;
          seller.proximity_scanner_range.reset();
        }
        env_.setCommsMessage(say("upgrade-comms", kScannerBought, {station().getCallSign(), ship().getCallSign()}));
      } else {
        env_.setCommsMessage(reputationRefusal());
      }
      backReply();
    });
  });
}

void CommsLibrary::offerSensorBoosters() {
  reply(say("upgrade-comms", kBoosterLabel), [this] {
    env_.setCommsMessage(say("upgrade-comms", kBoosterExplanation));
    const StationFields* stock = station().get<StationFields>();
    if (!stock || !stock->installable_sensor_boost_ranges) return;
    for (const SensorBooster& booster : *stock->installable_sensor_boost_ranges) {
      reply(format(env_._("upgrade-comms", "Range interval:%sU Reputation:%s"), booster.interval, booster.cost),
            [this, booster] {
              if (!pay(booster.cost)) {
                env_.setCommsMessage(reputationRefusal());
                return;
              }
              ship().getOrCreate<PlayerShipFields>()->power_sensor_interval = booster.interval;
              auto& boosters = station().getOrCreate<StationFields>()->installable_sensor_boost_ranges;
              if (boosters) {
                const auto sold = std::ranges::find_if(boosters->begin(), boosters->end(), [&](const SensorBooster& b) {
                  return b.interval == booster.interval && b.cost == booster.cost;
                });
                if (sold != boosters->end()) {
                  *sold = boosters->back();
                  boosters->pop_back();
                }
              }
              env_.setCommsMessage(
                  say("upgrade-comms", kBoosterBought, {station().getCallSign(), ship().getCallSign()}));
            });
    }
  });
}

}  // namespace tarnholm
