// The ten kinds of stored boost: what each raises, where its buttons, messages and countdowns
// go, and its texts.
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm::border {

namespace {

constexpr Console kHelmsButtons[] = {{"Helms", "", "Helms"}, {"Tactical", "_tac", "Tactical"}};
constexpr Console kWeaponsButtons[] = {{"Weapons", "", "Weapons"}, {"Tactical", "_tac", "Tactical"}};
constexpr Console kBatteryButtons[] = {{"Engineering", "", "Engineer"}, {"Engineering+", "_plus", "Engineer+"}};
constexpr Console kEngineering[] = {{"Engineering", "", "Engineer"},
                                    {"Engineering+", "_plus", "Engineer+"},
                                    {"DamageControl", "_dmg", "DamageControl"}};

constexpr std::string_view kHelmsTab = "-tabHelms&Tactical";
constexpr std::string_view kWeaponsTab = "-tabWeapons&Tactical";
constexpr std::string_view kEngineerTab = "-tabEngineer&Engineer+";
constexpr std::string_view kNoCombatManeuver = "The %s retrieved has had no effect on combat maneuver";
constexpr std::string_view kNoBeams = "The %s retrieved has had no effect on your non-existent beam weapon system";

const BoostKind kBoostKindRows[kBoostKinds] = {
    {Boosted::cm_boost, 19, "cm_boost", "C.M. Boost", kHelmsButtons, kHelmsButtons, kHelmsTab, "",
     "Combat maneuver boost (forward direction) ability increased",
     "The %s retrieved reduced the combat maneuver boost (forward direction) ability", kNoCombatManeuver,
     "cm_boost_message"},
    {Boosted::cm_strafe, 20, "cm_strafe", "C.M. Strafe", kHelmsButtons, kHelmsButtons, kHelmsTab, "",
     "Combat maneuver strafe (sideways direction) ability increased",
     "The %s retrieved reduced the combat maneuver strafe (sideways direction) ability", kNoCombatManeuver,
     "cm_strafe_message"},
    {Boosted::beam_damage, 22, "beam_damage", "Beam Damage", kWeaponsButtons, kWeaponsButtons, kWeaponsTab,
     "beamweapons", "Damage applied by beam weapons increased", "The %s retrieved reduced beam damage", kNoBeams,
     "beam_message"},
    {Boosted::beam_cycle, 23, "beam_cycle", "Beam Cycle", kWeaponsButtons, kWeaponsButtons, kWeaponsTab,
     "beamweapons", "The time it takes to cycle the beams between firing has been reduced",
     "The %s retrieved slowed beam cycle time", kNoBeams, "beam_message"},
    {Boosted::impulse, 25, "impulse", "Impulse Speed", kHelmsButtons, kHelmsButtons, kHelmsTab, "",
     "The maximum impulse speed has been increased", "The %s retrieved slowed maximum impulse speed", "", ""},
    {Boosted::warp, 26, "warp", "Warp Speed", kHelmsButtons, kHelmsButtons, kHelmsTab, "warp",
     "The maximum warp speed has been increased", "The %s retrieved slowed maximum warp speed",
     "The %s retrieved had no effect on your non-existent warp system", "warp_message"},
    {Boosted::jump, 27, "jump", "Jump Range", kHelmsButtons, kHelmsButtons, kHelmsTab, "jumpdrive",
     "The maximum jump range has been increased", "The %s retrieved reduced maximum jump range",
     "The %s retrieved had no effect on your non-existent jump system", "jump_message"},
    {Boosted::shield, 28, "shield", "Shield Capacity", kWeaponsButtons, kWeaponsButtons, kWeaponsTab,
     "frontshield", "The maximum shield strength has been increased", "The %s retrieved reduced maximum shield strength",
     "The %s retrieved had no effect on your non-existent shield system", "shield_message"},
    {Boosted::maneuver, 29, "maneuver", "Spin Speed", kHelmsButtons, kHelmsButtons, kHelmsTab, "",
     "The maximum spin speed has been increased", "The %s retrieved reduced maximum spin speed", "", ""},
    {Boosted::battery, 30, "battery", "Battery Capacity", kBatteryButtons, kEngineering, kEngineerTab, "",
     "The maximum battery capacity has been increased", "The %s retrieved reduced maximum battery capacity", "",
     ""},
};

}  // namespace

std::span<const BoostKind, kBoostKinds> boostKinds() { return kBoostKindRows; }

const BoostKind* boostOfKind(int salvage_kind) {
  for (const BoostKind& kind : kBoostKindRows) {
    if (kind.salvage_kind == salvage_kind) return &kind;
  }
  return nullptr;
}

void scaleBoosted(Entity p, Boosted value, PlayerFields& fields, const std::function<double()>& factor) {
  switch (value) {
    case Boosted::cm_boost:
    case Boosted::cm_strafe:
      return;  // set from the type's row, never scaled
    case Boosted::beam_damage:
    case Boosted::beam_cycle:
      // Mount 0 always, then each next mount while the one reached has a range.
      for (int mount = 0; mount == 0 || p.getBeamWeaponRange(mount) >= 1; ++mount) {
        const double scale = factor();
        const bool damage = value == Boosted::beam_damage;
        p.setBeamWeapon(mount, p.getBeamWeaponArc(mount), p.getBeamWeaponDirection(mount),
                        p.getBeamWeaponRange(mount), p.getBeamWeaponCycleTime(mount) * (damage ? 1 : scale),
                        p.getBeamWeaponDamage(mount) * (damage ? scale : 1));
      }
      return;
    case Boosted::impulse:
      p.setImpulseMaxSpeed(p.getImpulseMaxSpeed().forward * factor());
      return;
    case Boosted::warp:
      p.setWarpSpeed(p.getWarpSpeed() * factor());
      return;
    case Boosted::jump: {
      if (!fields.max_jump_range) {
        fields.max_jump_range = 50000;
        fields.min_jump_range = 5000;
      }
      fields.max_jump_range = *fields.max_jump_range * factor();
      p.setJumpDriveRange(fields.min_jump_range.value_or(5000), *fields.max_jump_range);
      return;
    }
    case Boosted::shield: {
      const double scale = factor();
      if (p.getShieldCount() > 1) {
        p.setShieldsMax({p.getShieldMax(0) * scale, p.getShieldMax(1) * scale});
      } else {
        p.setShieldsMax({p.getShieldMax(0) * scale});
      }
      return;
    }
    case Boosted::maneuver:
      p.setRotationMaxSpeed(p.getRotationMaxSpeed() * factor());
      return;
    case Boosted::battery:
      p.setMaxEnergy(p.getMaxEnergy() * factor());
      return;
  }
}

}  // namespace tarnholm::border
