#include "cli/runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_session.h"
#include "game/transcript.h"
#include "host/host.h"

namespace tarnholm {

namespace {

constexpr double kDefaultTime = 3600.0;
constexpr int kLoadFailure = 1;
constexpr int kBadInput = 2;

constexpr std::string_view kUsage = R"help(usage: tarnholm COMMAND [OPTIONS]

Commands:
  list   print every scenario with its type, description and settings
  run    run a scenario headless and print what crews and the GM see

'tarnholm COMMAND --help' describes a command.
)help";

constexpr std::string_view kListHelp = R"help(usage: tarnholm list

Prints every scenario: its module name (what 'tarnholm run' takes) and name, its type or
category, author and description, and its settings with their values; "(default)" marks the
value a setting takes when none is chosen.
)help";

constexpr std::string_view kRunHelp = R"help(usage: tarnholm run MODULE [--set KEY=VALUE]... [--seed N] [--time SECONDS]
                    [--ship TEMPLATE]... [--storage PATH] [--call NAME]...

Runs the scenario MODULE headless, in steps of 1/20 s of game time, until a faction wins or the
time limit is reached, and prints what crews and the GM would see, each line with its game time:
log lines, messages and banners, ship's log entries, GM messages and buttons, and the victory.

Options:
  --set KEY=VALUE  choose VALUE for the setting KEY (the last --set of a key wins); unset
                   settings take their default
  --seed N         seed of the game's random generators (default 1)
  --time SECONDS   the time limit in seconds of game time (default 3600)
  --ship TEMPLATE  a crew takes a new player ship of TEMPLATE once the scenario is set up
                   (repeatable)
  --storage PATH   the script storage database (default $XDG_DATA_HOME/tarnholm/storage.db,
                   else ~/.local/share/tarnholm/storage.db); ':memory:' keeps nothing
  --call NAME      at the end, call the function the scenario published in script storage under
                   NAME and print its result as JSON (repeatable)
)help";

// Input that cannot be run; the text says what would be accepted.
class BadInput : public std::runtime_error {
 public:
  explicit BadInput(const std::string& message) : std::runtime_error(message) {}
};

struct RunOptions {
  std::string module;
  ScenarioSettings settings;
  std::uint64_t seed = 1;
  double time = kDefaultTime;
  std::vector<std::string> ships;
  std::string storage;
  std::vector<std::string> calls;
};

bool wantsHelp(std::span<const std::string_view> args) {
  for (const std::string_view arg : args) {
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : std::string(separator)) + part;
  return out;
}

template <class N>
N parseNumber(std::string_view option, std::string_view text, std::string_view expected) {
  N value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadInput(std::string(option) + " takes " + std::string(expected) + ", not " + quoted(text));
  }
  return value;
}

RunOptions parseRunOptions(std::span<const std::string_view> args) {
  RunOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("--")) {
      if (!options.module.empty()) throw BadInput("unexpected argument " + quoted(arg) + "; see 'tarnholm run --help'");
      options.module = arg;
      continue;
    }
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= args.size()) throw BadInput(std::string(arg) + " needs a value; see 'tarnholm run --help'");
      return args[++i];
    };
    if (arg == "--set") {
      const std::string_view choice = value();
      const std::size_t equals = choice.find('=');
      if (equals == std::string_view::npos || equals == 0) throw BadInput("--set takes KEY=VALUE, not " + quoted(choice));
      options.settings.insert_or_assign(std::string(choice.substr(0, equals)), std::string(choice.substr(equals + 1)));
    } else if (arg == "--seed") {
      options.seed = parseNumber<std::uint64_t>(arg, value(), "a whole number from 0");
    } else if (arg == "--time") {
      options.time = parseNumber<double>(arg, value(), "seconds above 0");
      if (!(options.time > 0.0) || !std::isfinite(options.time)) throw BadInput("--time takes seconds above 0");
    } else if (arg == "--ship") {
      options.ships.emplace_back(value());
    } else if (arg == "--storage") {
      options.storage = value();
    } else if (arg == "--call") {
      options.calls.emplace_back(value());
    } else {
      throw BadInput("unknown option " + std::string(arg) + "; see 'tarnholm run --help'");
    }
  }
  if (options.module.empty()) throw BadInput("run needs a scenario module; 'tarnholm list' shows them");
  return options;
}

void printScenario(std::ostream& out, const ScenarioModule& module) {
  const ScenarioInfo& info = module.info;
  out << module.module << ": " << info.name << '\n';
  if (!info.types.empty()) out << "  Type: " << joined(info.types, ", ") << '\n';
  if (info.category) out << "  Category: " << *info.category << '\n';
  if (info.author) out << "  Author: " << *info.author << '\n';
  out << "  Description:\n";
  for (const std::string& line : info.description) out << (line.empty() ? "" : "    " + line) << '\n';
  if (info.settings.empty()) {
    out << "  Settings: none\n";
    return;
  }
  out << "  Settings:\n";
  for (const ScenarioSetting& setting : info.settings) {
    out << "    " << setting.key << ": " << setting.description << '\n';
    for (const ScenarioSettingValue& value : setting.values) {
      out << "      " << value.name << (value.name == setting.default_value ? " (default)" : "");
      out << (value.description.empty() ? "" : ": " + value.description) << '\n';
    }
  }
}

