#include "scenarios/header_parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarnholm {

// Readable failures: the record as lines.
void PrintTo(const ScenarioInfo& info, std::ostream* out) {
  *out << "\nname: " << info.name << "\n";
  for (const auto& line : info.description) *out << "description: " << line << "\n";
  for (const auto& type : info.types) *out << "type: " << type << "\n";
  if (info.category) *out << "category: " << *info.category << "\n";
  if (info.author) *out << "author: " << *info.author << "\n";
  for (const auto& s : info.settings) {
    *out << "setting " << s.key << " (default " << s.default_value << "): " << s.description << "\n";
    for (const auto& v : s.values) *out << "  " << v.name << ": " << v.description << "\n";
  }
}

namespace {

const ScenarioSetting kEnemies{"Enemies",
                               "Configures the amount of enemies",
                               {{"Easy", "Fewer enemies"}, {"Normal", "Normal amount of enemies"}},
                               "Normal"};

struct HeaderCase {
  const char* title;
  const char* header;
  ScenarioInfo expected;
};

const std::vector<HeaderCase> kCases = {
    {"the usual order, up to the blank line",
     "-- Name: Basic Battle\n"
     "-- Description: Waves of enemies.\n"
     "-- Type: Basic\n"
     "-- Author: Two Persons\n"
     "-- Setting[Enemies]: Configures the amount of enemies\n"
     "-- Enemies[Easy]: Fewer enemies\n"
     "-- Enemies[Normal|Default]: Normal amount of enemies\n"
     "\n"
     "-- Enemies[Hard]: a note, not offered\n",
     {.name = "Basic Battle",
      .description = {"Waves of enemies."},
      .types = {"Basic"},
      .author = "Two Persons",
      .settings = {kEnemies}}},
    {"type before description gives the same record",
     "-- Name: Basic Battle\n"
     "-- Type: Basic\n"
     "-- Description: Waves of enemies.\n"
     "-- Author: Two Persons\n"
     "-- Setting[Enemies]: Configures the amount of enemies\n"
     "-- Enemies[Easy]: Fewer enemies\n"
     "-- Enemies[Normal|Default]: Normal amount of enemies\n",
     {.name = "Basic Battle",
      .description = {"Waves of enemies."},
      .types = {"Basic"},
      .author = "Two Persons",
      .settings = {kEnemies}}},
    {"texts after the first colon may hold colons",
     "-- Name: Training: Cruiser\n"
     "-- Description: Learn the ropes.\n"
     "-- Type: Mission\n"
     "-- Setting[Ship]: Which ship: pick one\n"
     "-- Ship[None|Default]: None: just use standard player ship list on spawn screen\n"
     "-- Ship[Atlantis]: The explorer\n",
     {.name = "Training: Cruiser",
      .description = {"Learn the ropes."},
      .types = {"Mission"},
      .settings = {{"Ship",
                    "Which ship: pick one",
                    {{"None", "None: just use standard player ship list on spawn screen"}, {"Atlantis", "The explorer"}},
                    "None"}}}},
    {"continuation lines: blank, none, alone, blank only, two blanks, a key-like text",
     "-- Name: Story\n"
     "-- Description: First line.\n"
     "--- Second line.\n"
     "---Third line.\n"
     "---\n"
     "--- \n"
     "---  indented\n"
     "--- Description: still text\n"
     "-- Type: Mission\n",
     {.name = "Story",
      .description = {"First line.", "Second line.", "Third line.", "", "", " indented", "Description: still text"},
      .types = {"Mission"}}},
    {"two type lines",
     "-- Name: Twice\n-- Description: d\n-- Type: Mission\n-- Type: Replayable Mission\n",
     {.name = "Twice", .description = {"d"}, .types = {"Mission", "Replayable Mission"}}},
    {"a category and no type, the author before it",
     "-- Name: Flags\n-- Description: d\n-- Author: Someone\n-- Category: PvP\n",
     {.name = "Flags", .description = {"d"}, .category = "PvP", .author = "Someone"}},
    {"a library's header runs on into its own comment block",
     "-- Name: Comms library\n-- Description: Dialogues.\n-- Author: Someone\n-- This module offers:\n--  commsStation\n",
     {.name = "Comms library", .description = {"Dialogues."}, .author = "Someone"}},
    {"a header that goes straight on to a statement",
     "-- Name: Short\n-- Description: d\n-- Type: Basic\nrequire(\"utils.lua\")\n-- Type: Mission\n",
     {.name = "Short", .description = {"d"}, .types = {"Basic"}}},
    {"a continuation after another kind of line ends the header",
     "-- Name: N\n-- Description: d\n-- Type: Basic\n--- not description\n-- Author: A\n",
     {.name = "N", .description = {"d"}, .types = {"Basic"}}},
    {"a value line outside its setting block ends the header",
     "-- Name: N\n-- Description: d\n-- Setting[Time]: t\n-- Time[5|Default]: five\n-- Time[8]: eight\n"
     "-- Type: Basic\n-- Time[10]: ten\n",
     {.name = "N",
      .description = {"d"},
      .types = {"Basic"},
      .settings = {{"Time", "t", {{"5", "five"}, {"8", "eight"}}, "5"}}}},
    {"a value line under another key ends the header",
     "-- Name: N\n-- Description: d\n-- Type: Basic\n-- Setting[Time]: t\n-- Time[5|Default]: five\n"
     "-- Time[8]: eight\n-- time[10]: ten\n",
     {.name = "N",
      .description = {"d"},
      .types = {"Basic"},
      .settings = {{"Time", "t", {{"5", "five"}, {"8", "eight"}}, "5"}}}},
    {"keys with blanks, value names with signs, the default third",
     "-- Name: N\n-- Description: d\n-- Type: Basic\n"
     "-- Setting[Unique Ship]: u\n"
     "-- Unique Ship[ZX-Lindworm]: z\n"
     "-- Unique Ship[0.25]: q\n"
     "-- Unique Ship[Say \"hi\"|Default]: h\n"
     "-- Setting[Murphy]: m\n"
     "-- Murphy[Easy|Default]: e\n"
     "-- Murphy[Hard]: \n",
     {.name = "N",
      .description = {"d"},
      .types = {"Basic"},
      .settings = {{"Unique Ship", "u", {{"ZX-Lindworm", "z"}, {"0.25", "q"}, {"Say \"hi\"", "h"}}, "Say \"hi\""},
                   {"Murphy", "m", {{"Easy", "e"}, {"Hard", ""}}, "Easy"}}}},
    {"a value name with a bar in it is no value line and ends the header",
     "-- Name: N\n-- Description: d\n-- Type: Basic\n-- Setting[Time]: t\n-- Time[5|Default]: five\n"
     "-- Time[8]: eight\n-- Time[10|Fast]: ten\n-- Author: A\n",
     {.name = "N",
      .description = {"d"},
      .types = {"Basic"},
      .settings = {{"Time", "t", {{"5", "five"}, {"8", "eight"}}, "5"}}}},
    {"a header that does not start at the first line is empty", "\n-- Name: Late\n-- Type: Basic\n", {}},
};

TEST(HeaderParser, ReadsTheGrammar) {
  for (const HeaderCase& c : kCases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(parseScenarioHeader(c.header), c.expected);
  }
}

TEST(HeaderParser, ScenarioIsMarkedByTypeOrCategory) {
  EXPECT_TRUE(parseScenarioHeader("-- Name: A\n-- Type: Basic\n").isScenario());
  EXPECT_TRUE(parseScenarioHeader("-- Name: A\n-- Category: PvP\n").isScenario());
  EXPECT_FALSE(parseScenarioHeader("-- Name: A\n-- Description: d\n-- Author: B\n").isScenario());
}

TEST(HeaderParser, BrokenSettingBlocksAreErrors) {
  const struct {
    const char* block;
    const char* error;
  } cases[] = {
      {"-- Setting[Time]: t\n-- Time[5]: five\n-- Time[10]: ten\n", "setting \"Time\" has no default value"},
      {"-- Setting[Time]: t\n", "setting \"Time\" has no default value"},
      {"-- Setting[Time]: t\n-- Time[5|Default]: five\n-- Time[10|Default]: ten\n",
       "setting \"Time\" has more than one default value"},
      {"-- Setting[Time]: t\n-- Time[5|Default]: five\n-- Time[5]: again\n", "setting \"Time\" offers \"5\" twice"},
      {"-- Setting[Time]: t\n-- Time[5|Default]: five\n", "setting \"Time\" offers fewer than two values"},
      {"-- Setting[Time]: t\n-- Time[5|Default]: five\n-- Setting[Time]: again\n",
       "setting \"Time\" is declared twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    try {
      parseScenarioHeader(std::string("-- Name: N\n-- Type: Basic\n") + c.block);
      ADD_FAILURE() << "no error";
    } catch (const HeaderError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

}  // namespace
}  // namespace tarnholm
