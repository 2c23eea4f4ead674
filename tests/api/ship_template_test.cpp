#include "api/ship_template.h"

#include <gtest/gtest.h>

#include <string>

#include "api/model_data.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/script_error.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

constexpr HostOptions kNoStockData{.seed = 1};
constexpr GameSetup kOwnRegistries{.stock_data = false};

template <class T, class M>
bool names(const Patch<T>& patch, M T::*member) {
  return patch.names(static_cast<std::size_t>(fieldIndex<T>(member)));
}

template <class T>
const Patch<T>* record(const ShipTemplate& tpl) {
  return tpl.data()->components.find<T>();
}

TEST(ShipTemplate, NewTemplateHoldsOnlyTheInitialRecords) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setName("A");
  EXPECT_EQ(host.registries().findTemplate("A"), tpl.data());
  EXPECT_EQ(host.registries().findTemplate("a"), nullptr);
  EXPECT_TRUE(host.registries().player_ship_templates.empty());

  const auto& data = *tpl.data();
  EXPECT_EQ(data.components.size(), 4U);  // radar trace, radar sharing, comms, type name
  const auto* trace = record<RadarTrace>(tpl);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->value.icon, "radar/ship.png");
  EXPECT_DOUBLE_EQ(trace->value.radius, 240.0);
  EXPECT_EQ(trace->value.max_size, 1024.0);
  EXPECT_TRUE(trace->value.color_by_faction);
  EXPECT_TRUE(trace->value.arrow_if_not_scanned);
  EXPECT_FALSE(names(*trace, &RadarTrace::color));
  EXPECT_NE(record<ShareShortRangeRadar>(tpl), nullptr);
  ASSERT_NE(record<CommsReceiver>(tpl), nullptr);
  EXPECT_EQ(record<CommsReceiver>(tpl)->value.script, "comms_ship");
  ASSERT_NE(record<TypeName>(tpl), nullptr);
  EXPECT_EQ(record<TypeName>(tpl)->value.type_name, "A");
  EXPECT_EQ(record<TypeName>(tpl)->value.localized, "A");
  EXPECT_EQ(data.repair_crew_count, 3);
  EXPECT_EQ(data.type, "");
  EXPECT_FALSE(data.hidden);
  EXPECT_FALSE(data.description);
  EXPECT_FALSE(data.model_data_name);
}

TEST(ShipTemplate, LaterTemplateOfTheSameNameReplacesTheEntry) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate first(host);
  first.setName("Adv. Gunship").setHull(10);
  ShipTemplate second(host);
  second.setName("Adv. Gunship").setHull(20);
  EXPECT_EQ(host.registries().findTemplate("Adv. Gunship"), second.data());
  EXPECT_EQ(host.registries().ship_templates.size(), 1U);
}

TEST(ShipTemplate, PlayershipTypeReplacesPlayerRecordsAndDropsAiAndComms) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setName("P").setEnergyStorage(800).setClass("Corvette", "Destroyer").setDefaultAI("fighter");
  tpl.setType("playership");
  const auto& components = tpl.data()->components;
  ASSERT_NE(record<Reactor>(tpl), nullptr);
  EXPECT_EQ(record<Reactor>(tpl)->named, 0U);  // the energy storage set before is lost
  EXPECT_TRUE(components.has<Coolant>());
  EXPECT_TRUE(components.has<SelfDestruct>());
  EXPECT_TRUE(components.has<ScienceScanner>());
  EXPECT_TRUE(components.has<ScanProbeLauncher>());
  EXPECT_TRUE(components.has<HackingDevice>());
  EXPECT_TRUE(components.has<LongRangeRadar>());
  EXPECT_TRUE(components.has<RadarLink>());
  EXPECT_TRUE(components.has<Waypoints>());
  EXPECT_TRUE(components.has<CommsTransmitter>());
  EXPECT_FALSE(components.has<CommsReceiver>());
  EXPECT_FALSE(components.has<AiController>());
  const auto* port = record<DockingPort>(tpl);
  ASSERT_NE(port, nullptr);
  EXPECT_TRUE(names(*port, &DockingPort::auto_reload_missiles));
  EXPECT_FALSE(port->value.auto_reload_missiles);
  EXPECT_EQ(port->value.classes->dock_class, "Corvette");

  // Each call appends again; the records set afterwards take.
  tpl.setType("playership").setEnergyStorage(1000).setLongRangeRadarRange(30000).setDefaultAI("default");
  const auto& list = host.registries().player_ship_templates;
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0], tpl.data());
  EXPECT_EQ(list[1], tpl.data());
  EXPECT_EQ(record<Reactor>(tpl)->value.max_energy, 1000.0);
  EXPECT_EQ(record<LongRangeRadar>(tpl)->value.long_range, 30000.0);
  ASSERT_NE(record<AiController>(tpl), nullptr);
  EXPECT_EQ(record<AiController>(tpl)->value.new_name, "default");
}

