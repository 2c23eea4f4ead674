#include "cli/runner.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/inputs.h"
#include "cli/parsing.h"
#include "cli/run_output.h"
#include "cli/usage_error.h"
#include "game/game_session.h"
#include "game/transcript.h"
#include "host/host.h"

namespace tarnholm {

namespace {

constexpr int kLoadFailure = 1;
constexpr int kBadUsage = 2;

constexpr std::string_view kVersion = "tarnholm " TARNHOLM_VERSION;

constexpr std::string_view kExitCodes = R"(Exit codes:
  0  the run ended (by a victory or at the time limit); help or the version was shown
  1  the scenario failed to load: its top level or init raised an error, which the log shows
  2  bad usage: an unknown command, option, module, setting, value or template, a stray
     argument, a malformed input or inputs file, an empty --inputs or --storage, a storage file
     that cannot be opened or is no database or whose folder cannot be examined, a --call name
     with nothing published, or one that changes the game without --allow-changes)";

constexpr double kWeek = 7 * 24 * 3600;

constexpr std::string_view kInputsIntro =
    R"(Inputs (--input, --inputs FILE), each at a time in seconds of game time; at one time, those
of --ship first, then those of the file, then those of --input, each in the order given:)";

constexpr std::string_view kInputsOutro =
    R"(A caption or target is the rest of the input, colons included. An input that finds nothing of
what it names at its time (no such button, call sign or reply) is noted as not applied in the
transcript, and the run goes on; the same seed and inputs replay the same game.
Example: tarnholm run scenario_00_basic --input "60:gm-button:Win" --input "61:gm-button:Yes")";

struct CommandLine {
  std::string module;
  std::vector<std::string> sets;
  std::string seed = "1";
  std::string time = "3600";
  std::vector<std::string> ships;
  std::vector<std::string> inputs;
  std::string inputs_file;
  std::string format = "text";
  std::string storage;
  std::vector<std::string> calls;
  bool allow_changes = false;
  // Given at all: an option given the empty text is refused.
  const CLI::Option* inputs_given = nullptr;
  const CLI::Option* storage_given = nullptr;
  const CLI::Option* seed_given = nullptr;
};

struct RunOptions {
  std::string module;
  ScenarioSettings settings;
  std::uint64_t seed = 1;
  double time = 0.0;
  std::vector<Input> inputs;  // in time order
  OutputFormat format = OutputFormat::Text;
  std::string storage;
  std::vector<std::string> calls;
  bool allow_changes = false;
};

// The usage line without the catch-all that takes stray arguments only to refuse them.
class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* app, std::string name) const override {
    std::string usage = CLI::Formatter::make_usage(app, std::move(name));
    if (const std::size_t at = usage.find(kStray); at != std::string::npos) usage.erase(at, kStray.size());
    return usage;
  }

 private:
  static constexpr std::string_view kStray = " [...]";
};

constexpr std::string_view kNoPlayerShip = "; no player ship of its own";

void describeList(CLI::App& list, std::string& module) {
  list.add_option("MODULE", module, "the scenario to describe")->type_name("");
  list.footer(
      "Prints a line for every scenario: its module name (what 'tarnholm run' takes), its name and\n"
      "its type or category, and \"no player ship of its own\" for a scenario that sets up none: run\n"
      "without --ship or a spawn input, it plays with nobody aboard. With MODULE, prints that\n"
      "scenario's whole header: its name, type or category, author and description, and its\n"
      "settings with their values; \"(default)\" marks the value a setting takes when none is chosen.");
}

