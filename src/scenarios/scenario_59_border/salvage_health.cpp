// Salvage that mends or wears down one ship system: maximum health first, then health, in steps
// of a twentieth; the shield kind treats front and rear apart on ships with two segments or more.
#include <algorithm>

#include "host/format.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr double kStep = 0.05;

struct HealthKind {
  std::string_view system;
  std::string_view word;
  /// The system a ship may lack, in which case the pickup does nothing.
  bool needs_system;
};
// Kinds 1 to 8; the shield kind's row serves ships with one segment or none.
constexpr HealthKind kHealthKinds[] = {
    {"beamweapons", "beam", false}, {"missilesystem", "missile", false}, {"impulse", "impulse", false},
    {"warp", "warp", true},         {"jumpdrive", "jump", true},         {"frontshield", "shield", false},
    {"maneuver", "maneuver", false}, {"reactor", "reactor", false}};

std::string key(std::string_view pattern, std::string_view word) { return format(pattern, word); }

}  // namespace

void BorderWar::healthPickup(const SalvageItem& item, Entity p) {
  const HealthKind& kind = kHealthKinds[static_cast<std::size_t>(item.kind - 1)];
  if (item.kind == 6 && p.getShieldCount() > 1) return shieldHealthPickup(item, p);
  if (kind.needs_system && !p.hasSystem(kind.system)) return;
  const double maximum = p.getSystemHealthMax(kind.system);
  const double health = p.getSystemHealth(kind.system);
  const double threshold = salvageThreshold(item, p);
  const auto tell = [&](std::string_view key_pattern, std::string_view text_pattern) {
    tellConsoles(p, engineeringGroup(), "artifactEffect-msg", key(key_pattern, kind.word),
                 format(text_pattern, "%s", kind.word), {item.name});
  };
  if (salvageSucceeds(threshold)) {
    if (maximum < 1) {
      p.setSystemHealthMax(kind.system, std::min(1.0, maximum + kStep));
      tell("artifact_improved_max_%s_health_message", "The %s retrieved has improved the %s system maximum health");
    } else if (health < 1) {
      p.setSystemHealth(kind.system, std::min(1.0, health + kStep));
      tell("artifact_improved_%s_health_message", "The %s retrieved has improved the %s system health");
    } else {
      tell("artifact_%s_health_message", "The %s retrieved has had no impact on an already healthy %s system");
    }
  } else if (salvageSucceeds(threshold)) {
    p.setSystemHealth(kind.system, std::max(-1.0, health - kStep));
    tell("artifact_damaged_%s_health_message", "The %s retrieved has damaged the %s system health");
  } else {
    p.setSystemHealthMax(kind.system, std::max(-1.0, maximum - kStep));
    tell("artifact_damaged_max_%s_health_message", "The %s retrieved has damaged the %s system maximum health");
  }
}

void BorderWar::shieldHealthPickup(const SalvageItem& item, Entity p) {
  struct Value {
    std::string_view system;
    std::string_view side;
    bool maximum;
  };
  const auto read = [&](const Value& v) {
    return v.maximum ? p.getSystemHealthMax(v.system) : p.getSystemHealth(v.system);
  };
  const auto write = [&](const Value& v, double amount) {
    if (v.maximum) {
      p.setSystemHealthMax(v.system, amount);
    } else {
      p.setSystemHealth(v.system, amount);
    }
  };
  // Each value's key and text name its side and whether it is the maximum.
  const auto tell = [&](const Value& v, std::string_view change) {
    const std::string_view max_key = v.maximum ? "max_" : "";
    const std::string_view max_text = v.maximum ? " maximum" : "";
    tellConsoles(p, engineeringGroup(), "artifactEffect-msg",
                 format("artifact_%s_%s%s_shield_health_message", change, max_key, v.side),
                 format("The %%s retrieved has %s the %s shield system%s health", change, v.side, max_text),
                 {item.name});
  };
  const Value front_max{"frontshield", "front", true}, rear_max{"rearshield", "rear", true};
  const Value front{"frontshield", "front", false}, rear{"rearshield", "rear", false};
  const double threshold = salvageThreshold(item, p);
  if (salvageSucceeds(threshold)) {
    for (const Value& v : {front_max, rear_max, front, rear}) {
      const double value = read(v);
      if (value >= 1) continue;
      write(v, std::min(1.0, value + kStep));
      return tell(v, "improved");
    }
    tellConsoles(p, engineeringGroup(), "artifactEffect-msg", "artifact_shield_health_message",
                 "The %s retrieved has had no impact on an already healthy shield system", {item.name});
    return;
  }
  const bool health = salvageSucceeds(threshold);
  const Value& v = salvageRoll() <= 50 ? (health ? front : front_max) : (health ? rear : rear_max);
  write(v, std::max(-1.0, read(v) - kStep));
  tell(v, "damaged");
}

}  // namespace tarnholm
