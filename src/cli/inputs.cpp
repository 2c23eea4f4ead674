#include "cli/inputs.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "api/object_kinds.h"
#include "cli/parsing.h"
#include "cli/usage_error.h"
#include "game/game_session.h"
#include "game/transcript.h"

namespace tarnholm {

namespace {

constexpr std::string_view kForms =
    "TIME:gm-button:CAPTION, TIME:gm-click:X,Y, TIME:spawn:TEMPLATE, TIME:hail:SHIP:TARGET or TIME:reply:SHIP:CAPTION";

// The text up to the first `separator` and the rest after it; the rest is empty without one.
std::pair<std::string_view, std::string_view> split(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<double> finiteNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  const auto number = parseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

Input::Action parseAction(std::string_view name, std::string_view arguments) {
  const auto needs = [&](std::string_view what) {
    return UsageError(std::string(name) + " takes " + std::string(what) + ", not " + inQuotes(arguments));
  };
  if (name == "gm-button" || name == "spawn") {
    if (arguments.empty()) throw needs(name == "spawn" ? "TEMPLATE" : "CAPTION");
    if (name == "spawn") return Input::Spawn{std::string(arguments)};
    return Input::PressGm{std::string(arguments)};
  }
  if (name == "gm-click") {
    const auto [x_text, y_text] = split(arguments, ',');
    const auto x = finiteNumber(x_text);
    const auto y = finiteNumber(y_text);
    if (!x || !y) throw needs("X,Y");
    return Input::ClickMap{{*x, *y}};
  }
  if (name == "hail" || name == "reply") {
    const auto [ship, rest] = split(arguments, ':');
    if (ship.empty() || rest.empty()) throw needs(name == "hail" ? "SHIP:TARGET" : "SHIP:CAPTION");
    if (name == "hail") return Input::Hail{std::string(ship), std::string(rest)};
    return Input::Reply{std::string(ship), std::string(rest)};
  }
  throw UsageError("no action " + inQuotes(name) + "; the actions: gm-button, gm-click, spawn, hail, reply");
}

std::vector<std::string> inQuotesAll(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& text : texts) out.push_back(inQuotes(text));
  return out;
}

// "; the NAMES: ..." or "; there are no NAMES"
std::string theChoices(std::string_view names, const std::vector<std::string>& choices) {
  if (choices.empty()) return "; there are no " + std::string(names);
  return "; the " + std::string(names) + ": " + joined(inQuotesAll(choices), ", ");
}

// ---- carrying inputs out ------------------------------------------------------------------------

void noteApplied(GameSession& game, const Input& input, std::string outcome = {}) {
  game.note(transcript::Input{input.text, true, std::move(outcome)});
}

void noteNotApplied(GameSession& game, const Input& input, std::string reason) {
  game.note(transcript::Input{input.text, false, std::move(reason)});
}

void noteComms(GameSession& game, Entity ship) {
  transcript::Comms comms{ship.getCallSign(), std::nullopt, game.replies(ship)};
  if (const CommsPage* page = game.commsPage(ship)) comms.message = page->message;
  game.note(std::move(comms));
}

// The player ship with this call sign; an empty handle, and the reason noted, when there is none.
Entity playerShip(GameSession& game, const Input& input, const std::string& call_sign) {
  const Entity ship = game.findByCallSign(call_sign);
  if (kind::isPlayerSpaceship(ship)) return ship;
  std::vector<std::string> names;
  for (const Entity each : game.host().getEntitiesWithComponent<Entity>("player_control")) {
    if (kind::isPlayerSpaceship(each)) names.push_back(each.getCallSign());
  }
  noteNotApplied(game, input, "no player ship " + inQuotes(call_sign) + theChoices("player ships", names));
  return {};
}

void apply(GameSession& game, const Input& input, const Input::PressGm& press) {
  const std::vector<std::string> buttons = game.gmButtons();
  if (std::ranges::find(buttons, press.caption) == buttons.end()) {
    return noteNotApplied(game, input, "no GM button " + inQuotes(press.caption) + theChoices("GM buttons", buttons));
  }
  noteApplied(game, input);
  game.pressGM(press.caption);
}

void apply(GameSession& game, const Input& input, const Input::ClickMap& click) {
  if (game.host().gm().clickHandler()) {
    noteApplied(game, input, "the placement that waits for a click takes it");
    game.clickMap(click.at);
    return;
  }
  const Entity picked = game.selectAt(click.at);
  if (!picked.isValid()) return noteApplied(game, input, "nothing lies there; the GM's selection is empty");
  const std::string name = picked.getCallSign();
  noteApplied(game, input, "the GM selects " + (name.empty() ? "an object without a call sign" : name));
}

void apply(GameSession& game, const Input& input, const Input::Spawn& spawn) {
  if (!game.scenario()->allowNewPlayerShips()) {
    return noteNotApplied(game, input, "the scenario allows no new player ships");
  }
  noteApplied(game, input);
  const Entity ship = game.spawnPlayerShip(spawn.template_name);
  if (ship.isValid()) game.note(transcript::NewPlayerShip{recordOf(ship)});
}

void apply(GameSession& game, const Input& input, const Input::Hail& hail) {
  const Entity ship = playerShip(game, input, hail.ship);
  if (!ship.isValid()) return;
  const Entity target = game.findByCallSign(hail.target);
  if (!target.isValid()) {
    std::vector<std::string> names;
    for (const Entity each : game.host().getEntitiesWithComponent<Entity>("typename")) {
      if (kind::isSpaceStation(each) || kind::isCpuShip(each) || kind::isPlayerSpaceship(each)) {
        names.push_back(each.getCallSign());
      }
    }
    const std::string reason = "nothing has the call sign " + inQuotes(hail.target);
    return noteNotApplied(game, input, reason + theChoices("ships and stations", names));
  }
  noteApplied(game, input);
  game.hail(ship, target);
  noteComms(game, ship);
}

void apply(GameSession& game, const Input& input, const Input::Reply& reply) {
  const Entity ship = playerShip(game, input, reply.ship);
  if (!ship.isValid()) return;
  if (!game.commsPage(ship)) return noteNotApplied(game, input, reply.ship + " has no comms page open");
  const std::vector<std::string> replies = game.replies(ship);
  if (std::ranges::find(replies, reply.caption) == replies.end()) {
    const std::string reason = "no reply " + inQuotes(reply.caption) + " on the page";
    return noteNotApplied(game, input, reason + theChoices("replies", replies));
  }
  noteApplied(game, input);
  game.reply(ship, reply.caption);
  noteComms(game, ship);
}

}  // namespace

Input parseInput(std::string_view text) {
  try {
    const auto [time_text, rest] = split(text, ':');
    const auto [name, arguments] = split(rest, ':');
    if (rest.empty()) throw UsageError(std::string("takes ") + std::string(kForms));
    const auto time = finiteNumber(time_text);
    if (!time || *time < 0.0) throw UsageError("the time " + inQuotes(time_text) + " is no number of seconds from 0");
    return {*time, std::string(text), parseAction(name, arguments)};
  } catch (const UsageError& e) {
    throw UsageError("input " + inQuotes(text) + ": " + e.what());
  }
}

std::vector<Input> readInputs(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw UsageError("--inputs " + path + ": " + std::strerror(errno));
  std::vector<Input> inputs;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line.starts_with('#')) continue;
    try {
      inputs.push_back(parseInput(line));
    } catch (const UsageError& e) {
      throw UsageError(path + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  if (file.bad()) throw UsageError("--inputs " + path + ": " + std::strerror(errno));
  return inputs;
}

void applyInput(GameSession& game, const Input& input) {
  std::visit([&](const auto& action) { apply(game, input, action); }, input.action);
}

}  // namespace tarnholm
