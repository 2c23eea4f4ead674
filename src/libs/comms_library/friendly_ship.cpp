// The dialogue of a friendly CPU ship: orders, a status report and, from a freighter, trade.
#include <cmath>
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/freighter_kinds.h"
#include "libs/comms_library/library_texts.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/ship_orders.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr double kTradeRange = 5000;

// The hailed ship's call sign.
constexpr Phrasing kReportLabel[] = {
    {"Report status"}, {"Report your ship status"}, {"Report status of your ship"}, {"Report %s status"}};

constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

}  // namespace

int comms_detail::wholePercent(double level, double maximum) {
  return maximum > 0 ? static_cast<int>(std::floor(level / maximum * 100)) : 0;
}

bool CommsLibrary::friendlyShipComms() {
  const CommsData* record = hailed().get<CommsData>();
  const double f = record ? record->friendlyness.value_or(0.0) : 0.0;
  friendlyShipGreeting(f);
  if (config_.scenarioShipMissions) {
    const auto missions = config_.scenarioShipMissions;
    missions();
  }
  const OrderTerms terms{.label_context = kAssist,
                         .defend_label = comms_detail::kDefendLabel,
                         .assist_label = comms_detail::kAssistLabel,
                         .waypoint_label = "Defend waypoint %d",
                         .waypoint_label_context = kAssist};
  defendWaypointReply(terms);
  if (f > 0.2) assistReply(terms);
  reply(say(kAssist, kReportLabel, {hailed().getCallSign()}), [this] {
    shipStatusReport();
    shipBackReply();
  });
  dockReplies(terms);

  const std::string type_name = hailed().getTypeName().value_or("");
  if (!config_.stations_sell_goods || !comms_detail::isFreighter(type_name)) return true;
  if (distance(ship(), hailed()) >= kTradeRange) {
    cargoQueryReply(true);
    return true;
  }
  const PlayerShipFields* fields = shipFields();
  if (!fields->goods.empty()) freighterJettisonReply(comms_texts::kJettisonGoods);
  const bool goods_freighter = comms_detail::isGoodsFreighter(type_name);
  const bool room = fields->cargo.value_or(0) > 0;
  if (f > 66) {
    if (goods_freighter && entryOr(fields->goods, "luxury", 0) > 0) freighterBarterReplies();
    if (room) freighterPurchaseReplies(1);
  } else if (f > 33) {
    if (room) freighterPurchaseReplies(goods_freighter ? 1 : 2);
  } else if (goods_freighter && room) {
    freighterPurchaseReplies(2);
  }
  return true;
}

void CommsLibrary::shipStatusReport() {
  const Entity target = hailed();
  std::string report = formatArgs(env_._(kAssist, "Hull: %d%%\n"), {comms_detail::wholePercent(target.getHull(), target.getHullMax())});
  const int shields = target.getShieldCount();
  const auto segment = [&](int index) { return comms_detail::wholePercent(target.getShieldLevel(index), target.getShieldMax(index)); };
  if (shields == 1) {
    report += formatArgs(env_._(kAssist, "Shield: %d%%\n"), {segment(0)});
  } else if (shields == 2) {
    report += formatArgs(env_._(kAssist, "Front Shield: %d%%\n"), {segment(0)});
    report += formatArgs(env_._(kAssist, "Rear Shield: %d%%\n"), {segment(1)});
  } else {
    for (int index = 0; index < shields; ++index) {
      report += formatArgs(env_._(kAssist, "Shield %s: %d%%\n"), {index, segment(index)});
    }
  }
  for (const std::string_view type : kMissileTypes) {
    const int capacity = target.getWeaponStorageMax(type);
    if (capacity <= 0) continue;
    report += formatArgs(env_._(kAssist, "%s Missiles: %d/%d\n"), {type, target.getWeaponStorage(type), capacity});
  }
  env_.setCommsMessage(report);
}

}  // namespace tarnholm
