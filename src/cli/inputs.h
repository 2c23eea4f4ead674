#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/math_types.h"

namespace tarnholm {

class GameSession;

/// An input of the GM or a crew at a time in seconds of game time, as the runner takes it:
/// "TIME:gm-button:CAPTION", "TIME:gm-click:X,Y", "TIME:spawn:TEMPLATE", "TIME:hail:SHIP:TARGET"
/// or "TIME:reply:SHIP:CAPTION", ships and targets named by call sign. A caption or target is the
/// rest of the text, colons included.
struct Input {
  struct PressGm {
    std::string caption;
  };
  struct ClickMap {
    Vec2 at;
  };
  struct Spawn {
    std::string template_name;
  };
  struct Hail {
    std::string ship;
    std::string target;
  };
  struct Reply {
    std::string ship;
    std::string caption;
  };

  using Action = std::variant<PressGm, ClickMap, Spawn, Hail, Reply>;

  double time = 0.0;
  /// As given.
  std::string text;
  Action action;
};

/// Throws UsageError, echoing the text, for an input that is not of one of the forms.
Input parseInput(std::string_view text);
/// The inputs of a file, one a line; blank lines and lines that start with '#' are skipped.
/// Throws UsageError naming the file (and the line) when it cannot be read or a line is no input.
std::vector<Input> readInputs(const std::string& path);

/// Carries the input out through the session's GM and crew actions and notes it in the
/// transcript before its effects; one that finds nothing of what it names is noted as not
/// applied, with the reason, and does nothing.
void applyInput(GameSession& game, const Input& input);

}  // namespace tarnholm
