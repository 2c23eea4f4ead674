#include "libs/faction_call_signs/faction_call_signs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "api/environment.h"
#include "host/host.h"
#include "support/test_host.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

class FactionCallSignsTest : public ::testing::Test {
 protected:
  bool isStandardName(std::string_view faction, const std::string& name) {
    for (const FactionNamePool& pool : factionNamePools()) {
      if (pool.faction == faction) return std::find(pool.names.begin(), pool.names.end(), name) != pool.names.end();
    }
    return false;
  }

  TestHost host{{.seed = 3}, {.stock_data = false}};
  Environment env{host};
  MissionState mission;
  FactionCallSigns call_signs{env, mission};
};

struct Case {
  const char* name;
  std::function<void(MissionState&)> setup;
  std::function<std::string(FactionCallSigns&)> call;
  const char* pattern;
};

const Case kCases[] = {
    {"a fresh scenario gives one letter and 1 to 3", [](MissionState&) {},
     [](FactionCallSigns& c) { return c.generateCallSign(); }, "[A-Z][1-3]"},
    {"a prefix stands unchanged", [](MissionState&) {}, [](FactionCallSigns& c) { return c.generateCallSign("AB"); },
     "AB[1-3]"},
    {"998 steps to 999 or wraps to exactly 1", [](MissionState& m) { m.suffix_index = 998; },
     [](FactionCallSigns& c) { return c.generateCallSign("Q"); }, "Q(999|1)"},
    {"a number set by a caller rises from there", [](MissionState& m) { m.suffix_index = 50; },
     [](FactionCallSigns& c) { return c.generateCallSign("Q"); }, "Q5[1-3]"},
    {"a faction and a prefix give a name, a blank and the prefix", [](MissionState&) {},
     [](FactionCallSigns& c) { return c.generateCallSign("AB", "Radadir"); }, "[A-Z][a-z]+ AB[1-3]"},
    {"a faction in other letter case has no pool", [](MissionState&) {},
     [](FactionCallSigns& c) { return c.generateCallSign(std::nullopt, "radadir"); }, "[A-Z][1-3]"},
    {"a prefix length of 2 set first gives three letters", [](MissionState& m) { m.prefix_length = 2; },
     [](FactionCallSigns& c) { return c.generateCallSign(); }, "[A-Z]{3}[1-3]"},
    {"a prefix length of 3 set first gives one letter", [](MissionState& m) { m.prefix_length = 3; },
     [](FactionCallSigns& c) { return c.generateCallSign(); }, "[A-Z][1-3]"},
    {"a length of 0 or less gives no letters", [](MissionState&) {},
     [](FactionCallSigns& c) { return c.generateCallSignPrefix(-2) + c.generateCallSignPrefix(0); }, ""},
};

TEST_F(FactionCallSignsTest, FormsOfCallSigns) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MissionState fresh;
    FactionCallSigns signs{env, fresh};
    c.setup(fresh);
    const std::string call_sign = c.call(signs);
    EXPECT_TRUE(std::regex_match(call_sign, std::regex(c.pattern))) << call_sign;
  }
}

TEST_F(FactionCallSignsTest, NumbersRiseAcrossFormsAndWrapAfter999) {
  std::vector<int> numbers;
  for (int i = 0; i < 600; ++i) {
    call_signs.generateCallSign(i % 2 == 0 ? std::optional<std::string_view>("AB") : std::nullopt, "Ghosts");
    numbers.push_back(mission.suffix_index);
  }
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    const int step = numbers[i] - numbers[i - 1];
    const bool wrapped = numbers[i] == 1 && numbers[i - 1] > 996;
    EXPECT_TRUE((step >= 1 && step <= 3) || wrapped) << numbers[i - 1] << " then " << numbers[i];
  }
  EXPECT_NE(std::find(numbers.begin() + 1, numbers.end(), 1), numbers.end());
}

TEST_F(FactionCallSignsTest, TheNumberReaches999AndWrapsOnlyPastIt) {
  struct Wrap {
    int last;
    int step;
    const char* call_sign;
  };
  const Wrap cases[] = {{996, 3, "Q999"}, {997, 2, "Q999"}, {998, 1, "Q999"}, {997, 3, "Q1"},
                        {998, 2, "Q1"},   {999, 1, "Q1"},   {996, 2, "Q998"}};
  for (const Wrap& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << " + " << c.step);
    mission.suffix_index = c.last;
    host.scriptRng().queueTestDraw(1, 3, c.step);
    EXPECT_EQ(call_signs.generateCallSign("Q"), c.call_sign);
  }
}

TEST_F(FactionCallSignsTest, TheFactionAndPrefixFormUsesUpAName) {
  const std::string call_sign = call_signs.generateCallSign("AB", "Radadir");
  const std::string name = call_sign.substr(0, call_sign.find(' '));
  EXPECT_TRUE(isStandardName("Radadir", name)) << call_sign;
  EXPECT_EQ(mission.call_sign_pools().radadir_names.size(), 101U);
}

