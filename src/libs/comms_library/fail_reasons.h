#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tarnholm {

/// Why a station lacks a docking service (a text shown in context "situationReport-comms"), with
/// the goods that could cure it.
struct FailReason {
  std::string_view reason;
  std::vector<std::string_view> goods;
};

/// The three reasons for each docking service that a station may lack.
std::span<const FailReason> probeFailReasons();
std::span<const FailReason> hullFailReasons();
std::span<const FailReason> energyFailReasons();

}  // namespace tarnholm
