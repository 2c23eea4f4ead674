#pragma once

// The pool's longer texts, kept apart from the record tables: what a station says about itself
// (`general`) and where its name comes from (`history`).
#include <span>
#include <string_view>

namespace tarnholm::station_tables {

struct StationText {
  std::string_view station;
  std::string_view text;
};

std::span<const StationText> generalTexts();
std::span<const StationText> historyTexts();

}  // namespace tarnholm::station_tables
