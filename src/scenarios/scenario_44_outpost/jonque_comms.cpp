// The service jonque's dialogue: orders and status like an escort when friendly, status alone
// when neutral, the enemy dialogue when identified as hostile; and its services within 5 U: free
// repair of lost abilities, and for reputation hull repair, missiles, probes and a quick charge.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kServices = "shipServices-comms";
constexpr double kNear = 5000;
constexpr std::string_view kFixTooFar = "You need to stay close if you want me to fix your ship";

struct AbilityFix {
  bool (Entity::*has)() const;
  Entity (Entity::*set)(bool) const;
  std::string_view reply;
  std::string_view done;
};
constexpr AbilityFix kAbilityFixes[] = {
    {&Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe, "Repair probe launch system",
     "Your probe launch system has been repaired"},
    {&Entity::getCanHack, &Entity::setCanHack, "Repair hacking system", "Your hack system has been repaired"},
    {&Entity::getCanScan, &Entity::setCanScan, "Repair scanning system", "Your scanners have been repaired"},
    {&Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver, "Repair combat maneuver",
     "Your combat maneuver has been repaired"},
    {&Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct, "Repair self destruct system",
     "Your self destruct system has been repaired"},
};

}  // namespace

void OutpostDefence::commsServiceJonque(Entity comms_source, Entity comms_target) {
  CommsData* record = comms_target.getOrCreate<CommsData>();
  if (!record) return;
  if (!record->friendlyness) record->friendlyness = random(0, 100);
  if (comms_source.isFriendly(comms_target)) {
    friendlyServiceJonqueComms(comms_source, comms_target);
  } else if (comms_source.isEnemy(comms_target) && comms_target.isFriendOrFoeIdentifiedBy(comms_source)) {
    enemyComms(comms_source, comms_target);
  } else {
    neutralServiceJonqueComms(comms_source, comms_target);
  }
}

void OutpostDefence::backToJonque() {
  addCommsReply("Back", [this](Entity source, Entity target) { commsServiceJonque(source, target); });
}

bool OutpostDefence::jonqueNear(Entity comms_source, Entity comms_target, std::string_view too_far) {
  if (distance(comms_source, comms_target) < kNear) return true;
  setCommsMessage(_(kServices, too_far));
  return false;
}

void OutpostDefence::friendlyServiceJonqueComms(Entity comms_source, Entity comms_target) {
  const double mood = comms_target.getOrCreate<CommsData>()->friendlyness.value_or(0);
  setCommsMessage(_(kAssist, mood < 20 ? "What do you want?" : "Sir, how can we assist?"));
  orderReplies(comms_target, &OutpostDefence::commsServiceJonque, false);
  if (distance(comms_source, comms_target) < kNear) commonServiceOptions(comms_source, comms_target);
}

void OutpostDefence::neutralServiceJonqueComms(Entity comms_source, Entity comms_target) {
  const double mood = comms_target.getOrCreate<CommsData>()->friendlyness.value_or(0);
  setCommsMessage(_(kAssist, mood < 20 ? "What do you want?" : "Sir, how can we assist?"));
  addCommsReply(_(kAssist, "How are you doing?"), [this](Entity, Entity target) {
    setCommsMessage(statusText(target, true));
    backToJonque();
  });
  commonServiceOptions(comms_source, comms_target);
}

void OutpostDefence::commonServiceOptions(Entity, Entity) {
  addCommsReply(_(kServices, "Service options"), [this](Entity source, Entity target) { jonqueServices(source, target); });
}

