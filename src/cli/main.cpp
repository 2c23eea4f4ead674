#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return tarnholm::runCli(args, std::cout, std::cerr, tarnholm::builtinScenarios(), isatty(STDERR_FILENO) == 1);
}
