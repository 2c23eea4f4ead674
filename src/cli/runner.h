#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "game/builtin_modules.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// The `tarnholm` command line without the program name: `list`, `run` and their `--help`. Writes
/// listings and transcripts to `out`, errors to `err`, and returns the exit code: 0 when done, 1
/// when the scenario failed to load, 2 for bad input (the message names the choices).
int runCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
           const ScenarioRegistry& scenarios = builtinScenarios());

}  // namespace tarnholm
