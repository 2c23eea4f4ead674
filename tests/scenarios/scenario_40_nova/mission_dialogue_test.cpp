// The investigation over comms: stations, freighters, the expert and her riddle, and the device
// that a station connects a crew to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_40_nova/nova_game.h"
#include "scenarios/scenario_40_nova/riddle_solver.h"

namespace tarnholm::testing_nova {
namespace {

constexpr std::string_view kDizedeQuestion = "Know anything about Dizede activity?";
constexpr std::string_view kJasmineQuestion = "Know anything about Jasmine Purdue?";
constexpr std::string_view kFreighterQuestion = "What do you know about Jasmine Purdue?";
constexpr std::string_view kNothingRecently = "Nothing recently, but things could change.";
constexpr std::string_view kWin = "You stopped the Dizede fireworks display (nova)";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// A crew that investigates, and cannot be destroyed; the first tick has given it its command log
/// and the patrol orders.
struct Investigation {
  explicit Investigation(std::uint64_t seed, std::initializer_list<ScenarioSettings::value_type> settings)
      : game(seed, settings) {
    // The minor enemy's pincer fleets close in on the spawn point; the crew only talks here.
    ship = s().spawnPlayerShip("Atlantis").setCanBeDestroyed(false);
    s().step();
  }
  GameSession& s() { return game.session; }
  ZezezoviraRud& m() { return game.scenario(); }

  bool has(std::string_view caption, Entity p = {}) {
    const std::vector<std::string> replies = s().replies(p.isValid() ? p : ship);
    return std::ranges::find(replies, caption) != replies.end();
  }
  std::string message(Entity p = {}) {
    const CommsPage* page = s().commsPage(p.isValid() ? p : ship);
    return page ? page->message : "";
  }
  /// Hails `target` afresh; true when it answered with a page.
  bool hail(Entity target, Entity p = {}) {
    if (!p.isValid()) p = ship;
    s().closeComms(p);
    return s().hail(p, target);
  }
  /// Hails `target` and chooses `question`: the answer, or nothing when it is not offered.
  std::optional<std::string> ask(Entity target, std::string_view question, Entity p = {}) {
    if (!hail(target, p) || !has(question, p)) return std::nullopt;
    s().reply(p.isValid() ? p : ship, question);
    return message(p);
  }
  /// The stations that do not count the crew an enemy, inner ones first.
  std::vector<Entity> stations() {
    std::vector<Entity> found;
    for (const auto* list : {&m().inner_stations, &m().outer_stations}) {
      for (const Entity& station : *list) {
        if (station.isValid() && !station.isEnemy(ship)) found.push_back(station);
      }
    }
    return found;
  }
  std::vector<Entity> freighters() {
    std::vector<Entity> found;
    for (const Entity& freighter : m().transport_list) {
      if (freighter.isValid() && !freighter.isEnemy(ship)) found.push_back(freighter);
    }
    return found;
  }
  /// Asks station after station until an answer contains `text`; false when none gave it.
  bool askStationsUntil(std::string_view question, std::string_view text) {
    for (const Entity& station : stations()) {
      const std::optional<std::string> answer = ask(station, question);
      if (answer && contains(*answer, text)) return true;
    }
    return false;
  }
  /// The entries of the crew's command log whose short text contains `text`.
  long logged(std::string_view text, Entity p = {}) {
    const auto& log = *ZezezoviraRud::fieldsOf(p.isValid() ? p : ship).command_log;
    return std::ranges::count_if(log, [&](const nova::CommandLogEntry& e) { return contains(e.short_text, text); });
  }
  /// Plays on, answering the hails that come in, until a device calls; false when none called.
  bool answerDeviceHail() {
    return s().runWhile(
        [&] {
          if (!ship.isCommsBeingHailed()) return true;
          if (s().answerHail(ship) && contains(message(), "Welcome to the Nova Fireworks Display")) return false;
          s().closeComms(ship);
          return true;
        },
        60);
  }
  /// Docks at `station`, hails it and opens its dispatch office; false when that failed.
  bool openDispatchOffice(Entity station) {
    if (!s().dockAt(ship, station) || !hail(station)) return false;
    for (const std::string_view caption :
         {"Dispatch office", "Visit the dispatch office", "Mission dispatch", "Check the dispatch office"}) {
      if (s().reply(ship, caption)) return true;
    }
    return false;
  }
  /// The dispatch office says that it has no missions.
  bool noMissions() {
    const std::string text = message();
    return contains(text, "o missions or tasks") || contains(text, "Nothing to do here");
  }
  void runPastFirstNova() {
    ASSERT_TRUE(s().runWhile([&] { return m().nova_demo_artifact.isValid(); }, 300));
  }

