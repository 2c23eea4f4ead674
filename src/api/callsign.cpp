#include <cassert>
#include <climits>
#include <cstdint>

#include "api/environment.h"

namespace tarnholm {
namespace {

constexpr int kLetters = 26;

/// How many prefixes of `length` capital letters there are; none of length 0.
std::uint64_t prefixCount(int length) {
  if (length == 0) return 0;
  std::uint64_t count = 1;
  for (int k = 0; k < length; ++k) count *= kLetters;
  return count;
}

/// The prefix at `rank` (from 0) among all prefixes of `length` letters in alphabetical order.
std::string prefixAt(std::uint64_t rank, int length) {
  std::string prefix(static_cast<std::size_t>(length), 'A');
  for (auto letter = prefix.rbegin(); letter != prefix.rend(); ++letter) {
    *letter = static_cast<char>('A' + static_cast<int>(rank % kLetters));
    rank /= kLetters;
  }
  return prefix;
}

/// Draws a prefix uniformly from the pool and removes it, refilling the pool with prefixes one
/// letter longer once it is empty. The pool is all prefixes of the current length in alphabetical
/// order minus the drawn ones, so a draw at position p takes the p-th prefix not yet drawn.
std::string drawPrefix(Environment::CallSignState& state, Rng& rng) {
  std::vector<std::uint64_t>& drawn = state.drawn_prefixes;
  if (drawn.size() == prefixCount(state.prefix_length)) {
    ++state.prefix_length;
    drawn.clear();
  }
  const std::uint64_t remaining = prefixCount(state.prefix_length) - drawn.size();
  // Six letters already give 308 915 776 prefixes: no game gets to a seventh.
  assert(remaining <= static_cast<std::uint64_t>(INT_MAX));
  std::uint64_t rank = static_cast<std::uint64_t>(rng.irandom(1, static_cast<int>(remaining)) - 1);
  auto next = drawn.begin();
  for (; next != drawn.end() && *next <= rank; ++next) ++rank;
  drawn.insert(next, rank);
  return prefixAt(rank, state.prefix_length);
}

}  // namespace

std::string Environment::generateRandomCallSign(std::optional<std::string_view> prefix) {
  std::string drawn;
  if (!prefix) {
    drawn = drawPrefix(random_callsign, host_.scriptRng());
    prefix = drawn;
  }
  random_callsign.index += irandom(1, 3);
  if (random_callsign.index > 999) random_callsign.index -= 999;
  return format("%s%i", *prefix, random_callsign.index);
}

}  // namespace tarnholm
