#include "game/transcript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <string_view>

#include "api/object_kinds.h"
#include "core/component_id.h"
#include "game/radar_view.h"
#include "host/host.h"
#include "host/sectors.h"
#include "host/ship_log_book.h"
#include "host/ship_systems.h"
#include "scenarios/scenario.h"

namespace tarnholm {

namespace {

bool isShipOrStation(Entity e) { return kind::isPlayerSpaceship(e) || kind::isCpuShip(e) || kind::isSpaceStation(e); }

// The clock is a sum of steps: a second of them may fall short of 1 by its rounding.
constexpr double kClockSlack = 1e-6;

// Science shows shield frequencies in THz: index 0 is 400, each step 20 more.
constexpr int kLowestFrequency = 400;
constexpr int kFrequencyStep = 20;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether the texts differ at most in their numbers, each run of digits counting as one: two
// banners of one countdown have the same shape.
bool sameShape(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const bool digits = isDigit(a[i]);
    if (digits != isDigit(b[j])) return false;
    if (!digits) {
      if (a[i++] != b[j++]) return false;
      continue;
    }
    while (i < a.size() && isDigit(a[i])) ++i;
    while (j < b.size() && isDigit(b[j])) ++j;
  }
  return i == a.size() && j == b.size();
}

template <class F>
void forEachPlayerShip(Host& host, F&& f) {
  for (const std::uint32_t index : host.store().withComponent(componentId<PlayerControl>())) {
    const Entity ship = host.handle(index);
    if (kind::isPlayerSpaceship(ship)) f(ship);
  }
}

}  // namespace

ObjectRecord recordOf(Entity object) {
  const char* what = kind::isPlayerSpaceship(object) ? "player ship"
                     : kind::isCpuShip(object)       ? "ship"
                     : kind::isSpaceStation(object)  ? "station"
                                                     : "object";
  const auto* call_sign = object.get<Callsign>();
  return {what, call_sign ? call_sign->callsign : "", object.getTypeName().value_or(""),
          object.getFaction().value_or(""), object.getSectorName()};
}

TranscriptEvent describeStart(Host& host, const ScenarioModule& module, std::uint64_t seed) {
  transcript::Start start;
  start.module = module.module;
  start.name = module.info.name;
  start.seed = seed;
  for (const ScenarioSetting& setting : module.info.settings) {
    start.settings.emplace_back(setting.key, host.game().setting(setting.key));
  }
  for (const std::uint32_t index : host.store().withComponent(componentId<TypeName>())) {
    const Entity object = host.handle(index);
    if (kind::isPlayerSpaceship(object)) {
      start.player_ships.push_back(recordOf(object));
    } else if (kind::isCpuShip(object)) {
      ++start.other_ships;
    } else if (kind::isSpaceStation(object)) {
      ++start.stations;
    }
  }
  return {host.game().time(), std::move(start)};
}

Transcript::Transcript(Host& host) : host_(host), in_sight_below_(host.store().nextSequence()) {
  host_.hooks().destroying = [this](EntityHandle object) { destroying(object); };
  host_.hooks().scan_completed = [this](EntityHandle ship, EntityHandle target) { scanned(ship, target); };
  host_.hooks().damaged = [this](EntityHandle ship, EntityHandle by, std::string_view type, double to_shields,
                                 double to_hull) { damaged(ship, by, type, to_shields, to_hull); };
}

Transcript::~Transcript() {
  host_.hooks().destroying = nullptr;
  host_.hooks().scan_completed = nullptr;
  host_.hooks().damaged = nullptr;
}

void Transcript::destroying(Entity object) {
  if (object.id().seq >= in_sight_below_ || !isShipOrStation(object)) return;
  const double now = host_.game().time();
  ObjectRecord record = recordOf(object);
  // A script may move what it removes out of the way first: it was where it was last seen.
  const std::uint32_t index = object.id().index;
  if (index < places_.size() && places_[index].sequence == object.id().seq) {
    record.sector = sectorName(places_[index].at.x, places_[index].at.y);
  }
  if (kind::isPlayerSpaceship(object)) {
    had_player_ship_ = true;
    fallen_player_ships_.push_back({object.id().seq, record, now});
    if (const auto hits = std::ranges::find(hits_, EntityHandle(object), &Hits::ship); hits != hits_.end()) {
      reportHits(hits, happened_, now);
    }
  }
  happened_.push_back({now, transcript::Destroyed{std::move(record)}});
}

