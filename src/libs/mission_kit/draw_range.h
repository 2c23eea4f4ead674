#pragma once

namespace tarnholm {

class Environment;

/// Which generator a draw takes its number from, and its kind: a real of the host's `random`, a
/// whole number of the host's `irandom`, or a whole number of the script generator.
enum class DrawKind { real, whole, script_whole };

/// One draw of a kind between two bounds, both included.
struct DrawRange {
  DrawKind kind = DrawKind::real;
  double low = 0;
  double high = 0;
};

/// One number drawn as `range` says; whole bounds are cut to whole numbers.
double drawIn(Environment& env, const DrawRange& range);

}  // namespace tarnholm