  Game game;
  Entity ship;
};

// Every part of the conversation, from the first station asked to the code that pauses the device.
TEST(NovaMissionDialogue, TheWholeConversationEndsInVictoryByCode) {
  Investigation t(2, {{"First", "Seconds"}, {"Second", "Seconds"}, {"Third", "Ten"}});
  t.runPastFirstNova();
  ASSERT_TRUE(t.s().runWhile([&] { return !t.m().final_nova_artifact.isValid(); }, 60));
  const Entity device = t.m().final_nova_artifact;
  ASSERT_TRUE(device.isValid());

  ASSERT_TRUE(t.askStationsUntil(kDizedeQuestion, "Jasmine Purdue"));
  EXPECT_EQ(t.logged("discovered that Jasmine Purdue is the Dizede expert to talk to"), 1);
  ASSERT_TRUE(t.askStationsUntil(kJasmineQuestion, "freighter"));
  EXPECT_EQ(t.logged("discovered that Jasmine Purdue is working on a freighter"), 1);

  bool found = false;
  for (const Entity& freighter : t.freighters()) {
    if (t.ask(freighter, kFreighterQuestion) == "She works here") {
      found = true;
      break;
    }
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(t.logged("discovered that Jasmine Purdue is on freighter"), 1);
  ASSERT_TRUE(t.s().reply(t.ship, "May I speak with her?"));
  EXPECT_EQ(t.message(), "One moment, I'll get her.\n[Jasmine Purdue] Yes? What can I do for you?");
  EXPECT_EQ(t.s().replies(t.ship), std::vector<std::string>{"We need to know about the Dizede around here"});
  ASSERT_TRUE(t.s().reply(t.ship, "We need to know about the Dizede around here"));
  EXPECT_EQ(t.message(), "What do you need to know about the Dizede?");
  for (const std::string_view topic :
       {"What are they up to?", "Where is their research base located?", "How do we stop their fireworks display?"}) {
    EXPECT_FALSE(t.has("What is the key?"));
    ASSERT_TRUE(t.s().reply(t.ship, topic)) << topic;
    ASSERT_TRUE(t.s().reply(t.ship, "Back to Jasmine topics of conversation"));
  }
  ASSERT_TRUE(t.s().reply(t.ship, "What is the key?"));
  const std::string page = t.message();
  const std::string riddle = page.substr(page.find("\n\n") + 2);
  const std::vector<std::string> codes = codesOf(t.m(), riddle);
  ASSERT_FALSE(codes.empty()) << page;
  EXPECT_EQ(t.logged("got riddle from Jasmine Purdue"), 1);

  t.s().scan(t.ship, device);
  t.s().run(4);
  bool connected = false;
  for (const Entity& station : t.stations()) {
    if (t.ask(station, "Investigate anomalous object") && t.s().reply(t.ship, "Connect us to object")) {
      connected = true;
      break;
    }
  }
  ASSERT_TRUE(connected);
  EXPECT_EQ(t.message(), "Ok. We've rigged it to contact you when you close communications with us.");
  EXPECT_TRUE(t.s().replies(t.ship).empty());
  t.s().step();
  EXPECT_FALSE(t.ship.isCommsBeingHailed());  // the device waits while the channel is open
  t.s().closeComms(t.ship);
  ASSERT_TRUE(t.answerDeviceHail());
  EXPECT_FALSE(ZezezoviraRud::fieldsOf(t.ship).connect_to_nova);
  EXPECT_TRUE(contains(t.message(), "Beta Release"));
  for (const std::string_view info : {"Description", "Safety Considerations"}) {
    ASSERT_TRUE(t.s().reply(t.ship, info));
    ASSERT_TRUE(t.s().reply(t.ship, "Back"));
  }
  const char* positions[] = {"First", "Second", "Third", "Fourth"};
  for (const std::string& code : codes) {
    ASSERT_TRUE(t.s().reply(t.ship, "Control Panel"));
    ASSERT_TRUE(t.s().reply(t.ship, "Pause Nova Fireworks"));
    for (std::size_t i = 0; i < 4; ++i) ASSERT_TRUE(t.s().reply(t.ship, std::string(positions[i]) + " digit is " + code[i]));
    if (t.s().winner()) break;
    ASSERT_TRUE(t.s().reply(t.ship, "Back"));
  }
  EXPECT_EQ(t.message(), "Nova Fireworks paused");
  EXPECT_EQ(t.s().winner(), t.m().player_faction);
  EXPECT_EQ(std::ranges::count(t.s().messages(), std::string(kWin)), 1);
  // The answer went to the host log only.
  EXPECT_TRUE(t.s().logged("---------- Spoiler alert, riddle solution info here ----------"));
  EXPECT_FALSE(contains(riddle, *t.m().solution_value_string));
}

// The stations answer about the Dizede only once the first device has gone and First has passed.
TEST(NovaMissionDialogue, TheStationQuestionsWaitForTheFirstNova) {
  {
    Investigation t(3, {{"First", "Seconds"}});
    t.s().run(12);
    ASSERT_TRUE(t.m().nova_demo_artifact.isValid());
    int menus = 0;
    for (const Entity& station : t.stations()) {
      if (!t.hail(station) || t.s().replies(t.ship).empty()) continue;
      ++menus;
      EXPECT_FALSE(t.has(kDizedeQuestion));
    }
    EXPECT_GT(menus, 0);
    t.runPastFirstNova();
    EXPECT_TRUE(t.ask(t.stations().front(), kDizedeQuestion).has_value());
    EXPECT_FALSE(t.has(kJasmineQuestion));
  }
  {
    // The first device lost early: still no question before First has passed.
    Investigation t(3, {{"First", "Ten"}});
    t.s().step();
    t.s().destroy(t.m().nova_demo_artifact);
    t.m().jasmine_purdue_hint = true;
    ASSERT_TRUE(t.hail(t.stations().front()));
    EXPECT_FALSE(t.has(kDizedeQuestion));
    EXPECT_TRUE(t.has(kJasmineQuestion));
  }
}

// Five early answers first; before the Second delay's midpoint nothing more, and a station that had
// nothing to say draws again later; past it, the later answers.
TEST(NovaMissionDialogue, StationsGiveEarlyThenLaterAnswersAndRememberThem) {
  Investigation t(4, {{"First", "Seconds"}, {"Second", "Five"}});
  const std::set<std::string> early(t.m().early_dizede_activity_answers.begin(),
                                    t.m().early_dizede_activity_answers.end());
  const std::set<std::string> later(t.m().dizede_activity_answers.begin(), t.m().dizede_activity_answers.end());
  t.runPastFirstNova();
  ASSERT_LT(t.s().time(), 10 + 150);
  std::vector<std::pair<Entity, std::string>> asked;
  for (const Entity& station : t.stations()) {
    if (asked.size() == 6) break;
    if (const auto answer = t.ask(station, kDizedeQuestion)) asked.emplace_back(station, *answer);
  }
  ASSERT_EQ(asked.size(), 6u);
  std::set<std::string> given;
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(early.contains(asked[i].second)) << asked[i].second;
    given.insert(asked[i].second);
  }
  EXPECT_EQ(given.size(), 5u);
  EXPECT_EQ(asked[5].second, kNothingRecently);
  EXPECT_EQ(t.ask(asked[0].first, kDizedeQuestion), asked[0].second);
  EXPECT_EQ(t.ask(asked[5].first, kDizedeQuestion), kNothingRecently);
  ASSERT_TRUE(t.s().runWhile([&] { return t.s().time() <= 10 + 150; }, 200));
  const std::optional<std::string> now = t.ask(asked[5].first, kDizedeQuestion);
  ASSERT_TRUE(now.has_value());
  EXPECT_TRUE(later.contains(*now)) << *now;
  EXPECT_EQ(t.ask(asked[5].first, kDizedeQuestion), now);
  // Docked, in the dispatch office, the station remembers the same answer; questions are no missions.
  ASSERT_TRUE(t.openDispatchOffice(asked[0].first));
  EXPECT_TRUE(t.noMissions()) << t.message();
  ASSERT_TRUE(t.s().reply(t.ship, kDizedeQuestion));
  EXPECT_EQ(t.message(), asked[0].second);
}

// Her freighter is never the first asked; the two other answers about her go to the first two other
// freighters, and the rest know nothing.
TEST(NovaMissionDialogue, FreightersPointTheWayToHerFreighter) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 5u}) {
    Investigation t(seed, {});
    t.m().jasmine_freighter_hint = true;
    const std::vector<Entity> freighters = t.freighters();
    ASSERT_GE(freighters.size(), 4u);
    std::vector<std::string> others;
    for (std::size_t i = 0; i < freighters.size(); ++i) {
      const std::optional<std::string> answer = t.ask(freighters[i], kFreighterQuestion);
      ASSERT_TRUE(answer.has_value());
      if (i == 0) {
        EXPECT_NE(*answer, "She works here") << seed;
      }
      if (freighters[i] == t.m().jasmine_freighter) {
        EXPECT_EQ(*answer, "She works here");
        EXPECT_TRUE(t.has("May I speak with her?"));
      } else {
        others.push_back(*answer);
      }
    }
    const std::string named = "She works on freighter " + t.m().jasmine_freighter->getCallSign();
    ASSERT_GE(others.size(), 3u);
    EXPECT_EQ((std::set<std::string>{others[0], others[1]}), (std::set<std::string>{"She works on another freighter", named}));
    for (std::size_t i = 2; i < others.size(); ++i) EXPECT_EQ(others[i], "I know nothing about Jasmine Purdue");
    EXPECT_EQ(t.ask(freighters[0], kFreighterQuestion), others[0]);
    EXPECT_TRUE(t.m().jasmine_freighter_identified);
    ASSERT_TRUE(t.hail(freighters[0]));
    EXPECT_TRUE(t.has("Where can I find " + t.m().jasmine_freighter->getCallSign() + "?"));
  }
}

