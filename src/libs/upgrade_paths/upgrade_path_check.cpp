#include "libs/upgrade_paths/upgrade_path_check.h"

#include <algorithm>
#include <cstddef>

#include "host/format.h"

namespace tarnholm::upgrades {
namespace {

// beam, missiles, shield, hull, impulse, ftl, sensors
constexpr std::array<TemplateShape, 22> kShapes{{
    {"Atlantis", 33, {8, 11, 10, 7, 18, 11, 11}},
    {"Crucible", 32, {8, 11, 10, 7, 18, 11, 12}},
    {"Maverick", 30, {12, 13, 10, 7, 18, 11, 12}},
    {"Benedict", 25, {10, 14, 10, 7, 18, 11, 10}},
    {"Kiriya", 25, {10, 14, 10, 7, 18, 11, 10}},
    {"Phobos M3P", 27, {10, 13, 10, 7, 15, 10, 13}},
    {"Marrowick", 32, {10, 14, 10, 7, 15, 9, 12}},
    {"Piranha", 26, {9, 16, 9, 7, 10, 9, 12}},
    {"Flavia P.Falcon", 26, {10, 15, 10, 7, 11, 10, 12}},
    {"Repulse", 30, {11, 14, 9, 7, 11, 10, 11}},
    {"Player Cruiser", 29, {9, 13, 9, 7, 11, 11, 11}},
    {"Player Missile Cr.", 30, {10, 18, 9, 7, 11, 10, 11}},
    {"Player Fighter", 22, {12, 11, 8, 6, 9, 10, 8}},
    {"Nautilus", 28, {12, 14, 8, 6, 10, 11, 10}},
    {"Striker", 21, {9, 12, 9, 6, 9, 7, 6}},
    {"Ender", 36, {12, 12, 9, 6, 15, 9, 12}},
    {"MP52 Hornet", 16, {12, 13, 8, 6, 7, 10, 5}},
    {"ZX-Lindworm", 18, {9, 17, 6, 6, 10, 10, 6}},
    {"Amalgam", 27, {8, 11, 8, 7, 9, 7, 5}, false},
    {"Midian", 27, {11, 17, 9, 7, 9, 6, 6}, false},
    {"Raven", 24, {10, 10, 8, 7, 10, 6, 6}, false},
    {"Squid", 21, {7, 10, 7, 5, 8, 6, 5}, false},
}};

// Collects the violations of one template entry, each prefixed with the template's key.
class EntryCheck {
 public:
  EntryCheck(std::string_view key, const TemplateUpgradePath& entry, std::vector<std::string>& out)
      : key_(key), entry_(entry), out_(out) {}

  void run(const TemplateShape& shape) {
    if (entry_.score != shape.score) fail("score %i, expected %i", entry_.score, shape.score);
    forEachSystem(entry_, [&](UpgradeSystem system, const auto& list) {
      const int expected = shape.levels[static_cast<std::size_t>(system)];
      if (list.count() != expected) fail("%s has %i levels, expected %i", systemKey(system), list.count(), expected);
      start(systemKey(system), list);
      texts(systemKey(system), list, shape.downgrades);
    });
    start("tube", entry_.tube);
    start("ordnance", entry_.ordnance);
    beams();
    missiles();
    tubeLayouts();
    shields();
    impulse();
    ftl();
  }

 private:
  template <class... A>
  void fail(std::string_view fmt, const A&... args) {
    out_.push_back(std::string(key_) + ": " + format(fmt, args...));
  }

  template <class T>
  void start(std::string_view list_name, const LevelList<T>& list) {
    if (list.start && !list.level(*list.start)) fail("start %i of %s is not a level", *list.start, list_name);
  }

  template <class T>
  void texts(std::string_view system, const LevelList<T>& list, bool downgrades) {
    for (int n = 1; n <= list.count(); ++n) {
      const T& level = *list.level(n);
      if (n == 1 && level.desc) fail("%s level 1 carries a desc", system);
      if (n > 1 && !level.desc) fail("%s level %i lacks a desc", system, n);
      if (n == list.count()) {
        if (level.downgrade) fail("%s level %i, the top, carries a downgrade", system, n);
      } else if (downgrades && !level.downgrade) {
        fail("%s level %i lacks a downgrade", system, n);
      } else if (!downgrades && level.downgrade) {
        fail("%s level %i carries a downgrade, unlike the rest of its template", system, n);
      }
    }
  }

  // Records are numbered by `idx` 0, 1, 2 ... in order.
  template <class R>
  void indices(const std::vector<R>& records, std::string_view what, int n) {
    for (std::size_t j = 0; j < records.size(); ++j) {
      if (records[j].idx != static_cast<int>(j)) {
        fail("%s %i lists idx %i where %i belongs", what, n, records[j].idx, static_cast<int>(j));
      }
    }
  }

