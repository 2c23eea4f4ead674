#pragma once

#include <functional>

#include "libs/comms_data.h"

namespace tarnholm {

class Environment;

/// What a docked ship may hear of a station's story.
struct StationStoryDef {
  /// Whether the station's gossip is told this time; asked once the page is built, and only
  /// when the station has gossip. Unset, no gossip.
  std::function<bool()> gossip;
  /// The topics' page ends with "Back" as well.
  bool back_on_page = false;
  /// The "Back" reply.
  std::function<void()> back;
};

/// Whether the station has a general text or a history that is not empty.
bool hasStationStory(const CommsData& record);

/// "What would you like to know?" with "General information" and "Station history" for the
/// texts that are not empty and "Gossip" when told, each showing its text and `back`; a page
/// without any topic ends with `back` too.
void stationStoryPage(Environment& env, const CommsData& record, const StationStoryDef& def);

}  // namespace tarnholm
