// Freighters of random kinds with their cargo, and the traffic that keeps them flying from station
// to station.
#include "libs/mission_kit/freighters.h"

#include "api/environment.h"
#include "host/components/identity.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

namespace {

constexpr std::string_view kCargoKinds[] = {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};
constexpr std::size_t kLeastTradingGoods = 3;

bool tradesGoods(std::string_view type) {
  return type.find("Freighter") != std::string_view::npos &&
         (type.find("Goods") != std::string_view::npos || type.find("Equipment") != std::string_view::npos);
}

}  // namespace

bool dockingAtStandingStation(Entity ship) {
  const auto* ai = ship.get<AiController>();
  return ai && ai->orders == AiOrder::Dock && Entity(ai->order_target).isValid();
}

std::optional<Entity> pickTransportTarget(Environment& env, const std::vector<Entity>& stations, Entity freighter,
                                          int max_repeat_loop) {
  if (stations.empty()) return std::nullopt;
  Entity station;
  for (int draw = 0; draw <= max_repeat_loop; ++draw) {
    station = pickFrom(env, stations);
    if (station.isValid() && !freighter.isEnemy(station)) return station;
  }
  env.print("repeated too many times when picking a transport target");
  return station;
}

FreighterKind drawFreighterKind(Environment& env, const FreighterKindDef& def) {
  const auto kind = [&] {
    if (def.kind_from_host) return kCargoKinds[static_cast<std::size_t>(env.irandom(1, 5) - 1)];
    return kCargoKinds[randomIndex(env, std::size(kCargoKinds))];
  };
  const auto roll = [&]() -> double {
    if (def.whole_jump_roll) return env.irandom(1, 100);
    return env.random(1, 100);
  };
  std::string_view cargo = kind();
  int size = 0;
  if (def.plain_drawn_first) size = env.irandom(1, 5);
  const double jump_roll = roll();
  const bool jump = jump_roll < def.jump_below;
  if (jump) {
    if (def.plain_drawn_first) cargo = kind();
    size = env.irandom(3, 5);
  } else if (!def.plain_drawn_first) {
    size = env.irandom(1, 5);
  }
  return {format(jump ? "%s Jump Freighter %i" : "%s Freighter %i", cargo, size), size};
}

Freighter randomTransportType(Environment& env, const CommsFunction& comms, const FreighterKindDef& def) {
  const FreighterKind kind = drawFreighterKind(env, def);
  const Entity ship = env.CpuShip().setTemplate(kind.type_name);
  if (comms) ship.setCommsScript("").setCommsFunction(comms);
  return {ship, kind.size};
}

void goodsOnShip(Environment& env, Entity ship, CommsData& record, const std::vector<std::string>& goods,
                 int max_repeat_loop, const ShipGoodsDef& def) {
  const auto addGood = [&] {
    const std::string& good = goods[randomIndex(env, goods.size())];
    const int quantity = def.most_units > 1 ? env.irandom(1, def.most_units) : 1;
    double cost = 0;
    if (def.whole_costs) {
      cost = env.irandom(20, 80);
    } else {
      cost = env.random(20, 80);
    }
    record.goods[good] = GoodStock{.quantity = quantity, .cost = cost};
  };
  record.goods.clear();
  addGood();
  if (!tradesGoods(ship.getTypeName().value_or(""))) return;
  for (int draws = 0; record.goods.size() < kLeastTradingGoods; ++draws) {
    if (draws > max_repeat_loop) {
      env.print(def.overflow_line);
      return;
    }
    addGood();
  }
}

bool maintainTransports(Environment& env, std::vector<Entity>& transport_list,
                        std::initializer_list<std::vector<Entity>*> station_lists) {
  for (Entity& freighter : transport_list) {
    if (freighter.isValid()) continue;
    freighter = transport_list.back();
    transport_list.pop_back();
    return false;
  }
  const double now = env.getScenarioTime();
  bool disturbed = false;
  for (const Entity& freighter : transport_list) {
    TransportFields& fields = *freighter.getOrCreate<TransportFields>();
    const bool waiting = freighter.getDockedWith().has_value() || !dockingAtStandingStation(freighter);
    if (waiting && !fields.dock_time) fields.dock_time = now + env.random(5, 30);
    if (disturbed || !fields.dock_time || now <= *fields.dock_time) continue;
    std::vector<Entity> pool;
    for (std::vector<Entity>* list : station_lists) {
      for (Entity& station : *list) {
        if (station.isValid()) {
          if (!freighter.isEnemy(station)) pool.push_back(station);
          continue;
        }
        station = list->back();
        list->pop_back();
        disturbed = true;
        break;
      }
      if (disturbed) break;
    }
    if (disturbed || pool.empty()) continue;
    freighter.orderDock(pool[randomIndex(env, pool.size())]);
    fields.dock_time.reset();
  }
  return !disturbed;
}

}  // namespace tarnholm
