// The hand-placed map: the steps of `init` that build the world, region by region.
#include <string>
#include <utility>

#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// The nebula rectangle measured from the reference nebula's sector corner.
constexpr int kNebulaWidth = 80000;
constexpr int kNebulaHeight = 60000;
// The lost location lies in the western part of it.
constexpr int kLostLocationWidth = 60000;

}  // namespace

Entity ZevezeVidev::placeStation(const belt_map::Place& place) {
  return SpaceStation()
      .setTemplate(place.template_name)
      .setFaction(place.faction)
      .setCallSign(place.callsign)
      .setPosition(place.x, place.y);
}

Entity ZevezeVidev::placeAsteroid(const belt_map::AsteroidSpot& spot) {
  return Asteroid().setPosition(spot.x, spot.y).setSize(spot.size);
}

Entity ZevezeVidev::withDockingServices(Entity station) {
  return station.setRepairDocked(true).setRestocksScanProbes(true).setSharesEnergyWithDocked(true);
}

Entity ZevezeVidev::callsForHelp(Entity object) { return object.onTakingDamage(bound(&ZevezeVidev::CommsBeingAttacked)); }

void ZevezeVidev::placeCoreArea() {
  using belt_map::kCorePlanet;
  using belt_map::kMoon;
  Coreplanet = Planet()
                   .setPosition(kCorePlanet.x, kCorePlanet.y)
                   .setPlanetRadius(3000)
                   .setDistanceFromMovementPlane(-2000)
                   .setPlanetAtmosphereColor(0.2, 0.2, 1.0)
                   .setPlanetAtmosphereTexture("planets/atmosphere.png")
                   .setPlanetSurfaceTexture("planets/planet-1.png")
                   .setPlanetCloudTexture("planets/clouds-1.png")
                   .setPlanetCloudRadius(3150);
  Planet()
      .setPosition(kMoon.x, kMoon.y)
      .setPlanetRadius(1000)
      .setDistanceFromMovementPlane(-2000)
      .setPlanetSurfaceTexture("planets/moon-1.png")
      .setPlanetCloudRadius(1050)
      .setAxialRotationTime(20)
      .setPlanetAtmosphereColor(0.2, 0.2, 1.0)
      .setPlanetAtmosphereTexture("planets/atmosphere.png")
      .setOrbit(Coreplanet, 120);
}

void ZevezeVidev::placeMissionStations() {
  Admin_station = withDockingServices(callsForHelp(placeStation(belt_map::kAdminStation)));
  Defence_station = withDockingServices(callsForHelp(placeStation(belt_map::kDefenceStation)));
  Wormhole_station = withDockingServices(callsForHelp(placeStation(belt_map::kWormholeStation)));
}

void ZevezeVidev::placeResupplyStations() {
  for (const belt_map::Place& place : belt_map::kResupplyStations) {
    Resupply_stations.push_back(withDockingServices(placeStation(place)));
  }
}

void ZevezeVidev::placeCheckpoints() {
  for (const belt_map::Place& place : belt_map::kCheckpoints) {
    Patrol_stations.push_back(withDockingServices(callsForHelp(placeStation(place))));
  }
  for (const Entity& checkpoint : Patrol_stations) checkpoint.setCommsFunction(bound(&ZevezeVidev::CommsPatrolStation));
}

void ZevezeVidev::placeLookouts() {
  for (const belt_map::Place& place : belt_map::kLookoutStations) {
    Lookout_stations.push_back(withDockingServices(placeStation(place)));
  }
  for (const belt_map::Place& place : belt_map::kDroneOutposts) placeStation(place);
}

void ZevezeVidev::placeWormholes() {
  using namespace belt_map;
  WormHole().setPosition(kWormholeMouth.x, kWormholeMouth.y).setTargetPosition(kWormholeMouthExit.x, kWormholeMouthExit.y);
  WormHole()
      .setPosition(kReturnWormhole.x, kReturnWormhole.y)
      .setTargetPosition(kReturnWormholeExit.x, kReturnWormholeExit.y);
}

void ZevezeVidev::placeWesternBelt() {
  for (const belt_map::AsteroidSpot& spot : belt_map::westernBelt()) placeAsteroid(spot);
}

