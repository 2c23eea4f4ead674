// Salvage that acts once at its pickup: four kinds switch a crew capability on or off, six raise
// or lower one ship value from its present value.
#include "host/format.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

namespace {

struct CapabilityKind {
  bool (Entity::*get)() const;
  Entity (Entity::*set)(bool) const;
  Consoles (*consoles)();
  /// What the texts call the capability ("the scanners") and what the keys call it ("scan").
  std::string_view text;
  std::string_view key;
};
// Kinds 9 to 12.
constexpr CapabilityKind kCapabilityKinds[] = {
    {&Entity::getCanScan, &Entity::setCanScan, &scienceGroup, "the scanners", "scan"},
    {&Entity::getCanCombatManeuver, &Entity::setCanCombatManeuver, &helmsGroup, "combat maneuver", "cm"},
    {&Entity::getCanLaunchProbe, &Entity::setCanLaunchProbe, &relayGroup, "probe launch", "probe"},
    {&Entity::getCanHack, &Entity::setCanHack, &relayGroup, "hacking", "hack"}};

}  // namespace

void BorderWar::capabilityPickup(const SalvageItem& item, Entity p) {
  const CapabilityKind& kind = kCapabilityKinds[static_cast<std::size_t>(item.kind - 9)];
  const bool had = (p.*kind.get)();
  const bool good = salvageSucceeds(salvageThreshold(item, p));
  std::string key = format("artifact_%s_message", kind.key);
  std::string text = format("The %%s retrieved does not effect %s", kind.text);
  if (good != had) {
    (p.*kind.set)(good);
    const std::string_view change = good ? "enabled" : "disabled";
    key = format("artifact_%s_%s_message", change, kind.key);
    text = format("The %%s retrieved has %s %s", change, kind.text);
  }
  tellConsoles(p, kind.consoles(), "artifactEffect-msg", key, text, {item.name});
}

void BorderWar::changePickup(const SalvageItem& item, Entity p) {
  const bool good = salvageSucceeds(salvageThreshold(item, p));
  const double factor = good ? 1.1 : 0.9;
  const auto tell = [&](Consoles consoles, std::string_view key, std::string_view text) {
    tellConsoles(p, consoles, "artifactEffect-msg", key, text, {item.name});
  };
  switch (item.kind) {
    case 13:
      p.setLongRangeRadarRange(p.getLongRangeRadarRange() * factor);
      return good ? tell(scienceGroup(), "artifact_increase_sensor_range_message",
                         "The %s retrieved has increased our sensor range")
                  : tell(scienceGroup(), "artifact_decrease_sensor_range_message",
                         "The %s retrieved has decreased our sensor range");
    case 14:
      p.setMaxCoolant(p.getMaxCoolant() * factor);
      return good ? tell(engineeringGroup(), "artifact_increase_coolant_message",
                         "The %s retrieved has increased our coolant")
                  : tell(engineeringGroup(), "artifact_decrease_coolant_message",
                         "The %s retrieved has decreased our coolant: incompatible, corrosive reaction");
    case 15: {
      const int crew = p.getRepairCrewCount();
      if (good) {
        p.setRepairCrewCount(crew + 1);
        return tell(engineeringGroup(), "artifact_increase_repair_crew_message",
                    "The %s retrieved has increased the number of repair crew");
      }
      if (crew < 1) {
        return tell(engineeringGroup(), "artifact_repair_crew_message",
                    "The %s retrieved has had no effect on the number of repair crew: malfunction");
      }
      p.setRepairCrewCount(crew - 1);
      return tell(engineeringGroup(), "artifact_decrease_repair_crew_message",
                  "The %s retrieved has decreased the number of repair crew: assassination malware");
    }
    case 16:
      p.setHull(p.getHull() * factor);
      return good ? tell(engineeringGroup(), "artifact_increase_hull_message",
                         "The %s retrieved has repaired some hull damage")
                  : tell(engineeringGroup(), "artifact_decrease_hull_message",
                         "The %s retrieved has damaged the hull: poor integration");
    case 17:
      if (p.getShieldCount() > 1) {
        p.setShields({p.getShieldLevel(0) * factor, p.getShieldLevel(1) * factor});
      } else {
        p.setShields({p.getShieldLevel(0) * factor});
      }
      return good ? tell(engineeringGroup(), "artifact_increase_shield_message",
                         "The %s retrieved has added charge to the shields")
                  : tell(engineeringGroup(), "artifact_decrease_shield_message",
                         "The %s retrieved has reduced shield charge: corroded couplings");
    default:
      p.setEnergy(p.getEnergy() + (good ? 0.1 : -0.1) * p.getMaxEnergy());
      return good ? tell(engineeringGroup(), "artifact_increase_energy_message",
                         "The %s retrieved has added energy to our reserves")
                  : tell(engineeringGroup(), "artifact_decrease_energy_message",
                         "The %s retrieved has drained some energy: incompatibility");
  }
}

}  // namespace tarnholm