TEST(ShipTemplate, ClassTurnsOnMissileReloadOnlyForShips) {
  TestHost host(kNoStockData, kOwnRegistries);
  struct Case {
    const char* type_before;
    const char* type_after;
    bool names_reload;
    bool reload;
  };
  const Case cases[] = {
      {"", "", true, true},
      {"ship", "", true, true},
      {"", "playership", true, false},
      {"", "station", true, true},
      {"station", "", false, false},
      {"playership", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type_before) + " / " + c.type_after);
    ShipTemplate tpl(host);
    if (*c.type_before) tpl.setType(c.type_before);
    tpl.setClass("Frigate", "Cruiser");
    if (*c.type_after) tpl.setType(c.type_after);
    const auto* port = record<DockingPort>(tpl);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->value.classes->dock_subclass, "Cruiser");
    EXPECT_EQ(names(*port, &DockingPort::auto_reload_missiles), c.names_reload);
    EXPECT_EQ(port->value.auto_reload_missiles, c.reload);
  }
}

TEST(ShipTemplate, StationTypeGivesServicesBlipIconAndStationDialogue) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate plain(host);
  plain.setType("station");
  const auto* bay = record<DockingBay>(plain);
  ASSERT_NE(bay, nullptr);
  EXPECT_TRUE(bay->value.repair);
  EXPECT_TRUE(bay->value.restock_probes);
  EXPECT_TRUE(bay->value.share_energy);
  EXPECT_FALSE(names(*bay, &DockingBay::restock_missiles));
  EXPECT_EQ(record<RadarTrace>(plain)->value.icon, "radar/blip.png");
  EXPECT_EQ(record<CommsReceiver>(plain)->value.script, "comms_station");
  ASSERT_NE(record<LongRangeRadar>(plain), nullptr);
  EXPECT_EQ(record<LongRangeRadar>(plain)->value.long_range, 50000);
  EXPECT_EQ(record<LongRangeRadar>(plain)->value.short_range, 5000);

  ShipTemplate chosen(host);
  chosen.setRadarTrace("vedodoza_destroyer.png").setType("station");
  EXPECT_EQ(record<RadarTrace>(chosen)->value.icon, "radar/vedodoza_destroyer.png");

  // Another type text is stored and changes nothing else.
  ShipTemplate odd(host);
  odd.setType("freighter");
  EXPECT_EQ(odd.data()->type, "freighter");
  EXPECT_EQ(record<RadarTrace>(odd)->value.icon, "radar/ship.png");
  EXPECT_FALSE(odd.data()->components.has<DockingBay>());
}

TEST(ShipTemplate, SettersThatNeedTheirRecordFirstDoNothingWithoutIt) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setRepairDocked(true)
      .setSharesEnergyWithDocked(true)
      .setRestocksScanProbes(true)
      .setRestocksMissilesDocked(true)
      .setImpulseSoundFile("sfx/engine_fighter.wav")
      .setLongRangeRadarRange(30000)
      .setShortRangeRadarRange(5000);
  const auto& components = tpl.data()->components;
  EXPECT_FALSE(components.has<DockingBay>());
  EXPECT_FALSE(components.has<ImpulseEngine>());
  EXPECT_FALSE(components.has<LongRangeRadar>());

  tpl.setDockClasses({"Starfighter", "Frigate"}).setRestocksMissilesDocked(true);
  tpl.setSpeed(70, 10, 8).setImpulseSoundFile("sfx/engine_fighter.wav");
  const auto* bay = record<DockingBay>(tpl);
  ASSERT_NE(bay, nullptr);
  EXPECT_EQ(bay->value.external_dock_classes, (std::vector<std::string>{"Starfighter", "Frigate"}));
  EXPECT_TRUE(bay->value.restock_missiles);
  EXPECT_EQ(record<ImpulseEngine>(tpl)->value.sound->file, "sfx/engine_fighter.wav");
}

