#pragma once

#include <string>
#include <vector>

namespace tarnholm {

// The standard lists of trade goods by their keys, which are also their names in English. A
// scenario's own list in `MissionState` takes the place of each.

/// All 28 goods: food, medicine, the minerals, luxury and the components, in the order trades
/// draw from them.
const std::vector<std::string>& standardCommonGoods();
/// The 19 components ("impulse", "warp" ...) that stations make and buy.
const std::vector<std::string>& standardComponentGoods();
/// The 6 minerals ("nickel", "gold" ...) that stations mine and buy.
const std::vector<std::string>& standardMineralGoods();

}  // namespace tarnholm
