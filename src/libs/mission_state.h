#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/callbacks.h"

namespace tarnholm {

struct CallSignPools;
namespace upgrades {
struct UpgradeGlobals;
}  // namespace upgrades

/// What the libraries of one scenario share. The scenario sets these before it places stations,
/// names ships or sells upgrades; every library keeps a reference to the one object and reads the
/// value set last, never a copy. An empty optional is a value the scenario has not set; the
/// library that needs it first builds its default.
struct MissionState {
  template <class V>
  using Map = std::map<std::string, V, std::less<>>;

  MissionState();
  ~MissionState();
  // Libraries keep references to the one object.
  MissionState(const MissionState&) = delete;
  MissionState& operator=(const MissionState&) = delete;

  /// 1 is normal, 0.5 easy, 2 hard; each scenario maps its own setting ("Difficulty", "Murphy")
  /// onto it. Unset until the scenario sets it or the station pool is built, which sets 1; the
  /// station defaults roll their missiles otherwise while it is unset.
  std::optional<double> difficulty;
  /// The difficulty for the rules that need one: normal (1) while it is unset.
  double difficultyLevel() const { return difficulty.value_or(1.0); }
  /// The bound of the search loops that stop after so many tries. Several modules set it; the
  /// value set last counts.
  int max_repeat_loop = 100;
  /// The upgrade-path table and the price base that the upgrade libraries share.
  upgrades::UpgradeGlobals& upgrades() { return *upgrades_; }

  /// The station dialogue that placement installs on every station it places while this is set.
  CommsFunction commsStation;
  /// The faction of a placed station whose call names none.
  std::optional<std::string> stationFaction;
  /// The pool's groups in the order that a placement without a name takes them.
  std::optional<std::vector<std::string>> station_priority;
  /// Station template name to the size modifier of a placed station's service chances; its keys
  /// are the sizes a placement accepts.
  std::optional<Map<double>> station_template_chance;
  /// Faction name to the faction modifier of a placed station's service chances.
  std::optional<Map<double>> faction_station_service_chance;
  /// Every trade good, in the order that trades draw from them.
  std::optional<std::vector<std::string>> commonGoods;
  /// The component goods ("impulse", "warp" ...) that stations make and buy.
  std::optional<std::vector<std::string>> componentGoods;
  /// The mineral goods ("nickel", "gold" ...) that stations mine and buy.
  std::optional<std::vector<std::string>> mineralGoods;

  /// The number of the last faction call sign, 0 before the first; callers may set it.
  int suffix_index = 0;
  /// Letters of a default call-sign prefix; raised by one when the letter pool is first made.
  int prefix_length = 0;
  /// The letters and faction names that call signs have not drawn yet.
  CallSignPools& call_sign_pools() { return *call_sign_pools_; }
  /// Rebuilds the scenario's main GM set; the shared GM menus go back through it.
  std::function<void()> mainGMButtons;
  /// The comms of CPU ships, which freighters take when they are built; none until the comms
  /// library (or the scenario) sets it.
  CommsFunction commsShip;
  /// The comms of service jonques, taken the same way.
  CommsFunction commsServiceJonque;

 private:
  // Out of line, so that the many files that include this header need neither definition.
  std::unique_ptr<upgrades::UpgradeGlobals> upgrades_;
  std::unique_ptr<CallSignPools> call_sign_pools_;
};

}  // namespace tarnholm
