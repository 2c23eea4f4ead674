#include <gtest/gtest.h>

#include <string>

#include "api/entity.h"
#include "core/patch.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

TEST(Patch, RecordNamingOnlyScriptKeepsTheCallback) {
  TestHost host;
  const Entity station = host.createEntity();
  int hails = 0;
  station.setCommsFunction([&](Entity, Entity) { ++hails; });
  station.assign(Patch<CommsReceiver>().set(&CommsReceiver::script, std::string("comms_station")));
  const auto* receiver = station.get<CommsReceiver>();
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(receiver->script, "comms_station");
  ASSERT_TRUE(receiver->callback);
  receiver->callback(Entity(), station);
  EXPECT_EQ(hails, 1);
  // Only the separate write of setCommsScript clears the other field.
  station.setCommsScript("comms_station");
  EXPECT_FALSE(station.get<CommsReceiver>()->callback);
}

TEST(Patch, AssignLeavesUnnamedFieldsOfAPresentComponent) {
  TestHost host;
  const Entity ship = host.createEntity();
  Hull& hull = *ship.getOrCreate<Hull>();
  hull.current = 80.0;
  hull.max = 100.0;
  hull.allow_destruction = false;
  int hits = 0;
  hull.on_taking_damage = [&](Entity, Entity) { ++hits; };
  ship.assign(Patch<Hull>().set(&Hull::max, 250.0));
  const Hull& after = *ship.get<Hull>();
  EXPECT_EQ(after.max, 250.0);
  EXPECT_EQ(after.current, 80.0);
  EXPECT_FALSE(after.allow_destruction);
  ASSERT_TRUE(after.on_taking_damage);
  after.on_taking_damage(ship, Entity());
  EXPECT_EQ(hits, 1);
}

TEST(Patch, ANestedFieldIsNamedAloneAndLeavesItsNeighbours) {
  TestHost host;
  const Entity ship = host.createEntity();
  DockingPort& port = *ship.getOrCreate<DockingPort>();
  port.classes->dock_class = "Frigate";
  port.classes->dock_subclass = "Cruiser";
  ship.assign(Patch<DockingPort>().set(&DockingPort::classes, &DockClasses::dock_subclass, std::string("Escort")));
  const DockClasses& after = *ship.get<DockingPort>()->classes;
  EXPECT_EQ(after.dock_class, "Frigate");
  EXPECT_EQ(after.dock_subclass, "Escort");
}

TEST(Patch, AssignedRecordIsACopy) {
  TestHost host;
  const Entity first = host.createEntity();
  const Entity second = host.createEntity();
  Patch<Shields> record;
  record.set(&Shields::settings, &ShieldSettings::frequency, 7.0);
  record.element(0).set(&ShieldSegment::level, 50.0).set(&ShieldSegment::max, 50.0);
  first.assign(record);
  second.assign(record);

  record.value.settings->frequency = 3.0;
  record.elements[0].value.level = 1.0;
  record.element(1).set(&ShieldSegment::max, 9.0);
  for (const Entity& e : {first, second}) {
    const Shields& shields = *e.get<Shields>();
    EXPECT_EQ(shields.settings->frequency, 7.0);
    ASSERT_EQ(shields.segments.size(), 1U);
    EXPECT_EQ(shields.segments[0].level, 50.0);
  }

  first.get<Shields>()->segments[0].level = 20.0;
  first.get<Shields>()->settings->frequency = 11.0;
  EXPECT_EQ(second.get<Shields>()->segments[0].level, 50.0);
  EXPECT_EQ(second.get<Shields>()->settings->frequency, 7.0);
  EXPECT_EQ(record.elements[0].value.level, 1.0);
  EXPECT_EQ(record.value.settings->frequency, 3.0);
}