void describeRun(CLI::App& run, CommandLine& line) {
  run.add_option("MODULE", line.module, "the scenario module ('tarnholm list' shows them)")->type_name("")->required();
  run.add_option("--set", line.sets,
                 "choose VALUE for the setting KEY (repeatable; the last --set of a key\n"
                 "wins); unset settings take their default")
      ->type_name("KEY=VALUE");
  line.seed_given =
      run.add_option("--seed", line.seed,
                     "seed of the game's random generators, a whole number from 0\n"
                     "(default: the inputs file's line seed:N, else 1)")
          ->type_name("N")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  run.add_option("--time", line.time,
                 "the time limit in seconds of game time, from one step to a week\n(default 3600)")
      ->type_name("SECONDS")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  run.add_option("--ship", line.ships,
                 "a crew takes a new player ship of TEMPLATE once the scenario is set\n"
                 "up: the input 0:spawn:TEMPLATE (repeatable)")
      ->type_name("TEMPLATE");
  run.add_option("--input", line.inputs, "an input of the GM or a crew, in a form below (repeatable)")
      ->type_name("INPUT");
  line.inputs_given =
      run.add_option("--inputs", line.inputs_file,
                     "inputs from FILE, one a line; blank lines and lines that start with\n'#' are skipped; a "
                     "line set:KEY=VALUE chooses a setting as --set does,\nand a --set of the same key wins; a "
                     "line seed:N names the seed,\nand --seed wins over it")
          ->type_name("FILE")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  run.add_option("--format", line.format,
                 "'text' (the default) or 'jsonl': the same events, one JSON object a\n"
                 "line with \"time\", \"event\" and its fields")
      ->check(CLI::IsMember({"text", "jsonl"}).description(""))
      ->type_name("FORMAT")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  line.storage_given = run.add_option("--storage", line.storage,
                                      "the script storage database, opened before the game starts\n"
                                      "(default $XDG_DATA_HOME/tarnholm/storage.db, else\n"
                                      "~/.local/share/tarnholm/storage.db); ':memory:' keeps nothing")
                           ->type_name("PATH")
                           ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  run.add_option("--call", line.calls,
                 "at the end, call the function the scenario published in script\n"
                 "storage under NAME and print its result as JSON (repeatable); a\n"
                 "name with nothing published once the scenario is set up stops the run\n"
                 "before it starts, and so does one that changes the game unless\n"
                 "--allow-changes is given")
      ->type_name("NAME");
  run.add_flag("--allow-changes", line.allow_changes,
               "let --call run the functions that change the game (that make ships,\n"
               "say); without it they are refused");
  run.footer(
      "Runs the scenario MODULE headless, in steps of 1/20 s of game time, until a faction wins or\n"
      "the time limit is reached, and prints what crews and the GM would see. The first line names\n"
      "the scenario, the seed, the settings and the ships as the scenario set them up; each line\n"
      "after it has its game time: log lines, messages and the banner (while only their numbers\n"
      "change, once a minute), ship's log entries, GM messages and buttons, the inputs and comms\n"
      "pages, hails to a crew, console buttons, messages and info lines as they appear and leave,\n"
      "new player ships, call signs changing, docking and undocking, the hits on player ships (a\n"
      "line a second), scans completed, radar views asked for, each ship or station destroyed, and\n"
      "the victory, saying whether the crews won; last, the fate of each player ship.\n\n" +
      std::string(kInputsIntro) + "\n" + std::string(kInputForms) + "\n" + std::string(kInputsOutro) + "\n\n" +
      std::string(kExitCodes));
}

ScenarioSettings settingsOf(const std::vector<std::string>& sets) {
  ScenarioSettings settings;
  for (const std::string& choice : sets) {
    const std::size_t equals = choice.find('=');
    if (equals == std::string::npos || equals == 0) throw UsageError("--set takes KEY=VALUE, not " + inQuotes(choice));
    settings.insert_or_assign(choice.substr(0, equals), choice.substr(equals + 1));
  }
  return settings;
}

