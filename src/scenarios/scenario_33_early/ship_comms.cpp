// The dialogue of the exercise's CPU ships: friends take orders and report, freighters trade, and
// the assist freighter takes contact and repair parts.
#include <cmath>

#include "core/th.h"
#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kTrade = "trade-comms";
constexpr std::string_view kShip = "ship-comms";
// Trade and deliveries need the ships this close.
constexpr double kTradeRange = 5000.0;
// A Goods or Equipment freighter stocks at least this many goods.
constexpr std::size_t kTradingFreighterGoods = 3;

bool contains(const std::optional<std::string>& text, std::string_view part) {
  return text && text->find(part) != std::string::npos;
}

bool isFreighter(Entity ship) { return contains(ship.getTypeName(), "Freighter"); }

bool isTradingFreighter(Entity ship) {
  const auto type_name = ship.getTypeName();
  return isFreighter(ship) && (contains(type_name, "Goods") || contains(type_name, "Equipment"));
}

int percent(double value, double maximum) {
  return maximum > 0 ? static_cast<int>(std::floor(value / maximum * 100)) : 0;
}

// The factor on a good's cost by the page, the freighter's mood and its kind; none sells nothing.
std::optional<double> priceFactor(bool friendly, double mood, bool trading) {
  if (mood > 66) return friendly ? 1.0 : (trading ? 1.0 : 2.0);
  if (mood > 33) return friendly ? (trading ? 1.0 : 2.0) : (trading ? 2.0 : 3.0);
  if (!trading) return std::nullopt;
  return friendly ? 2.0 : 3.0;
}

}  // namespace

void TraineeExercise::commsShip(Entity ship, Entity target) {
  CommsData& record = *target.getOrCreate<CommsData>();
  if (!record.friendlyness) record.friendlyness = random(0, 100);
  if (record.goods.empty()) goodsOnShip(target, record);
  if (ship.isFriendly(target)) {
    friendlyComms(ship, target);
  } else if (ship.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(ship)) {
    enemyComms(ship, target);
  } else {
    neutralComms(ship, target);
  }
}

void TraineeExercise::goodsOnShip(Entity ship, CommsData& record) {
  const auto goods = commonGoods();
  const auto draw = [&] {
    const int pick = scriptIrandom(1, static_cast<int>(goods.size()));
    const double cost = random(20, 80);
    record.goods[std::string(goods[static_cast<std::size_t>(pick - 1)])] = {1, cost};
  };
  record.goods.clear();
  draw();
  if (!isTradingFreighter(ship)) return;
  int draws = 0;
  while (record.goods.size() < kTradingFreighterGoods) {
    if (++draws > mission.max_repeat_loop) {
      print("repeated too many times when setting up goods for freighter");
      return;
    }
    draw();
  }
}

void TraineeExercise::addShipBackReply() {
  addCommsReply(_("Back"), [this](Entity ship, Entity target) { commsShip(ship, target); });
}

// ---- friends ----------------------------------------------------------------------------------

void TraineeExercise::friendlyComms(Entity ship, Entity target) {
  const double mood = target.getOrCreate<CommsData>()->friendlyness.value_or(0.0);
  setCommsMessage(mood < 20 ? _(kAssist, "What do you want?") : _(kAssist, "Sir, how can we assist?"));
  addCommsReply(_(kAssist, "Defend a waypoint"), [this](Entity source, Entity hailed) {
    if (source.getWaypointCount() == 0) {
      setCommsMessage(_(kAssist, "No waypoints set. Please set a waypoint first."));
    } else {
      setCommsMessage(_(kAssist, "Which waypoint should we defend?"));
      for (int n = 1; n <= source.getWaypointCount(); ++n) {
        const int id = source.getWaypointID(n);
        const Vec2 at = source.getWaypoint(n);
        addCommsReply(format(_(kAssist, "Defend WP %d"), id), [this, hailed, id, at] {
          hailed.orderDefendLocation(at.x, at.y);
          setCommsMessage(format(_(kAssist, "We are heading to assist at WP %d."), id));
          addShipBackReply();
        });
      }
    }
    addShipBackReply();
  });
  if (mood > 0.2) {
    addCommsReply(_(kAssist, "Assist me"), [this](Entity source, Entity hailed) {
      hailed.orderDefendTarget(source);
      setCommsMessage(_(kAssist, "Heading toward you to assist."));
      addShipBackReply();
    });
  }
  addCommsReply(_(kAssist, "Report status"), [this](Entity, Entity hailed) {
    statusReport(hailed);
    addShipBackReply();
  });
  if (target.getTypeName() != "Defense platform") {
    for (const Entity object : target.getObjectsInRange(5000)) {
      if (!isObjectType(object, "SpaceStation") || target.isEnemy(object)) continue;
      addCommsReply(format(_(kAssist, "Dock at %s"), object.getCallSign()), [this, object](Entity, Entity hailed) {
        setCommsMessage(format(_(kAssist, "Docking at %s."), object.getCallSign()));
        hailed.orderDock(object);
        addShipBackReply();
      });
    }
  }
  if (!isFreighter(target)) return;
  if (distance(ship, target) < kTradeRange) {
    jettisonReply(ship);
    if (mood > 66 && isTradingFreighter(target)) luxurySwapReplies(ship, target);
    if (const auto factor = priceFactor(true, mood, isTradingFreighter(target))) purchaseReplies(ship, target, *factor);
  } else {
    cargoQuestion(true);
  }
}

