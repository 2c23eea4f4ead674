// The far places of the long-range contracts: the transition station with its gas giant, belt,
// artifacts and nebula bait, the trip there; the Diver Uvud star system with the supply depot in
// orbit round the second planet's moon, and the delivery of its cargo.
#include <cmath>
#include <string>

#include "host/components/identity.h"
#include "host/format.h"
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kStarNames[] = {"Rigel", "Tau Ceti", "Vessarine", "Korvath", "Ulmira", "Tessaly", "Orrin"};
constexpr std::string_view kPrimusNames[] = {"Minos", "Talos",  "Thor",     "Minotaur", "Thanatos",
                                             "Hades", "Tartarus", "Erebus", "Primus"};
constexpr std::string_view kSecondusNames[] = {"New Terra", "Gaia",   "Home",     "Secondus", "Territa",
                                               "Aurora",    "Covenant", "Haven", "Meridia"};
constexpr std::string_view kMoonNames[] = {"Deimos", "Europa", "Tethys", "Umbriel", "Janus",
                                           "Amalthea", "Leda", "Remus", "Pandia"};
constexpr std::string_view kContractGoods[] = {"food", "medicine", "dilithium", "tritanium"};
// Far more draws than a chain of a few nebulae, or a belt of a hundred asteroids, ever needs.
constexpr int kPlacementTries = 10000;

}  // namespace

// ---- the transition system -------------------------------------------------------------------------