RunOptions resolve(const CommandLine& line) {
  RunOptions options;
  options.module = line.module;
  if (line.storage_given->count() > 0 && line.storage.empty()) {
    throw UsageError("--storage takes a PATH or :memory:, not the empty text");
  }
  options.storage = line.storage;
  options.calls = line.calls;
  options.allow_changes = line.allow_changes;
  const auto seed = parseNumber<std::uint64_t>(line.seed);
  if (!seed) throw UsageError("--seed takes a whole number from 0, not " + inQuotes(line.seed));
  options.seed = *seed;
  const auto time = parseNumber<double>(line.time);
  if (!time || !std::isfinite(*time) || *time < GameSession::kStep || *time > kWeek) {
    throw UsageError("--time takes seconds of game time from one step (0.05) to a week (604800), not " +
                     inQuotes(line.time));
  }
  options.time = *time;
  for (const std::string& ship : line.ships) options.inputs.push_back({0.0, "0:spawn:" + ship, Input::Spawn{ship}});
  // The file's settings first, so that a --set of the same key wins.
  std::vector<std::string> sets;
  if (line.inputs_given->count() > 0) {
    InputsFile file = readInputs(line.inputs_file);
    for (Input& input : file.inputs) options.inputs.push_back(std::move(input));
    sets = std::move(file.sets);
    if (file.seed && line.seed_given->count() == 0) options.seed = *file.seed;
  }
  sets.insert(sets.end(), line.sets.begin(), line.sets.end());
  options.settings = settingsOf(sets);
  for (const std::string& input : line.inputs) options.inputs.push_back(parseInput(input));
  std::stable_sort(options.inputs.begin(), options.inputs.end(),
                   [](const Input& a, const Input& b) { return a.time < b.time; });
  options.format = line.format == "jsonl" ? OutputFormat::JsonLines : OutputFormat::Text;
  return options;
}

