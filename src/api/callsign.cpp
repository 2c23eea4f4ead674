#include <cassert>
#include <climits>
#include <cstdint>

#include "api/environment.h"
#include "host/host.h"

namespace tarnholm {
namespace {

constexpr int kLetters = DrawnPrefixes::kLetters;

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
  DrawnPrefixes& drawn = state.drawn_prefixes;
  if (drawn.size() == prefixCount(state.prefix_length)) drawn.reset(++state.prefix_length);
  const std::uint64_t remaining = drawn.capacity() - drawn.size();
  // Six letters already give 308 915 776 prefixes: no game gets to a seventh.
  assert(remaining <= static_cast<std::uint64_t>(INT_MAX));
  const auto position = static_cast<std::uint64_t>(rng.irandom(1, static_cast<int>(remaining)));
  return prefixAt(drawn.take(position - 1), state.prefix_length);
}

}  // namespace

std::uint64_t DrawnPrefixes::capacity() const { return prefixCount(length_); }

void DrawnPrefixes::reset(int length) {
  length_ = length;
  count_ = 0;
  drawn_.clear();
  std::size_t nodes = 1;
  for (int d = 1; d < length; ++d) {
    nodes *= kLetters;
    drawn_.emplace_back(nodes, 0U);
  }
  taken_.assign(static_cast<std::size_t>(prefixCount(length)), false);
}

std::uint64_t DrawnPrefixes::take(std::uint64_t rank) {
  assert(rank < capacity() - count_);
  std::uint64_t node = 0;  // the prefix chosen so far, as a rank among those of its length
  std::uint64_t under_child = capacity();
  for (int d = 1; d <= length_; ++d) {
    under_child /= kLetters;
    for (std::uint64_t child = node * kLetters;; ++child) {
      const auto at = static_cast<std::size_t>(child);
      const std::uint64_t used = d == length_ ? (taken_[at] ? 1U : 0U) : drawn_[static_cast<std::size_t>(d - 1)][at];
      const std::uint64_t free = under_child - used;
      if (rank < free) {
        node = child;
        break;
      }
      rank -= free;
    }
    if (d == length_) {
      taken_[static_cast<std::size_t>(node)] = true;
    } else {
      ++drawn_[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(node)];
    }
  }
  ++count_;
  return node;
}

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
