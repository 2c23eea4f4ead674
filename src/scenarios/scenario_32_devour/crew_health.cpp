// Every 8 seconds the wear of each player ship's systems since the last check becomes a chance of
// losing a repair crew member, coolant or a secondary feature; a ship without crew may have one
// revived, and lost coolant may partly come back.
#include <algorithm>
#include <array>
#include <cmath>

#include "host/players.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"
#include "scenarios/scenario_32_devour/ship_features.h"
#include "libs/mission_kit/worn_systems.h"

namespace tarnholm {

namespace {

constexpr double kCoolantCeiling = 20;

// A message on the engineering consoles that are staffed, one key per console.
void tellEngineers(Entity p, std::string_view text, const std::array<std::string, 3>& keys, std::string_view topic,
                   const Environment& env) {
  const auto consoles = devour::engineeringConsoles();
  for (std::size_t i = 0; i < consoles.size(); ++i) {
    if (!p.hasPlayerAtPosition(consoles[i].position)) continue;
    const std::string context = std::string(topic) + "-msg" + std::string(consoles[i].context);
    p.addCustomMessage(consoles[i].position, keys[i], env._(context, text));
  }
}

void loseCrewMember(Entity p, const Environment& env) {
  p.setRepairCrewCount(p.getRepairCrewCount() - 1);
  tellEngineers(p, "One of your repair crew has perished",
                {"repairCrewFatality", "repairCrewFatalityPlus", "repairCrewFatalityDmg"}, "repairCrew", env);
}

}  // namespace

void RizuriRorurido::healthCheck(double delta) {
  healthCheckTimer -= delta;
  if (healthCheckTimer >= 0) return;
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    const Entity p = *ship;
    if (p.getRepairCrewCount() > 0) {
      double chance = 0;
      devour::PlayerFields& fields = fieldsOf(p);
      for (const WornSystemGroup& system : wornSystems()) {
        if (!system.present(p)) continue;
        devour::HealthMark& mark = fields.health[static_cast<std::size_t>(system.id)];
        if (!mark.healthy) mark = {true, 1.0};
        const double now = system.health(p);
        chance += mark.prev - now;
        mark.prev = now;
      }
      if (p.getRepairCrewCount() == 1) chance /= 2;
      if (healthDiagnostic) print("health check:", p.getCallSign(), "fatality chance:", chance);
      if (chance > 0) crewFate(p, chance);
    } else if (random(1, 100) <= 4 - mission.difficultyLevel()) {
      p.setRepairCrewCount(1);
      tellEngineers(p, "Medical team has revived one of your repair crew",
                    {"repairCrewRecovery", "repairCrewRecoveryPlus", "repairCrewRecoveryDmg"}, "repairCrew", *this);
      resetPreviousSystemHealth(p);
    }
    if (fieldsOf(p).initialCoolant && p.getMaxCoolant() < kCoolantCeiling && random(1, 100) <= 4) {
      devour::PlayerFields& fields = fieldsOf(p);
      double amount = 0;
      if (fields.reclaimable_coolant > 0) amount = fields.reclaimable_coolant * random(0.1, 0.5);
      p.setMaxCoolant(std::min(kCoolantCeiling, p.getMaxCoolant() + amount));
      fields.reclaimable_coolant -= amount;
      if (std::floor(amount) > 0) {
        tellEngineers(p, "Automated systems have recovered some coolant",
                      {"coolant_recovery", "coolant_recovery_plus", "coolant_recovery_dmg"}, "coolant", *this);
      }
      if (healthDiagnostic) print("health check:", p.getCallSign(), "coolant recovered:", amount);
      resetPreviousSystemHealth(p);
    }
  }
  healthCheckTimer = delta + healthCheckTimerInterval;
}

void RizuriRorurido::crewFate(Entity p, double fatalityChance) {
  const double roll = random(0, 1);
  if (roll >= fatalityChance) return;
  if (!fieldsOf(p).initialCoolant) {
    loseCrewMember(p, *this);
    return;
  }
  std::vector<const devour::ShipFeature*> still_working;
  for (const devour::ShipFeature& feature : devour::shipFeatures()) {
    if ((p.*feature.has)()) still_working.push_back(&feature);
  }
  const int consequence = scriptIrandom(1, 2 + static_cast<int>(still_working.size()));
  if (consequence == 1) {
    loseCrewMember(p, *this);
    return;
  }
  if (consequence == 2) {
    const double coolant = p.getMaxCoolant();
    const bool large = coolant >= 10;
    const double loss = coolant * random(large ? 0.25 : 0.15, large ? 0.5 : 0.35);
    p.setMaxCoolant(coolant - loss);
    devour::PlayerFields& fields = fieldsOf(p);
    const double reclaimable = loss * random(0.8, 1);
    fields.reclaimable_coolant = std::min(kCoolantCeiling, fields.reclaimable_coolant + reclaimable);
    tellEngineers(p, "Damage has caused a loss of coolant", {"coolantLoss", "coolantLossPlus", "coolantLossDmg"},
                  "coolant", *this);
    return;
  }
  const devour::ShipFeature& feature = *still_working[static_cast<std::size_t>(consequence - 3)];
  (p.*feature.set)(false);
  const std::string key(feature.damage_key);
  tellEngineers(p, feature.damaged, {key, key + "_plus", key + "_dmg"}, "damage", *this);
}

void RizuriRorurido::resetPreviousSystemHealth(Entity p) {
  devour::PlayerFields& fields = fieldsOf(p);
  for (const WornSystemGroup& system : wornSystems()) {
    if (system.present(p)) fields.health[static_cast<std::size_t>(system.id)].prev = system.health(p);
  }
}

}  // namespace tarnholm