void printScenario(std::ostream& out, const ScenarioModule& module) {
  const ScenarioInfo& info = module.info;
  out << module.module << ": " << info.name << '\n';
  if (!info.types.empty()) out << "  Type: " << joined(info.types, ", ") << '\n';
  if (info.category) out << "  Category: " << *info.category << '\n';
  if (info.author) out << "  Author: " << *info.author << '\n';
  out << "  Description:\n";
  for (const std::string& text : info.description) out << (text.empty() ? "" : "    " + text) << '\n';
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

// " (TYPES)", with the note of a scenario that sets up no player ship.
std::string typesOf(const ScenarioInfo& info, bool brings_ship) {
  const std::string types = !info.types.empty() ? joined(info.types, ", ") : info.category.value_or("");
  const std::string note = brings_ship ? "" : std::string(kNoPlayerShip.substr(2));
  if (types.empty()) return note.empty() ? "" : " (" + note + ")";
  return " (" + types + (note.empty() ? "" : std::string(kNoPlayerShip)) + ")";
}

// Whether the scenario sets up a player ship of its own: it is set up on a host of its own to see.
// One that fails to load is not said to lack one.
bool bringsPlayerShip(const ScenarioRegistry& scenarios, const ScenarioModule& module) {
  GameSession game({.seed = 1, .storage_path = ":memory:"});
  if (!game.start(module.module, {}, scenarios)) return true;
  return !game.host().players().getActivePlayerShips().empty();
}

// A line a scenario, or the whole header of one.
int list(std::ostream& out, const ScenarioRegistry& scenarios, const std::string& module) {
  if (!module.empty()) {
    printScenario(out, scenarios.get(module));
    return 0;
  }
  const auto all = scenarios.scenarios();
  if (all.empty()) out << "There are no scenarios.\n";
  for (const ScenarioModule* each : all) {
    out << each->module << ": " << each->info.name << typesOf(each->info, bringsPlayerShip(scenarios, *each)) << '\n';
  }
  return 0;
}

// The templates of the spawn inputs must be player ships'; they are known before the game starts.
void checkTemplates(Host& host, const std::vector<Input>& inputs) {
  std::vector<std::string> names;
  for (const auto& [name, data] : host.registries().ship_templates) {
    if (data->type == "playership" && !data->hidden) names.push_back(name);
  }
  for (const Input& input : inputs) {
    const auto* spawn = std::get_if<Input::Spawn>(&input.action);
    if (!spawn || std::ranges::find(names, spawn->template_name) != names.end()) continue;
    std::vector<std::string> choices;
    for (const std::string& name : names) choices.push_back(inQuotes(name));
    throw UsageError("no player ship template " + inQuotes(spawn->template_name) +
                     "; the player ship templates: " + joined(choices, ", "));
  }
}

void openStorage(Host& host) {
  try {
    host.storage().open();
  } catch (const ScriptError& e) {
    throw UsageError(e.what());
  }
}

std::string publishedNames(Host& host) {
  const auto published = host.storage().published();
  return published.empty() ? "; nothing is published" : "; published: " + joined(published, ", ");
}

// Each name of --call must have something published once the scenario is set up, before the
// game runs for nothing.
void checkPublished(Host& host, const std::vector<std::string>& names, bool allow_changes) {
  const auto published = host.storage().published();
  for (const std::string& name : names) {
    if (std::ranges::find(published, name) == published.end()) {
      throw UsageError("nothing is published under " + inQuotes(name) + publishedNames(host));
    }
    if (host.storage().kindOf(name) == ScriptStorage::FunctionKind::changes_game && !allow_changes) {
      throw UsageError(inQuotes(name) + " changes the game; --allow-changes lets --call run it");
    }
  }
}

// Calls each published function by its exact name; 2 when a name has nothing published.
int callPublished(GameSession& game, const RunOptions& options, RunOutput& output, std::ostream& err) {
  Host& host = game.host();
  int code = 0;
  for (const std::string& name : options.calls) {
    std::optional<StorageRecord> result;
    host.call(game.scenario(), "script storage call",
              [&] { result = host.storage().call(name, options.allow_changes); });
    output.write(game.takeEvents());
    if (result) {
      output.writeCall(game.time(), name, *result);
      continue;
    }
    err << "tarnholm: nothing is published under " << inQuotes(name) << publishedNames(host) << '\n';
    code = kBadUsage;
  }
  return code;
}

// Whether the clock has reached `time`; it keeps to the tick grid, so a time on the grid is reached
// on its own tick.
bool reached(const GameSession& game, double time) { return time <= game.time(); }

// Whether ships given at the start wait for a paused tick to join: the scenario signs crews up
// only while paused, and no pause followed the last ship given among the inputs applied so far.
bool signUpWaits(const GameSession& game, const std::vector<Input>& inputs, std::vector<Input>::const_iterator next) {
  if (!game.scenario()->signsUpWhilePaused()) return false;
  for (auto input = next; input != inputs.begin();) {
    --input;
    if (std::holds_alternative<Input::Pause>(input->action)) return false;
    if (std::holds_alternative<Input::Spawn>(input->action)) return true;
  }
  return false;
}

int run(const RunOptions& options, const ScenarioRegistry& scenarios, std::ostream& out, std::ostream& err,
        bool progress) {
  const ScenarioModule& module = scenarios.get(options.module);
  GameSession game({.seed = options.seed, .storage_path = options.storage});
  openStorage(game.host());
  checkTemplates(game.host(), options.inputs);

  RunOutput output(out, err, options.format, progress, options.time);
  if (!game.start(module.module, options.settings, scenarios)) {
    output.write(game.takeEvents());
    output.finish();
    err << "tarnholm: " << options.module << " failed to load; the log above says why\n";
    return kLoadFailure;
  }
  checkPublished(game.host(), options.calls, options.allow_changes);
  output.write({describeStart(game.host(), module, options.seed)});
  output.write(game.takeEvents());

  auto next = options.inputs.begin();
  bool first_tick = true;
  while (!game.winner() && !reached(game, options.time)) {
    for (; next != options.inputs.end() && !game.winner() && reached(game, next->time); ++next) applyInput(game, *next);
    if (game.winner()) break;
    if (std::exchange(first_tick, false) && signUpWaits(game, options.inputs, next)) {
      game.note(
          transcript::Input{"0:pause", true, "added by the runner: the scenario signs crews up only while paused"});
      game.stepPaused();
    }
    game.step();
    output.write(game.takeEvents());
    output.stepped(game.time());
  }
  if (!game.winner()) game.note(transcript::TimeLimit{});
  for (; next != options.inputs.end(); ++next) game.note(transcript::Input{next->text, false, "the run ended first"});
  game.noteFates();
  output.write(game.takeEvents());
  const int code = callPublished(game, options, output, err);
  output.finish();
  return code;
}

// Takes the arguments that a command has no place for, so that those after "--" stay with the
// command rather than go back to the program ("run MODULE -- --version").
void collectStray(CLI::App& command, std::vector<std::string>& stray) {
  command.add_option("ARGUMENTS", stray)->group("");
}

// What the command did not take: the first unknown option, else the first unexpected argument.
void checkNothingLeft(const CLI::App& command, const std::vector<std::string>& stray) {
  std::vector<std::string> left = command.remaining();
  std::erase(left, "--");
  if (left.empty() && stray.empty()) return;
  const std::string what = !left.empty() && left.front().starts_with('-')
                               ? "unknown option " + left.front()
                               : "unexpected argument " + inQuotes(left.empty() ? stray.front() : left.front());
  throw UsageError(what + "; see 'tarnholm " + command.get_name() + " --help'");
}

// Help and the version go to `out` with 0; anything else is bad usage.
int parseFailure(const CLI::App& app, const CLI::ParseError& e, std::string_view command, std::ostream& out,
                 std::ostream& err) {
  if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e, out, err);
  const std::string help = command == "list" || command == "run" ? "tarnholm " + std::string(command) : "tarnholm";
  err << "tarnholm: " << e.what() << "; see '" << help << " --help'\n";
  return kBadUsage;
}

}  // namespace

int runCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           const ScenarioRegistry& scenarios, bool progress) {
  CLI::App app("Plays Tarnholm's scenarios headless: 'list' shows them, 'run' runs one and prints what crews\n"
               "and the GM see. 'tarnholm COMMAND --help' describes a command.",
               "tarnholm");
  app.set_version_flag("--version", std::string(kVersion) + " (host " + std::string(Host::kVersion) + ")");
  app.require_subcommand(1);
  app.footer(std::string(kExitCodes));
  const auto formatter = std::make_shared<UsageFormatter>();
  formatter->column_width(26);
  app.formatter(formatter);
  CLI::App* list_command =
      app.add_subcommand("list", "print a line for each scenario, or with MODULE the header and settings of one");
  CLI::App* run_command = app.add_subcommand("run", "run a scenario headless and print what crews and the GM see");
  list_command->allow_extras();
  run_command->allow_extras();
  CommandLine line;
  std::string listed;
  describeList(*list_command, listed);
  describeRun(*run_command, line);
  std::vector<std::string> stray;
  collectStray(*list_command, stray);
  collectStray(*run_command, stray);

  const std::string_view command = args.empty() ? std::string_view() : args.front();
  if (command != "list" && command != "run" && command != "-h" && command != "--help" && command != "--version") {
    const std::string what = command.empty()            ? "a command is needed"
                             : command.starts_with('-') ? "unknown option " + std::string(command)
                                                        : "unknown command " + inQuotes(command);
    err << "tarnholm: " << what << "\n\n" << app.help();
    return kBadUsage;
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    return parseFailure(app, e, command, out, err);
  }
  try {
    checkNothingLeft(list_command->parsed() ? *list_command : *run_command, stray);
    if (list_command->parsed()) return list(out, scenarios, listed);
    return run(resolve(line), scenarios, out, err, progress);
  } catch (const UsageError& e) {
    err << "tarnholm: " << e.what() << '\n';
    return kBadUsage;
  } catch (const ScenarioError& e) {
    err << "tarnholm: " << e.what() << '\n';
    return kBadUsage;
  } catch (const std::exception& e) {
    err << "tarnholm: " << e.what() << '\n';
    return kLoadFailure;
  }
}

}  // namespace tarnholm
