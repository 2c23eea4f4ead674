#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"

namespace tarnholm {

class Environment;
class TerrainKit;
struct CommsData;
struct MissionState;

/// What a mission's buoys read. The lists and `goods_on_ship` must be set.
struct SensorBuoyDef {
  /// The stations and the freighters a sensor buoy may record.
  const std::vector<Entity>* stations = nullptr;
  const std::vector<Entity>* freighters = nullptr;
  /// Gives a freighter its goods.
  std::function<void(Entity ship, CommsData& record)> goods_on_ship = {};
  /// A good's name in a freighter's record.
  std::function<std::string(const std::string& good)> good_name = [](const std::string& good) { return good; };
  /// The advertising buoys' texts, one drawn a buoy.
  std::span<const std::string_view> ad_texts = {};
  /// Whether a sensor buoy draws its record among the lists that hold something, and records
  /// nothing when both are empty; else it records the stations, or while there are freighters
  /// draws between the two.
  bool draw_among_filled_lists = false;
};

/// Data buoys in the terrain: a sensor buoy records up to three stations or three freighters that
/// stood when it was made, an advertising buoy carries a slogan. Both are scanned the harder the
/// higher the mission's difficulty, and stand at a spot of the terrain's search with 200 of clear
/// space that the terrain then keeps.
class SensorBuoys {
 public:
  SensorBuoys(Environment& env, const MissionState& mission, TerrainKit& terrain, SensorBuoyDef def);

  void placeSensorBuoy();
  void placeAdBuoy();

 private:
  std::string recordOfStations();
  std::string recordOfFreighters();

  Environment& env_;
  const MissionState& mission_;
  TerrainKit& terrain_;
  SensorBuoyDef def_;
};

}  // namespace tarnholm
