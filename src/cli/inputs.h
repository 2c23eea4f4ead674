#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/math_types.h"

namespace tarnholm {

class GameSession;

/// An object as an input names it: by its call sign, as "@X,Y", the object nearest that point
/// within `GameSession::kPickRadius`, so that an object without a call sign can be named, or as
/// "#N", the player ship of slot N, whatever it is called by then.
struct ObjectName {
  /// As given.
  std::string text;
  /// The point of "@X,Y"; nothing otherwise.
  std::optional<Vec2> near;
  /// N of "#N"; nothing otherwise.
  std::optional<int> slot;
};

/// An input of the GM or a crew at a time in seconds of game time, as the runner takes it:
/// "TIME:ACTION:ARGUMENTS" in one of the forms of `kInputForms`. A caption or target is the rest
/// of the text, colons included.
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
  /// One tick with the game paused: the clock stands and the scenario sees 0 seconds.
  struct Pause {};
  struct Hail {
    ObjectName ship;
    ObjectName target;
  };
  struct Reply {
    ObjectName ship;
    std::string caption;
  };
  /// Relay answers or rejects the hail that waits on the ship, or closes its comms window.
  struct Answer {
    ObjectName ship;
  };
  struct Reject {
    ObjectName ship;
  };
  struct Close {
    ObjectName ship;
  };
  /// A custom console button pressed, or a dismissable console message dismissed.
  struct Button {
    ObjectName ship;
    std::string caption;
  };
  struct Fly {
    ObjectName ship;
    ObjectName target;
  };
  /// The helm flies to a point and stops there.
  struct Course {
    ObjectName ship;
    Vec2 at;
  };
  struct Dock {
    ObjectName ship;
    ObjectName target;
  };
  struct Undock {
    ObjectName ship;
  };
  /// The helm jumps this far ahead, in map units.
  struct Jump {
    ObjectName ship;
    double distance = 0.0;
  };
  struct Scan {
    ObjectName ship;
    ObjectName target;
  };
  struct Fire {
    ObjectName ship;
    ObjectName target;
  };
  /// Weapons aim the beams at one system of their target; the empty name is the hull.
  struct Aim {
    ObjectName ship;
    std::string system;
  };
  struct Shields {
    ObjectName ship;
    bool up = false;
  };
  struct Load {
    ObjectName ship;
    int tube = 0;  // from 0
    std::string missile_type;
  };
  /// Engineering's request for a system: power from 0 to 300 percent, or coolant from 0 to 100.
  struct Power {
    ObjectName ship;
    std::string system;
    double percent = 0.0;
  };
  struct Coolant {
    ObjectName ship;
    std::string system;
    double percent = 0.0;
  };
  /// Engineering lets the repair crew go by itself to the most damaged system, or not.
  struct Repair {
    ObjectName ship;
    bool automatic = false;
  };
  struct Waypoint {
    ObjectName ship;
    Vec2 at;
  };
  /// Weapons tune the beams or calibrate the shields to a frequency, as its index (0 to 20).
  struct Frequency {
    ObjectName ship;
    bool shields = false;
    int index = 0;
  };
  /// The helm's highest warp level for the ship's courses.
  struct Warp {
    ObjectName ship;
    int level = 0;
  };
  /// A player sits down at a console of the ship, or the one there leaves it.
  struct Crew {
    ObjectName ship;
    std::string position;
  };
  struct Leave {
    ObjectName ship;
    std::string position;
  };
  /// What the ship's crew sees on its long-range radar, written into the transcript.
  struct Radar {
    ObjectName ship;
  };

  using Action = std::variant<PressGm, ClickMap, Spawn, Pause, Hail, Reply, Answer, Reject, Close, Button, Fly,
                              Course, Dock, Undock, Jump, Scan, Fire, Aim, Shields, Load, Power, Coolant, Repair,
                              Waypoint, Frequency, Warp, Crew, Leave, Radar>;

  double time = 0.0;
  /// As given.
  std::string text;
  Action action;
};

/// The forms of the inputs, one a line with what each does, as the runner's help lists them.
extern const std::string_view kInputForms;

/// Throws UsageError, echoing the text, for an input that is not of one of the forms.
Input parseInput(std::string_view text);
/// What an inputs file holds: its inputs, the settings that its lines "set:KEY=VALUE" choose,
/// each as --set gives it, in the order of the file, and the seed of its line "seed:N".
struct InputsFile {
  std::vector<Input> inputs;
  std::vector<std::string> sets;
  std::optional<std::uint64_t> seed;
};

/// The inputs, settings and seed of a file, one a line; blank lines and lines that start with '#'
/// are skipped. Throws UsageError naming the file (and the line) when it cannot be read, a line is
/// neither an input, a setting nor a seed, or a second line names the seed.
InputsFile readInputs(const std::string& path);

/// Carries the input out through the session's GM and crew actions and notes it in the
/// transcript before its effects; one that finds nothing of what it names is noted as not
/// applied, with the reason, and does nothing.
void applyInput(GameSession& game, const Input& input);

}  // namespace tarnholm