TEST(NovaMissionDialogue, WithTwoFreightersLeftSheIsOnTheOneNotAskedFirst) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    Investigation t(seed, {});
    t.m().jasmine_freighter_hint = true;
    std::vector<Entity> freighters = t.freighters();
    ASSERT_GE(freighters.size(), 2u);
    for (std::size_t i = 2; i < freighters.size(); ++i) t.s().destroy(freighters[i]);
    EXPECT_NE(t.ask(freighters[0], kFreighterQuestion), "She works here") << seed;
    EXPECT_EQ(t.m().jasmine_freighter, freighters[1]) << seed;
  }
}

// A friendly freighter greets by its own mood; a neutral one curtly; both then ask about her.
TEST(NovaMissionDialogue, FreighterGreetingsFollowTheirMood) {
  Investigation t(1, {});
  t.m().jasmine_freighter_hint = true;
  const std::string crew = t.ship.getCallSign();
  const std::vector<std::string> bad = {"What do you want?", "Why did you contact us?", "What is it?", "Yeah?"};
  const std::vector<std::string> average = {"What can I do for you?", "What's on your mind?",
                                            "What can we do for you, " + crew + "?", "What brings you to us?"};
  const std::vector<std::string> good = {"Sir, how can we assist?", "Sir, what can we do to help you?",
                                         "Greetings " + crew + ", how can we assist?", "How can we help you, " + crew + "?"};
  const Entity freighter = t.m().transport_list.front();
  freighter.setFaction(t.m().player_faction);
  struct Case {
    double mood;
    const std::vector<std::string>* greetings;
  };
  for (const Case& c : {Case{10, &bad}, Case{19.9, &bad}, Case{20, &average}, Case{69.9, &average}, Case{70, &good}}) {
    freighter.getOrCreate<CommsData>()->friendlyness = c.mood;
    for (int again = 0; again < 4; ++again) {
      ASSERT_TRUE(t.hail(freighter));
      EXPECT_TRUE(std::ranges::find(*c.greetings, t.message()) != c.greetings->end()) << c.mood << ": " << t.message();
      EXPECT_TRUE(t.has(kFreighterQuestion));
    }
  }
  freighter.setFaction("Independent");
  ASSERT_FALSE(freighter.isFriendly(t.ship) || freighter.isEnemy(t.ship));
  const std::vector<std::string> curt = {"Yes?", "What?", "Hmm?", "State your business."};
  ASSERT_TRUE(t.hail(freighter));
  EXPECT_TRUE(std::ranges::find(curt, t.message()) != curt.end()) << t.message();
  EXPECT_TRUE(t.has(kFreighterQuestion));
}

