// The GM's two pages: the main page, and the missions page with the status report of the plot
// slots, the two skips and the marking of the research asteroids that hold osmium and iridium.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kButton = "buttonGM";
constexpr std::string_view kMessage = "msgGM";

// The places of osmium and iridium in the element table.
constexpr std::size_t kOsmium = 0;
constexpr std::size_t kIridium = 5;

}  // namespace

void ZavareDuzaverod::mainGMButtons() {
  clearGMFunctions();
  addGMFunction(_(kButton, "+Missions"), [this] { missionSelection(); });
  addGMFunction(_(kButton, "+Spawn Ship(s)"), [this] { spawn_ships_.spawnGMShips(); });
}

void ZavareDuzaverod::missionSelection() {
  clearGMFunctions();
  addGMFunction(_(kButton, "-Main from missions"), [this] { mainGMButtons(); });
  addGMFunction(_(kButton, "Mission Status"), [this] { addGMMessage(missionStatus()); });
  if (plot1 && plot1 != &ZavareDuzaverod::radadirDiversionarySabotage) {
    addGMFunction(_(kButton, "Skip Harassment"), [this] { skipHarassment(); });
  }
  if (plot2 == &ZavareDuzaverod::contractTarget) {
    addGMFunction(_(kButton, "Skip Local Contracts"), [this] { skipLocalContracts(); });
  }
  addGMFunction(_(kButton, "Mark asteroids"), [this] { markAsteroids(); });
}

void ZavareDuzaverod::skipHarassment() {
  player = getPlayerShip(-1).value_or(player);
  impulseUpgrade(player);
  missileTubeUpgrade(player);
  beamUpgrade({.damage = true, .power_use = true, .heat_generated = true});
  fieldsOf(player).beam_damage_upgrade = true;
  jumpDriveUpgrade(player);
  player.addReputationPoints(200);
  closeHarassment();
  addGMMessage(_(kMessage, "Harassment skipped"));
  missionSelection();
}

void ZavareDuzaverod::skipLocalContracts() {
  player = getPlayerShip(-1).value_or(player);
  int mount = 1;
  while (player.getBeamWeaponRange(mount) >= 1) ++mount;
  player.setBeamWeapon(mount, 20, 0, 1200, 6, 5);
  player.setMaxEnergy(player.getMaxEnergy() * 1.5);
  player.setEnergy(player.getMaxEnergy());
  player.setHullMax(player.getHullMax() * 1.5);
  player.setHull(player.getHullMax());
  if (player.getShieldCount() == 1) {
    player.setShieldsMax({player.getShieldMax(0) * 1.25});
  } else {
    player.setShieldsMax({player.getShieldMax(0) * 1.25, player.getShieldMax(1) * 1.25});
  }
  player.addToShipLog(format(_("contract-shipLog", "A rare long range contract has been posted at station %s"),
                             first_station.getCallSign()),
                      "Magenta");
  transition_contract_message = true;
  plot2 = nullptr;
  addGMMessage(_(kMessage, "Local contracts skipped"));
  missionSelection();
}

void ZavareDuzaverod::markAsteroids() {
  for (const Entity asteroid : research_asteroids) {
    if (!asteroid.isValid()) continue;
    const AsteroidFields* fields = asteroid.get<AsteroidFields>();
    if (!fields || !fields->elements[kOsmium] || !fields->elements[kIridium]) continue;
    const Vec2 at = *asteroid.getPosition();
    Zone()
        .setPoints({at.x - 250, at.y - 250, at.x + 250, at.y - 250, at.x + 250, at.y + 250, at.x - 250, at.y + 250})
        .setColor(128, 0, 0);
  }
}

