// The comms entry of CPU ships: their record, the goods they carry, and which of the friendly,
// enemy and neutral dialogues answers the hail.
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/freighter_kinds.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

constexpr std::size_t kFreighterGoods = 3;

}  // namespace

bool CommsLibrary::commsShip() {
  config_.ECS = true;
  const Entity ship = this->ship();
  const Entity target = hailed();
  CommsData* record = target.get<CommsData>();
  if (!ship.isValid() || !target.isValid()) return false;
  if (!record) {
    record = target.getOrCreate<CommsData>();
    record->friendlyness = env_.random(0, 100);
  }
  if (config_.stations_sell_goods && record->goods.empty()) {
    goodsOnShip(target, *record);
  }
  if (config_.stations_sell_goods && !config_.good_desc) initializeGoodDescription();
  if (ship.isFriendly(target)) return friendlyShipComms();
  if (ship.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(ship)) return enemyComms();
  return neutralComms();
}

void CommsLibrary::goodsOnShip(Entity ship, CommsData& record) {
  if (!config_.goodsOnShip) {
    stockGoodsOnShip(ship, record);
    return;
  }
  // Copied: a scenario's stocking may change the set-up while it runs.
  const auto stock = config_.goodsOnShip;
  stock(ship, record);
}

void CommsLibrary::stockGoodsOnShip(Entity ship, CommsData& record) {
  record.goods.clear();
  initializeCommonGoods();
  const std::vector<std::string>& goods = *mission_.commonGoods;
  const auto stockOne = [&] {
    const std::optional<std::string> good = tableSelectRandom(env_, goods);
    if (!good) return;
    const double cost = env_.irandom(20, 80);
    record.goods[*good] = GoodStock{.quantity = 1, .cost = cost};
  };
  stockOne();
  if (!comms_detail::isGoodsFreighter(ship.getTypeName().value_or(""))) return;
  int draws = 0;
  while (record.goods.size() < kFreighterGoods) {
    if (++draws > mission_.max_repeat_loop) {
      env_.print("repeated too many times when setting up goods for freighter");
      break;
    }
    stockOne();
  }
}

}  // namespace tarnholm
