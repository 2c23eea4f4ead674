// The gap sensor reports: a comms page per gap with its latest counts against the rule of the
// Murphy level and the time to the next sensor refresh. Opening one asks for its zone graphic.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_50_gaps/gap_geometry.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

// The lines of one report, each formatted with the text so far in its leading %s.
struct ReportTexts {
  std::string_view total;
  std::string_view positive;
  std::string_view negative;
  std::string_view normal_need;
  /// Sections 1 to 4.
  std::array<std::string_view, 4> sections;
  std::string_view hard_need;
  std::string_view refresh;
};

constexpr ReportTexts kNorthTexts{
    "Count within 1.5U radius: %i.",
    "%s\nCount on the right: %i.",
    "%s\nCount on the left: %i.",
    "%s\n\nYou need six in each sensor scan area.",
    {"%s\nCount near middle on the right: %i.", "%s\nCount near middle on the left: %i.",
     "%s\nCount near asteroids on the left: %i.", "%s\nCount near asteroids on the right: %i."},
    "%s\n\nYou need three in each sensor scan area.",
    "%s\nSensors refresh every %i seconds.",
};
constexpr ReportTexts kSouthTexts{
    "Count within 1.5U radius: %i",
    "%s\nCount on the right: %i",
    "%s\nCount on the left: %i",
    "%s\n\nYou need six in each sensor scan area",
    {"%s\nCount near middle on the right: %i", "%s\nCount near middle on the left: %i",
     "%s\nCount near asteroids on the left: %i", "%s\nCount near asteroids on the right: %i"},
    "%s\n\nYou need three in each sensor scan area",
    "%s\nSensors refresh every %i seconds",
};
constexpr ReportTexts kSideTexts{
    "Count within radius: %i",
    "%s\nCount below: %i",
    "%s\nCount above: %i",
    "%s\n\nYou need six in each sensor scan area",
    {"%s\nCount near middle below: %i", "%s\nCount near middle above: %i", "%s\nCount near asteroids above: %i",
     "%s\nCount near asteroids below: %i"},
    "%s\n\nYou need three in each sensor scan area",
    "%s\nSensors refresh every %i seconds",
};

const ReportTexts& textsOf(gaps::Gap gap) {
  switch (gap) {
    case gaps::Gap::north:
      return kNorthTexts;
    case gaps::Gap::south:
      return kSouthTexts;
    case gaps::Gap::east:
    case gaps::Gap::west:
      break;
  }
  return kSideTexts;
}

}  // namespace

void RingGaps::commsGapReport(Gap g) {
  constexpr std::string_view kContext = "minefield-comms";
  const ReportTexts& texts = textsOf(g);
  const GapState& state = gapState(g);
  std::string text = format(_(kContext, texts.total), state.ObjCount);
  switch (gaps::murphyOf(difficulty)) {
    case gaps::Murphy::easy:
      text = format(_(kContext, "%s\nYou need twelve."), text);
      break;
    case gaps::Murphy::normal:
      text = format(_(kContext, texts.positive), text, state.div1[0]);
      text = format(_(kContext, texts.negative), text, state.div1[1]);
      text = format(_(kContext, texts.normal_need), text);
      break;
    case gaps::Murphy::hard:
      for (std::size_t section = 0; section < texts.sections.size(); ++section) {
        text = format(_(kContext, texts.sections[section]), text, state.div2[section]);
      }
      text = format(_(kContext, texts.hard_need), text);
      break;
  }
  text = format(_(kContext, texts.refresh), text, gapCheckInterval);
  text = format(_(kContext, "%s\nNext refresh in approximately %i seconds."), text,
                static_cast<int>(std::floor(gapCheckDelayTimer)));
  setCommsMessage(text);
  gapState(g).gap_graphic = true;
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

}  // namespace tarnholm