void ZavareDuzaverod::createTransitionSystem() {
  if (transition_station) return;
  const Vec2 first{first_station_x, first_station_y};
  const double east = random(100000, 120000);
  const double south = random(-60000, 80000);
  const Vec2 t = first + Vec2{east, south};
  const std::string_view size =
      difficulty() < 1 ? "Large Station" : (difficulty() > 1 ? "Small Station" : "Medium Station");
  const Entity station = placement_.placeStation(t.x, t.y, std::nullopt, "Diver Uvud", size).value_or(Entity());
  station.onDestroyed([this](Entity self) { transitionStationDestroyed(self); });
  transition_station = station;
  const double g = random(0, 360);
  const double giant_reach = random(5000, 15000);
  const Vec2 giant_at = t + vectorFromAngle(g, giant_reach);
  const double giant_radius = random(2500, 4000);
  const double giant_depth = random(-2500, -1500);
  const double giant_spin = random(200, 400);
  gas_planet = Planet()
                   .setPosition(giant_at.x, giant_at.y)
                   .setPlanetRadius(giant_radius)
                   .setDistanceFromMovementPlane(giant_depth)
                   .setPlanetSurfaceTexture("planets/gas-1.png")
                   .setAxialRotationTime(giant_spin);
  const double moon_reach = random(4000, 8000);
  const Vec2 moon_at = t + vectorFromAngle(g + 180, moon_reach);
  const double moon_radius = random(250, 500);
  const double moon_depth = random(-500, -200);
  const double moon_spin = random(60, 100);
  gas_planet_moon = Planet()
                        .setPosition(moon_at.x, moon_at.y)
                        .setPlanetRadius(moon_radius)
                        .setDistanceFromMovementPlane(moon_depth)
                        .setAxialRotationTime(moon_spin)
                        .setPlanetSurfaceTexture("planets/moon-1.png");
  const double moon_period = random(200, 300);
  gas_planet_moon.setOrbit(gas_planet, moon_period);
  const double route = angleFromVectorNorth(first.x, first.y, t.x, t.y) + 90;
  const auto belt = [&](double amount) {
    return createRandomAlongArc(*this, {.make = [this] { return Asteroid(); },
                                        .amount = amount,
                                        .centre = first,
                                        .distance = 60000,
                                        .randomize = 1800,
                                        .start_arc = route - 30,
                                        .end_arc = route + 30,
                                        .resize_asteroids = true});
  };
  const ArcObjects rocks = belt(100);
  const Vec2 a1 = rocks.last.value_or(first);
  const Vec2 a2 = belt(1).last.value_or(first);
  const double offset_angle = random(0, 360);
  const Vec2 offset = vectorFromAngle(offset_angle, 350 - 100 * difficulty());
  placeArtifact(a1 + offset, &ZavareDuzaverod::maneuverArtifactPickup);
  placeArtifact(a2 + offset, &ZavareDuzaverod::burnOutArtifactPickup);
  std::vector<Vec2> anchors{a1, a2};
  const auto apart = [&]() -> std::optional<Vec2> {
    for (int tries = 0; tries < kPlacementTries && !rocks.objects.empty(); ++tries) {
      const Vec2 at = pickFrom(*this, rocks.objects).getPosition().value_or(first);
      if (std::ranges::none_of(anchors, [&](Vec2 o) { return o.x == at.x || o.y == at.y; })) return at;
    }
    print("no belt asteroid stands apart from the anchors; one artifact fewer");
    return std::nullopt;
  };
  if (difficulty() >= 1) {
    if (const std::optional<Vec2> a3 = apart()) {
      placeArtifact(*a3 + offset, &ZavareDuzaverod::burnOutArtifactPickup);
      anchors.push_back(*a3);
      if (difficulty() > 1) {
        if (const std::optional<Vec2> a4 = apart()) placeArtifact(*a4 + offset, &ZavareDuzaverod::burnOutArtifactPickup);
      }
    }
  }
  const Vec2 bait_at = first + vectorFromAngle(route, 57000);
  const int complexity = static_cast<int>(std::ceil(difficulty() + 0.2));
  const int depth = scriptIrandom(1, 3);
  drop_bait = SupplyDrop()
                  .setFaction("Dizede")
                  .setPosition(bait_at.x, bait_at.y)
                  .setDescriptions(_("scienceDescription-supply", "Supply Drop"),
                                   _("scienceDescription-supply",
                                     "Supply Drop containing energy, missiles and various ship system repair parts"))
                  .setScanningParameters(complexity, depth);
  plot4 = &ZavareDuzaverod::highwaymen;
  highway_time = getScenarioTime() + 30;
  const double jitter_x = random(-500, 500);
  const double jitter_y = random(-500, 500);
  std::vector<Entity> nebulae{Nebula().setPosition(bait_at.x + jitter_x, bait_at.y + jitter_y)};
  const int more = scriptIrandom(2, 5);
  for (int n = 0; n < more; ++n) {
    const Vec2 from = *nebulae.back().getPosition();
    Vec2 candidate = from;
    for (int tries = 0; tries < kPlacementTries; ++tries) {
      const double angle = random(0, 360);
      const double reach = random(5000, 10000);
      candidate = from + vectorFromAngle(angle, reach);
      if (std::ranges::none_of(nebulae, [&](Entity e) { return distance(e, candidate.x, candidate.y) < 5000; })) break;
    }
    nebulae.push_back(Nebula().setPosition(candidate.x, candidate.y));
  }
}

void ZavareDuzaverod::transitionStationDestroyed(Entity self) {
  globalMessage(format(_("msgMainscreen", "station %s destroyed"), self.getCallSign()));
  victory("Dizede");
}