void ZevezeVidev::placeNorthernNebula() {
  const Entity reference = Nebula().setPosition(belt_map::kReferenceNebula.x, belt_map::kReferenceNebula.y);
  for (const belt_map::Point& at : belt_map::northernNebulae()) Nebula().setPosition(at.x, at.y);
  const Vec2 corner = sectorCorner(reference);

  const int ship_x = irandom(0, kNebulaWidth);
  const int ship_y = irandom(0, kNebulaHeight);
  Admin_station.lost_ship = CpuShip()
                                .setFaction("Diver Uvud")
                                .setTemplate("Equipment Freighter 2")
                                .setCallSign("VS1")
                                .setPosition(corner.x + ship_x, corner.y + ship_y)
                                .orderRoaming()
                                .setCommsFunction([this](EntityHandle, EntityHandle) {
                                  setCommsMessage(_("lost-comms",
                                                    "We're pretty busy scanning for treasure... I mean, conducting "
                                                    "research in this nebula. Can we call you back?"));
                                });
  const int lost_x = irandom(0, kLostLocationWidth);
  const int lost_y = irandom(0, kNebulaHeight);
  Admin_station.lost_location_x = corner.x + lost_x;
  Admin_station.lost_location_y = corner.y + lost_y;

  for (int n = 0; n < 7 * Difficulty + 1; ++n) {
    const int x = irandom(0, kNebulaWidth);
    const int y = irandom(0, kNebulaHeight);
    Mine().setPosition(corner.x + x, corner.y + y);
  }
  placeNebulaBonuses(corner);
}

void ZevezeVidev::placeNebulaBonuses(Vec2 corner) {
  NebulaBonuses& bonuses = Admin_station.nebula_bonuses;
  const std::pair<NebulaBonus*, void (ZevezeVidev::*)(Entity)> kinds[] = {
      {&bonuses.nuke, &ZevezeVidev::RevealNuke},
      {&bonuses.repair, &ZevezeVidev::RevealRepair},
      {&bonuses.rep, &ZevezeVidev::RevealRep},
      {&bonuses.surprise_attack, &ZevezeVidev::RevealSurpriseAttack},
  };
  for (const auto& [bonus, reveal] : kinds) {
    const int x = irandom(0, kNebulaWidth);
    const int y = irandom(0, kNebulaHeight);
    bonus->artifact = Artifact()
                          .setPosition(corner.x + x, corner.y + y)
                          .setModel("artifact2")
                          .setDescriptions(_("scienceDescription-artifact",
                                             "Just a hollow spherical apparition. Kinda looks like it's hiding "
                                             "something."),
                                           _("scienceDescription-artifact", "It seems to have changed shape."))
                          .setScanningParameters(1, 1)
                          .setRadarSignatureInfo(0.25, 0, 0)
                          .allowPickup(false);
    bonus->onFullScan = reveal;
  }
}

void ZevezeVidev::placeDroneArea() {
  for (const belt_map::CallSignSpot& spot : belt_map::droneNest()) {
    Drone_stations.push_back(
        placeStation({"Small Station", "Ghosts", spot.callsign, spot.x, spot.y}));
  }
  const Vec2 corner = sectorCorner(placeAsteroid(belt_map::kReferenceAsteroid));
  for (int n = 1; n <= 3 + Difficulty; ++n) {
    const int west = irandom(2000, 38000);
    const int south = irandom(2000, 18000);
    Drone_artifacts.push_back(
        Artifact().setModel("artifact" + std::to_string(n)).setPosition(corner.x - west, corner.y + south));
  }
  nest_corner_ = sectorToXY(getSectorName(-108533, 31942)).value_or(Vec2{});
}

void ZevezeVidev::placeFarSide() {
  using namespace belt_map;
  Parts_station = placeStation(kPartsStation);
  for (const Place& place : kRadadirStations) Kw_stations.push_back(placeStation(place));
  Kw_mainStation = Kw_stations.front();
  for (const Place& place : kRadadirGuard) {
    const Entity ship = CpuShip()
                            .setFaction(place.faction)
                            .setTemplate(place.template_name)
                            .setCallSign(place.callsign)
                            .setPosition(place.x, place.y)
                            .orderStandGround();
    Kw_enemies.push_back({ship});
  }
  Investigator = Kw_enemies.front().ship;
  for (const Place& place : kDizedeJunkStations) Dizede_junk_stations.push_back(placeStation(place));
  for (const Place& place : kFarSideOutposts) placeStation(place);
  Nebula().setPosition(kFarNebula.x, kFarNebula.y);
  for (const AsteroidSpot& spot : farSideRing()) placeAsteroid(spot);
}

void ZevezeVidev::placeColony() {
  using namespace belt_map;
  Colony_area_station = placeStation(kColonyAreaStation);
  Planet()
      .setPosition(kGasPlanet.x, kGasPlanet.y)
      .setPlanetRadius(5000)
      .setPlanetCloudRadius(5200)
      .setPlanetAtmosphereColor(0.8, 0.2, 0.4)
      .setPlanetSurfaceTexture("planets/gas-2.png");
  for (const CallSignSpot& spot : colony()) {
    Colony_stations.push_back(placeStation({"Small Station", "Independent", spot.callsign, spot.x, spot.y})
                                  .setCommsFunction(bound(&ZevezeVidev::CommsColonyStation)));
  }
}

void ZevezeVidev::placeWesternScatter() {
  for (const belt_map::AsteroidSpot& spot : belt_map::westernScatter()) placeAsteroid(spot);
}

}  // namespace tarnholm
