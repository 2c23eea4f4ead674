// Plots 2 and 3 in the mission's own world: the same seed and the same replies give the same
// transcript and the same pages.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_55_ravidavuRedodi/plot_stations.h"

namespace tarnholm::ravidavu_test {
namespace {

using R = RavidavuRedodi;

// A crew docked at the home station sees the pursuit fleets off, brings the good asked for,
// takes the intelligence, asks where the scout is and waits for headquarters' first news.
std::string played(std::uint64_t seed) {
  RavidavuGame game({}, seed);
  RavidavuRedodi& s = game.scenario();
  const Entity ship = dockedAt(game, s.homeStation);
  game.session.run(5);
  EXPECT_EQ(s.plot2, &R::destroyef2);
  destroyAll(s.ef2);
  destroyAll(s.ef3);
  game.session.run(20);
  EXPECT_TRUE(s.easyDeliverGood) << "the world has a good for the request";
  load(ship, s.easyDeliverGood.value_or(""));
  std::string pages = game.talk(ship, s.homeStation, {"Provide cargo"});
  pages += game.talk(ship, s.homeStation,
                     {"Provide cargo", "Provide " + s.easyDeliverGood.value_or("") + " as requested", "Intelligence"});
  game.session.run(1);
  EXPECT_EQ(s.plot2, &R::warpJamLineStart);
  pages += game.talk(ship, s.homeStation,
                     {"Request promised information", "What about that intelligence information you promised?"});
  game.session.run(300);
  EXPECT_EQ(s.plot3name, "destroyef3v2");
  return game.session.transcript() + pages + s.plot2reminder.value_or("");
}

TEST(RavidavuPlotsReplay, TheSameSeedAndRepliesGiveTheSameTranscript) {
  const std::string first = played(2);
  EXPECT_NE(first.find("We need some goods of type"), std::string::npos);
  EXPECT_NE(first.find("Marcy Sorenson"), std::string::npos);
  EXPECT_NE(first.find("The enemy activity has been traced back to enemy bases nearby."), std::string::npos);
  EXPECT_EQ(first, played(2));
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
