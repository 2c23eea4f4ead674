// The play buttons that outlive their time, and the status lines on Relay and Operations: the game
// timer, the patrol progress and the telemetry of the patrol stations.
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/format.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

void PatrolDuty::expirePlayButtons(double delta) {
  for (std::size_t i = 0; i < patrol::kExpiringAudio; ++i) {
    std::optional<ButtonHolder>& held = holders_[i];
    if (!held) continue;
    held->timer -= delta;
    if (held->timer >= 0) continue;
    const patrol::AudioMessage& message = patrol::audioMessages()[i];
    held->ship.removeCustom(message.relay_key);
    held->ship.removeCustom(message.operations_key);
    held.reset();
  }
}

void PatrolDuty::showStatus(Entity ship, std::string_view key, const std::string& text) {
  patrol::PatrolShipFields& fields = fieldsOf(ship);
  const std::string ops = std::string(key) + "_ops";
  if (ship.hasPlayerAtPosition("Relay")) {
    ship.addCustomInfo("Relay", key, text);
    fields.status_shown[std::string(key)] = true;
  }
  if (ship.hasPlayerAtPosition("Operations")) {
    ship.addCustomInfo("Operations", ops, text);
    fields.status_shown[ops] = true;
  }
}

void PatrolDuty::hideStatus(Entity ship, std::string_view key) {
  patrol::PatrolShipFields& fields = fieldsOf(ship);
  for (const std::string& name : {std::string(key), std::string(key) + "_ops"}) {
    const auto shown = fields.status_shown.find(name);
    if (shown == fields.status_shown.end()) continue;
    ship.removeCustom(name);
    fields.status_shown.erase(shown);
  }
}

void PatrolDuty::stationStatus(Entity ship, Entity station, std::string_view key, int segments, double weakest_from,
                               std::string_view caption) {
  if (!station.isValid() || !stationFieldsOf(station).telemetry) return;
  bool weakened = false;
  double weakest = weakest_from;
  for (int i = 0; i < segments; ++i) {
    const double level = station.getShieldLevel(i);
    if (level >= station.getShieldMax(i)) continue;
    weakened = true;
    weakest = std::min(weakest, level);
  }
  if (!weakened) {
    hideStatus(ship, key);
    return;
  }
  const double fraction = segments == 1 ? weakest / station.getShieldMax(0) : weakest / 1000;
  const int hull = static_cast<int>(std::floor(station.getHull() / station.getHullMax() * 100));
  showStatus(ship, key, format(_("-tabRelay&Operations", caption), static_cast<int>(std::floor(fraction * 100)), hull));
}

void PatrolDuty::relayStatus(double) {
  for (const Entity ship : slotShips(*this, kSlots)) {
    if (playWithTimeLimit) {
      const int minutes = static_cast<int>(std::floor(gameTimeLimit / 60));
      const int seconds = static_cast<int>(std::floor(std::fmod(gameTimeLimit, 60)));
      const std::string timer = _("-tabRelay&Operations", "Game Timer");
      showStatus(ship, "limit_status",
                 minutes <= 0 ? format(_("-tabRelay&Operations", "%s %i"), timer, seconds)
                              : format(_("-tabRelay&Operations", "%s %i:%.2i"), timer, minutes, seconds));
      continue;
    }
    if (patrolComplete) {
      hideStatus(ship, "mission_status");
      continue;
    }
    const patrol::PatrolShipFields& f = fieldsOf(ship);
    const double average = (f.patrolLegVelmora + f.patrolLegUtopiaPlanitia + f.patrolLegTesquith) / 3.0;
    std::string line =
        format(_("-tabRelay&Operations", "%i%% Complete"), static_cast<int>(std::floor(average / patrolGoal * 100)));
    const int v = f.patrolLegVelmora;
    const int u = f.patrolLegUtopiaPlanitia;
    const int t = f.patrolLegTesquith;
    if (!(v == u && u == t)) {
      if (t == v) {
        line = format(_("-tabRelay&Operations", u < t ? "%s -Utopia Planitia" : "%s +Utopia Planitia"), line);
      } else if (t == u) {
        line = format(_("-tabRelay&Operations", v < t ? "%s -Velmora" : "%s +Velmora"), line);
      } else {
        line = format(_("-tabRelay&Operations", t < v ? "%s -Tesquith" : "%s +Tesquith"), line);
      }
    }
    showStatus(ship, "mission_status", line);
    stationStatus(ship, stationVelmora, "velmora_status", 1, std::numeric_limits<double>::infinity(),
                  "Velmora S:%i%% H:%i%%");
    stationStatus(ship, stationUtopiaPlanitia, "up_status", 3, 1000, "U.P. WS:%i%% H:%i%%");
    stationStatus(ship, stationTesquith, "tesquith_status", 4, 1200, "Tesquith WS:%i%% H:%i%%");
  }
}

}  // namespace tarnholm
