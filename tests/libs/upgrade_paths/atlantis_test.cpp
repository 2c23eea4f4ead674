#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "upgrade_path_test_support.h"

namespace tarnholm::upgrades {
namespace {

const TemplateUpgradePath& atlantis() {
  static const UpgradePathTable table = buildPaths({"Atlantis"});
  return table.at("Atlantis");
}

// One step up: what changes from the level below, and the offer that names it.
template <class T>
struct Step {
  std::function<void(T&)> change;
  std::string_view desc;
};

// Level 1 equals `first`; each further level equals the one below with its step applied, and
// offers the step's text.
template <class T, class Values>
void expectSteps(const LevelList<T>& list, T first, const std::vector<Step<T>>& steps, Values values) {
  ASSERT_EQ(list.count(), static_cast<int>(steps.size()) + 1);
  EXPECT_EQ(values(*list.level(1)), values(first));
  T expected = first;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int n = static_cast<int>(i) + 2;
    steps[i].change(expected);
    EXPECT_EQ(values(*list.level(n)), values(expected)) << "level " << n;
    EXPECT_EQ(list.level(n)->desc, std::string(steps[i].desc)) << "level " << n;
  }
}

auto mountValues(const BeamLevel& level) {
  std::vector<std::tuple<int, double, double, double, double, double, bool>> out;
  for (const BeamMount& m : level.mounts) {
    out.emplace_back(m.idx, m.arc, m.dir, m.rng, m.cyc, m.dmg, m.turret.has_value());
  }
  return out;
}

std::function<void(BeamLevel&)> allMounts(double BeamMount::*field, double value) {
  return [=](BeamLevel& level) {
    for (BeamMount& m : level.mounts) m.*field = value;
  };
}

TEST(AtlantisUpgradePath, PassesTheTableCheck) {
  const UpgradePathTable table = buildPaths({"Atlantis"});
  EXPECT_EQ(checkUpgradePathTable(table, shapesOf(table)), std::vector<std::string>{});
  EXPECT_FALSE(table.at("Atlantis").providers);
}

TEST(AtlantisUpgradePath, StartLevels) {
  // beam, missiles, shield, hull, impulse, ftl, sensors
  expectStarts(buildPaths({"Atlantis"}), {{"Atlantis", {5, 4, 5, 3, 5, 4, 4}}});
  // The tube layout and the capacity that the starting missile level names.
  EXPECT_EQ(atlantis().tube.start, 2);
  EXPECT_EQ(atlantis().ordnance.start, 4);
  EXPECT_EQ(atlantis().missiles.level(4)->tube, 2);
  EXPECT_EQ(atlantis().missiles.level(4)->ord, 4);
}

TEST(AtlantisUpgradePath, BeamLevelsClimbByTheirOffers) {
  expectSteps(atlantis().beam, BeamLevel{{{0, 60, -20, 1000, 6, 6}, {1, 60, 20, 1000, 6, 6}}},
              {{allMounts(&BeamMount::rng, 1250), "increase range by 25%"},
               {allMounts(&BeamMount::arc, 80), "increase arc by 1/3"},
               {allMounts(&BeamMount::dmg, 8), "increase damage by 1/3"},
               {[](BeamLevel& l) {
                  l.mounts.insert(l.mounts.end(), {{2, 80, -40, 1250, 6, 8}, {3, 80, 40, 1250, 6, 8}});
                },
                "add beams"},
               {allMounts(&BeamMount::arc, 100), "increase arc by 25%"},
               {allMounts(&BeamMount::rng, 1500), "increase range by 20%"},
               {allMounts(&BeamMount::cyc, 5), "decrease cycle time by 1/6"}},
              mountValues);
  EXPECT_EQ(atlantis().beam.level(9), nullptr);
}

TEST(AtlantisUpgradePath, ImpulseLevelsClimbByTheirOffers) {
  using L = ImpulseLevel;
  expectSteps(atlantis().impulse, L{70, 70, 20, 20, 10, 0, 0},
              {{[](L& l) { l.max_front = 80; }, "increase max forward impulse speed by ~14%"},
               {[](L& l) { l.boost = 200; }, "add combat maneuver forward boost"},
               {[](L& l) { l.max_back = 80; }, "increase max reverse impulse speed by ~14%"},
               {[](L& l) { l.strafe = 125; }, "add combat maneuver strafe"},
               {[](L& l) { l.turn = 12; }, "increase maneuverability by 20%"},
               {[](L& l) { l.max_front = 90; }, "increase max forward impulse speed by 12.5%"},
               {[](L& l) { l.boost = 300; }, "increase combat maneuver forward boost by 50%"},
               {[](L& l) { l.accel_front = 25; }, "increase impulse forward acceleration by 25%"},
               {[](L& l) { l.strafe = 200; }, "increase combat maneuver strafe by 60%"},
               {[](L& l) { l.turn = 15; }, "increase maneuverability by 25%"},
               {[](L& l) { l.boost = 400; }, "increase combat maneuver forward boost by 1/3"},
               {[](L& l) { l.max_front = 100; }, "increase max forward impulse speed by ~11%"},
               {[](L& l) { l.strafe = 250; }, "increase combat maneuver strafe by 25%"},
               {[](L& l) { l.max_back = 90; }, "increase max reverse impulse speed by 12.5%"},
               {[](L& l) { l.accel_front = 30; }, "increase impulse forward acceleration by 20%"},
               {[](L& l) { l.strafe = 300; }, "increase combat maneuver strafe by 20%"},
               {[](L& l) { l.turn = 20; }, "increase maneuverability by 1/3"}},
              [](const L& l) {
                return std::tuple(l.max_front, l.max_back, l.accel_front, l.accel_back, l.turn, l.boost, l.strafe);
              });
}

TEST(AtlantisUpgradePath, FtlLevelsClimbByTheirOffers) {
  using L = FtlLevel;
  const auto jump = [](int range) {
    return [=](L& l) {
      l.jump_long = range;
      l.jump_short = range / 10;
    };
  };
  expectSteps(atlantis().ftl, L{0, 0, 0},
              {{jump(20000), "add 20u jump drive"},
               {jump(25000), "increase jump range by 25%"},
               {jump(30000), "increase jump range by 20%"},
               {jump(40000), "increase jump range by 1/3"},
               {jump(50000), "increase jump range by 25%"},
               {jump(55000), "increase jump range by 10%"},
               {[](L& l) { l.warp = 400; }, "add warp drive"},
               {[](L& l) { l.warp = 500; }, "increase warp speed by 25%"},
               {jump(60000), "increase jump range by ~9%"},
               {[](L& l) { l.warp = 600; }, "increase warp speed by 20%"}},
              [](const L& l) { return std::tuple(l.jump_long, l.jump_short, l.warp); });
}

TEST(AtlantisUpgradePath, SensorLevelsClimbByTheirOffers) {
  using L = SensorsLevel;
  expectSteps(atlantis().sensors, L{4000, 15000, 0},
              {{[](L& l) { l.long_range = 20000; }, "increase long range sensors by 1/3"},
               {[](L& l) { l.prox_scan = 2; }, "add 2 unit automated proximity scanner"},
               {[](L& l) { l.long_range = 22000; }, "increase long range sensors by 10%"},
               {[](L& l) { l.short_range = 4500; }, "increase short range sensors by 12.5%"},
               {[](L& l) { l.long_range = 25000; }, "increase long range sensors by ~14%"},
               {[](L& l) { l.long_range = 30000; }, "increase long range sensors by 20%"},
               {[](L& l) { l.short_range = 5000; }, "increase short range sensors by ~11%"},
               {[](L& l) { l.long_range = 35000; }, "increase long range sensors by ~17%"},
               {[](L& l) { l.long_range = 40000; }, "increase long range sensors by ~14%"},
               {[](L& l) { l.prox_scan = 3; }, "increase automated proximity scanner by 50%"}},
              [](const L& l) { return std::tuple(l.short_range, l.long_range, l.prox_scan); });
}

TEST(AtlantisUpgradePath, DowngradesNameTheReverseStep) {
  struct Case {
    UpgradeSystem system;
    int level;
    std::string_view downgrade;
  };
  const std::vector<Case> cases = {
      {UpgradeSystem::beam, 1, "reduced range by 20%"},
      {UpgradeSystem::beam, 4, "removed beams"},
      {UpgradeSystem::beam, 7, "increased cycle time by 20%"},
      {UpgradeSystem::shield, 3, "removed rear shield arc"},
      {UpgradeSystem::impulse, 2, "removed combat maneuver"},
      {UpgradeSystem::missiles, 10, "reduced mine load speed, removed front tube"},
      {UpgradeSystem::ftl, 1, "removed jump drive"},
  };
  for (const Case& c : cases) {
    forEachSystem(atlantis(), [&](UpgradeSystem system, const auto& list) {
      if (system == c.system) {
        EXPECT_EQ(list.level(c.level)->downgrade, std::string(c.downgrade)) << systemKey(system);
      }
    });
  }
}

TEST(AtlantisUpgradePath, RearShieldReplacesTheSingleSegment) {
  EXPECT_EQ(atlantis().shield.level(3)->segments, std::vector<double>{150});
  EXPECT_EQ(atlantis().shield.level(4)->segments, (std::vector<double>{80, 80}));
}

TEST(AtlantisUpgradePath, TopMissileLevelsReshapeTheTubes) {
  const TemplateUpgradePath& a = atlantis();
  const TubeLayout& larger = *a.tube.level(a.missiles.level(10)->tube);
  for (const int j : {2, 3}) {
    EXPECT_EQ(larger.tubes[static_cast<std::size_t>(j)].siz, 'L');
    EXPECT_EQ(larger.tubes[static_cast<std::size_t>(j)].types, kHom | kHvl);
  }
  const TubeLayout& top = *a.tube.level(a.missiles.level(11)->tube);
  ASSERT_EQ(top.tubes.size(), 6U);
  EXPECT_EQ(top.tubes.front().dir, 0);
  EXPECT_EQ(top.tubes.back().types, kMin);
  EXPECT_EQ(top.tubes[1].dir, -90);
  const OrdnanceCapacity& most = *a.ordnance.level(a.missiles.level(11)->ord);
  EXPECT_EQ(std::tuple(most.hom, most.nuk, most.emp, most.min, most.hvl), std::tuple(12, 4, 6, 8, 20));
}

}  // namespace
}  // namespace tarnholm::upgrades
