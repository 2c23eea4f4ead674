#include "cli/inputs.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <span>
#include <tuple>

#include "api/object_kinds.h"
#include "cli/parsing.h"
#include "cli/usage_error.h"
#include "core/th.h"
#include "game/game_session.h"
#include "game/radar_view.h"
#include "game/transcript.h"
#include "host/components/all.h"
#include "host/console_widgets.h"
#include "host/players.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"

namespace tarnholm {

const std::string_view kInputForms =
    R"(  TIME:gm-button:CAPTION          the GM presses the button with this caption
  TIME:gm-click:X,Y               the GM clicks the map at (X, Y): a placement that waits for a
                                  click takes it, else the GM selects the object nearest the
                                  point within 1000
  TIME:spawn:TEMPLATE             a crew takes a new player ship of TEMPLATE
  TIME:pause                      one tick passes with the game paused: the clock stands, and the
                                  scenario's update sees 0 seconds
  TIME:hail:SHIP:TARGET           relay of the player ship SHIP hails TARGET; the transcript
                                  shows the comms page
  TIME:reply:SHIP:CAPTION         relay chooses the reply with this caption on its comms page
  TIME:answer:SHIP                relay answers the hail that waits, and the page it opens shows
  TIME:reject:SHIP                relay rejects the hail that waits
  TIME:close:SHIP                 relay closes the comms window
  TIME:button:SHIP:CAPTION        a crew member presses the custom console button with this
                                  caption, or dismisses the console message with this text
  TIME:fly:SHIP:TARGET            the helm flies at full impulse to within 500 of the hull of
                                  TARGET, a ship or station, or onto anything else (a pickup),
                                  and keeps there until TARGET is gone or the helm has other
                                  orders
  TIME:course:SHIP:X,Y            the helm flies at full impulse to the point (X, Y) and stops
                                  within 500 of it
  TIME:dock:SHIP:TARGET           the helm flies to TARGET as fly does and docks with it there,
                                  as soon as TARGET lets it
  TIME:undock:SHIP                the helm leaves the dock
  TIME:jump:SHIP:DISTANCE         the helm jumps DISTANCE ahead, within the jump drive's range,
                                  once the drive is charged
  TIME:scan:SHIP:TARGET           science scans TARGET
  TIME:fire:SHIP:TARGET           weapons aim at TARGET, and every loaded tube fires at it; the
                                  beams fire at it whenever it is in their reach
  TIME:aim:SHIP:SYSTEM|hull       weapons aim the beams at SYSTEM of their target, or at its hull
  TIME:shields:SHIP:up|down       weapons raise or lower the shields
  TIME:load:SHIP:TUBE:TYPE        weapons load a missile of TYPE (Homing, Nuke, Mine, EMP, HVLI)
                                  into tube TUBE, counted from 0
  TIME:power:SHIP:SYSTEM:LEVEL    engineering asks LEVEL percent power (0 to 300) for SYSTEM
  TIME:coolant:SHIP:SYSTEM:LEVEL  engineering asks LEVEL percent coolant (0 to 100) for SYSTEM
  TIME:repair:SHIP:auto|manual    engineering lets the repair crew go by itself to the most
                                  damaged system, or keeps it where it stands
  TIME:waypoint:SHIP:X,Y          relay sets a waypoint at (X, Y)
  TIME:frequency:SHIP:beams|shields:THZ
                                  weapons tune the beams, or calibrate the shields, to THZ (400
                                  to 800 in steps of 20)
  TIME:warp:SHIP:LEVEL            the helm flies its courses at up to warp LEVEL (0 to 4),
                                  dropping out of warp in time to arrive; 0 flies on impulse
  TIME:crew:SHIP:POSITION         a player sits down at the console POSITION of SHIP
  TIME:leave:SHIP:POSITION        the player at the console POSITION of SHIP leaves it
  TIME:radar:SHIP                 the transcript shows what SHIP's long-range radar shows: each
                                  object in its range, with its kind, call sign, position, and
                                  its faction once SHIP has scanned it
SHIP is the call sign of a player ship, or #N for the player ship of slot N (from 1) whatever it
is called; TARGET a call sign, #N, or @X,Y for the object with a body (no nebula) nearest the
point (X, Y) within 1000, as SHIP may be too. SYSTEM is reactor, beamweapons, missilesystem,
maneuver, impulse, warp, jumpdrive, frontshield or rearshield. POSITION is Helms, Weapons,
Engineering, Science, Relay, Tactical, Engineering+, Operations, Single, SinglePilot,
DamageControl, AltRelay, CommsOnly or ShipLog; the ships start with nobody seated.)";