// Fields that nobody writes read as the defaults scripts rely on.
TEST(Patch, AssigningCreatesTheComponentAtItsDefaults) {
  TestHost host;
  const Entity e = host.createEntity();
  e.assign(Patch<JumpDrive>().set(&JumpDrive::charge, 10.0));
  e.assign(Patch<WarpDrive>().set(&WarpDrive::energy_warp_per_second, 2.0));
  e.assign(Patch<DockingBay>().set(&DockingBay::external_dock_classes, std::vector<std::string>{"Starfighter"}));
  e.assign(Patch<PlanetRender>().set(&PlanetRender::size, 3000.0));
  e.assign(Patch<Hull>().set(&Hull::max, 100.0));
  e.assign(Patch<Shields>().set(&Shields::settings, &ShieldSettings::frequency, 4.0));
  e.assign(Patch<Coolant>().set(&Coolant::auto_levels, true));
  e.assign(Patch<ScanStateRecord>().set(&ScanStateRecord::allow_simple_scan, true));
  e.assign(Patch<MoveTo>().set(&MoveTo::target, Vec2{1.0, 2.0}));
  e.assign(Patch<ZoneRecord>().set(&ZoneRecord::label, std::string("Home")));
  e.assign(Patch<BeamEffectRecord>().set(&BeamEffectRecord::beam_texture, std::string("beam.png")));
  e.assign(Patch<Orbit>().set(&Orbit::time, 60.0));

  EXPECT_EQ(e.get<JumpDrive>()->min_distance, 5000.0);
  EXPECT_EQ(e.get<JumpDrive>()->max_distance, 50000.0);
  EXPECT_EQ(e.get<WarpDrive>()->speed_per_level, 1000.0);
  const DockingBay& bay = *e.get<DockingBay>();
  EXPECT_FALSE(bay.share_energy || bay.repair || bay.restock_probes || bay.restock_missiles);
  EXPECT_EQ(e.get<PlanetRender>()->distance_from_movement_plane, 0.0);
  EXPECT_EQ(e.get<Hull>()->current, 0.0);
  EXPECT_TRUE(e.get<Hull>()->allow_destruction);
  EXPECT_TRUE(e.get<Shields>()->active);
  EXPECT_TRUE(e.get<Shields>()->segments.empty());
  EXPECT_EQ(e.get<Coolant>()->max, 10.0);
  EXPECT_EQ(e.get<ScanStateRecord>()->complexity, -1.0);
  EXPECT_EQ(e.get<ScanStateRecord>()->depth, -1.0);
  EXPECT_EQ(e.get<MoveTo>()->speed, 1000.0);
  EXPECT_EQ(e.get<ZoneRecord>()->color, (Color{255, 255, 255, 0}));
  EXPECT_EQ(e.get<BeamEffectRecord>()->lifetime, 1.0);
  EXPECT_TRUE(e.get<BeamEffectRecord>()->fire_ring);
  EXPECT_FALSE(e.get<Orbit>()->target.isValid());
}

TEST(Patch, ElementPatchAppendsDefaultElementsUpToIt) {
  TestHost host;
  const Entity ship = host.createEntity();
  BeamMount& only = ship.getOrCreate<BeamWeapons>()->mounts.emplace_back();
  only.arc = 30.0;
  only.range = 1000.0;
  only.texture = "texture/beam_blue.png";

  Patch<BeamWeapons> record;
  record.element(3).set(&BeamMount::range, 2000.0).set(&BeamMount::arc, 90.0);
  ship.assign(record);

  const auto& mounts = ship.get<BeamWeapons>()->mounts;
  ASSERT_EQ(mounts.size(), 4U);
  EXPECT_EQ(mounts[0].arc, 30.0);
  EXPECT_EQ(mounts[0].range, 1000.0);
  EXPECT_EQ(mounts[0].texture, "texture/beam_blue.png");
  for (std::size_t i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mounts[i].texture, "texture/beam_orange.png");
    EXPECT_EQ(mounts[i].energy_per_beam_fire, 3.0);
    EXPECT_EQ(mounts[i].heat_per_beam_fire, 0.02);
    EXPECT_EQ(mounts[i].arc_color, (Color{255, 0, 0, 128}));
    EXPECT_EQ(mounts[i].arc_color_fire, (Color{255, 255, 0, 128}));
    EXPECT_EQ(mounts[i].damage_type, "energy");
  }
  EXPECT_EQ(mounts[1].range, 0.0);
  EXPECT_EQ(mounts[3].range, 2000.0);
  EXPECT_EQ(mounts[3].arc, 90.0);
}

