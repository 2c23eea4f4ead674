// Goods for reputation at a docked ship's station, and the contracts that earn an upgrade good
// without reputation: a mined-out asteroid or an enemy station to destroy.
#include <algorithm>
#include <limits>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr std::string_view kTrade = "trade-comms";
constexpr double kAsteroidSearch = 10000;

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

template <class T, class Pred>
void eraseFirst(std::vector<T>& list, Pred pred) {
  if (const auto it = std::find_if(list.begin(), list.end(), pred); it != list.end()) list.erase(it);
}

}  // namespace

int CorvathRace::carried(Entity comms_source, std::string_view good) {
  const PlayerFields& fields = fieldsOf(comms_source);
  if (!fields.goods) return 0;
  const auto it = fields.goods->find(good);
  return it == fields.goods->end() ? 0 : it->second;
}

void CorvathRace::giveGood(Entity comms_source, Entity comms_target, std::string_view good) {
  PlayerFields& fields = fieldsOf(comms_source);
  if (!fields.goods) fields.goods.emplace();
  (*fields.goods)[std::string(good)] += 1;
  // A ship that joined while the game ran was never given a cargo count: it starts from none free.
  fields.cargo = fields.cargo.value_or(0) - 1;
  auto& stock = recordOf(comms_target).goods;
  if (const auto it = stock.find(good); it != stock.end()) it->second.quantity = std::max(it->second.quantity - 1, 0);
}

void CorvathRace::goodsTrade(Entity comms_source, Entity comms_target) {
  const CommsData& record = recordOf(comms_target);
  std::string for_sale;
  std::vector<std::string> in_stock;
  for (const auto& [good, stock] : record.goods) {
    if (stock.quantity <= 0) continue;
    in_stock.push_back(good);
    for_sale += format("\n%s %s @ %s", stock.quantity, _(kTrade, good), stock.cost);
  }
  std::string text = format(_(kTrade, "Goods or components available for sale here:%s"), for_sale);
  std::string hold;
  if (const auto& goods = fieldsOf(comms_source).goods) {
    for (const auto& [good, units] : *goods) {
      if (units > 0) hold += format("\n%s: %s", _(kTrade, good), units);
    }
  }
  text = hold.empty() ? format(_(kTrade, "%s\nCargo hold is empty"), text)
                      : format(_(kTrade, "%s\nGoods in cargo hold:%s"), text, hold);
  text = format(_(kTrade, "%s\nAvailable space:%s"), text, fieldsOf(comms_source).cargo.value_or(0));
  setCommsMessage(text);
  for (const std::string& good : in_stock) {
    const double cost = record.goods.at(good).cost;
    addCommsReply(format(_(kTrade, "Buy a %s for %s reputation"), _(kTrade, good), cost), [this, good](Entity ship, Entity station) {
      PlayerFields& fields = fieldsOf(ship);
      GoodStock& stock = recordOf(station).goods[good];
      if (!ship.isDocked(station)) {
        setCommsMessage(_(kTrade, "You have to be docked to complete the transaction."));
      } else if (fields.cargo.value_or(0) < 1) {
        setCommsMessage(format(_(kTrade, "Not enough room on %s to purchase %s"), ship.getCallSign(), _(kTrade, good)));
      } else if (stock.quantity < 1) {
        setCommsMessage(format(_(kTrade, "%s ran out of %s."), station.getCallSign(), _(kTrade, good)));
      } else if (ship.takeReputationPoints(stock.cost)) {
        giveGood(ship, station, good);
        setCommsMessage(format(_(kTrade, "One %s purchased"), _(kTrade, good)));
      } else {
        setCommsMessage(_(kTrade, "Insufficient reputation"));
      }
    });
  }
  rewardOffers(comms_source, comms_target);
}

std::vector<std::string> CorvathRace::alternativeGoods(Entity comms_source, Entity comms_target) {
  const double points = comms_source.getReputationPoints().value_or(0);
  std::vector<std::string> goods;
  for (const std::string& good : upgrade_goods) {
    const auto& stock = recordOf(comms_target).goods;
    if (const auto it = stock.find(good); it != stock.end() && it->second.cost > points) goods.push_back(good);
  }
  return goods;
}