namespace {

constexpr double kMostPower = 300.0;
constexpr double kMostCoolant = 100.0;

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

// ---- reading inputs -----------------------------------------------------------------------------

// An argument that is not of its form; the action's form and this reason make the message.
struct BadArgument {
  std::string reason;
};

Vec2 point(std::string_view text) {
  const auto [x_text, y_text] = split(text, ',');
  const auto x = finiteNumber(x_text);
  const auto y = finiteNumber(y_text);
  if (!x || !y) throw BadArgument{};
  return {*x, *y};
}

ObjectName objectName(std::string_view text) {
  if (text.starts_with('@')) return {std::string(text), point(text.substr(1)), std::nullopt};
  if (text.starts_with('#')) {
    const auto slot = parseNumber<int>(text.substr(1));
    if (!slot || *slot < 1 || *slot > PlayerRegistry::kSlotCount) {
      throw BadArgument{"#N names the player ship of slot N, from 1 to " + std::to_string(PlayerRegistry::kSlotCount)};
    }
    return {std::string(text), std::nullopt, slot};
  }
  return {std::string(text), std::nullopt, std::nullopt};
}

// The name as the list spells it, whatever the letter case; the reason names the choices.
template <std::size_t N>
std::string oneOf(std::string_view text, const std::array<std::string_view, N>& names, std::string_view what) {
  const auto found = std::ranges::find_if(names, [&](std::string_view name) { return equalsIgnoreCase(name, text); });
  if (found != names.end()) return std::string(*found);
  throw BadArgument{"no " + std::string(what) + " " + inQuotes(text) + "; the " + std::string(what) +
                    "s: " + joined(std::vector<std::string>(names.begin(), names.end()), ", ")};
}

double percent(std::string_view text, double most) {
  const auto level = finiteNumber(text);
  if (!level || *level < 0.0 || *level > most) {
    throw BadArgument{"LEVEL is a percentage from 0 to " + std::to_string(static_cast<int>(most))};
  }
  return *level;
}

double jumpDistance(std::string_view text) {
  const auto distance = finiteNumber(text);
  if (!distance || !(*distance > 0.0)) throw BadArgument{"DISTANCE is a number of map units above 0"};
  return *distance;
}

// What the beams may aim at: the hull, which is no system, or one of the systems.
constexpr std::array<std::string_view, th::SYSTEMS.size() + 1> kAimPoints = [] {
  std::array<std::string_view, th::SYSTEMS.size() + 1> points{"hull"};
  std::ranges::copy(th::SYSTEMS, points.begin() + 1);
  return points;
}();

// Crews see frequency index n as 400 + 20 n THz.
constexpr int kLowestTerahertz = 400;
constexpr int kTerahertzStep = 20;
constexpr int kHighestFrequency = 20;

int frequencyIndex(std::string_view text) {
  const auto terahertz = parseNumber<int>(text);
  const int index = terahertz ? (*terahertz - kLowestTerahertz) / kTerahertzStep : -1;
  if (!terahertz || (*terahertz - kLowestTerahertz) % kTerahertzStep != 0 || index < 0 || index > kHighestFrequency) {
    throw BadArgument{"THZ is one of 400, 420 ... 800"};
  }
  return index;
}

int warpLevel(std::string_view text) {
  const auto level = parseNumber<int>(text);
  if (!level || *level < 0 || *level > GameSession::kMostWarp) {
    throw BadArgument{"LEVEL is a whole number from 0 to " + std::to_string(GameSession::kMostWarp)};
  }
  return *level;
}

int tubeIndex(std::string_view text) {
  const auto index = parseNumber<int>(text);
  if (!index || *index < 0) throw BadArgument{"TUBE is a whole number from 0"};
  return *index;
}

// The names of the consoles, as the host spells them.
constexpr std::array<std::string_view, kCrewPositionNames.size()> kPositions = [] {
  std::array<std::string_view, kCrewPositionNames.size()> names{};
  std::ranges::transform(kCrewPositionNames, names.begin(), [](const auto& entry) { return entry.first; });
  return names;
}();

using Arguments = std::span<const std::string_view>;

// One form of input: its action, its arguments and how they make the action.
struct ActionForm {
  std::string_view name;
  std::string_view arguments;
  Input::Action (*make)(Arguments);
};

constexpr ActionForm kActions[] = {
    {"gm-button", "CAPTION", [](Arguments a) -> Input::Action { return Input::PressGm{std::string(a[0])}; }},
    {"gm-click", "X,Y", [](Arguments a) -> Input::Action { return Input::ClickMap{point(a[0])}; }},
    {"spawn", "TEMPLATE", [](Arguments a) -> Input::Action { return Input::Spawn{std::string(a[0])}; }},
    {"pause", "", [](Arguments) -> Input::Action { return Input::Pause{}; }},
    {"hail", "SHIP:TARGET",
     [](Arguments a) -> Input::Action { return Input::Hail{objectName(a[0]), objectName(a[1])}; }},
    {"reply", "SHIP:CAPTION",
     [](Arguments a) -> Input::Action { return Input::Reply{objectName(a[0]), std::string(a[1])}; }},
    {"answer", "SHIP", [](Arguments a) -> Input::Action { return Input::Answer{objectName(a[0])}; }},
    {"reject", "SHIP", [](Arguments a) -> Input::Action { return Input::Reject{objectName(a[0])}; }},
    {"close", "SHIP", [](Arguments a) -> Input::Action { return Input::Close{objectName(a[0])}; }},
    {"button", "SHIP:CAPTION",
     [](Arguments a) -> Input::Action { return Input::Button{objectName(a[0]), std::string(a[1])}; }},
    {"fly", "SHIP:TARGET",
     [](Arguments a) -> Input::Action { return Input::Fly{objectName(a[0]), objectName(a[1])}; }},
    {"course", "SHIP:X,Y",
     [](Arguments a) -> Input::Action { return Input::Course{objectName(a[0]), point(a[1])}; }},
    {"dock", "SHIP:TARGET",
     [](Arguments a) -> Input::Action { return Input::Dock{objectName(a[0]), objectName(a[1])}; }},
    {"undock", "SHIP", [](Arguments a) -> Input::Action { return Input::Undock{objectName(a[0])}; }},
    {"jump", "SHIP:DISTANCE",
     [](Arguments a) -> Input::Action { return Input::Jump{objectName(a[0]), jumpDistance(a[1])}; }},
    {"scan", "SHIP:TARGET",
     [](Arguments a) -> Input::Action { return Input::Scan{objectName(a[0]), objectName(a[1])}; }},
    {"fire", "SHIP:TARGET",
     [](Arguments a) -> Input::Action { return Input::Fire{objectName(a[0]), objectName(a[1])}; }},
    {"aim", "SHIP:SYSTEM|hull",
     [](Arguments a) -> Input::Action {
       const std::string point = oneOf(a[1], kAimPoints, "aim point");
       return Input::Aim{objectName(a[0]), point == kAimPoints[0] ? std::string() : point};
     }},
    {"shields", "SHIP:up|down",
     [](Arguments a) -> Input::Action {
       if (a[1] != "up" && a[1] != "down") throw BadArgument{};
       return Input::Shields{objectName(a[0]), a[1] == "up"};
     }},
    {"load", "SHIP:TUBE:TYPE",
     [](Arguments a) -> Input::Action {
       return Input::Load{objectName(a[0]), tubeIndex(a[1]), oneOf(a[2], th::MISSILE_TYPES, "missile type")};
     }},
    {"power", "SHIP:SYSTEM:LEVEL",
     [](Arguments a) -> Input::Action {
       return Input::Power{objectName(a[0]), oneOf(a[1], th::SYSTEMS, "system"), percent(a[2], kMostPower)};
     }},
    {"coolant", "SHIP:SYSTEM:LEVEL",
     [](Arguments a) -> Input::Action {
       return Input::Coolant{objectName(a[0]), oneOf(a[1], th::SYSTEMS, "system"), percent(a[2], kMostCoolant)};
     }},
    {"repair", "SHIP:auto|manual",
     [](Arguments a) -> Input::Action {
       if (a[1] != "auto" && a[1] != "manual") throw BadArgument{};
       return Input::Repair{objectName(a[0]), a[1] == "auto"};
     }},
    {"waypoint", "SHIP:X,Y",
     [](Arguments a) -> Input::Action { return Input::Waypoint{objectName(a[0]), point(a[1])}; }},
    {"frequency", "SHIP:beams|shields:THZ",
     [](Arguments a) -> Input::Action {
       if (a[1] != "beams" && a[1] != "shields") throw BadArgument{};
       return Input::Frequency{objectName(a[0]), a[1] == "shields", frequencyIndex(a[2])};
     }},
    {"warp", "SHIP:LEVEL", [](Arguments a) -> Input::Action { return Input::Warp{objectName(a[0]), warpLevel(a[1])}; }},
    {"crew", "SHIP:POSITION",
     [](Arguments a) -> Input::Action { return Input::Crew{objectName(a[0]), oneOf(a[1], kPositions, "position")}; }},
    {"leave", "SHIP:POSITION",
     [](Arguments a) -> Input::Action { return Input::Leave{objectName(a[0]), oneOf(a[1], kPositions, "position")}; }},
    {"radar", "SHIP", [](Arguments a) -> Input::Action { return Input::Radar{objectName(a[0])}; }},
};

std::string actionNames() {
  std::string names;
  for (const ActionForm& form : kActions) names += (names.empty() ? "" : ", ") + std::string(form.name);
  return names;
}

Input::Action parseAction(std::string_view name, std::string_view arguments) {
  const auto form = std::ranges::find(kActions, name, &ActionForm::name);
  if (form == std::end(kActions)) throw UsageError("no action " + inQuotes(name) + "; the actions: " + actionNames());
  if (form->arguments.empty()) {
    if (!arguments.empty()) throw UsageError(std::string(name) + " takes nothing, not " + inQuotes(arguments));
    return form->make({});
  }
  // Each argument up to the next colon, the last one the rest; none may be empty.
  const auto count = static_cast<std::size_t>(std::ranges::count(form->arguments, ':')) + 1;
  std::array<std::string_view, 4> parts{};
  std::string_view rest = arguments;
  bool complete = true;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 1 == count) {
      parts[i] = rest;
    } else {
      std::tie(parts[i], rest) = split(rest, ':');
    }
    complete = complete && !parts[i].empty();
  }
  try {
    if (!complete) throw BadArgument{};
    return form->make(Arguments(parts.data(), count));
  } catch (const BadArgument& bad) {
    throw UsageError(std::string(name) + " takes " + std::string(form->arguments) + ", not " + inQuotes(arguments) +
                     (bad.reason.empty() ? "" : ": " + bad.reason));
  }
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

