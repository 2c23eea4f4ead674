#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarnholm {

class Environment;

/// The four station templates, smallest first: "Small Station" to "Huge Station".
std::span<const std::string_view> stationTemplates();

/// A station size drawn with one real roll from 1 to 100: below 8 "Huge Station", below 24
/// "Large Station", below 50 "Medium Station", else "Small Station".
std::string drawStationSize(Environment& env);

}  // namespace tarnholm
