#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "api/entity.h"
#include "core/entity_handle.h"
#include "game/transcript_event.h"

namespace tarnholm {

class Host;
struct ScenarioModule;

/// Watches a host and reports what crews and the GM would see as events: log lines, global
/// messages, the banner, ship's log entries, GM messages, the GM buttons when they change, the
/// destruction of ships and stations, and the victory. It hears of destructions from the host's
/// destroy path, so it lives no longer than the host and is neither copied nor moved.
class Transcript {
 public:
  explicit Transcript(Host& host);
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  /// Appends the events since the previous call, stamped with the time now (a destruction with
  /// its own time), in that order of kinds: destructions, log lines, messages, banner, ship's
  /// log, GM messages, GM buttons, victory. A ship made and removed again since the previous call
  /// was never in sight and goes unreported. A banner that changes only in its numbers (a
  /// countdown) is reported at most once every `kBannerCountdownEvery` seconds.
  void flush(std::vector<TranscriptEvent>& out);
  /// Appends the fate of each player ship, in creation order: those destroyed and those still
  /// in the world.
  void appendFates(std::vector<TranscriptEvent>& out);

  static constexpr double kBannerCountdownEvery = 60.0;

 private:
  struct Fallen {
    std::uint64_t sequence;
    ObjectRecord ship;
    double time;
  };

  void destroying(Entity object);
  void flushBanner(std::vector<TranscriptEvent>& out, double now);
  void flushGmButtons(std::vector<TranscriptEvent>& out, double now);
  bool crewsWin(const std::string& faction);

  Host& host_;
  std::vector<TranscriptEvent> destroyed_;  // since the last flush
  std::vector<Fallen> fallen_player_ships_;
  std::uint64_t in_sight_below_ = 0;  // entities made before the last flush were in sight
  std::size_t log_lines_ = 0;
  std::size_t messages_ = 0;
  std::size_t gm_messages_ = 0;
  std::string banner_;        // as last seen
  std::string banner_shown_;  // as last reported
  bool banner_reshaped_ = false;
  double banner_shown_at_ = 0.0;
  std::vector<std::string> gm_buttons_;
  std::unordered_map<EntityHandle, std::size_t> ship_log_entries_;  // entries written, per ship
  bool victory_written_ = false;
};

/// The ship or station as the transcript names it.
ObjectRecord recordOf(Entity object);
/// The first event of a run of `module` on `host` under `seed`, once `init` has run.
TranscriptEvent describeStart(Host& host, const ScenarioModule& module, std::uint64_t seed);

}  // namespace tarnholm