// "(x, y)" to the whole map unit.
std::string where(Vec2 at) {
  return "(" + shortNumber(std::round(at.x)) + ", " + shortNumber(std::round(at.y)) + ")";
}

Entity playerShip(GameSession& game, const Input& input, const ObjectName& name);

// The object that the name finds now; an empty handle, and the reason noted, when there is none.
Entity object(GameSession& game, const Input& input, const ObjectName& name) {
  if (name.slot) return playerShip(game, input, name);
  if (name.near) {
    const Entity near = game.bodyNear(*name.near);
    if (!near.isValid()) {
      noteNotApplied(game, input,
                     "nothing lies within " + shortNumber(GameSession::kPickRadius) + " of " + where(*name.near));
    }
    return near;
  }
  const Entity found = game.findByCallSign(name.text);
  if (found.isValid()) return found;
  std::vector<std::string> names;
  for (const Entity each : game.host().getEntitiesWithComponent<Entity>("typename")) {
    if (kind::isSpaceStation(each) || kind::isCpuShip(each) || kind::isPlayerSpaceship(each)) {
      names.push_back(each.getCallSign());
    }
  }
  noteNotApplied(game, input,
                 "nothing has the call sign " + inQuotes(name.text) + theChoices("ships and stations", names));
  return {};
}