int list(std::ostream& out, const ScenarioRegistry& scenarios) {
  const auto all = scenarios.scenarios();
  if (all.empty()) out << "There are no scenarios.\n";
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i) out << '\n';
    printScenario(out, *all[i]);
  }
  return 0;
}

void checkShips(Host& host, const std::vector<std::string>& ships) {
  std::vector<std::string> names;
  for (const auto& [name, data] : host.registries().ship_templates) {
    if (data->type == "playership" && !data->hidden) names.push_back(name);
  }
  for (const std::string& ship : ships) {
    if (std::find(names.begin(), names.end(), ship) != names.end()) continue;
    std::vector<std::string> choices;
    for (const std::string& name : names) choices.push_back(quoted(name));
    throw BadInput("no player ship template " + quoted(ship) + "; the player ship templates: " + joined(choices, ", "));
  }
}

void spawnShips(GameSession& game, const std::vector<std::string>& ships, std::ostream& out, std::ostream& err) {
  if (ships.empty()) return;
  if (!game.scenario()->allowNewPlayerShips()) {
    err << "tarnholm: the scenario allows no new player ships; --ship ignored\n";
    return;
  }
  for (const std::string& name : ships) {
    const Entity ship = game.spawnPlayerShip(name);
    out << timeStamp(game.time()) << "new player ship: " << ship.getCallSign() << " (" << name << ")\n";
    out << game.takeTranscript();
  }
}

// Calls each published function by its exact name; 2 when a name has nothing published.
int callPublished(GameSession& game, const std::vector<std::string>& names, std::ostream& out, std::ostream& err) {
  Host& host = game.host();
  int code = 0;
  for (const std::string& name : names) {
    std::optional<StorageRecord> result;
    host.call(game.scenario(), "script storage call", [&] { result = host.storage().call(name); });
    out << game.takeTranscript();
    if (result) {
      out << timeStamp(game.time()) << "call " << name << ": " << result->toJson() << '\n';
      continue;
    }
    const auto published = host.storage().published();
    err << "tarnholm: nothing is published under " << quoted(name)
        << (published.empty() ? "; nothing is published" : "; published: " + joined(published, ", ")) << '\n';
    code = kBadInput;
  }
  return code;
}

int run(const RunOptions& options, const ScenarioRegistry& scenarios, std::ostream& out, std::ostream& err) {
  const ScenarioModule& module = scenarios.get(options.module);
  GameSession game({.seed = options.seed, .storage_path = options.storage});
  checkShips(game.host(), options.ships);
  Scenario* scenario = game.start(module.module, options.settings, scenarios);
  out << game.takeTranscript();
  if (!scenario) {
    err << "tarnholm: " << options.module << " failed to load; the log above says why\n";
    return kLoadFailure;
  }
  spawnShips(game, options.ships, out, err);

  // Half a step of slack: the clock is a sum of steps, which drifts by rounding.
  while (!game.winner() && game.time() + GameSession::kStep / 2 < options.time) {
    game.step();
    out << game.takeTranscript();
  }
  if (!game.winner()) out << timeStamp(game.time()) << "time limit reached, no victory\n";
  return callPublished(game, options.calls, out, err);
}

int help(std::ostream& out, std::string_view text) {
  out << text;
  return 0;
}

}  // namespace

int runCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           const ScenarioRegistry& scenarios) {
  const std::string_view command = args.empty() ? std::string_view() : args.front();
  const auto rest = args.empty() ? args : args.subspan(1);
  try {
    if (command == "list") {
      if (wantsHelp(rest)) return help(out, kListHelp);
      if (!rest.empty()) throw BadInput("list takes no arguments; see 'tarnholm list --help'");
      return list(out, scenarios);
    }
    if (command == "run") {
      if (wantsHelp(rest)) return help(out, kRunHelp);
      return run(parseRunOptions(rest), scenarios, out, err);
    }
    if (command == "--help" || command == "-h") return help(out, kUsage);
    err << "tarnholm: " << (command.empty() ? "a command is needed" : "unknown command " + quoted(command)) << "\n\n"
        << kUsage;
    return kBadInput;
  } catch (const BadInput& e) {
    err << "tarnholm: " << e.what() << '\n';
    return kBadInput;
  } catch (const ScenarioError& e) {
    err << "tarnholm: " << e.what() << '\n';
    return kBadInput;
  } catch (const std::exception& e) {
    err << "tarnholm: " << e.what() << '\n';
    return kLoadFailure;
  }
}

}  // namespace tarnholm