TEST(ShipTemplate, UnknownModelRaisesAndLeavesTheTemplateUnchanged) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setName("A");
  try {
    tpl.setModel("NoSuchModel");
    FAIL() << "no error";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "Failed to find model: NoSuchModel");
  }
  EXPECT_FALSE(tpl.data()->model_data_name);
  EXPECT_EQ(tpl.data()->components.size(), 4U);
  EXPECT_DOUBLE_EQ(record<RadarTrace>(tpl)->value.radius, 240.0);
}

TEST(ShipTemplate, ModelBringsItsRecordsAndSetsTheRadarRadius) {
  TestHost host(kNoStockData, kOwnRegistries);
  struct Case {
    const char* model;
    double expected_radius;
  };
  ModelData circle(host);
  circle.setName("circle").setMesh("a.obj").setRadius(300);
  ModelData(host).setName("square").setCollisionBox(400, 400);
  ModelData(host).setName("box").setCollisionBox(1200, 1000);
  for (const Case& c : {Case{"circle", 240.0}, Case{"square", 282.84}, Case{"box", 781.02}}) {
    SCOPED_TRACE(c.model);
    ShipTemplate tpl(host);
    tpl.setModel(c.model);
    EXPECT_EQ(tpl.data()->model_data_name, c.model);
    EXPECT_NEAR(record<RadarTrace>(tpl)->value.radius, c.expected_radius, 0.005);
    ASSERT_NE(record<Physics>(tpl), nullptr);
  }

  // The template's copy is its own: changing the model afterwards does not reach it.
  ShipTemplate tpl(host);
  tpl.setModel("circle");
  circle.setMesh("b.obj");
  EXPECT_EQ(record<MeshRender>(tpl)->value.mesh, "a.obj");
}

TEST(ShipTemplate, BeamMountTakesTheModelPositionTimesScale) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData(host).setName("scaled").setScale(2).setRadius(100).addBeamPosition(10, -5, 1).addBeamPosition(3, 4, 0);
  ModelData(host).setName("unscaled").setMesh("m.obj").addBeamPosition(10, -5, 1);

  ShipTemplate tpl(host);
  tpl.setModel("scaled").setBeamWeapon(0, 90, -15, 1000, 6, 8).setBeam(2, 30, 180, 800, 4, 2);
  const auto& mounts = record<BeamWeapons>(tpl)->elements;
  ASSERT_EQ(mounts.size(), 3U);
  EXPECT_EQ(mounts[0].value.position, (Vec3{20, -10, 2}));
  EXPECT_EQ(mounts[0].value.arc, 90.0);
  EXPECT_EQ(mounts[0].value.direction, -15.0);
  EXPECT_EQ(mounts[0].value.range, 1000.0);
  EXPECT_EQ(mounts[0].value.cycle_time, 6.0);
  EXPECT_EQ(mounts[0].value.damage, 8.0);
  EXPECT_EQ(mounts[1].named, 0U);  // appended empty
  EXPECT_FALSE(names(mounts[2], &BeamMount::position));  // the model has no third point

  ShipTemplate plain(host);
  plain.setModel("unscaled").setBeamWeapon(0, 90, 0, 1000, 6, 8);
  EXPECT_EQ(record<BeamWeapons>(plain)->elements[0].value.position, (Vec3{10, -5, 1}));
}