// The player ship that the name finds now; an empty handle, and the reason noted, when there is none.
Entity playerShip(GameSession& game, const Input& input, const ObjectName& name) {
  if (name.slot) {
    if (const auto ship = game.host().players().getPlayerShip(*name.slot)) return Entity(*ship);
    noteNotApplied(game, input, "no player ship is in slot " + std::to_string(*name.slot));
    return {};
  }
  const Entity ship = name.near ? game.bodyNear(*name.near) : game.findByCallSign(name.text);
  if (kind::isPlayerSpaceship(ship)) return ship;
  if (name.near) {
    noteNotApplied(game, input,
                   "no player ship lies nearest within " + shortNumber(GameSession::kPickRadius) + " of " +
                       where(*name.near));
    return {};
  }
  std::vector<std::string> names;
  for (const Entity each : game.host().getEntitiesWithComponent<Entity>("player_control")) {
    if (kind::isPlayerSpaceship(each)) names.push_back(each.getCallSign());
  }
  noteNotApplied(game, input, "no player ship " + inQuotes(name.text) + theChoices("player ships", names));
  return {};
}

// The player ship and the other object of an input: both valid, or both empty with the reason noted.
std::pair<Entity, Entity> shipAndTarget(GameSession& game, const Input& input, const ObjectName& ship_name,
                                        const ObjectName& target_name) {
  const Entity ship = playerShip(game, input, ship_name);
  if (!ship.isValid()) return {};
  const Entity target = object(game, input, target_name);
  if (!target.isValid()) return {};
  if (target == ship) {
    noteNotApplied(game, input, ship.getCallSign() + " cannot take itself as its target");
    return {};
  }
  return {ship, target};
}

