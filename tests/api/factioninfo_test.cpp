#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using Relations = std::vector<std::pair<Entity, std::string>>;

class FactionInfo : public ::testing::Test {
 protected:
  Entity faction(std::string_view name) { return env.FactionInfo().setName(name); }
  Entity member(Entity of) {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    return e.setFactionId(of);
  }
  static Relations relations(Entity of) {
    Relations out;
    for (const FactionRelation& r : of.get<FactionInfoRecord>()->relations) {
      out.emplace_back(r.other_faction, r.relation);
    }
    return out;
  }

  TestHost host;
  Environment env{host};
};

TEST_F(FactionInfo, RegisteredBySetNameUnderTheExactName) {
  const Entity usn = env.FactionInfo();
  EXPECT_EQ(env.getFactionInfo("USN"), Entity());
  EXPECT_EQ(env.getFactionInfo(""), Entity());

  usn.setName("USN").setDescription("A navy.");
  EXPECT_EQ(env.getFactionInfo("USN"), usn);
  EXPECT_EQ(env.getFactionInfo("usn"), Entity());
  EXPECT_EQ(usn.get<FactionInfoRecord>()->name, "USN");
  EXPECT_EQ(usn.get<FactionInfoRecord>()->description, "A navy.");
  EXPECT_FALSE(usn.has<ScienceDescription>());
}

TEST_F(FactionInfo, NewFactionIsFriendlyToItself) {
  const Entity blue = env.FactionInfo();
  EXPECT_EQ(relations(blue), (Relations{{blue, "friendly"}}));
  const Entity a = member(blue);
  const Entity b = member(blue);
  EXPECT_TRUE(a.isFriendly(b));
  EXPECT_TRUE(b.isFriendly(a));
  EXPECT_FALSE(a.isEnemy(b));
}

TEST_F(FactionInfo, SecondSettingKeepsTheElementWhereTheFirstPutIt) {
  const Entity a = faction("A");
  const Entity b = faction("B");
  const Entity c = faction("C");
  a.setEnemy(b);
  a.setFriendly(c);
  a.setFriendly(b);
  EXPECT_EQ(relations(a), (Relations{{a, "friendly"}, {b, "friendly"}, {c, "friendly"}}));
  EXPECT_EQ(relations(b), (Relations{{b, "friendly"}, {a, "friendly"}}));
  EXPECT_EQ(relations(c), (Relations{{c, "friendly"}, {a, "friendly"}}));
}

TEST_F(FactionInfo, SetNeutralAddsNeutralElementsOnBothSides) {
  const Entity a = faction("A");
  const Entity b = faction("B");
  EXPECT_EQ(a.setNeutral(b), a);
  EXPECT_EQ(relations(a), (Relations{{a, "friendly"}, {b, "neutral"}}));
  EXPECT_EQ(relations(b), (Relations{{b, "friendly"}, {a, "neutral"}}));
  const Entity x = member(a);
  const Entity y = member(b);
  EXPECT_FALSE(x.isEnemy(y));
  EXPECT_FALSE(x.isFriendly(y));
  EXPECT_FALSE(y.isEnemy(x));
  EXPECT_FALSE(y.isFriendly(x));
}

TEST_F(FactionInfo, EnemyOfItselfReplacesItsOwnElement) {
  const Entity a = faction("A");
  a.setEnemy(a);
  EXPECT_EQ(relations(a), (Relations{{a, "enemy"}}));
  const Entity x = member(a);
  const Entity y = member(a);
  EXPECT_TRUE(x.isEnemy(y));
  EXPECT_FALSE(x.isFriendly(y));
}

TEST_F(FactionInfo, NamesAddRegistryEntriesAndALaterFactionTakesOverAName) {
  const Entity first = faction("Radadir");
  const Entity other = faction("Other");
  first.setEnemy(other);
  const Entity second = faction("Radadir");
  EXPECT_EQ(env.getFactionInfo("Radadir"), second);
  EXPECT_TRUE(first.isValid());
  EXPECT_EQ(first.get<FactionInfoRecord>()->name, "Radadir");
  EXPECT_EQ(relations(first), (Relations{{first, "friendly"}, {other, "enemy"}}));

  second.setName("Corsairs");
  EXPECT_EQ(env.getFactionInfo("Corsairs"), second);
  EXPECT_EQ(env.getFactionInfo("Radadir"), second);
}

TEST_F(FactionInfo, PresentationIsWrittenOnFactionsOnly) {
  const Entity a = faction("A").setGMColor(255, 128, 255).setLocaleName("Ah");
  EXPECT_EQ(a.get<FactionInfoRecord>()->gm_color, (Color{255, 128, 255, 255}));
  EXPECT_EQ(a.get<FactionInfoRecord>()->locale_name, "Ah");

  const Entity ship = member(a);
  EXPECT_EQ(ship.setGMColor(1, 2, 3).setLocaleName("x"), ship);
  EXPECT_FALSE(ship.has<FactionInfoRecord>());
}

TEST_F(FactionInfo, RelationSettersRaiseUnlessBothAreFactions) {
  using Setter = Entity (Entity::*)(Entity) const;
  const std::pair<Setter, std::string_view> setters[] = {
      {&Entity::setEnemy, "setEnemy can only be called on factions."},
      {&Entity::setFriendly, "setFriendly can only be called on factions."},
      {&Entity::setNeutral, "setNeutral can only be called on factions."},
  };
  const Entity a = faction("A");
  const Entity ship = member(a);
  const std::pair<Entity, Entity> calls[] = {{a, ship}, {ship, a}, {a, Entity()}};
  for (const auto& [setter, message] : setters) {
    for (const auto& [self, other] : calls) {
      SCOPED_TRACE(message);
      try {
        (self.*setter)(other);
        ADD_FAILURE() << "no error raised";
      } catch (const ScriptError& e) {
        EXPECT_EQ(std::string_view(e.what()), message);
      }
      EXPECT_EQ(relations(a), (Relations{{a, "friendly"}}));
      EXPECT_FALSE(ship.has<FactionInfoRecord>());
    }
  }
}

}  // namespace
}  // namespace tarnholm
