// The player ships of the swarm mission, their swarm report, and the two event callbacks: the
// toll of the wormholes and the organic systems of the locusts.
#include <algorithm>
#include <limits>
#include <string>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"
#include "scenarios/scenario_39_locusts/locust_swarm.h"
#include "scenarios/scenario_39_locusts/tables.h"

namespace tarnholm {

namespace {

constexpr double kStartSpread = 5000.0;
constexpr double kStartingReputation = 50.0;
constexpr double kStatusButtonOrder = 20.0;
constexpr double kStatusSearch = 500000.0;
constexpr double kWormholeToll = 0.5;
constexpr double kLowestHealth = -1.0;

}  // namespace

void LocustSwarm::setPlayers(Entity p) {
  if (!p.isValid()) return;
  const double bearing = random(0, 360);
  const double d = random(0, kStartSpread);
  const Vec2 at = Vec2{center_x, center_y} + vectorFromAngleNorth(bearing, d);
  p.setPosition(at.x, at.y).setFaction(player_faction);
  updatePlayerSoftTemplate(p);
  if (p.getReputationPoints() == 0.0) p.setReputationPoints(kStartingReputation);
}

void LocustSwarm::updatePlayerSoftTemplate(Entity p) {
  const std::string type = p.getTypeName().value_or("");
  if (const PlayerShipStats* row = findRow(locust_tables::playerShipStats(), type)) {
    p.setMaxScanProbeCount(row->probes).setScanProbeCount(row->probes);
    if (const std::optional<std::string> name = takeShipName(*this, player_ship_names_for, type)) p.setCallSign(*name);
  } else {
    addGMMessage(format("Player ship %s's template type (%s) could not be found in table PlayerShipStats",
                        p.getCallSign(), type));
  }
  p.addCustomButton(
      "Relay", "swarm_status_rel", _("buttonRelay", "Locust Status"), [this, p] { locustStatus(p, "Relay"); },
      kStatusButtonOrder);
  p.addCustomButton(
      "Operations", "swarm_status_ops", _("buttonOperations", "Locust Status"),
      [this, p] { locustStatus(p, "Operations"); }, kStatusButtonOrder);
}

void LocustSwarm::locustStatus(Entity p, std::string_view console) {
  int count = 0;
  Entity nearest;
  double best = std::numeric_limits<double>::infinity();
  for (const Entity& locust : swarm_ships) {
    if (!locust.isValid()) continue;
    ++count;
    const double d = distance(locust, p);
    if (d < kStatusSearch && d < best) {
      best = d;
      nearest = locust;
    }
  }
  std::string message = format(_("msgRelay", "%i Locusts remain."), count);
  if (nearest.isValid() && count == 1) {
    message = format(_("msgRelay", "One Locust remains in sector %s"), nearest.getSectorName());
  } else if (nearest.isValid()) {
    message = format(_("msgRelay", "%s\nThe closest is in sector %s"), message, nearest.getSectorName());
  }
  p.addCustomMessage(console, "locust_status_message_" + std::string(console), message);
}

void LocustSwarm::wormholeTax(Entity, Entity teleported) {
  const bool player = isObjectType(teleported, "PlayerSpaceship");
  if (!player && !isObjectType(teleported, "CpuShip")) return;
  for (const std::string_view system : {"beamweapons", "missilesystem"}) {
    teleported.setSystemHealth(system, std::max(kLowestHealth, teleported.getSystemHealth(system) - kWormholeToll));
  }
  if (player) teleported.setEnergy(teleported.getEnergy() / 2);
}

void LocustSwarm::organicSystems(Entity ship, Entity) {
  const LocustBasis& basis = *basis_;
  const double cycle = 4 + random(-1, 1);
  const double damage = basis.damage + random(basis.damage_low, basis.damage_high);
  ship.setBeamWeapon(0, basis.beam_arc, 0, basis.beam_range, cycle, damage);
  const double turn = basis.turn + random(-2, 2);
  ship.setRotationMaxSpeed(turn);
}

}  // namespace tarnholm
