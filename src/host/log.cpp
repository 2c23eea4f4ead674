#include "host/log.h"

#include <algorithm>

namespace tarnholm {

void Log::write(std::string line) {
  if (echo_) echo_(line);
  lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace tarnholm
