// What the mission's freighters say: the friendly freighter's small talk and the trade menu by
// mood, kind and reach, which the hand-offs of the required missions follow.
#include <algorithm>
#include <array>
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/ship_assist.h"
#include "libs/mission_kit/station_market.h"
#include "libs/utils.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

using shoreline::PlayerFields;

namespace {

constexpr double kNear = 5000;
constexpr double kChatCap = 100;
// A friendly freighter with topics left opens its trade on a roll of 1 to 100 below this.
constexpr double kTradeChance = 22;

struct ChatTopic {
  std::string_view prompt;
  std::array<std::string_view, 4> resp;
  // The answer, by its place, that is a trade text rather than a freighter's.
  std::size_t trade_answer = 4;
};
constexpr ChatTopic kChatTopics[] = {
    {"How's your family?", {"Pretty good.", "All healthy.", "I love 'em, but they bug me."}},
    {"How's business?", {"Not bad.", "I'm making a fortune out here.", "Could be better.", "The pirates make it hard."}, 3},
    {"Made any interesting contacts?",
     {"Made a couple.", "Not this week.", "Met the friendliest alien the other day. Purchased all my cargo."}},
    {"What have you been up to?", {"Oh, the usual.", "About 2 meters.", "Not much.", "Trying to stay alive, mostly."}, 3},
};

std::size_t answersOf(const ChatTopic& topic) {
  return static_cast<std::size_t>(std::ranges::count_if(topic.resp, [](std::string_view r) { return !r.empty(); }));
}

int held(const PlayerFields& fields, std::string_view good) {
  if (!fields.goods) return 0;
  const auto it = fields.goods->find(good);
  return it == fields.goods->end() ? 0 : it->second;
}

bool goodsOrEquipment(Entity ship) { return typeNameHas(ship, "Goods") || typeNameHas(ship, "Equipment"); }

}  // namespace

void Shoreline::friendlyFreighterComms(Entity comms_source, Entity comms_target) {
  std::optional<std::vector<std::size_t>>& chat = fieldsOf(comms_source).interaction[comms_target].chat_list;
  if (!chat) {
    chat.emplace();
    for (std::size_t i = 0; i < std::size(kChatTopics); ++i) chat->push_back(i);
  }
  const std::vector<std::size_t> chat_list = *chat;
  for (const std::size_t topic_index : chat_list) {
    const ChatTopic& topic = kChatTopics[topic_index];
    addCommsReply(_("friendlyFreighter-comms", topic.prompt), [this, topic_index](Entity source, Entity target) {
      if (!source.isValid() || !target.isValid()) return;
      const ChatTopic& said = kChatTopics[topic_index];
      const std::size_t answer = randomIndex(*this, answersOf(said));
      setCommsMessage(_(answer == said.trade_answer ? "trade-comms" : "friendlyFreighter-comms", said.resp[answer]));
      std::optional<std::vector<std::size_t>>& left = fieldsOf(source).interaction[target].chat_list;
      if (left) std::erase(*left, topic_index);
      CommsData& data = record(target);
      const double warmer = random(1, 10);
      data.friendlyness = std::min(kChatCap, data.friendlyness.value_or(0) + warmer);
      addCommsReply(_("Back"), [this](Entity s, Entity t) {
        setCommsMessage("");
        friendlyFreighterComms(s, t);
      });
    });
  }
  bool trade = chat_list.empty();
  if (!trade) {
    const double roll = random(1, 100);
    trade = roll < kTradeChance;
  }
  if (!trade) return;
  freighterTradeMenu(comms_source, comms_target, true);
  neutralFriendlyFreighterComms(comms_source, comms_target);
}