void TraineeExercise::statusReport(Entity target) {
  std::string text = _(kAssist, "Hull: ") + std::to_string(percent(target.getHull(), target.getHullMax())) + "%\n";
  const int segments = target.getShieldCount();
  const auto shield = [&](int index) { return std::to_string(percent(target.getShieldLevel(index), target.getShieldMax(index))); };
  if (segments == 1) {
    text += _(kAssist, "Shield: ") + shield(0) + "%\n";
  } else if (segments == 2) {
    text += _(kAssist, "Front Shield: ") + shield(0) + "%\n";
    text += _(kAssist, "Rear Shield: ") + shield(1) + "%\n";
  } else {
    for (int i = 0; i < segments; ++i) text += _(kAssist, "Shield ") + std::to_string(i) + ": " + shield(i) + "%\n";
  }
  for (const std::string_view type : th::MISSILE_TYPES) {
    const int capacity = target.getWeaponStorageMax(type);
    if (capacity <= 0) continue;
    text += _(kAssist, type) + _(kAssist, " Missiles: ") + std::to_string(target.getWeaponStorage(type)) + "/" +
            std::to_string(capacity) + "\n";
  }
  setCommsMessage(text + destinationLine(target, "%s\nHeading for %s station %s in %s"));
}

std::string TraineeExercise::destinationLine(Entity target, std::string_view heading_format) {
  if (const auto docked = target.getDockedWith()) return format(_(kAssist, "%s\nDocked with %s"), "", docked->getCallSign());
  const auto order_target = target.getOrderTarget();
  if (target.getOrder() != "Dock" || !order_target || !order_target->isValid()) return "";
  return format(_(kAssist, heading_format), "", order_target->getFaction().value_or(""), order_target->getCallSign(),
                order_target->getSectorName());
}

// ---- neutrals and the assist freighter ----------------------------------------------------------

void TraineeExercise::neutralComms(Entity ship, Entity target) {
  const double mood = target.getOrCreate<CommsData>()->friendlyness.value_or(0.0);
  if (!isFreighter(target)) {
    setCommsMessage(mood > 50 ? _(kShip, "Sorry, we have no time to chat with you.\nWe are on an important mission.")
                              : _(kShip, "We have nothing for you.\nGood day."));
    return;
  }
  setCommsMessage(_(kTrade, "Yes?"));
  if (target == fieldsOf(ship).assist_freighter) assistFreighterReplies(ship, target);
  cargoQuestion(false);
  if (!(distance(ship, target) < kTradeRange)) return;
  addCommsReply(_(kTrade, "Where are you going?"), [this](Entity source, Entity hailed) {
    setCommsMessage(format(_(kTrade, "Hi %s,"), source.getCallSign()) +
                    destinationLine(hailed, "%s\nHeading for %s station %s in sector %s"));
    addShipBackReply();
  });
  jettisonReply(ship);
  if (const auto factor = priceFactor(false, mood, isTradingFreighter(target))) purchaseReplies(ship, target, *factor);
}

