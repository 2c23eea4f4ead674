// The service ships that stations dispatch: the orders of a friendly ship, and in the field the
// restoration of missing systems, hull repair, scan probes and a quick battery charge.
#include <cmath>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::recordOf;

constexpr double kServiceRange = 5000;
constexpr std::string_view kServices = "shipServices-comms";
constexpr double kProbePrice = 5;

}  // namespace

bool RizuriRorurido::inServiceRange(Entity ship, Entity target) { return distance(ship, target) < kServiceRange; }

bool RizuriRorurido::commsServiceJonque(Entity ship, Entity target) {
  if (!target.has<CommsData>()) {
    CommsData* record = target.getOrCreate<CommsData>();
    if (!record) return false;
    record->friendlyness = random(0, 100);
  }
  if (ship.isFriendly(target)) {
    friendlyOrders(ship, target,
                   {&RizuriRorurido::commsServiceJonque, "Defend WP %i", "We are heading to assist at WP %i.", false});
    if (inServiceRange(ship, target)) commonServiceOptions();
    return true;
  }
  if (ship.isEnemy(target) && target.isFriendOrFoeIdentifiedBy(ship)) return enemyComms(ship, target);
  const double friendlyness = recordOf(target).friendlyness.value_or(0);
  setCommsMessage(friendlyness < 20 ? _("shipAssist-comms", "What do you want?")
                                    : _("shipAssist-comms", "Sir, how can we assist?"));
  addCommsReply(_("shipAssist-comms", "How are you doing?"), [this](Entity, Entity t) {
    setCommsMessage(statusReport(t, false));
    addBackReply(&RizuriRorurido::commsServiceJonque);
  });
  commonServiceOptions();
  return true;
}

void RizuriRorurido::commonServiceOptions() {
  addCommsReply(_(kServices, "Service options"), [this](Entity s, Entity t) { serviceOptions(s, t); });
}

void RizuriRorurido::serviceOptions(Entity ship, Entity target) {
  bool offered = systemRestoration(ship);
  offered = hullRepairReplies(ship) || offered;
  offered = ordnanceOffer(ship, target) || offered;
  if (ship.getScanProbeCount() < ship.getMaxScanProbeCount()) {
    addCommsReply(_(kServices, "Restock scan probes (5 reputation)"), [this](Entity s, Entity t) {
      if (!inServiceRange(s, t)) {
        setCommsMessage(_(kServices, "You need to stay close if you want me to restock your probes"));
      } else if (s.takeReputationPoints(kProbePrice)) {
        s.setScanProbeCount(s.getMaxScanProbeCount());
        setCommsMessage(_(kServices, "I replenished your probes for you."));
      } else {
        setCommsMessage(_("needRep-comms", "Insufficient reputation"));
      }
      addBackReply(&RizuriRorurido::commsServiceJonque);
    });
    offered = true;
  }
  if (ship.getEnergyLevel() < ship.getEnergyLevelMax() / 2) {
    const int power_charge = static_cast<int>(std::floor((ship.getEnergyLevelMax() - ship.getEnergyLevel()) / 3));
    addCommsReply(format(_(kServices, "Quick charge the main batteries (%i reputation)"), power_charge),
                  [this, power_charge](Entity s, Entity t) {
                    if (!inServiceRange(s, t)) {
                      setCommsMessage(_(kServices, "You need to stay close if you want your batteries charged quickly"));
                    } else if (s.takeReputationPoints(power_charge)) {
                      s.setEnergyLevel(s.getEnergyLevelMax());
                      s.commandSetSystemPowerRequest("reactor", 1);
                      s.setSystemPower("reactor", 1).setSystemHeat("reactor", 2);
                      setCommsMessage(_(kServices, "Your batteries have been charged"));
                    } else {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                    }
                    addBackReply(&RizuriRorurido::commsServiceJonque);
                  });
    offered = true;
  }
  setCommsMessage(offered ? _(kServices, "How can I help you get your ship in good running order?")
                          : _(kServices, "There's nothing on your ship that I can help you fix. Sorry."));
}

bool RizuriRorurido::systemRestoration(Entity ship) {
  std::vector<const devour::ShipFeature*> missing;
  for (const devour::ShipFeature& feature : devour::shipFeatures()) {
    if (!(ship.*feature.has)()) missing.push_back(&feature);
  }
  if (missing.empty()) return false;
  addCommsReply(_(kServices, "Repair ship system"), [this, missing](Entity, Entity) {
    setCommsMessage(_(kServices, "What system would you like repaired?"));
    for (const devour::ShipFeature* feature : missing) {
      addCommsReply(_(kServices, feature->service_caption), [this, feature](Entity s, Entity t) {
        if (inServiceRange(s, t)) {
          (s.*feature->set)(true);
          setCommsMessage(_(kServices, feature->repaired));
        } else {
          setCommsMessage(_(kServices, "You need to stay close if you want me to fix your ship"));
        }
        addBackReply(&RizuriRorurido::commsServiceJonque);
      });
    }
    addBackReply(&RizuriRorurido::commsServiceJonque);
  });
  return true;
}

bool RizuriRorurido::hullRepairReplies(Entity ship) {
  const double maximum = ship.getHullMax();
  const double full_repair = maximum - ship.getHull();
  if (full_repair <= 0) return false;
  double premium = 30;
  if (full_repair > 100) {
    premium = 100;
  } else if (full_repair > 50) {
    premium = 60;
  }
  struct HullOption {
    std::string caption;
    double price;
    double amount;
    std::string_view confirmation;
  };
  const HullOption options[] = {
      {format(_(kServices, "Full hull repair (%i reputation)"), full_repair + premium), full_repair + premium,
       full_repair, "All fixed up and ready to go"},
      {format(_(kServices, "Add %i%% to hull (%i reputation)"), full_repair / 2 / maximum * 100,
              full_repair / 2 + premium / 2),
       full_repair / 2 + premium / 2, full_repair / 2, "Repairs completed as requested"},
      {format(_(kServices, "Add %i%% to hull (%i reputation)"), full_repair / 3 / maximum * 100, full_repair / 3),
       full_repair / 3, full_repair / 3, "Repairs completed as requested"},
  };
  for (const HullOption& option : options) {
    const double price = std::floor(option.price);
    addCommsReply(option.caption, [this, price, amount = option.amount, confirmation = option.confirmation](Entity s,
                                                                                                            Entity t) {
      if (!inServiceRange(s, t)) {
        setCommsMessage(_(kServices, "You need to stay close if you want me to fix your ship"));
      } else if (s.takeReputationPoints(price)) {
        s.setHull(std::min(s.getHullMax(), s.getHull() + amount));
        setCommsMessage(_(kServices, confirmation));
      } else {
        setCommsMessage(_("needRep-comms", "Insufficient reputation"));
      }
      addBackReply(&RizuriRorurido::commsServiceJonque);
    });
  }
  return true;
}

}  // namespace tarnholm