// Each discovery reaches every active crew that keeps a log once; a crew without one is passed over.
TEST(NovaMissionDialogue, DiscoveriesAreLoggedOnceForEveryCrewWithALog) {
  Investigation t(1, {});
  const Entity second = t.s().spawnPlayerShip("Atlantis");
  t.s().run(4);  // the waypoint briefing is due, and the second crew gets its log
  ASSERT_TRUE(ZezezoviraRud::fieldsOf(second).command_log.has_value());
  const Entity unlogged = t.s().spawnPlayerShip("Atlantis");
  ZezezoviraRud& m = t.m();
  m.jasmine_freighter_hint = true;
  const Entity hers = t.freighters().back();
  m.jasmine_freighter = hers;
  m.dizede_fireworks_knowledge = true;
  for (const Entity& crew : {t.ship, second}) {
    ASSERT_EQ(t.ask(hers, kFreighterQuestion, crew), "She works here");
    ASSERT_TRUE(t.s().reply(crew, "May I speak with her?"));
    ASSERT_TRUE(t.s().reply(crew, "We need to know about the Dizede around here"));
    ASSERT_TRUE(t.s().reply(crew, "What is the key?"));
    EXPECT_TRUE(contains(t.message(crew), m.makeRiddle()));
  }
  for (const Entity& crew : {t.ship, second}) {
    EXPECT_EQ(t.logged("discovered that Jasmine Purdue is on freighter", crew), 1);
    EXPECT_EQ(t.logged("got riddle from Jasmine Purdue", crew), 1);
  }
  const std::string found =
      t.ship.getCallSign() + " discovered that Jasmine Purdue is on freighter " + hers.getCallSign() + ".";
  const auto& log = *ZezezoviraRud::fieldsOf(second).command_log;
  const auto entry_at = std::ranges::find(log, found, &nova::CommandLogEntry::short_text);
  ASSERT_NE(entry_at, log.end());
  const nova::CommandLogEntry& entry = *entry_at;
  EXPECT_TRUE(entry.received);
  EXPECT_EQ(entry.stamp, t.s().time());
  EXPECT_FALSE(ZezezoviraRud::fieldsOf(unlogged).command_log.has_value());
}

