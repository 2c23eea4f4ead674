// The opening plot: the first station calls for help, and the Dizede base behind the nebulae sends
// ever stronger waves at it, keeps a defensive fleet and launches a last defence when first hit,
// until the base is destroyed and its last wave gone.
#include <algorithm>
#include <cmath>
#include <string>

#include "host/components/identity.h"
#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kLogContext = "ridDizede-shipLog";
constexpr std::string_view kCallContext = "ridDizede-incCall";

std::optional<AiOrder> orderOf(Entity ship) {
  const auto* ai = ship.get<AiController>();
  if (!ai) return std::nullopt;
  return ai->orders;
}

}  // namespace

void ZavareDuzaverod::dizedeHarassment(double) {
  player = getPlayerShip(-1).value_or(player);
  PlayerFields& fields = fieldsOf(player);
  if (!fields.captain_log) fields.captain_log = 0;
  const double now = getScenarioTime();
  if (!plot1_message) {
    std::string call = format(_(kCallContext, "[%s in %s] Hostile Dizede approach. Help us, please. We cannot defend "
                                              "ourselves. Your ship is the only thing that stands between us and "
                                              "destruction."),
                              first_station.getCallSign(), first_station.getSectorName());
    if (difficulty() < 1) {
      call += "\n\n" + format(_(kCallContext, "We think there is an Dizede base hiding in a nebula in sector %s"),
                              concealing_nebula.getSectorName());
    }
    fields.harass_message_sent = first_station.sendCommsMessageNoLog(player, call);
    if (fields.harass_message_sent) {
      plot1_message = format(_("orders-comms", "%s has asked for help against the Dizede"), first_station.getCallSign());
      plot1_type = "optional";
      plot1_danger = 0.5;
      plot1_fleets_destroyed = 0;
      plot1_defeat_message = format(_("ridDizede-msgMainscreen", "Station %s destroyed"), first_station.getCallSign());
    }
  }
  if (*fields.captain_log < 1 && now > 90 && plot1_message) {
    player.addToShipLog(
        format(_(kLogContext,
                 "[Captain's Log] We have started our initial shakedown cruise of %s, a %s class ship. The crew are "
                 "glad to be moving up from the class three freighter we used to run. After several years of doing "
                 "cargo delivery runs and personnel transfers, it's nice to be on a ship with more self reliance. "
                 "We've got beam weapons! Our previous ship was defenseless. Unfortunately, our impulse engines are "
                 "not as fast as our previous ship, but we might be able to fix that. That's the kind of compromise "
                 "you make when you purchase surplus military hardware. I suspect that we got such a good deal on the "
                 "ship because the previous owner, the governer of station %s, has an ulterior motive. After all, we "
                 "are the best qualified to run this ship in the sector and we have not seen any other friendly armed "
                 "ships around here."),
               player.getCallSign(), player.getTypeName().value_or(""), first_station.getCallSign()),
        "Green");
    fields.captain_log = 1;
  }
  if (!fields.help_with_dizede_base_message && now > 600 && dizede_harassing_station.isValid()) {
    player.addToShipLog(
        format(_(kLogContext, "[Station %s] Based on our observation of the Dizede base %s in %s, we think it will "
                              "continue to launch harassing spacecraft in our direction. We know it's a large target "
                              "for a small fighter, but we believe you can destroy it, %s. We would be very grateful "
                              "if you would do just that. Our defenses are very limited."),
               first_station.getCallSign(), dizede_harassing_station.getCallSign(),
               dizede_harassing_station.getSectorName(), player.getCallSign()),
        "Magenta");
    fields.help_with_dizede_base_message = "sent";
  }
  if (!first_station.isValid()) {
    globalMessage(plot1_defeat_message.value_or(""));
    victory("Dizede");
    return;
  }
  launchHarassmentWave();
  if (!plot1) return;
  manageIndependentDefenders();
  manageDefensiveFleet();
  manageLastDefense();
}