TEST_F(FactionCallSignsTest, The103rdRadadirNameRefillsThePool) {
  std::set<std::string> names;
  for (int i = 0; i < 102; ++i) names.insert(call_signs.getFactionPrefix("Radadir"));
  EXPECT_EQ(names.size(), 102U);
  EXPECT_TRUE(mission.call_sign_pools().radadir_names.empty());
  EXPECT_TRUE(isStandardName("Radadir", call_signs.getFactionPrefix("Radadir")));
  EXPECT_EQ(mission.call_sign_pools().radadir_names.size(), 101U);
}

TEST_F(FactionCallSignsTest, APresetPoolIsDrawnFirst) {
  mission.call_sign_pools().radadir_names = {"Uno", "Dos", "Tres"};
  std::set<std::string> first;
  for (int i = 0; i < 3; ++i) first.insert(call_signs.getFactionPrefix("Radadir"));
  EXPECT_EQ(first, (std::set<std::string>{"Uno", "Dos", "Tres"}));
  EXPECT_TRUE(isStandardName("Radadir", call_signs.getFactionPrefix("Radadir")));
}

TEST_F(FactionCallSignsTest, LettersComeOnceEachBeforeAnyComesAgain) {
  std::set<std::string> cycle;
  for (int i = 0; i < 26; ++i) cycle.insert(call_signs.generateCallSignPrefix(1));
  EXPECT_EQ(cycle.size(), 26U);
  EXPECT_EQ(mission.call_sign_pools().call_sign_prefix_pool->size(), 0U);
  call_signs.generateCallSignPrefix(1);
  EXPECT_EQ(mission.call_sign_pools().call_sign_prefix_pool->size(), 25U);

  MissionState fresh;
  FactionCallSigns signs{env, fresh};
  const std::string long_prefix = signs.generateCallSignPrefix(30);
  ASSERT_EQ(long_prefix.size(), 30U);
  EXPECT_EQ(std::set<char>(long_prefix.begin(), long_prefix.begin() + 26).size(), 26U);
}

TEST_F(FactionCallSignsTest, ALengthSetAfterThePoolExistsIsUsedAsItIs) {
  call_signs.generateCallSignPrefix();
  EXPECT_EQ(mission.prefix_length, 1);
  mission.prefix_length = 0;
  EXPECT_EQ(call_signs.generateCallSignPrefix(), "");
  EXPECT_TRUE(std::regex_match(call_signs.generateCallSign(), std::regex("[0-9]+")));
}

TEST(FactionNamePools, SizesAsSpecifiedAndNoNameInTwoPools) {
  const std::map<std::string_view, std::size_t> sizes{
      {"Radadir", 102},  {"Dizede", 101}, {"Ghosts", 106}, {"Independent", 81}, {"Diver Uvud", 101},
      {"Devudored", 79}, {"USN", 31},     {"TSN", 30},     {"CUF", 27},         {"Vedodoza", 77}};
  std::map<std::string_view, std::string_view> owner;
  for (const FactionNamePool& pool : factionNamePools()) {
    EXPECT_EQ(pool.names.size(), sizes.at(pool.faction)) << pool.faction;
    for (const std::string_view name : pool.names) {
      const auto [it, added] = owner.emplace(name, pool.faction);
      EXPECT_TRUE(added) << name << " in " << pool.faction << " and " << it->second;
    }
  }
  EXPECT_EQ(factionNamePools().size(), sizes.size());
}

TEST(FactionNamePools, HoldTheirExamples) {
  const std::map<std::string_view, std::vector<std::string_view>> examples{
      {"Radadir", {"Bortok", "Gronkud", "Trablok"}},
      {"Dizede", {"Bakeltevex", "Lavorbonox", "Zapondehex"}},
      {"Ghosts", {"Nibble", "Register", "Octal"}},
      {"Independent", {"Jotrak", "Hakortodox", "Fetch", "Kitpak"}},
      {"Diver Uvud", {"Fortitude", "Trailblazer", "Take Flight"}},
      {"Devudored", {"Corlune", "Quilarre", "Wodarla"}},
      {"USN", {"Rusty Belle", "Sodden Corsair", "Wayfaring Wind"}},
      {"TSN", {"Hawk", "Guardian", "Raven"}},
      {"CUF", {"Frozen Flare", "Plush Puzzle", "Conundrum"}},
      {"Vedodoza", {"Chitlat", "Kiptot", "Pakchok"}}};
  for (const FactionNamePool& pool : factionNamePools()) {
    for (const std::string_view name : examples.at(pool.faction)) {
      EXPECT_NE(std::find(pool.names.begin(), pool.names.end(), name), pool.names.end()) << name;
    }
  }
}

}  // namespace
}  // namespace tarnholm
