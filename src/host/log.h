#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholm {

/// The host's log: every line that `print` and the host's diagnostics write, kept for tests and
/// the runner, and passed on to an optional echo.
class Log {
 public:
  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  /// True when some line equals `line` exactly.
  bool contains(std::string_view line) const;
  void clear() { lines_.clear(); }
  void setEcho(std::function<void(std::string_view)> echo) { echo_ = std::move(echo); }

 private:
  std::vector<std::string> lines_;
  std::function<void(std::string_view)> echo_;
};

}  // namespace tarnholm
