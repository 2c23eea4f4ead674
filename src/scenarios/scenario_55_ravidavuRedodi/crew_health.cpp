// Every five seconds the health a player ship's systems lost since the last check becomes the
// chance of losing a repair crew member, coolant or a secondary capability; a ship without crew
// may have one revived, and spilled coolant may partly come back.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kCoolantCeiling = 20;

// A console that hears of a consequence: the position, the message's key and its context.
struct Hearer {
  std::string_view console;
  std::string_view key;
  std::string_view context;
};

// A capability that damage can knock out, and who hears of it.
struct Capability {
  bool (Entity::*has)() const;
  Entity (Entity::*set)(bool enabled) const;
  std::string_view text;
  std::array<Hearer, 4> hearers;
};

constexpr Capability kCapabilities[] = {
    {&Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe, "The probe launch system has been damaged",
     {{{"Engineering", "probe_launch_damage_message", "damage-msgEngineer"},
       {"Engineering+", "probe_launch_damage_message_plus", "damage-msgEngineer+"},
       {"Relay", "probe_launch_damage_message_relay", "damage-msgRelay"},
       {"Operations", "probe_launch_damage_message_ops", "damage-msgOperations"}}}},
    {&Entity::getCanHack, &Entity::setCanHack, "The hacking system has been damaged",
     {{{"Engineering", "hack_damage_message", "damage-msgEngineer"},
       {"Engineering+", "hack_damage_message_plus", "damage-msgEngineer+"},
       {"Relay", "hack_damage_message_relay", "damage-msgRelay"},
       {"Operations", "hack_damage_message_ops", "damage-msgOperations"}}}},
    {&Entity::getCanScan, &Entity::setCanScan, "The scanners have been damaged",
     {{{"Engineering", "scan_damage_message", "damage-msgEngineer"},
       {"Engineering+", "scan_damage_message_plus", "damage-msgEngineer+"},
       {"Science", "scan_damage_message_science", "damage-msgScience"},
       {"Operations", "scan_damage_message_ops", "damage-msgOperations"}}}},
    {&Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver, "Combat maneuver has been damaged",
     {{{"Engineering", "combat_maneuver_damage_message", "damage-msgEngineer"},
       {"Engineering+", "combat_maneuver_damage_message_plus", "damage-msgEngineer+"},
       {"Helms", "combat_maneuver_damage_message_helm", "damage-msgHelms"},
       {"Tactical", "combat_maneuver_damage_message_tac", "damage-msgTactical"}}}},
    {&Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct, "Self destruct system has been damaged",
     {{{"Engineering", "self_destruct_damage_message", "damage-msgEngineer"},
       {"Engineering+", "self_destruct_damage_message_plus", "damage-msgEngineer+"}}}},
};

// The message on each staffed console of the list, in that console's context.
template <class Hearers>
void tell(const Environment& env, Entity p, std::string_view text, const Hearers& hearers) {
  for (const Hearer& hearer : hearers) {
    if (hearer.console.empty() || !p.hasPlayerAtPosition(hearer.console)) continue;
    p.addCustomMessage(hearer.console, hearer.key, env._(hearer.context, text));
  }
}

// The engineering pair of a message: the key, and the key with "Plus" on Engineering+.
std::array<Hearer, 2> engineers(std::string_view key, std::string_view key_plus, std::string_view topic_engineer,
                                std::string_view topic_engineer_plus) {
  return {{{"Engineering", key, topic_engineer}, {"Engineering+", key_plus, topic_engineer_plus}}};
}

}  // namespace

void RavidavuRedodi::healthCheck(double delta) {
  healthCheckTimer -= delta;
  if (healthCheckTimer >= 0) return;
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid()) continue;
    PlayerFields& fields = fieldsOf(p);
    if (p.getRepairCrewCount() > 0) {
      double chance = 0;
      for (const WornSystemGroup& group : wornSystems()) {
        if (!group.present(p)) continue;
        std::optional<double>& prev = fields.prev[static_cast<std::size_t>(group.id)];
        if (!prev) prev = 1.0;
        const double now = group.health(p);
        chance += *prev - now;
        prev = now;
      }
      if (p.getRepairCrewCount() == 1) chance /= 2;
      if (chance > 0) crewFate(p, chance);
    } else {
      const double roll = random(1, 100);
      if (roll <= 4 - difficulty()) {
        p.setRepairCrewCount(1);
        tell(*this, p, "Medical team has revived one of your repair crew",
             engineers("repairCrewRecovery", "repairCrewRecoveryPlus", "repairCrew-msgEngineer",
                       "repairCrew-msgEngineer+"));
        resetPreviousSystemHealth(p);
      }
    }
    if (fields.initialCoolant && p.getMaxCoolant() < kCoolantCeiling) {
      const double roll = random(1, 100);
      if (roll <= 4) {
        double reclaimed = 0;
        if (fields.reclaimable_coolant > 0) {
          const double share = random(0.1, 0.5);
          reclaimed = fields.reclaimable_coolant * share;
          p.setMaxCoolant(std::min(kCoolantCeiling, p.getMaxCoolant() + reclaimed));
          fields.reclaimable_coolant -= reclaimed;
        }
        if (std::floor(reclaimed) >= 1) {
          tell(*this, p, "Automated systems have recovered some coolant",
               engineers("coolant_recovery", "coolant_recovery_plus", "coolant-msgEngineer", "coolant-msgEngineer+"));
        }
        resetPreviousSystemHealth(p);
      }
    }
  }
  healthCheckTimer = delta + healthCheckTimerInterval;
}

void RavidavuRedodi::resetPreviousSystemHealth(Entity p) {
  PlayerFields& fields = fieldsOf(p);
  for (const WornSystemGroup& group : wornSystems()) {
    if (group.present(p)) fields.prev[static_cast<std::size_t>(group.id)] = group.health(p);
  }
}

void RavidavuRedodi::crewFate(Entity p, double fatalityChance) {
  const double roll = random(0, 1);
  if (roll >= fatalityChance) return;
  std::vector<const Capability*> working;
  for (const Capability& capability : kCapabilities) {
    if ((p.*capability.has)()) working.push_back(&capability);
  }
  const int outcome = irandom(1, 2 + static_cast<int>(working.size()));
  if (outcome == 1) {
    p.setRepairCrewCount(p.getRepairCrewCount() - 1);
    tell(*this, p, "One of your repair crew has perished",
         engineers("repairCrewFatality", "repairCrewFatalityPlus", "repairCrew-msgEngineer", "repairCrew-msgEngineer+"));
    return;
  }
  if (outcome == 2) {
    const double coolant = p.getMaxCoolant();
    const bool large = coolant >= 10;
    const double share = random(large ? 0.25 : 0.15, large ? 0.5 : 0.35);
    const double loss = coolant * share;
    p.setMaxCoolant(coolant - loss);
    PlayerFields& fields = fieldsOf(p);
    const double spilled = random(0.8, 1);
    fields.reclaimable_coolant = std::min(kCoolantCeiling, fields.reclaimable_coolant + loss * spilled);
    tell(*this, p, "Damage has caused a loss of coolant",
         engineers("coolantLoss", "coolantLossPlus", "coolant-msgEngineer", "coolant-msgEngineer+"));
    return;
  }
  const Capability& lost = *working[static_cast<std::size_t>(outcome - 3)];
  (p.*lost.set)(false);
  tell(*this, p, lost.text, lost.hearers);
}

}  // namespace tarnholm
