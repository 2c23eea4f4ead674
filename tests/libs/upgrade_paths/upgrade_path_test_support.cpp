#include "upgrade_path_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/format.h"

namespace tarnholm::upgrades {
namespace {

std::string num(double v) { return numberText(v); }

std::string describe(const TemplateUpgradePath&, const BeamLevel& level) {
  if (level.mounts.empty()) return "no beams";
  std::string out;
  for (const BeamMount& m : level.mounts) {
    if (!out.empty()) out += "; ";
    out += "arc " + num(m.arc) + ", dir " + num(m.dir) + ", rng " + num(m.rng) + ", cyc " + num(m.cyc) + ", dmg " +
           num(m.dmg);
    if (m.turret) out += ", tar " + num(m.turret->tar) + ", tdr " + num(m.turret->tdr) + ", trt " + num(m.turret->trt);
  }
  return out;
}

std::string typeNames(unsigned types) {
  constexpr std::pair<unsigned, std::string_view> kNames[] = {
      {kHom, "hom"}, {kNuk, "nuk"}, {kEmp, "emp"}, {kMin, "min"}, {kHvl, "hvl"}};
  std::string out;
  for (const auto& [flag, name] : kNames) {
    if ((types & flag) != 0) out += (out.empty() ? "" : " ") + std::string(name);
  }
  return out;
}

std::string describe(const TubeLayout* layout, const OrdnanceCapacity* capacity) {
  if (!layout || !capacity) return "missing layout or capacity";
  std::string out;
  for (const Tube& t : layout->tubes) {
    if (!out.empty()) out += "; ";
    out += "dir " + num(t.dir) + ", " + std::string(1, t.siz) + ", " + num(t.spd) + " s, " + typeNames(t.types);
  }
  if (out.empty()) out = "no tubes";
  const OrdnanceCapacity& c = *capacity;
  return out + " | " + num(c.hom) + "/" + num(c.nuk) + "/" + num(c.emp) + "/" + num(c.min) + "/" + num(c.hvl);
}

std::string describe(const TemplateUpgradePath& entry, const MissileLevel& level) {
  return describe(entry.tube.level(level.tube), entry.ordnance.level(level.ord));
}

std::string describe(const TemplateUpgradePath&, const ShieldLevel& level) {
  std::string out;
  for (const double segment : level.segments) out += (out.empty() ? "" : "/") + num(segment);
  return out;
}

std::string describe(const TemplateUpgradePath&, const HullLevel& level) { return num(level.max); }

std::string describe(const TemplateUpgradePath&, const ImpulseLevel& l) {
  return num(l.max_front) + "/" + num(l.max_back) + ", " + num(l.accel_front) + "/" + num(l.accel_back) + ", turn " +
         num(l.turn) + ", boost " + num(l.boost) + ", strafe " + num(l.strafe);
}

std::string describe(const TemplateUpgradePath&, const FtlLevel& l) {
  return "jump " + num(l.jump_long) + "/" + num(l.jump_short) + ", warp " + num(l.warp);
}

std::string describe(const TemplateUpgradePath&, const SensorsLevel& l) {
  return "short " + num(l.short_range) + ", long " + num(l.long_range) + ", prox_scan " + num(l.prox_scan);
}

const TemplateUpgradePath* find(const UpgradePathTable& table, std::string_view key) {
  const auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

// Collects "what top < stock" texts: `below` for values that should not be lower, `above` for
// times that should not be longer.
class Shortfalls {
 public:
  void below(std::string_view what, double top, double stock) {
    if (top < stock) out_.push_back(std::string(what) + " " + num(top) + " < " + num(stock));
  }
  void above(std::string_view what, double top, double stock) {
    if (top > stock) out_.push_back(std::string(what) + " " + num(top) + " > " + num(stock));
  }
  std::vector<std::string> take() { return std::move(out_); }

 private:
  std::vector<std::string> out_;
};

template <class F>
double extreme(const std::vector<BeamMount>& mounts, F value, bool largest) {
  double out = largest ? 0.0 : 1e9;
  for (const BeamMount& m : mounts) {
    if (const auto v = value(m)) out = largest ? std::max(out, *v) : std::min(out, *v);
  }
  return out;
}

void beamShortfalls(const LevelList<BeamLevel>& beam, Shortfalls& out) {
  if (!beam.stock || beam.stock->mounts.empty()) return;
  const auto& top = beam.levels.back().mounts;
  const auto& stock = beam.stock->mounts;
  out.below("beam mounts", static_cast<double>(top.size()), static_cast<double>(stock.size()));
  const auto field = [](double BeamMount::*f) {
    return [f](const BeamMount& m) { return std::optional<double>(m.*f); };
  };
  const auto turret = [](double BeamTurret::*f) {
    return [f](const BeamMount& m) { return m.turret ? std::optional<double>((*m.turret).*f) : std::nullopt; };
  };
  out.below("beam arc", extreme(top, field(&BeamMount::arc), true), extreme(stock, field(&BeamMount::arc), true));
  out.below("beam rng", extreme(top, field(&BeamMount::rng), true), extreme(stock, field(&BeamMount::rng), true));
  out.below("beam dmg", extreme(top, field(&BeamMount::dmg), true), extreme(stock, field(&BeamMount::dmg), true));
  out.below("beam tar", extreme(top, turret(&BeamTurret::tar), true), extreme(stock, turret(&BeamTurret::tar), true));
  out.below("beam trt", extreme(top, turret(&BeamTurret::trt), true), extreme(stock, turret(&BeamTurret::trt), true));
  out.above("beam cyc", extreme(top, field(&BeamMount::cyc), false), extreme(stock, field(&BeamMount::cyc), false));
}

void missileShortfalls(const TemplateUpgradePath& entry, Shortfalls& out) {
  const MissileLevel& top = entry.missiles.levels.back();
  if (entry.tube.stock) {
    out.below("tubes", static_cast<double>(entry.tube.level(top.tube)->tubes.size()),
              static_cast<double>(entry.tube.stock->tubes.size()));
  }
  if (!entry.ordnance.stock) return;
  const OrdnanceCapacity& t = *entry.ordnance.level(top.ord);
  const OrdnanceCapacity& s = *entry.ordnance.stock;
  out.below("ordnance hom", t.hom, s.hom);
  out.below("ordnance nuk", t.nuk, s.nuk);
  out.below("ordnance emp", t.emp, s.emp);
  out.below("ordnance min", t.min, s.min);
  out.below("ordnance hvl", t.hvl, s.hvl);
}

void shieldShortfalls(const LevelList<ShieldLevel>& shield, Shortfalls& out) {
  if (!shield.stock) return;
  const auto& top = shield.levels.back().segments;
  const auto& stock = shield.stock->segments;
  out.below("shield segments", static_cast<double>(top.size()), static_cast<double>(stock.size()));
  constexpr std::string_view kNames[] = {"shield front", "shield rear"};
  for (std::size_t i = 0; i < std::min({top.size(), stock.size(), std::size(kNames)}); ++i) {
    out.below(kNames[i], top[i], stock[i]);
  }
}

}  // namespace

UpgradePathTable buildPaths(std::initializer_list<std::string_view> keys) {
  static const UpgradePathTable builtin = [] {
    UpgradePathTable all;
    registerBuiltinUpgradePaths(all);
    return all;
  }();
  UpgradePathTable table;
  for (const std::string_view key : keys) table.emplace(std::string(key), builtin.at(std::string(key)));
  return table;
}

std::vector<TemplateShape> shapesOf(const UpgradePathTable& table) {
  std::vector<TemplateShape> out;
  for (const TemplateShape& shape : templateShapes()) {
    if (table.contains(shape.key)) out.push_back(shape);
  }
  return out;
}

std::string describeLevel(const TemplateUpgradePath& entry, UpgradeSystem system, int level) {
  std::string out = "no such level";
  forEachSystem(entry, [&](UpgradeSystem s, const auto& list) {
    if (s != system) return;
    if (const auto* found = list.level(level)) out = describe(entry, *found);
  });
  return out;
}

std::string describeStock(const TemplateUpgradePath& entry, UpgradeSystem system) {
  if (system == UpgradeSystem::missiles) {
    const auto& tubes = entry.tube.stock;
    const auto& capacity = entry.ordnance.stock;
    return describe(tubes ? &*tubes : nullptr, capacity ? &*capacity : nullptr);
  }
  std::string out = "no stock";
  forEachSystem(entry, [&](UpgradeSystem s, const auto& list) {
    if (s == system && list.stock) out = describe(entry, *list.stock);
  });
  return out;
}

void expectLevels(const UpgradePathTable& table, const std::vector<LevelCase>& cases) {
  for (const LevelCase& c : cases) {
    const TemplateUpgradePath* entry = find(table, c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    EXPECT_EQ(describeLevel(*entry, c.system, c.level), c.values)
        << c.key << " " << systemKey(c.system) << " level " << c.level;
  }
}

void expectTexts(const UpgradePathTable& table, const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    const TemplateUpgradePath* entry = find(table, c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    forEachSystem(*entry, [&](UpgradeSystem s, const auto& list) {
      if (s != c.system) return;
      const auto* level = list.level(c.level);
      ASSERT_NE(level, nullptr) << c.key << " " << systemKey(s) << " level " << c.level;
      const auto text = [](std::optional<std::string_view> t) { return t ? std::optional<std::string>(*t) : std::nullopt; };
      EXPECT_EQ(level->desc, text(c.desc)) << c.key << " " << systemKey(s) << " level " << c.level;
      EXPECT_EQ(level->downgrade, text(c.downgrade)) << c.key << " " << systemKey(s) << " level " << c.level;
    });
  }
}

void expectStarts(const UpgradePathTable& table, const std::vector<StartCase>& cases) {
  for (const StartCase& c : cases) {
    const TemplateUpgradePath* entry = find(table, c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    std::array<int, kUpgradeSystemCount> starts{};
    forEachSystem(*entry, [&](UpgradeSystem s, const auto& list) {
      starts[static_cast<std::size_t>(s)] = list.start.value_or(0);
    });
    EXPECT_EQ(starts, c.starts) << c.key;
  }
}

std::vector<std::string> topLevelShortfalls(const TemplateUpgradePath& entry) {
  Shortfalls out;
  beamShortfalls(entry.beam, out);
  missileShortfalls(entry, out);
  shieldShortfalls(entry.shield, out);
  if (entry.hull.stock) out.below("hull", entry.hull.levels.back().max, entry.hull.stock->max);
  if (const auto& s = entry.impulse.stock) {
    const ImpulseLevel& t = entry.impulse.levels.back();
    out.below("impulse max_front", t.max_front, s->max_front);
    out.below("impulse max_back", t.max_back, s->max_back);
    out.below("impulse accel_front", t.accel_front, s->accel_front);
    out.below("impulse accel_back", t.accel_back, s->accel_back);
    out.below("impulse turn", t.turn, s->turn);
    out.below("impulse boost", t.boost, s->boost);
    out.below("impulse strafe", t.strafe, s->strafe);
  }
  if (const auto& s = entry.ftl.stock) {
    out.below("ftl jump_long", entry.ftl.levels.back().jump_long, s->jump_long);
    out.below("ftl warp", entry.ftl.levels.back().warp, s->warp);
  }
  if (const auto& s = entry.sensors.stock) {
    const SensorsLevel& t = entry.sensors.levels.back();
    out.below("sensors short", t.short_range, s->short_range);
    out.below("sensors long", t.long_range, s->long_range);
    out.below("sensors prox_scan", t.prox_scan, s->prox_scan);
  }
  return out.take();
}

void expectShortfalls(const UpgradePathTable& table, const std::vector<ShortfallCase>& cases) {
  for (const ShortfallCase& c : cases) {
    const TemplateUpgradePath* entry = find(table, c.key);
    ASSERT_NE(entry, nullptr) << c.key;
    EXPECT_EQ(topLevelShortfalls(*entry), c.shortfalls) << c.key;
  }
}

}  // namespace tarnholm::upgrades