void OutpostDefence::jonqueServices(Entity comms_source, Entity comms_target) {
  bool offered = false;
  bool lacking = false;
  for (const AbilityFix& fix : kAbilityFixes) lacking = lacking || !(comms_source.*fix.has)();
  if (lacking) {
    offered = true;
    addCommsReply(_(kServices, "Repair ship system"), [this](Entity source, Entity) {
      setCommsMessage(_(kServices, "What system would you like repaired?"));
      for (const AbilityFix& fix : kAbilityFixes) {
        if ((source.*fix.has)()) continue;
        addCommsReply(_(kServices, fix.reply), [this, &fix](Entity ship, Entity jonque) {
          if (jonqueNear(ship, jonque, kFixTooFar)) {
            (ship.*fix.set)(true);
            setCommsMessage(_(kServices, fix.done));
          }
          backToJonque();
        });
      }
      backToJonque();
    });
  }
  const double max = comms_source.getHullMax();
  const double missing = max - comms_source.getHull();
  if (missing > 0) {
    offered = true;
    const double premium = missing > 100 ? 100 : missing > 50 ? 60 : 30;
    const auto hullReply = [this](std::string caption, int price, double amount, bool full, std::string_view done) {
      addCommsReply(std::move(caption), [this, price, amount, full, done](Entity ship, Entity jonque) {
        if (jonqueNear(ship, jonque, kFixTooFar)) {
          if (!ship.takeReputationPoints(price)) {
            insufficientReputation();
          } else {
            ship.setHull(full ? ship.getHullMax() : ship.getHull() + amount);
            setCommsMessage(_(kServices, done));
          }
        }
        backToJonque();
      });
    };
    hullReply(format(_(kServices, "Full hull repair (%i reputation)"), static_cast<int>(std::floor(missing + premium))),
              static_cast<int>(std::floor(missing + premium)), missing, true, "All fixed up and ready to go");
    const int half = static_cast<int>(std::floor(missing / 2 + premium / 2));
    hullReply(format(_(kServices, "Add %i%% to hull (%i reputation)"),
                     static_cast<int>(std::floor(missing / 2 / max * 100)), half),
              half, missing / 2, false, "Repairs completed as requested");
    const int third = static_cast<int>(std::floor(missing / 3));
    hullReply(format(_(kServices, "Add %i%% to hull (%i reputation)"),
                     static_cast<int>(std::floor(missing / 3 / max * 100)), third),
              third, missing / 3, false, "Repairs completed as requested");
  }
  if (jonqueOrdnanceOffered(comms_source, comms_target)) offered = true;
  if (comms_source.getScanProbeCount() < comms_source.getMaxScanProbeCount()) {
    offered = true;
    addCommsReply(_(kServices, "Restock scan probes (5 reputation)"), [this](Entity ship, Entity jonque) {
      if (jonqueNear(ship, jonque, "You need to stay close if you want me to restock your probes")) {
        if (ship.takeReputationPoints(5)) {
          ship.setScanProbeCount(ship.getMaxScanProbeCount());
          setCommsMessage(_(kServices, "I replenished your probes for you."));
        } else {
          insufficientReputation();
        }
      }
      backToJonque();
    });
  }
  const double capacity = comms_source.getEnergyLevelMax();
  const double energy = comms_source.getEnergyLevel();
  if (energy < capacity / 2) {
    offered = true;
    const int price = static_cast<int>(std::floor((capacity - energy) / 3));
    addCommsReply(format(_(kServices, "Quick charge the main batteries (%i reputation)"), price),
                  [this, price](Entity ship, Entity jonque) {
                    if (jonqueNear(ship, jonque, "You need to stay close if you want your batteries charged quickly")) {
                      if (ship.takeReputationPoints(price)) {
                        ship.setEnergyLevel(ship.getEnergyLevelMax());
                        ship.commandSetSystemPowerRequest("reactor", 1);
                        ship.setSystemPower("reactor", 1).setSystemHeat("reactor", 2);
                        setCommsMessage(_(kServices, "Your batteries have been charged"));
                      } else {
                        insufficientReputation();
                      }
                    }
                    backToJonque();
                  });
  }
  setCommsMessage(offered ? _(kServices, "How can I help you get your ship in good running order?")
                          : _(kServices, "There's nothing on your ship that I can help you fix. Sorry."));
}

}  // namespace tarnholm
