// The seven unique player ships: each a stock player ship changed in a few values and given a
// type name of its own, told as one row of changes that one builder makes in a fixed order: a
// drive goes before its replacement comes and a range follows its drive, maxima before levels, a
// beam before its turret, the tube count before the tubes are turned or limited, a tube limited
// to one type before further types are allowed on it, a capacity before its stock.
#include <array>
#include <span>

#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

enum class DriveSwap { none, warp_for_jump, jump_for_warp };

struct JumpRange {
  double min;
  double max;
};

struct BeamSpec {
  int index;
  double arc;
  double direction;
  double range;
  double cycle;
  double damage;
};

struct TurretSpec {
  int index;
  double arc;
  double direction;
  double rotation_rate;
};

/// A tube's changes: its direction, the one type it is limited to, the types then allowed on it
/// and the types it may no longer take.
struct TubeSpec {
  int index;
  std::optional<double> direction = std::nullopt;
  std::optional<std::string_view> only = std::nullopt;
  std::span<const std::string_view> allow = {};
  std::span<const std::string_view> disallow = {};
};

struct MissileLoad {
  std::string_view type;
  int amount;
};

struct UniqueShipSpec {
  std::string_view base;
  std::string_view call_sign;
  std::string_view type_name;
  std::optional<int> repair_crew = std::nullopt;
  std::optional<double> impulse = std::nullopt;
  std::optional<double> turn_rate = std::nullopt;
  DriveSwap drives = DriveSwap::none;
  std::optional<JumpRange> jump = std::nullopt;
  std::optional<double> hull = std::nullopt;
  std::span<const double> shields = {};
  std::span<const BeamSpec> beams = {};
  std::span<const TurretSpec> turrets = {};
  std::optional<int> tube_count = std::nullopt;
  std::span<const TubeSpec> tubes = {};
  std::span<const MissileLoad> missiles = {};
};

constexpr std::string_view kMines[] = {"Mine"};
constexpr std::string_view kHeavyTypes[] = {"Mine", "Nuke", "EMP"};
constexpr std::string_view kHomingNukeEmp[] = {"Homing", "Nuke", "EMP"};
constexpr std::string_view kHomingEmpNuke[] = {"Homing", "EMP", "Nuke"};
constexpr std::string_view kHvli[] = {"HVLI"};
constexpr std::string_view kHvliEmpNuke[] = {"HVLI", "EMP", "Nuke"};

constexpr double kProtoShields[] = {150, 150};
constexpr double kHeadhunterShields[] = {100, 100};
constexpr double kBlazonShields[] = {80, 50};

constexpr BeamSpec kNarsilBeams[] = {{2, 10, -90, 1000, 6, 4}, {3, 10, 90, 1000, 6, 4}};
constexpr TurretSpec kNarsilTurrets[] = {{2, 60, -90, 0.5}, {3, 60, 90, 0.5}};
constexpr TubeSpec kNarsilTubes[] = {
    {.index = 0, .only = "HVLI"},
    {.index = 1, .direction = 90, .only = "HVLI"},
    {.index = 2, .direction = 0, .only = "HVLI"},
    {.index = 3, .direction = -90},
    {.index = 4, .direction = 90, .only = "HVLI", .allow = kHomingNukeEmp},
    {.index = 5, .direction = 180, .only = "Mine"},
};

constexpr BeamSpec kHeadhunterBeams[] = {{0, 10, 0, 1200, 4, 4}};
constexpr TurretSpec kHeadhunterTurrets[] = {{0, 80, 0, 1}};
constexpr TubeSpec kHeadhunterTubes[] = {
    {.index = 0, .only = "HVLI"},
    {.index = 1, .only = "HVLI", .allow = kHomingEmpNuke},
    {.index = 2, .only = "HVLI"},
    {.index = 3, .only = "HVLI"},
    {.index = 4, .only = "HVLI", .allow = kHomingEmpNuke},
    {.index = 5, .only = "HVLI"},
    {.index = 6, .direction = 180, .only = "Mine"},
};
constexpr MissileLoad kHeadhunterMissiles[] = {{"Nuke", 4}, {"Mine", 4}, {"EMP", 4}};