void ZavareDuzaverod::transitionContract(double) {
  PlayerFields& fields = fieldsOf(player);
  const double now = getScenarioTime();
  if (fields.captain_log.value_or(0) < 3) {
    if (!transition_log_time) {
      const double wait = random(60, 120);
      transition_log_time = now + wait;
    } else if (now > *transition_log_time) {
      fields.captain_log = 3;
      player.addToShipLog(
          format(_("contract-shipLog",
                   "Our first contract to a station far away from 'home' marks a significant change in our "
                   "development as a crew. %s and the rest of the stations know us now as self-sufficient contractors, "
                   "capable of more than mere deliveries. We now go to develop further standing with the Diver Uvud."),
                 first_station.getCallSign()),
          "Green");
    }
  }
  const Entity station = transition_station.value_or(Entity());
  if (!station.isValid()) return;
  const Vec2 s = *station.getPosition();
  StationFields& approach = stationFieldsOf(station);
  std::optional<std::vector<Entity>>& in_fleet = approach.in_fleet;
  std::optional<std::vector<Entity>>& out_fleet = approach.out_fleet;
  if (!in_fleet) {
    if (!player.isValid() || distance(player, station) >= 45000) return;
    const Vec2 p = *player.getPosition();
    const Vec2 middle{(s.x + p.x) / 2, (s.y + p.y) / 2};
    in_fleet = spawnEnemies(middle.x, middle.y, 2, "Dizede");
    for (const Entity ship : *in_fleet) ship.orderFlyTowards(s.x, s.y);
    out_fleet = spawnEnemies(middle.x, middle.y, 2, "Dizede");
    for (const Entity ship : *out_fleet) ship.orderFlyTowards(p.x, p.y);
    return;
  }
  for (const Entity ship : *out_fleet) {
    const AiController* ai = ship.isValid() ? ship.get<AiController>() : nullptr;
    if (ai && ai->orders == AiOrder::DefendLocation) ship.orderFlyTowards(s.x, s.y);
  }
  if (!anyValid(*in_fleet) && !anyValid(*out_fleet)) plot1 = nullptr;
}

// ---- the Diver Uvud system ---------------------------------------------------------------------------

