#pragma once

#include <stdexcept>
#include <string>

namespace tarnholm {

/// Command-line input that cannot be run; the text says what would be accepted. The runner exits
/// with 2 for it.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tarnholm
