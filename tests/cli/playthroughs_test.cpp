#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"

namespace tarnholm {
namespace {

// Each file `<module>.inputs` of examples/playthroughs, as the build found them: the inputs with
// which the crews win that scenario under the file's own seed (its line seed:N, else 1).
std::vector<std::string> playthroughs() {
  std::vector<std::string> files;
  std::istringstream list(TARNHOLM_PLAYTHROUGHS);
  for (std::string file; std::getline(list, file, ',');) files.push_back(file);
  std::ranges::sort(files);
  return files;
}

std::string moduleOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome play(const std::string& file) {
  const std::string module = moduleOf(file);
  const std::vector<std::string_view> args{"run", module, "--inputs", file, "--storage", ":memory:"};
  std::ostringstream out;
  std::ostringstream err;
  const int code = runCli(args, out, err);
  return {code, out.str(), err.str()};
}

class Playthrough : public testing::TestWithParam<std::string> {};

// The crews win by their own play: the GM presses no button, nothing the crews do misses, and
// the same inputs give the same game.
TEST_P(Playthrough, EndsInTheCrewsVictoryTheSameWayTwice) {
  std::ifstream inputs(GetParam());
  for (std::string line; std::getline(inputs, line);) EXPECT_EQ(line.find(":gm-"), std::string::npos) << line;

  const Outcome first = play(GetParam());
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.err, "");
  const std::size_t victory = first.out.find("] victory: ");
  ASSERT_NE(victory, std::string::npos) << first.out.substr(first.out.size() - std::min<std::size_t>(first.out.size(), 4000));
  const std::string line = first.out.substr(victory, first.out.find('\n', victory) - victory);
  EXPECT_TRUE(line.ends_with("(the crews won)")) << line;
  EXPECT_EQ(first.out.find("(not applied: the run ended first)"), std::string::npos);

  EXPECT_EQ(play(GetParam()).out, first.out);
}

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first block of the markdown text fenced as `language`.
std::string fenced(const std::string& markdown, const std::string& language) {
  const std::string opening = "```" + language + "\n";
  const std::size_t start = markdown.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t body = start + opening.size();
  return markdown.substr(body, markdown.find("```\n", body) - body);
}

// The README shows one playthrough's inputs and its transcript as they are.
TEST(Playthroughs, TheReadmeShowsOneAsItPlays) {
  const std::string readme = fileText(TARNHOLM_README);
  const std::string inputs = fenced(readme, "inputs");
  const std::vector<std::string> files = playthroughs();
  const auto shown = std::ranges::find_if(
      files, [&](const std::string& file) { return !inputs.empty() && fileText(file) == inputs; });
  ASSERT_NE(shown, files.end()) << "no playthrough file holds the README's inputs block";
  EXPECT_EQ(fenced(readme, "transcript"), play(*shown).out);
}

INSTANTIATE_TEST_SUITE_P(Examples, Playthrough, testing::ValuesIn(playthroughs()),
                         [](const testing::TestParamInfo<std::string>& file) { return moduleOf(file.param); });

}  // namespace
}  // namespace tarnholm