// What a ship or station is called in an outcome: its call sign, or what it is where it lies.
std::string nameOf(Entity object) {
  const std::string call_sign = object.getCallSign();
  if (!call_sign.empty() && call_sign != "?") return call_sign;
  return "an object without a call sign at " + where(object.getPosition().value_or(Vec2{}));
}

// Notes the input applied; a target named by a point is told by what was found there.
void noteAppliedTo(GameSession& game, const Input& input, const ObjectName& name, Entity target,
                   std::string_view verb) {
  noteApplied(game, input, name.near ? std::string(verb) + " " + nameOf(target) : "");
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
  game.spawnPlayerShip(spawn.template_name);
}

void apply(GameSession& game, const Input& input, const Input::Pause&) {
  noteApplied(game, input);
  game.stepPaused();
}

void apply(GameSession& game, const Input& input, const Input::Hail& hail) {
  const auto [ship, target] = shipAndTarget(game, input, hail.ship, hail.target);
  if (!ship.isValid()) return;
  noteAppliedTo(game, input, hail.target, target, "hails");
  game.hail(ship, target);
  noteComms(game, ship);
}

void apply(GameSession& game, const Input& input, const Input::Reply& reply) {
  const Entity ship = playerShip(game, input, reply.ship);
  if (!ship.isValid()) return;
  if (!game.commsPage(ship)) return noteNotApplied(game, input, ship.getCallSign() + " has no comms page open");
  const std::vector<std::string> replies = game.replies(ship);
  if (std::ranges::find(replies, reply.caption) == replies.end()) {
    const std::string reason = "no reply " + inQuotes(reply.caption) + " on the page";
    return noteNotApplied(game, input, reason + theChoices("replies", replies));
  }
  // A reply on the page of a partner destroyed meanwhile runs nothing, and the window closes.
  const auto* comms = ship.get<CommsTransmitter>();
  if (comms && comms->target != EntityHandle() && !comms->target.isValid()) {
    noteNotApplied(game, input, "the partner of " + ship.getCallSign() + " is gone; the window closes");
    game.closeComms(ship);
  } else {
    noteApplied(game, input);
    game.reply(ship, reply.caption);
  }
  noteComms(game, ship);
}

void apply(GameSession& game, const Input& input, const Input::Answer& answer) {
  const Entity ship = playerShip(game, input, answer.ship);
  if (!ship.isValid()) return;
  if (!ship.isCommsBeingHailed()) return noteNotApplied(game, input, ship.getCallSign() + " is not being hailed");
  noteApplied(game, input);
  game.answerHail(ship);
  noteComms(game, ship);
}

void apply(GameSession& game, const Input& input, const Input::Reject& reject) {
  const Entity ship = playerShip(game, input, reject.ship);
  if (!ship.isValid()) return;
  if (!ship.isCommsBeingHailed()) return noteNotApplied(game, input, ship.getCallSign() + " is not being hailed");
  noteApplied(game, input);
  game.rejectHail(ship);
}

void apply(GameSession& game, const Input& input, const Input::Close& close) {
  const Entity ship = playerShip(game, input, close.ship);
  if (!ship.isValid()) return;
  if (!game.commsPage(ship) && ship.isCommsInactive()) {
    return noteNotApplied(game, input, ship.getCallSign() + " has no comms open");
  }
  noteApplied(game, input);
  game.closeComms(ship);
}

