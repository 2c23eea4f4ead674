#pragma once

// Widgets on a player ship's consoles that the per-tick updates keep current.
#include <optional>
#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm::comms_detail {

/// Whether the ship shows a widget under the key with this caption.
bool widgetShows(Entity p, std::string_view key, std::string_view caption);
/// Puts the info line up, unless it stands there with this text already.
void putInfo(Entity p, std::string_view console, std::string_view key, const std::string& text, double order);

/// Records the key of a widget in its ship field; no new text while it holds the key already.
inline void keepKey(std::optional<std::string>& field, std::string_view key) {
  if (field != key) field = std::string(key);
}

}  // namespace tarnholm::comms_detail
