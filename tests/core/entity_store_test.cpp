#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

Entity worldObject(Host& host) {
  const Entity e = host.createEntity();
  e.getOrCreate<Transform>();
  return e;
}

TEST(EntityStore, CreationOrderSurvivesSlotReuse) {
  // Destroying the first entity makes a swap-and-pop pool move the last one to the front; the
  // middle one is the case the new entity takes over the freed slot without moving anything.
  for (const std::size_t victim : {0U, 1U}) {
    SCOPED_TRACE(victim);
    TestHost host;
    std::vector<Entity> alive{worldObject(host), worldObject(host), worldObject(host)};
    const std::uint32_t freed_slot = alive[victim].id().index;
    alive[victim].destroy();
    alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(victim));
    alive.push_back(worldObject(host));
    EXPECT_EQ(alive.back().id().index, freed_slot);
    EXPECT_EQ(host.getEntitiesWithComponent<Entity>("transform"), alive);
    EXPECT_EQ(host.getAllObjects<Entity>(), alive);
  }
}

TEST(EntityStore, AHandleToAReleasedSlotFindsNothingOnceTheSlotIsReused) {
  TestHost host;
  const Entity gone = worldObject(host);
  gone.getOrCreate<Hull>();
  const std::uint32_t slot = gone.id().index;
  gone.destroy();
  const Entity taker = worldObject(host);
  taker.getOrCreate<Hull>();
  ASSERT_EQ(taker.id().index, slot);
  EXPECT_FALSE(gone.isValid());
  EXPECT_EQ(gone.get<Transform>(), nullptr);
  EXPECT_EQ(gone.get<Hull>(), nullptr);
  EXPECT_EQ(gone.getOrCreate<Faction>(), nullptr);
  EXPECT_TRUE(taker.isValid());
  EXPECT_NE(taker.get<Hull>(), nullptr);
  EXPECT_EQ(host.store().sequence(slot), taker.id().seq);
  EXPECT_EQ(host.handle(slot), taker);
}

TEST(EntityStore, AComponentTypeNoEntityHadIsFoundOnceMade) {
  struct Marker {
    int value = 0;
  };
  TestHost host;
  std::vector<Entity> made;
  for (int i = 0; i < 100; ++i) made.push_back(worldObject(host));
  EXPECT_EQ(made.front().get<Marker>(), nullptr);
  // Enough insertions that the pool's arrays move several times.
  for (int i = 0; i < 100; ++i) made[static_cast<std::size_t>(i)].getOrCreate<Marker>()->value = i;
  for (int i = 0; i < 100; ++i) {
    const auto* marker = made[static_cast<std::size_t>(i)].get<Marker>();
    ASSERT_NE(marker, nullptr) << i;
    EXPECT_EQ(marker->value, i);
  }
  EXPECT_EQ(worldObject(host).get<Marker>(), nullptr);
}

// A list of owners stays readable while another type is listed for the first time: the walks of
// the touch searches hold one list while they look at others.
TEST(EntityStore, AListOfOwnersOutlivesTheFirstListingOfAnotherType) {
  struct Listed {};
  struct ListedLater {};
  TestHost host;
  std::vector<Entity> made;
  for (int i = 0; i < 3; ++i) {
    made.push_back(worldObject(host));
    made.back().getOrCreate<Listed>();
  }
  made.back().getOrCreate<ListedLater>();
  EntityStore& store = host.store();
  const std::vector<std::uint32_t>& listed = store.withComponent(componentId<Listed>());
  EXPECT_EQ(store.withComponent(componentId<ListedLater>()).size(), 1U);
  ASSERT_EQ(listed.size(), 3U);
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(listed[i], made[i].id().index);
}

// What a walk over the entities with component T meets, in the order it meets them.
template <class T>
std::vector<Entity> walkedInOrder(Host& host) {
  std::vector<Entity> out;
  for (auto [e, component] : host.each<T>()) out.emplace_back(e);
  return out;
}

// What the store's unordered walk meets, put in creation order; each entity's own component.
template <class T>
std::vector<Entity> walkedUnordered(Host& host) {
  std::vector<Entity> out;
  host.store().forEachUnordered<T>([&](std::uint32_t index, T& component) {
    EXPECT_EQ(&component, host.store().find<T>(index));
    out.push_back(host.handle(index));
  });
  std::ranges::sort(out, [](const Entity& a, const Entity& b) { return a.id() < b.id(); });
  return out;
}

