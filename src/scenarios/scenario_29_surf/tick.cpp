// The tick of the wave defence: hazards and traffic, per-ship services, the countdown between
// waves, the count of the wave's enemies, and the end once both friendly stations are gone.
#include <cmath>
#include <string>

#include "host/components/enums.h"
#include "host/components/identity.h"
#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_29_surf/wave_defence.h"

namespace tarnholm {

namespace {

constexpr double kWaveDelay = 15;
constexpr double kShownCountdown = 5;
constexpr double kEarlyEndAfter = 900;

}  // namespace

void WaveDefence::update(double delta) {
  if (delta == 0) return;
  asteroidStorm();
  for (const Entity p : getActivePlayerShips()) {
    improvedStationService(p);
    checkZones(p);
    nameBanner(p);
  }
  randomTransports();

  if (spawn_wave_delay) {
    *spawn_wave_delay -= delta;
    // The last tick may leave a hair at or below 0, which would show as a "0".
    if (*spawn_wave_delay < kShownCountdown && *spawn_wave_delay > 0) {
      globalMessage(format("%i", static_cast<int>(std::ceil(*spawn_wave_delay))));
    }
    if (*spawn_wave_delay < 0) {
      spawn_wave_delay.reset();
      spawnWave();
    }
    return;
  }

  int enemies = 0;
  int bases = 0;
  for (const Entity enemy : std::vector<Entity>(enemy_list)) {
    if (!enemy.isValid()) continue;
    ++enemies;
    const bool base = isObjectType(enemy, "SpaceStation") || enemy.getTypeName() == "Defense platform";
    if (base) {
      ++bases;
    } else if (const AiController* ai = enemy.get<AiController>();
               ai && (ai->orders == AiOrder::Idle || ai->orders == AiOrder::DefendLocation)) {
      enemy.orderRoaming();
    }
    dropWarpJammer(enemy);
  }
  const std::size_t friendlies = countValid(friendly_stations);

  if (enemies == 0) {
    spawn_wave_delay = kWaveDelay;
    if (wave_number == 0) {
      globalMessage(_("msgMainscreen", "Zere'v av! Let the waves begin."));
    } else {
      globalMessage(_("msgMainscreen", "Wave cleared!"));
      logToActiveShips(format(_("shipLog", "Wave %i cleared."), wave_number), "Green");
      asteroid_storm = false;
    }
  } else if (enemies == bases) {
    subWave();
  }
  if (friendlies == 0) endGame();
  if (getScenarioTime() > kEarlyEndAfter) earlyEnd();
}

void WaveDefence::improvedStationService(Entity p) { comms.updatePlayerImprovedStationServiceUtility(p); }

void WaveDefence::endGame() {
  std::string summary = _("msgMainscreen", "All friendly bases destroyed.");
  if (player_spawn_count > 1) {
    summary = format(_("msgMainscreen", "%s\n%i player ships deployed."), summary, player_spawn_count);
  } else {
    summary = format(_("msgMainscreen", "%s\nOne player ship deployed."), summary);
  }
  const int completed = wave_number - 1;
  const std::string& enemies = setting("Enemies");
  const auto config = enemy_config.find(enemies);
  const std::string desc = config != enemy_config.end() ? config->second.desc : enemies;
  if (completed > 1) {
    summary = format(_("msgMainscreen", "%s\n%i waves completed at the %s setting."), summary, completed, desc);
  } else if (completed == 1) {
    summary = format(_("msgMainscreen", "%s\nOne wave completed at the %s setting."), summary, desc);
  } else {
    summary = format(_("msgMainscreen", "%s\nNo waves completed at the %s setting."), summary, desc);
  }
  summary = format(_("msgMainscreen", "%s\nDuration: %s."), summary, getDuration());
  if (wave_advance > 0) {
    summary = format(_("msgMainscreen", "%s\nWave advance setting: %s"), summary, wave_advance + 1);
  }
  if (pace_setting_ != "Normal") summary = format(_("msgMainscreen", "%s\nPace setting: %s"), summary, pace_setting_);
  globalMessage(summary);
  victory("Ghosts");
}

}  // namespace tarnholm
