#pragma once

// Widgets on a player ship's consoles that the per-tick updates keep current.
#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm::comms_detail {

/// Whether the ship shows a widget under the key with this caption.
bool widgetShows(Entity p, std::string_view key, std::string_view caption);
/// Puts the info line up, unless it stands there with this text already.
void putInfo(Entity p, std::string_view console, std::string_view key, const std::string& text, double order);

}  // namespace tarnholm::comms_detail