TEST(EntityStore, CreationOrderHoldsUnderChurn) {
  // Many creations and removals, so that slots are reused out of order and the store drops its
  // stale order entries several times, and components taken off and put back on old entities;
  // listings are checked all along, between changes too. A plain list in creation order is the
  // reference.
  TestHost host;
  std::mt19937 draw(5);
  std::vector<Entity> alive;
  std::vector<Entity> world_objects;
  const auto with_hull = [&] {
    std::vector<Entity> out;
    for (const Entity& e : alive) {
      if (e.has<Hull>()) out.push_back(e);
    }
    return out;
  };
  for (int step = 0; step < 4000; ++step) {
    const auto action = draw() % 6;
    if (alive.empty() || action < 3) {
      const Entity e = host.createEntity();
      alive.push_back(e);
      if (draw() % 4 != 0) {
        e.getOrCreate<Transform>();
        world_objects.push_back(e);
      }
      if (draw() % 2 == 0) e.getOrCreate<Hull>();
    } else if (action < 5) {
      const std::size_t i = draw() % alive.size();
      const Entity victim = alive[i];
      victim.destroy();
      alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(i));
      std::erase(world_objects, victim);
    } else {
      const Entity e = alive[draw() % alive.size()];
      if (e.has<Hull>()) {
        e.remove<Hull>();
      } else {
        e.getOrCreate<Hull>();
      }
    }
    if (step % 97 == 0) {
      ASSERT_EQ(host.getEntitiesWithComponent<Entity>("hull"), with_hull()) << step;
      ASSERT_EQ(walkedInOrder<Hull>(host), with_hull()) << step;
      ASSERT_EQ(walkedUnordered<Hull>(host), with_hull()) << step;
    }
  }
  EXPECT_EQ(host.getAllObjects<Entity>(), world_objects);
  EXPECT_EQ(host.getEntitiesWithComponent<Entity>("hull"), with_hull());
  EXPECT_EQ(host.getEntitiesWithComponent<Entity>("hull"), with_hull());  // the second listing is the same
  std::vector<Entity> listed;
  for (const std::uint32_t index : host.store().all()) listed.push_back(host.handle(index));
  EXPECT_EQ(listed, alive);
  EXPECT_EQ(host.store().liveCount(), alive.size());
}

TEST(EntityStore, WalkWithLookAheadMeetsWhatAPlainWalkMeets) {
  // The body destroys an entity that the look-ahead has already been shown and gives another its
  // component back; the walk still meets exactly the entities that hold the component when it
  // arrives, and the look-ahead is shown live entities with the component, each with its own.
  TestHost host;
  std::vector<Entity> ships;
  for (int i = 0; i < 8; ++i) ships.push_back(host.createEntity());
  for (const Entity& e : ships) e.getOrCreate<Hull>();
  ships[5].remove<Hull>();
  std::vector<Entity> shown;
  const auto ahead = [&](EntityHandle e, const Hull& hull) {
    EXPECT_TRUE(e.isValid());
    EXPECT_EQ(&hull, e.get<Hull>());
    shown.emplace_back(e);
  };
  std::vector<Entity> met;
  for (auto [e, hull] : host.each<Hull>(ahead)) {
    EXPECT_EQ(&hull, e.get<Hull>());
    met.emplace_back(e);
    if (Entity(e) == ships[1]) ships[3].destroy();
    if (Entity(e) == ships[2]) ships[5].getOrCreate<Hull>();  // not in the walk's snapshot
  }
  EXPECT_EQ(met, (std::vector<Entity>{ships[0], ships[1], ships[2], ships[4], ships[6], ships[7]}));
  // Two ahead of each step it makes: the step onto the destroyed entity is never made.
  EXPECT_EQ(shown, (std::vector<Entity>{ships[2], ships[3], ships[4], ships[7]}));
}

