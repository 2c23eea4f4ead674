#include "libs/utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class Utils : public testing::Test {
 protected:
  // Makes plain positioned entities and remembers them.
  ObjectFactory collector() {
    return [this] {
      const Entity e = env.createEntity();
      e.assign(Patch<Transform>());
      made.push_back(e);
      return e;
    };
  }

  TestHost host;
  Environment env{host};
  std::vector<Entity> made;
};

TEST_F(Utils, AnglesAndVectorsShareOneConvention) {
  struct Case {
    double angle;   // rotation convention
    double dx, dy;  // a unit step that way
    double heading;
  };
  const Case cases[] = {
      {0, 1, 0, 90},      // east
      {90, 0, 1, 180},    // south
      {180, -1, 0, 270},  // west
      {270, 0, -1, 0},    // north
      {45, std::sqrt(0.5), std::sqrt(0.5), 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const Vec2 v = vectorFromAngle(c.angle, 10);
    EXPECT_NEAR(v.x, 10 * c.dx, 1e-9);
    EXPECT_NEAR(v.y, 10 * c.dy, 1e-9);
    EXPECT_NEAR(angleRotation(100, 200, 100 + c.dx, 200 + c.dy), c.angle, 1e-9);
    EXPECT_NEAR(angleHeading(100, 200, 100 + c.dx, 200 + c.dy), c.heading, 1e-9);
  }
  // Just north of east is still below 360, not 360 itself.
  EXPECT_EQ(angleRotation(0, 0, 1, -1e-300), 0);
  // A compass bearing b is the angle b + 270.
  const Vec2 east = vectorFromAngle(90 + 270, 5);
  EXPECT_NEAR(east.x, 5, 1e-9);
  EXPECT_NEAR(east.y, 0, 1e-9);
}

TEST_F(Utils, DistanceAndDirectionLeadFromOneObjectToTheOther) {
  const Entity a = collector()().setPosition(1000, -2000);
  const Entity b = collector()();
  EXPECT_EQ(setCirclePos(b, 1000, -2000, 30, 5000), b);
  EXPECT_NEAR(distance(a, b), 5000, 1e-9);
  EXPECT_NEAR(distance(b, 1000, -2000), 5000, 1e-9);
  EXPECT_NEAR(distance(1000, -2000, 1000, 3000), 5000, 1e-9);
  EXPECT_NEAR(angleRotation(a, b), 30, 1e-9);
  EXPECT_NEAR(angleHeading(a, b), 120, 1e-9);

  const Vec2 step = vectorFromAngle(angleRotation(b, a), distance(b, a));
  EXPECT_NEAR(b.getPosition()->x + step.x, 1000, 1e-6);
  EXPECT_NEAR(b.getPosition()->y + step.y, -2000, 1e-6);

  const Entity nowhere = env.createEntity();
  EXPECT_TRUE(std::isinf(distance(a, nowhere)));
  EXPECT_TRUE(std::isinf(distance(nowhere, 0, 0)));
}

TEST_F(Utils, IsObjectTypeTellsEachKindByItsComponentsOnly) {
  struct Case {
    const char* kind;
    std::function<Entity()> make;
  };
  const Case cases[] = {
      {"SpaceStation", [&] { return env.SpaceStation().setTemplate("Small Station"); }},
      {"PlayerSpaceship", [&] { return env.PlayerSpaceship().setTemplate("Atlantis"); }},
      {"CpuShip", [&] { return env.CpuShip().setTemplate("Adder MK5"); }},
      {"Asteroid", [&] { return env.Asteroid(); }},
      {"VisualAsteroid", [&] { return env.VisualAsteroid(); }},
      {"Artifact", [&] { return env.Artifact(); }},
      {"Mine", [&] { return env.Mine(); }},
      {"Nebula", [&] { return env.Nebula(); }},
      {"ScanProbe", [&] { return env.ScanProbe(); }},
      {"Planet", [&] { return env.Planet(); }},
      {"BlackHole", [&] { return env.BlackHole(); }},
  };
  for (const Case& c : cases) {
    const Entity object = c.make();
    for (const Case& other : cases) {
      EXPECT_EQ(isObjectType(object, other.kind), &c == &other) << c.kind << " as " << other.kind;
    }
    EXPECT_FALSE(isObjectType(object, "SupplyDrop"));
    EXPECT_FALSE(isObjectType(object, ""));
    object.destroy();
    EXPECT_FALSE(isObjectType(object, c.kind)) << c.kind;
  }
  // Without its template a ship has no type name, so it is no ship yet.
  EXPECT_FALSE(isObjectType(env.CpuShip(), "CpuShip"));
  EXPECT_FALSE(isObjectType(env.WormHole(), "BlackHole"));
  EXPECT_FALSE(isObjectType(Entity(), "CpuShip"));
}

TEST_F(Utils, PlaceRandomAroundPointKeepsToTheRingAndReturnsWhatItMade) {
  EXPECT_EQ(placeRandomAroundPoint(env, collector(), 20, 1000, 3000, 500, -500), made);
  ASSERT_EQ(made.size(), 20U);
  for (const Entity e : made) {
    const double d = distance(e, 500, -500);
    EXPECT_GE(d, 1000 - 1e-6);
    EXPECT_LE(d, 3000 + 1e-6);
  }
}

TEST_F(Utils, CreateObjectsOnLineFillsRowsAlongTheLine) {
  struct Case {
    const char* name;
    double spacing;
    int rows;
    double chance, randomize;
    std::size_t count;
  };
  const Case cases[] = {
      {"one row, both ends", 250, 1, 100, 0, 5},
      {"three rows", 250, 3, 100, 0, 15},
      {"two rows", 250, 2, 100, 0, 10},
      {"never made", 250, 3, 0, 0, 0},
      {"shifted", 250, 1, 100, 40, 5},
      {"no spacing", 0, 1, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    made.clear();
    // Straight north, so the rows lie side by side along x, from west to east.
    createObjectsOnLine(env, 300, 1000, 300, 0, c.spacing, collector(), c.rows, c.chance, c.randomize);
    ASSERT_EQ(made.size(), c.count);
    for (std::size_t i = 0; i < made.size(); ++i) {
      const std::size_t step = i / static_cast<std::size_t>(c.rows), row = i % static_cast<std::size_t>(c.rows);
      const double along = 1000 - static_cast<double>(step) * c.spacing;
      const double across = 300 + (static_cast<double>(row) - (c.rows - 1) / 2.0) * c.spacing;
      const Vec2 p = *made[i].getPosition();
      EXPECT_NEAR(p.y, along, c.randomize + 1e-6);
      EXPECT_NEAR(p.x, across, c.randomize + 1e-6);
    }
  }
}

TEST_F(Utils, PlaceRandomObjectsFillsTheRectangle) {
  placeRandomObjects(env, collector(), 40, 0.3, 10000, -20000, 2, 1);
  ASSERT_EQ(made.size(), 40U);
  for (const Entity e : made) {
    const Vec2 p = *e.getPosition();
    EXPECT_LE(std::abs(p.x - 10000), 10000);
    EXPECT_LE(std::abs(p.y + 20000), 5000);
  }
}

TEST_F(Utils, FormatTime) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {{0, "0:00"},       {59.9, "0:59"},      {61, "1:01"}, {3599, "59:59"},
                        {3600, "1:00:00"}, {3725.5, "1:02:05"}, {-5, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(formatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(Utils, SectorToXYGivesTheNorthWestCornerOfThatSector) {
  for (const char* name : {"F5", "A0", "AB12", "b3"}) {
    const auto point = sectorToXY(name);
    ASSERT_TRUE(point) << name;
    EXPECT_EQ(env.getSectorName(point->x, point->y), name);
    EXPECT_NE(env.getSectorName(point->x - 1, point->y), name);
    EXPECT_NE(env.getSectorName(point->x, point->y - 1), name);
  }
  EXPECT_EQ(sectorToXY("F5"), (Vec2{0, 0}));
  EXPECT_EQ(sectorToXY("b3"), (Vec2{-40000, -140000}));
  EXPECT_FALSE(sectorToXY("5F"));
  EXPECT_FALSE(sectorToXY(""));
}

}  // namespace
}  // namespace tarnholm