void ZavareDuzaverod::launchHarassmentWave() {
  const bool base = dizede_harassing_station.isValid();
  const Vec2 station = *first_station.getPosition();
  if (!plot1_fleet_spawned) {
    Vec2 point;
    if (base) {
      const Vec2 at = *dizede_harassing_station.getPosition();
      point = {(at.x + station.x) / 2, (at.y + station.y) / 2};
    } else {
      point = station + vectorFromAngle(first_station_angle, distance(player, first_station));
    }
    // Before the call is placed the wave has no danger of its own yet; it comes at danger 1.
    plot1_fleet = spawnEnemies(point.x, point.y, plot1_danger.value_or(1), "Dizede");
    for (const Entity ship : plot1_fleet) ship.orderFlyTowards(station.x, station.y);
    plot1_fleet_spawned = true;
    return;
  }
  if (!anyValid(plot1_fleet)) {
    if (base) {
      const double now = getScenarioTime();
      if (!plot1_time) {
        const double extra = random(1, 30);
        plot1_time = now + 500 + extra - 100 * difficulty();
        if (plot1_fleets_destroyed) ++*plot1_fleets_destroyed;
      } else if (now > *plot1_time) {
        plot1_danger = plot1_danger.value_or(0.5) + 0.75;
        plot1_fleet_spawned = false;
        plot1_time.reset();
      }
    } else {
      endHarassment();
      return;
    }
  }
  if (base && difficulty() >= 1) {
    double rotation = dizede_harassing_station.getRotation().value_or(0) + (difficulty() >= 2 ? 0.15 : 0.1);
    if (rotation >= 360) rotation -= 360;
    dizede_harassing_station.setRotation(rotation);
  }
}

void ZavareDuzaverod::endHarassment() {
  closeHarassment();
  player.addReputationPoints(100);
  first_station.sendCommsMessage(player, _(kCallContext, "Thanks for taking care of that Dizede base and all the "
                                                         "Dizede ships it deployed. Dock with us for a token of our "
                                                         "appreciation"));
}

void ZavareDuzaverod::closeHarassment() {
  plot1 = nullptr;
  plot1_type.reset();
  plot1_time.reset();
  plot1_defensive_time.reset();
  plot1_danger.reset();
  plot1_fleet_spawned = false;
  plot1_defensive_fleet_spawned = false;
  dizede_harassment_upgrade = true;
  plot2 = &ZavareDuzaverod::contractTarget;
}

void ZavareDuzaverod::manageIndependentDefenders() {
  if (plot1_independent_fleet_spawned) {
    if (!anyValid(plot1_independent_fleet)) plot1_independent_fleet_spawned = false;
    return;
  }
  if (!dizede_harassing_station.isValid() || !plot1_danger) return;
  if (static_cast<long long>(std::floor(*plot1_danger)) % 2 != 0) return;
  const Vec2 station = *first_station.getPosition();
  plot1_independent_fleet = spawnEnemies(station.x, station.y, *plot1_danger, "Independent", 2000);
  for (const Entity ship : plot1_independent_fleet) {
    ship.orderDefendTarget(first_station).setScannedByFaction("Independent", true);
  }
  plot1_independent_fleet_spawned = true;
}