void apply(GameSession& game, const Input& input, const Input::Button& button) {
  const Entity ship = playerShip(game, input, button.ship);
  if (!ship.isValid()) return;
  std::vector<std::string> captions;
  if (const auto* widgets = ship.get<ConsoleWidgets>()) {
    for (const ConsoleWidget& widget : widgets->items) {
      if (widget.kind == ConsoleWidget::Kind::Info) continue;
      if (widget.caption != button.caption) {
        captions.push_back(widget.caption);
        continue;
      }
      noteApplied(game, input);
      const std::string key = widget.key;  // the press may change the widgets
      if (widget.kind == ConsoleWidget::Kind::Button) {
        game.pressButton(ship, key);
      } else {
        game.dismissMessage(ship, key);
      }
      return;
    }
  }
  noteNotApplied(game, input,
                 "no console button or message " + inQuotes(button.caption) + " on " + ship.getCallSign() +
                     theChoices("buttons and messages", captions));
}

void apply(GameSession& game, const Input& input, const Input::Fly& fly) {
  const auto [ship, target] = shipAndTarget(game, input, fly.ship, fly.target);
  if (!ship.isValid()) return;
  noteAppliedTo(game, input, fly.target, target, "flies to");
  game.flyTo(ship, target);
}

void apply(GameSession& game, const Input& input, const Input::Course& course) {
  const Entity ship = playerShip(game, input, course.ship);
  if (!ship.isValid()) return;
  if (!ship.has<ImpulseEngine>()) return noteNotApplied(game, input, ship.getCallSign() + " has no impulse engine");
  noteApplied(game, input);
  game.flyTo(ship, course.at);
}

void apply(GameSession& game, const Input& input, const Input::Dock& dock) {
  const auto [ship, target] = shipAndTarget(game, input, dock.ship, dock.target);
  if (!ship.isValid()) return;
  noteAppliedTo(game, input, dock.target, target, "docks with");
  game.dock(ship, target);
}

void apply(GameSession& game, const Input& input, const Input::Undock& undock) {
  const Entity ship = playerShip(game, input, undock.ship);
  if (!ship.isValid()) return;
  if (!ship.getDockedWith()) return noteNotApplied(game, input, ship.getCallSign() + " is not docked");
  noteApplied(game, input);
  ship.commandUndock();
}

void apply(GameSession& game, const Input& input, const Input::Jump& jump) {
  const Entity ship = playerShip(game, input, jump.ship);
  if (!ship.isValid()) return;
  const auto* drive = ship.get<JumpDrive>();
  if (!drive) return noteNotApplied(game, input, ship.getCallSign() + " has no jump drive");
  if (ship.getDockedWith()) return noteNotApplied(game, input, ship.getCallSign() + " is docked");
  if (const auto* helm = ship.get<Helm>(); drive->delay > 0.0 || (helm && helm->jump_distance)) {
    return noteNotApplied(game, input, ship.getCallSign() + " is jumping already");
  }
  if (jump.distance < drive->min_distance || jump.distance > drive->max_distance) {
    return noteNotApplied(game, input,
                          "the jump drive of " + ship.getCallSign() + " reaches from " +
                              shortNumber(drive->min_distance) + " to " + shortNumber(drive->max_distance));
  }
  if (drive->charge < drive->max_distance) {
    return noteNotApplied(game, input,
                          "the jump drive of " + ship.getCallSign() + " is charged to " +
                              shortNumber(std::floor(drive->charge)) + " of " + shortNumber(drive->max_distance));
  }
  if (WarpJamming(game.host()).at(ship.getPosition().value_or(Vec2{}))) {
    return noteNotApplied(game, input, "a warp jammer holds " + ship.getCallSign());
  }
  noteApplied(game, input);
  ship.commandJump(jump.distance);
}

void apply(GameSession& game, const Input& input, const Input::Scan& scan) {
  const auto [ship, target] = shipAndTarget(game, input, scan.ship, scan.target);
  if (!ship.isValid()) return;
  if (!target.has<ScanStateRecord>()) return noteNotApplied(game, input, nameOf(target) + " cannot be scanned");
  noteAppliedTo(game, input, scan.target, target, "scans");
  game.scan(ship, target);
}

void apply(GameSession& game, const Input& input, const Input::Fire& fire) {
  const auto [ship, target] = shipAndTarget(game, input, fire.ship, fire.target);
  if (!ship.isValid()) return;
  noteAppliedTo(game, input, fire.target, target, "fires at");
  game.fire(ship, target);
}