void TraineeExercise::assistFreighterReplies(Entity ship, Entity target) {
  const TraineeShip& fields = fieldsOf(ship);
  if (!fields.assist_freighter_contacted) {
    setCommsMessage(_(kShip, "We are in need of some assistance."));
    addCommsReply(_(kShip, "What kind of assistance do you need?"), [this](Entity source, Entity) {
      fieldsOf(source).assist_freighter_contacted = true;
      fieldsOf(source).assist_freighter_contacted_clock = getScenarioTime();
      setCommsMessage(_(kShip, "We're not exactly sure. We just know our engines are not working"));
      addCommsReply(_(kShip, "May we scan your ship?"), [this](Entity scanning, Entity) {
        setCommsMessage(_(kShip, "If that helps you figure out what's wrong with the engines, go right ahead"));
        addCommsReply(format(_(kShip, "We'll provide %s with your ship data and get back to you"),
                             fieldsOf(scanning).home_station.getCallSign()),
                      [this] {
                        setCommsMessage(_(kShip,
                                          "We'll be here. We're not going enywhere. We are worried about Radadir in "
                                          "the area, so don't take too long"));
                        addShipBackReply();
                      });
        addShipBackReply();
      });
      addShipBackReply();
    });
    return;
  }
  if (!fields.assist_freighter_parts || !(distance(ship, target) < kTradeRange)) return;
  addCommsReply(_(kShip, "Deliver repair parts"), [this](Entity source, Entity hailed) {
    TraineeShip& delivering = fieldsOf(source);
    if (delivering.assist_freighter_reported_damage == delivering.assist_freighter_integer_health_max) {
      setCommsMessage(_(kShip, "These match exactly what we need. We will fully restore our engines shortly"));
      hailed.setSystemHealthMax(th::SYS_IMPULSE, 1);
      delivering.assist_freighter_fixed_clock = getScenarioTime();
    } else {
      setCommsMessage(_(kShip,
                        "These parts don't look like they solve our problem. You may want to double check the "
                        "information you provided to the parts supplier"));
      delivering.assist_freighter_parts = false;
      delivering.assist_freighter_reported_damage.reset();
    }
  });
}

// ---- cargo ------------------------------------------------------------------------------------

void TraineeExercise::cargoQuestion(bool with_back) {
  addCommsReply(_(kTrade, "Do you have cargo you might sell?"), [this, with_back](Entity, Entity hailed) {
    std::string listed;
    for (const auto& [good, stock] : hailed.getOrCreate<CommsData>()->goods) {
      if (stock.quantity > 0) listed += (listed.empty() ? "" : ", ") + good;
    }
    setCommsMessage(_(kTrade, "We've got ") + (listed.empty() ? _(kTrade, "nothing") : listed));
    if (with_back) addShipBackReply();
  });
}

void TraineeExercise::jettisonReply(Entity ship) {
  if (fieldsOf(ship).goods.empty()) return;
  addCommsReply(_(kTrade, "Jettison cargo"), [this](Entity source, Entity) {
    setCommsMessage(format(_(kTrade, "Available space: %i\nWhat would you like to jettison?"), fieldsOf(source).cargo));
    for (const auto& [good, count] : fieldsOf(source).goods) {
      if (count <= 0) continue;
      const std::string name = good;
      addCommsReply(name, [this, name](Entity dumping, Entity) {
        TraineeShip& fields = fieldsOf(dumping);
        --fields.goods[name];
        ++fields.cargo;
        setCommsMessage(format(_(kTrade, "One %s jettisoned"), name));
        addShipBackReply();
      });
    }
    addShipBackReply();
  });
}

void TraineeExercise::purchaseReplies(Entity ship, Entity target, double factor) {
  if (fieldsOf(ship).cargo <= 0) return;
  for (const auto& [good, stock] : target.getOrCreate<CommsData>()->goods) {
    if (stock.quantity <= 0) continue;
    const std::string name = good;
    const double price = stock.cost * factor;
    addCommsReply(format(_(kTrade, "Buy one %s for %i reputation"), name, std::floor(price)),
                  [this, name, price](Entity source, Entity hailed) {
                    if (price > 0 && source.takeReputationPoints(price)) {
                      --hailed.getOrCreate<CommsData>()->goods[name].quantity;
                      ++fieldsOf(source).goods[name];
                      --fieldsOf(source).cargo;
                      setCommsMessage(format(_(kTrade, "Purchased %s from %s"), name, hailed.getCallSign()));
                    } else {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation for purchase"));
                    }
                    addShipBackReply();
                  });
  }
}

void TraineeExercise::luxurySwapReplies(Entity ship, Entity target) {
  const auto luxury = fieldsOf(ship).goods.find("luxury");
  if (luxury == fieldsOf(ship).goods.end() || luxury->second <= 0) return;
  for (const auto& [good, stock] : target.getOrCreate<CommsData>()->goods) {
    if (good == "luxury" || stock.quantity <= 0) continue;
    const std::string name = good;
    addCommsReply(format(_(kTrade, "Trade luxury for %s"), name), [this, name](Entity source, Entity hailed) {
      --hailed.getOrCreate<CommsData>()->goods[name].quantity;
      ++fieldsOf(source).goods[name];
      --fieldsOf(source).goods["luxury"];
      setCommsMessage(format(_(kTrade, "Traded luxury for %s"), name));
      addShipBackReply();
    });
  }
}

}  // namespace tarnholm
