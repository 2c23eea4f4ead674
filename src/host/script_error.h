#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace tarnholm {

/// An error that the system raises by design; `what()` is the exact text scripts see.
/// The host catches it at every entry point, logs it and goes on.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

/// The text of the exception being handled: `what()` of a standard exception, "unknown error"
/// for anything else thrown. Call it only inside a catch block.
inline std::string currentErrorText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace tarnholm
