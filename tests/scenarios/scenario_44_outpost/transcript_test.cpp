// One seed and one sequence of replies give one transcript of pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

// Every page and its replies along a tour of the docked and undocked menus of the headquarters.
std::vector<std::string> tour(std::uint64_t seed) {
  OutpostGame game({}, seed);
  const Entity hq = game->station_regional_hq;
  const Entity ship = dockedShip(game, hq);
  ship.setReputationPoints(500);
  std::vector<std::string> pages;
  const auto note = [&] {
    pages.push_back(game.page(ship));
    for (const std::string& reply : game.session.replies(ship)) pages.push_back("  " + reply);
  };
  game.talk(ship, hq);
  note();
  for (const std::initializer_list<std::string_view> path :
       {std::initializer_list<std::string_view>{"Station services (restock ordnance, upgrades, repairs)"},
        {"Station services (restock ordnance, upgrades, repairs)", "Docking services status"},
        {"Resources (repair crew, coolant, goods)", "Recruit repair crew member"},
        {"I need information", "What are my current orders?"}}) {
    game.talk(ship, hq, path);
    note();
  }
  if (chooseStarting(game, ship, "Back") && chooseStarting(game, ship, "Transport Passenger")) note();
  game.session.undock(ship);
  game.session.step();
  game.talk(ship, hq, {"I need information", "Goods information at " + hq.getCallSign() + " or near " + hq.getCallSign(),
                       "Where can I find particular goods?"});
  note();
  return pages;
}

TEST(OutpostTranscript, TheSameSeedAndRepliesGiveTheSamePages) {
  const std::vector<std::string> first = tour(1);
  EXPECT_GT(first.size(), 10U);
  EXPECT_EQ(tour(1), first);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
