#include <cmath>
#include <cstdio>
#include <string_view>

#include "game/transcript_event.h"

namespace tarnholm {

namespace {

using namespace transcript;

std::string printed(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator, std::string_view none) {
  if (parts.empty()) return std::string(none);
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

std::string counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "Hawk (Atlantis, Diver Uvud)"
std::string named(const ObjectRecord& object) {
  const std::string call_sign = object.call_sign.empty() ? "(no call sign)" : object.call_sign;
  return call_sign + " (" + object.type + ", " + (object.faction.empty() ? "no faction" : object.faction) + ")";
}

std::string text(const Start& start) {
  std::vector<std::string> settings;
  for (const auto& [key, value] : start.settings) settings.push_back(key + "=" + value);
  std::vector<std::string> ships;
  for (const ObjectRecord& ship : start.player_ships) ships.push_back(named(ship));
  const std::string world = counted(start.other_ships, "other ship", "other ships") + ", " +
                            counted(start.stations, "station", "stations");
  return start.name + " (" + start.module + "), seed " + std::to_string(start.seed) + ", " +
         (settings.empty() ? "no settings" : "settings " + joined(settings, ", ", "")) +
         "; player ships: " + joined(ships, ", ", "none") + "; " + world;
}

std::string text(const Input& input) {
  if (!input.applied) return input.input + " (not applied: " + input.outcome + ")";
  return input.outcome.empty() ? input.input : input.input + " (" + input.outcome + ")";
}

std::string text(const Comms& comms) {
  if (!comms.message) return "(no page open)";
  return comms.replies.empty() ? *comms.message : *comms.message + "\nreplies: " + joined(comms.replies, " | ", "");
}

std::string text(const Fate& fate) {
  const std::string where = " in sector " + fate.ship.sector;
  if (fate.destroyed_at) return named(fate.ship) + " destroyed at " + printed("%.1f", *fate.destroyed_at) + where;
  return named(fate.ship) + " survives with hull " + printed("%.0f", fate.hull) + " of " +
         printed("%.0f", fate.hull_max) + where;
}

std::string text(const Scanned& scanned) {
  const ObjectRecord& target = scanned.target;
  const bool bare = target.call_sign.empty() && target.type.empty();
  std::string out =
      scanned.ship + " scanned " + target.kind + (bare ? "" : " " + named(target)) + " in sector " + target.sector;
  if (!scanned.description.empty()) out += "\nscience reads: " + scanned.description;
  if (scanned.shield_frequency) out += "\nshields block best at " + std::to_string(*scanned.shield_frequency) + " THz";
  if (!scanned.damaged_systems.empty()) {
    std::vector<std::string> systems;
    for (const SystemHealth& s : scanned.damaged_systems) {
      systems.push_back(s.system + " " + std::to_string(s.percent) + "%");
    }
    out += "\ndamaged systems: " + joined(systems, ", ", "");
  }
  return out;
}

std::string text(const Hit& hit) {
  std::vector<std::string> sources;
  for (const HitSource& source : hit.sources) sources.push_back(source.by + " (" + source.kind + ")");
  return hit.ship + " hit by " + joined(sources, ", ", "") + ", " + printed("%.1f", hit.to_shields + hit.to_hull) +
         " damage (shields " + printed("%.1f", hit.to_shields) + ", hull " + printed("%.1f", hit.to_hull) +
         "); hull " + printed("%.0f", hit.hull) + " of " + printed("%.0f", hit.hull_max) + ", shields " +
         printed("%.0f", hit.shields) + " of " + printed("%.0f", hit.shields_max);
}

// To the whole map unit, with no "-0".
std::string whole(double value) { return printed("%.0f", std::round(value) + 0.0); }

std::string text(const Radar& radar) {
  std::string out = counted(static_cast<int>(radar.contacts.size()), "object", "objects") + " within " +
                    printed("%.0f", radar.range);
  for (const RadarContact& contact : radar.contacts) {
    out += "\n" + contact.kind + " " + (contact.call_sign.empty() ? "(no call sign)" : contact.call_sign) + " at (" +
           whole(contact.x) + ", " + whole(contact.y) + ")";
    if (!contact.faction.empty()) out += ", " + contact.faction;
  }
  return out;
}

// The label and the text of each kind.
struct Line {
  std::string label;
  std::string text;
};

Line line(const Start& e) { return {"start", text(e)}; }
Line line(const Log& e) { return {"log", e.text}; }
Line line(const Message& e) { return {"message", e.text}; }
Line line(const Banner& e) { return {"banner", e.text.empty() ? "(none)" : e.text}; }
Line line(const ShipLog& e) { return {"ship's log (" + e.ship + ")", e.text}; }
Line line(const GmMessage& e) { return {"GM message", e.text}; }
Line line(const GmButtons& e) { return {"GM buttons", joined(e.captions, " | ", "(none)")}; }
Line line(const Input& e) { return {"input", text(e)}; }
Line line(const NewPlayerShip& e) { return {"new player ship", named(e.ship) + " in sector " + e.ship.sector}; }
Line line(const Comms& e) { return {"comms (" + e.ship + ")", text(e)}; }
Line line(const Destroyed& e) {
  return {"destroyed", e.object.kind + " " + named(e.object) + " in sector " + e.object.sector};
}
Line line(const Hail& e) {
  const std::string who = (e.from.empty() ? "the GM" : e.from) + " hails " + e.ship;
  return {"hail", e.message.empty() ? who : who + "\n" + e.message};
}
Line line(const Console& e) {
  return {"console (" + e.ship + ")", e.kind + (e.shown ? " appears on " : " leaves ") + e.position + ": " + e.caption};
}
Line line(const CallSign& e) { return {"call sign", e.was + " is now " + e.now}; }
Line line(const Docking& e) {
  return e.docked ? Line{"docked", e.ship + " with " + e.carrier} : Line{"undocked", e.ship + " from " + e.carrier};
}
Line line(const Scanned& e) { return {"scanned", text(e)}; }
Line line(const Victory& e) {
  const char* who = e.no_player_ship ? " (no player ship was in the game)"
                    : e.crews_won    ? " (the crews won)"
                                     : " (the crews lost)";
  return {"victory", e.faction + who};
}
Line line(const TimeLimit&) { return {"time limit reached", "no victory"}; }
Line line(const Fate& e) { return {"fate", text(e)}; }
Line line(const Hit& e) { return {"hit", text(e)}; }
Line line(const Radar& e) { return {"radar (" + e.ship + ")", text(e)}; }

}  // namespace

std::string timeStamp(double seconds) { return printed("[%6.1f] ", seconds); }

void appendText(std::string& out, const TranscriptEvent& event) {
  const std::string stamp = timeStamp(event.time);
  const Line written = std::visit([](const auto& what) { return line(what); }, event.what);
  out += stamp;
  out += written.label;
  out += ": ";
  for (const char c : written.text) {
    out += c;
    if (c == '\n') out.append(stamp.size(), ' ');
  }
  out += '\n';
}

}  // namespace tarnholm
