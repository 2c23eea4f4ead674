// Jasmine Purdue, the local expert on the Dizede: freighters tell where she works, her freighter
// puts her on comms, and she explains the device and gives the riddle of its pause code.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/bearings.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr std::string_view kShip = "ship-comms";
constexpr std::string_view kIntroduction = "One moment, I'll get her.\n[Jasmine Purdue] Yes? What can I do for you?";

}  // namespace

bool ZezezoviraRud::scenarioShipMissions() {
  const Entity p = comms_source();
  const Entity freighter = comms_target();
  if (!jasmine_freighter_hint || freighter.getTypeName().value_or("").find("Freighter") == std::string::npos) return false;
  bool greeted = false;
  if (freighter.isFriendly(p)) {
    const CommsData* record = freighter.get<CommsData>();
    comms_.friendlyShipGreeting(record ? record->friendlyness.value_or(0) : 0);
    greeted = true;
  } else if (!freighter.isEnemy(p)) {
    comms_.neutralFreighterGreeting();
    greeted = true;
  }
  if (jasmine_freighter_identified) {
    if (jasmine_freighter && jasmine_freighter->isValid()) {
      addCommsReply(format(_(kShip, "Where can I find %s?"), jasmine_freighter->getCallSign()),
                    [this] { jasmineWhereabouts(); });
    } else {
      reportJasmineFreighterLost();
      pickJasmineFreighter();
    }
  }
  addCommsReply(_(kShip, "What do you know about Jasmine Purdue?"), [this] { jasmineAnswer(); });
  return greeted;
}

void ZezezoviraRud::pickJasmineFreighter(Entity exclude) {
  const Entity p = comms_source();
  std::vector<Entity> candidates;
  for (const Entity& transport : transport_list) {
    if (transport.isValid() && transport != exclude && !transport.isEnemy(p)) candidates.push_back(transport);
  }
  if (candidates.empty()) {
    jasmine_freighter.reset();
    return;
  }
  jasmine_freighter = candidates[randomIndex(*this, candidates.size())];
}

void ZezezoviraRud::reportJasmineFreighterLost() {
  comms_source().addToShipLog(_("shipLog",
                                "Freighter where Jasmine Purdue was working was destroyed. She and the crew moved to "
                                "another freighter."),
                              "Yellow");
}

void ZezezoviraRud::jasmineWhereabouts() {
  const Entity freighter = jasmine_freighter.value_or(Entity());
  if (!freighter.isValid()) return;
  const std::optional<Entity> target = freighter.getOrderTarget();
  if (target && target->isValid()) {
    const Vec2 from = positionOf(freighter);
    const Vec2 to = positionOf(*target);
    const int heading = static_cast<int>(std::floor(angleFromVectorNorth(to.x, to.y, from.x, from.y)));
    setCommsMessage(format(_(kShip, "Their latest flight plan shows they're going from %s to %s in %s. Their general "
                                    "heading was %s."),
                           freighter.getSectorName(), target->getCallSign(), target->getSectorName(), heading));
  } else {
    setCommsMessage(format(_(kShip, "Last we heard, they were in %s"), freighter.getSectorName()));
  }
}

void ZezezoviraRud::jasmineAnswer() {
  const Entity hailed = comms_target();
  if (!hailed.isValid()) return;
  if (!jasmine_freighter) {
    pickJasmineFreighter(hailed);
  } else if (!jasmine_freighter->isValid()) {
    reportJasmineFreighterLost();
    pickJasmineFreighter(hailed);
    if (jasmine_freighter && jasmine_freighter_responses && jasmine_freighter_responses->empty()) {
      jasmine_freighter_responses.reset();
    }
  }
  if (!jasmine_freighter || !jasmine_freighter->isValid()) {
    reportJasmineFreighterLost();
    pickJasmineFreighter();
    jasmine_freighter_responses.reset();
    setCommsMessage(_(kShip, "Try someone else"));
    return;
  }
  const Entity hers = *jasmine_freighter;
  if (!jasmine_freighter_responses) {
    jasmine_freighter_responses = std::vector<std::string>{
        _(kShip, "She works on another freighter"), format(_(kShip, "She works on freighter %s"), hers.getCallSign())};
  }
  std::optional<std::string> answer = hailed.getOrCreate<nova::AnswerFields>()->jasmine_purdue;
  if (hailed == hers) {
    answer = _(kShip, "She works here");
    jasmine_freighter_identified = true;
    logJasmineFreighterFound();
    addCommsReply(_(kShip, "May I speak with her?"), [this] { jasmineTalksAboutDizede(_(kShip, kIntroduction)); });
  } else if (!answer) {
    answer = tableRemoveRandom(*this, *jasmine_freighter_responses).value_or(_(kShip, "I know nothing about Jasmine Purdue"));
  }
  hailed.getOrCreate<nova::AnswerFields>()->jasmine_purdue = answer;
  if (answer->find(_(kShip, "works on freighter")) != std::string::npos) {
    jasmine_freighter_identified = true;
    logJasmineFreighterFound();
  }
  setCommsMessage(*answer);
}

