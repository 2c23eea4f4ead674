// The docked menu's last rows: the station's story, the goods trade, jettisoning cargo and what
// goods are.
#include "libs/comms_data.h"
#include "libs/mission_kit/goods_trade.h"
#include "libs/mission_kit/station_story.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kGossipChance = 50;

bool told(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

GoodsTradeDef RavidavuRedodi::goodsTrade() {
  return {.hold = [](Entity ship) {
            PlayerFields& fields = fieldsOf(ship);
            return TradeHold{fields.goods_aboard, fields.cargo};
          },
          .label = {},
          .stay_docked = true,
          .back = [this] { addBackToStation(); }};
}

void RavidavuRedodi::storyAndGoodsOffers(Entity comms_source, Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const bool friendly = comms_source.isFriendly(comms_target);
  bool gossip = false;
  if (friendly && told(record.gossip)) {
    const double roll = random(1, 100);
    gossip = roll < 100 - 30 * (difficulty() - 0.5);
  }
  if (hasStationStory(record) || gossip) {
    addCommsReply(_("station-comms", "Tell me more about your station"), [this, friendly](Entity, Entity target) {
      stationStoryPage(*this, *target.getOrCreate<CommsData>(),
                       {.gossip =
                            [this, friendly] {
                              if (!friendly) return false;
                              const double roll = random(1, 100);
                              return roll < kGossipChance;
                            },
                        .back = [this] { addBackToStation(); }});
    });
  }
  if (record.goods.empty()) return;
  addCommsReply(_("trade-comms", "Buy, sell, trade"),
                [this](Entity source, Entity target) { goodsTradePage(*this, source, target, goodsTrade()); });
  if (!fieldsOf(comms_source).goods_aboard.empty()) {
    addCommsReply(_("trade-comms", "Jettison cargo"),
                  [this](Entity source, Entity) { jettisonPage(*this, source, goodsTrade()); });
  }
  addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"),
                [this](Entity, Entity) { explainGoodsPage(*this, [this] { addBackToStation(); }); });
}

}  // namespace tarnholm
