#include "libs/mission_kit/crew_health.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "api/environment.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

namespace {

constexpr double kCoolantCeiling = 20;

constexpr CrewConsole kEngineeringConsoles[] = {
    {"Engineering", "Engineer"}, {"Engineering+", "Engineer+"}, {"DamageControl", "DamageControl"}};

// A station that uses a feature: its position, the ending of its key and of its context.
struct FeatureUser {
  std::string_view position;
  std::string_view key_suffix;
  std::string_view context;
};

// A secondary feature that damage can knock out, in the order of the consequence draw.
struct Feature {
  bool (Entity::*has)() const;
  Entity (Entity::*set)(bool enabled) const;
  std::string_view damaged;
  std::string_view key;
  std::array<FeatureUser, 2> users;
};

constexpr FeatureUser kRelay{"Relay", "_relay", "Relay"};
constexpr FeatureUser kOperations{"Operations", "_ops", "Operations"};

constexpr Feature kFeatures[] = {
    {&Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe, "The probe launch system has been damaged",
     "probe_launch_damage_message", {kRelay, kOperations}},
    {&Entity::getCanHack, &Entity::setCanHack, "The hacking system has been damaged", "hack_damage_message",
     {kRelay, kOperations}},
    {&Entity::getCanScan, &Entity::setCanScan, "The scanners have been damaged", "scan_damage_message",
     {{{"Science", "_science", "Science"}, kOperations}}},
    {&Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver, "Combat maneuver has been damaged",
     "combat_maneuver_damage_message", {{{"Helms", "_helm", "Helms"}, {"Tactical", "_tac", "Tactical"}}}},
    {&Entity::getCanSelfDestruct, &Entity::setCanSelfDestruct, "Self destruct system has been damaged",
     "self_destruct_damage_message", {}},
};

// A silent loss takes any feature but the last, self destruct.
constexpr std::span<const Feature> kSilentlyLost = std::span(kFeatures).first(std::size(kFeatures) - 1);

constexpr CrewFactor kHalvedForTheLast[] = {{1, 0.5}};

}  // namespace

std::span<const CrewConsole> engineeringCrewConsoles() { return kEngineeringConsoles; }
std::span<const CrewFactor> halvedForTheLastCrewMember() { return kHalvedForTheLast; }

CrewHealth::CrewHealth(Environment& env, CrewHealthDef def) : env_(env), def_(std::move(def)), timer_(def_.interval) {}

void CrewHealth::healthCheck(double delta) {
  if (def_.clock_timed) {
    if (env_.getScenarioTime() <= timer_) return;
  } else {
    timer_ -= delta;
    if (timer_ >= 0) return;
  }
  if (def_.healthDiagnostic && !def_.diagnose_by_ship) env_.print("health check timer expired");
  for (const Entity p : def_.ships()) {
    if (p.isValid()) checkShip(p);
  }
  timer_ = def_.clock_timed ? env_.getScenarioTime() + def_.interval : delta + def_.interval;
}

void CrewHealth::checkShip(Entity p) {
  const bool steps = def_.healthDiagnostic && def_.diagnose_steps && !def_.diagnose_by_ship;
  const bool by_ship = def_.healthDiagnostic && def_.diagnose_by_ship;
  if (steps) env_.print("valid ship");
  CrewHealthRecord& record = def_.record(p);
  if (p.getRepairCrewCount() > 0) {
    if (steps) env_.print("crew on valid ship");
    const double chance = fatalityChance(p);
    if (steps) env_.print("check", chance);
    if (by_ship) env_.print("health check:", p.getCallSign(), "fatality chance:", chance);
    if (chance > 0) crewFate(p, chance);
  } else if (def_.revive_crew) {
    const double roll = env_.random(1, 100);
    if (roll <= 4 - def_.difficulty()) {
      p.setRepairCrewCount(1);
      tell(p, "repairCrew", "Medical team has revived one of your repair crew", "repairCrewRecovery", false);
      resetPreviousSystemHealth(p);
    }
  }
  if (record.initialCoolant && p.getMaxCoolant() < kCoolantCeiling) {
    const double roll = env_.random(1, 100);
    if (roll <= 4) recoverCoolant(p, record);
  }
}

double CrewHealth::fatalityChance(Entity p) {
  CrewHealthRecord& record = def_.record(p);
  double chance = 0;
  for (const WornSystemGroup& system : wornSystems()) {
    if (!system.present(p)) continue;
    if (system.id == WornSystem::beam && p.getBeamWeaponRange(0) <= def_.beam_reach) continue;
    HealthMark& mark = record.health[static_cast<std::size_t>(system.id)];
    if (!mark.healthy) mark = {true, 1.0};
    const double now = system.health(p);
    chance += mark.prev - now;
    mark.prev = now;
  }
  const int crew = static_cast<int>(p.getRepairCrewCount());
  for (const CrewFactor& factor : def_.crew_factors) {
    if (factor.crew == crew) chance *= factor.factor;
  }
  return chance;
}

