#pragma once

// What the tests of the template groups share: a group's table, its rows of the master table, and
// levels written out in the notation of the level data, so that a case table reads like the data.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/upgrade_paths/template_paths.h"
#include "libs/upgrade_paths/upgrade_path_check.h"

namespace tarnholm::upgrades {

/// The built-in entries of these templates, their texts untranslated.
UpgradePathTable buildPaths(std::initializer_list<std::string_view> keys);

/// The master-table rows of the templates that `table` holds.
std::vector<TemplateShape> shapesOf(const UpgradePathTable& table);

/// Level `level` of `system`: a shield as "60/60", a hull as "220", impulse as
/// "85/90, 35/25, turn 25, boost 400, strafe 300", ftl as "jump 20000/2000, warp 800", sensors as
/// "short 5000, long 35000, prox_scan 2", beam mounts as "arc 60, dir -20, rng 950, cyc 6.5, dmg 4"
/// (with ", tar 90, tdr 0, trt 4" on a turret) joined by "; " or "no beams", and a missile level as
/// its tubes, "dir 0, S, 10 s, hvl" joined by "; " or "no tubes", then " | " and its capacity.
std::string describeLevel(const TemplateUpgradePath& entry, UpgradeSystem system, int level);

/// The stock fit of `system` in the notation of describeLevel; for missiles the tube `stock` and the
/// ordnance `stock`.
std::string describeStock(const TemplateUpgradePath& entry, UpgradeSystem system);

struct LevelCase {
  std::string_view key;
  UpgradeSystem system;
  int level;
  std::string_view values;  // as describeLevel writes them
};
void expectLevels(const UpgradePathTable& table, const std::vector<LevelCase>& cases);

struct TextCase {
  std::string_view key;
  UpgradeSystem system;
  int level;
  std::optional<std::string_view> desc;
  std::optional<std::string_view> downgrade;
};
void expectTexts(const UpgradePathTable& table, const std::vector<TextCase>& cases);

struct StartCase {
  std::string_view key;
  std::array<int, kUpgradeSystemCount> starts;  // beam, missiles, shield, hull, impulse, ftl, sensors
};
void expectStarts(const UpgradePathTable& table, const std::vector<StartCase>& cases);

/// Where the top level of a system falls short of the stock fit, as "impulse accel_back 16 < 20":
/// beam mounts, their widest arc, longest range, strongest damage, widest turret arc and fastest
/// turret, their shortest cycle; the tube count and the capacity of each missile type of the top
/// missile level; shield segments, hull, and every field of impulse, sensors and the two drives.
std::vector<std::string> topLevelShortfalls(const TemplateUpgradePath& entry);

struct ShortfallCase {
  std::string_view key;
  std::vector<std::string> shortfalls;
};
void expectShortfalls(const UpgradePathTable& table, const std::vector<ShortfallCase>& cases);

}  // namespace tarnholm::upgrades