// A station connects a crew that scanned the device; the device hails once the channel is closed,
// and a request lapses when there is no device.
TEST(NovaMissionDialogue, AStationConnectsTheCrewToTheScannedDevice) {
  Investigation t(3, {{"First", "Ten"}});
  const Entity station = t.stations().front();
  ASSERT_TRUE(t.openDispatchOffice(station));
  EXPECT_FALSE(t.has("Investigate anomalous object"));
  EXPECT_TRUE(t.noMissions());
  t.s().scan(t.ship, t.m().nova_demo_artifact);
  t.s().run(4);
  ASSERT_TRUE(t.openDispatchOffice(station));
  EXPECT_FALSE(t.noMissions()) << t.message();
  ASSERT_TRUE(t.s().reply(t.ship, "Investigate anomalous object"));
  EXPECT_EQ(t.message(),
            "We discovered a communication interface attached to the anomalous object. We could not make sense of "
            "it. Would you like to try?");
  EXPECT_EQ(t.s().replies(t.ship), std::vector<std::string>{"Connect us to object"});
  ASSERT_TRUE(t.s().reply(t.ship, "Connect us to object"));
  t.s().closeComms(t.ship);
  ASSERT_TRUE(t.answerDeviceHail());
  EXPECT_TRUE(contains(t.message(), "Alpha Release"));
  EXPECT_EQ(t.m().nova_demo_artifact.getCallSign(), "");

  t.s().closeComms(t.ship);
  ZezezoviraRud::fieldsOf(t.ship).connect_to_nova = true;
  t.s().destroy(t.m().nova_demo_artifact);
  t.s().step();
  EXPECT_FALSE(ZezezoviraRud::fieldsOf(t.ship).connect_to_nova);
  EXPECT_FALSE(t.ship.isCommsBeingHailed());
}

