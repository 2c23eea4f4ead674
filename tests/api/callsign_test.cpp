#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "api/environment.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

struct CallSign {
  std::string prefix;
  int number = 0;
};

CallSign split(const std::string& call_sign) {
  std::size_t letters = 0;
  while (letters < call_sign.size() && std::isupper(static_cast<unsigned char>(call_sign[letters]))) ++letters;
  const std::string digits = call_sign.substr(letters);
  EXPECT_FALSE(digits.empty()) << call_sign;
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << call_sign;
  return {call_sign.substr(0, letters), digits.empty() ? 0 : std::stoi(digits)};
}

TEST(CallSign, FirstCallIsOneLetterAndTwoToFour) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    TestHost host({.seed = seed});
    Environment env(host);
    const CallSign first = split(env.generateRandomCallSign());
    EXPECT_EQ(first.prefix.size(), 1u);
    EXPECT_GE(first.number, 2);
    EXPECT_LE(first.number, 4);
  }
}

TEST(CallSign, PrefixesOfOneLengthAreAllUsedBeforeTheNext) {
  TestHost host;
  Environment env(host);
  for (std::size_t length : {1u, 2u}) {
    const std::size_t count = length == 1 ? 26 : 26 * 26;
    std::set<std::string> seen;
    for (std::size_t k = 0; k < count; ++k) {
      const std::string prefix = split(env.generateRandomCallSign()).prefix;
      EXPECT_EQ(prefix.size(), length);
      seen.insert(prefix);
    }
    EXPECT_EQ(seen.size(), count);
  }
  EXPECT_EQ(split(env.generateRandomCallSign()).prefix.size(), 3u);
}

// The pool is never spelled out; it must still draw exactly what a spelled-out alphabetical pool
// would, position by position, from the language's generator.
TEST(CallSign, PrefixDrawsMatchAnAlphabeticalPool) {
  TestHost host({.seed = 11});
  Rng twin = host.scriptRng();
  Environment env(host);
  std::vector<std::string> pool;
  int length = 0;
  for (int k = 0; k < 26 + 676 + 200; ++k) {
    if (pool.empty()) {
      ++length;
      pool = {""};
      for (int letter = 0; letter < length; ++letter) {
        std::vector<std::string> longer;
        for (const std::string& entry : pool) {
          for (char c = 'A'; c <= 'Z'; ++c) longer.push_back(entry + c);
        }
        pool = std::move(longer);
      }
    }
    const int position = twin.irandom(1, static_cast<int>(pool.size()));
    const std::string expected = pool[static_cast<std::size_t>(position - 1)];
    pool.erase(pool.begin() + (position - 1));
    ASSERT_EQ(split(env.generateRandomCallSign()).prefix, expected) << "call " << k + 1;
  }
}

TEST(CallSign, NumberWrapsAbove999) {
  std::set<int> outcomes;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    TestHost host({.seed = seed});
    Environment env(host);
    env.random_callsign.index = 998;
    Rng twin = host.rng();
    const int raised = 998 + twin.irandom(1, 3);
    const int expected = raised > 999 ? raised - 999 : raised;
    const int number = split(env.generateRandomCallSign("")).number;
    EXPECT_EQ(number, expected);
    outcomes.insert(number);
  }
  EXPECT_EQ(outcomes, (std::set<int>{1, 2, 999}));
}

TEST(CallSign, NumbersRiseByOneToThreeWithin1To999) {
  TestHost host;
  Environment env(host);
  int previous = env.random_callsign.index;
  for (int k = 0; k < 3000; ++k) {
    // Stations and ships share the counter.
    const auto prefix = k % 2 == 0 ? std::optional<std::string_view>("DS") : std::nullopt;
    const int number = split(env.generateRandomCallSign(prefix)).number;
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 999);
    const int step = (number - previous + 999) % 999;
    ASSERT_GE(step, 1) << previous << " -> " << number;
    ASSERT_LE(step, 3) << previous << " -> " << number;
    previous = number;
  }
}

TEST(CallSign, GivenPrefixIsUsedUnchangedAndLeavesThePool) {
  TestHost host;
  Environment env(host);
  env.generateRandomCallSign();
  const Environment::CallSignState before = env.random_callsign;
  Rng untouched = host.scriptRng();

  for (std::string_view prefix : {"DS", "", "%d", "k-"}) {
    const std::string call_sign = env.generateRandomCallSign(prefix);
    EXPECT_EQ(call_sign, std::string(prefix) + std::to_string(env.random_callsign.index));
  }
  EXPECT_EQ(env.random_callsign.prefix_length, before.prefix_length);
  EXPECT_EQ(env.random_callsign.drawn_prefixes, before.drawn_prefixes);
  const int drawn = host.scriptRng().irandom(1, 1000000);
  EXPECT_EQ(drawn, untouched.irandom(1, 1000000));
}

TEST(CallSign, SeedDecidesTheSequence) {
  auto sequence = [](std::uint64_t seed) {
    TestHost host({.seed = seed});
    Environment env(host);
    std::vector<std::string> call_signs;
    for (int k = 0; k < 40; ++k) call_signs.push_back(env.generateRandomCallSign());
    return call_signs;
  };
  EXPECT_EQ(sequence(7), sequence(7));
  EXPECT_NE(sequence(7), sequence(8));
}

TEST(CallSign, EnvironmentsCountIndependently) {
  TestHost host;
  Environment scenario(host);
  for (int k = 0; k < 30; ++k) scenario.generateRandomCallSign();
  const Environment::CallSignState scenario_state = scenario.random_callsign;

  Environment script(host);
  const CallSign first = split(script.generateRandomCallSign());
  EXPECT_EQ(first.prefix.size(), 1u);
  EXPECT_GE(first.number, 2);
  EXPECT_LE(first.number, 4);
  EXPECT_EQ(script.random_callsign.drawn_prefixes.size(), 1u);

  EXPECT_EQ(scenario.random_callsign.index, scenario_state.index);
  EXPECT_EQ(scenario.random_callsign.prefix_length, 2);
  EXPECT_EQ(scenario.random_callsign.drawn_prefixes, scenario_state.drawn_prefixes);
}

}  // namespace
}  // namespace tarnholm