void ZavareDuzaverod::manageDefensiveFleet() {
  if (!plot1_defensive_fleet_spawned) {
    if (!dizede_harassing_station.isValid()) return;
    const Vec2 base = *dizede_harassing_station.getPosition();
    plot1_defensive_fleet = spawnEnemies(base.x, base.y, 1, "Dizede", 2000);
    for (const Entity ship : *plot1_defensive_fleet) ship.orderDefendTarget(dizede_harassing_station);
    plot1_defensive_fleet_spawned = true;
    return;
  }
  std::vector<Entity>& fleet = plot1_defensive_fleet.value();
  // One gone ship leaves the list a tick, the last taking its place; the rearming waits for that.
  if (const auto gone = std::ranges::find_if(fleet, [](Entity ship) { return !ship.isValid(); }); gone != fleet.end()) {
    *gone = fleet.back();
    fleet.pop_back();
    return;
  }
  for (const Entity ship : fleet) rearm(ship);
  if (!fleet.empty() || !dizede_harassing_station.isValid()) return;
  const double now = getScenarioTime();
  if (!plot1_defensive_time) {
    const double extra = random(1, 30);
    plot1_defensive_time = now + 500 + extra - 100 * difficulty();
  } else if (now > *plot1_defensive_time) {
    plot1_defensive_fleet_spawned = false;
    plot1_defensive_time.reset();
  }
}

void ZavareDuzaverod::manageLastDefense() {
  if (!dizede_harassing_station.isValid()) return;
  if (plot1_last_defense) {
    for (const Entity ship : *plot1_last_defense_fleet) {
      if (ship.isValid()) rearm(ship);
    }
    return;
  }
  if (dizede_harassing_station.getHull() >= dizede_harassing_station.getHullMax()) return;
  const Vec2 base = *dizede_harassing_station.getPosition();
  plot1_last_defense_fleet = spawnEnemies(base.x, base.y, 5, "Dizede", 2000);
  if (difficulty() <= 1) {
    for (const Entity p : getActivePlayerShips()) {
      if (p.getAlertLevel() != "Normal") continue;
      p.commandSetAlertLevel("yellow");
      if (difficulty() < 1) p.commandSetShields(true);
    }
  }
  std::string names;
  for (const Entity ship : *plot1_last_defense_fleet) {
    ship.orderDefendTarget(dizede_harassing_station);
    names += (names.empty() ? "" : ", ") + ship.getCallSign();
  }
  const std::string text = plot1_last_defense_fleet->size() > 1
                               ? format(_(kLogContext, "%s just launched these ships: %s"),
                                        dizede_harassing_station.getCallSign(), names)
                               : format(_(kLogContext, "%s just launched %s"), dizede_harassing_station.getCallSign(),
                                        names);
  player.addToShipLog(text, "Red");
  plot1_last_defense = true;
}

bool ZavareDuzaverod::hostilePlayerWithin(Entity ship, double range) {
  const std::optional<Entity> faction = ship.getFactionId();
  return std::ranges::any_of(ship.getObjectsInRange(range), [&](Entity obj) {
    return isObjectType(obj, "PlayerSpaceship") && obj.getFactionId() != faction;
  });
}

void ZavareDuzaverod::rearm(Entity ship) {
  bool low = false;
  bool any_stock = false;
  bool full = true;
  for (const std::string_view type : scavenger_tables::missileTypes()) {
    const int most = ship.getWeaponStorageMax(type);
    if (most <= 0) continue;
    const int stock = ship.getWeaponStorage(type);
    if (stock <= most / 2.0) low = true;
    if (stock > 0) any_stock = true;
    if (stock < most) full = false;
  }
  const std::optional<AiOrder> order = orderOf(ship);
  if (order == AiOrder::DefendTarget && ship.getWeaponTubeCount() > 0) {
    if (low && !hostilePlayerWithin(ship, 7500)) {
      ship.orderDock(dizede_harassing_station);
    } else if (!any_stock && !hostilePlayerWithin(ship, 5000)) {
      ship.orderDock(dizede_harassing_station);
    }
  } else if (order == AiOrder::Dock) {
    if (hostilePlayerWithin(ship, 7500)) {
      const bool beams = ship.getBeamWeaponRange(0) > 0;
      if (beams || (ship.getWeaponTubeCount() > 0 && any_stock)) ship.orderDefendTarget(dizede_harassing_station);
    } else if (full) {
      ship.orderDefendTarget(dizede_harassing_station);
    }
  }
}

}  // namespace tarnholm
