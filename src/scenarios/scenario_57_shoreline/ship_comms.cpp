// The dialogue of the mission's CPU ships: the entry with the ship's mood and goods, the friendly
// page of warships with their orders, the enemy's taunts and the neutral page.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/ship_assist.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"
#include "scenarios/scenario_57_shoreline/tables.h"

namespace tarnholm {

namespace {

// Draws of a goods freighter's wares before the log is told that three would not come.
constexpr int kGoodsDraws = 100;

const std::vector<std::string>& goodKeys() {
  static const std::vector<std::string> keys(shoreline::commonGoods().begin(),
                                             shoreline::commonGoods().end());
  return keys;
}

std::string greetingByMood(Environment& env, double friendlyness) {
  if (friendlyness < 20) return env._("shipAssist-comms", "What do you want?");
  if (friendlyness < 40) return env._("shipAssist-comms", "Hello?");
  if (friendlyness < 60) return env._("shipAssist-comms", "Greetings");
  return env._("shipAssist-comms", "Sir, how can we assist?");
}

}  // namespace

void Shoreline::addBackToShip() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { altShipComms(source, target); });
}

void Shoreline::altShipComms(Entity comms_source, Entity comms_target) {
  if (!comms_source.isValid() || !comms_target.isValid()) return;
  CommsData& data = record(comms_target);
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  if (data.goods.empty()) goodsOnShip(*this, comms_target, data, goodKeys(), kGoodsDraws, {.whole_costs = true});
  setPlayers();
  // The player set-up may add records, so the ship's record is looked up again after it.
  showShipPage(
      comms_source, comms_target,
      [this](Entity source, Entity target) {
        setCommsMessage(greetingByMood(*this, record(target).friendlyness.value_or(0)));
        altFriendlyShipComms(source, target);
      },
      [this](Entity source, Entity target) {
        CommsData& mood = record(target);
        if (mood.friendlyness) enemyShipPage(*this, source, target, *mood.friendlyness);
      },
      [this](Entity source, Entity target) { neutralComms(source, target); });
}

void Shoreline::altFriendlyShipComms(Entity comms_source, Entity comms_target) {
  if (typeNameHas(comms_target, "Freighter")) {
    friendlyFreighterComms(comms_source, comms_target);
  } else {
    addShipAssistReplies(*this, comms_source, comms_target, record(comms_target).friendlyness.value_or(0),
                         [this] { addBackToShip(); }, {}, AttackOrders::none,
                         [this](Entity ship, const std::function<void(Entity)>& order) { maskedOrder(ship, order); });
  }
  addBackToShip();
}

void Shoreline::neutralComms(Entity comms_source, Entity comms_target) {
  if (typeNameHas(comms_target, "Freighter")) {
    freighterTradeMenu(comms_source, comms_target, false);
    neutralFriendlyFreighterComms(comms_source, comms_target);
    return;
  }
  setCommsMessage(record(comms_target).friendlyness.value_or(0) > 50
                      ? _("ship-comms", "Sorry, we have no time to chat with you.\nWe are on an important mission.")
                      : _("ship-comms", "We have nothing for you.\nGood day."));
}

}  // namespace tarnholm
