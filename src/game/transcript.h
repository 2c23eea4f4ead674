#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/entity_handle.h"

namespace tarnholm {

class Host;

/// What crews and the GM would see, one line per event with the game time ("[  12.3] ..."):
/// log lines, global messages, banners, ship's log entries, GM messages, the GM buttons when they
/// change, and the victory.
class Transcript {
 public:
  explicit Transcript(Host& host) : host_(host) {}

  /// Appends what the host recorded since the previous call, stamped with the time now, in that
  /// order of kinds. Lines of a text after its first are indented by the width of the stamp.
  void flush(std::string& out);

 private:
  Host& host_;
  std::size_t log_lines_ = 0;
  std::size_t messages_ = 0;
  std::size_t gm_messages_ = 0;
  std::string banner_;
  std::vector<std::string> gm_buttons_;
  std::unordered_map<EntityHandle, std::size_t> ship_log_entries_;  // entries written, per ship
  bool victory_written_ = false;
};

/// "[  12.3] ": the time stamp that starts each line.
std::string timeStamp(double seconds);

}  // namespace tarnholm
