// The enhancement page of a docked ship's station, and the explanations of the upgrade categories.
#include <string_view>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"

namespace tarnholm {

namespace {

constexpr Phrasing kEnhancementQuestion[] = {
    {"What kind of enhancements are you interested in?"},
    {"Which of these enhancements might you interested in?"},
    {"Which kind of enhancement do you crave?"},
    {"What enhancement type do you want?"},
};

struct UpgradeCategory {
  std::string_view name;
  std::string_view explanation;
};

constexpr UpgradeCategory kUpgradeCategories[] = {
    {"beam",
     "Beam upgrades refer to the beam weapons systems. They might include additional beam mounts, longer range, faster "
     "recharge or cycle times, increased damage, wider beam firing arcs or faster beam turret rotation speed."},
    {"missiles",
     "Missile upgrades refer to aspects of the missile weapons systems. They might include additional tubes, faster "
     "tube load times, increased tube size, additional missile types or additional missile storage capacity."},
    {"shield",
     "Shield upgrades refer to the protective energy shields around your ship. They might include increased charge "
     "capacity (overall strength) for the front, rear or both shield arcs or the addition of a shield arc."},
    {"hull",
     "Hull upgrades refer to strengthening the ship hull to withstand more damage in the form of armor plating or "
     "structural bolstering."},
    {"impulse",
     "Impulse upgrades refer to changes related to the impulse engines. They might include improving the top speed or "
     "acceleration (forward, reverse or both), maneuvering speed or combat maneuver (boost, which is moving forward, "
     "or strafe, which is sideways motion or both)."},
    {"ftl",
     "FTL (short for faster than light) upgrades refer to warp drive or jump drive enhancements. They might include "
     "the addition of an ftl drive, a change in the range of the jump drive or an increase in the top speed of the "
     "warp drive"},
    {"sensors",
     "Sensor upgrades refer to the ship's ability to detect other objects. They might include increased long range "
     "sensors, increased short range sensors, automated proximity scanners for ships or improved range for automated "
     "proximity scanners."},
};

constexpr std::string_view kExplanationContext = "dockingServicesStatus-comms";

}  // namespace

void CommsLibrary::enhanceShip() {
  env_.setCommsMessage(say("station-comms", kEnhancementQuestion));
  if (config_.add_repair_crew) getRepairCrewFromStation();
  if (config_.add_coolant) getCoolantFromStation();
  if (config_.upgrade_downgrade_path) upgradeShip();
  minorUpgrades();
  if (config_.overcharge_jump_drive || config_.overcharge_shields) overchargeShipSystems();
  if (config_.scenarioShipEnhancements) config_.scenarioShipEnhancements();
  backReply();
}

void CommsLibrary::explainShipUpgrades() {
  env_.setCommsMessage(env_._(kExplanationContext, "Which ship system upgrade category are you wondering about?"));
  for (const UpgradeCategory& category : kUpgradeCategories) {
    reply(env_._(kExplanationContext, category.name), [this, &category] {
      env_.setCommsMessage(env_._(kExplanationContext, category.explanation));
      reply(env_._(kExplanationContext, "Back to ship upgrade category explanation list"),
            [this] { explainShipUpgrades(); });
      backReply();
    });
  }
  backReply();
}

}  // namespace tarnholm
