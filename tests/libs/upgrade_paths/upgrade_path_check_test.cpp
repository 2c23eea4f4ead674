#include "libs/upgrade_paths/upgrade_path_check.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm::upgrades {
namespace {

constexpr std::array<TemplateShape, 1> kTiny{{{"Tiny", 20, {2, 2, 2, 2, 2, 2, 2}}}};
constexpr std::array<TemplateShape, 1> kBare{{{"Bare", 20, {2, 2, 2, 2, 2, 2, 2}, false}}};

// Two levels per system, sound in every respect; each case below breaks one thing.
TemplateUpgradePath tiny() {
  return {
      .beam = {.levels = {{{{0, 60, 0, 1000, 6, 6}}, {}, "removed beam"},
                          {{{0, 60, 0, 1000, 6, 6}, {1, 60, 180, 1000, 6, 6}}, "add beam"}},
               .start = 1},
      .missiles = {.levels = {{1, 1, {}, "removed tube"}, {2, 2, "add tube"}}},
      .tube = {.levels = {{{}}, {{{0, 0, 'S', 10, kHom}}}}},
      .ordnance = {.levels = {{0, 0, 0, 0, 0}, {4, 0, 0, 0, 0}}},
      .shield = {.levels = {{{50}, {}, "removed rear shield"}, {{50, 50}, "add rear shield"}}},
      .hull = {.levels = {{100, {}, "reduced hull by 1/6"}, {120, "increase hull by 20%"}}},
      .impulse = {.levels = {{60, 60, 10, 10, 10, 0, 0, {}, "removed combat maneuver"},
                             {60, 60, 10, 10, 10, 200, 0, "add combat maneuver"}}},
      .ftl = {.levels = {{0, 0, 0, {}, "removed jump drive"}, {20000, 2000, 0, "add jump drive"}}},
      .sensors = {.levels = {{4000, 15000, 0, {}, "removed scanner"}, {4000, 15000, 1, "add scanner"}}},
      .score = 20,
  };
}

TEST(UpgradePathCheck, SoundFixturePasses) {
  EXPECT_EQ(checkUpgradePathTable({{"Tiny", tiny()}}, kTiny), std::vector<std::string>{});
}

struct BrokenCase {
  std::string_view name;
  std::function<void(TemplateUpgradePath&)> breakIt;
  std::vector<std::string> violations;
};

TEST(UpgradePathCheck, EachBrokenInvariantIsNamed) {
  const std::vector<BrokenCase> cases = {
      {"score", [](auto& t) { t.score = 21; }, {"Tiny: score 21, expected 20"}},
      {"level count",
       [](auto& t) { t.hull.levels.pop_back(); },
       {"Tiny: hull has 1 levels, expected 2", "Tiny: hull level 1, the top, carries a downgrade"}},
      {"start beyond the list", [](auto& t) { t.tube.start = 3; }, {"Tiny: start 3 of tube is not a level"}},
      {"desc on level 1", [](auto& t) { t.shield.levels[0].desc = "x"; }, {"Tiny: shield level 1 carries a desc"}},
      {"desc missing", [](auto& t) { t.ftl.levels[1].desc.reset(); }, {"Tiny: ftl level 2 lacks a desc"}},
      {"downgrade on the top",
       [](auto& t) { t.sensors.levels[1].downgrade = "x"; },
       {"Tiny: sensors level 2, the top, carries a downgrade"}},
      {"downgrade missing",
       [](auto& t) { t.impulse.levels[0].downgrade.reset(); },
       {"Tiny: impulse level 1 lacks a downgrade"}},
      {"missile level 1 not (1, 1)",
       [](auto& t) { t.missiles.levels[0].ord = 2; },
       {"Tiny: missiles level 1 is (1, 2), not (1, 1)"}},
      {"shield level 1 with two segments",
       [](auto& t) { t.shield.levels[0].segments = {50, 50}; },
       {"Tiny: shield level 1 has 2 segments, not 1"}},
      {"impulse level 1 with combat maneuver",
       [](auto& t) { t.impulse.levels[0].strafe = 100; },
       {"Tiny: impulse level 1 has combat maneuver"}},
      {"ftl level 1 with a drive",
       [](auto& t) { t.ftl.levels[0].jump_long = t.ftl.levels[0].jump_short = 1000; },
       {"Tiny: ftl level 1 has a drive"}},
      {"beam mount dropped",
       [](auto& t) { t.beam.levels[1].mounts = {{0, 90, 0, 1000, 6, 6}, {2, 60, 180, 1000, 6, 6}}; },
       {"Tiny: beam level 2 lists idx 2 where 1 belongs"}},
      {"beam mount gone",
       [](auto& t) { t.beam.levels[1].mounts = {{1, 60, 180, 1000, 6, 6}}; },
       {"Tiny: beam level 2 lists idx 1 where 0 belongs", "Tiny: beam level 2 drops mount 0"}},
      {"no beams above level 1",
       [](auto& t) { t.beam.levels[1].mounts.clear(); },
       {"Tiny: beam level 2 has no beams", "Tiny: beam level 2 drops mount 0"}},
      {"three shield segments",
       [](auto& t) { t.shield.levels[1].segments = {50, 50, 50}; },
       {"Tiny: shield level 2 has 3 segments"}},
      {"no drive above level 1", [](auto& t) { t.ftl.levels[1].jump_long = 0; }, {"Tiny: ftl level 2 has no drive"}},
      {"jump drive without short range",
       [](auto& t) { t.ftl.levels[1].jump_short = 0; },
       {"Tiny: ftl level 2 has a jump drive without a short range"}},
      {"missile level names a missing layout",
       [](auto& t) { t.missiles.levels[1].tube = 3; },
       {"Tiny: missiles level 2 names tube layout 3, which does not exist"}},
      {"missile level names a missing capacity",
       [](auto& t) { t.missiles.levels[1].ord = 0; },
       {"Tiny: missiles level 2 names ordnance capacity 0, which does not exist"}},
      {"no tubes above layout 1",
       [](auto& t) { t.tube.levels[1].tubes.clear(); },
       {"Tiny: tube layout 2 has no tubes"}},
      {"tube numbered out of order",
       [](auto& t) { t.tube.levels[1].tubes[0].idx = 1; },
       {"Tiny: tube layout 2 lists idx 1 where 0 belongs"}},
      {"tube without a missile type",
       [](auto& t) { t.tube.levels[1].tubes[0].types = 0; },
       {"Tiny: tube 0 of tube layout 2 allows no missile type"}},
      {"tube of an unknown size",
       [](auto& t) { t.tube.levels[1].tubes[0].siz = 'X'; },
       {"Tiny: tube 0 of tube layout 2 has size 'X'"}},
  };
  for (const BrokenCase& c : cases) {
    TemplateUpgradePath entry = tiny();
    c.breakIt(entry);
    EXPECT_EQ(checkUpgradePathTable({{"Tiny", entry}}, kTiny), c.violations) << c.name;
  }
}

// Losses need a third level: level 1 may lack what level 2 adds.
TEST(UpgradePathCheck, LosingWhatALevelBelowHadIsNamed) {
  TemplateUpgradePath entry = tiny();
  entry.shield.levels.push_back({{60}, "switch to one shield"});
  entry.shield.levels[1].downgrade = "x";
  entry.impulse.levels.push_back({60, 60, 10, 10, 10, 0, 0, "remove combat maneuver"});
  entry.impulse.levels[1].downgrade = "x";
  entry.ftl.levels.push_back({0, 0, 300, "switch to warp"});
  entry.ftl.levels[1].downgrade = "x";
  const std::array<TemplateShape, 1> three{{{"Tiny", 20, {2, 2, 3, 2, 3, 3, 2}}}};
  EXPECT_EQ(checkUpgradePathTable({{"Tiny", entry}}, three),
            (std::vector<std::string>{"Tiny: shield level 3 drops a segment",
                                      "Tiny: impulse level 3 loses combat maneuver",
                                      "Tiny: ftl level 3 loses the jump drive"}));
}

TEST(UpgradePathCheck, TemplateWithoutDowngradesCarriesNone) {
  TemplateUpgradePath entry = tiny();
  forEachSystem(entry, [](UpgradeSystem system, auto& list) {
    if (system != UpgradeSystem::sensors) list.levels[0].downgrade.reset();
  });
  EXPECT_EQ(checkUpgradePathTable({{"Bare", entry}}, kBare),
            std::vector<std::string>{"Bare: sensors level 1 carries a downgrade, unlike the rest of its template"});
}

// A warp drive gained stays on every level above, even where a jump drive takes over.
TEST(UpgradePathCheck, LosingTheWarpDriveIsNamed) {
  TemplateUpgradePath entry = tiny();
  entry.ftl.levels = {{0, 0, 0, {}, "removed warp drive"},
                      {0, 0, 300, "add warp drive", "removed jump drive, added warp drive"},
                      {20000, 2000, 0, "swap warp drive for jump drive"}};
  const std::array<TemplateShape, 1> three{{{"Tiny", 20, {2, 2, 2, 2, 2, 3, 2}}}};
  EXPECT_EQ(checkUpgradePathTable({{"Tiny", entry}}, three),
            std::vector<std::string>{"Tiny: ftl level 3 loses the warp drive"});
}

TEST(UpgradePathCheck, UnknownTemplateIsNamed) {
  EXPECT_EQ(checkUpgradePathTable({{"Atlantis II", tiny()}, {"Tiny", tiny()}}, kTiny),
            std::vector<std::string>{"Atlantis II: not a player ship template"});
}

TEST(UpgradePathCheck, TemplateMissingFromTheTableIsNamed) {
  const std::array<TemplateShape, 2> both{kTiny[0], kBare[0]};
  EXPECT_EQ(checkUpgradePathTable({{"Tiny", tiny()}}, both), std::vector<std::string>{"Bare: missing from the table"});
  EXPECT_EQ(checkUpgradePathTable({}, both),
            (std::vector<std::string>{"Tiny: missing from the table", "Bare: missing from the table"}));
}

}  // namespace
}  // namespace tarnholm::upgrades
