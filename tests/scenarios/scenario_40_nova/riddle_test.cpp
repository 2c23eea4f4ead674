// The riddle of the pause code: a solver that knows only the clue forms finds the code from the text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scenarios/scenario_40_nova/nova_game.h"
#include "scenarios/scenario_40_nova/riddle_solver.h"

namespace tarnholm::testing_nova {
namespace {

TEST(NovaRiddle, ASolverFindsThePauseCodeAndTheAnswerStaysInTheHostLog) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    Game game(seed);
    ZezezoviraRud& m = game.scenario();
    EXPECT_FALSE(m.solution_value_string.has_value());
    const std::string text = m.makeRiddle();
    EXPECT_EQ(&m.makeRiddle(), &m.makeRiddle());
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 5u) << text;
    ASSERT_TRUE(lines[0].starts_with("Key: ") && lines[0].ends_with(".")) << text;
    const std::multiset<std::string> clues(lines.begin() + 1, lines.end());
    const auto found = candidates(m, clues);
    ASSERT_FALSE(found.empty()) << text;
    // The key line names the words in the order of the code's digits.
    const std::vector<std::string> order = keyOrder(lines[0]);
    ASSERT_EQ(order.size(), 4u);
    bool solved = false;
    for (const auto& digits : found) {
      EXPECT_EQ(digits[0], found.front()[0]);
      EXPECT_EQ(digits[1], found.front()[1]);
      EXPECT_EQ(digits[2], found.front()[2]);
      solved = solved || codeOf(m, order, digits) == *m.solution_value_string;
    }
    EXPECT_TRUE(solved) << text;
    EXPECT_TRUE(game.session.logged("---------- Spoiler alert, riddle solution info here ----------"));
    EXPECT_EQ(text.find(*m.solution_value_string), std::string::npos);
  }
}

TEST(NovaRiddle, HoldsFourCluesForEveryOrderOfTheDigits) {
  Game game;
  ZezezoviraRud& m = game.scenario();
  m.makeRiddle();
  for (const auto& [w, x, y, z] : std::vector<std::array<int, 4>>{
           {1, 2, 3, 9}, {1, 2, 3, 4}, {3, 2, 1, 9}, {2, 5, 3, 4}, {5, 3, 8, 1}, {4, 6, 2, 9}, {9, 1, 5, 3}, {2, 7, 5, 6}}) {
    std::array<ZezezoviraRud::Term4, 4> terms = m.riddle_terms;
    terms[0].digit = w;
    terms[1].digit = x;
    terms[2].digit = y;
    terms[3].digit = z;
    EXPECT_EQ(m.riddleClues(terms).size(), 4u);
  }
  std::array<ZezezoviraRud::Term4, 4> ascending = m.riddle_terms;
  ascending[0].digit = 1;
  ascending[1].digit = 2;
  ascending[2].digit = 3;
  ascending[3].digit = 9;
  EXPECT_EQ(m.riddleClues(ascending)[3], ascending[3].word + " is more than " + ascending[2].word);
}

}  // namespace
}  // namespace tarnholm::testing_nova
