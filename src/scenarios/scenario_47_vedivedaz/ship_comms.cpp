// The dialogue of every CPU ship the mission makes: a record with a friendliness and a little cargo
// at the first hail, then a friendly, an enemy or a neutral menu by the two ships' relation.
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/ship_orders.h"
#include "libs/mission_kit/enemy_taunts.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kEnemy = "shipEnemy-comms";
constexpr double kEnemyWatch = 6000;
constexpr double kDockReach = 5000;
// Shield frequencies run from 400 THz in 21 steps of 20.
constexpr int kFrequencySteps = 21;

int terahertz(int index) { return index * 20 + 400; }

// The Radadir answer a taunt in one of three ways, drawn at each hail.
constexpr EnemyTaunt kRadadirTaunts[] = {
    {.faction = "Radadir",
     .greeting = "",
     .taunt = "We will destroy you",
     .success = "We think not. It is you who will experience destruction!"},
    {.faction = "Radadir",
     .greeting = "",
     .taunt = "You have no honor",
     .success = "Your insult has brought our wrath upon you. Prepare to die.",
     .failure = "Your comments about honor have no meaning to us"},
    {.faction = "Radadir",
     .greeting = "",
     .taunt = "We pity your pathetic race",
     .success = "Pathetic? You will regret your disparagement!",
     .failure = "We don't care what you think of us"},
};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

double friendlinessOf(Entity ship) { return ship.getOrCreate<CommsData>()->friendlyness.value_or(0); }

}  // namespace

void ZavareDuzaverod::giveShipComms(Entity ship) {
  ship.setCommsScript("");
  ship.setCommsFunction(mission.commsShip);
}

bool ZavareDuzaverod::commsShip(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  if (data.goods.empty() && mission.commonGoods && !mission.commonGoods->empty()) {
    goodsOnShip(*this, comms_target, data, *mission.commonGoods, mission.max_repeat_loop);
  }
  setPlayer();
  if (comms_source.isFriendly(comms_target)) return friendlyComms(comms_source, comms_target);
  if (comms_source.isEnemy(comms_target) && comms_target.isFriendOrFoeIdentifiedBy(comms_source)) {
    return enemyComms(comms_source, comms_target);
  }
  return neutralComms(comms_source, comms_target);
}

void ZavareDuzaverod::backToShip() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsShip(source, target); });
}

bool ZavareDuzaverod::isFreighter(Entity ship) { return contains(ship.getTypeName().value_or(""), "Freighter"); }

bool ZavareDuzaverod::isGoodsFreighter(Entity ship) {
  const std::string type = ship.getTypeName().value_or("");
  return contains(type, "Freighter") && (contains(type, "Goods") || contains(type, "Equipment"));
}

bool ZavareDuzaverod::friendlyComms(Entity comms_source, Entity comms_target) {
  const double friendliness = friendlinessOf(comms_target);
  setCommsMessage(_(kAssist, friendliness < 20 ? "What do you want?" : "Sir, how can we assist?"));
  const auto enemies_near = [](Entity ship) {
    std::vector<Entity> found;
    for (const Entity object : ship.getObjectsInRange(kEnemyWatch)) {
      if (isObjectType(object, "CpuShip") && object.isEnemy(ship)) found.push_back(object);
    }
    return found;
  };
  if (!enemies_near(comms_target).empty()) {
    addCommsReply(_(kAssist, "Set your shield frequency"), [this, enemies_near](Entity source, Entity target) {
      shieldFrequencyPage(source, target, enemies_near(target));
    });
  }
  addCommsReply(_(kAssist, "Defend a waypoint"), [this](Entity source, Entity) {
    if (source.getWaypointCount() == 0) {
      setCommsMessage(_(kAssist, "No waypoints set. Please set a waypoint first."));
      backToShip();
      return;
    }
    setCommsMessage(_(kAssist, "Which waypoint should we defend?"));
    for (int n = 1; n <= source.getWaypointCount(); ++n) {
      const int id = source.getWaypointID(n);
      const Vec2 at = source.getWaypoint(n);
      addCommsReply(format(_(kAssist, "Defend WP %d"), id), [this, id, at](Entity, Entity ally) {
        ally.orderDefendLocation(at.x, at.y);
        setCommsMessage(format(_(kAssist, "We are heading to assist at WP %d."), id));
        backToShip();
      });
    }
  });
  if (friendliness > 0.2) {
    addCommsReply(_(kAssist, "Assist me"), [this](Entity source, Entity target) {
      target.orderDefendTarget(source);
      setCommsMessage(_(kAssist, "Heading toward you to assist."));
      backToShip();
    });
  }
  addCommsReply(_(kAssist, "Report status"), [this](Entity, Entity target) { shipStatusPage(target); });
  for (const Entity object : comms_target.getObjectsInRange(kDockReach)) {
    if (!isObjectType(object, "SpaceStation") || object.isEnemy(comms_target)) continue;
    addCommsReply(format(_(kAssist, "Dock at %s"), object.getCallSign()), [this, object](Entity, Entity target) {
      target.orderDock(object);
      setCommsMessage(format(_(kAssist, "Docking at %s."), object.getCallSign()));
      backToShip();
    });
  }
  if (isFreighter(comms_target)) addFriendlyTrade(comms_source, comms_target);
  return true;
}

