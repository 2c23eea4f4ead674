#include "libs/mission_kit/station_information.h"

#include <algorithm>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

// Stations this far off are heard of less often.
constexpr double kFarStation = 75000;
constexpr double kNearChance = 60;
constexpr double kFarChance = 20;

std::string shown(const GoodsKnowledgeDef& def, std::string_view good) {
  return def.display ? def.display(good) : std::string(good);
}

}  // namespace

void reportEnemiesNear(Environment& env, Entity ship, Entity station, double reach) {
  if (!ship.isValid() || !station.isValid()) return;
  if (!ship.isFriendly(station)) {
    env.setCommsMessage(env._("helpfullWarning-comms", "Not really"));
    ship.addReputationPoints(1);
    return;
  }
  int enemies = 0;
  for (const Entity object : station.getObjectsInRange(reach)) enemies += object.isEnemy(ship);
  if (enemies > 1) {
    env.setCommsMessage(format(env._("helpfullWarning-comms", "Yes, we see %i enemies within 30U"), enemies));
  } else if (enemies == 1) {
    env.setCommsMessage(env._("helpfullWarning-comms", "Yes, we see one enemy within 30U"));
  } else {
    env.setCommsMessage(env._("helpfullWarning-comms", "No enemies within 30U"));
  }
  ship.addReputationPoints(enemies > 0 ? 2 : 1);
}

std::vector<GoodsRumour> gatherGoodsKnowledge(Environment& env, Entity station, const std::vector<Entity>& stations,
                                              const GoodsKnowledgeDef& def) {
  std::vector<GoodsRumour> knowledge;
  int count = 0;
  for (const Entity other : stations) {
    if (count >= def.most) break;
    if (!other.isValid() || (def.asking.isValid() && other.isEnemy(def.asking))) continue;
    const CommsData* record = other.get<CommsData>();
    if (!record) continue;
    const double chance = distance(other, station) > kFarStation ? kFarChance : kNearChance;
    for (const auto& [good, stock] : record->goods) {
      double roll = 0;
      if (def.whole_roll) {
        roll = env.irandom(1, 100);
      } else {
        roll = env.random(1, 100);
      }
      if (roll > chance) continue;
      GoodsRumour heard{good, other.getCallSign(), other.getSectorName(), stock.cost};
      const auto known = std::ranges::find(knowledge, good, &GoodsRumour::good);
      if (known == knowledge.end()) {
        knowledge.push_back(std::move(heard));
      } else {
        *known = std::move(heard);
      }
      if (++count >= def.most) break;
    }
  }
  if (def.by_name) std::ranges::sort(knowledge, {}, &GoodsRumour::good);
  return knowledge;
}

void goodsKnowledgePage(Environment& env, const std::vector<GoodsRumour>& knowledge, const GoodsKnowledgeDef& def) {
  std::string text = env._("trade-comms",
                           "Friendly stations often have food or medicine or both. Neutral stations may trade their "
                           "goods for food, medicine or luxury.");
  text += knowledge.empty() ? env._("trade-comms", " Beyond that, I have no knowledge of specific stations")
                            : env._("trade-comms", "\n\nWhat goods are you interested in?\nI've heard about these:");
  env.setCommsMessage(text);
  for (const GoodsRumour& rumour : knowledge) {
    env.addCommsReply(shown(def, rumour.good), [&env, rumour, def](Entity, Entity) {
      env.setCommsMessage(format(env._("trade-comms", "Station %s in sector %s has %s for %i reputation"),
                                 rumour.station, rumour.sector, shown(def, rumour.good), static_cast<int>(rumour.cost)));
      def.back();
    });
  }
  def.back();
}

void goodsForSalePage(Environment& env, Entity station, const std::function<void()>& back) {
  std::string text = format(env._("trade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
                            station.getCallSign());
  for (const auto& [good, stock] : station.getOrCreate<CommsData>()->goods) {
    text += format(env._("trade-comms", "\n   %14s: %2i, %3i"), good, stock.quantity, stock.cost);
  }
  env.setCommsMessage(text);
  back();
}

}  // namespace tarnholm
