#pragma once

// Script fields that the ambassador mission keeps on entities, one struct per kind, attached like
// components (`ship.getOrCreate<PlayerFields>()`), so that every environment sees them.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "api/entity.h"

namespace tarnholm::ambassador {

/// The voice messages that leave a playback button on Relay, in the order of the button table.
enum class Playback : std::size_t { michael, gremus_1, gremus_2, sentry_1, protocol, gremus_3, gremus_4, gremus_6, fordina };
inline constexpr std::size_t kPlaybackCount = 9;

/// A help id's state: "ready" (offered) or "complete" (heard); absent, not offered.
using HelpStates = std::map<std::string, std::string, std::less<>>;

/// What the mission records on the player ship.
struct PlayerFields {
  HelpStates location_help;
  HelpStates report_help;
  /// The key of each playback button while it stands.
  std::array<std::optional<std::string>, kPlaybackCount> play_msg_button{};
  /// The scenario time at which each expiring button goes; absent until the table is first used.
  std::optional<std::array<std::optional<double>, kPlaybackCount>> message_expire_time;
  /// The keys of the revolution countdown lines while they stand.
  std::optional<std::string> mob_timer;
  std::optional<std::string> mob_timer_ops;
  bool pangora_reading_change_message = false;
  bool ultimatum = false;
};

/// The relay station's place about Balindor Prime: compass bearing in degrees and distance.
struct RelayFields {
  double bp_angle = 0;
  double bp_distance = 0;
};

/// A research artifact: its readings, in the order of its row, and whether it has been counted.
struct ArtifactFields {
  std::array<int, 4> readings{};
  bool already_scanned = false;
};

/// A terrorist ship: whether it has laid its warp jammer.
struct TerroristFields {
  bool jammer = false;
};

}  // namespace tarnholm::ambassador
