// The freighters' upkeep during play: docking orders to stations that are no enemies, and
// replacements for lost freighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/components/identity.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

class NovaTransports : public testing::Test {
 protected:

  // The station that a freighter's docking order aims at; an empty handle without one.
  static Entity dockTarget(Entity freighter) {
    const auto* ai = freighter.get<AiController>();
    return ai && ai->orders == AiOrder::Dock ? Entity(ai->order_target) : Entity();
  }

  Game game;
  ZezezoviraRud* m = &game.scenario();
};

TEST_F(NovaTransports, FreightersAreSentOnlyToStationsThatAreNoEnemiesOfTheirs) {
  const auto dizede =
      std::ranges::count_if(m->transport_list, [](const Entity& f) { return f.getFaction() == "Dizede"; });
  ASSERT_GE(dizede, 1);
  game.session.run(35);
  int sent = 0;
  for (const Entity& freighter : m->transport_list) {
    const Entity target = dockTarget(freighter);
    ASSERT_TRUE(target.isValid()) << freighter.getCallSign();
    EXPECT_FALSE(freighter.isEnemy(target)) << freighter.getCallSign();
    EXPECT_TRUE(std::ranges::count(m->outer_stations, target) + std::ranges::count(m->inner_stations, target) == 1);
    sent += freighter.getFaction() == "Dizede" ? 1 : 0;
  }
  EXPECT_EQ(sent, dizede);
}

TEST_F(NovaTransports, LostFreightersAreReplacedAtStationsOnRollsThirtyToSixtySecondsApart) {
  while (m->transport_list.size() > 8) {
    game.session.destroy(m->transport_list.back());
    game.session.step();
  }
  game.session.step();
  ASSERT_EQ(m->transport_list.size(), 8u);
  std::vector<double> rolls;
  std::size_t count = m->transport_list.size();
  game.session.runWhile(
      [&] {
        if (m->transport_spawn_time && (rolls.empty() || rolls.back() != *m->transport_spawn_time)) {
          rolls.push_back(*m->transport_spawn_time);
        }
        if (m->transport_list.size() > count) {
          const Entity added = m->transport_list.back();
          const Entity station = dockTarget(added);
          EXPECT_TRUE(station.isValid());
          EXPECT_LT(distance(added, station), station.getSize() + 1000);
          EXPECT_EQ(added.getFaction(), station.getFaction());
          count = m->transport_list.size();
        }
        return m->transport_list.size() < 10;
      },
      1200);
  EXPECT_EQ(m->transport_list.size(), 10u);
  ASSERT_GE(rolls.size(), 3u);
  for (std::size_t i = 1; i < rolls.size(); ++i) {
    EXPECT_GE(rolls[i] - rolls[i - 1], 30);
    EXPECT_LE(rolls[i] - rolls[i - 1], 60 + GameSession::kStep);
  }
  game.session.run(120);
  EXPECT_EQ(m->transport_list.size(), 10u);
}

}  // namespace
}  // namespace tarnholm::testing_nova
