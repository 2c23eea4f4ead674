// The payload's reports in the player ship's log: warnings and stops in red, the delivery under
// way in green.
#include <gtest/gtest.h>

#include "host/log_colour.h"
#include "host/ship_log_book.h"
#include "scenarios/scenario_31_payload/payload_escort.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {
namespace {

using PayloadGame = ScenarioGame<PayloadEscort>;

struct ReportCase {
  const char* text;
  double player_distance;  // of the player ship from the payload
  bool scans;              // the player ship scans the payload
  bool radadir_near;       // a Radadir ship waits beside the payload
  const char* colour;
};
const ReportCase kReportCases[] = {
    {"Payload has stopped moving.", 1500, false, false, "red"},
    {"You need to be closer to the Payload to guide it.", 2500, true, false, "red"},
    {"Must be clear of enemies before the Payload can move. The enemy has 1 ships nearby.", 1500, true, true, "red"},
    {"DANGER, The payload is moving towards the Diver Uvud station!", 50000, false, true, "red"},
    {"Payload is being delivered to the Radadir station.", 1500, true, false, "green"},
};

TEST(PayloadEscortLog, EachReportComesInItsColour) {
  for (const ReportCase& c : kReportCases) {
    SCOPED_TRACE(c.text);
    PayloadGame game;
    PayloadEscort& s = game.scenario();
    const Vec2 at = s.PayloadShip.getPosition().value_or(Vec2{});
    if (c.radadir_near) {
      s.CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(at.x, at.y + 1000).orderIdle();
    }
    s.Player.setPosition(at.x + c.player_distance, at.y);
    if (c.scans) game.session.scan(s.Player, s.PayloadShip);
    game.session.run(4);
    int seen = 0;
    for (const ShipLogBook::Entry& entry : s.Player.getChecked<ShipLogBook>().entries) {
      if (entry.text != c.text) continue;
      ++seen;
      EXPECT_EQ(entry.rgba, parseLogColour(c.colour).value()) << "written as " << entry.colour;
    }
    EXPECT_GE(seen, 1);
  }
}

}  // namespace
}  // namespace tarnholm