void Shoreline::freighterTradeMenu(Entity comms_source, Entity comms_target, bool friendly) {
  const CommsData& data = record(comms_target);
  const double mood = data.friendlyness.value_or(0);
  const bool near = distance(comms_source, comms_target) < kNear;
  const bool goods_kind = goodsOrEquipment(comms_target);
  const bool slot_free = fieldsOf(comms_source).cargo.value_or(0) >= 1;
  const auto jettison = [&] {
    if (!near || slot_free) return;
    addCommsReply(_("trade-comms", "Jettison cargo"),
                  [this](Entity source, Entity) { jettisonCargoPage(*this, source, marketDef([this] { addBackToShip(); })); });
  };
  if (mood > 66) {
    if (!friendly) setCommsMessage(_("trade-comms", "Yes?"));
    addCommsReply(_("trade-comms", "Do you have cargo you might sell?"), [this](Entity, Entity target) {
      std::string list;
      for (const auto& [good, stock] : record(target).goods) {
        if (stock.quantity <= 0) continue;
        list += (list.empty() ? "" : ", ") + good;
      }
      setCommsMessage(_("trade-comms", "We've got ") + (list.empty() ? _("trade-comms", "nothing") : list));
    });
    addCommsReply(_("trade-comms", "Where are you headed?"), [this](Entity, Entity target) {
      setCommsMessage(freighterDestination(target));
      addBackToShip();
    });
    if (!near) return;
    if (goods_kind) {
      if (held(fieldsOf(comms_source), "luxury") >= 1) luxuryTrades(comms_target);
    } else {
      jettison();
      if (slot_free) freighterPurchases(comms_target, 1);
    }
    return;
  }
  if (mood > 33) {
    setCommsMessage(_("shipAssist-comms", "What do you want?"));
    const double drawn = random(1, 5);
    const double price = friendly ? std::floor(drawn) : drawn;
    addCommsReply(format(_("trade-comms", "Where are you headed? (cost: %f reputation)"), price),
                  [this, price](Entity source, Entity target) {
                    if (!source.isValid() || !target.isValid()) return;
                    setCommsMessage(source.takeReputationPoints(price) ? freighterDestination(target)
                                                                       : _("needRep-comms", "Insufficient reputation"));
                    addBackToShip();
                  });
    jettison();
    if (near && slot_free) freighterPurchases(comms_target, goods_kind ? 1 : 2);
    return;
  }
  setCommsMessage(_("trade-comms", "Why are you bothering me?"));
  jettison();
  if (near && slot_free && goods_kind) freighterPurchases(comms_target, 2);
}

std::string Shoreline::freighterDestination(Entity freighter) {
  const std::optional<Entity> bound = freighter.getOrderTarget();
  if (!bound || !bound->isValid()) return _("trade-comms", "We have not settled on our next port of call.");
  return bound->getCallSign();
}

void Shoreline::luxuryTrades(Entity comms_target) {
  for (const auto& [good_name, stock] : record(comms_target).goods) {
    if (stock.quantity <= 0) continue;
    addCommsReply(format(_("trade-comms", "Trade luxury for %s"), good_name), [this, good = good_name](Entity source, Entity target) {
      if (!source.isValid() || !target.isValid()) return;
      PlayerFields& fields = fieldsOf(source);
      GoodStock& stock_now = record(target).goods[good];
      if (held(fields, "luxury") < 1 || stock_now.quantity < 1) {
        setCommsMessage(_("trade-comms", "Insufficient inventory on freighter"));
        addBackToShip();
        return;
      }
      --(*fields.goods)["luxury"];
      ++(*fields.goods)[good];
      --stock_now.quantity;
      setCommsMessage(_("trade-comms", "Traded"));
      addBackToShip();
    });
  }
}

void Shoreline::freighterPurchases(Entity comms_target, double factor) {
  for (const auto& [good_name, stock] : record(comms_target).goods) {
    if (stock.quantity <= 0) continue;
    const double price = stock.cost * factor;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good_name, price),
                  [this, good = good_name, price](Entity source, Entity target) {
                    if (!source.isValid() || !target.isValid()) return;
                    PlayerFields& fields = fieldsOf(source);
                    GoodStock& stock_now = record(target).goods[good];
                    if (fields.cargo.value_or(0) < 1 || stock_now.quantity < 1) {
                      setCommsMessage(_("trade-comms", "Insufficient inventory on freighter"));
                    } else if (!source.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                    } else {
                      fields.cargo = *fields.cargo - 1;
                      if (!fields.goods) fields.goods.emplace();
                      ++(*fields.goods)[good];
                      --stock_now.quantity;
                      setCommsMessage(_("trade-comms", "Purchased"));
                    }
                  });
  }
}

}  // namespace tarnholm
