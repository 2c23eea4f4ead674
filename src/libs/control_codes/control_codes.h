#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "api/entity.h"

namespace tarnholm {

class Environment;
struct MissionState;

/// The GM's menu of player ship control codes: a listing of the active ships' codes, a code given
/// to the selected ship from the unscanned description of a chosen object, and a scenario's
/// defaults matched by call sign. Results go to the GM as messages. A scenario adds
/// "+Control Codes" → `manageControlCodes` to its main set; every set here leads back to the main
/// set through `mainGMButtons` as it stood when the set was built.
class ControlCodes {
 public:
  ControlCodes(Environment& env, MissionState& mission) : env_(env), mission_(mission) {}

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

  /// Called first on every `manageControlCodes`, where the scenario may set up the defaults.
  std::function<void()> setControlCodeGlobals;
  /// Player ship call signs to their codes; without it the menu offers no defaults.
  std::optional<std::map<std::string, std::string>> default_player_ship_control_code;
  /// Whose unscanned description holds the next code; once chosen, replaced but never cleared.
  std::optional<Entity> code_object;

 private:
  void addBackButton(std::string_view caption);
  void setControlCode();
  void setDefaults();
  std::string tr(std::string_view text) const;

  Environment& env_;
  MissionState& mission_;
};

}  // namespace tarnholm
