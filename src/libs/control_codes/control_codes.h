#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "api/entity.h"

namespace tarnholm {

class Environment;
struct MissionState;

/// What a scenario sets for its control-code menu, handed over at construction.
struct ControlCodesDef {
  /// Called first on every `manageControlCodes`: player ship call signs to their default codes.
  /// Unset, or while it gives nothing, the menu offers no defaults.
  std::function<std::optional<std::map<std::string, std::string>>()> defaultControlCodes{};
};

/// The GM's menu of player ship control codes: a listing of the active ships' codes, a code given
/// to the selected ship from the unscanned description of a chosen object, and a scenario's
/// defaults matched by call sign. Results go to the GM as messages. A scenario adds
/// "+Control Codes" → `manageControlCodes` to its main set; every set here leads back to the main
/// set through `mainGMButtons` as it stood when the set was built.
class ControlCodes {
 public:
  ControlCodes(Environment& env, MissionState& mission, ControlCodesDef def = {})
      : env_(env), mission_(mission), def_(std::move(def)) {}

  /// The control-code set, with the listing shown at once; back to the main set at once when no
  /// player ship is active.
  void manageControlCodes();
  /// Sends every active ship's call sign, code ("<none>" without) and faction, by call sign.
  void viewControlCodes();
  /// The set for choosing the code object and giving the selected ship its code.
  void setControlCodes();
  /// Makes the one selected object the code object; refuses none or several.
  void changeCodeObject();
  /// The first selected object that is an active player ship.
  std::optional<Entity> playerShipSelected();
  /// The defaults set, with the report shown at once.
  void setDefaultControlCodes();
  /// Sends which active ships have defaults, the ships, and the defaults.
  void viewPlayersMatchesDefaults();

  /// Whose unscanned description holds the next code; once chosen, replaced but never cleared.
  const std::optional<Entity>& codeObject() const { return code_object_; }

 private:
  void addBackButton(std::string_view caption);
  void setControlCode();
  void setDefaults();
  std::string tr(std::string_view text) const;

  Environment& env_;
  MissionState& mission_;
  ControlCodesDef def_;
  /// The defaults that `defaultControlCodes` gave last.
  std::optional<std::map<std::string, std::string>> default_player_ship_control_code_;
  std::optional<Entity> code_object_;
};

}  // namespace tarnholm