constexpr BeamSpec kBlazonBeams[] = {{2, 20, 0, 1200, 6, 5}};
constexpr TurretSpec kBlazonTurrets[] = {{0, 60, -15, 2}, {1, 60, 15, 2}};
// Three new tubes: two broadsides of every type but mines and a rear mine tube.
constexpr TubeSpec kBroadsideTubes60[] = {
    {.index = 0, .direction = -60, .disallow = kMines},
    {.index = 1, .direction = 60, .disallow = kMines},
    {.index = 2, .direction = 180, .only = "Mine"},
};
constexpr TubeSpec kBroadsideTubes90[] = {
    {.index = 0, .direction = -90, .disallow = kMines},
    {.index = 1, .direction = 90, .disallow = kMines},
    {.index = 2, .direction = 180, .only = "Mine"},
};
constexpr MissileLoad kBlazonMissiles[] = {{"Homing", 6}, {"Nuke", 2}, {"Mine", 4}, {"EMP", 2}};

constexpr BeamSpec kSimianBeams[] = {{0, 8, 0, 800, 5, 6}};
constexpr TurretSpec kSimianTurrets[] = {{0, 270, 0, 0.2}};
constexpr TubeSpec kSimianTubes[] = {{.index = 2, .direction = -90}, {.index = 4, .direction = 180, .only = "Mine"}};
constexpr MissileLoad kSimianMissiles[] = {{"Homing", 10}, {"Nuke", 4}, {"Mine", 6}, {"EMP", 5}, {"HVLI", 10}};

constexpr TubeSpec kStingTubes[] = {
    {.index = 0, .direction = -90, .disallow = kHeavyTypes},
    {.index = 1, .direction = 90, .disallow = kHeavyTypes},
    {.index = 2, .direction = 180, .only = "Mine"},
};
constexpr MissileLoad kStingMissiles[] = {{"Nuke", 0}, {"Mine", 3}, {"EMP", 0}};

constexpr TubeSpec kSpyderTubes[] = {
    {.index = 0, .direction = 300},
    {.index = 1, .direction = 60},
    {.index = 2, .direction = 0, .only = "Homing", .allow = kHvli},
    {.index = 3, .direction = 240},
    {.index = 4, .direction = 120, .only = "Homing", .allow = kHvliEmpNuke},
    {.index = 5, .direction = 180, .only = "Mine"},
};

constexpr UniqueShipSpec kNarsil{.base = "Atlantis",
                                 .call_sign = "Narsil",
                                 .type_name = "Proto-Atlantis",
                                 .repair_crew = 4,
                                 .impulse = 70,
                                 .turn_rate = 14,
                                 .drives = DriveSwap::warp_for_jump,
                                 .hull = 200,
                                 .shields = kProtoShields,
                                 .beams = kNarsilBeams,
                                 .turrets = kNarsilTurrets,
                                 .tube_count = 6,
                                 .tubes = kNarsilTubes};
constexpr UniqueShipSpec kHeadhunter{.base = "Piranha",
                                     .call_sign = "Headhunter",
                                     .type_name = "Redhook",
                                     .repair_crew = 4,
                                     .jump = JumpRange{2000, 25000},
                                     .hull = 140,
                                     .shields = kHeadhunterShields,
                                     .beams = kHeadhunterBeams,
                                     .turrets = kHeadhunterTurrets,
                                     .tube_count = 7,
                                     .tubes = kHeadhunterTubes,
                                     .missiles = kHeadhunterMissiles};
constexpr UniqueShipSpec kBlazon{.base = "Striker",
                                 .call_sign = "Blazon",
                                 .type_name = "Stricken",
                                 .repair_crew = 2,
                                 .impulse = 105,
                                 .turn_rate = 35,
                                 .shields = kBlazonShields,
                                 .beams = kBlazonBeams,
                                 .turrets = kBlazonTurrets,
                                 .tube_count = 3,
                                 .tubes = kBroadsideTubes60,
                                 .missiles = kBlazonMissiles};
constexpr UniqueShipSpec kSimian{.base = "Player Missile Cr.",
                                 .call_sign = "Simian",
                                 .type_name = "Destroyer III",
                                 .drives = DriveSwap::jump_for_warp,
                                 .jump = JumpRange{2000, 20000},
                                 .hull = 100,
                                 .beams = kSimianBeams,
                                 .turrets = kSimianTurrets,
                                 .tube_count = 5,
                                 .tubes = kSimianTubes,
                                 .missiles = kSimianMissiles};
