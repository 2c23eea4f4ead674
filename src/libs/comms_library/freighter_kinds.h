#pragma once

// Freighters are told by their type names, case-sensitive.
#include <string_view>

namespace tarnholm::comms_detail {

inline bool isFreighter(std::string_view type_name) { return type_name.find("Freighter") != std::string_view::npos; }

/// A goods or equipment freighter, which carries more goods and sells them cheaper.
inline bool isGoodsFreighter(std::string_view type_name) {
  return isFreighter(type_name) &&
         (type_name.find("Goods") != std::string_view::npos || type_name.find("Equipment") != std::string_view::npos);
}

}  // namespace tarnholm::comms_detail
