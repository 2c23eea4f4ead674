// The 32 kinds of salvage: their table, the artifact every kind makes, the chance rule of a
// pickup and the effect messages on the consoles it concerns.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

namespace border {
namespace {

constexpr Console kEngineering[] = {{"Engineering", "", "Engineer"},
                                    {"Engineering+", "_plus", "Engineer+"},
                                    {"DamageControl", "_dmg", "DamageControl"}};
constexpr Console kScience[] = {{"Science", "", "Science"}, {"Operations", "_ops", "Operations"}};
constexpr Console kRelay[] = {{"Relay", "", "Relay"}, {"Operations", "_ops", "Operations"}};
constexpr Console kHelms[] = {{"Helms", "", "Helms"}, {"Tactical", "_tac", "Tactical"}};
constexpr Console kWeapons[] = {{"Weapons", "", "Weapons"}, {"Tactical", "_tac", "Tactical"}};

using B = BorderWar;
// Row N is kind N; each row's comment names the kind.
constexpr WreckModType kWreckModTypes[] = {
    {"Scorched machinery adrift", "beam emitter coupling", &B::healthPickup},                      // 1 HealthBeam
    {"A battered housing with feed rails", "missile feed assembly", &B::healthPickup},              // 2 HealthMissile
    {"A nozzle section, still warm", "impulse injector", &B::healthPickup},                         // 3 HealthImpulse
    {"A curved shard that bends the light", "warp coil segment", &B::healthPickup},                 // 4 HealthWarp
    {"A sealed canister that hums faintly", "jump capacitor", &B::healthPickup},                    // 5 HealthJump
    {"A lattice of cracked emitters", "shield emitter array", &B::healthPickup},                    // 6 HealthShield
    {"A ring mount with loose bearings", "thruster gimbal", &B::healthPickup},                      // 7 HealthSpin
    {"A heavy armoured box with cooling fins", "reactor regulator", &B::healthPickup},              // 8 HealthReactor
    {"A sensor pod torn from its mount", "sensor processing core", &B::capabilityPickup},            // 9 BoolScan
    {"A valve block with scorched ports", "combat thruster valve", &B::capabilityPickup},           // 10 BoolCombat
    {"A slender rail with clamps", "probe launch rail", &B::capabilityPickup},                      // 11 BoolProbe
    {"A circuit slab that still draws power", "intrusion module", &B::capabilityPickup},            // 12 BoolHack
    {"A folded dish antenna", "long-range antenna", &B::changePickup},                              // 13 ChangeScan
    {"A frosted pressure canister", "coolant canister", &B::changePickup},                          // 14 ChangeCoolant
    {"A case of small limbs and tools", "repair drone controller", &B::changePickup},               // 15 ChangeRepair
    {"A stack of armour plates", "hull patch kit", &B::changePickup},                               // 16 ChangeHull
    {"A cylinder that crackles with charge", "shield capacitor", &B::changePickup},                 // 17 ChangeShield
    {"A cluster of cells, some still charged", "power cell", &B::changePickup},                     // 18 ChangePower
    {"A compact thruster pack", "combat thrust booster", &B::boostPickup},                          // 19 CombatBoost
    {"A side-mounted thruster pack", "lateral thrust booster", &B::boostPickup},                    // 20 CombatStrafe
    {"A crate of slim canisters", "probe cache", &B::probePickup},                                  // 21 ProbeStock
    {"A faceted crystal in a cradle", "beam focusing crystal", &B::boostPickup},                    // 22 BeamDamage
    {"A bank of fast relays", "beam cycling relay", &B::boostPickup},                               // 23 BeamCycle
    {"A reinforced crate with warning marks", "munitions crate", &B::missilePickup},                // 24 MissileStock
    {"An engine part with overrides fitted", "impulse overdrive", &B::boostPickup},                 // 25 ImpulseSpeed
    {"A coil wrapped in field guides", "warp field shaper", &B::boostPickup},                       // 26 WarpSpeed
    {"A calibration unit with star charts", "jump range extender", &B::boostPickup},                // 27 JumpRange
    {"A shield node with amplifier stages", "shield amplifier", &B::boostPickup},                   // 28 ShieldMax
    {"A spinning gyroscope in a cage", "gyro stabiliser", &B::boostPickup},                         // 29 SpinSpeed
    {"A rack of battery cells", "battery cell bank", &B::boostPickup},                              // 30 BatteryMax
    {"A sealed cargo container", "", &B::cargoPickup},                                              // 31 Cargo
    {"A pump housing with its impeller intact", "coolant pump assembly", &B::coolantPumpPickup},    // 32 CoolantPump
};
static_assert(std::size(kWreckModTypes) == 32);

// The three looks of a salvage artifact: a radar colour (none for the third) and a model.
struct Look {
  std::optional<std::array<double, 3>> colour;
  std::string_view model;
};
const Look kLooks[] = {{{{0, 255, 0}}, "ammo_box"}, {{{255, 200, 100}}, "artifact1"}, {std::nullopt, "artifact2"}};

}  // namespace

Consoles engineeringGroup() { return kEngineering; }
Consoles scienceGroup() { return kScience; }
Consoles relayGroup() { return kRelay; }
Consoles helmsGroup() { return kHelms; }
Consoles weaponsGroup() { return kWeapons; }

std::span<const WreckModType> wreckModTypes() { return kWreckModTypes; }

}  // namespace border