constexpr UniqueShipSpec kSting{.base = "Marrowick",
                                .call_sign = "Sting",
                                .type_name = "Ulvareth",
                                .repair_crew = 3,
                                .impulse = 60,
                                .drives = DriveSwap::warp_for_jump,
                                .tube_count = 3,
                                .tubes = kStingTubes,
                                .missiles = kStingMissiles};
constexpr UniqueShipSpec kSpyder{.base = "Atlantis",
                                 .call_sign = "Spyder",
                                 .type_name = "Atlantis II",
                                 .repair_crew = 4,
                                 .impulse = 80,
                                 .tube_count = 6,
                                 .tubes = kSpyderTubes};
constexpr UniqueShipSpec kSpinstar{.base = "Atlantis",
                                   .call_sign = "Spinstar",
                                   .type_name = "Proto-Atlantis",
                                   .repair_crew = 4,
                                   .impulse = 70,
                                   .turn_rate = 14,
                                   .drives = DriveSwap::warp_for_jump,
                                   .hull = 200,
                                   .shields = kProtoShields,
                                   .tube_count = 3,
                                   .tubes = kBroadsideTubes90};

Entity buildUniqueShip(Environment& env, const UniqueShipSpec& spec) {
  const Entity p = env.PlayerSpaceship().setTemplate(spec.base).setFaction("Diver Uvud").setCallSign(spec.call_sign);
  p.setTypeName(spec.type_name);
  if (spec.repair_crew) p.setRepairCrewCount(*spec.repair_crew);
  if (spec.impulse) p.setImpulseMaxSpeed(*spec.impulse);
  if (spec.turn_rate) p.setRotationMaxSpeed(*spec.turn_rate);
  if (spec.drives == DriveSwap::warp_for_jump) p.setJumpDrive(false).setWarpDrive(true);
  if (spec.drives == DriveSwap::jump_for_warp) p.setWarpDrive(false).setJumpDrive(true);
  if (spec.jump) {
    p.setJumpDriveRange(spec.jump->min, spec.jump->max);
    // The jump boosts work from the mission's own record of the range.
    BorderWar::fieldsOf(p).min_jump_range = spec.jump->min;
    BorderWar::fieldsOf(p).max_jump_range = spec.jump->max;
  }
  if (spec.hull) p.setHullMax(*spec.hull).setHull(*spec.hull);
  if (!spec.shields.empty()) {
    const std::vector<double> shields(spec.shields.begin(), spec.shields.end());
    p.setShieldsMax(shields).setShields(shields);
  }
  for (const BeamSpec& beam : spec.beams) {
    p.setBeamWeapon(beam.index, beam.arc, beam.direction, beam.range, beam.cycle, beam.damage);
  }
  for (const TurretSpec& turret : spec.turrets) {
    p.setBeamWeaponTurret(turret.index, turret.arc, turret.direction, turret.rotation_rate);
  }
  if (spec.tube_count) p.setWeaponTubeCount(*spec.tube_count);
  for (const TubeSpec& tube : spec.tubes) {
    if (tube.direction) p.setWeaponTubeDirection(tube.index, *tube.direction);
    if (tube.only) p.setWeaponTubeExclusiveFor(tube.index, *tube.only);
    for (const std::string_view type : tube.allow) p.weaponTubeAllowMissle(tube.index, type);
    for (const std::string_view type : tube.disallow) p.weaponTubeDisallowMissle(tube.index, type);
  }
  for (const MissileLoad& load : spec.missiles) {
    p.setWeaponStorageMax(load.type, load.amount).setWeaponStorage(load.type, load.amount);
  }
  return p;
}

}  // namespace

void BorderWar::createPlayerShipNarsil() { playerNarsil = buildUniqueShip(*this, kNarsil); }

void BorderWar::createPlayerShipHeadhunter() { playerHeadhunter = buildUniqueShip(*this, kHeadhunter); }

void BorderWar::createPlayerShipBlazon() { playerBlazon = buildUniqueShip(*this, kBlazon); }

void BorderWar::createPlayerShipSimian() { playerSimian = buildUniqueShip(*this, kSimian); }

void BorderWar::createPlayerShipSting() { playerSting = buildUniqueShip(*this, kSting); }

void BorderWar::createPlayerShipSpyder() { playerSpyder = buildUniqueShip(*this, kSpyder); }

void BorderWar::createPlayerShipSpinstar() {
  playerSpinStar = buildUniqueShip(*this, kSpinstar);
  playerSpinStar->getOrCreate<SpinalFields>();
}

}  // namespace tarnholm
