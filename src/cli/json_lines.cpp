#include "cli/json_lines.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "host/storage_record.h"

namespace tarnholm {

namespace {

using Json = nlohmann::ordered_json;
using namespace transcript;

// Whole numbers that a double holds exactly.
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53

Json number(double value) {
  if (!std::isfinite(value)) return nullptr;
  if (value == std::floor(value) && std::fabs(value) < kExactIntegers) return static_cast<std::int64_t>(value);
  return value;
}

// Game time to the millisecond: the clock is a sum of steps, whose rounding shows in the last digits.
Json seconds(double time) { return number(std::round(time * 1000.0) / 1000.0); }

// Points of damage, hull and shields to the tenth, as the text gives the damage.
Json tenths(double value) { return number(std::round(value * 10.0) / 10.0 + 0.0); }

Json toJson(const StorageRecord& record) {
  return record.visit([](const auto& value) -> Json {
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, std::monostate>) {
      return nullptr;
    } else if constexpr (std::is_same_v<V, double>) {
      return number(value);
    } else if constexpr (std::is_same_v<V, StorageRecord::List>) {
      Json list = Json::array();
      for (const StorageRecord& item : value) list.push_back(toJson(item));
      return list;
    } else if constexpr (std::is_same_v<V, StorageRecord::Fields>) {
      Json fields = Json::object();
      for (const auto& [key, item] : value) fields[key] = toJson(item);
      return fields;
    } else {
      return value;
    }
  });
}

void addObject(Json& json, const ObjectRecord& object) {
  json["call_sign"] = object.call_sign.empty() ? Json(nullptr) : Json(object.call_sign);
  json["type"] = object.type;
  json["faction"] = object.faction.empty() ? Json(nullptr) : Json(object.faction);
  json["sector"] = object.sector;
}

Json objectJson(const ObjectRecord& object) {
  Json json = Json::object();
  addObject(json, object);
  return json;
}

// The name of each kind of event and its fields.
const char* add(Json& json, const Start& e) {
  json["module"] = e.module;
  json["name"] = e.name;
  json["seed"] = e.seed;
  Json settings = Json::object();
  for (const auto& [key, value] : e.settings) settings[key] = value;
  json["settings"] = std::move(settings);
  Json ships = Json::array();
  for (const ObjectRecord& ship : e.player_ships) ships.push_back(objectJson(ship));
  json["player_ships"] = std::move(ships);
  json["other_ships"] = e.other_ships;
  json["stations"] = e.stations;
  return "start";
}
const char* add(Json& json, const Log& e) {
  json["text"] = e.text;
  return "log";
}
const char* add(Json& json, const Message& e) {
  json["text"] = e.text;
  return "message";
}
const char* add(Json& json, const Banner& e) {
  json["text"] = e.text;
  return "banner";
}
const char* add(Json& json, const ShipLog& e) {
  json["ship"] = e.ship;
  json["text"] = e.text;
  return "ship_log";
}
const char* add(Json& json, const GmMessage& e) {
  json["text"] = e.text;
  return "gm_message";
}
const char* add(Json& json, const GmButtons& e) {
  json["captions"] = e.captions;
  return "gm_buttons";
}
const char* add(Json& json, const Input& e) {
  json["input"] = e.input;
  json["applied"] = e.applied;
  json["outcome"] = e.outcome;
  return "input";
}
const char* add(Json& json, const NewPlayerShip& e) {
  addObject(json, e.ship);
  return "new_player_ship";
}
const char* add(Json& json, const Comms& e) {
  json["ship"] = e.ship;
  json["message"] = e.message ? Json(*e.message) : Json(nullptr);
  json["replies"] = e.replies;
  return "comms";
}
const char* add(Json& json, const Destroyed& e) {
  json["kind"] = e.object.kind;
  addObject(json, e.object);
  return "destroyed";
}
const char* add(Json& json, const Hail& e) {
  json["ship"] = e.ship;
  json["from"] = e.from.empty() ? Json(nullptr) : Json(e.from);
  json["message"] = e.message;
  return "hail";
}
const char* add(Json& json, const Console& e) {
  json["ship"] = e.ship;
  json["kind"] = e.kind;
  json["position"] = e.position;
  json["caption"] = e.caption;
  json["shown"] = e.shown;
  return "console";
}
const char* add(Json& json, const CallSign& e) {
  json["was"] = e.was;
  json["now"] = e.now;
  return "call_sign";
}
const char* add(Json& json, const Docking& e) {
  json["ship"] = e.ship;
  json["carrier"] = e.carrier;
  return e.docked ? "docked" : "undocked";
}
const char* add(Json& json, const Scanned& e) {
  json["ship"] = e.ship;
  json["kind"] = e.target.kind;
  addObject(json, e.target);
  json["description"] = e.description;
  json["shield_frequency"] = e.shield_frequency ? Json(*e.shield_frequency) : Json(nullptr);
  Json systems = Json::object();
  for (const SystemHealth& s : e.damaged_systems) systems[s.system] = s.percent;
  json["damaged_systems"] = std::move(systems);
  return "scanned";
}
const char* add(Json& json, const Victory& e) {
  json["faction"] = e.faction;
  json["crews_won"] = e.crews_won;
  if (e.no_player_ship) json["no_player_ship"] = true;
  return "victory";
}
const char* add(Json&, const TimeLimit&) { return "time_limit"; }
const char* add(Json& json, const Fate& e) {
  addObject(json, e.ship);
  json["destroyed_at"] = e.destroyed_at ? seconds(*e.destroyed_at) : Json(nullptr);
  json["hull"] = e.destroyed_at ? Json(nullptr) : number(e.hull);
  json["hull_max"] = e.destroyed_at ? Json(nullptr) : number(e.hull_max);
  return "fate";
}

const char* add(Json& json, const Hit& e) {
  json["ship"] = e.ship;
  Json sources = Json::array();
  for (const HitSource& source : e.sources) sources.push_back({{"by", source.by}, {"kind", source.kind}});
  json["sources"] = std::move(sources);
  json["to_shields"] = tenths(e.to_shields);
  json["to_hull"] = tenths(e.to_hull);
  json["hull"] = tenths(e.hull);
  json["hull_max"] = tenths(e.hull_max);
  json["shields"] = tenths(e.shields);
  json["shields_max"] = tenths(e.shields_max);
  return "hit";
}
const char* add(Json& json, const Radar& e) {
  json["ship"] = e.ship;
  json["range"] = number(e.range);
  Json contacts = Json::array();
  for (const RadarContact& contact : e.contacts) {
    Json item = Json::object();
    item["kind"] = contact.kind;
    item["call_sign"] = contact.call_sign.empty() ? Json(nullptr) : Json(contact.call_sign);
    item["x"] = number(std::round(contact.x));
    item["y"] = number(std::round(contact.y));
    item["faction"] = contact.faction.empty() ? Json(nullptr) : Json(contact.faction);
    contacts.push_back(std::move(item));
  }
  json["contacts"] = std::move(contacts);
  return "radar";
}

Json stamped(double time, std::string_view event) {
  Json json = Json::object();
  json["time"] = seconds(time);
  json["event"] = event;
  return json;
}

void appendLine(std::string& out, const Json& json) {
  // Texts that are no valid UTF-8 are written with replacement characters rather than refused.
  out += json.dump(-1, ' ', false, Json::error_handler_t::replace);
  out += '\n';
}

}  // namespace

void appendJsonLine(std::string& out, const TranscriptEvent& event) {
  Json json = stamped(event.time, "");
  // Set again in place: "event" stays the second key, before the fields.
  json["event"] = std::visit([&](const auto& what) { return add(json, what); }, event.what);
  appendLine(out, json);
}

void appendCallJsonLine(std::string& out, double time, std::string_view name, const StorageRecord& result) {
  Json json = stamped(time, "call");
  json["name"] = name;
  json["result"] = toJson(result);
  appendLine(out, json);
}

std::string recordJson(const StorageRecord& record) {
  return toJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tarnholm
