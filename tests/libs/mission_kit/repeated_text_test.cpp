#include "libs/mission_kit/repeated_text.h"

#include <gtest/gtest.h>

#include <string>

#include "host/script_error.h"

namespace tarnholm {
namespace {

// Each call after the first changes one thing and must give what a fresh format gives.
TEST(RepeatedText, EachChangeOfTheTemplateOrOfOneTextFormatsAnew) {
  struct Case {
    const char* templ;
    std::string first;
    std::string second;
    const char* expected;
  };
  const Case cases[] = {
      {"%s in %s", "Alpha", "F5", "Alpha in F5"},
      {"%s in %s", "Alpha", "F5", "Alpha in F5"},
      {"%s in %s", "Alpha", "F6", "Alpha in F6"},
      {"%s in %s", "Beta", "F6", "Beta in F6"},
      {"%s at %s", "Beta", "F6", "Beta at F6"},
      // The same letters split otherwise between the texts.
      {"%s%s", "Bet", "aF6", "BetaF6"},
      {"%s%s", "Beta", "F6", "BetaF6"},
      {"%s%s", "Bet", "aF6", "BetaF6"},
      {"%s in %s", "", "", " in "},
  };
  RepeatedText line;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.templ) + " " + c.first + " " + c.second);
    EXPECT_EQ(line.format(c.templ, c.first, c.second), c.expected);
  }
}

// Fewer texts than the last call's are no match for it, and a call that raises leaves nothing
// behind that a later one could take.
TEST(RepeatedText, FewerTextsRaiseAndKeepNoHalfMadeLine) {
  RepeatedText line;
  EXPECT_EQ(line.format("%s in %s", "Alpha", "F5"), "Alpha in F5");
  EXPECT_THROW(line.format("%s in %s", "Alpha"), ScriptError);
  EXPECT_THROW(line.format("%s in %s", "Alpha"), ScriptError);
  EXPECT_EQ(line.format("%s in %s", "Alpha", "F5"), "Alpha in F5");
  EXPECT_EQ(line.format("%s in %s", "Alpha", "F6"), "Alpha in F6");
}

}  // namespace
}  // namespace tarnholm