  void beams() {
    const auto& list = entry_.beam;
    for (int n = 1; n <= list.count(); ++n) {
      const auto& mounts = list.level(n)->mounts;
      if (mounts.empty() && n > 1) fail("beam level %i has no beams", n);
      indices(mounts, "beam level", n);
      if (n == 1) continue;
      for (const BeamMount& below : list.level(n - 1)->mounts) {
        const bool kept =
            std::any_of(mounts.begin(), mounts.end(), [&](const BeamMount& m) { return m.idx == below.idx; });
        if (!kept) fail("beam level %i drops mount %i", n, below.idx);
      }
    }
  }

  void missiles() {
    const auto& list = entry_.missiles;
    if (const MissileLevel* first = list.level(1); first && (first->tube != 1 || first->ord != 1)) {
      fail("missiles level 1 is (%i, %i), not (1, 1)", first->tube, first->ord);
    }
    for (int n = 1; n <= list.count(); ++n) {
      const MissileLevel& level = *list.level(n);
      if (!entry_.tube.level(level.tube)) {
        fail("missiles level %i names tube layout %i, which does not exist", n, level.tube);
      }
      if (!entry_.ordnance.level(level.ord)) {
        fail("missiles level %i names ordnance capacity %i, which does not exist", n, level.ord);
      }
    }
  }

  void tubeLayouts() {
    const auto& list = entry_.tube;
    for (int n = 1; n <= list.count(); ++n) {
      const auto& tubes = list.level(n)->tubes;
      if (tubes.empty() && n > 1) fail("tube layout %i has no tubes", n);
      indices(tubes, "tube layout", n);
      for (const Tube& tube : tubes) {
        if (tube.types == 0) fail("tube %i of tube layout %i allows no missile type", tube.idx, n);
        if (tube.siz != 'S' && tube.siz != 'M' && tube.siz != 'L') {
          fail("tube %i of tube layout %i has size '%s'", tube.idx, n, std::string(1, tube.siz));
        }
      }
    }
  }

  void shields() {
    const auto& list = entry_.shield;
    for (int n = 1; n <= list.count(); ++n) {
      const int segments = static_cast<int>(list.level(n)->segments.size());
      if (segments < 1 || segments > 2) {
        fail("shield level %i has %i segments", n, segments);
      } else if (n == 1 && segments != 1) {
        fail("shield level 1 has %i segments, not 1", segments);
      }
      if (n > 1 && segments < static_cast<int>(list.level(n - 1)->segments.size())) {
        fail("shield level %i drops a segment", n);
      }
    }
  }

  void impulse() {
    const auto& list = entry_.impulse;
    for (int n = 1; n <= list.count(); ++n) {
      const bool has = list.level(n)->hasCombatManeuver();
      if (n == 1 && has) fail("impulse level 1 has combat maneuver");
      if (n > 1 && !has && list.level(n - 1)->hasCombatManeuver()) fail("impulse level %i loses combat maneuver", n);
    }
  }

  void ftl() {
    const auto& list = entry_.ftl;
    for (int n = 1; n <= list.count(); ++n) {
      const FtlLevel& level = *list.level(n);
      const bool jump = level.jump_long > 0;
      const bool warp = level.warp > 0;
      if (n == 1 && (jump || warp)) fail("ftl level 1 has a drive");
      if (n > 1 && !jump && !warp) fail("ftl level %i has no drive", n);
      if (jump && level.jump_short <= 0) fail("ftl level %i has a jump drive without a short range", n);
      if (n == 1) continue;
      const FtlLevel& below = *list.level(n - 1);
      if (below.jump_long > 0 && !jump) fail("ftl level %i loses the jump drive", n);
      if (below.warp > 0 && !warp) fail("ftl level %i loses the warp drive", n);
    }
  }

  std::string_view key_;
  const TemplateUpgradePath& entry_;
  std::vector<std::string>& out_;
};

}  // namespace

std::span<const TemplateShape> templateShapes() { return kShapes; }

std::vector<std::string> checkUpgradePathTable(const UpgradePathTable& table, std::span<const TemplateShape> shapes) {
  std::vector<std::string> violations;
  for (const auto& [key, entry] : table) {
    const std::string_view name = key;
    const auto shape =
        std::find_if(shapes.begin(), shapes.end(), [&](const TemplateShape& s) { return s.key == name; });
    if (shape == shapes.end()) {
      violations.push_back(key + ": not a player ship template");
      continue;
    }
    EntryCheck(key, entry, violations).run(*shape);
  }
  for (const TemplateShape& shape : shapes) {
    if (!table.contains(shape.key)) violations.push_back(std::string(shape.key) + ": missing from the table");
  }
  return violations;
}

}  // namespace tarnholm::upgrades
