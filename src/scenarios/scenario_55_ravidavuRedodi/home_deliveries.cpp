// The deliveries the home station asks for: the easy one of plot 2 and the random one of plot 4,
// each paid in reputation and opening the line the crew chooses.
#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

using R = RavidavuRedodi;

constexpr int kEasyDeliveryReward = 30;
constexpr int kRandomDeliveryReward = 35;

}  // namespace

void RavidavuRedodi::deliveryReply(const std::string& caption, const std::string& good, int reward,
                                   const std::string& thanks, std::vector<DeliveryChoice> choices,
                                   std::string_view check_back) {
  addCommsReply(caption, [this, good, reward, thanks, choices = std::move(choices), check_back](Entity source,
                                                                                                 Entity target) {
    if (!source.isValid() || !target.isValid() || !handOver(source, good)) return;
    source.addReputationPoints(reward);
    setCommsMessage(thanks);
    for (const DeliveryChoice& choice : choices) {
      // Every choice starts its line, even one made after another crew's: its page promises it.
      addCommsReply(choice.caption, [this, choice, check_back](Entity, Entity) {
        this->*choice.slot = choice.step;
        setCommsMessage(_("upgrade-comms", check_back));
      });
    }
  });
}

void RavidavuRedodi::homeStationEasyDelivery(Entity, Entity) {
  const std::string good = easyDeliverGood.value_or("");
  deliveryReply(format(_("trade-comms", "Provide %s as requested"), good), good, kEasyDeliveryReward,
                _("trade-comms", "Thanks, we really needed that.\n\nI have some information for you. Decide which one you want"),
                {{_("upgrade-comms", "Ship maneuver upgrade"), &R::plot2, &R::spinUpgradeStart},
                 {_("intelligence-comms", "Intelligence"), &R::plot2, &R::enemyBaseInfoStart}},
                "Check back shortly and I'll tell you all about it");
}

void RavidavuRedodi::homeStationRandomDelivery(Entity, Entity) {
  const std::string good = randomDeliverGood.value_or("");
  deliveryReply(format(_("upgrade-comms", "Give %s as requested"), good), good, kRandomDeliveryReward,
                format(_("upgrade-comms", "Thanks, we needed that %s.\n\nI have information for you. Decide which one you want"),
                       good),
                {{format(_("upgrade-comms", "Upgrade %s to auto-rotate"), homeStation.getCallSign()), &R::plot4,
                  &R::rotateUpgradeStart},
                 {_("upgrade-comms", "Upgrade beam weapon cycle time"), &R::plot4, &R::beamTimeUpgradeStart},
                 {_("upgrade-comms", "Upgrade hull damage capacity"), &R::plot4, &R::hullUpgradeStart}},
                "Check back in a bit and I'll tell you all about it");
}

}  // namespace tarnholm
