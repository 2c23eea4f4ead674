#include "libs/mission_kit/station_story.h"

#include <string>

#include "api/environment.h"

namespace tarnholm {

namespace {

bool told(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

bool hasStationStory(const CommsData& record) { return told(record.general) || told(record.history); }

void stationStoryPage(Environment& env, const CommsData& record, const StationStoryDef& def) {
  env.setCommsMessage(env._("station-comms", "What would you like to know?"));
  int topics = 0;
  const auto topic = [&env, &def, &topics](std::string_view context, std::string_view caption, const std::string& text) {
    ++topics;
    env.addCommsReply(env._(context, caption), [&env, back = def.back, text] {
      env.setCommsMessage(text);
      if (back) back();
    });
  };
  if (told(record.general)) topic("stationGeneralInfo-comms", "General information", *record.general);
  if (told(record.history)) topic("stationStory-comms", "Station history", *record.history);
  if (told(record.gossip) && def.gossip && def.gossip()) topic("gossip-comms", "Gossip", *record.gossip);
  // A page left without topics (the gossip not told after all) still leads back.
  if ((def.back_on_page || topics == 0) && def.back) def.back();
}

}  // namespace tarnholm
