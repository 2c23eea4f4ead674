// The GM's configuration while paused: terrain and arena, times, enemies, flag scan and tracking,
// the end by destruction, markers, wing names and the tag values.
#include <string>

#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/station_placement/station_pool.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {

using namespace capture_flag;

namespace {

constexpr std::string_view kButton = "buttonGM";
constexpr std::string_view kMessage = "msgGM";
constexpr std::string_view kMarkers[] = {"stars", "buoys", "none"};

}  // namespace

void CaptureFlag::setGMButtons() {
  mainGMButtons = &CaptureFlag::mainGMButtonsDuringPause;
  showMainGMButtons();
}

void CaptureFlag::addMenuButton(std::string caption, Menu menu) {
  addGMFunction(std::move(caption), [this, menu] { (this->*menu)(); });
}

void CaptureFlag::addVersionButton() {
  addGMFunction(format(_(kButton, "Version %s"), scenario_version), [this] {
    const std::string text = format(_(kMessage, "Scenario version %s"), scenario_version) + "\n" +
                             format("Tarnholm host %s", getTHVersion());
    addGMMessage(text);
    print(text);
  });
}

void CaptureFlag::addDiagnosticButton() {
  addGMFunction(diagnostic ? _(kButton, "Turn off Diagnostic") : _(kButton, "Turn on Diagnostic"), [this] {
    diagnostic = !diagnostic;
    showMainGMButtons();
  });
}

void CaptureFlag::mainGMButtonsDuringPause() {
  clearGMFunctions();
  addVersionButton();
  addDiagnosticButton();
  addMenuButton(format(_(kButton, "+Terrain: %s"), terrain_type_name), &CaptureFlag::setTerrain);
  addMenuButton(_(kButton, "+Player Config"), &CaptureFlag::playerConfig);
  const int game = static_cast<int>(gameTimeLimit / 60);
  const int hide = static_cast<int>(hideFlagTime / 60);
  addMenuButton(autoEnemies ? format(_(kButton, "+Times G%i H%i E%i"), game, hide, static_cast<int>(inter_wave / 60))
                            : format(_(kButton, "+Times G%i H%i"), game, hide),
                &CaptureFlag::setGameTimeLimit);
  addGMFunction(format(_(kButton, "Enemies: %s ->Next"), enemy_power_text), [this] {
    useEnemyConfig((enemy_config_index + 1) % enemyConfigs().size());
    showMainGMButtons();
  });
  addGMFunction(format(_(kButton, "Flag scan: %s ->Next"), flag_scan_config_text), [this] {
    useFlagScanConfig((flag_scan_config_index + 1) % flag_scan_config.size());
    showMainGMButtons();
  });
  addGMFunction(format(_(kButton, "Flag track: %s ->Next"), tracking_config_text), [this] {
    useTrackingConfig((tracking_config_index + 1) % trackingConfigs().size());
    showMainGMButtons();
  });
  addGMFunction(side_destroyed_ends_game ? _(kButton, "Destroy = end on") : _(kButton, "Destroy = end off"), [this] {
    side_destroyed_ends_game = !side_destroyed_ends_game;
    showMainGMButtons();
  });
  addGMFunction(format(_(kButton, "Marker: %s ->Next"), boundary_marker), [this] {
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(kMarkers); ++i) {
      if (markerIs(kMarkers[i])) next = (i + 1) % std::size(kMarkers);
    }
    boundary_marker = _("setting-marker", kMarkers[next]);
    plotTeamDemarcationLine();
    plotFlagPlacementBoundaries();
    showMainGMButtons();
  });
}

void CaptureFlag::setTerrain() {
  clearGMFunctions();
  addMenuButton(_(kButton, "-from Terrain"), &CaptureFlag::showMainGMButtons);
  addGMFunction(format(_(kButton, "Size: %s -> Next"), terrain_size), [this] {
    const ArenaConfig* next = &arenaConfigs()[0];
    if (terrain_size == _(kButton, "medium")) {
      next = findRow(arenaConfigs(), "Large");
    } else if (terrain_size == _(kButton, "large")) {
      next = findRow(arenaConfigs(), "Small");
    }
    boundary = next->boundary;
    terrain_size = _(kButton, next->text);
    rebuildTerrain();
    plotFlagPlacementBoundaries();
    setTerrain();
  });
  for (const TerrainChoice& choice : terrainChoices()) {
    const std::string text = _(kButton, choice.text);
    addGMFunction(text == terrain_type_name ? text + "*" : text, [this, &choice, text] {
      terrain_type_name = text;
      terrainType = choice.func;
      rebuildTerrain();
      setTerrain();
    });
  }
}

void CaptureFlag::rebuildTerrain() {
  for (const Entity& object : terrain_objects) object.destroy();
  terrain_objects.clear();
  stationList.clear();
  placement.resetStationPool();
  // A builder starts from the defaults: no forced station size, no relocation of its own, no lines.
  stationSize.reset();
  player_tag_relocate_x = playerStartX;
  player_tag_relocate_y = playerStartY;
  nebula_lines = {};
  (this->*terrainType)();
}