TEST(EntityStore, WalksNestedOrInTurnMeetTheOwnersAsTheyBegin) {
  // A walk has the store's own list of owners: a walk inside it, and one inside that, get theirs
  // though the outer one holds it, and an owner added or removed meanwhile is met by the walks
  // begun after, never by one begun before, nor by one begun once the stale list came back.
  TestHost host;
  std::vector<Entity> ships;
  for (int i = 0; i < 5; ++i) ships.push_back(host.createEntity());
  for (int i = 0; i < 4; ++i) ships[static_cast<std::size_t>(i)].getOrCreate<Hull>();
  const std::vector<Entity> first{ships[0], ships[1], ships[2], ships[3]};
  const std::vector<Entity> added{ships[0], ships[1], ships[2], ships[3], ships[4]};
  std::vector<Entity> outer;
  for (auto [e, hull] : host.each<Hull>()) {
    outer.emplace_back(e);
    if (Entity(e) == ships[0]) {
      EXPECT_EQ(walkedInOrder<Hull>(host), first);
      ships[4].getOrCreate<Hull>();
    }
    if (Entity(e) == ships[1]) {
      std::vector<std::vector<Entity>> inner;
      for (auto [f, inner_hull] : host.each<Hull>()) {
        if (Entity(f) == ships[0]) inner.push_back(walkedInOrder<Hull>(host));
      }
      EXPECT_EQ(inner, std::vector<std::vector<Entity>>{added});
      EXPECT_EQ(walkedInOrder<Hull>(host), added);
    }
  }
  EXPECT_EQ(outer, first);
  EXPECT_EQ(walkedInOrder<Hull>(host), added);
  for (auto [e, hull] : host.each<Hull>()) {
    if (Entity(e) == ships[0]) ships[2].remove<Hull>();
  }
  EXPECT_EQ(walkedInOrder<Hull>(host), (std::vector<Entity>{ships[0], ships[1], ships[3], ships[4]}));
}

TEST(EntityStore, UnknownOrUnusedComponentNameListsNothing) {
  TestHost host;
  worldObject(host);
  EXPECT_TRUE(host.getEntitiesWithComponent<Entity>("no_such").empty());
  EXPECT_TRUE(host.getEntitiesWithComponent<Entity>("").empty());
  EXPECT_TRUE(host.getEntitiesWithComponent<Entity>("hull").empty());
}

TEST(EntityStore, WorldQueriesListOnlyObjectsWithTransform) {
  TestHost host;
  Environment env(host);
  const Entity faction = env.FactionInfo();
  const Entity ship = worldObject(host);
  const Entity stripped = worldObject(host);
  stripped.remove<Transform>();
  EXPECT_EQ(host.getAllObjects<Entity>(), std::vector<Entity>{ship});
  EXPECT_EQ(host.getObjectsInRadius<Entity>(0.0, 0.0, 1e12), std::vector<Entity>{ship});
  EXPECT_EQ(host.getEntitiesWithComponent<Entity>("faction_info"), std::vector<Entity>{faction});
  EXPECT_TRUE(stripped.isValid());
}

// A component that marks its entity in the grid by its value.
struct Banner {
  std::uint32_t colour = 0;
  static constexpr auto fields() { return fieldList(field<Banner>("colour", &Banner::colour)); }
};
std::uint32_t bannerColour(const Banner& banner) { return banner.colour; }

// The mark chosen by value follows each way the store writes the component, one write a row, in
// turn on one entity, and an entity that had the component before the marking began.
TEST(EntityStore, MarksChosenByValueFollowEveryWrite) {
  TestHost host;
  EntityStore& store = host.store();
  const Entity before = worldObject(host);
  before.assign(Patch<Banner>().set(&Banner::colour, 3U));
  constexpr std::uint32_t kBits = 4;
  const ChosenMarks marks = store.markInGridByValue<Banner, &bannerColour>(kBits);
  ASSERT_EQ(std::popcount(marks.all), static_cast<int>(kBits));
  const auto marked = [&](Entity e) {
    const std::uint32_t index = e.id().index;
    return store.grid().contains(index) ? store.grid().marks(index) & marks.all : 0U;
  };
  const auto markOf = [&](std::uint32_t colour) { return marks.of(colour); };
  EXPECT_EQ(marked(before), markOf(3));
  EXPECT_EQ(store.markInGrid<Banner>(), marks.all);

  const Entity e = host.createEntity();
  struct Step {
    const char* name;
    std::function<void()> write;
    std::optional<std::uint32_t> colour;  // none: no mark
  };
  const Step steps[] = {
      {"made before its place", [&] { e.getOrCreate<Banner>(); }, std::nullopt},
      {"placed", [&] { e.getOrCreate<Transform>(); }, 0U},
      {"assigned", [&] { e.assign(Patch<Banner>().set(&Banner::colour, 6U)); }, 6U},
      {"assigned a record naming nothing", [&] { e.assign(Patch<Banner>()); }, 6U},
      {"assigned a colour that shares a mark", [&] { e.assign(Patch<Banner>().set(&Banner::colour, 2U)); }, 2U},
      {"removed", [&] { e.remove<Banner>(); }, std::nullopt},
      {"made again with its defaults", [&] { e.getOrCreate<Banner>(); }, 0U},
      {"moved", [&] { store.setPosition<Transform>(e.id().index, {1e6, -1e6}); }, 0U},
      {"assigned after the move", [&] { e.assign(Patch<Banner>().set(&Banner::colour, 5U)); }, 5U},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.write();
    EXPECT_EQ(marked(e), step.colour ? markOf(*step.colour) : 0U);
  }
  EXPECT_EQ(markOf(6), markOf(2));
  EXPECT_NE(markOf(5), markOf(6));
}

