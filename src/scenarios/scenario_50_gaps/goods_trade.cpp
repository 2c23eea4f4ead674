// The goods pages of a docked ship, on the mission kit's trade pages: buying for reputation,
// selling, swapping food, medicine or luxury for station goods, jettisoning cargo and what goods
// are; goods go by their translated names.
#include "libs/mission_kit/goods_trade.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

std::string RingGaps::goodDesc(std::string_view good) const { return _("trade-comms", good); }

int RingGaps::heldCount(Entity ship, std::string_view good) {
  const auto& goods = fieldsOf(ship).goods;
  if (!goods) return 0;
  const auto entry = goods->find(good);
  return entry == goods->end() ? 0 : entry->second;
}

void RingGaps::giveGood(Entity ship, std::string_view good, int amount) {
  auto& goods = fieldsOf(ship).goods;
  if (!goods) goods.emplace();
  (*goods)[std::string(good)] += amount;
}

GoodsTradeDef RingGaps::goodsTrade(void (RingGaps::*back)(Entity, Entity)) {
  return {.hold =
              [this](Entity ship) {
                gaps::PlayerFields& f = fieldsOf(ship);
                if (!f.goods) f.goods.emplace();
                return TradeHold{*f.goods, f.cargo};
              },
          .label = [this](std::string_view good) { return goodDesc(good); },
          .stay_docked = true,
          .back =
              [this, back] {
                addCommsReply("Back", [this, back](Entity source, Entity target) { (this->*back)(source, target); });
              }};
}

void RingGaps::commsGoodsTrade(Entity comms_source, Entity comms_target) {
  goodsTradePage(*this, comms_source, comms_target, goodsTrade(&RingGaps::commsStation));
}

void RingGaps::commsJettison(Entity comms_source, Entity, void (RingGaps::*back)(Entity, Entity)) {
  jettisonPage(*this, comms_source, goodsTrade(back));
}

void RingGaps::commsExplainGoods(Entity, Entity) { explainGoodsPage(*this, goodsTrade(&RingGaps::commsStation).back); }

}  // namespace tarnholm
