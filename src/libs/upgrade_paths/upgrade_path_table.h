#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm::upgrades {

// Missile types a tube may load, combined as flags. Readers apply them in this order: the first
// allowed type makes the tube exclusive for it, each further one is allowed beside it.
inline constexpr unsigned kHom = 1U << 0;
inline constexpr unsigned kNuk = 1U << 1;
inline constexpr unsigned kEmp = 1U << 2;
inline constexpr unsigned kMin = 1U << 3;
inline constexpr unsigned kHvl = 1U << 4;
inline constexpr unsigned kHomNukEmpHvl = kHom | kNuk | kEmp | kHvl;

/// The turret of a beam mount: arc and its centre in degrees, rotation rate in the host's unit.
struct BeamTurret {
  double tar = 0.0;
  double tdr = 0.0;
  double trt = 0.0;
};

/// One beam mount: `idx` is the beam's index on the ship; angles in degrees from the bow (negative
/// to port), range in map units, cycle time in seconds.
struct BeamMount {
  int idx = 0;
  double arc = 0.0;
  double dir = 0.0;
  double rng = 0.0;
  double cyc = 0.0;
  double dmg = 0.0;
  std::optional<BeamTurret> turret{};
};

// Every level of a system that a ship climbs carries two texts, already translated once the table
// is built: `desc` offers the step up from the level below, `downgrade` names the step back from
// the level above. Level 1 has no `desc`, the top level no `downgrade`.

/// No mounts means no beams at this level.
struct BeamLevel {
  std::vector<BeamMount> mounts;
  std::optional<std::string> desc{};
  std::optional<std::string> downgrade{};
};

/// Numbers, from 1, of the tube layout and the ordnance capacity that the ship has at this level.
struct MissileLevel {
  int tube = 1;
  int ord = 1;
  std::optional<std::string> desc{};
  std::optional<std::string> downgrade{};
};

/// One missile tube: direction in degrees from the bow, size 'S', 'M' or 'L', load time in
/// seconds, and the missile types it may load (`kHom` ...).
struct Tube {
  int idx = 0;
  int dir = 0;
  char siz = 'M';
  double spd = 0.0;
  unsigned types = 0;
};

/// No tubes means a tube count of 0.
struct TubeLayout {
  std::vector<Tube> tubes;
};

/// How many missiles of each type the ship can carry at most.
struct OrdnanceCapacity {
  int hom = 0;
  int nuk = 0;
  int emp = 0;
  int min = 0;
  int hvl = 0;
};

/// The maximum of each shield segment: one all around the ship, or front and rear.
struct ShieldLevel {
  std::vector<double> segments;
  std::optional<std::string> desc{};
  std::optional<std::string> downgrade{};
};

struct HullLevel {
  double max = 0.0;
  std::optional<std::string> desc{};
  std::optional<std::string> downgrade{};
};

/// Speeds in map units per second, turn in degrees per second; acceleration and combat maneuver
/// in the host's units. A boost or strafe above 0 gives combat maneuver.
struct ImpulseLevel {
  double max_front = 0.0;
  double max_back = 0.0;
  double accel_front = 0.0;
  double accel_back = 0.0;
  double turn = 0.0;
  int boost = 0;
  int strafe = 0;
  std::optional<std::string> desc{};
  std::optional<std::string> downgrade{};

  bool hasCombatManeuver() const { return boost > 0 || strafe > 0; }
};

/// Jump ranges in map units (`jump_long` 0: no jump drive), warp in map units per second per warp
/// factor (0: no warp drive).
struct FtlLevel {
  int jump_long = 0;
  int jump_short = 0;
  int warp = 0;
  std::optional<std::string> desc{};
  std::optional<std::string> downgrade{};
};

/// Radar ranges in map units; the proximity scanner's radius in U (0: none).
struct SensorsLevel {
  int short_range = 0;
  int long_range = 0;
  int prox_scan = 0;
  std::optional<std::string> desc{};
  std::optional<std::string> downgrade{};
};

/// A ladder of levels (or the layouts or capacities that missile levels point into), numbered
/// from 1; its length is its highest level. `stock` (the values of the template's stock ship) and
/// `start` are kept with the data; no reader applies them to a ship.
template <class T>
struct LevelList {
  std::vector<T> levels;
  std::optional<T> stock{};
  std::optional<int> start{};

  int count() const { return static_cast<int>(levels.size()); }
  /// Level `n`, counted from 1; null outside 1 .. count().
  const T* level(int n) const {
    return n >= 1 && n <= count() ? &levels[static_cast<std::size_t>(n - 1)] : nullptr;
  }
};

/// The upgrade path of one player ship template.
struct TemplateUpgradePath {
  LevelList<BeamLevel> beam;
  LevelList<MissileLevel> missiles;
  LevelList<TubeLayout> tube;
  LevelList<OrdnanceCapacity> ordnance;
  LevelList<ShieldLevel> shield;
  LevelList<HullLevel> hull;
  LevelList<ImpulseLevel> impulse;
  LevelList<FtlLevel> ftl;
  LevelList<SensorsLevel> sensors;
  /// Set by a scenario once it has chosen which stations sell upgrades for this template.
  bool providers = false;
  /// The ship's strength score with every system at level 1.
  int score = 0;
};

/// The seven systems that a ship climbs, in table order.
enum class UpgradeSystem { beam, missiles, shield, hull, impulse, ftl, sensors };
inline constexpr std::size_t kUpgradeSystemCount = 7;

/// The system's key in a ship's own level table: "beam", "missiles" ...
constexpr std::string_view systemKey(UpgradeSystem system) {
  constexpr std::array<std::string_view, kUpgradeSystemCount> kKeys{"beam",    "missiles", "shield", "hull",
                                                                    "impulse", "ftl",      "sensors"};
  return kKeys[static_cast<std::size_t>(system)];
}

/// Calls `f(system, list)` for each of the seven systems of `entry`, in table order.
template <class Entry, class F>
void forEachSystem(Entry& entry, F&& f) {
  f(UpgradeSystem::beam, entry.beam);
  f(UpgradeSystem::missiles, entry.missiles);
  f(UpgradeSystem::shield, entry.shield);
  f(UpgradeSystem::hull, entry.hull);
  f(UpgradeSystem::impulse, entry.impulse);
  f(UpgradeSystem::ftl, entry.ftl);
  f(UpgradeSystem::sensors, entry.sensors);
}

/// Template entries by the type name of the ships built from the template.
using UpgradePathTable = std::map<std::string, TemplateUpgradePath, std::less<>>;

/// The upgrade globals of one scenario. Every library of the scenario that sells or shows
/// upgrades references this one object.
struct UpgradeGlobals {
  /// Reputation points, the fixed part of every upgrade's price; unset until someone sets it.
  std::optional<double> base_upgrade_cost;
  /// Replaced whole by a rebuild, so that whoever still holds the old table keeps seeing it.
  std::shared_ptr<UpgradePathTable> upgrade_path;
};

}  // namespace tarnholm::upgrades