void apply(GameSession& game, const Input& input, const Input::Aim& aim) {
  const Entity ship = playerShip(game, input, aim.ship);
  if (!ship.isValid()) return;
  if (!ship.has<BeamWeapons>()) return noteNotApplied(game, input, ship.getCallSign() + " has no beams");
  noteApplied(game, input);
  ship.commandSetBeamSystemTarget(aim.system);
}

void apply(GameSession& game, const Input& input, const Input::Shields& shields) {
  const Entity ship = playerShip(game, input, shields.ship);
  if (!ship.isValid()) return;
  if (!ship.has<Shields>()) return noteNotApplied(game, input, ship.getCallSign() + " has no shields");
  noteApplied(game, input);
  ship.commandSetShields(shields.up);
}

void apply(GameSession& game, const Input& input, const Input::Load& load) {
  const Entity ship = playerShip(game, input, load.ship);
  if (!ship.isValid()) return;
  const int tubes = ship.getWeaponTubeCount();
  if (load.tube >= tubes) {
    return noteNotApplied(game, input,
                          ship.getCallSign() + " has " + std::to_string(tubes) + (tubes == 1 ? " tube" : " tubes"));
  }
  if (const auto loaded = ship.getWeaponTubeLoadType(load.tube)) {
    return noteNotApplied(game, input, "tube " + std::to_string(load.tube) + " holds " + *loaded);
  }
  if (ship.getWeaponStorage(load.missile_type) < 1) {
    return noteNotApplied(game, input, ship.getCallSign() + " has no " + load.missile_type + " in stock");
  }
  noteApplied(game, input);
  ship.commandLoadTube(load.tube, load.missile_type);
}

// Whether the ship has the system of an engineering request; the reason is noted when it has not.
bool hasSystem(GameSession& game, const Input& input, Entity ship, const std::string& system) {
  if (ship.hasSystem(system)) return true;
  noteNotApplied(game, input, ship.getCallSign() + " has no " + system);
  return false;
}

void apply(GameSession& game, const Input& input, const Input::Power& power) {
  const Entity ship = playerShip(game, input, power.ship);
  if (!ship.isValid() || !hasSystem(game, input, ship, power.system)) return;
  noteApplied(game, input);
  ship.commandSetSystemPowerRequest(power.system, power.percent / 100.0);
}

void apply(GameSession& game, const Input& input, const Input::Coolant& coolant) {
  const Entity ship = playerShip(game, input, coolant.ship);
  if (!ship.isValid() || !hasSystem(game, input, ship, coolant.system)) return;
  if (!ship.has<Coolant>()) return noteNotApplied(game, input, ship.getCallSign() + " has no coolant");
  noteApplied(game, input);
  ship.commandSetSystemCoolantRequest(coolant.system, coolant.percent / 10.0);
}

void apply(GameSession& game, const Input& input, const Input::Repair& repair) {
  const Entity ship = playerShip(game, input, repair.ship);
  if (!ship.isValid()) return;
  if (ship.getRepairCrewCount() < 1) return noteNotApplied(game, input, ship.getCallSign() + " has no repair crew");
  noteApplied(game, input);
  ship.commandSetAutoRepair(repair.automatic);
}

void apply(GameSession& game, const Input& input, const Input::Waypoint& waypoint) {
  const Entity ship = playerShip(game, input, waypoint.ship);
  if (!ship.isValid()) return;
  if (!ship.has<Waypoints>()) return noteNotApplied(game, input, ship.getCallSign() + " keeps no waypoints");
  if (ship.getWaypointCount() >= GameSession::kMostWaypoints) {
    return noteNotApplied(game, input,
                          ship.getCallSign() + " has " + std::to_string(GameSession::kMostWaypoints) +
                              " waypoints, the most it can have");
  }
  noteApplied(game, input);
  ship.commandAddWaypoint(waypoint.at.x, waypoint.at.y);
}

void apply(GameSession& game, const Input& input, const Input::Frequency& frequency) {
  const Entity ship = playerShip(game, input, frequency.ship);
  if (!ship.isValid()) return;
  if (frequency.shields ? !ship.has<Shields>() : !ship.has<BeamWeapons>()) {
    return noteNotApplied(game, input, ship.getCallSign() + (frequency.shields ? " has no shields" : " has no beams"));
  }
  noteApplied(game, input);
  if (frequency.shields) {
    ship.commandSetShieldFrequency(frequency.index);
  } else {
    ship.commandSetBeamFrequency(frequency.index);
  }
}

