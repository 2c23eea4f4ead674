#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarnholm {

/// A ship or station as the transcript names it.
struct ObjectRecord {
  /// "player ship", "ship" (a CPU ship), "station", or "object" for anything else.
  std::string kind;
  /// The empty text for none.
  std::string call_sign;
  std::string type;
  /// The empty text for none.
  std::string faction;
  std::string sector;
};

/// What the transcript reports, one struct per kind of event. The runner writes each as a line
/// of text or as a JSON object; both show the same fields.
namespace transcript {

/// The first event: the scenario, the seed, the settings in effect and the world as `init` left it.
struct Start {
  std::string module;
  std::string name;
  std::uint64_t seed = 0;
  std::vector<std::pair<std::string, std::string>> settings;
  std::vector<ObjectRecord> player_ships;
  int other_ships = 0;
  int stations = 0;
};
struct Log {
  std::string text;
};
struct Message {
  std::string text;
};
/// The banner when it changes; the empty text when it was cleared.
struct Banner {
  std::string text;
};
struct ShipLog {
  std::string ship;
  std::string text;
};
struct GmMessage {
  std::string text;
};
struct GmButtons {
  std::vector<std::string> captions;
};
/// An input of the GM or a crew, as given; `outcome` says what it found, or why it did nothing.
struct Input {
  std::string input;
  bool applied = false;
  std::string outcome;
};
struct NewPlayerShip {
  ObjectRecord ship;
};
/// A player ship's comms window after a hail or a reply: the page, or none when the hail was
/// refused or the window closed.
struct Comms {
  std::string ship;
  std::optional<std::string> message;
  std::vector<std::string> replies;
};
struct Destroyed {
  ObjectRecord object;
};
/// A hail that waits on a player ship's crew: who calls (the empty text for the GM) and the text
/// offered with it, which may be empty.
struct Hail {
  std::string ship;
  std::string from;
  std::string message;
};
/// A custom console button, console message or info line that a script put on a player ship, or
/// took away.
struct Console {
  std::string ship;
  /// "button", "message" or "info".
  std::string kind;
  /// The crew position whose console shows it.
  std::string position;
  std::string caption;
  bool shown = false;
};
struct CallSign {
  std::string was;
  std::string now;
};
/// A player ship docked with `carrier`, or left it.
struct Docking {
  std::string ship;
  std::string carrier;
  bool docked = false;
};
/// One system of a scanned ship that is not at full health, in percent.
struct SystemHealth {
  std::string system;
  int percent = 100;
};
/// A scan that a crew ordered, completed, with what science then reads of the target: its
/// description, the frequency its shields block best (a ship with shields) and its damaged systems.
struct Scanned {
  std::string ship;
  ObjectRecord target;
  std::string description;
  std::optional<int> shield_frequency;
  std::vector<SystemHealth> damaged_systems;
};
/// The first victory; the crews win with "Diver Uvud" and with a faction of their ships, and
/// nobody does in a game that never had a player ship.
struct Victory {
  std::string faction;
  bool crews_won = false;
  bool no_player_ship = false;
};
/// Who or what dealt hits to a player ship, and of which kind ("energy", "kinetic", "emp").
struct HitSource {
  /// A call sign, or what the object is ("a mine"); "nobody known" when nobody dealt it, and
  /// "something since destroyed" for a dealer gone by then.
  std::string by;
  std::string kind;
};
/// The hits that a player ship took in one second of game time, summed, and its hull and shields
/// after the last of them.
struct Hit {
  std::string ship;
  std::vector<HitSource> sources;
  double to_shields = 0.0;
  double to_hull = 0.0;
  double hull = 0.0;
  double hull_max = 0.0;
  double shields = 0.0;
  double shields_max = 0.0;
};
/// One object on a ship's long-range radar; the empty call sign or faction for none shown.
struct RadarContact {
  std::string kind;
  std::string call_sign;
  double x = 0.0;
  double y = 0.0;
  std::string faction;
};
/// What a player ship's long-range radar shows, nearest first.
struct Radar {
  std::string ship;
  double range = 0.0;
  std::vector<RadarContact> contacts;
};
struct TimeLimit {};
/// A player ship at the end of the run: where it was destroyed and when, or where it is and its
/// hull.
struct Fate {
  ObjectRecord ship;
  std::optional<double> destroyed_at;
  double hull = 0.0;
  double hull_max = 0.0;
};

}  // namespace transcript

/// One event of the transcript, stamped with the game time.
struct TranscriptEvent {
  using What = std::variant<transcript::Start, transcript::Log, transcript::Message, transcript::Banner,
                            transcript::ShipLog, transcript::GmMessage, transcript::GmButtons, transcript::Input,
                            transcript::NewPlayerShip, transcript::Comms, transcript::Destroyed,
                            transcript::Hail, transcript::Console, transcript::CallSign, transcript::Docking,
                            transcript::Scanned, transcript::Victory, transcript::TimeLimit, transcript::Fate,
                            transcript::Hit, transcript::Radar>;
  double time = 0.0;
  What what;
};

/// "[  12.3] ": the time stamp that starts each line of text.
std::string timeStamp(double seconds);
/// Appends the event as text: the stamp, a label and the fields; lines after the first are
/// indented by the width of the stamp.
void appendText(std::string& out, const TranscriptEvent& event);

}  // namespace tarnholm
