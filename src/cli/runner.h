#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "game/builtin_modules.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// The `tarnholm` command line without the program name: `list`, `run`, `--help` and
/// `--version`. Writes listings and transcripts to `out`, errors to `err`, and returns the exit
/// code: 0 when the run ended, 1 when the scenario failed to load, 2 for bad usage (the message
/// echoes the value and names the choices). With `progress`, a run that takes more than a second
/// shows its game time on `err`, which should then be a terminal.
int runCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           const ScenarioRegistry& scenarios = builtinScenarios(), bool progress = false);

}  // namespace tarnholm