// A lost freighter: the crew hears of it, and she moves to another.
TEST(NovaMissionDialogue, HerLostFreighterIsReplaced) {
  Investigation t(1, {});
  ZezezoviraRud& m = t.m();
  m.jasmine_freighter_hint = true;
  m.jasmine_freighter_identified = true;
  const std::vector<Entity> freighters = t.freighters();
  m.jasmine_freighter = freighters.front();
  t.s().destroy(freighters.front());
  ASSERT_TRUE(t.hail(freighters[1]));
  EXPECT_EQ(GameSession::shipLog(t.ship).back(),
            "Freighter where Jasmine Purdue was working was destroyed. She and the crew moved to another freighter.");
  ASSERT_TRUE(m.jasmine_freighter && m.jasmine_freighter->isValid());
  ASSERT_TRUE(t.hail(freighters[1]));
  const Entity hers = *m.jasmine_freighter;
  ASSERT_TRUE(t.s().reply(t.ship, "Where can I find " + hers.getCallSign() + "?"));
  if (!hers.getOrderTarget().value_or(Entity()).isValid()) {
    EXPECT_EQ(t.message(), "Last we heard, they were in " + hers.getSectorName());
    // Bound for a station, her freighter's flight plan is known.
    const Entity station = t.stations().front();
    hers.orderDock(station);
    ASSERT_TRUE(t.hail(freighters[1]));
    ASSERT_TRUE(t.s().reply(t.ship, "Where can I find " + hers.getCallSign() + "?"));
  }
  const Entity bound_for = hers.getOrderTarget().value_or(Entity());
  EXPECT_TRUE(t.message().starts_with("Their latest flight plan shows they're going from " + hers.getSectorName() +
                                      " to " + bound_for.getCallSign() + " in " + bound_for.getSectorName() +
                                      ". Their general heading was "))
      << t.message();
  // The heading points from her freighter to the station: compass degrees, north towards smaller y.
  const double east = at(bound_for).x - at(hers).x;
  const double north = at(hers).y - at(bound_for).y;
  const double heading = std::fmod(std::atan2(east, north) * 180 / std::numbers::pi + 360, 360);
  EXPECT_TRUE(t.message().ends_with(" " + std::to_string(static_cast<int>(heading)) + ".")) << t.message();
  EXPECT_TRUE(t.s().replies(t.ship).empty());
}

}  // namespace
}  // namespace tarnholm::testing_nova