TEST(ShipTemplate, BeamMountIsReplacedAsAWholeAndATrailingEmptyRangeIsDropped) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData(host).setName("m").setRadius(100);
  ShipTemplate tpl(host);
  tpl.setModel("m").setBeamWeapon(0, 90, 0, 1000, 6, 8);
  tpl.setBeamWeaponTurret(0, 200, 10, 5).setBeamTexture(0, "texture/beam_blue.png").setBeamWeaponHeatPerFire(0, 0.1);
  tpl.setBeamWeapon(0, 60, 0, 1200, 6, 8);
  const auto& mount = record<BeamWeapons>(tpl)->elements.at(0);
  EXPECT_FALSE(names(mount, &BeamMount::turret_arc));
  EXPECT_FALSE(names(mount, &BeamMount::texture));
  EXPECT_FALSE(names(mount, &BeamMount::heat_per_beam_fire));
  EXPECT_EQ(mount.value.arc, 60.0);

  ShipTemplate trailing(host);
  trailing.setModel("m").setBeamWeapon(2, 90, 0, 0, 6, 1);
  EXPECT_EQ(record<BeamWeapons>(trailing)->elements.size(), 2U);

  ShipTemplate inner(host);
  inner.setBeamWeapon(0, 90, 0, 1000, 6, 1).setBeamWeapon(1, 90, 0, 1000, 6, 1).setBeamWeapon(2, 90, 0, 1000, 6, 1);
  inner.setBeamWeapon(0, 90, 0, 0, 6, 1);
  const auto& mounts = record<BeamWeapons>(inner)->elements;
  ASSERT_EQ(mounts.size(), 3U);
  EXPECT_EQ(mounts[0].value.range, 0.0);
}

TEST(ShipTemplate, TubesAreCutAndReloadedKeepingTheirOtherFields) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setWeaponStorage("Homing", 6).setTubes(4, 8).setTubeDirection(0, -90).setTubeSize(3, "large");
  tpl.setTubes(2, 10);
  const auto* tubes = record<MissileTubes>(tpl);
  ASSERT_EQ(tubes->elements.size(), 2U);
  EXPECT_EQ(tubes->elements[0].value.load_time, 10.0);
  EXPECT_EQ(tubes->elements[1].value.load_time, 10.0);
  EXPECT_EQ(tubes->elements[0].value.direction, -90.0);
  EXPECT_EQ(tubes->value.magazine->storage_homing, 6.0);
  EXPECT_EQ(tubes->value.magazine->max_homing, 6.0);

  // Setters for a tube that is not there do nothing.
  tpl.setTubeDirection(3, 45).setTubeLoadTime(-1, 3);
  EXPECT_EQ(record<MissileTubes>(tpl)->elements.size(), 2U);
}

TEST(ShipTemplate, TubePermissionsTakeTheLowerCasedType) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setTubes(2, 8).weaponTubeAllowMissle(0, "HVLI").weaponTubeAllowMissle(0, "Nuke");
  tpl.weaponTubeDisallowMissle(0, "nuke").setWeaponTubeExclusiveFor(1, "Mine");
  const auto& tubes = record<MissileTubes>(tpl)->elements;
  EXPECT_TRUE(tubes[0].value.allow_hvli);
  EXPECT_TRUE(names(tubes[0], &MissileTube::allow_nuke));
  EXPECT_FALSE(tubes[0].value.allow_nuke);
  EXPECT_FALSE(names(tubes[0], &MissileTube::allow_homing));
  for (auto member : {&MissileTube::allow_homing, &MissileTube::allow_nuke, &MissileTube::allow_emp,
                      &MissileTube::allow_hvli}) {
    EXPECT_TRUE(names(tubes[1], member));
    EXPECT_FALSE(tubes[1].value.*member);
  }
  EXPECT_TRUE(tubes[1].value.allow_mine);
}

TEST(ShipTemplate, ShieldsAndHullAreWholeRecords) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setShields({100, 80}).setShields({50}).setHull(70);
  const auto& segments = record<Shields>(tpl)->elements;
  ASSERT_EQ(segments.size(), 1U);
  EXPECT_EQ(segments[0].value.level, 50.0);
  EXPECT_EQ(segments[0].value.max, 50.0);
  EXPECT_EQ(record<Hull>(tpl)->value.current, 70.0);
  EXPECT_EQ(record<Hull>(tpl)->value.max, 70.0);
  EXPECT_FALSE(names(*record<Hull>(tpl), &Hull::allow_destruction));
}

