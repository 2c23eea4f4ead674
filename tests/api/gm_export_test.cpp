#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "api/entity.h"
#include "api/environment.h"
#include "api/ship_template.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class GmExport : public testing::Test {
 protected:
  GmExport() {
    for (const char* name : {"Radadir", "Diver Uvud", "Independent"}) env.FactionInfo().setName(name);
    // A CPU ship template with a record for every group of changes the export compares.
    ShipTemplate(host)
        .setName("Testbed")
        .setHull(100)
        .setShields({50, 40})
        .setWeaponStorage("Homing", 8)
        .setWeaponStorage("Nuke", 2)
        .setSpeed(90, 10, 20)
        .setCombatManeuver(300, 150)
        .setJumpDrive(true)
        .setBeamWeapon(0, 90, 0, 1000, 6, 8)
        .setExternalDockClasses({"Starfighter"})
        .setRestocksMissilesDocked(true)
        .addRoom(0, 0, 2, 2)
        .setRepairCrewCount(2);
  }

  std::string exported(Entity e) const { return env.getEntityExportString(e); }

  // A Testbed CPU ship at the origin, unturned, called "T1".
  Entity testbed() { return env.CpuShip().setTemplate("Testbed").setPosition(0, 0).setRotation(0).setCallSign("T1"); }
  static constexpr const char* kTestbed =
      "CpuShip():setTemplate('Testbed'):setPosition(0, 0):setFaction('Radadir'):setCallSign('T1')";

  TestHost host;
  Environment env{host};
};

