#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnholm {

/// The call-sign prefixes of one length (capital letters) drawn so far, counted per shorter
/// prefix: a tree with 26 branches per letter, so that the prefix at a given place among those
/// not yet drawn is found, and taken, in a few steps per letter, however many were drawn before.
class DrawnPrefixes {
 public:
  static constexpr int kLetters = 26;

  /// How many have been drawn.
  std::size_t size() const { return count_; }
  /// How many prefixes of the length there are.
  std::uint64_t capacity() const;
  /// Starts afresh with prefixes of `length` letters, none drawn.
  void reset(int length);
  /// Takes the prefix at `rank` (from 0) among those not yet drawn, in alphabetical order, and
  /// returns its rank among all prefixes of the length.
  std::uint64_t take(std::uint64_t rank);

  friend bool operator==(const DrawnPrefixes&, const DrawnPrefixes&) = default;

 private:
  int length_ = 0;
  std::size_t count_ = 0;
  /// drawn_[d - 1][p]: prefixes drawn that begin with the prefix of rank p among those of d
  /// letters, for d from 1 to one short of the length.
  std::vector<std::vector<std::uint32_t>> drawn_;
  /// By rank: whether the prefix was drawn.
  std::vector<bool> taken_;
};

}  // namespace tarnholm
