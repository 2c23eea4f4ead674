// The search for a free spot while the world is built.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

using nova::AreaShape;
using nova::ClearShape;

class NovaClearSpot : public testing::Test {
 protected:

  // A spot in a disc of radius 0 about the origin: the origin itself, or nothing.
  std::optional<Vec2> atOrigin(const nova::ClearanceList& list, double buffer, bool station = false) {
    return m->findClearSpot(list, AreaShape::circle, 0, 0, 0, 0, 0, buffer, station);
  }
  // The line that a search over `list` leaves in the log when it runs as the mission's code does;
  // the empty text when it leaves none.
  std::string errorOf(const nova::ClearanceList& list) {
    const std::size_t lines = game.session.log().size();
    game.host().call(m, "init", [&] { atOrigin(list, 0); });
    return game.session.log().size() > lines ? game.session.log().back() : std::string();
  }

  Game game;
  ZezezoviraRud* m = &game.scenario();
};

TEST_F(NovaClearSpot, ExactlyClearanceAndBufferAwayIsClearAHairCloserIsNot) {
  const Entity rock = m->Asteroid().setPosition(1500, 0);
  const nova::ClearanceList list{{rock, ClearShape::circle, 1000}};
  EXPECT_EQ(atOrigin(list, 500), (Vec2{0, 0}));
  rock.setPosition(1499.999, 0);
  EXPECT_EQ(atOrigin(list, 500), std::nullopt);
}

TEST_F(NovaClearSpot, AnEmptyListGivesTheFirstCandidate) {
  EXPECT_EQ(atOrigin({}, 10000), (Vec2{0, 0}));
  const auto spot = m->findClearSpot({}, AreaShape::torus, 0, 0, 1000, 2000, 0, 0);
  ASSERT_TRUE(spot.has_value());
  EXPECT_GE(distance(spot->x, spot->y, 0, 0), 1000 - 1e-6);
  EXPECT_LE(distance(spot->x, spot->y, 0, 0), 2000 + 1e-6);
}

TEST_F(NovaClearSpot, ACoveredAreaGivesNothingAfterFiftyTriesAndPrintsNothing) {
  const Entity rock = m->Asteroid().setPosition(0, 0);
  const nova::ClearanceList list{{rock, ClearShape::circle, 100000}};
  const std::size_t lines = game.session.log().size();
  EXPECT_EQ(m->findClearSpot(list, AreaShape::circle, 0, 0, 5000, 0, 0, 0), std::nullopt);
  EXPECT_EQ(game.session.log().size(), lines);
}

TEST_F(NovaClearSpot, ListedStationsKeepTwelveThousandFromANewStationOnly) {
  const Entity station = m->SpaceStation().setTemplate("Small Station").setPosition(12399.999, 0);
  const Entity rock = m->Asteroid().setPosition(-700, 0);
  const nova::ClearanceList list{{station, ClearShape::circle, 300}, {rock, ClearShape::circle, 300}};
  EXPECT_EQ(atOrigin(list, 400), (Vec2{0, 0}));
  EXPECT_EQ(atOrigin(list, 400, true), std::nullopt);
  station.setPosition(12400, 0);
  // The asteroid keeps its own clearance when a station is placed.
  EXPECT_EQ(atOrigin(list, 400, true), (Vec2{0, 0}));
}

TEST_F(NovaClearSpot, AZoneRejectsWhatLiesInsideItAndLeavesNoEntityBehind) {
  const Entity zone = m->Zone().setPoints({-100, -100, 100, -100, 100, 100, -100, 100});
  const nova::ClearanceList list{{zone, ClearShape::zone, std::nullopt}};
  const std::size_t objects = game.host().getAllObjects<Entity>().size();
  EXPECT_EQ(atOrigin(list, 0), std::nullopt);
  const auto outside = m->findClearSpot(list, AreaShape::torus, 0, 0, 200, 300, 0, 0);
  ASSERT_TRUE(outside.has_value());
  const auto in_rectangle = m->findClearSpot(list, AreaShape::central_rectangle, 0, 0, 50, 50, 30, 0);
  EXPECT_EQ(in_rectangle, std::nullopt);
  EXPECT_EQ(game.host().getAllObjects<Entity>().size(), objects);
}

TEST_F(NovaClearSpot, MalformedEntriesRaiseTheirTexts) {
  const Entity rock = m->Asteroid().setPosition(50000, 0);
  struct Case {
    nova::ClearanceList list;
    std::string error;
  };
  const Case cases[] = {
      {{{rock, ClearShape::circle, 10}, {rock, std::nullopt, 10}},
       "ERROR: init: function findClearSpot expects an object list table where each item in the table is "
       "identified by shape, but item index 2's shape was nil"},
      {{{Entity(), ClearShape::circle, 10}},
       "ERROR: init: function findClearSpot expects a space object or table as the object in the object list "
       "table item index 1, but got a nil instead"},
      {{{rock, ClearShape::circle, std::nullopt}},
       "ERROR: init: function findClearSpot expects a distance number as the dist value in the object list "
       "table item index 1, but got a nil instead"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.list), c.error);
  // Behind an entry that rejects every candidate, a malformed entry is never looked at.
  const Entity cover = m->Asteroid().setPosition(0, 0);
  EXPECT_EQ(errorOf({{cover, ClearShape::circle, 10}, {rock, std::nullopt, 10}}), "");
}

}  // namespace
}  // namespace tarnholm::testing_nova
