// The greetings of the two station menus, graded by friendliness, and the choice between the
// interactive and the automated menu, graded by standing or by enemies near.
#include <array>
#include <cmath>
#include <span>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/library_texts.h"

namespace tarnholm {

namespace {

// Greetings name the station (value 0) and the ship (value 1).
constexpr std::array<std::uint8_t, 5> kStationShip{0, 1};
constexpr std::array<std::uint8_t, 5> kShipStation{1, 0};
constexpr std::array<std::uint8_t, 5> kShip{1};
constexpr std::array<std::uint8_t, 5> kStation{0};

struct Greeting {
  /// Chosen when the station's friendliness is above this.
  double threshold;
  Phrasing phrasing;
};

constexpr Greeting kUndockedGreetings[] = {
    {95, {"This is %s. We read you loud and clear, %s. What's on your mind?", kStationShip}},
    {90, {"This is %s's communications officer. Go ahead, %s. We're listening.", kStationShip}},
    {85, {"Station %s to %s, we have a clear communication connection. Proceed with your message.", kStationShip}},
    {80, {"%s to %s, receiving your communication. Proceed with your message.", kStationShip}},
    {75, {"Confirmed, %s. You have successfully connected to %s. Go ahead.", kShipStation}},
    {70, {"Confirmed, %s. You're connected to %s. Go ahead.", kShipStation}},
    {65, {"This is the %s communications officer on duty. Go ahead, %s.", kStationShip}},
    {60, {"This is the %s communications officer. Go ahead, %s.", kStationShip}},
    {55, {"%s confirms %s's communication connection. Please, don't keep us in suspense any longer.", kStationShip}},
    {50, {"%s acknowledges %s's communication. Pray, don't keep us in suspense any longer.", kStationShip}},
    {45,
     {"%s, it is absolutely thrilling to receive your undoubtably important message. Please enlighten us.", kShip}},
    {40,
     {"%s, it is positively thrilling to be the recipient of your undoubtably important message. Please enlighten "
      "us.",
      kShip}},
    {35,
     {"Communication connection acknowledged, %s. Try not to waste our time any more than you already have. What do "
      "you want?",
      kShip}},
    {30, {"Acknowledged, %s. Try not to waste our time. What do you want?", kShip}},
    {25, {"What is it, %s? Be quick about it; we're not here simply to chat.", kShip}},
    {20, {"What is it now, %s? Make it quick; we're not here for small talk.", kShip}},
    {15, {"Station %s reluctantly acknowledges your communication connection. Make it snappy, %s.", kStationShip}},
    {10, {"%s reluctantly acknowledges your communication. Make it snappy, %s.", kStationShip}},
    {5, {"Channel opened to %s. Briefly summarize your business, %s.", kStationShip}},
};

constexpr Greeting kDockedGreetings[] = {
    {96,
     {"Hello, space traveler! It's a pleasure to see %s docking with us. How can we make your stay on %s more "
      "comfortable?",
      kShipStation}},
    {92,
     {"Greetings, cosmic colleague! %s's docking is a cause for celebration here on %s. Any messages or updates to "
      "share?",
      kShipStation}},
    {88, {"Good day, starfaring friend! Your arrival is like a cosmic reunion for %s. Any tales from your travels?",
          kStation}},
    {84,
     {"Salutations, fellow communicator! %s has reached %s safe and sound. Anything exciting to share from your "
      "journey?",
      kShipStation}},
    {80, {"Hello there! Welcome to %s. It's fantastic to have you on board.", kStation}},
    {76,
     {"Hello, astral envoy! %s has made a stellar entrance. Any interesting discoveries on your voyage to %s?",
      kShipStation}},
    {72,
     {"Salutations, space traveler! %s's arrival marks another chapter in %s's cosmic adventures. How can we assist "
      "you today?",
      kShipStation}},
    {68,
     {"Welcome, %s! It's a pleasure to see you docking with %s. How's the cosmic voyage treating you?", kShipStation}},
    {64, {"Hello there, %s! Your arrival brings a new energy to %s. How was your journey?", kShipStation}},
    {60, {"Greetings, %s! Welcome to our space station. It's an honor to have you on board.", kShip}},
    {56, {"Hello, relay officer. I suppose we should acknowledge the docking of %s, as unremarkable as it may be.",
          kShip}},
    {52, {"Welcome, spacefaring communicator. %s docks, and the cosmos barely flinches. How typical.", kShip}},
    {48, {"Ah, the celestial messenger has arrived. Do enlighten us with tales of %s's travels, if you must.", kShip}},
    {44, {"Well, well, if it isn't %s. I trust your journey was at least mildly tolerable.", kShip}},
    {40, {"Ah, the starship %s graces us with its presence. How quaint. Welcome to our humble space station.", kShip}},
    {36,
     {"Welcome, spacefaring communicator. I hope %s's visit won't disrupt %s's delicate equilibrium too much.",
      kShipStation}},
    {32,
     {"Salutations, celestial correspondent. %s's docking disrupted our routine. What urgent message do you bring, if "
      "any?",
      kShip}},
    {28,
     {"Hello there, %s. Your arrival was as eagerly anticipated as a space debris collision. What's the news?", kShip}},
    {24, {"Well, look who decided to drop by. What cosmic inconvenience brings %s to %s today?", kShipStation}},
    {20, {"Oh, joy. The starship %s has graced us with their presence. What brings you here?", kShip}},
    {16,
     {"Greetings, stellar correspondent. %s's docking is a source of mild irritation. What cosmic drama unfolds now?",
      kShip}},
    {12,
     {"Welcome aboard, cosmic messenger. %s's docking better have a good reason. We have enough on our plate without "
      "your cosmic theatrics.",
      kShip}},
    {8,
     {"Hello, starbound emissary. %s's presence is less of a pleasure and more of a cosmic headache. What brings you "
      "to %s?",
      kShipStation}},
    {4,
     {"Salutations, interstellar nuisance. %s's docking is the last thing we needed. What pressing crisis are you here "
      "to address?",
      kShip}},
};

constexpr std::size_t kWindow = 5;

// The five greetings around the first whose threshold the friendliness passes (the last when it
// passes none), shifted to stay inside the table.
std::array<Phrasing, kWindow> greetingWindow(std::span<const Greeting> table, double friendliness) {
  std::size_t row = table.size() - 1;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (friendliness > table[i].threshold) {
      row = i;
      break;
    }
  }
  std::size_t first = row < 2 ? 0 : row - 2;
  if (first + kWindow > table.size()) first = table.size() - kWindow;
  std::array<Phrasing, kWindow> window;
  for (std::size_t i = 0; i < kWindow; ++i) window[i] = table[first + i].phrasing;
  return window;
}

constexpr std::span<const Phrasing> kEmergencyAddOn{comms_texts::kEmergency, 4};

constexpr Phrasing kHurry[] = {
    {"Please be quick. Sensors detect enemies."},
    {"Please make it quick. Enemies approach."},
    {"Be brief, please. Our sensors show enemies nearby."},
    {"Quickly, please. Enemies are on our sensors."},
};

// The whole units of the distance (value 0) and the station (value 1).
constexpr Phrasing kDistractedWithDistance[] = {
    {"Please forgive us if we seem distracted. Our sensors detect enemies within %i units"},
    {"Please excuse our distraction. Enemies are within %i units"},
    {"%s sensors detect enemies within %i units, so please forgive our distraction", {1, 0}},
    {"We may seem distracted: our sensors show enemies within %i units"},
};

// The station.
constexpr Phrasing kDistracted[] = {
    {"Please forgive us if we seem distracted. Our sensors detect enemies nearby."},
    {"%s is a bit distracted at the moment: our sensors detect enemies nearby."},
    {"Please excuse our distraction. Enemies are nearby."},
    {"Forgive us if %s seems distracted. Enemies are near."},
};

/// The friendliness above which each answer is given while enemies grade it.
struct EnemyGrades {
  /// Enemies within half the short-range radar range: the emergency text.
  double close_emergency;
  /// Enemies within the range: the hurry text and the interactive menu; else the emergency text.
  double hurry;
  double near_emergency;
  /// Enemies within twice the range: the interactive menu, with the distance or a plain text.
  double interactive;
  double distance_text;
  double distracted;
};

constexpr EnemyGrades kUndockedGrades{20, 75, 40, 33, 75, 50};
constexpr EnemyGrades kDockedGrades{10, 70, 20, 20, 60, 25};

}  // namespace

