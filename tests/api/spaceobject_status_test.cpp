#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class SpaceObjectStatus : public testing::Test {
 protected:
  Entity object() {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    return e;
  }
  Entity faction(std::string_view name) { return env.FactionInfo().setName(name); }
  /// An object of the faction that others can scan, with no scan entries yet.
  Entity scannable(Entity of) {
    const Entity e = object().setFactionId(of);
    e.getOrCreate<ScanStateRecord>();
    return e;
  }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
};

// ---- reputation -------------------------------------------------------------------------------

TEST_F(SpaceObjectStatus, TakeReputationPointsTakesOnlyWhatTheFactionHas) {
  struct Case {
    double amount;
    bool taken;
    double left;
  };
  const Case cases[] = {{100, true, 0}, {101, false, 100}, {0, true, 100}, {-5, false, 100}, {42.5, true, 57.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const Entity ship = object().setFactionId(faction("Blue")).setReputationPoints(100);
    EXPECT_EQ(ship.takeReputationPoints(c.amount), c.taken);
    EXPECT_EQ(ship.getReputationPoints(), c.left);
  }
}

TEST_F(SpaceObjectStatus, ReputationIsSharedByEveryObjectOfTheFaction) {
  faction("Diver Uvud");
  const Entity other = faction("Radadir");
  const Entity first = env.PlayerSpaceship();
  const Entity second = env.PlayerSpaceship();
  const Entity stranger = object().setFactionId(other).setReputationPoints(7);

  first.setReputationPoints(50);
  EXPECT_EQ(second.getReputationPoints(), 50);
  EXPECT_TRUE(first.takeReputationPoints(30));
  EXPECT_EQ(second.getReputationPoints(), 20);
  EXPECT_FALSE(second.takeReputationPoints(30));
  second.addReputationPoints(15);
  EXPECT_EQ(first.getReputationPoints(), 35);
  EXPECT_EQ(stranger.getReputationPoints(), 7);
}

TEST_F(SpaceObjectStatus, AddReputationPointsCountsOnlyPositiveAmounts) {
  struct Case {
    double amount, expected;
  };
  for (const Case& c : {Case{10, 110}, Case{0, 100}, Case{-10, 100}}) {
    SCOPED_TRACE(c.amount);
    const Entity ship = object().setFactionId(faction("Blue")).setReputationPoints(100);
    EXPECT_EQ(ship.addReputationPoints(c.amount), ship);
    EXPECT_EQ(ship.getReputationPoints(), c.expected);
  }
}

TEST_F(SpaceObjectStatus, SetReputationPointsIsUnchecked) {
  const Entity ship = object().setFactionId(faction("Blue"));
  EXPECT_EQ(ship.getReputationPoints(), 0);  // a faction that never earned any
  EXPECT_EQ(ship.setReputationPoints(-5).getReputationPoints(), -5);
}

TEST_F(SpaceObjectStatus, WithoutFactionReputationTakesFallbacks) {
  const Entity not_a_faction = object();
  const Entity gone = faction("Gone");
  const Entity factionless = object();
  const Entity no_record = object().setFactionId(not_a_faction);
  const Entity faction_gone = object().setFactionId(gone);
  gone.destroy();
  for (const Entity e : {factionless, no_record, faction_gone}) {
    EXPECT_FALSE(e.getReputationPoints().has_value());
    EXPECT_FALSE(e.takeReputationPoints(0));
    EXPECT_EQ(e.addReputationPoints(10), e);
    EXPECT_EQ(e.setReputationPoints(10), e);
    EXPECT_FALSE(e.getReputationPoints().has_value());
  }
  EXPECT_FALSE(not_a_faction.has<FactionInfoRecord>());
}

// ---- damage -----------------------------------------------------------------------------------

class SpaceObjectDamage : public SpaceObjectStatus {
 protected:
  /// A ship at the origin facing east, with four shield segments of 10 (front, right, rear, left)
  /// and 100 hull points; every damage callback writes to `events`.
  Entity ship() {
    const Entity e = object();
    e.getOrCreate<Hull>()->current = 100;
    e.get<Hull>()->max = 100;
    e.getOrCreate<Shields>()->segments = {{10, 10}, {10, 10}, {10, 10}, {10, 10}};
    e.onTakingShieldDamage([this](Entity, Entity by) { events.push_back("shield damage by " + by.getCallSign()); })
        .onTakingDamage([this](Entity, Entity by) { events.push_back("damage by " + by.getCallSign()); })
        .onDestruction([this](Entity, Entity by) { events.push_back("destruction by " + by.getCallSign()); })
        .onDestroyed([this](Entity self) {
          events.push_back("destroyed at " + std::to_string(static_cast<int>(self.getPosition()->x)));
        });
    return e;
  }
  std::vector<double> levels(Entity e) {
    std::vector<double> out;
    for (int i = 0; i < e.getShieldCount(); ++i) out.push_back(e.getShieldLevel(i));
    return out;
  }

  std::vector<std::string> events;
};

TEST_F(SpaceObjectDamage, TheSegmentFacingTheHitTakesIt) {
  struct Case {
    double rotation;
    std::optional<double> x, y;
    std::vector<double> levels;
  };
  const Case cases[] = {
      {0, 1000, 0, {6, 10, 10, 10}},     {0, 0, 1000, {10, 6, 10, 10}},       {0, -1000, 0, {10, 10, 6, 10}},
      {0, 0, -1000, {10, 10, 10, 6}},    {0, 1000, -900, {6, 10, 10, 10}},    {90, 0, 1000, {6, 10, 10, 10}},
      {-90, 0, 1000, {10, 10, 6, 10}},   {450, -1000, 0, {10, 6, 10, 10}},    {0, std::nullopt, std::nullopt, {6, 10, 10, 10}},
      {90, 0, 0, {6, 10, 10, 10}},       {90, 1000, std::nullopt, {6, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rotation << " " << c.x.value_or(-1) << " " << c.y.value_or(-1));
    const Entity e = ship().setRotation(c.rotation);
    e.takeDamage(4, "energy", c.x, c.y);
    EXPECT_EQ(levels(e), c.levels);
    EXPECT_EQ(e.getHull(), 100);
  }
}

TEST_F(SpaceObjectDamage, ShieldsTakeWhatTheyHoldAndTheHullTheRest) {
  struct Case {
    std::string_view type;
    bool shields_up;
    double level, amount;
    double level_after, hull_after;
    std::vector<std::string> events;
  };
  const std::string shield = "shield damage by ?";
  const std::string hull = "damage by ?";
  const Case cases[] = {
      {"energy", true, 10, 25, 0, 85, {shield, hull}},
      {"kinetic", true, 10, 4, 6, 100, {shield, hull}},
      {"energy", false, 10, 25, 10, 75, {hull}},
      {"energy", true, 0, 25, 0, 75, {hull}},
      {"emp", true, 10, 25, 0, 100, {shield, hull}},
      {"EMP", true, 10, 25, 0, 100, {shield, hull}},
      {"emp", false, 10, 25, 10, 100, {}},
      {"energy", true, 10, 0, 10, 100, {}},
      {"energy", true, 10, -20, 10, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.shields_up << " " << c.level << " " << c.amount);
    events.clear();
    const Entity e = ship();
    e.get<Shields>()->active = c.shields_up;
    e.setFrontShield(c.level);
    e.takeDamage(c.amount, c.type, 1000, 0);
    EXPECT_EQ(e.getFrontShield(), c.level_after);
    EXPECT_EQ(e.getHull(), c.hull_after);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SpaceObjectDamage, HullBelowZeroRunsTheCallbacksInOrderAndDestroys) {
  const Entity target = ship().setPosition(1234, 0);
  target.get<Shields>()->active = false;
  const Entity attacker = object().setCallSign("Raider");
  host.applyDamageToEntity(target, 150, {.type = "kinetic", .position = std::nullopt, .instigator = attacker});
  EXPECT_FALSE(target.isValid());
  EXPECT_EQ(events,
            (std::vector<std::string>{"damage by Raider", "destruction by Raider", "destroyed at 1234"}));
}

TEST_F(SpaceObjectDamage, HullStaysAtZeroWhenDestructionIsNotAllowedOrUndone) {
  const Entity indestructible = ship().setCanBeDestroyed(false);
  indestructible.get<Shields>()->active = false;
  indestructible.takeDamage(150);
  EXPECT_TRUE(indestructible.isValid());
  EXPECT_EQ(indestructible.getHull(), 0);
  EXPECT_EQ(events, std::vector<std::string>{"damage by ?"});

  events.clear();
  // A scenario that repairs the ship as it is hit keeps it alive.
  const Entity repaired = ship();
  repaired.get<Shields>()->active = false;
  repaired.onTakingDamage([](Entity self, Entity) { self.setHull(1); });
  repaired.takeDamage(150);
  EXPECT_TRUE(repaired.isValid());
  EXPECT_EQ(repaired.getHull(), 1);
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(SpaceObjectDamage, ACallbackThatDestroysTheTargetEndsTheHit) {
  const Entity target = ship();
  target.get<Shields>()->active = false;
  target.onTakingDamage([](Entity self, Entity) { self.destroy(); });
  target.takeDamage(150);
  EXPECT_FALSE(target.isValid());
  EXPECT_EQ(events, std::vector<std::string>{"destroyed at 0"});
}

TEST_F(SpaceObjectDamage, ObjectsWithoutHullAndShieldsTakeNoDamage) {
  const Entity asteroid = object();
  asteroid.onDestroyed([this](Entity) { events.push_back("destroyed"); });
  asteroid.takeDamage(1000, "kinetic", 0, 0);
  EXPECT_TRUE(asteroid.isValid());
  EXPECT_TRUE(events.empty());
  Entity().takeDamage(10);  // an empty handle is left alone too
}

// ---- descriptions -----------------------------------------------------------------------------

TEST_F(SpaceObjectStatus, DescriptionStateNamesSelectTheirText) {
  struct Case {
    std::string_view state;
    std::string_view field;  // the text that the name writes and reads; "" writes nothing
  };
  const Case cases[] = {
      {"notscanned", "not scanned"}, {"not", "not scanned"}, {"friendorfoeidentified", "identified"},
      {"simplescan", "simple"},      {"simple", "simple"},   {"fullscan", "full"},
      {"full", "full"},              {"Full", ""},           {"anything", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const Entity e = object();
    e.assign(Patch<ScienceDescription>()
                 .set(&ScienceDescription::not_scanned, std::string("not scanned"))
                 .set(&ScienceDescription::friend_or_foe_identified, std::string("identified"))
                 .set(&ScienceDescription::simple_scan, std::string("simple"))
                 .set(&ScienceDescription::full_scan, std::string("full")));
    EXPECT_EQ(e.getDescription(c.state), c.field.empty() ? "full" : c.field);

    e.setDescriptionForScanState(c.state, "new");
    const ScienceDescription& d = *e.get<ScienceDescription>();
    const std::vector<std::string> after{d.not_scanned, d.friend_or_foe_identified, d.simple_scan, d.full_scan};
    std::vector<std::string> expected{"not scanned", "identified", "simple", "full"};
    for (std::string& text : expected) {
      if (text == c.field) text = "new";
    }
    EXPECT_EQ(after, expected);
  }
}

TEST_F(SpaceObjectStatus, DescriptionsCreateTheirRecord) {
  const Entity bare = object();
  EXPECT_EQ(bare.getDescription("simple"), "");

  const Entity by_state = object().setDescriptionForScanState("simple", "x");
  EXPECT_EQ(by_state.getDescription("simple"), "x");
  EXPECT_EQ(by_state.getDescription(), "");

  EXPECT_TRUE(object().setDescriptionForScanState("unknown", "x").has<ScienceDescription>());

  const Entity both = object().setDescriptions("blip", "freighter");
  EXPECT_EQ(both.getDescription("notscanned"), "blip");
  EXPECT_EQ(both.getDescription("friendorfoeidentified"), "blip");
  EXPECT_EQ(both.getDescription("simplescan"), "freighter");
  EXPECT_EQ(both.getDescription(), "freighter");
}

// ---- radar signature --------------------------------------------------------------------------

TEST_F(SpaceObjectStatus, RadarSignatureIsStoredUnchanged) {
  const Entity bare = object();
  EXPECT_EQ(bare.getRadarSignatureGravity(), 0.0);
  EXPECT_EQ(bare.getRadarSignatureElectrical(), 0.0);
  EXPECT_EQ(bare.getRadarSignatureBiological(), 0.0);

  const Entity e = object().setRadarSignatureInfo(0.25, -1.0, 2.5);
  EXPECT_EQ(e.getRadarSignatureGravity(), 0.25);
  EXPECT_EQ(e.getRadarSignatureElectrical(), -1.0);
  EXPECT_EQ(e.getRadarSignatureBiological(), 2.5);
}

// ---- scanning ---------------------------------------------------------------------------------

TEST_F(SpaceObjectStatus, ScannedTestsFollowTheFactionsEntry) {
  struct Case {
    std::string_view written;
    bool scanned;
  };
  const Case cases[] = {{"none", false},   {"friendorfoeidentified", false}, {"simplescan", true},
                        {"simple", true},  {"fullscan", true},              {"full", true}};
  const Entity blue = faction("Blue");
  const Entity red = faction("Red");
  const Entity blue_ship = object().setFactionId(blue);
  const Entity red_ship = object().setFactionId(red);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const Entity target = scannable(red).setScanStateByFaction("Blue", c.written);
    EXPECT_EQ(target.isScannedBy(blue_ship), c.scanned);
    EXPECT_EQ(target.isScannedByFaction("Blue"), c.scanned);
    EXPECT_EQ(target.isScanned(), c.scanned);
    // Red has no entry, whatever Blue has.
    EXPECT_FALSE(target.isScannedBy(red_ship));
    EXPECT_FALSE(target.isScannedByFaction("Red"));
  }
}

TEST_F(SpaceObjectStatus, ScannedTestsWithoutScanStateOrFaction) {
  const Entity blue = faction("Blue");
  const Entity blue_ship = object().setFactionId(blue);
  const Entity asteroid = object();
  EXPECT_TRUE(asteroid.isScanned());
  EXPECT_TRUE(asteroid.isScannedBy(blue_ship));
  EXPECT_FALSE(asteroid.isScannedByFaction("Blue"));

  const Entity target = scannable(blue);
  EXPECT_TRUE(target.isScannedBy(object()));  // the looker has no faction
  EXPECT_FALSE(target.isScannedBy(Entity()));
  EXPECT_FALSE(target.isScannedByFaction("Nobody"));
  const Entity gone = object().setFactionId(blue);
  gone.destroy();
  EXPECT_FALSE(target.isScannedBy(gone));
}

TEST_F(SpaceObjectStatus, SetScannedWritesEveryRegisteredFaction) {
  const Entity blue = faction("Blue");
  const Entity red = faction("Red");
  env.FactionInfo();  // never named, so not registered
  const Entity target = scannable(red);

  target.setScanned(true);
  const auto& entries = target.get<ScanStateRecord>()->entries;
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].faction, blue);
  EXPECT_EQ(entries[1].faction, red);
  EXPECT_EQ(text(entries[0].state), "full");
  EXPECT_EQ(text(entries[1].state), "full");

  target.setScannedByFaction("Blue", false).setScannedByFaction("Nobody", false);
  EXPECT_EQ(text(entries[0].state), "none");
  EXPECT_EQ(text(entries[1].state), "full");
  EXPECT_EQ(entries.size(), 2U);

  const Entity asteroid = object().setScanned(true).setScannedByFaction("Blue", true);
  EXPECT_FALSE(asteroid.has<ScanStateRecord>());
}

TEST_F(SpaceObjectStatus, FreshPlayerShipIsScannedByTheFactionsOfItsTime) {
  const Entity early = faction("Diver Uvud");
  const Entity ship = env.PlayerSpaceship();
  const Entity late = faction("Latecomer");
  EXPECT_TRUE(ship.isScannedBy(object().setFactionId(early)));
  EXPECT_TRUE(ship.isScannedByFaction("Diver Uvud"));
  EXPECT_FALSE(ship.isScannedBy(object().setFactionId(late)));
  EXPECT_FALSE(ship.isScannedByFaction("Latecomer"));
}

TEST_F(SpaceObjectStatus, SetScanningParametersResetsTheScansAndKeepsTheCallbacks) {
  const Entity blue = faction("Blue");
  const Entity red = faction("Red");
  int completed = 0;
  const Entity ship = scannable(red).setScanStateByFaction("Blue", "full");
  ship.get<ScanStateRecord>()->allow_simple_scan = true;
  ship.onScanCompleted([&](Entity, Entity, Entity) { ++completed; });

  EXPECT_EQ(ship.setScanningParameters(2, 3), ship);
  EXPECT_EQ(ship.scanningComplexity(), 2);
  EXPECT_EQ(ship.scanningChannelDepth(), 3);
  const ScanStateRecord& record = *ship.get<ScanStateRecord>();
  EXPECT_TRUE(record.allow_simple_scan);
  ASSERT_TRUE(record.on_scan_completed);
  record.on_scan_completed(ship, ship, ship);
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(record.entries.size(), 2U);  // Red had no entry and got one
  EXPECT_EQ(text(record.entries[0].state), "none");
  EXPECT_EQ(text(record.entries[1].state), "none");
  EXPECT_FALSE(ship.isScannedBy(object().setFactionId(blue)));
}

TEST_F(SpaceObjectStatus, ScanningParametersCreateTheScanState) {
  faction("Blue");
  const Entity asteroid = object();
  EXPECT_EQ(asteroid.scanningComplexity(), 0);
  EXPECT_EQ(asteroid.scanningChannelDepth(), 0);
  // Without a scan state the callback has nowhere to live.
  asteroid.onScanCompleted([](Entity, Entity, Entity) {});
  EXPECT_FALSE(asteroid.has<ScanStateRecord>());

  asteroid.setScanningParameters(1, 2);
  EXPECT_EQ(asteroid.scanningComplexity(), 1);
  EXPECT_EQ(asteroid.scanningChannelDepth(), 2);
  EXPECT_FALSE(asteroid.get<ScanStateRecord>()->on_scan_completed);
  EXPECT_FALSE(asteroid.isScanned());
  EXPECT_FALSE(asteroid.isScannedByFaction("Blue"));
}

TEST_F(SpaceObjectStatus, ScanCallbacksAreStoredInTheScanState) {
  const Entity ship = scannable(faction("Blue"));
  std::vector<std::string> calls;
  ship.onScanInitiated([&](Entity, Entity, Entity) { calls.push_back("initiated"); })
      .onScanCompleted([&](Entity, Entity, Entity) { calls.push_back("completed"); })
      .onScanCancelled([&](Entity, Entity, Entity) { calls.push_back("cancelled"); });
  const ScanStateRecord& record = *ship.get<ScanStateRecord>();
  record.on_scan_cancelled(ship, ship, ship);
  record.on_scan_initiated(ship, ship, ship);
  record.on_scan_completed(ship, ship, ship);
  EXPECT_EQ(calls, (std::vector<std::string>{"cancelled", "initiated", "completed"}));
}

TEST_F(SpaceObjectStatus, OnDestroyedRunsOnDestroyWithTheFieldsReadable) {
  std::optional<Vec2> seen;
  const Entity e = object().setPosition(3, 4);
  EXPECT_EQ(e.onDestroyed([&](Entity self) { seen = self.getPosition(); }), e);
  e.destroy();
  EXPECT_EQ(seen, (Vec2{3, 4}));
}

}  // namespace
}  // namespace tarnholm