void ZavareDuzaverod::shieldFrequencyPage(Entity ship, Entity ally, const std::vector<Entity>& enemies) {
  std::string text = _(kAssist, "Enemy ships nearby:");
  for (const Entity enemy : enemies) {
    if (enemy.isFullyScannedBy(ship)) {
      text = format(_(kAssist, "%s\n%s: Beams penetrate best against shields at %i THz"), text, enemy.getCallSign(),
                    terahertz(enemy.getBeamFrequency()));
    } else {
      text = format(_(kAssist, "%s\n%s"), text, enemy.getCallSign());
    }
  }
  setCommsMessage(text);
  for (int index = 0; index < kFrequencySteps; ++index) {
    addCommsReply(format(_(kAssist, "Set shields to frequency %i THz"), terahertz(index)), [this, ally, index] {
      ally.setShieldsFrequency(index);
      setCommsMessage(format(_(kAssist, "Shields set to %i THz"), terahertz(index)));
      backToShip();
    });
  }
  backToShip();
}

void ZavareDuzaverod::shipStatusPage(Entity ship) {
  const auto percent = [](double level, double max) { return comms_detail::wholePercent(level, max); };
  std::string text = format(_(kAssist, "Hull: %d%%\n"), percent(ship.getHull(), ship.getHullMax()));
  const int shields = ship.getShieldCount();
  const auto shield = [&](int n) { return percent(ship.getShieldLevel(n), ship.getShieldMax(n)); };
  if (shields == 1) {
    text += format(_(kAssist, "Shield: %d%%\n"), shield(0));
  } else if (shields == 2) {
    text += format(_(kAssist, "Front Shield: %d%%\n"), shield(0));
    text += format(_(kAssist, "Rear Shield: %d%%\n"), shield(1));
  } else {
    for (int n = 0; n < shields; ++n) text += format(_(kAssist, "Shield %s: %d%%\n"), n, shield(n));
  }
  for (const std::string_view type : scavenger_tables::missileTypes()) {
    const int capacity = ship.getWeaponStorageMax(type);
    if (capacity <= 0) continue;
    text += format(_(kAssist, "%s Missiles: %d/%d\n"), type, ship.getWeaponStorage(type), capacity);
  }
  setCommsMessage(text);
  backToShip();
}

bool ZavareDuzaverod::enemyComms(Entity, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (data.friendlyness.value_or(0) <= 50) return false;
  const std::string faction = comms_target.getFaction().value_or("");
  const EnemyTaunt& answer = enemyTauntFor(faction);
  const EnemyTaunt* taunt = &answer;
  if (faction == "Radadir") {
    const int pick = scriptIrandom(1, static_cast<int>(std::size(kRadadirTaunts)));
    taunt = &kRadadirTaunts[pick - 1];
  }
  setCommsMessage(_(kEnemy, answer.greeting));
  const double calmer = random(0, 10);
  data.friendlyness = *data.friendlyness - calmer;
  addCommsReply(_(kEnemy, taunt->taunt), [this, taunt](Entity source, Entity target) {
    const double roll = random(0, 100);
    if (roll < 30) {
      target.orderAttack(source);
      setCommsMessage(_(kEnemy, taunt->success));
    } else {
      setCommsMessage(_(kEnemy, taunt->failure));
    }
  });
  return true;
}

bool ZavareDuzaverod::neutralComms(Entity comms_source, Entity comms_target) {
  const double friendliness = friendlinessOf(comms_target);
  if (!isFreighter(comms_target)) {
    setCommsMessage(_("ship-comms", friendliness > 50
                                        ? "Sorry, we have no time to chat with you.\nWe are on an important mission."
                                        : "We have nothing for you.\nGood day."));
    return true;
  }
  addNeutralTrade(comms_source, comms_target);
  return true;
}

}  // namespace tarnholm