void apply(GameSession& game, const Input& input, const Input::Warp& warp) {
  const Entity ship = playerShip(game, input, warp.ship);
  if (!ship.isValid()) return;
  if (!ship.hasWarpDrive()) return noteNotApplied(game, input, ship.getCallSign() + " has no warp drive");
  noteApplied(game, input);
  game.cruiseAtWarp(ship, warp.level);
}

void apply(GameSession& game, const Input& input, const Input::Crew& crew) {
  const Entity ship = playerShip(game, input, crew.ship);
  if (!ship.isValid()) return;
  if (ship.hasPlayerAtPosition(crew.position)) {
    return noteNotApplied(game, input, "a player sits at " + crew.position + " of " + ship.getCallSign() + " already");
  }
  noteApplied(game, input);
  game.host().players().seatCrew(ship, crew.position);
}

void apply(GameSession& game, const Input& input, const Input::Leave& leave) {
  const Entity ship = playerShip(game, input, leave.ship);
  if (!ship.isValid()) return;
  if (!ship.hasPlayerAtPosition(leave.position)) {
    return noteNotApplied(game, input, "nobody sits at " + leave.position + " of " + ship.getCallSign());
  }
  noteApplied(game, input);
  game.host().players().unseatCrew(ship, leave.position);
}

void apply(GameSession& game, const Input& input, const Input::Radar& radar) {
  const Entity ship = playerShip(game, input, radar.ship);
  if (!ship.isValid()) return;
  noteApplied(game, input);
  game.note(radarView(game.host(), ship));
}

// A file's line that chooses a setting, as --set KEY=VALUE does.
constexpr std::string_view kSetPrefix = "set:";

// A file's line that names the seed, as --seed N does.
constexpr std::string_view kSeedPrefix = "seed:";

std::uint64_t seedOf(std::string_view line) {
  const auto seed = parseNumber<std::uint64_t>(line.substr(kSeedPrefix.size()));
  if (!seed) throw UsageError("seed " + inQuotes(line) + ": takes seed:N, N a whole number from 0");
  return *seed;
}

// The KEY=VALUE of a line "set:KEY=VALUE", echoing the line when it has no KEY or no '='.
std::string settingChoice(std::string_view line) {
  const std::string_view choice = line.substr(kSetPrefix.size());
  const std::size_t equals = choice.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    throw UsageError("setting " + inQuotes(line) + ": takes set:KEY=VALUE");
  }
  return std::string(choice);
}

}  // namespace

Input parseInput(std::string_view text) {
  try {
    const auto [time_text, rest] = split(text, ':');
    const auto [name, arguments] = split(rest, ':');
    if (rest.empty()) throw UsageError("takes TIME:ACTION:ARGUMENTS; the actions: " + actionNames());
    const auto time = finiteNumber(time_text);
    if (!time || *time < 0.0) throw UsageError("the time " + inQuotes(time_text) + " is no number of seconds from 0");
    return {*time, std::string(text), parseAction(name, arguments)};
  } catch (const UsageError& e) {
    throw UsageError("input " + inQuotes(text) + ": " + e.what());
  }
}

InputsFile readInputs(const std::string& path) {
  if (path.empty()) throw UsageError("--inputs takes a FILE, not the empty text");
  std::ifstream file(path);
  if (!file) throw UsageError("--inputs " + path + ": " + std::strerror(errno));
  InputsFile read;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line.starts_with('#')) continue;
    try {
      if (line.starts_with(kSetPrefix)) {
        read.sets.push_back(settingChoice(line));
      } else if (line.starts_with(kSeedPrefix)) {
        if (read.seed) throw UsageError("seed " + inQuotes(line) + ": the file names its seed once");
        read.seed = seedOf(line);
      } else {
        read.inputs.push_back(parseInput(line));
      }
    } catch (const UsageError& e) {
      throw UsageError(path + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  if (file.bad()) throw UsageError("--inputs " + path + ": " + std::strerror(errno));
  return read;
}

void applyInput(GameSession& game, const Input& input) {
  std::visit([&](const auto& action) { apply(game, input, action); }, input.action);
}

}  // namespace tarnholm