TEST(ShipTemplate, SpeedTakesForwardValuesForAbsentReverseOnes) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setSpeed(90, 12, 15);
  EXPECT_EQ(record<ManeuveringThrusters>(tpl)->value.speed, 12.0);
  const ImpulseEngine& engine = record<ImpulseEngine>(tpl)->value;
  EXPECT_EQ(engine.max_speed_reverse, 90.0);
  EXPECT_EQ(engine.acceleration_reverse, 15.0);
  tpl.setSpeed(90, 12, 15, 40, 5);
  EXPECT_EQ(record<ImpulseEngine>(tpl)->value.max_speed_reverse, 40.0);
  EXPECT_EQ(record<ImpulseEngine>(tpl)->value.acceleration_reverse, 5.0);
}

TEST(ShipTemplate, DriveAndCapabilitySwitchesReplaceOrRemoveTheirRecord) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.setWarpSpeed(750);
  EXPECT_EQ(record<WarpDrive>(tpl)->value.speed_per_level, 750.0);
  tpl.setWarpSpeed(0);
  EXPECT_FALSE(tpl.data()->components.has<WarpDrive>());

  tpl.setJumpDriveRange(5000, 50000);
  ASSERT_NE(record<JumpDrive>(tpl), nullptr);
  EXPECT_EQ(record<JumpDrive>(tpl)->value.max_distance, 50000.0);
  tpl.setJumpDrive(true);  // after the range: the range is gone
  EXPECT_EQ(record<JumpDrive>(tpl)->named, 0U);
  tpl.setJumpDrive(false);
  EXPECT_FALSE(tpl.data()->components.has<JumpDrive>());

  tpl.setCombatManeuver(400, 250).setCanCombatManeuver(true);
  EXPECT_EQ(record<CombatManeuveringThrusters>(tpl)->named, 0U);

  tpl.setClass("Frigate", "Cruiser").setCanDock(true);
  EXPECT_EQ(record<DockingPort>(tpl)->value.classes->dock_class, "Frigate");
  tpl.setCanDock(false).setCanScan(false);
  EXPECT_FALSE(tpl.data()->components.has<DockingPort>());
  EXPECT_FALSE(tpl.data()->components.has<ScienceScanner>());
}

TEST(ShipTemplate, RoomsAndDoorsAppendInOrder) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate tpl(host);
  tpl.addDoor(1, 1, true).addRoom(0, 0, 2, 1).addRoomSystem(2, 0, 1, 1, "Reactor").addDoor(2, 0, false);
  const auto* rooms = record<InternalRooms>(tpl);
  ASSERT_NE(rooms, nullptr);
  ASSERT_EQ(rooms->elements.size(), 2U);
  EXPECT_EQ(rooms->elements[0].value.size, (Vec2{2, 1}));
  EXPECT_FALSE(names(rooms->elements[0], &InternalRoom::system));
  EXPECT_EQ(rooms->elements[1].value.position, (Vec2{2, 0}));
  EXPECT_EQ(rooms->elements[1].value.system, "Reactor");
  EXPECT_EQ(rooms->value.doors, (std::vector<Door>{{1, 1, true}, {2, 0, false}}));
}

TEST(ShipTemplate, CopyKeepsMetaValuesButNotTheNameOrThePlayerListEntry) {
  TestHost host(kNoStockData, kOwnRegistries);
  ShipTemplate original(host);
  original.setName("A").setLocaleName("Alpha").setType("playership").hidden().setDescription("d");
  original.setRepairCrewCount(5).setHull(100);
  ShipTemplate copy = original.copy("B");

  const auto& data = *copy.data();
  EXPECT_EQ(host.registries().findTemplate("B"), copy.data());
  EXPECT_EQ(host.registries().findTemplate("A"), original.data());
  EXPECT_EQ(host.registries().player_ship_templates.size(), 1U);
  EXPECT_TRUE(data.hidden);
  EXPECT_EQ(data.type, "playership");
  EXPECT_EQ(data.description, "d");
  EXPECT_EQ(data.repair_crew_count, 5);
  EXPECT_EQ(record<TypeName>(copy)->value.localized, "B");
  // The receiver that the player type removed comes back from the initial records.
  ASSERT_NE(record<CommsReceiver>(copy), nullptr);
  EXPECT_EQ(record<CommsReceiver>(copy)->value.script, "comms_ship");
  EXPECT_TRUE(data.components.has<Coolant>());

  copy.setHull(200);
  EXPECT_EQ(record<Hull>(original)->value.max, 100.0);
}

}  // namespace
}  // namespace tarnholm
