#include "libs/control_codes/control_codes.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "api/environment.h"
#include "host/format.h"
#include "libs/control_codes/control_code_field.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

std::string codeOf(Entity ship) {
  const auto* field = ship.get<ControlCodeField>();
  return field ? field->control_code : std::string();
}

}  // namespace

std::string ControlCodes::tr(std::string_view text) const { return env_._("msgGM", text); }

void ControlCodes::addBackButton(std::string_view caption) {
  // Bound now: a main set that the scenario switches to later is reached by sets built later.
  env_.addGMFunction(env_._("buttonGM", caption), [main = mission_.mainGMButtons] {
    if (main) main();
  });
}

// ---- control-code set -------------------------------------------------------------------------

void ControlCodes::manageControlCodes() {
  if (def_.defaultControlCodes) default_player_ship_control_code_ = def_.defaultControlCodes();
  env_.clearGMFunctions();
  addBackButton("-Main From Ctl Codes");
  if (env_.getActivePlayerShips().empty()) {
    env_.addGMMessage(tr("There are no active player ships for you to view or set the control codes for."));
    const auto main = mission_.mainGMButtons;  // a copy: the main set may reassign it
    if (main) main();
    return;
  }
  viewControlCodes();
  env_.addGMFunction(env_._("buttonGM", "View Control Codes"), [this] { viewControlCodes(); });
  env_.addGMFunction(env_._("buttonGM", "+Set Control Codes"), [this] { setControlCodes(); });
}

void ControlCodes::viewControlCodes() {
  struct Record {
    std::string callsign;
    bool has_code;
    std::string code;
    std::string faction;
  };
  std::vector<Record> records;
  for (const Entity ship : env_.getActivePlayerShips()) {
    records.push_back({ship.getCallSign(), ship.has<ControlCodeField>(), codeOf(ship), ship.getFaction().value_or("")});
  }
  const auto with_code = std::count_if(records.begin(), records.end(), [](const Record& r) { return r.has_code; });
  if (with_code == 0) {
    env_.addGMMessage(tr("None of the active player ships have a control code set for you to view."));
    return;
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const Record& a, const Record& b) { return a.callsign < b.callsign; });
  std::string text = with_code == std::ssize(records) ? tr("Player ships and their control codes:")
                                                      : tr("Player ships and some of their control codes:");
  for (const Record& r : records) {
    text = r.has_code ? format(tr("%s\n%s: %s (%s)"), text, r.callsign, r.code, r.faction)
                      : format(tr("%s\n%s: <none> (%s)"), text, r.callsign, r.faction);
  }
  env_.addGMMessage(text);
}

// ---- set-codes set ----------------------------------------------------------------------------

void ControlCodes::setControlCodes() {
  env_.clearGMFunctions();
  addBackButton("-Main From Set Codes");
  env_.addGMFunction(env_._("buttonGM", "-Control Codes"), [this] { manageControlCodes(); });
  env_.addGMFunction(env_._("buttonGM", code_object_ ? "Change Code Object" : "+Select Code Object"),
                     [this] { changeCodeObject(); });
  if (code_object_) {
    if (playerShipSelected()) {
      env_.addGMFunction(env_._("buttonGM", "+Set Control Code"), [this] { setControlCode(); });
    } else {
      env_.addGMFunction(env_._("buttonGM", "+Select Player"), [this] { setControlCodes(); });
    }
  }
  if (default_player_ship_control_code_) {
    env_.addGMFunction(env_._("buttonGM", "+Default Control Codes"), [this] { setDefaultControlCodes(); });
  }
}

void ControlCodes::setControlCode() {
  // The selection may have changed since the set was built.
  if (const auto ship = playerShipSelected()) {
    const std::string code = code_object_ ? code_object_->getDescription("notscanned") : std::string();
    giveControlCode(*ship, code);
    env_.addGMMessage(format(tr("%s now has a control code of %s"), ship->getCallSign(), code));
  } else {
    env_.addGMMessage(tr("Player ship not selected. No action taken"));
  }
  setControlCodes();
}

