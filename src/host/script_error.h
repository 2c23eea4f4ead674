#pragma once

#include <stdexcept>
#include <string>

namespace tarnholm {

/// An error that the system raises by design; `what()` is the exact text scripts see.
/// The host catches it at every entry point, logs it and goes on.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tarnholm
