// The riddle that hides the second device's pause code: four words stand for four different
// digits, the clues fix three of them and narrow the fourth.
#include <algorithm>
#include <array>

#include "host/format.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

std::vector<std::string> ZezezoviraRud::riddleClues(const std::array<Term4, 4>& terms) {
  const auto& [w, x, y, z] = terms;
  std::vector<std::string> clues;
  clues.push_back(format(_("ship-comms", "%s and %s make %s."), w.word, w.word, 2 * w.digit));
  clues.push_back(w.digit > x.digit ? format(_("ship-comms", "%s is %s and %s."), w.word, x.word, w.digit - x.digit)
                                    : format(_("ship-comms", "%s is %s and %s"), x.word, w.word, x.digit - w.digit));
  // The largest of w, x and y against the sum of the other two.
  const Term4* large = &y;
  const Term4* p = &w;
  const Term4* q = &x;
  if (w.digit > x.digit && w.digit > y.digit) {
    large = &w;
    p = &y;
    q = &x;
  } else if (x.digit > w.digit && x.digit > y.digit) {
    large = &x;
    p = &y;
    q = &w;
  }
  const int sum = p->digit + q->digit;
  if (sum > large->digit) {
    clues.push_back(format(_("ship-comms", "%s and %s is the same as %s and %s."), p->word, q->word,
                           sum - large->digit, large->word));
  } else if (sum < large->digit) {
    clues.push_back(format(_("ship-comms", "%s and %s is the same as %s minus %s."), p->word, q->word, large->word,
                           large->digit - sum));
  } else {
    clues.push_back(format(_("ship-comms", "%s and %s is the same as %s."), p->word, q->word, large->word));
  }
  std::array<const Term4*, 3> order{&w, &x, &y};
  std::ranges::sort(order, {}, [](const Term4* t) { return t->digit; });
  const auto& [a, b, c] = order;
  if (z.digit > c->digit) {
    const bool ascending = w.digit < x.digit && x.digit < y.digit;
    clues.push_back(format(ascending ? _("ship-comms", "%s is more than %s") : _("ship-comms", "%s is more than %s."),
                           z.word, c->word));
  } else if (z.digit > b->digit) {
    clues.push_back(format(_("ship-comms", "%s is more than %s and less than %s."), z.word, b->word, c->word));
  } else if (z.digit > a->digit) {
    clues.push_back(format(_("ship-comms", "%s is more than %s and less than %s."), z.word, a->word, b->word));
  } else {
    clues.push_back(format(_("ship-comms", "%s is less than %s."), z.word, a->word));
  }
  return clues;
}

const std::string& ZezezoviraRud::makeRiddle() {
  if (riddle_text) return *riddle_text;
  std::vector<std::string> weapons;
  for (const std::string_view word : {"Skull", "Plague", "Death", "Sword", "Dagger", "Blade"}) {
    weapons.push_back(_("ship-comms", word));
  }
  std::vector<std::string> jokes;
  for (const std::string_view word : {"Joke", "Punchline", "Laugh", "Smile"}) jokes.push_back(_("ship-comms", word));
  std::array<Term4, 4> terms;
  terms[0].word = *tableRemoveRandom(*this, weapons);
  terms[1].word = *tableRemoveRandom(*this, jokes);
  terms[2].word = *tableRemoveRandom(*this, weapons);
  terms[3].word = *tableRemoveRandom(*this, jokes);
  std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (Term4& term : terms) term.digit = *tableRemoveRandom(*this, digits);
  print("---------- Spoiler alert, riddle solution info here ----------");
  print(format("%s:%s %s:%s %s:%s %s:%s", terms[0].word, terms[0].digit, terms[1].word, terms[1].digit,
               terms[2].word, terms[2].digit, terms[3].word, terms[3].digit));
  print("---------- End of riddle spoiler ----------");
  std::vector<Term4> pairs(terms.begin(), terms.end());
  const Term4 first = *tableRemoveRandom(*this, pairs);
  std::string key = format(_("ship-comms", "Key: %s"), first.word);
  std::string code = std::to_string(first.digit);
  while (!pairs.empty()) {
    const Term4 next = *tableRemoveRandom(*this, pairs);
    key = format(_("ship-comms", "%s, %s"), key, next.word);
    code += std::to_string(next.digit);
  }
  std::vector<std::string> clues = riddleClues(terms);
  std::string text = format(_("ship-comms", "%s.\n%s"), key, *tableRemoveRandom(*this, clues));
  while (!clues.empty()) text = format(_("ship-comms", "%s\n%s"), text, *tableRemoveRandom(*this, clues));
  solution_value_string = code;
  riddle_terms = terms;
  return riddle_text.emplace(text);
}

}  // namespace tarnholm
