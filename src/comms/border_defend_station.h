#pragma once

#include <string_view>

#include "api/entity.h"
#include "api/script.h"

namespace tarnholm {

/// Keeps one defence ship of a station in service. Given `position_x`, `position_y` and
/// `station_name` (the station), `name` (the defender's key in the station's idle defence
/// fleet), `template`, `faction_id`, and the launcher's comms functions `commsDefendShip` (while
/// the station stands) and `commsShip` (once it is lost). The defender docks to repair and restock
/// when no enemy is close, and once it has stayed whole and fully armed for five minutes it
/// returns to the idle fleet and leaves the world.
class BorderDefendStation : public SeparateScript {
 public:
  static constexpr std::string_view kName = "border_defend_station";
  using SeparateScript::SeparateScript;
  void init() override;
  void update(double delta) override;

  /// Hull and every system the defender uses at their maximum.
  bool shipHealthy() const;
  /// Every missile type but mines at capacity; a ship without tubes is always full.
  bool shipFull() const;

 private:
  void check();

  double check_interval_ = 0.0;
  double check_timer_ = 0.0;
  double inactivity_ = 0.0;
  Entity station_;
  Entity ship_;
};

}  // namespace tarnholm
