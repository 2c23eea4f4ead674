// The comms of a service jonque: whom it answers, its greeting, the orders a crew gives it, its
// status report, and the way to its services.
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/ship_orders.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kShip = "ship-comms";
constexpr double kServiceRange = 5000;

constexpr Phrasing kNeutralDefendLabel[] = {{"Defend a waypoint"}};
constexpr Phrasing kNeutralAssistLabel[] = {{"Assist me"}};

// The jonque's call sign.
constexpr Phrasing kFriendlyStatusLabel[] = {
    {"Report status"}, {"Report your ship status"}, {"Report status of your ship"}, {"Report %s status"}};
constexpr Phrasing kNeutralStatusLabel[] = {
    {"How are you doing?"}, {"Report your ship status"}, {"Report status of your ship"}, {"Report %s status"}};

}  // namespace

bool CommsLibrary::commsServiceJonque() {
  config_.ECS = true;
  const Entity ship = this->ship();
  const Entity jonque = hailed();
  if (!ship.isValid() || !jonque.isValid()) return false;
  if (!jonque.has<CommsData>()) jonque.getOrCreate<CommsData>()->friendlyness = env_.random(0, 100);
  if (config_.stations_sell_goods && !config_.good_desc) initializeGoodDescription();
  CommsData& record = *jonque.get<CommsData>();
  if (ship.isFriendly(jonque)) {
    friendlyServiceJonqueComms(record);
    return true;
  }
  if (ship.isEnemy(jonque) && jonque.isFriendOrFoeIdentifiedBy(ship)) return false;
  neutralServiceJonqueComms(record);
  return true;
}

void CommsLibrary::friendlyServiceJonqueComms(CommsData& record) { jonqueMainMenu(true, record); }

void CommsLibrary::neutralServiceJonqueComms(CommsData& record) { jonqueMainMenu(false, record); }

void CommsLibrary::jonqueMainMenu(bool friendly, const CommsData& record) {
  const double mood = record.friendlyness.value_or(0.0);
  if (friendly) {
    greetByMood(mood, 20, 70);
  } else {
    greetByMood(mood, 40, 80);
  }
  const OrderTerms terms{.jonque = true,
                         .gated = !friendly,
                         .mood = mood,
                         .label_context = friendly ? "shipAssist-comms" : kShip,
                         .defend_label = friendly ? Phrasings(comms_detail::kDefendLabel) : kNeutralDefendLabel,
                         .assist_label = friendly ? Phrasings(comms_detail::kAssistLabel) : kNeutralAssistLabel,
                         .waypoint_label = "Defend WP %i",
                         .waypoint_label_context = kShip};
  defendWaypointReply(terms);
  assistReply(terms);
  reply(say(kShip, friendly ? Phrasings(kFriendlyStatusLabel) : kNeutralStatusLabel, {hailed().getCallSign()}),
        [this] {
          jonqueStatusReport();
          jonqueBackReply();
        });
  dockReplies(terms);
  if (!friendly || distance(ship(), hailed()) < kServiceRange) commonServiceOptions();
}

void CommsLibrary::jonqueStatusReport() {
  const Entity jonque = hailed();
  const auto line = [&](std::string_view label, double level, double maximum) {
    return env_._(kShip, label) + std::to_string(comms_detail::wholePercent(level, maximum)) + "%\n";
  };
  std::string report = line("Hull: ", jonque.getHull(), jonque.getHullMax());
  const int shields = jonque.getShieldCount();
  if (shields == 1) {
    report += line("Shield: ", jonque.getShieldLevel(0), jonque.getShieldMax(0));
  } else if (shields == 2) {
    report += line("Front Shield: ", jonque.getShieldLevel(0), jonque.getShieldMax(0));
    report += line("Rear Shield: ", jonque.getShieldLevel(1), jonque.getShieldMax(1));
  } else {
    for (int index = 0; index < shields; ++index) {
      report += env_._(kShip, "Shield ") + std::to_string(index) + ": " +
                std::to_string(comms_detail::wholePercent(jonque.getShieldLevel(index), jonque.getShieldMax(index))) +
                "%\n";
    }
  }
  env_.setCommsMessage(report);
}

}  // namespace tarnholm