TEST_F(GmExport, EachKindIsWrittenAsItsCreationCallAndWhatDiffers) {
  struct Case {
    const char* kind;
    std::function<Entity()> make;
    std::string expected;
  };
  const Case cases[] = {
      {"CPU ship",
       [&] {
         return env.CpuShip().setTemplate("Adder MK5").setPosition(1000, -2000).setRotation(90).setCallSign("CV7");
       },
       R"(CpuShip():setTemplate('Adder MK5'):setPosition(1000, -2000):setRotation(90):setFaction('Radadir'))"
       R"(:setCallSign('CV7'):orderRoaming())"},
      {"player ship",
       [&] {
         return env.PlayerSpaceship().setTemplate("Atlantis").setPosition(500, 500).setRotation(0).setCallSign("Alpha");
       },
       R"(PlayerSpaceship():setTemplate('Atlantis'):setPosition(500, 500):setFaction('Diver Uvud'))"
       R"(:setCallSign('Alpha'))"},
      {"station",
       [&] {
         return env.SpaceStation()
             .setTemplate("Small Station")
             .setPosition(-300, 0)
             .setRotation(180)
             .setCallSign("DS9");
       },
       R"(SpaceStation():setTemplate('Small Station'):setPosition(-300, 0):setRotation(180))"
       R"(:setFaction('Independent'):setCallSign('DS9'))"},
      {"asteroid", [&] { return env.Asteroid().setPosition(12.4, 12.6).setRotation(30); },
       R"(Asteroid():setPosition(12, 13):setRotation(30))"},
      {"visual asteroid", [&] { return env.VisualAsteroid().setPosition(1, 2).setRotation(0); },
       R"(VisualAsteroid():setPosition(1, 2))"},
      {"mine", [&] { return env.Mine().setPosition(700, 800); }, R"(Mine():setPosition(700, 800))"},
      {"nebula", [&] { return env.Nebula().setPosition(5000, 5000).setRotation(0); },
       R"(Nebula():setPosition(5000, 5000))"},
      {"fresh planet", [&] { return env.Planet().setPosition(0, 0).setRotation(0); },
       R"(Planet():setPosition(0, 0):setPlanetRadius(5000):setPlanetSurfaceTexture(''))"
       R"(:setPlanetAtmosphereTexture(''):setPlanetAtmosphereColor(0.00, 0.00, 0.00):setPlanetCloudTexture(''))"
       R"(:setPlanetCloudRadius(5200))"},
      {"planet",
       [&] {
         return env.Planet()
             .setPosition(0, 0)
             .setRotation(0)
             .setPlanetRadius(2000)
             .setPlanetSurfaceTexture("planets/planet-1.png")
             .setPlanetAtmosphereTexture("planets/atmosphere.png")
             .setPlanetAtmosphereColor(0.2, 0.2, 1.0)
             .setPlanetCloudTexture("planets/clouds-1.png")
             .setDistanceFromMovementPlane(-500)
             .setAxialRotationTime(20);
       },
       R"(Planet():setPosition(0, 0):setPlanetRadius(2000):setPlanetSurfaceTexture('planets/planet-1.png'))"
       R"(:setPlanetAtmosphereTexture('planets/atmosphere.png'):setPlanetAtmosphereColor(0.20, 0.20, 1.00))"
       R"(:setPlanetCloudTexture('planets/clouds-1.png'):setDistanceFromMovementPlane(-500))"
       R"(:setAxialRotationTime(20.00))"},
      {"black hole", [&] { return env.BlackHole().setPosition(-8000, 3000); },
       R"(BlackHole():setPosition(-8000, 3000))"},
      {"wormhole", [&] { return env.WormHole().setPosition(100, 100).setTargetPosition(10000, -10000); },
       R"(WormHole():setPosition(100, 100):setTargetPosition(10000, -10000))"},
      {"supply drop",
       [&] {
         return env.SupplyDrop()
             .setPosition(50, 60)
             .setEnergy(500)
             .setWeaponStorage("Nuke", 1)
             .setWeaponStorage("Homing", 4)
             .setWeaponStorage("Mine", 2)
             .setWeaponStorage("EMP", 1);
       },
       R"(SupplyDrop():setPosition(50, 60):setEnergy(500):setWeaponStorage('Homing', 4))"
       R"(:setWeaponStorage('Nuke', 1):setWeaponStorage('Mine', 2):setWeaponStorage('EMP', 1))"},
      {"artifact", [&] { return env.Artifact().setPosition(10, 20).setRotation(45).setSpin(1.5); },
       R"(Artifact():setPosition(10, 20):setRotation(45):setSpin(1.50))"},
      {"artifact that gives energy",
       [&] { return env.Artifact().setPosition(10, 20).setRotation(0).allowPickup(true).setEnergy(100); },
       R"(SupplyDrop():setPosition(10, 20):setEnergy(100))"},
      {"warp jammer", [&] { return env.WarpJammer().setPosition(0, 4000).setRotation(0); },
       R"(WarpJammer():setPosition(0, 4000):setRange(7000))"},
      {"scan probe",
       [&] {
         const Entity owner = env.PlayerSpaceship();
         const Entity probe = env.ScanProbe().setLifetime(1800).setOwner(owner).setPosition(100, 200);
         return probe.setTarget(100, 200).setSpeed(1500);
       },
       R"(ScanProbe():setPosition(100, 200):setFaction('Diver Uvud'):setLifetime(1800):setSpeed(1500))"},
      {"zone",
       [&] {
         return env.Zone()
             .setPoints({0, 0, 2000, 0, 2000, 2000, 0, 2000})
             .setColor(255, 0, 0)
             .setLabel("Alpha zone")
             .setLocalSkybox("nebula_sky", 2000);
       },
       R"(Zone():setColor(255, 0, 0):setLabel('Alpha zone'):setLocalSkybox('nebula_sky', 2000))"
       R"(:setPoints(0, 0, 2000, 0, 2000, 2000, 0, 2000))"},
      {"zone with a skybox only", [&] { return env.Zone().setLocalSkybox("sky"); }, R"(Zone():setLocalSkybox('sky'))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(exported(c.make()), c.expected);
  }
}

TEST_F(GmExport, EffectsAndUnknownKindsGiveTheEmptyText) {
  ShipTemplate(host).setName("Drone").setType("drone").setHull(10);
  struct Case {
    const char* what;
    std::function<Entity()> make;
  };
  const Case cases[] = {
      {"explosion", [&] { return env.ExplosionEffect(); }},
      {"electric explosion", [&] { return env.ElectricExplosionEffect(); }},
      {"beam", [&] { return env.BeamEffect(); }},
      {"CPU ship renamed away from its template",
       [&] { return env.CpuShip().setTemplate("Adder MK5").setTypeName("Custom"); }},
      {"CPU ship of a template of another type", [&] { return env.CpuShip().setTemplate("Drone"); }},
      {"CPU ship without a template", [&] { return env.CpuShip(); }},
      {"wormhole without target", [&] { return env.WormHole().setTargetPosition(0, 0); }},
      {"supply drop that gives nothing", [&] { return env.SupplyDrop(); }},
      {"artifact with another model", [&] { return env.Artifact().setModel("ammo_box"); }},
      {"science database entry", [&] { return env.ScienceDatabase(); }},
      {"faction", [&] { return env.getFactionInfo("Radadir"); }},
      {"gone entity",
       [&] {
         const Entity mine = env.Mine();
         mine.destroy();
         return mine;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(exported(c.make()), "");
  }
}

TEST_F(GmExport, ShipsSpawnedFromTheGmListAndLeftAloneMatchTheirTemplates) {
  int checked = 0;
  for (const auto& entry : env.getSpawnableGMObjects()) {
    if (entry.category == "Various") continue;
    SCOPED_TRACE(entry.label);
    const Entity ship = entry.factory();
    const std::string basics_end = ":setCallSign('" + ship.getCallSign() + "')";
    const std::string text = exported(ship);
    EXPECT_TRUE(text.ends_with(basics_end + (entry.category == "CPU ship" ? ":orderRoaming()" : ""))) << text;
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(GmExport, TextsAreQuotedSoTheLineReadsBackUnchanged) {
  // Quote and backslash, a line break and a control character with a digit after it.
  const Entity rock = env.Asteroid().setPosition(0, 0).setRotation(0).setCallSign(
      "O'K \\ \"x\"\nend\x01"
      "2");
  EXPECT_EQ(exported(rock), R"(Asteroid():setPosition(0, 0):setCallSign('O\'K \\ "x"\nend\0012'))");

  const Entity zone = env.Zone().setLabel("Bob's\ttab");
  EXPECT_EQ(exported(zone), R"(Zone():setLabel('Bob\'s\ttab'))");
}

TEST_F(GmExport, NumbersWithoutALiteralAreWrittenAsExpressions) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Entity rock = env.Asteroid().setPosition(0, 0).setRotation(-kInf);
  EXPECT_EQ(exported(rock), R"(Asteroid():setPosition(0, 0):setRotation((-1/0)))");

  const Entity zone = env.Zone().setColor(std::numeric_limits<double>::quiet_NaN(), 255, kInf);
  EXPECT_EQ(exported(zone), R"(Zone():setColor((0/0), 255, (1/0)))");
}

TEST_F(GmExport, RotationIsWrittenUnlessExactlyZero) {
  EXPECT_EQ(exported(env.Mine().setRotation(0.4)), "Mine():setPosition(0, 0):setRotation(0)");
  EXPECT_EQ(exported(env.Mine().setRotation(0)), "Mine():setPosition(0, 0)");
}

TEST_F(GmExport, ScanStatesAreWrittenOnceWhenAllAgreeElsePerFaction) {
  struct Case {
    const char* what;
    std::function<void(Entity)> scan;
    std::string pieces;
  };
  const Case cases[] = {
      {"untouched", [](Entity) {}, ""},
      {"fully scanned by all", [](Entity s) { s.setScanned(true); }, R"(:setScanState('full'))"},
      {"identified by all", [](Entity s) { s.setScanState("friendorfoeidentified"); },
       R"(:setScanState('friendorfoeidentified'))"},
      {"scanned by one", [](Entity s) { s.setScanned(false).setScanStateByFaction("Independent", "simplescan"); },
       R"(:setScanStateByFaction('Independent', 'simple'))"},
      {"scanning parameters", [](Entity s) { s.setScanningParameters(3, 2); }, R"(:setScanningParameters(3, 2))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Entity ship = testbed();
    c.scan(ship);
    EXPECT_EQ(exported(ship), kTestbed + c.pieces + ":orderRoaming()");
  }
}

TEST_F(GmExport, ScanEntriesOfGoneFactionsAreSkipped) {
  const Entity ship = testbed();
  ship.setScanned(true).setScanStateByFaction("Independent", "none");
  env.getFactionInfo("Independent").destroy();
  EXPECT_EQ(exported(ship), kTestbed + std::string(":setScanState('full'):orderRoaming()"));
}

TEST_F(GmExport, PlayerShipsDefaultToFullyScanned) {
  const Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0).setRotation(0).setCallSign("P");
  ship.setScanStateByFaction("Radadir", "none");
  EXPECT_EQ(exported(ship),
            R"(PlayerSpaceship():setTemplate('Atlantis'):setPosition(0, 0):setFaction('Diver Uvud'):setCallSign('P'))"
            R"(:setScanStateByFaction('Radadir', 'none'))");
}

TEST_F(GmExport, ShipChangesAgainstTheTemplateInEachGroup) {
  struct Case {
    const char* group;
    std::function<void(Entity)> change;
    std::string pieces;  // everything after the basics
  };
  const Case cases[] = {
      {"none", [](Entity) {}, R"(:orderRoaming())"},
      {"hull", [](Entity s) { s.setHullMax(150).setCanBeDestroyed(false); },
       R"(:setHullMax(150):setHull(100):setCanBeDestroyed(false):orderRoaming())"},
      {"shields",
       [](Entity s) {
         s.setShieldsMax({60, 40, 30});
       },
       R"(:setShieldsMax(60, 40, 30):setShields(50, 40, 30):orderRoaming())"},
      {"missile stocks", [](Entity s) { s.setWeaponStorage("Homing", 6).setWeaponStorageMax("Nuke", 4); },
       R"(:setWeaponStorage('Homing', 6):setWeaponStorageMax('Nuke', 4):setWeaponStorage('Nuke', 2):orderRoaming())"},
      {"impulse",
       [](Entity s) { s.setImpulseMaxSpeed(90, 45).setAcceleration(30).setImpulseSoundFile("sfx/engine_fast.wav"); },
       R"(:setImpulseMaxSpeed(90.0, 45.0):setAcceleration(30.0):setImpulseSoundFile('sfx/engine_fast.wav'))"
       R"(:orderRoaming())"},
      {"turning", [](Entity s) { s.setRotationMaxSpeed(12.5); }, R"(:setRotationMaxSpeed(12.5):orderRoaming())"},
      {"combat manoeuvre", [](Entity s) { s.setCombatManeuver(400, 150); },
       R"(:setCombatManeuver(400, 150):orderRoaming())"},
      {"warp, which the template lacks", [](Entity s) { s.setWarpDrive(true).setWarpSpeed(1500); },
       R"(:setWarpDrive(true):setWarpSpeed(1500):orderRoaming())"},
      {"jump, against the host's default range", [](Entity s) { s.setJumpDriveRange(5000, 60000); },
       R"(:setJumpDriveRange(5000, 60000):orderRoaming())"},
      {"beams: a mount beyond the template's, and heat within the tolerance",
       [](Entity s) {
         s.setBeamWeaponHeatPerFire(0, 0.020005)
             .setBeamWeapon(1, 30, 180, 800, 4, 5)
             .setBeamWeaponTurret(1, 120, 180, 2)
             .setBeamWeaponTexture(1, "texture/beam_blue.png")
             .setBeamWeaponEnergyPerFire(1, 4.5)
             .setBeamWeaponHeatPerFire(1, 0.03)
             .setBeamWeaponArcColor(1, 0, 0, 1, 1, 1, 1)
             .setBeamWeaponDamageType(1, "emp");
       },
       R"(:setBeamWeapon(1, 30.0, 180.0, 800, 4.0, 5.0):setBeamWeaponTurret(1, 120.0, 180.0, 2.0))"
       R"(:setBeamWeaponTexture(1, 'texture/beam_blue.png'):setBeamWeaponEnergyPerFire(1, 4.50))"
       R"(:setBeamWeaponHeatPerFire(1, 0.030):setBeamWeaponArcColor(1, 0.000, 0.000, 1.000, 1.000, 1.000, 1.000))"
       R"(:setBeamWeaponDamageType(1, 'emp'):orderRoaming())"},
      {"docking services", [](Entity s) { s.setSharesEnergyWithDocked(true).setRestocksMissilesDocked(false); },
       R"(:setSharesEnergyWithDocked(true):setRestocksMissilesDocked(false):orderRoaming())"},
      {"repair crews", [](Entity s) { s.setRepairCrewCount(4); }, R"(:setRepairCrewCount(4):orderRoaming())"},
      {"AI and order", [](Entity s) { s.setAI("missilevolley").orderFlyTowards(1500.4, -2500.6); },
       R"(:setAI('missilevolley'):orderFlyTowards(1500, -2501))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    const Entity ship = testbed();
    c.change(ship);
    EXPECT_EQ(exported(ship), kTestbed + c.pieces);
  }
}

TEST_F(GmExport, OrdersWithALocationAreWrittenThoseWithAnEntityAreNot) {
  struct Case {
    const char* order;
    std::function<void(Entity)> give;
    std::string piece;
  };
  const Case cases[] = {
      {"idle", [](Entity s) { s.orderIdle(); }, ":orderIdle()"},
      {"roaming where it is", [](Entity s) { s.orderRoaming(); }, ":orderRoamingAt(300, 400)"},
      {"roaming at a point", [](Entity s) { s.orderRoamingAt(-1, 2); }, ":orderRoamingAt(-1, 2)"},
      {"stand ground", [](Entity s) { s.orderStandGround(); }, ":orderStandGround()"},
      {"defend location", [](Entity s) { s.orderDefendLocation(5, 6); }, ":orderDefendLocation(5, 6)"},
      {"fly towards blind", [](Entity s) { s.orderFlyTowardsBlind(7, 8); }, ":orderFlyTowardsBlind(7, 8)"},
      {"attack", [&](Entity s) { s.orderAttack(env.PlayerSpaceship()); }, ""},
      {"dock", [&](Entity s) { s.orderDock(env.SpaceStation()); }, ""},
      {"default AI named again", [](Entity s) { s.setAI("default").orderIdle(); }, ":orderIdle()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    const Entity ship = testbed().setPosition(300, 400);
    c.give(ship);
    EXPECT_EQ(
        exported(ship),
        "CpuShip():setTemplate('Testbed'):setPosition(300, 400):setFaction('Radadir'):setCallSign('T1')" + c.piece);
  }
}

TEST_F(GmExport, AiNameIsComparedWithTheTemplates) {
  const Entity adder = env.CpuShip().setTemplate("Adder MK5").setPosition(0, 0).setRotation(0).setCallSign("A");
  const std::string basics =
      "CpuShip():setTemplate('Adder MK5'):setPosition(0, 0):setFaction('Radadir'):setCallSign('A')";
  EXPECT_EQ(exported(adder), basics + ":orderRoaming()");
  adder.setAI("evasion");
  EXPECT_EQ(exported(adder), basics + ":setAI('evasion'):orderRoaming()");
}

TEST_F(GmExport, LostHullIsWrittenWithoutItsMaximum) {
  const Entity ship = testbed();
  ship.setHull(40);
  EXPECT_EQ(exported(ship), kTestbed + std::string(":setHull(40):orderRoaming()"));
}

}  // namespace
}  // namespace tarnholm