TEST(EntityStore, OnDestroyedSeesTheLiveEntity) {
  TestHost host;
  const Entity ship = worldObject(host);
  ship.setPosition(300.0, -40.0).setCallSign("CV-7");
  int calls = 0;
  bool valid_inside = false;
  std::optional<Vec2> position_inside;
  std::string callsign_inside;
  ship.assign(Patch<OnDestroyed>().set(&OnDestroyed::callback, EntityCallback([&](Entity e) {
    ++calls;
    valid_inside = e.isValid() && e == ship;
    position_inside = e.getPosition();
    callsign_inside = e.getCallSign();
  })));
  ship.destroy();
  ship.destroy();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(valid_inside);
  ASSERT_TRUE(position_inside.has_value());
  EXPECT_EQ(*position_inside, (Vec2{300.0, -40.0}));
  EXPECT_EQ(callsign_inside, "CV-7");
  EXPECT_FALSE(ship.isValid());
  EXPECT_TRUE(host.getAllObjects<Entity>().empty());
  EXPECT_TRUE(host.getObjectsInRadius<Entity>(300.0, -40.0, 1.0).empty());
}

TEST(EntityStore, DestroyRemovesTheEntityWhateverItsCallbackDoes) {
  struct Case {
    const char* name;
    std::function<void(Entity self, Entity partner)> callback;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases{
      {"destroys itself again", [](Entity self, Entity) { self.destroy(); }, {}},
      {"destroys a partner that destroys it back", [](Entity, Entity partner) { partner.destroy(); }, {}},
      {"raises a script error", [](Entity, Entity) { throw ScriptError("station lost"); },
       {"ERROR: on_destroyed: station lost"}},
      {"throws another exception", [](Entity, Entity) { throw std::runtime_error("bad table"); },
       {"ERROR: on_destroyed: bad table"}},
      {"throws what is no exception", [](Entity, Entity) { throw 42; }, {"ERROR: on_destroyed: unknown error"}},
      {"removes its own components", [](Entity self, Entity) {
         self.remove<OnDestroyed>();
         self.remove<Transform>();
       }, {}},
      {"creates entities", [](Entity self, Entity) {
         for (int i = 0; i < 100; ++i) self.host().createEntity().getOrCreate<Transform>();
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host;
    const Entity self = worldObject(host);
    const Entity partner = worldObject(host);
    int self_calls = 0;
    int partner_calls = 0;
    self.assign(Patch<OnDestroyed>().set(&OnDestroyed::callback, EntityCallback([&](Entity e) {
      ++self_calls;
      c.callback(e, partner);
    })));
    partner.assign(Patch<OnDestroyed>().set(&OnDestroyed::callback, EntityCallback([&](Entity) {
      ++partner_calls;
      self.destroy();
    })));
    self.destroy();
    EXPECT_EQ(self_calls, 1);
    EXPECT_LE(partner_calls, 1);
    EXPECT_FALSE(self.isValid());
    EXPECT_EQ(host.log().lines(), c.log);
    for (const Entity& e : host.getAllObjects<Entity>()) EXPECT_NE(e, self);
  }
}

}  // namespace
}  // namespace tarnholm
