// The orders page, docked or not, and the minefield criteria that lead to the gap reports.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

struct GapReportReply {
  gaps::Gap gap;
  std::string_view label;
};
constexpr GapReportReply kReportReplies[] = {
    {gaps::Gap::north, "What do the sensors show for the north gap?"},
    {gaps::Gap::south, "What do the sensors show for the south gap?"},
    {gaps::Gap::east, "What do the sensors show for the east gap?"},
    {gaps::Gap::west, "What do the sensors show for the west gap?"},
};

}  // namespace

void RingGaps::setOptionalOrders() { optionalOrders.clear(); }

void RingGaps::commsOrders(Entity, Entity, bool docked) {
  setOptionalOrders();
  std::string text = docked ? primaryOrders + "\n" + secondaryOrders + optionalOrders
                            : format(_("orders-comms", "%s\n%s%s"), primaryOrders, secondaryOrders, optionalOrders);
  if (playWithTimeLimit) {
    const int minutes = static_cast<int>(std::floor(gameTimeLimit / 60));
    text = docked ? text + format(_("orders-comms", "\n   %i Minutes remain in game"), minutes)
                  : format(_("orders-comms", "%s\n   %i Minutes remain in game"), text, minutes);
  }
  setCommsMessage(text);
  addCommsReply(_("minefield-comms", "What is a minefield?"),
                [this](Entity source, Entity target) { commsMinefieldCriteria(source, target); });
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

void RingGaps::commsMinefieldCriteria(Entity, Entity) {
  constexpr std::string_view kContext = "minefield-comms";
  std::string text = format(_(kContext,
                              "For the automated sensors on station %s to register a minefield as completed across a "
                              "gap, it must meet the following criteria:"),
                            homeStation.getCallSign());
  text = format(_(kContext, "%s\n   1. Must contain at least 12 mines: Nautilus class standard load"), text);
  text = format(_(kContext, "%s\n   2. Must be within a 1.5U radius of sector corner in gap"), text);
  if (difficulty > 0.5) text = format(_(kContext, "%s\n   3. Must be centered: 6 on one side and 6 on the other"), text);
  if (difficulty > 1) {
    text = format(_(kContext, "%s\n   4. Must be along 20U distance from station line connecting asteroids"), text);
  }
  setCommsMessage(text);
  for (const GapReportReply& reply : kReportReplies) {
    if (gapState(reply.gap).Met) continue;
    addCommsReply(_(kContext, reply.label), [this, gap = reply.gap] { commsGapReport(gap); });
  }
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

}  // namespace tarnholm
