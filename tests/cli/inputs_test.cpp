#include "cli/inputs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include "cli/input_actions.h"
#include "cli/usage_error.h"

namespace tarnholm {
namespace {

TEST(Inputs, ParsesTheGmForms) {
  const Input press = parseInput("60:gm-button:Position: Random");
  EXPECT_EQ(press.time, 60.0);
  EXPECT_EQ(press.text, "60:gm-button:Position: Random");
  EXPECT_EQ(std::get<Input::PressGm>(press.action).caption, "Position: Random");

  const Input click = parseInput("2.5:gm-click:-1500, 20e3");
  EXPECT_EQ(click.time, 2.5);
  EXPECT_EQ(std::get<Input::ClickMap>(click.action).at.x, -1500.0);
  EXPECT_EQ(std::get<Input::ClickMap>(click.action).at.y, 20000.0);

  EXPECT_EQ(std::get<Input::Spawn>(parseInput("0:spawn:Phobos M3P").action).template_name, "Phobos M3P");
  EXPECT_TRUE(std::holds_alternative<Input::Pause>(parseInput("0:pause").action));
  EXPECT_TRUE(std::holds_alternative<Input::Pause>(parseInput("0:pause:").action));
}

TEST(Inputs, ShipsAndTargetsByCallSignOrNearAPoint) {
  const auto hail = std::get<Input::Hail>(parseInput("5:hail:Hawk:DS 12:B").action);
  EXPECT_EQ(hail.ship.text, "Hawk");
  EXPECT_FALSE(hail.ship.near);
  EXPECT_EQ(hail.target.text, "DS 12:B");

  const auto reply = std::get<Input::Reply>(parseInput("6:reply:@-20,30.5:Yes: now").action);
  ASSERT_TRUE(reply.ship.near);
  EXPECT_EQ(reply.ship.near->x, -20.0);
  EXPECT_EQ(reply.ship.near->y, 30.5);
  EXPECT_EQ(reply.caption, "Yes: now");

  const auto fly = std::get<Input::Fly>(parseInput("7:fly:Hawk:@1e3, -4000").action);
  EXPECT_EQ(fly.target.text, "@1e3, -4000");
  ASSERT_TRUE(fly.target.near);
  EXPECT_EQ(fly.target.near->x, 1000.0);
  EXPECT_EQ(fly.target.near->y, -4000.0);
}

// "#N" names the player ship of a slot, from 1 to 32, as a ship or as a target.
TEST(Inputs, ShipsAndTargetsBySlot) {
  const auto hail = std::get<Input::Hail>(parseInput("5:hail:#1:#32").action);
  EXPECT_EQ(hail.ship.slot, 1);
  EXPECT_FALSE(hail.ship.near);
  EXPECT_EQ(hail.ship.text, "#1");
  EXPECT_EQ(hail.target.slot, 32);
  EXPECT_FALSE(std::get<Input::Radar>(parseInput("5:radar:Hawk").action).ship.slot);
}

// Every console by its name, whatever the letter case, as the host spells it.
TEST(Inputs, SeatsAndLeavesEveryConsole) {
  const struct {
    std::string given;
    std::string position;
  } cases[] = {
      {"Helms", "Helms"},
      {"weapons", "Weapons"},
      {"Engineering", "Engineering"},
      {"SCIENCE", "Science"},
      {"Relay", "Relay"},
      {"Tactical", "Tactical"},
      {"engineering+", "Engineering+"},
      {"Operations", "Operations"},
      {"Single", "Single"},
      {"SinglePilot", "SinglePilot"},
      {"DamageControl", "DamageControl"},
      {"AltRelay", "AltRelay"},
      {"CommsOnly", "CommsOnly"},
      {"ShipLog", "ShipLog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const auto crew = std::get<Input::Crew>(parseInput("3:crew:Hawk:" + c.given).action);
    EXPECT_EQ(crew.ship.text, "Hawk");
    EXPECT_EQ(crew.position, c.position);
    EXPECT_EQ(std::get<Input::Leave>(parseInput("3:leave:#2:" + c.given).action).position, c.position);
  }
}

// The crew's forms, each with the fields it holds, the rest of the text in the last one.
TEST(Inputs, ParsesTheCrewForms) {
  EXPECT_EQ(std::get<Input::Answer>(parseInput("1:answer:Hawk").action).ship.text, "Hawk");
  EXPECT_EQ(std::get<Input::Reject>(parseInput("1:reject:Hawk").action).ship.text, "Hawk");
  EXPECT_EQ(std::get<Input::Close>(parseInput("1:close:Hawk").action).ship.text, "Hawk");
  EXPECT_EQ(std::get<Input::Undock>(parseInput("1:undock:Hawk").action).ship.text, "Hawk");
  EXPECT_EQ(std::get<Input::Button>(parseInput("1:button:Hawk:Inventory: all").action).caption, "Inventory: all");
  EXPECT_EQ(std::get<Input::Dock>(parseInput("1:dock:Hawk:DS3").action).target.text, "DS3");
  EXPECT_EQ(std::get<Input::Scan>(parseInput("1:scan:Hawk:CV 7").action).target.text, "CV 7");
  EXPECT_EQ(std::get<Input::Fire>(parseInput("1:fire:Hawk:CV7").action).target.text, "CV7");
  EXPECT_TRUE(std::get<Input::Shields>(parseInput("1:shields:Hawk:up").action).up);
  EXPECT_FALSE(std::get<Input::Shields>(parseInput("1:shields:Hawk:down").action).up);
  EXPECT_TRUE(std::get<Input::Repair>(parseInput("1:repair:Hawk:auto").action).automatic);
  EXPECT_FALSE(std::get<Input::Repair>(parseInput("1:repair:Hawk:manual").action).automatic);

  const auto load = std::get<Input::Load>(parseInput("1:load:Hawk:0:homing").action);
  EXPECT_EQ(load.tube, 0);
  EXPECT_EQ(load.missile_type, "Homing");

  const auto power = std::get<Input::Power>(parseInput("1:power:Hawk:Impulse:300").action);
  EXPECT_EQ(power.system, "impulse");
  EXPECT_EQ(power.percent, 300.0);
  const auto coolant = std::get<Input::Coolant>(parseInput("1:coolant:Hawk:rearshield:0").action);
  EXPECT_EQ(coolant.system, "rearshield");
  EXPECT_EQ(coolant.percent, 0.0);

  EXPECT_EQ(std::get<Input::Course>(parseInput("1:course:Hawk:-5e3,20").action).at, (Vec2{-5000, 20}));
  EXPECT_EQ(std::get<Input::Jump>(parseInput("1:jump:Hawk:25e3").action).distance, 25000.0);
  EXPECT_EQ(std::get<Input::Aim>(parseInput("1:aim:Hawk:Impulse").action).system, "impulse");
  EXPECT_EQ(std::get<Input::Aim>(parseInput("1:aim:Hawk:HULL").action).system, "");
  EXPECT_EQ(std::get<Input::Warp>(parseInput("1:warp:Hawk:4").action).level, 4);
  EXPECT_EQ(std::get<Input::Warp>(parseInput("1:warp:Hawk:0").action).level, 0);

  // The frequencies run from 400 THz, index 0, to 800 THz, index 20.
  const auto beams = std::get<Input::Frequency>(parseInput("1:frequency:Hawk:beams:400").action);
  EXPECT_FALSE(beams.shields);
  EXPECT_EQ(beams.index, 0);
  const auto shields = std::get<Input::Frequency>(parseInput("1:frequency:Hawk:shields:800").action);
  EXPECT_TRUE(shields.shields);
  EXPECT_EQ(shields.index, 20);

  const auto waypoint = std::get<Input::Waypoint>(parseInput("1:waypoint:Hawk:-500,2500").action);
  EXPECT_EQ(waypoint.at.x, -500.0);
  EXPECT_EQ(waypoint.at.y, 2500.0);
}

TEST(Inputs, MalformedInputsEchoTheText) {
  const std::string actions(testing_inputs::kActions);
  const std::string systems =
      "reactor, beamweapons, missilesystem, maneuver, impulse, warp, jumpdrive, frontshield, rearshield";
  const std::string positions =
      "Helms, Weapons, Engineering, Science, Relay, Tactical, Engineering+, Operations, Single, SinglePilot, "
      "DamageControl, AltRelay, CommsOnly, ShipLog";
  const struct {
    std::string input;
    std::string error;
  } cases[] = {
      {"60", "input \"60\": takes TIME:ACTION:ARGUMENTS; the actions: " + actions},
      {"soon:gm-button:Win", "input \"soon:gm-button:Win\": the time \"soon\" is no number of seconds from 0"},
      {"-1:gm-button:Win", "input \"-1:gm-button:Win\": the time \"-1\" is no number of seconds from 0"},
      {"nan:gm-button:Win", "input \"nan:gm-button:Win\": the time \"nan\" is no number of seconds from 0"},
      {"1:press:Win", "input \"1:press:Win\": no action \"press\"; the actions: " + actions},
      {"1:gm-button", "input \"1:gm-button\": gm-button takes CAPTION, not \"\""},
      {"1:spawn:", "input \"1:spawn:\": spawn takes TEMPLATE, not \"\""},
      {"1:pause:2", "input \"1:pause:2\": pause takes nothing, not \"2\""},
      {"1:gm-click:100", "input \"1:gm-click:100\": gm-click takes X,Y, not \"100\""},
      {"1:gm-click:1,north", "input \"1:gm-click:1,north\": gm-click takes X,Y, not \"1,north\""},
      {"1:gm-click:1,inf", "input \"1:gm-click:1,inf\": gm-click takes X,Y, not \"1,inf\""},
      {"1:hail:Hawk", "input \"1:hail:Hawk\": hail takes SHIP:TARGET, not \"Hawk\""},
      {"1:hail:Hawk:@1", "input \"1:hail:Hawk:@1\": hail takes SHIP:TARGET, not \"Hawk:@1\""},
      {"1:reply::Yes", "input \"1:reply::Yes\": reply takes SHIP:CAPTION, not \":Yes\""},
      {"1:reply:@x,1:Yes", "input \"1:reply:@x,1:Yes\": reply takes SHIP:CAPTION, not \"@x,1:Yes\""},
      {"1:answer:", "input \"1:answer:\": answer takes SHIP, not \"\""},
      {"1:reject", "input \"1:reject\": reject takes SHIP, not \"\""},
      {"1:close:", "input \"1:close:\": close takes SHIP, not \"\""},
      {"1:undock:", "input \"1:undock:\": undock takes SHIP, not \"\""},
      {"1:button:Hawk", "input \"1:button:Hawk\": button takes SHIP:CAPTION, not \"Hawk\""},
      {"1:fly:Hawk:", "input \"1:fly:Hawk:\": fly takes SHIP:TARGET, not \"Hawk:\""},
      {"1:dock::DS3", "input \"1:dock::DS3\": dock takes SHIP:TARGET, not \":DS3\""},
      {"1:scan:Hawk", "input \"1:scan:Hawk\": scan takes SHIP:TARGET, not \"Hawk\""},
      {"1:fire:Hawk:@1,2,3", "input \"1:fire:Hawk:@1,2,3\": fire takes SHIP:TARGET, not \"Hawk:@1,2,3\""},
      {"1:shields:Hawk:raise", "input \"1:shields:Hawk:raise\": shields takes SHIP:up|down, not \"Hawk:raise\""},
      {"1:load:Hawk:0", "input \"1:load:Hawk:0\": load takes SHIP:TUBE:TYPE, not \"Hawk:0\""},
      {"1:load:Hawk:-1:Nuke",
       "input \"1:load:Hawk:-1:Nuke\": load takes SHIP:TUBE:TYPE, not \"Hawk:-1:Nuke\": TUBE is a whole number from 0"},
      {"1:load:Hawk:1.5:Nuke",
       "input \"1:load:Hawk:1.5:Nuke\": load takes SHIP:TUBE:TYPE, not \"Hawk:1.5:Nuke\": TUBE is a whole number from "
       "0"},
      {"1:load:Hawk:0:Torpedo",
       "input \"1:load:Hawk:0:Torpedo\": load takes SHIP:TUBE:TYPE, not \"Hawk:0:Torpedo\": no missile type "
       "\"Torpedo\"; the missile types: Homing, Nuke, Mine, EMP, HVLI"},
      {"1:power:Hawk:engines:100",
       "input \"1:power:Hawk:engines:100\": power takes SHIP:SYSTEM:LEVEL, not \"Hawk:engines:100\": no system "
       "\"engines\"; the systems: " + systems},
      {"1:power:Hawk:impulse:300.5",
       "input \"1:power:Hawk:impulse:300.5\": power takes SHIP:SYSTEM:LEVEL, not \"Hawk:impulse:300.5\": LEVEL is a "
       "percentage from 0 to 300"},
      {"1:power:Hawk:impulse:-0.5",
       "input \"1:power:Hawk:impulse:-0.5\": power takes SHIP:SYSTEM:LEVEL, not \"Hawk:impulse:-0.5\": LEVEL is a "
       "percentage from 0 to 300"},
      {"1:power:Hawk:impulse", "input \"1:power:Hawk:impulse\": power takes SHIP:SYSTEM:LEVEL, not \"Hawk:impulse\""},
      {"1:coolant:Hawk:warp:100.5",
       "input \"1:coolant:Hawk:warp:100.5\": coolant takes SHIP:SYSTEM:LEVEL, not \"Hawk:warp:100.5\": LEVEL is a "
       "percentage from 0 to 100"},
      {"1:coolant:Hawk:warp:lots",
       "input \"1:coolant:Hawk:warp:lots\": coolant takes SHIP:SYSTEM:LEVEL, not \"Hawk:warp:lots\": LEVEL is a "
       "percentage from 0 to 100"},
      {"1:repair:Hawk:often",
       "input \"1:repair:Hawk:often\": repair takes SHIP:auto|manual, not \"Hawk:often\""},
      {"1:waypoint:Hawk:5", "input \"1:waypoint:Hawk:5\": waypoint takes SHIP:X,Y, not \"Hawk:5\""},
      {"1:course:Hawk:north", "input \"1:course:Hawk:north\": course takes SHIP:X,Y, not \"Hawk:north\""},
      {"1:jump:Hawk", "input \"1:jump:Hawk\": jump takes SHIP:DISTANCE, not \"Hawk\""},
      {"1:jump:Hawk:0",
       "input \"1:jump:Hawk:0\": jump takes SHIP:DISTANCE, not \"Hawk:0\": DISTANCE is a number of map units above 0"},
      {"1:jump:Hawk:far",
       "input \"1:jump:Hawk:far\": jump takes SHIP:DISTANCE, not \"Hawk:far\": DISTANCE is a number of map units "
       "above 0"},
      {"1:aim:Hawk", "input \"1:aim:Hawk\": aim takes SHIP:SYSTEM|hull, not \"Hawk\""},
      {"1:aim:Hawk:engines",
       "input \"1:aim:Hawk:engines\": aim takes SHIP:SYSTEM|hull, not \"Hawk:engines\": no aim point \"engines\"; "
       "the aim points: hull, " + systems},
      {"1:frequency:Hawk:beams", "input \"1:frequency:Hawk:beams\": frequency takes SHIP:beams|shields:THZ, not "
                                 "\"Hawk:beams\""},
      {"1:frequency:Hawk:hull:400",
       "input \"1:frequency:Hawk:hull:400\": frequency takes SHIP:beams|shields:THZ, not \"Hawk:hull:400\""},
      {"1:frequency:Hawk:beams:380", "input \"1:frequency:Hawk:beams:380\": frequency takes SHIP:beams|shields:THZ, "
                                     "not \"Hawk:beams:380\": THZ is one of 400, 420 ... 800"},
      {"1:frequency:Hawk:beams:820", "input \"1:frequency:Hawk:beams:820\": frequency takes SHIP:beams|shields:THZ, "
                                     "not \"Hawk:beams:820\": THZ is one of 400, 420 ... 800"},
      {"1:frequency:Hawk:shields:410", "input \"1:frequency:Hawk:shields:410\": frequency takes "
                                       "SHIP:beams|shields:THZ, not \"Hawk:shields:410\": THZ is one of 400, 420 ... "
                                       "800"},
      {"1:warp:Hawk", "input \"1:warp:Hawk\": warp takes SHIP:LEVEL, not \"Hawk\""},
      {"1:warp:Hawk:5",
       "input \"1:warp:Hawk:5\": warp takes SHIP:LEVEL, not \"Hawk:5\": LEVEL is a whole number from 0 to 4"},
      {"1:warp:Hawk:-1",
       "input \"1:warp:Hawk:-1\": warp takes SHIP:LEVEL, not \"Hawk:-1\": LEVEL is a whole number from 0 to 4"},
      {"1:warp:Hawk:1.5",
       "input \"1:warp:Hawk:1.5\": warp takes SHIP:LEVEL, not \"Hawk:1.5\": LEVEL is a whole number from 0 to 4"},
      {"1:crew:Hawk", "input \"1:crew:Hawk\": crew takes SHIP:POSITION, not \"Hawk\""},
      {"1:crew::Science", "input \"1:crew::Science\": crew takes SHIP:POSITION, not \":Science\""},
      {"1:crew:Hawk:Captain",
       "input \"1:crew:Hawk:Captain\": crew takes SHIP:POSITION, not \"Hawk:Captain\": no position \"Captain\"; the "
       "positions: " + positions},
      {"1:leave:Hawk", "input \"1:leave:Hawk\": leave takes SHIP:POSITION, not \"Hawk\""},
      {"1:leave:Hawk:Sciences",
       "input \"1:leave:Hawk:Sciences\": leave takes SHIP:POSITION, not \"Hawk:Sciences\": no position "
       "\"Sciences\"; the positions: " + positions},
      {"1:radar:", "input \"1:radar:\": radar takes SHIP, not \"\""},
      {"1:radar", "input \"1:radar\": radar takes SHIP, not \"\""},
      {"1:radar:#0", "input \"1:radar:#0\": radar takes SHIP, not \"#0\": #N names the player ship of slot N, from 1 "
                     "to 32"},
      {"1:radar:#33", "input \"1:radar:#33\": radar takes SHIP, not \"#33\": #N names the player ship of slot N, from "
                      "1 to 32"},
      {"1:radar:#one", "input \"1:radar:#one\": radar takes SHIP, not \"#one\": #N names the player ship of slot N, "
                       "from 1 to 32"},
      {"1:scan:Hawk:#", "input \"1:scan:Hawk:#\": scan takes SHIP:TARGET, not \"Hawk:#\": #N names the player ship of "
                        "slot N, from 1 to 32"},
      {std::string("1:gm-buton:A\0B", 14),
       "input \"1:gm-buton:A\\x00B\": no action \"gm-buton\"; the actions: " + actions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    try {
      parseInput(c.input);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

// The edges of the levels are accepted: 0 and 300 percent power, 0 and 100 percent coolant.
TEST(Inputs, LevelsUpToTheirEdges) {
  EXPECT_EQ(std::get<Input::Power>(parseInput("1:power:Hawk:reactor:0").action).percent, 0.0);
  EXPECT_EQ(std::get<Input::Power>(parseInput("1:power:Hawk:reactor:300").action).percent, 300.0);
  EXPECT_EQ(std::get<Input::Coolant>(parseInput("1:coolant:Hawk:reactor:100").action).percent, 100.0);
}

TEST(Inputs, AFileHoldsOneALine) {
  const std::string path = testing::TempDir() + "inputs_test.txt";
  std::ofstream(path) << "# the GM ends it\nset:Length=Long\n\n10:gm-button:Win\r\n   \n11:gm-button:Yes\nset:Winner=Radadir\n";
  const InputsFile file = readInputs(path);
  ASSERT_EQ(file.inputs.size(), 2u);
  EXPECT_EQ(file.inputs[0].text, "10:gm-button:Win");
  EXPECT_EQ(file.inputs[1].time, 11.0);
  EXPECT_EQ(file.sets, (std::vector<std::string>{"Length=Long", "Winner=Radadir"}));
}

TEST(Inputs, AFileNamesItsSeed) {
  const std::string path = testing::TempDir() + "inputs_seed_test.txt";
  std::ofstream(path) << "seed:18446744073709551615\n10:gm-button:Win\n";
  EXPECT_EQ(readInputs(path).seed, 18446744073709551615u);
  std::ofstream(path) << "seed:0\n";
  EXPECT_EQ(readInputs(path).seed, 0u);
  std::ofstream(path) << "10:gm-button:Win\n";
  EXPECT_EQ(readInputs(path).seed, std::nullopt);
}

TEST(Inputs, AMalformedSeedLineNamesTheFileAndTheLine) {
  const std::string path = testing::TempDir() + "inputs_bad_seed_test.txt";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"seed:\n", ":1: seed \"seed:\": takes seed:N, N a whole number from 0"},
      {"seed:-1\n", ":1: seed \"seed:-1\": takes seed:N, N a whole number from 0"},
      {"seed:1.5\n", ":1: seed \"seed:1.5\": takes seed:N, N a whole number from 0"},
      {"seed: 7\n", ":1: seed \"seed: 7\": takes seed:N, N a whole number from 0"},
      {"seed:18446744073709551616\n", ":1: seed \"seed:18446744073709551616\": takes seed:N, N a whole number from 0"},
      {"# two\nseed:3\nseed:3\n", ":3: seed \"seed:3\": the file names its seed once"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(path) << c.text;
    try {
      readInputs(path);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()), path + c.error);
    }
  }
}

// A NUL byte in a line of the file is echoed whole, escaped, and does not cut the message short.
TEST(Inputs, ALineWithANulByteIsEchoedWhole) {
  const std::string path = testing::TempDir() + "inputs_nul_test.txt";
  std::ofstream(path) << std::string("1:spawn:\0Atlantis\n2:gm-press:\0Win\n", 34);
  try {
    readInputs(path);
    ADD_FAILURE() << "accepted";
  } catch (const UsageError& e) {
    EXPECT_EQ(std::string(e.what()), path + ":2: input \"2:gm-press:\\x00Win\": no action \"gm-press\"; the actions: " +
                                         std::string(testing_inputs::kActions));
  }
}

}  // namespace
}  // namespace tarnholm