Entity BorderWar::wreckModCreate(int kind, double x, double y) {
  const WreckModType& row = wreckModTypes()[static_cast<std::size_t>(kind - 1)];
  SalvageItem item;
  item.kind = kind;
  if (kind == kCargoKind) {
    item.good = std::string(*tableSelectRandom(*this, commonGoods()));
    item.name = format(_("scienceDescription-artifact", "Cargo (type: %s)"), item.good);
  } else {
    item.name = _("scienceDescription-artifact", row.scan_desc);
  }
  const Entity artifact = Artifact();
  artifact.setPosition(x, y);
  artifact.setDescriptions(_("scienceDescription-artifact", row.desc), item.name);
  wreckModCommonArtifact(artifact);
  item.artifact = artifact;
  artifact.onPickup([this, item, pickup = row.pickup](Entity, Entity p) {
    // A ship destroyed by an earlier pickup of the same tick picks up nothing.
    if (p.isValid()) (this->*pickup)(item, p);
  });
  return artifact;
}

void BorderWar::wreckModCommonArtifact(Entity artifact) {
  const int complexity = irandom(1, 2);
  const int depth = irandom(1, 3);
  artifact.setScanningParameters(complexity, depth);
  artifact.setRadarTraceScale(0.5);
  const Look& look = kLooks[static_cast<std::size_t>(irandom(1, 3) - 1)];
  if (look.colour) artifact.setRadarTraceColor((*look.colour)[0], (*look.colour)[1], (*look.colour)[2]);
  artifact.setModel(look.model);
}

double BorderWar::salvageThreshold(const SalvageItem& item, Entity p) {
  const bool scanned = item.artifact.isScannedByFaction(p.getFaction().value_or(""));
  const double bonus = scanned ? mission.difficultyLevel() * 5 : 0;
  return base_wreck_mod_positive - mission.difficultyLevel() * wreck_mod_interval + bonus;
}

double BorderWar::salvageRoll() { return salvage_rolls ? salvage_rolls() : random(1, 100); }

bool BorderWar::salvageSucceeds(double threshold) { return salvageRoll() < threshold; }

void BorderWar::tellConsoles(Entity p, Consoles group, std::string_view prefix, std::string_view key,
                             std::string_view text, std::initializer_list<FormatArg> args) {
  SalvageFields& fields = *p.getOrCreate<SalvageFields>();
  for (const Console& console : group) {
    if (!p.hasPlayerAtPosition(console.position)) continue;
    const std::string widget = std::string(key) + std::string(console.suffix);
    fields.message_keys.insert(widget);
    p.addCustomMessage(console.position, widget, formatArgs(_(std::string(prefix) + std::string(console.context), text), args));
  }
}

}  // namespace tarnholm
