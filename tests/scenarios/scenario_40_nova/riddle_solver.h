#pragma once

// A solver that knows only the riddle's clue forms: it tries every assignment of digits to the
// words and keeps those whose clues read as the riddle's.
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm::testing_nova {

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// Every assignment of different digits to the riddle's words (w, x, y, z) whose clues read as
/// `clues`.
inline std::vector<std::array<int, 4>> candidates(ZezezoviraRud& m, const std::multiset<std::string>& clues) {
  std::vector<std::array<int, 4>> found;
  for (int w = 1; w <= 9; ++w) {
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) {
        for (int z = 1; z <= 9; ++z) {
          if (std::set<int>{w, x, y, z}.size() != 4) continue;
          std::array<ZezezoviraRud::Term4, 4> terms = m.riddle_terms;
          terms[0].digit = w;
          terms[1].digit = x;
          terms[2].digit = y;
          terms[3].digit = z;
          const std::vector<std::string> made = m.riddleClues(terms);
          if (std::multiset<std::string>(made.begin(), made.end()) == clues) found.push_back({w, x, y, z});
        }
      }
    }
  }
  return found;
}

/// The words of the key line ("Key: A, B, C, D."), in the order of the code's digits.
inline std::vector<std::string> keyOrder(const std::string& key_line) {
  std::istringstream key(key_line.substr(5, key_line.size() - 6));
  std::vector<std::string> order;
  for (std::string word; std::getline(key, word, ',');) order.push_back(word.starts_with(' ') ? word.substr(1) : word);
  return order;
}

/// The code that one assignment of digits gives, in the key line's order.
inline std::string codeOf(const ZezezoviraRud& m, const std::vector<std::string>& order, const std::array<int, 4>& digits) {
  std::string code;
  for (const std::string& word : order) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (m.riddle_terms[i].word == word) code += std::to_string(digits[i]);
    }
  }
  return code;
}

/// Every code that the riddle text allows; none for a text that is no riddle.
inline std::vector<std::string> codesOf(ZezezoviraRud& m, const std::string& riddle) {
  const std::vector<std::string> lines = linesOf(riddle);
  if (lines.size() != 5 || !lines[0].starts_with("Key: ")) return {};
  const std::vector<std::string> order = keyOrder(lines[0]);
  std::vector<std::string> codes;
  for (const auto& digits : candidates(m, {lines.begin() + 1, lines.end()})) codes.push_back(codeOf(m, order, digits));
  return codes;
}

}  // namespace tarnholm::testing_nova
