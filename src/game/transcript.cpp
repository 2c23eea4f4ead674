#include "game/transcript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <string_view>

#include "api/object_kinds.h"
#include "core/component_id.h"
#include "host/host.h"
#include "host/ship_log_book.h"
#include "host/ship_systems.h"
#include "scenarios/scenario.h"

namespace tarnholm {

namespace {

bool isShipOrStation(Entity e) { return kind::isPlayerSpaceship(e) || kind::isCpuShip(e) || kind::isSpaceStation(e); }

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
}

Transcript::~Transcript() {
  host_.hooks().destroying = nullptr;
  host_.hooks().scan_completed = nullptr;
}

void Transcript::destroying(Entity object) {
  if (object.id().seq >= in_sight_below_ || !isShipOrStation(object)) return;
  const double now = host_.game().time();
  ObjectRecord record = recordOf(object);
  if (kind::isPlayerSpaceship(object)) fallen_player_ships_.push_back({object.id().seq, record, now});
  happened_.push_back({now, transcript::Destroyed{std::move(record)}});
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
    out.push_back({now, transcript::Victory{*winner, crewsWin(*winner)}});
  }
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
  forEachPlayerShip(host_, [&](Entity ship) {
    auto seen = std::ranges::find(player_ships_, EntityHandle(ship), &ShipSeen::ship);
    if (seen == player_ships_.end()) {
      player_ships_.push_back({ship, ship.getCallSign(), {}, {}, {}, false});
      seen = std::prev(player_ships_.end());
    }
    seen->present = true;
    flushShip(*seen, ship, out, now);
  });
  std::erase_if(player_ships_, [](const ShipSeen& seen) { return !seen.present; });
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
      out.push_back({now, transcript::Docking{seen.call_sign, Entity(seen.docked_with).getCallSign(), false}});
    }
    if (docked_with != EntityHandle()) {
      out.push_back({now, transcript::Docking{seen.call_sign, Entity(docked_with).getCallSign(), true}});
    }
    seen.docked_with = docked_with;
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
  const auto shown = [](const ConsoleWidget& widget) { return widget.kind != ConsoleWidget::Kind::Info; };
  const auto same = [](const ShipSeen::Widget& a, const ConsoleWidget& b) {
    return a.kind == b.kind && a.key == b.key && a.position == b.position && a.caption == b.caption;
  };
  // Most flushes find the very widgets of the last one, in the same order.
  std::size_t matched = 0;
  bool unchanged = true;
  for (const ConsoleWidget& item : items) {
    if (!shown(item)) continue;
    unchanged = matched < seen.widgets.size() && same(seen.widgets[matched], item);
    if (!unchanged) break;
    ++matched;
  }
  if (unchanged && matched == seen.widgets.size()) return;

  const auto event = [&](ConsoleWidget::Kind kind, const std::string& position, const std::string& caption,
                         bool appears) {
    const char* what = kind == ConsoleWidget::Kind::Button ? "button" : "message";
    out.push_back({now, transcript::Console{seen.call_sign, what, position, caption, appears}});
  };
  for (const ShipSeen::Widget& was : seen.widgets) {
    if (std::ranges::none_of(items, [&](const ConsoleWidget& item) { return same(was, item); })) {
      event(was.kind, was.position, was.caption, false);
    }
  }
  std::vector<ShipSeen::Widget> now_shown;
  for (const ConsoleWidget& item : items) {
    if (!shown(item)) continue;
    if (std::ranges::none_of(seen.widgets, [&](const ShipSeen::Widget& was) { return same(was, item); })) {
      event(item.kind, item.position, item.caption, true);
    }
    now_shown.push_back({item.kind, item.key, item.position, item.caption});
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
  std::vector<std::pair<std::uint64_t, transcript::Fate>> fates;
  for (const Fallen& fallen : fallen_player_ships_) fates.push_back({fallen.sequence, {fallen.ship, fallen.time}});
  forEachPlayerShip(host_, [&](Entity ship) {
    fates.push_back({ship.id().seq, {recordOf(ship), std::nullopt, ship.getHull(), ship.getHullMax()}});
  });
  std::sort(fates.begin(), fates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [sequence, fate] : fates) out.push_back({now, std::move(fate)});
}

}  // namespace tarnholm