void ControlCodes::changeCodeObject() {
  const std::vector<Entity> selection = env_.getGMSelection();
  if (selection.size() == 1) {
    code_object_ = selection.front();
    env_.addGMMessage(format(tr("Object in %s selected to set control code.\nPlace control code in unscanned "
                                "description field via tweak button"),
                             selection.front().getSectorName()));
  } else if (selection.size() > 1) {
    env_.addGMMessage(
        tr("Select only one object to use to set control code via its unscanned description field. "
           "No action taken"));
  } else {
    env_.addGMMessage(
        tr("Select an object to use to set control code via its unscanned description field. No action taken"));
  }
  setControlCodes();
}

std::optional<Entity> ControlCodes::playerShipSelected() {
  const std::vector<Entity> ships = env_.getActivePlayerShips();
  for (const Entity selected : env_.getGMSelection()) {
    if (std::find(ships.begin(), ships.end(), selected) != ships.end()) return selected;
  }
  return std::nullopt;
}

// ---- defaults set -----------------------------------------------------------------------------

void ControlCodes::setDefaultControlCodes() {
  env_.clearGMFunctions();
  addBackButton("-Main From Defaults");
  env_.addGMFunction(env_._("buttonGM", "-Control Codes"), [this] { manageControlCodes(); });
  env_.addGMFunction(env_._("buttonGM", "-Set Codes"), [this] { setControlCodes(); });
  viewPlayersMatchesDefaults();
  env_.addGMFunction(env_._("buttonGM", "View Defaults"), [this] { viewPlayersMatchesDefaults(); });
  env_.addGMFunction(env_._("buttonGM", "Set Defaults"), [this] { setDefaults(); });
}

void ControlCodes::setDefaults() {
  std::vector<std::pair<std::string, std::string>> set;
  if (default_player_ship_control_code_) {
    const std::vector<Entity> ships = env_.getActivePlayerShips();
    // The table is ordered by call sign, so the pairs come out sorted.
    for (const auto& [callsign, code] : *default_player_ship_control_code_) {
      for (const Entity ship : ships) {
        if (ship.getCallSign() != callsign) continue;
        giveControlCode(ship, code);
        set.emplace_back(callsign, code);
      }
    }
  }
  if (set.empty()) {
    env_.addGMMessage(tr("No matches found. No codes set."));
    return;
  }
  std::string text = tr("The following player ships have their control codes set:");
  for (const auto& [callsign, code] : set) text = format(tr("%s\n%s: %s"), text, callsign, code);
  env_.addGMMessage(text);
}

void ControlCodes::viewPlayersMatchesDefaults() {
  static const std::map<std::string, std::string> kNone;
  const auto& defaults = default_player_ship_control_code_ ? *default_player_ship_control_code_ : kNone;
  std::vector<std::string> callsigns;
  std::vector<std::string> matches;
  for (const Entity ship : env_.getActivePlayerShips()) {
    callsigns.push_back(ship.getCallSign());
    if (defaults.contains(callsigns.back())) matches.push_back(callsigns.back());
  }
  std::vector<std::string> default_lines;
  for (const auto& [callsign, code] : defaults) default_lines.push_back(format(tr("%s: %s"), callsign, code));
  const auto listing = [&](std::string text, std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) text = format(tr("%s\n%s"), text, line);
    return text;
  };
  const std::string match_list = matches.empty()
                                     ? tr("No matches between player ships and defaults.")
                                     : listing(tr("Matches between active player ships and defaults:"), matches);
  std::string summary;
  if (matches.size() == callsigns.size()) {
    summary = tr("All active player ships have matches in the list of defaults.\n");
    if (matches.size() == defaults.size())
      summary = format(tr("%s\nAll defaults have matching player ships.\n"), summary);
  }
  env_.addGMMessage(format(tr("%s%s\n%s\n%s"), summary, listing(tr("Active player ships:"), callsigns), match_list,
                           listing(tr("Default ship control codes:"), default_lines)));
}

}  // namespace tarnholm