CommsLibrary::Menu CommsLibrary::greet(bool docked) {
  const double f = friendliness();
  const std::string station_name = station().getCallSign();
  const std::array<Phrasing, kWindow> window =
      greetingWindow(docked ? std::span<const Greeting>(kDockedGreetings) : kUndockedGreetings, f);
  const std::string greeting = say("station-comms", window, {station_name, ship().getCallSign()});
  std::string page = format(env_._("station-comms", "%s Communications Portal\n%s"), station_name, greeting);
  env_.setCommsMessage(page);
  if (!config_.handleEnemiesInRange) return menuByStanding(docked);

  const auto append = [&](const std::string& text) {
    page = format(env_._("station-comms", "%s\n%s"), page, text);
    env_.setCommsMessage(page);
  };
  const EnemyGrades& grades = docked ? kDockedGrades : kUndockedGrades;
  const double range = station().getShortRangeRadarRange();
  if (station().areEnemiesInRange(range / 2)) {
    if (f > grades.close_emergency) append(say("station-comms", kEmergencyAddOn));
    return Menu::automated;
  }
  if (station().areEnemiesInRange(range)) {
    if (f > grades.hurry) {
      append(say("station-comms", kHurry));
      return Menu::interactive;
    }
    if (f > grades.near_emergency) append(say("station-comms", kEmergencyAddOn));
    return Menu::automated;
  }
  if (station().areEnemiesInRange(2 * range)) {
    if (!(f > grades.interactive)) return Menu::automated;
    if (f > grades.distance_text) {
      append(say("station-comms", kDistractedWithDistance, {std::floor(2 * range / 1000), station_name}));
    } else if (f > grades.distracted) {
      append(say("station-comms", kDistracted, {station_name}));
    }
    return Menu::interactive;
  }
  return menuByStanding(docked);
}

CommsLibrary::Menu CommsLibrary::menuByStanding(bool docked) const {
  if (!config_.snub_if_less_friendly) return Menu::interactive;
  const double f = friendliness();
  if (!docked) return f > 33 ? Menu::interactive : Menu::automated;
  if (stationCountsShipFriendly()) return Menu::interactive;
  if (stationCountsShipEnemy()) return Menu::none;
  return f > 15 ? Menu::interactive : Menu::automated;
}

bool CommsLibrary::stationCountsShipFriendly() const { return station().isFriendly(ship()); }
bool CommsLibrary::stationCountsShipEnemy() const { return station().isEnemy(ship()); }

}  // namespace tarnholm