std::string ZavareDuzaverod::missionStatus() {
  const double now = getScenarioTime();
  const auto seconds = [now](double at) { return static_cast<int>(std::floor(at - now)); };
  const auto add = [this](std::string& report, std::string_view piece, const auto&... values) {
    report = format(_(kMessage, piece), report, values...);
  };
  const auto count = [](const std::vector<Entity>& fleet) {
    return static_cast<int>(std::ranges::count_if(fleet, [](Entity ship) { return ship.isValid(); }));
  };
  std::string report = _(kMessage, "Plot 1:");
  if (!plot1) {
    add(report, "%s nil");
  } else {
    if (plot1 == &ZavareDuzaverod::radadirDiversionarySabotage) add(report, "%s Radadir diversionary sabotage");
    if (plot1 == &ZavareDuzaverod::longDistanceCargo) add(report, "%s long distance cargo");
    if (plot1 == &ZavareDuzaverod::transitionContract) add(report, "%s transition contract");
    if (plot1 == &ZavareDuzaverod::dizedeHarassment) add(report, "%s Dizede harassment");
    if (plot1_type == "optional") add(report, "%s (optional)");
    if (plot1 == &ZavareDuzaverod::dizedeHarassment) {
      if (plot1_time) add(report, "%s\n    seconds remaining until next harassment wave:%i", seconds(*plot1_time));
      if (plot1_defensive_fleet_spawned && plot1_defensive_fleet) {
        add(report, "%s\n    defensive fleet size:%i", static_cast<int>(plot1_defensive_fleet->size()));
      }
      if (!plot1_defensive_fleet_spawned && plot1_defensive_time) {
        add(report, "%s\n    seconds remaining until next defensive fleet:%i", seconds(*plot1_defensive_time));
      }
      if (plot1_danger) add(report, "%s\n    danger:%.2f", *plot1_danger);
      if (plot1_fleets_destroyed) add(report, "%s\n    fleets destroyed:%i", *plot1_fleets_destroyed);
      if (plot1_last_defense && plot1_last_defense_fleet) {
        add(report, "%s\n    last defense fleet size:%i", count(*plot1_last_defense_fleet));
      }
    }
    if (plot1 == &ZavareDuzaverod::radadirDiversionarySabotage) {
      if (diversionary_sabotage_fleet) {
        add(report, "%s\n    Radadir diversionary fleet size:%i", count(*diversionary_sabotage_fleet));
      }
      if (radadir_sabotage_diversion_time) {
        add(report, "%s\n    seconds remaining until next check for reinforcements:%i",
            seconds(*radadir_sabotage_diversion_time));
      }
      if (radadir_diversion_danger) {
        add(report, "%s\n    Radadir diversion danger:%i", static_cast<int>(*radadir_diversion_danger));
      }
      if (defend_against_radadir_fleet) {
        add(report, "%s\n    defend against Radadir fleet size:%i", count(*defend_against_radadir_fleet));
      }
      if (!supply_depot_station || !supply_depot_station->isValid()) {
        add(report, "%s\n    supply depot station has been destroyed");
      } else if (stationFieldsOf(*supply_depot_station).sabotaged.value_or(false)) {
        add(report, "%s\n    supply depot station %s has been sabotaged.", supply_depot_station->getCallSign());
      }
    }
    if (plot1 == &ZavareDuzaverod::longDistanceCargo) {
      if (player.isValid() && supply_depot_station && supply_depot_station->isValid()) {
        add(report, "%s    distance between %s and %s:%i units", player.getCallSign(), supply_depot_station->getCallSign(),
            static_cast<int>(std::floor(distance(player, *supply_depot_station) / 1000)));
      }
      if (supply_sabotage_fleet) add(report, "%s\n    supply sabotage fleet size:%i", count(*supply_sabotage_fleet));
    }
  }
  add(report, "%s\nPlot 2:");
  if (plot2 != &ZavareDuzaverod::contractTarget) {
    add(report, "%s nil");
  } else {
    add(report, "%s contract target");
    if (dizede_vengance_fleet_time) {
      add(report, "%s\n    seconds remaining until next Dizede vengance fleet:%i", seconds(*dizede_vengance_fleet_time));
    }
    for (const Entity station : contract_station) {
      if (!station.isValid()) continue;
      add(report, "%s\n    contract target station %s", station.getCallSign());
      const StationFields& fields = stationFieldsOf(station);
      if (fields.harass_fleet) {
        add(report, "%s, harassing Dizede fleet size:%i", count(*fields.harass_fleet));
      } else if (fields.delay_timer) {
        add(report, "%s, seconds until next harassment check:%i", seconds(*fields.delay_timer));
      }
    }
    for (const Entity station : independent_station) {
      if (!station.isValid()) continue;
      const StationFields* fields = station.get<StationFields>();
      if (!fields) continue;
      for (const auto& [key, entry] : fields->contract) {
        const bool start = entry.type == ContractEntry::Type::start;
        const std::string status = start ? _(kMessage, entry.accepted ? "accepted" : "not accepted")
                                         : _(kMessage, entry.fulfilled ? "fulfilled" : "not fulfilled");
        add(report, "%s\n    contract at %s: %s status: %s", station.getCallSign(), key, status);
      }
    }
    if (transition_contract_delay) {
      add(report, "%s\n    seconds until transition contract:%i", seconds(*transition_contract_delay));
    }
  }
  add(report, "%s\nPlot 3:");
  if (plot3 != &ZavareDuzaverod::ravorAsteroid) {
    add(report, "%s nil");
  } else {
    add(report, "%s Ravor asteroid (optional)");
    const PlayerFields& fields = fieldsOf(player);
    if (fields.asteroid_start_time && now - *fields.asteroid_start_time > 300) {
      add(report, "%s\n    asteroid structure in notes");
    }
    if (!fields.asteroid_identified) {
      add(report, "%s\n    asteroid has not yet been identified");
    } else {
      add(report, "%s\n    asteroid identified");
      if (!fields.ravor_aboard) {
        add(report, "%s\n    Ravor has not yet boarded %s", player.getCallSign());
      } else {
        add(report, "%s\n    Ravor is aboard");
        if (!first_station.isValid()) {
          add(report, "%s\n    mission cannot be completed due to the destruction of the first mission station.");
        } else if (stationFieldsOf(first_station).asteroid_upgrade) {
          add(report, "%s\n    asteroid research reward is available on %s", first_station.getCallSign());
          if (!fields.asteroid_upgrade) {
            add(report, "%s\n    asteroid research reward has not yet been claimed by %s", player.getCallSign());
          }
        } else {
          add(report, "%s\n    asteroid research reward is not yet available on %s", first_station.getCallSign());
        }
      }
    }
  }
  add(report, "%s\nPlot 4:");
  constexpr std::pair<Step, std::string_view> kHighwaymen[] = {
      {&ZavareDuzaverod::highwaymen, "%s highwaymen"},
      {&ZavareDuzaverod::highwaymenAlerted, "%s highwaymen alerted"},
      {&ZavareDuzaverod::highwaymenPounce, "%s highwaymen pounce"},
      {&ZavareDuzaverod::highwaymenAftermath, "%s highwaymen aftermath"},
      {&ZavareDuzaverod::highwaymenReset, "%s highwaymen reset"}};
  const auto state = std::ranges::find(kHighwaymen, plot4, &std::pair<Step, std::string_view>::first);
  if (!plot4 || state == std::end(kHighwaymen)) {
    add(report, "%s nil");
  } else {
    add(report, state->second);
    if (highway_time) add(report, "%s\n    seconds until next event:%i", seconds(*highway_time));
    if (!highwaymen_fleet.empty()) add(report, "%s\n    highwaymen fleet size:%i", count(highwaymen_fleet));
  }
  add(report, "%s\nPlot 5:");
  if (plot5 == &ZavareDuzaverod::removeZone) {
    add(report, "%s highwaymen warning zone");
    if (zone_time) add(report, "%s: seconds until zone removal:%i", seconds(*zone_time));
  } else {
    add(report, "%s nil");
  }
  add(report, "%s\nPlot 6:");
  if (plot6 == &ZavareDuzaverod::worldEnd) {
    add(report, "%s world end");
  } else if (plot6 == &ZavareDuzaverod::radadirPlanetBuster) {
    add(report, "%s Radadir planet buster");
    if (radadir_planet_buster_time) {
      add(report, "%s\n    seconds until next fleet check:%i", seconds(*radadir_planet_buster_time));
    }
    if (planetary_attack_fleet_adjust_time) {
      add(report, "%s\n    seconds until next fleet target adjustment/planet check:%i",
          seconds(*planetary_attack_fleet_adjust_time));
    }
    if (planetary_attack_fleet) {
      const int size = count(*planetary_attack_fleet);
      add(report, "%s\n    planetary attack fleet size:%i", size);
      if (size > 0) {
        std::string ships;
        for (const Entity ship : *planetary_attack_fleet) {
          if (!ship.isValid()) continue;
          ships = ships.empty() ? format(_(kMessage, "Ships: %s"), ship.getCallSign())
                                : format(_(kMessage, "%s, %s"), ships, ship.getCallSign());
        }
        add(report, "%s\n    %s", ships);
      }
    }
    if (radadir_planetary_danger) {
      add(report, "%s\n    Radadir planetary danger:%i", static_cast<int>(*radadir_planetary_danger));
    }
  } else {
    add(report, "%s nil");
  }
  add(report, "%s\nPlot 7:");
  if (plot7 == &ZavareDuzaverod::explodingPlanetDebris) {
    add(report, "%s exploding planet debris");
    if (exploding_planet_time) {
      add(report, "%s\n    seconds remaining until explosion actions are done:%i", seconds(*exploding_planet_time));
    }
  } else {
    add(report, "%s nil");
  }
  add(report, "%s\nPlot 8:");
  if (plot8 == &ZavareDuzaverod::opportunisticPirates) {
    add(report, "%s opportunistic pirates");
    if (greedy_pirate_fleet) add(report, "%s\n    greedy pirate fleet size:%i", count(*greedy_pirate_fleet));
    if (pirate_adjust_time) {
      add(report, "%s\n    seconds remaining until next pirate fleet adjustment check:%i", seconds(*pirate_adjust_time));
    }
    if (greedy_pirate_danger) add(report, "%s\n    greedy pirate danger:%i", static_cast<int>(*greedy_pirate_danger));
  } else {
    add(report, "%s nil");
  }
  return report;
}

}  // namespace tarnholm
