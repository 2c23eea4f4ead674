// The dialogue of every CPU ship the mission makes: a record with a friendliness and a little cargo
// at the first hail, then a friendly, an enemy or a neutral menu by the two ships' relation.
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/enemy_taunts.h"
#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/ship_assist.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr double kEnemyWatch = 6000;
// Shield frequencies run from 400 THz in 21 steps of 20.
constexpr int kFrequencySteps = 21;

int terahertz(int index) { return index * 20 + 400; }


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
  setCommsMessage(friendlyShipGreeting(*this, friendliness));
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
  addShipAssistReplies(*this, comms_source, comms_target, friendliness, [this] { backToShip(); });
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

bool ZavareDuzaverod::enemyComms(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  // Refused before the draw below, which only an answered hail makes.
  if (data.friendlyness.value_or(0) <= 50) return false;
  // The Radadir answer a taunt in one of three ways, drawn at each hail.
  const EnemyTaunt* taunt = nullptr;
  if (comms_target.getFaction() == "Radadir") {
    const int pick = scriptIrandom(1, static_cast<int>(radadirTaunts().size()));
    taunt = &radadirTaunts()[static_cast<std::size_t>(pick - 1)];
  }
  return enemyShipPage(*this, comms_source, comms_target, *data.friendlyness, taunt);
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