void ZezezoviraRud::logJasmineFreighterFound() {
  logDiscovery(format(_(kShip, "%s discovered that Jasmine Purdue is on freighter %s."), comms_source().getCallSign(),
                      jasmine_freighter.value_or(Entity()).getCallSign()),
               _(kShip, "discovered that Jasmine Purdue is on freighter"));
}

void ZezezoviraRud::jasmineTalksAboutDizede(const std::string& text) {
  setCommsMessage(text);
  if (text == _(kShip, kIntroduction)) {
    addCommsReply(_(kShip, "We need to know about the Dizede around here"),
                  [this] { jasmineTalksAboutDizede(_(kShip, "What do you need to know about the Dizede?")); });
    return;
  }
  jasmineDizedeConversationTopics();
}

void ZezezoviraRud::jasmineDizedeConversationTopics() {
  addCommsReply(_(kShip, "What are they up to?"), [this] {
    dizede_research_purpose_knowledge = true;
    jasmineTopicPage(format(_(kShip, "The Dizede study humor in other species. They run a research base in this area "
                                     "for it. For some time now they have been chasing the causes of stars going nova, "
                                     "and they built a device that sets a nova off early, which they find humorous. "
                                     "They tested it on %s, and they hoped for a humorous response from the %s."),
                            doomed_star_name, player_faction));
  });
  if (dizede_research_purpose_knowledge) {
    addCommsReply(_(kShip, "Where is their research base located?"), [this] {
      dizede_research_base_knowledge = true;
      const std::string_view located =
          nemesis_station.isValid()
              ? "It's located in sector %s"
              : "It used to be located in sector %s, but it has since been destroyed. However, they may have "
                "launched the nova device before the station was destroyed.";
      jasmineTopicPage(format(_(kShip, located), nemesis_station_sector));
    });
  }
  if (dizede_research_base_knowledge) {
    addCommsReply(_(kShip, "How do we stop their fireworks display?"), [this] {
      dizede_fireworks_knowledge = true;
      jasmineTopicPage(_(kShip,
                         "1) connect to the device's communication array.\n2) Navigate through the UI to the "
                         "deactivation area.\n3) Provide the numeric deactivation key pin\n\nI hear that stations in "
                         "the area have figured out how to connect to the device's communication array."));
    });
  }
  if (dizede_fireworks_knowledge) addCommsReply(_(kShip, "What is the key?"), [this] { jasmineKeyPage(); });
}

void ZezezoviraRud::jasmineKeyPage() {
  const std::string riddle = makeRiddle();
  logDiscovery(format(_(kShip, "%s got riddle from Jasmine Purdue:\n%s"), comms_source().getCallSign(), riddle),
               _(kShip, "got riddle from Jasmine Purdue"));
  jasmineTopicPage(format(_(kShip, "I ran across this riddle associated to the device. I have not deciphered it yet. "
                                   "The solution should provide you with the control code for the Dizede device."
                                   "\n\n%s"),
                          riddle));
}

void ZezezoviraRud::jasmineTopicPage(const std::string& text) {
  setCommsMessage(text);
  addCommsReply(_(kShip, "Back to Jasmine topics of conversation"),
                [this] { jasmineTalksAboutDizede(_(kShip, "Do you need to know anything else about the Dizede?")); });
  addCommsReply(_(kShip, "Back to ship communication"), [this] { comms_.commsShip(); });
}

}  // namespace tarnholm
