// What a docked crew hears at a station: its gossip, its general information and its history; and
// the dispatch office, which gathers the tasks the station hands out.
#include <string>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

constexpr Phrasing kKnowledge[] = {
    {"I know about the following:"},
    {"Here is what I know:"},
    {"I can tell you about these:"},
    {"This is what I know about:"},
};

constexpr Phrasing kNoKnowledge[] = {
    {"I have no additional knowledge."},
    {"I know nothing more."},
    {"There is nothing else I can tell you."},
};

constexpr Phrasing kGossipLabel[] = {{"Gossip"}, {"What's the gossip?"}, {"Any rumours?"}, {"Tell me the gossip"}};

constexpr Phrasing kGeneralLabel[] = {
    {"General information"},
    {"General station information"},
    {"Tell me about the station"},
    {"What does the station do?"},
};

// The station's call sign.
constexpr Phrasing kHistoryLabel[] = {
    {"Station history"},
    {"%s history"},
    {"Historical information on %s"},
    {"History"},
};
constexpr Phrasing kNoHistory[] = {
    {"No history available"},
    {"%s has no recorded history"},
    {"There is no history of %s on record"},
    {"History unavailable"},
};

constexpr Phrasing kWhichMissions[] = {
    {"Which of these missions and/or tasks are you interested in?"},
    {"What missions or tasks interest you?"},
    {"These missions and tasks are available:"},
    {"Which task would you like?"},
};

// The station's call sign.
constexpr Phrasing kNoMissions[] = {
    {"No missions or tasks available here."},
    {"%s has no missions or tasks for you."},
    {"There are no missions or tasks on %s right now."},
    {"Nothing to do here at the moment."},
};

// Gossip needs friendliness above this plus this times the difficulty.
constexpr double kGossipBase = 50;
constexpr double kGossipPerDifficulty = 15;

}  // namespace

void CommsLibrary::stationTalkPage() {
  env_.setCommsMessage(say("station-comms", kKnowledge));
  const CommsData* data = stationData();
  if (!data) return;
  int known = 0;
  if (config_.station_gossip && data->gossip && friendliness() > kGossipBase + kGossipPerDifficulty * mission_.difficultyLevel()) {
    stationGossip();
    ++known;
  }
  if (config_.station_general_information && data->general) {
    stationGeneralInformation();
    ++known;
  }
  if (config_.station_history && data->history) {
    stationHistory();
    ++known;
  }
  if (known == 0) env_.setCommsMessage(say("station-comms", kNoKnowledge));
}

void CommsLibrary::stationGossip() {
  reply(say("gossip-comms", kGossipLabel), [this] {
    const CommsData* data = stationData();
    env_.setCommsMessage(data && data->gossip ? *data->gossip : std::string());
    backReply();
  });
}

void CommsLibrary::stationGeneralInformation() {
  reply(say("stationGeneralInfo-comms", kGeneralLabel), [this] {
    const CommsData* data = stationData();
    env_.setCommsMessage(data && data->general ? *data->general : std::string());
    backReply();
  });
}

void CommsLibrary::stationHistory() {
  reply(say("stationStory-comms", kHistoryLabel, {station().getCallSign()}), [this] {
    const CommsData* data = stationData();
    if (data && data->history && !data->history->empty()) {
      env_.setCommsMessage(*data->history);
    } else {
      env_.setCommsMessage(say("stationStory-comms", kNoHistory, {station().getCallSign()}));
    }
    backReply();
  });
}

void CommsLibrary::dispatchOffice() {
  env_.setCommsMessage(say("station-comms", kWhichMissions));
  int options = 0;
  if (config_.stations_sell_goods) {
    const std::vector<std::string> improvements = catalogImprovements().second;
    if (!improvements.empty() && (friendliness() > 33 || ship().isDocked(station()))) {
      improveStationService(improvements);
    }
    options += static_cast<int>(improvements.size());
  }
  if (config_.stations_support_transport_missions || config_.stations_support_cargo_missions) options += transportAndCargoMissions();
  if (config_.scenarioMissions) options += config_.scenarioMissions();
  if (options == 0) env_.setCommsMessage(say("station-comms", kNoMissions, {station().getCallSign()}));
  backReply();
}

}  // namespace tarnholm
