#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "api/entity.h"
#include "core/entity_handle.h"
#include "core/math_types.h"
#include "game/transcript_event.h"
#include "host/console_widgets.h"

namespace tarnholm {

class Host;
struct ScenarioModule;

/// Watches a host and reports what crews and the GM would see as events: log lines, global
/// messages, the banner, ship's log entries, GM messages, the GM buttons when their captions
/// change, the destruction of ships and stations, the scans that crews complete, what happens to
/// each player ship (its appearance after the start, its call sign changing, docking and
/// undocking, a hail that waits on its crew, custom console buttons, messages and info lines
/// appearing and leaving, the hits it takes), and the victory. It hears of destructions, scans and
/// hits from the host, so it lives no longer than the host and is neither copied nor moved.
/// Watching costs a few comparisons a player ship per flush and a position a ship or station: it
/// keeps what it saw and builds texts only for what changed.
class Transcript {
 public:
  explicit Transcript(Host& host);
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  /// Appends the events since the previous call, stamped with the time now (a destruction with
  /// its own time), in that order of kinds: destructions, scans and hits, log lines, messages,
  /// banner, ship's log, GM messages, GM buttons, the player ships' own events (a player ship new
  /// since the previous call last), victory. A ship made and removed again since the previous
  /// call was never in sight and goes unreported; the player ships of the first call are those of
  /// the start and are not announced. A destroyed ship or station is reported in the sector where
  /// the previous call saw it. A banner, a global message, a set of GM button captions or a
  /// console's info line that differs from the one reported before it only in its numbers (a
  /// countdown) is reported at most once every `kCountdownEvery` seconds; the latest one is
  /// reported once that time has passed. The hits on a player ship are summed from the first for
  /// `kHitsEvery` seconds, and reported once that time has passed, or before the ship's
  /// destruction.
  void flush(std::vector<TranscriptEvent>& out);
  /// Appends the hits not yet reported and the fate of each player ship, in creation order: those
  /// destroyed and those still in the world.
  void appendFates(std::vector<TranscriptEvent>& out);

  static constexpr double kCountdownEvery = 60.0;
  static constexpr double kHitsEvery = 1.0;

 private:
  struct Fallen {
    std::uint64_t sequence;
    ObjectRecord ship;
    double time;
  };
  /// A text whose countdowns are shown once a minute: what was last reported, and what waits.
  struct Countdown {
    std::string shown;
    double shown_at = 0.0;
    std::string waiting;
    bool waits = false;
  };
  /// What was seen of a player ship at the last flush.
  struct ShipSeen {
    struct Widget {
      ConsoleWidget::Kind kind;
      std::string key;
      std::string position;
      std::string caption;
      double shown_at = 0.0;
    };
    EntityHandle ship;
    std::string call_sign;
    EntityHandle docked_with;  // the empty handle when not docked
    std::string carrier;       // the call sign of `docked_with` as last seen
    EntityHandle hailed_by;    // the empty handle when no hail waits; the ship itself for the GM
    std::vector<Widget> widgets;
    bool present = false;  // at this flush
  };

  /// The hits on a player ship since the first of them, not yet reported.
  struct Hits {
    EntityHandle ship;
    double since = 0.0;
    std::vector<EntityHandle> dealt_by;  // beside `summed.sources`
    transcript::Hit summed;
  };
  /// Where a ship or station stood at the last flush.
  struct Place {
    std::uint64_t sequence = 0;
    Vec2 at;
  };

  void destroying(Entity object);
  void scanned(Entity ship, Entity target);
  void damaged(Entity ship, Entity by, std::string_view type, double to_shields, double to_hull);
  /// Reports the ship's hits into `out` at `now` and forgets them.
  void reportHits(std::vector<Hits>::iterator hits, std::vector<TranscriptEvent>& out, double now);
  void notePlaces();
  void flushMessages(std::vector<TranscriptEvent>& out, double now);
  void flushBanner(std::vector<TranscriptEvent>& out, double now);
  void flushGmButtons(std::vector<TranscriptEvent>& out, double now);
  void flushPlayerShips(std::vector<TranscriptEvent>& out, double now);
  void flushShip(ShipSeen& seen, Entity ship, std::vector<TranscriptEvent>& out, double now);
  void flushWidgets(ShipSeen& seen, Entity ship, std::vector<TranscriptEvent>& out, double now);
  bool crewsWin(const std::string& faction);

  Host& host_;
  std::vector<TranscriptEvent> happened_;  // destructions and scans since the last flush
  std::vector<Fallen> fallen_player_ships_;
  std::vector<Hits> hits_;
  std::vector<Place> places_;  // by entity index
  std::uint64_t in_sight_below_ = 0;  // entities made before the last flush were in sight
  std::size_t log_lines_ = 0;
  std::size_t messages_ = 0;
  std::size_t gm_messages_ = 0;
  Countdown message_;
  Countdown banner_;
  std::vector<std::string> gm_buttons_;  // as last reported
  double gm_buttons_shown_at_ = 0.0;
  std::unordered_map<EntityHandle, std::size_t> ship_log_entries_;  // entries written, per ship
  std::vector<ShipSeen> player_ships_;  // in the order first seen
  bool victory_written_ = false;
  bool announces_new_ships_ = false;  // from the second flush on
  bool had_player_ship_ = false;
};

/// The ship or station as the transcript names it.
ObjectRecord recordOf(Entity object);
/// The first event of a run of `module` on `host` under `seed`, once `init` has run.
TranscriptEvent describeStart(Host& host, const ScenarioModule& module, std::uint64_t seed);

}  // namespace tarnholm
