#include "cli/inputs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include "cli/usage_error.h"

namespace tarnholm {
namespace {

TEST(Inputs, ParsesEachForm) {
  const Input press = parseInput("60:gm-button:Position: Random");
  EXPECT_EQ(press.time, 60.0);
  EXPECT_EQ(press.text, "60:gm-button:Position: Random");
  EXPECT_EQ(std::get<Input::PressGm>(press.action).caption, "Position: Random");

  const Input click = parseInput("2.5:gm-click:-1500, 20e3");
  EXPECT_EQ(click.time, 2.5);
  EXPECT_EQ(std::get<Input::ClickMap>(click.action).at.x, -1500.0);
  EXPECT_EQ(std::get<Input::ClickMap>(click.action).at.y, 20000.0);

  EXPECT_EQ(std::get<Input::Spawn>(parseInput("0:spawn:Phobos M3P").action).template_name, "Phobos M3P");

  const auto hail = std::get<Input::Hail>(parseInput("5:hail:Hawk:DS 12:B").action);
  EXPECT_EQ(hail.ship, "Hawk");
  EXPECT_EQ(hail.target, "DS 12:B");

  const auto reply = std::get<Input::Reply>(parseInput("6:reply:Hawk:Yes: now").action);
  EXPECT_EQ(reply.ship, "Hawk");
  EXPECT_EQ(reply.caption, "Yes: now");
}

TEST(Inputs, MalformedInputsEchoTheText) {
  const struct {
    const char* input;
    const char* error;
  } cases[] = {
      {"60", "input \"60\": takes TIME:gm-button:CAPTION, TIME:gm-click:X,Y, TIME:spawn:TEMPLATE, "
             "TIME:hail:SHIP:TARGET or TIME:reply:SHIP:CAPTION"},
      {"soon:gm-button:Win", "input \"soon:gm-button:Win\": the time \"soon\" is no number of seconds from 0"},
      {"-1:gm-button:Win", "input \"-1:gm-button:Win\": the time \"-1\" is no number of seconds from 0"},
      {"nan:gm-button:Win", "input \"nan:gm-button:Win\": the time \"nan\" is no number of seconds from 0"},
      {"1:press:Win",
       "input \"1:press:Win\": no action \"press\"; the actions: gm-button, gm-click, spawn, hail, reply"},
      {"1:gm-button", "input \"1:gm-button\": gm-button takes CAPTION, not \"\""},
      {"1:spawn:", "input \"1:spawn:\": spawn takes TEMPLATE, not \"\""},
      {"1:gm-click:100", "input \"1:gm-click:100\": gm-click takes X,Y, not \"100\""},
      {"1:gm-click:1,north", "input \"1:gm-click:1,north\": gm-click takes X,Y, not \"1,north\""},
      {"1:gm-click:1,inf", "input \"1:gm-click:1,inf\": gm-click takes X,Y, not \"1,inf\""},
      {"1:hail:Hawk", "input \"1:hail:Hawk\": hail takes SHIP:TARGET, not \"Hawk\""},
      {"1:reply::Yes", "input \"1:reply::Yes\": reply takes SHIP:CAPTION, not \":Yes\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    try {
      parseInput(c.input);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST(Inputs, AFileHoldsOneALine) {
  const std::string path = testing::TempDir() + "inputs_test.txt";
  std::ofstream(path) << "# the GM ends it\n\n10:gm-button:Win\r\n   \n11:gm-button:Yes\n";
  const std::vector<Input> inputs = readInputs(path);
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0].text, "10:gm-button:Win");
  EXPECT_EQ(inputs[1].time, 11.0);
}

}  // namespace
}  // namespace tarnholm
