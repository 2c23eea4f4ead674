// The dialogue of a CPU ship that is neither a friend nor an identified enemy: a freighter trades,
// dearer than with friends; any other ship brushes the crew off.
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/freighter_kinds.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr double kTradeRange = 5000;

constexpr Phrasing kFreighterGreeting[] = {{"Yes?"}, {"What?"}, {"Hmm?"}, {"State your business."}};

constexpr Phrasing kJettisonCargo[] = {
    {"Jettison cargo"}, {"Throw goods out the airlock"}, {"Dispose of goods"}, {"Destroy goods"}};

constexpr Phrasing kBusy[] = {
    {"Sorry, we have no time to chat with you.\nWe are on an important mission."},
    {"Sorry, we are too busy to chat.\nWe have important business to attend to."},
    {"We'd love to chat, but we're in too much of a hurry right now.\nWe are on an important mission."},
    {"No time to chat right now.\nOur mission takes priority."},
};

constexpr Phrasing kNothingForYou[] = {
    {"We have nothing for you.\nGood day."},
    {"We have nothing to say to you.\nGood bye."},
    {"No communication for you.\nGood day."},
    {"We have nothing for you.\nFare well."},
};

/// The factor on a neutral freighter's prices; 0 where it sells nothing.
double neutralPriceFactor(double mood, bool goods_freighter) {
  if (mood > 66) return goods_freighter ? 1 : 2;
  if (mood > 33) return goods_freighter ? 2 : 3;
  return goods_freighter ? 3 : 0;
}

}  // namespace

void CommsLibrary::neutralFreighterGreeting() { env_.setCommsMessage(say("trade-comms", kFreighterGreeting)); }

bool CommsLibrary::neutralComms() {
  bool presented = false;
  if (config_.scenarioShipMissions) {
    const auto missions = config_.scenarioShipMissions;
    presented = missions();
  }
  const CommsData* record = hailed().get<CommsData>();
  const double f = record ? record->friendlyness.value_or(0.0) : 0.0;
  const std::string type_name = hailed().getTypeName().value_or("");
  if (!config_.stations_sell_goods || !comms_detail::isFreighter(type_name)) {
    if (!presented) env_.setCommsMessage(say("ship-comms", f > 50 ? Phrasings(kBusy) : Phrasings(kNothingForYou)));
    return true;
  }
  if (!presented) neutralFreighterGreeting();
  if (distance(ship(), hailed()) > kTradeRange) {
    cargoQueryReply(false);
    return true;
  }
  const PlayerShipFields* fields = shipFields();
  if (!fields->goods.empty()) freighterJettisonReply(kJettisonCargo);
  const double factor = neutralPriceFactor(f, comms_detail::isGoodsFreighter(type_name));
  if (fields->cargo.value_or(0) > 0 && factor > 0) freighterPurchaseReplies(factor);
  return true;
}

}  // namespace tarnholm