void CorvathRace::rewardOffers(Entity comms_source, Entity comms_target) {
  const std::vector<std::string> alternatives = alternativeGoods(comms_source, comms_target);
  if (alternatives.empty()) return;
  PlayerFields& fields = fieldsOf(comms_source);
  // Each accepted reward ends the first contract with this station, the one that earned it.
  const auto rewards = [&](std::string_view label, bool asteroid) {
    for (const std::string& good : alternatives) {
      addCommsReply(format(label, good), [this, good, asteroid](Entity ship, Entity station) {
        giveGood(ship, station, good);
        setCommsMessage(format(_(kTrade, "One %s obtained"), _(kTrade, good)));
        PlayerFields& owner = fieldsOf(ship);
        if (asteroid) {
          eraseFirst(owner.asteroid_contract, [station](const AsteroidContract& c) { return c.station == station; });
        } else {
          eraseFirst(owner.enemy_station_contract,
                     [station](const StationContract& c) { return c.contractor == station; });
        }
      });
    }
  };
  if (!fields.asteroid_contract.empty()) {
    const auto found = std::find_if(fields.asteroid_contract.begin(), fields.asteroid_contract.end(),
                                    [&](const AsteroidContract& c) { return c.station == comms_target; });
    if (found == fields.asteroid_contract.end()) return;
    if (!found->a.isValid()) {
      rewards(_(kTrade, "Accept %s for removing asteroid"), true);
      return;
    }
    const Entity asteroid = found->a;
    addCommsReply(_(kTrade, "Where's the asteroid you want us to remove?"), [this, asteroid](Entity, Entity station) {
      setCommsMessage(format(_(kTrade, "Bearing %.1f, distance %.1fu from %s"), angleHeading(station, asteroid),
                             distance(station, asteroid) / 1000, station.getCallSign()));
    });
    return;
  }
  if (!fields.enemy_station_contract.empty()) {
    const auto found = std::find_if(fields.enemy_station_contract.begin(), fields.enemy_station_contract.end(),
                                    [&](const StationContract& c) { return c.contractor == comms_target; });
    if (found == fields.enemy_station_contract.end()) return;
    if (!found->station.isValid()) {
      rewards("Accept %s for removing station", false);
      return;
    }
    const Entity enemy = found->station;
    addCommsReply("What station did you want us to remove?", [this, enemy](Entity, Entity) {
      setCommsMessage(format("%s in sector %s", enemy.getCallSign(), enemy.getSectorName()));
    });
    return;
  }
  std::optional<Entity> nearest;
  double nearest_reach = std::numeric_limits<double>::infinity();
  const Vec2 at = comms_target.getPosition().value_or(Vec2{});
  for (const Entity object : getObjectsInRadius(at.x, at.y, kAsteroidSearch)) {
    if (!isObjectType(object, "Asteroid")) continue;
    const double reach = distance(comms_target, object);
    if (reach < nearest_reach) {
      nearest_reach = reach;
      nearest = object;
    }
  }
  addCommsReply(_(kTrade, "Can I get goods without spending reputation?"), [this, alternatives, nearest](Entity, Entity station) {
    std::string names;
    for (const std::string& good : alternatives) names += (names.empty() ? "" : ", ") + _(kTrade, good);
    if (nearest) {
      std::string text = _(kTrade, "We could give you");
      text = alternatives.size() >= 2 ? format(_(kTrade, "%s one of these (%s)"), text, names) : format("%s %s", text, names);
      text = format(_(kTrade, "%s if you removed the asteroid at bearing %.1f, distance %.1fu for us. It's been mined "
                              "out and has become a navigation hazard."),
                    text, angleHeading(station, *nearest), distance(station, *nearest) / 1000);
      setCommsMessage(text);
      addCommsReply(_(kTrade, "Agree to remove the asteroid"), [this, asteroid = *nearest](Entity ship, Entity target) {
        fieldsOf(ship).asteroid_contract.push_back({asteroid, target});
        setCommsMessage(_(kTrade, "Come back and ask to buy your desired resource after you have removed the asteroid."));
      });
      return;
    }
    std::string text = _(kTrade,
                         "The Diver Uvud can earn more reputation by destroying enemy stations. The enemies took their "
                         "ships away for the race because it is good for commerce, but their stations are still out "
                         "there. We are supposed to leave them alone, yet we would win future business if some of them "
                         "happened to be destroyed. These are the enemy stations we know of:");
    for (const Entity enemy : enemy_stations) {
      if (enemy.isValid()) text = format(_("destroyTrade-comms", "%s\n%s %s"), text, enemy.getSectorName(), enemy.getCallSign());
    }
    setCommsMessage(text);
    addCommsReply(_(kTrade, "Would you exchange goods if we destroyed a station?"), [this](Entity, Entity target) {
      std::optional<Entity> closest;
      for (const Entity enemy : enemy_stations) {
        if (enemy.isValid() && (!closest || distance(target, enemy) < distance(target, *closest))) closest = enemy;
      }
      if (!closest) {
        setCommsMessage(_(kTrade, "Every enemy station we knew of is gone. We have nothing left to ask of you."));
        return;
      }
      const Entity enemy = *closest;
      setCommsMessage(format(_(kTrade, "We could make an exchange if %s were destroyed. It's the closest and thus "
                                       "disrupts our business the most."),
                             enemy.getCallSign()));
      addCommsReply(format(_(kTrade, "Agree to destroy station %s"), enemy.getCallSign()), [this, enemy](Entity ship, Entity contractor) {
        fieldsOf(ship).enemy_station_contract.push_back({enemy, contractor});
        setCommsMessage(format(_(kTrade, "Come back and ask to buy your desired resource after %s has been removed."),
                               enemy.getCallSign()));
      });
    });
  });
}

}  // namespace tarnholm
