#include "libs/mission_kit/station_greetings.h"

#include "api/environment.h"
#include "host/format.h"

namespace tarnholm {

namespace {

constexpr std::string_view kStation = "station-comms";

bool enemiesWithin(Entity station, std::optional<double> range) {
  return range && station.areEnemiesInRange(*range);
}

}  // namespace

std::string undockedStationGreeting(Environment& env, Entity ship, Entity station, std::optional<double> warn_within) {
  std::string text = ship.isFriendly(station)
                         ? env._(kStation, "Good day, officer.\nIf you need supplies, please dock with us first.")
                         : env._(kStation, "Greetings.\nIf you want to do business, please dock with us first.");
  if (enemiesWithin(station, warn_within)) {
    text += env._(kStation,
                  "\nBe aware that if enemies in the area get much closer, we will be too busy to conduct business "
                  "with you.");
  }
  return text;
}

std::string dockedStationGreeting(Environment& env, Entity ship, Entity station, std::optional<double> distracted_within) {
  std::string text = ship.isFriendly(station) ? env._(kStation, "Good day, officer!\nWhat can we do for you today?\n")
                                              : env._(kStation, "Welcome to our lovely station.\n");
  if (enemiesWithin(station, distracted_within)) {
    text += env._(kStation, "Forgive us if we seem a little distracted. We are carefully monitoring the enemies nearby.");
  }
  return text;
}

std::string dockedStationGreetingByMood(Environment& env, Entity ship, Entity station, double friendlyness,
                                        double distracted_within) {
  std::string text;
  if (!ship.isFriendly(station)) {
    text = env._(kStation, "Welcome to our lovely station.");
  } else if (friendlyness > 66) {
    text = format(env._(kStation, "Greetings %s!\nHow may we help you today?"), ship.getCallSign());
  } else if (friendlyness > 33) {
    text = env._(kStation, "Good day, officer!\nWhat can we do for you today?");
  } else {
    text = env._(kStation, "Hello, may I help you?");
  }
  if (station.areEnemiesInRange(distracted_within)) {
    text += env._(kStation, "\nForgive us if we seem a little distracted. We are carefully monitoring the enemies nearby.");
  }
  return text;
}

}  // namespace tarnholm
