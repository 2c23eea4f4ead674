// The game configuration: constant tables, globals with their defaults, and the six settings.
#include "host/script_error.h"
#include "host/script_storage.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_state.h"

#include "scenarios/scenario_60_captureFlag/capture_flag.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {

using namespace capture_flag;

namespace {

constexpr std::string_view kGMContext = "buttonGM";

// The place of the row of `rows` named `name`; the header offers only names that have a row.
template <class Row>
std::size_t indexOf(const Scenario& scenario, std::string_view key, std::span<const Row> rows) {
  const Row* row = scenario.findSettingRow(key, rows);
  if (!row) throw ScriptError("no row for the setting value " + scenario.setting(key));
  return static_cast<std::size_t>(row - rows.data());
}

}  // namespace

void CaptureFlag::setConstants() {
  const std::span<const Vec2> starts = diverUvudStarts();
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Vec2 start = starts[static_cast<std::size_t>((slot - 1) / 2)];
    const bool diver_uvud = teamOfSlot(slot) == 0;
    playerStartX[static_cast<std::size_t>(slot)] = diver_uvud ? start.x : -start.x;
    playerStartY[static_cast<std::size_t>(slot)] = diver_uvud ? start.y : -start.y;
    player_start_heading[static_cast<std::size_t>(slot)] = diver_uvud ? 270 : 90;
    player_start_rotation[static_cast<std::size_t>(slot)] = diver_uvud ? 180 : 0;
  }
  const std::span<const std::span<const int>> wings = wingWordCounts();
  for (std::size_t pairs = 1; pairs <= wings.size(); ++pairs) {
    std::vector<std::string>& names = player_wing_names[static_cast<int>(2 * pairs)];
    for (std::size_t word = 0; word < wings[pairs - 1].size(); ++word) {
      const int count = wings[pairs - 1][word];
      for (int number = 1; number <= count; ++number) {
        const std::string suffix = count > 1 ? " " + std::to_string(number) : "";
        names.push_back(std::string(diverUvudWingWords()[word]) + suffix);
        names.push_back(std::string(radadirWingWords()[word]) + suffix);
      }
    }
  }
  player_ship_stats = playerShipStats();
  boundary_beam_string.assign(beamTextures().begin(), beamTextures().end());
  pool_selectivity = "full";
}

void CaptureFlag::setGlobals() {
  player_tag_relocate_x = playerStartX;
  player_tag_relocate_y = playerStartY;
  control_code_stem.assign(controlCodeWords().begin(), controlCodeWords().end());
  boundary_marker = _("setting-marker", "buoys");
  wave_time = getScenarioTime() + inter_wave;
  drone_name_type = _("setting-callsign", "squad-num of size");
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  getScriptStorage().setFunction("gatherStats", [this] { return gatherStats(); });
  stationZebra = SpaceStation()
                     .setTemplate("Small Station")
                     .setFaction("Independent")
                     .setCommsScript("")
                     .setCommsFunction(mission.commsStation)
                     .setPosition(0, 0)
                     .setCallSign("Zebra")
                     .setDescription(_("scienceDescription-station", "Referee"));
  stationList = {stationZebra};
}

void CaptureFlag::setVariations() {
  useEnemyConfig(indexOf(*this, "Enemies", enemyConfigs()));

  const std::span<const MurphyValue> murphy = murphyValues();
  difficulty = murphy[indexOf(*this, "Murphy", murphy)].difficulty;

  const ArenaConfig& arena = arenaConfigs()[indexOf(*this, "Arena", arenaConfigs())];
  boundary = arena.boundary;
  terrain_size = _(kGMContext, arena.text);

  const int normal_depth = irandom(2, 3);
  const int easy_complexity = irandom(1, 2);
  const int hard_depth = irandom(1, 3);
  const int hard_complexity = irandom(3, 4);
  flag_scan_config = {
      {"Normal", normal_depth, 2, _(kGMContext, "normal")},
      {"Easy", 1, easy_complexity, _(kGMContext, "easy")},
      {"Hard", hard_depth, hard_complexity, _(kGMContext, "hard")},
  };
  useFlagScanConfig(indexOf(*this, "Flag Scan", std::span<const FlagScanConfig>(flag_scan_config)));
  useTrackingConfig(indexOf(*this, "Tracking", trackingConfigs()));

  const TerrainChoice& terrain = terrainChoices()[indexOf(*this, "Terrain", terrainChoices())];
  terrainType = terrain.func;
  terrain_type_name = _(kGMContext, terrain.text);
}

void CaptureFlag::useEnemyConfig(std::size_t index) {
  const EnemyConfig& enemies = enemyConfigs()[enemy_config_index = index];
  enemy_power = enemies.number;
  enemy_power_text = _(kGMContext, enemies.text);
  autoEnemies = enemies.auto_enemies;
}

void CaptureFlag::useFlagScanConfig(std::size_t index) {
  const FlagScanConfig& scan = flag_scan_config[flag_scan_config_index = index];
  flagScanDepth = scan.depth;
  flagScanComplexity = scan.complexity;
  flag_scan_config_text = scan.text;
}

void CaptureFlag::useTrackingConfig(std::size_t index) {
  const TrackingConfig& tracking = trackingConfigs()[tracking_config_index = index];
  flag_drop = tracking.drop;
  flag_grab = tracking.grab;
  flag_rescan = tracking.rescan;
  flag_reveal = tracking.reveal;
  tracking_config_text = _(kGMContext, tracking.text);
}

}  // namespace tarnholm