namespace {

// Who or what dealt a hit, as the transcript names it: a missile may strike after its launcher
// is gone.
std::string dealer(Entity by) {
  if (EntityHandle(by) == EntityHandle()) return "nobody known";
  if (!by.isValid()) return "something since destroyed";
  const auto* call_sign = by.get<Callsign>();
  if (call_sign && !call_sign->callsign.empty()) return call_sign->callsign;
  const std::string what = objectKindName(by);
  const bool vowel = std::string_view("aeiou").find(what.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + what;
}

}  // namespace

void Transcript::damaged(Entity ship, Entity by, std::string_view type, double to_shields, double to_hull) {
  if (!kind::isPlayerSpaceship(ship)) return;
  const double now = host_.game().time();
  auto hits = std::ranges::find(hits_, EntityHandle(ship), &Hits::ship);
  if (hits != hits_.end() && now - hits->since + kClockSlack >= kHitsEvery) {
    reportHits(hits, happened_, now);
    hits = hits_.end();
  }
  if (hits == hits_.end()) {
    hits_.push_back({ship, now, {}, {}});
    hits = std::prev(hits_.end());
    hits->summed.ship = ship.getCallSign();
  }
  transcript::Hit& summed = hits->summed;
  bool known = false;
  for (std::size_t i = 0; i < hits->dealt_by.size() && !known; ++i) {
    known = hits->dealt_by[i] == EntityHandle(by) && summed.sources[i].kind == type;
  }
  if (!known) {
    hits->dealt_by.push_back(by);
    summed.sources.push_back({dealer(by), std::string(type)});
  }
  summed.to_shields += to_shields;
  summed.to_hull += to_hull;
  const auto* hull = ship.get<Hull>();
  summed.hull = hull ? hull->current : 0.0;
  summed.hull_max = hull ? hull->max : 0.0;
  summed.shields = 0.0;
  summed.shields_max = 0.0;
  if (const auto* shields = ship.get<Shields>()) {
    for (const ShieldSegment& segment : shields->segments) {
      summed.shields += segment.level;
      summed.shields_max += segment.max;
    }
  }
}

void Transcript::reportHits(std::vector<Hits>::iterator hits, std::vector<TranscriptEvent>& out, double now) {
  out.push_back({now, std::move(hits->summed)});
  hits_.erase(hits);
}

void Transcript::notePlaces() {
  for (const std::uint32_t index : host_.store().withComponent(componentId<TypeName>())) {
    const Entity object = host_.handle(index);
    const auto* transform = object.get<Transform>();
    if (!transform) continue;
    if (index >= places_.size()) places_.resize(index + 1);
    places_[index] = {object.id().seq, transform->position()};
  }
}

void Transcript::scanned(Entity ship, Entity target) {
  transcript::Scanned scan{ship.getCallSign(), recordOf(target), target.getDescription("full"), std::nullopt, {}};
  if (target.getShieldCount() > 0) {
    scan.shield_frequency = kLowestFrequency + kFrequencyStep * target.getShieldsFrequency();
  }
  for (const ShipSystemKind& kind : kShipSystems) {
    const ShipSystemRef system = kind.find(target);
    if (!system) continue;
    const int percent = static_cast<int>(std::lround(system.system->health * 100.0));
    if (percent < 100) scan.damaged_systems.push_back({std::string(kind.name), percent});
  }
  happened_.push_back({host_.game().time(), std::move(scan)});
}

void Transcript::flush(std::vector<TranscriptEvent>& out) {
  const double now = host_.game().time();
  in_sight_below_ = host_.store().nextSequence();
  std::move(happened_.begin(), happened_.end(), std::back_inserter(out));
  happened_.clear();
  for (auto hits = hits_.begin(); hits != hits_.end();) {
    if (now - hits->since + kClockSlack < kHitsEvery) {
      ++hits;
      continue;
    }
    out.push_back({now, std::move(hits->summed)});
    hits = hits_.erase(hits);
  }
  notePlaces();

  const auto& lines = host_.log().lines();
  if (lines.size() < log_lines_) log_lines_ = 0;  // the log was cleared
  for (; log_lines_ < lines.size(); ++log_lines_) out.push_back({now, transcript::Log{lines[log_lines_]}});

  flushMessages(out, now);
  flushBanner(out, now);

  for (const std::uint32_t index : host_.store().withComponent(componentId<ShipLogBook>())) {
    const Entity ship = host_.handle(index);
    const auto& entries = ship.getChecked<ShipLogBook>().entries;
    std::size_t& written = ship_log_entries_[ship];
    for (; written < entries.size(); ++written) {
      out.push_back({now, transcript::ShipLog{ship.getCallSign(), entries[written].text}});
    }
  }

  const auto& gm_messages = host_.gm().messages();
  for (; gm_messages_ < gm_messages.size(); ++gm_messages_) {
    out.push_back({now, transcript::GmMessage{gm_messages[gm_messages_]}});
  }

  flushGmButtons(out, now);
  flushPlayerShips(out, now);

  if (const auto& winner = host_.game().winner(); winner && !victory_written_) {
    victory_written_ = true;
    out.push_back({now, transcript::Victory{*winner, had_player_ship_ && crewsWin(*winner), !had_player_ship_}});
  }
  announces_new_ships_ = true;
}

void Transcript::flushMessages(std::vector<TranscriptEvent>& out, double now) {
  const auto& messages = host_.game().globalMessages();
  for (; messages_ < messages.size(); ++messages_) {
    const std::string& text = messages[messages_].text;
    if (sameShape(text, message_.shown) && now - message_.shown_at < kCountdownEvery) {
      message_.waiting = text;
      message_.waits = true;
      continue;
    }
    message_ = {text, now, {}, false};
    out.push_back({now, transcript::Message{text}});
  }
  if (message_.waits && now - message_.shown_at >= kCountdownEvery) {
    message_ = {std::move(message_.waiting), now, {}, false};
    out.push_back({now, transcript::Message{message_.shown}});
  }
}

void Transcript::flushBanner(std::vector<TranscriptEvent>& out, double now) {
  const std::string& banner = host_.game().banner();
  if (banner == banner_.shown) return;
  if (sameShape(banner, banner_.shown) && now - banner_.shown_at < kCountdownEvery) return;
  banner_.shown = banner;
  banner_.shown_at = now;
  out.push_back({now, transcript::Banner{banner}});
}

void Transcript::flushGmButtons(std::vector<TranscriptEvent>& out, double now) {
  const auto& buttons = host_.gm().buttons();
  const auto compare = [&](auto&& equal) {
    return std::equal(buttons.begin(), buttons.end(), gm_buttons_.begin(), gm_buttons_.end(),
                      [&](const GmConsole::Button& button, const std::string& caption) {
                        return equal(button.caption, caption);
                      });
  };
  if (compare(std::equal_to<>())) return;
  if (compare(sameShape) && now - gm_buttons_shown_at_ < kCountdownEvery) return;
  gm_buttons_.clear();
  for (const auto& button : buttons) gm_buttons_.push_back(button.caption);
  gm_buttons_shown_at_ = now;
  out.push_back({now, transcript::GmButtons{gm_buttons_}});
}

void Transcript::flushPlayerShips(std::vector<TranscriptEvent>& out, double now) {
  for (ShipSeen& seen : player_ships_) seen.present = false;
  std::vector<Entity> fresh;  // empty but for a ship's first flush
  had_player_ship_ = had_player_ship_ || host_.players().getPlayerShip(-1).has_value();
  forEachPlayerShip(host_, [&](Entity ship) {
    auto seen = std::ranges::find(player_ships_, EntityHandle(ship), &ShipSeen::ship);
    if (seen == player_ships_.end()) {
      player_ships_.push_back({ship, ship.getCallSign(), {}, {}, {}, {}, false});
      seen = std::prev(player_ships_.end());
      fresh.push_back(ship);
    }
    seen->present = true;
    flushShip(*seen, ship, out, now);
  });
  std::erase_if(player_ships_, [](const ShipSeen& seen) { return !seen.present; });
  if (!announces_new_ships_) return;
  for (const Entity ship : fresh) out.push_back({now, transcript::NewPlayerShip{recordOf(ship)}});
}

void Transcript::flushShip(ShipSeen& seen, Entity ship, std::vector<TranscriptEvent>& out, double now) {
  if (const auto* call_sign = ship.get<Callsign>(); call_sign && call_sign->callsign != seen.call_sign) {
    out.push_back({now, transcript::CallSign{seen.call_sign, call_sign->callsign}});
    seen.call_sign = call_sign->callsign;
  }

  const auto* port = ship.get<DockingPort>();
  const EntityHandle docked_with = port && port->state == DockingState::Docked ? port->target : EntityHandle();
  if (docked_with != seen.docked_with) {
    if (seen.docked_with != EntityHandle()) {
      const std::string carrier = seen.docked_with.isValid() ? Entity(seen.docked_with).getCallSign() : seen.carrier;
      out.push_back({now, transcript::Docking{seen.call_sign, carrier, false}});
    }
    if (docked_with != EntityHandle()) {
      seen.carrier = Entity(docked_with).getCallSign();
      out.push_back({now, transcript::Docking{seen.call_sign, seen.carrier, true}});
    }
    seen.docked_with = docked_with;
  } else if (const auto* carrier = docked_with.isValid() ? docked_with.get<Callsign>() : nullptr;
             carrier && carrier->callsign != seen.carrier) {
    seen.carrier = carrier->callsign;  // renamed while the ship is docked
  }

  const auto* comms = ship.get<CommsTransmitter>();
  const EntityHandle hailed_by = !comms                                 ? EntityHandle()
                                 : comms->state == CommsState::Hailed   ? comms->target
                                 : comms->state == CommsState::HailedGm ? EntityHandle(ship)
                                                                        : EntityHandle();
  if (hailed_by != seen.hailed_by && hailed_by != EntityHandle()) {
    const std::string from = comms->state == CommsState::HailedGm ? "" : comms->target_name;
    out.push_back({now, transcript::Hail{seen.call_sign, from, comms->incomming_message}});
  }
  seen.hailed_by = hailed_by;

  flushWidgets(seen, ship, out, now);
}

void Transcript::flushWidgets(ShipSeen& seen, Entity ship, std::vector<TranscriptEvent>& out, double now) {
  static const std::vector<ConsoleWidget> kNone;
  const auto* widgets = ship.get<ConsoleWidgets>();
  const std::vector<ConsoleWidget>& items = widgets ? widgets->items : kNone;
  // An info line that changes only in its numbers (a countdown) counts as the one shown for a while.
  const auto same = [now](const ShipSeen::Widget& a, const ConsoleWidget& b) {
    if (a.kind != b.kind || a.key != b.key || a.position != b.position) return false;
    if (a.caption == b.caption) return true;
    return b.kind == ConsoleWidget::Kind::Info && now - a.shown_at < kCountdownEvery && sameShape(a.caption, b.caption);
  };
  // Most flushes find the very widgets of the last one, in the same order.
  if (std::equal(items.begin(), items.end(), seen.widgets.begin(), seen.widgets.end(),
                 [&](const ConsoleWidget& item, const ShipSeen::Widget& was) { return same(was, item); })) {
    return;
  }

  const auto event = [&](ConsoleWidget::Kind kind, const std::string& position, const std::string& caption,
                         bool appears) {
    const char* what = kind == ConsoleWidget::Kind::Button ? "button"
                       : kind == ConsoleWidget::Kind::Info ? "info"
                                                           : "message";
    out.push_back({now, transcript::Console{seen.call_sign, what, position, caption, appears}});
  };
  for (const ShipSeen::Widget& was : seen.widgets) {
    if (std::ranges::none_of(items, [&](const ConsoleWidget& item) { return same(was, item); })) {
      event(was.kind, was.position, was.caption, false);
    }
  }
  std::vector<ShipSeen::Widget> now_shown;
  for (const ConsoleWidget& item : items) {
    const auto was = std::ranges::find_if(seen.widgets, [&](const ShipSeen::Widget& w) { return same(w, item); });
    if (was != seen.widgets.end()) {
      now_shown.push_back(*was);
      continue;
    }
    event(item.kind, item.position, item.caption, true);
    now_shown.push_back({item.kind, item.key, item.position, item.caption, now});
  }
  seen.widgets = std::move(now_shown);
}

bool Transcript::crewsWin(const std::string& faction) {
  bool crews = faction == "Diver Uvud";
  forEachPlayerShip(host_, [&](Entity ship) { crews = crews || ship.getFaction() == faction; });
  for (const Fallen& fallen : fallen_player_ships_) crews = crews || fallen.ship.faction == faction;
  return crews;
}

void Transcript::appendFates(std::vector<TranscriptEvent>& out) {
  const double now = host_.game().time();
  while (!hits_.empty()) reportHits(hits_.begin(), out, now);
  std::vector<std::pair<std::uint64_t, transcript::Fate>> fates;
  for (const Fallen& fallen : fallen_player_ships_) fates.push_back({fallen.sequence, {fallen.ship, fallen.time}});
  forEachPlayerShip(host_, [&](Entity ship) {
    fates.push_back({ship.id().seq, {recordOf(ship), std::nullopt, ship.getHull(), ship.getHullMax()}});
  });
  std::sort(fates.begin(), fates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [sequence, fate] : fates) out.push_back({now, std::move(fate)});
}

}  // namespace tarnholm