void CaptureFlag::playerConfig() {
  clearGMFunctions();
  addMenuButton(_(kButton, "-from Player Config"), &CaptureFlag::showMainGMButtons);
  addGMFunction(_(kButton, "Show control codes"), [this] { showControlCodes(std::nullopt); });
  addGMFunction(_(kButton, "Show Radadir codes"), [this] { showControlCodes("Radadir"); });
  addGMFunction(_(kButton, "Show Human codes"), [this] { showControlCodes("Diver Uvud"); });
  addGMFunction(wingSquadronNames ? _(kButton, "Wing Names On") : _(kButton, "Wing Names Off"), [this] {
    if (!wingSquadronNames) {
      wingSquadronNames = true;
    } else if (getActivePlayerShips().empty()) {
      wingSquadronNames = false;
    } else {
      addGMMessage(_(kMessage,
                     "Cannot disable wing names now that player ships have been spawned.\nClose the server and "
                     "restart if you *really* don't want the wing names"));
    }
    playerConfig();
  });
  addMenuButton(format(_(kButton, "+Tags %.2f, %.1fU"), tagDamage, tag_distance / 1000), &CaptureFlag::setTagValues);
  addMenuButton(dronesAreAllowed ? _(kButton, "+Drones On") : _(kButton, "+Drones Off"), &CaptureFlag::configureDrones);
}

void CaptureFlag::setGameTimeLimit() {
  clearGMFunctions();
  addMenuButton(_(kButton, "-Main from times"), &CaptureFlag::showMainGMButtons);
  const auto minutes = [](double seconds) { return static_cast<int>(seconds / 60); };
  const auto step = [this, minutes](std::string_view caption, double now, double after, auto change) {
    addGMFunction(format(_(kButton, caption), minutes(now), minutes(after)), [this, change] {
      change();
      setGameTimeLimit();
    });
  };
  step("Game %i Add 5 -> %i", gameTimeLimit, gameTimeLimit + 300, [this] { maxGameTime = gameTimeLimit += 300; });
  if (gameTimeLimit > hideFlagTime + 300) {
    step("Game %i Del 5 -> %i", gameTimeLimit, gameTimeLimit - 300, [this] { maxGameTime = gameTimeLimit -= 300; });
  }
  if (hideFlagTime < gameTimeLimit - 300) {
    step("Hide Flag %i Add 5 -> %i", hideFlagTime, hideFlagTime + 300, [this] { hideFlagTime += 300; });
  }
  if (hideFlagTime > 300) {
    step("Hide Flag %i Del 5 -> %i", hideFlagTime, hideFlagTime - 300, [this] { hideFlagTime -= 300; });
  } else if (hideFlagTime > 60) {
    step("Hide Flag %i Del 4 -> %i", hideFlagTime, hideFlagTime - 240, [this] { hideFlagTime -= 240; });
  }
  if (!autoEnemies) return;
  const auto new_wave_time = [this] {
    const double extra = random(1, 60);
    wave_time = getScenarioTime() + inter_wave + extra;
  };
  if (inter_wave < 1200) {
    step("Enemy %i Add 1 -> %i", inter_wave, inter_wave + 60, [this, new_wave_time] {
      inter_wave += 60;
      new_wave_time();
    });
  }
  if (inter_wave > 120) {
    step("Enemy %i Del 1 -> %i", inter_wave, inter_wave - 60, [this, new_wave_time] {
      inter_wave -= 60;
      new_wave_time();
    });
  }
}

void CaptureFlag::addTagBackButtons() {
  addMenuButton(_(kButton, "-Main from Tag"), &CaptureFlag::showMainGMButtons);
  addMenuButton(_(kButton, "-Player Config"), &CaptureFlag::playerConfig);
}

void CaptureFlag::setTagValues() {
  clearGMFunctions();
  addTagBackButtons();
  addMenuButton(format(_(kButton, "+Tag distance %.1fU"), tag_distance / 1000), &CaptureFlag::setTagDistance);
  addMenuButton(format(_(kButton, "+Tag damage %.2f"), tagDamage), &CaptureFlag::setTagDamage);
}

void CaptureFlag::setTagDistance() {
  clearGMFunctions();
  addTagBackButtons();
  addMenuButton(_(kButton, "-From Tag Distance"), &CaptureFlag::setTagValues);
  if (tag_distance < 5000) {
    addGMFunction(format(_(kButton, "%.1fU Add .1 -> %.1fU"), tag_distance / 1000, (tag_distance + 100) / 1000), [this] {
      tag_distance += 100;
      setTagDistance();
    });
  }
  if (tag_distance > 500) {
    addGMFunction(format(_(kButton, "%.1fU Del .1 -> %.1fU"), tag_distance / 1000, (tag_distance - 100) / 1000), [this] {
      tag_distance -= 100;
      setTagDistance();
    });
  }
}

void CaptureFlag::setTagDamage() {
  clearGMFunctions();
  addTagBackButtons();
  addMenuButton(_(kButton, "-From Tag Dmg"), &CaptureFlag::setTagValues);
  if (tagDamage < 2) {
    addGMFunction(format(_(kButton, "%.2f Add .25 -> %.2f"), tagDamage, tagDamage + 0.25), [this] {
      tagDamage += 0.25;
      setTagDamage();
    });
  }
  if (tagDamage > 0.25) {
    addGMFunction(format(_(kButton, "%.2f Del .25 -> %.2f"), tagDamage, tagDamage - 0.25), [this] {
      tagDamage -= 0.25;
      setTagDamage();
    });
  }
}

}  // namespace tarnholm