TEST(Patch, ElementPatchChangesOnlyTheFieldsAndElementsItNames) {
  TestHost host;
  const Entity ship = host.createEntity();
  auto& tubes = ship.getOrCreate<MissileTubes>()->tubes;
  tubes.resize(3);
  tubes[0].type_loaded = "Homing";
  tubes[0].size = "large";
  tubes[0].allow_homing = true;
  tubes[2].load_time = 8.0;
  Patch<MissileTubes> record;
  record.element(0).set(&MissileTube::type_loaded, std::string("none"));
  ship.assign(record);
  const auto& after = ship.get<MissileTubes>()->tubes;
  ASSERT_EQ(after.size(), 3U);
  EXPECT_EQ(after[0].type_loaded, "none");
  EXPECT_EQ(after[0].size, "large");
  EXPECT_TRUE(after[0].allow_homing);
  EXPECT_EQ(after[2].load_time, 8.0);
}

TEST(Patch, ShieldSegmentsAndTheTwoShieldSystemsAreApart) {
  TestHost host;
  const Entity ship = host.createEntity();
  Patch<Shields> record;
  for (std::size_t i = 0; i < 3; ++i) record.element(i).set(&ShieldSegment::max, 10.0 * static_cast<double>(i + 1));
  record.setField(static_cast<std::size_t>(fieldIndex<Shields>("front_power_factor")), 0.5);
  record.setField(static_cast<std::size_t>(fieldIndex<Shields>("rear_health")), -0.25);
  ship.assign(record);
  const Shields& shields = *ship.get<Shields>();
  ASSERT_EQ(shields.segments.size(), 3U);
  EXPECT_EQ(shields.segments[2].max, 30.0);
  EXPECT_EQ(shields.front_engineering->power_factor, 0.5);
  EXPECT_EQ(shields.rear_engineering->power_factor, 0.0);
  EXPECT_EQ(shields.rear.health, -0.25);
  EXPECT_EQ(shields.front.health, 1.0);
}

TEST(Patch, WholeRecordCopiesEveryFieldAndElement) {
  TestHost host;
  const Entity ship = host.createEntity();
  Shields source;
  source.active = false;
  source.settings->frequency = 12.0;
  source.settings->energy_use_per_second = 1.5;
  source.front_engineering->heat_level = 0.75;
  source.rear_engineering->coolant_level = 0.5;
  source.segments = {{40.0, 80.0}, {20.0, 60.0}};
  Shields& target = *ship.getOrCreate<Shields>();
  target.segments = {{1.0, 1.0}};
  target.front.health = 0.25;
  ship.assign(wholeRecord(source));
  const Shields& after = *ship.get<Shields>();
  EXPECT_FALSE(after.active);
  EXPECT_EQ(after.settings->frequency, 12.0);
  EXPECT_EQ(after.settings->energy_use_per_second, 1.5);
  EXPECT_EQ(after.front_engineering->heat_level, 0.75);
  EXPECT_EQ(after.front.health, 1.0);
  EXPECT_EQ(after.rear_engineering->coolant_level, 0.5);
  ASSERT_EQ(after.segments.size(), 2U);
  EXPECT_EQ(after.segments[0].level, 40.0);
  EXPECT_EQ(after.segments[1].max, 60.0);
}

}  // namespace
}  // namespace tarnholm