void CrewHealth::recoverCoolant(Entity p, CrewHealthRecord& record) {
  double amount = 0;
  if (record.reclaimable_coolant > 0) {
    const double share = env_.random(0.1, 0.5);
    amount = record.reclaimable_coolant * share;
    p.setMaxCoolant(std::min(kCoolantCeiling, p.getMaxCoolant() + amount));
    record.reclaimable_coolant -= amount;
  }
  if (std::floor(amount) >= 1) {
    tell(p, "coolant", "Automated systems have recovered some coolant", "coolant_recovery", true);
  }
  if (def_.healthDiagnostic && def_.diagnose_by_ship) {
    env_.print("health check:", p.getCallSign(), "coolant recovered:", amount);
  }
  resetPreviousSystemHealth(p);
}

void CrewHealth::crewFate(Entity p, double fatalityChance) {
  const double roll = env_.random(def_.percent_roll ? 1 : 0, def_.percent_roll ? 100 : 1);
  if (roll >= fatalityChance) return;
  if (def_.features_only) return loseFeatureOrExtra(p);
  CrewHealthRecord& record = def_.record(p);
  if (!record.initialCoolant) return loseCrewMember(p);
  std::vector<const Feature*> still_working;
  for (const Feature& feature : kFeatures) {
    if ((p.*feature.has)()) still_working.push_back(&feature);
  }
  const int consequence = env_.scriptIrandom(1, 2 + static_cast<int>(still_working.size()));
  if (consequence == 1) return loseCrewMember(p);
  if (consequence == 2) return loseCoolant(p, record);
  const Feature& feature = *still_working[static_cast<std::size_t>(consequence - 3)];
  (p.*feature.set)(false);
  tell(p, "damage", feature.damaged, feature.key, true);
  if (!def_.tell_feature_users) return;
  for (const FeatureUser& user : feature.users) {
    if (user.position.empty()) continue;
    tellOne(p, user.position, std::string(feature.key) + std::string(user.key_suffix),
            "damage-msg" + std::string(user.context), feature.damaged);
  }
}

void CrewHealth::loseFeatureOrExtra(Entity p) {
  std::vector<const Feature*> still_working;
  for (const Feature& feature : kSilentlyLost) {
    if ((p.*feature.has)()) still_working.push_back(&feature);
  }
  const bool extra = def_.extra_fate.befall && def_.extra_fate.possible(p);
  const std::size_t fates = still_working.size() + (extra ? 1 : 0);
  if (fates == 0) return;
  const std::size_t fate = randomIndex(env_, fates);
  if (fate == still_working.size()) return def_.extra_fate.befall(p);
  (p.*still_working[fate]->set)(false);
}

void CrewHealth::loseCrewMember(Entity p) {
  p.setRepairCrewCount(p.getRepairCrewCount() - 1);
  tell(p, "repairCrew", "One of your repair crew has perished", "repairCrewFatality", false);
}

void CrewHealth::loseCoolant(Entity p, CrewHealthRecord& record) {
  const double coolant = p.getMaxCoolant();
  const bool large = coolant >= 10;
  const double share = env_.random(large ? 0.25 : 0.15, large ? 0.5 : 0.35);
  const double loss = coolant * share;
  p.setMaxCoolant(coolant - loss);
  const double kept = env_.random(0.8, 1);
  record.reclaimable_coolant = std::min(kCoolantCeiling, record.reclaimable_coolant + loss * kept);
  tell(p, "coolant", "Damage has caused a loss of coolant", "coolantLoss", false);
}

void CrewHealth::resetPreviousSystemHealth(Entity p) {
  CrewHealthRecord& record = def_.record(p);
  for (const WornSystemGroup& system : wornSystems()) {
    if (!system.present(p)) continue;
    HealthMark& mark = record.health[static_cast<std::size_t>(system.id)];
    mark.prev = system.health(p);
    if (def_.reset_starts_tracking) mark.healthy = true;
  }
}

void CrewHealth::trackSystems(Entity p) {
  CrewHealthRecord& record = def_.record(p);
  for (const WornSystemGroup& system : wornSystems()) {
    if (system.present(p)) record.health[static_cast<std::size_t>(system.id)] = {true, 1.0};
  }
}

void CrewHealth::startTracking(Entity p) {
  trackSystems(p);
  def_.record(p).initialCoolant = p.getMaxCoolant();
}

void CrewHealth::tell(Entity p, std::string_view topic, std::string_view text, std::string_view key,
                      bool underscore_keys) {
  static constexpr std::string_view kCamel[] = {"", "Plus", "Dmg"};
  static constexpr std::string_view kUnderscore[] = {"", "_plus", "_dmg"};
  for (std::size_t i = 0; i < def_.consoles.size() && i < std::size(kCamel); ++i) {
    const CrewConsole& console = def_.consoles[i];
    const std::string full_key = std::string(key) + std::string(underscore_keys ? kUnderscore[i] : kCamel[i]);
    tellOne(p, console.position, full_key, std::string(topic) + "-msg" + std::string(console.context), text);
  }
}

void CrewHealth::tellOne(Entity p, std::string_view position, std::string_view key, std::string_view context,
                         std::string_view text) {
  if (p.hasPlayerAtPosition(position)) p.addCustomMessage(position, key, env_._(context, text));
}

}  // namespace tarnholm
