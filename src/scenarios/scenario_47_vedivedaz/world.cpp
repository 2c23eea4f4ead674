// The opening map: the three Independent stations, the Dizede base behind its nebulae, the
// artifacts by the belts, and the shuttle of three transports among the stations.
#include <array>
#include <string>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

// Nebulae stand this far apart at least; each retry widens the reach of the next by a step.
constexpr double kNebulaSpacing = 4000;
constexpr double kNebulaWidening = 1000;
// Far more retries than the widening ever needs; past them the last candidate stands.
constexpr int kNebulaTries = 1000;

constexpr std::string_view kFreighterKinds[] = {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};

}  // namespace

void ZavareDuzaverod::placeFirstStation() {
  first_station_angle = random(0, 360);
  const double d = random(8000, 15000);
  const Vec2 at = vectorFromAngle(first_station_angle, d);
  first_station_x = at.x;
  first_station_y = at.y;
  first_station = placeTrioStation(first_station_angle, d);
  CommsData& terms = *first_station.getOrCreate<CommsData>();
  for (const std::string_view type : {"Homing", "EMP", "Nuke"}) terms.weapon_available[std::string(type)] = true;
  const int hvli = scriptIrandom(1, 3);
  const int mine = scriptIrandom(2, 5);
  terms.weapon_cost = {{"Homing", 2}, {"HVLI", hvli}, {"Mine", mine}, {"Nuke", 12}, {"EMP", 9}};
}

Entity ZavareDuzaverod::placeTrioStation(double bearing, double distance) {
  const Vec2 at = vectorFromAngle(bearing, distance);
  const Entity station = placement_.placeStation(at.x, at.y, std::nullopt, "Independent").value_or(Entity());
  independent_station.push_back(station);
  return station;
}

void ZavareDuzaverod::placeDizedeBase() {
  const double swing = random(-20, 20);
  const double e = first_station_angle + swing;
  const double base_distance = random(11000, 15000);
  const Vec2 station{first_station_x, first_station_y};
  const Vec2 hidden = station + vectorFromAngle(e, base_distance - 2500);
  concealing_nebula = Nebula().setPosition(hidden.x, hidden.y);
  std::vector<Entity> nebulae{concealing_nebula};
  const int further = scriptIrandom(2, static_cast<int>(2 + 2 * difficulty()));
  for (int n = 0; n < further; ++n) {
    const Vec2 from = *nebulae.back().getPosition();
    double widening = 0;
    Vec2 candidate = from;
    for (int tries = 0;; ++tries) {
      const double angle = random(0, 360);
      const double reach = random(kNebulaSpacing, 20000 + widening);
      candidate = from + vectorFromAngle(angle, reach);
      const bool clear = std::ranges::none_of(
          nebulae, [&](Entity nebula) { return distance(nebula, candidate.x, candidate.y) < kNebulaSpacing; });
      if (clear) break;
      if (tries == kNebulaTries) {
        print("nebula placement gave up looking for a clear spot; the last candidate stands");
        break;
      }
      widening += kNebulaWidening;
    }
    nebulae.push_back(Nebula().setPosition(candidate.x, candidate.y));
  }
  const Vec2 base = station + vectorFromAngle(e, base_distance);
  dizede_harassing_station =
      placement_.placeStation(base.x, base.y, "Sinister", "Dizede", "Large Station").value_or(Entity());
  const Vec2 vengeance = base + vectorFromAngle(e, 20000);
  evx = vengeance.x;
  evy = vengeance.y;
  ev_angle = std::fmod(e + 180, 360);
}

void ZavareDuzaverod::placeArtifact(Vec2 anchor, void (ZavareDuzaverod::*pickup)(Entity, Entity)) {
  const double angle = random(0, 360);
  const Vec2 at = anchor + vectorFromAngle(angle, 350 - 100 * difficulty());
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  Artifact()
      .setPosition(at.x, at.y)
      .setModel("artifact4")
      .setScanningParameters(2 * difficulty(), 2 * difficulty())
      .setRadarSignatureInfo(gravity, electrical, biological)
      .setDescriptions(_("scienceDescription-artifact", "Object of unknown origin"),
                       _("scienceDescription-artifact", "Object of unknown origin, advanced technology detected"))
      .allowPickup(true)
      .onPickUp([this, pickup](Entity self, Entity picker) { (this->*pickup)(self, picker); });
}

void ZavareDuzaverod::placeTransports() {
  plotT = &ZavareDuzaverod::workingTransports;
  transports_around_independent_trio.clear();
  transportCheckDelayInterval = 4;
  transportCheckDelayTimer = 4;
  const std::string prefix = call_signs_.generateCallSignPrefix(1);
  for (std::size_t i = 0; i < independent_station.size(); ++i) {
    const Entity start = independent_station[i];
    const Entity end = independent_station[(i + 2) % independent_station.size()];
    std::string name(pickFrom(*this, kFreighterKinds));
    const double roll = random(1, 100);
    if (roll < 30) {
      name += " Jump Freighter " + std::to_string(scriptIrandom(3, 5));
    } else {
      name += " Freighter " + std::to_string(scriptIrandom(1, 5));
    }
    const Vec2 at = start.getPosition().value_or(Vec2{});
    const Entity transport = CpuShip().setTemplate(name).setPosition(at.x, at.y);
    transport.setFaction(start.getFaction().value_or("Independent"));
    giveShipComms(transport);
    *transport.getOrCreate<TransportFields>() = {start, end};
    const double dock = random(1, 100);
    transport.orderDock(dock < 50 ? start : end);
    transport.setCallSign(call_signs_.generateCallSign(prefix));
    transports_around_independent_trio.push_back(transport);
  }
}

void ZavareDuzaverod::workingTransports(double delta) {
  transportCheckDelayTimer -= delta;
  if (transportCheckDelayTimer >= 0) return;
  for (const Entity transport : transports_around_independent_trio) {
    if (!transport.isValid()) continue;
    const TransportFields* route = transport.get<TransportFields>();
    if (!route) continue;
    if (route->targetStart.isValid() && transport.isDocked(route->targetStart) && route->targetEnd.isValid()) {
      transport.orderDock(route->targetEnd);
    } else if (route->targetEnd.isValid() && transport.isDocked(route->targetEnd) && route->targetStart.isValid()) {
      transport.orderDock(route->targetStart);
    }
  }
  transportCheckDelayTimer = delta + transportCheckDelayInterval;
}

}  // namespace tarnholm