void ZavareDuzaverod::createDiverUvudSystem() {
  if (supply_depot_station) return;
  final_system_station_list.clear();
  const Vec2 first{first_station_x, first_station_y};
  const double east = random(250000, 270000);
  const double south = random(-20000, 80000);
  const Vec2 star = first + Vec2{east, south};
  star_x = star.x;
  star_y = star.y;
  const double star_radius = random(800, 1100);
  const double star_depth = random(-2000, -1000);
  const double star_blue = random(0.5, 1);
  planet_star = Planet()
                    .setPosition(star.x, star.y)
                    .setPlanetRadius(star_radius)
                    .setDistanceFromMovementPlane(star_depth)
                    .setPlanetAtmosphereTexture("planets/star-1.png")
                    .setPlanetAtmosphereColor(1.0, 1.0, star_blue)
                    .setCallSign(pickFrom(*this, kStarNames));
  const double d1 = random(10000, 20000);
  const double primus_angle = random(0, 360);
  const Vec2 primus_at = star + vectorFromAngle(primus_angle, d1);
  const double r1 = random(800, 1500);
  const double primus_depth = random(-1500, -900);
  const double primus_blue = random(0.1, 0.4);
  const double primus_period = random(400, 500);
  const double primus_spin = random(200, 500);
  planet_primus = Planet()
                      .setPosition(primus_at.x, primus_at.y)
                      .setPlanetRadius(r1)
                      .setDistanceFromMovementPlane(primus_depth)
                      .setPlanetSurfaceTexture("planets/planet-2.png")
                      .setPlanetAtmosphereTexture("planets/atmosphere.png")
                      .setPlanetAtmosphereColor(0.5, 0.5, primus_blue)
                      .setCallSign(pickFrom(*this, kPrimusNames));
  planet_primus.setOrbit(planet_star, primus_period).setAxialRotationTime(primus_spin);
  secondus_distance = random(25000, 40000);
  const double secondus_angle = random(0, 360);
  const Vec2 secondus_at = star + vectorFromAngle(secondus_angle, secondus_distance);
  planet_secondus_radius = random(2000, 3000);
  const double secondus_depth = random(-1500, -500);
  const double red = random(0.1, 0.4);
  const double green = random(0.1, 0.4);
  const double secondus_period = random(1500, 2500);
  const double secondus_spin = random(200, 500);
  planet_secondus = Planet()
                        .setPosition(secondus_at.x, secondus_at.y)
                        .setPlanetRadius(planet_secondus_radius)
                        .setDistanceFromMovementPlane(secondus_depth)
                        .setPlanetSurfaceTexture("planets/planet-1.png")
                        .setPlanetAtmosphereTexture("planets/atmosphere.png")
                        .setPlanetAtmosphereColor(red, green, 1.0)
                        .setCallSign(pickFrom(*this, kSecondusNames));
  planet_secondus.setOrbit(planet_star, secondus_period).setAxialRotationTime(secondus_spin);
  const double moon_angle = random(0, 360);
  const double moon_reach = random(7500, 8000);
  const Vec2 moon_at = secondus_at + vectorFromAngle(moon_angle, moon_reach);
  secondus_moon_radius = random(250, 550);
  const double moon_period = random(200, 500);
  const double moon_spin = random(120, 400);
  planet_secondus_moon = Planet()
                             .setPosition(moon_at.x, moon_at.y)
                             .setPlanetRadius(secondus_moon_radius)
                             .setDistanceFromMovementPlane(-secondus_moon_radius / 2)
                             .setPlanetSurfaceTexture("planets/moon-1.png")
                             .setCallSign(pickFrom(*this, kMoonNames));
  planet_secondus_moon.setOrbit(planet_secondus, moon_period).setAxialRotationTime(moon_spin);
  const Vec2 depot_at = moon_at + Vec2{0, secondus_moon_radius + 1500};
  supply_depot_station = placement_.placeStation(depot_at.x, depot_at.y, std::nullopt, "Diver Uvud").value_or(Entity());
  final_system_station_list.push_back(*supply_depot_station);
  const double arc_start = random(0, 40);
  const double arc_end = random(120, 300);
  createRandomAlongArc(*this, {.make = [this] { return Asteroid(); },
                               .amount = 100,
                               .centre = star,
                               .distance = d1 - r1 - 2000,
                               .randomize = 2000,
                               .start_arc = arc_start,
                               .end_arc = arc_end,
                               .resize_asteroids = true});
  const int clouds = scriptIrandom(3, 8);
  createRandomAlongArc(*this, {.make = [this] { return Nebula(); },
                               .amount = static_cast<double>(clouds),
                               .centre = star,
                               .distance = 25000,
                               .randomize = 10000,
                               .start_arc = 1,
                               .end_arc = 359,
                               .resize_asteroids = true});
  const double far_low = secondus_distance + planet_secondus_radius + 11000;
  const double far_high = secondus_distance + planet_secondus_radius + 20000;
  const double beta = random(0, 360);
  const double hole_reach = random(far_low, far_high);
  const Vec2 hole_at = star + vectorFromAngle(beta, hole_reach);
  BlackHole().setPosition(hole_at.x, hole_at.y);
  const double worm_turn = random(120, 250);
  const double worm_reach = random(far_low, far_high);
  const Vec2 worm_at = star + vectorFromAngle(beta + worm_turn, worm_reach);
  supply_worm_hole = WormHole().setPosition(worm_at.x, worm_at.y).setTargetPosition(depot_at.x, depot_at.y);
  const auto station = [this](Vec2 at, std::string_view faction) {
    final_system_station_list.push_back(
        placement_.placeStation(at.x, at.y, std::nullopt, faction).value_or(Entity()));
  };
  const double by_hole = random(0, 360);
  station(hole_at + vectorFromAngle(by_hole, 6100), "Independent");
  const double by_worm = random(0, 360);
  station(worm_at + vectorFromAngle(by_worm, 6100), "Independent");
  const double east_turn = random(20, 60);
  const double east_reach = random(far_low, far_high);
  station(star + vectorFromAngle(beta + east_turn, east_reach), "Diver Uvud");
  const double west_turn = random(300, 320);
  const double west_reach = random(far_low, far_high);
  station(star + vectorFromAngle(beta + west_turn, west_reach), "Diver Uvud");
  station(star + vectorFromAngle((arc_start + arc_end) / 2, d1 - r1 - 2000), "Independent");
}

