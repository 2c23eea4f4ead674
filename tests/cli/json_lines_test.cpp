#include "cli/json_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnholm {
namespace {

// The events of a player ship and of the crews' scans, each as the one line it is written as.
TEST(JsonLines, ThePlayerShipsEvents) {
  const ObjectRecord raider{"ship", "CV7", "Adder MK5", "Radadir", "D6"};
  const ObjectRecord rock{"object", "", "", "", "F5"};
  const struct {
    TranscriptEvent::What what;
    std::string line;
  } cases[] = {
      {transcript::Hail{"Hawk", "DS3", "Come in"},
       R"({"time":2.5,"event":"hail","ship":"Hawk","from":"DS3","message":"Come in"})"},
      {transcript::Hail{"Hawk", "", ""}, R"({"time":2.5,"event":"hail","ship":"Hawk","from":null,"message":""})"},
      {transcript::Console{"Hawk", "button", "Relay", "Command Log", true},
       R"({"time":2.5,"event":"console","ship":"Hawk","kind":"button","position":"Relay","caption":"Command Log",)"
       R"("shown":true})"},
      {transcript::Console{"Hawk", "message", "Engineering", "Mind the reactor", false},
       R"({"time":2.5,"event":"console","ship":"Hawk","kind":"message","position":"Engineering",)"
       R"("caption":"Mind the reactor","shown":false})"},
      {transcript::CallSign{"Hawk", "Kite"}, R"({"time":2.5,"event":"call_sign","was":"Hawk","now":"Kite"})"},
      {transcript::Docking{"Hawk", "DS3", true}, R"({"time":2.5,"event":"docked","ship":"Hawk","carrier":"DS3"})"},
      {transcript::Docking{"Hawk", "DS3", false}, R"({"time":2.5,"event":"undocked","ship":"Hawk","carrier":"DS3"})"},
      {transcript::Scanned{"Hawk", raider, "", 520, {{"impulse", -45}, {"warp", 80}}},
       R"({"time":2.5,"event":"scanned","ship":"Hawk","kind":"ship","call_sign":"CV7","type":"Adder MK5",)"
       R"("faction":"Radadir","sector":"D6","description":"","shield_frequency":520,)"
       R"("damaged_systems":{"impulse":-45,"warp":80}})"},
      {transcript::Scanned{"Hawk", rock, "Odd readings", std::nullopt, {}},
       R"({"time":2.5,"event":"scanned","ship":"Hawk","kind":"object","call_sign":null,"type":"","faction":null,)"
       R"("sector":"F5","description":"Odd readings","shield_frequency":null,"damaged_systems":{}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string out;
    appendJsonLine(out, {2.5, c.what});
    EXPECT_EQ(out, c.line + "\n");
  }
}

}  // namespace
}  // namespace tarnholm