void ZavareDuzaverod::followDepotMoon() {
  if (!planet_secondus_moon.isValid() || !supply_depot_station || !supply_depot_station->isValid()) return;
  const Entity depot = *supply_depot_station;
  StationFields& fields = stationFieldsOf(depot);
  if (!fields.sabotaged) {
    const Vec2 moon = *planet_secondus_moon.getPosition();
    depot.setPosition(moon.x, moon.y + secondus_moon_radius + 1500);
    supply_worm_hole.setTargetPosition(moon.x, moon.y + secondus_moon_radius + 1500);
    return;
  }
  PlayerFields& ship = fieldsOf(player);
  if (ship.supply_sabotage_message) return;
  ship.supply_sabotage_message = "sent";
  player.addToShipLog(format(_("Radadir-shipLog",
                               "Radadir have sabotaged station %s. It can no longer maintain orbit around %s. "
                               "Fortunately, it looks to be in no danger from %s or %s, but the Radadir pose a more "
                               "significant threat"),
                             depot.getCallSign(), planet_secondus_moon.getCallSign(), planet_secondus.getCallSign(),
                             planet_secondus_moon.getCallSign()),
                      "Magenta");
}

void ZavareDuzaverod::longDistanceCargo(double) {
  if (!supply_depot_station || !supply_depot_station->isValid()) {
    globalMessage(_("msgMainscreen", "The supply depot station has been destroyed"));
    victory("Dizede");
    return;
  }
  const Entity depot = *supply_depot_station;
  PlayerFields& fields = fieldsOf(player);
  if (player.isDocked(depot)) {
    const bool missing = std::ranges::any_of(kContractGoods, [&](std::string_view good) {
      const auto it = fields.goods.find(good);
      return it == fields.goods.end() || it->second < 1;
    });
    if (missing && !fields.missing_good_message) {
      fields.missing_good_message = "sent";
      player.addToShipLog(format(_("cargo-shipLog", "[%s] Your delivery contract calls for food, medicine, dilithium "
                                                    "and tritanium. Return when you have all four of these and we'll "
                                                    "consider your contract fulfilled"),
                                 depot.getCallSign()),
                          "Magenta");
    }
    if (!missing && !fields.long_distance_upgrade) {
      for (const std::string_view good : kContractGoods) fields.goods[std::string(good)] = 0;
      fields.cargo = 4;
      player.setMaxEnergy(player.getMaxEnergy() + 100);
      player.setEnergy(player.getMaxEnergy());
      beamUpgrade({.cycle_time = true});
      player.addToShipLog(format(_("cargo-shipLog", "[%s] Thanks for the cargo, %s. We'll make good use of it. We've "
                                                    "added 100 units to your battery capacity and reduced your beam "
                                                    "cycle time. Enjoy your visit to the %s system"),
                                 depot.getCallSign(), player.getCallSign(), planet_star.getCallSign()),
                          "Magenta");
      fields.long_distance_upgrade = true;
      plot1 = &ZavareDuzaverod::radadirDiversionarySabotage;
      plot2 = nullptr;
      plot8 = &ZavareDuzaverod::opportunisticPirates;
    }
  }
  if (!supply_sabotage_fleet) {
    if (distance(player, depot) >= 30000) return;
    supply_sabotage_fleet.emplace();
    const Vec2 at = *depot.getPosition();
    for (int group = 0; group < 3; ++group) {
      const double angle = random(0, 360);
      const double reach = random(15000, 25000);
      const Vec2 p = at + vectorFromAngle(angle, reach - 3000 * difficulty());
      for (const Entity ship : spawnEnemies(p.x, p.y, 3, "Dizede")) {
        if (group == 0) ship.orderAttack(depot);
        if (group == 1) ship.orderAttack(player);
        supply_sabotage_fleet->push_back(ship);
      }
    }
  } else if (!anyValid(*supply_sabotage_fleet)) {
    supply_sabotage_fleet.reset();
  }
}

}  // namespace tarnholm
