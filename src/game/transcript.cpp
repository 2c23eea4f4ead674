#include "game/transcript.h"

#include <algorithm>
#include <cctype>

#include "api/object_kinds.h"
#include "core/component_id.h"
#include "host/host.h"
#include "host/ship_log_book.h"
#include "scenarios/scenario.h"

namespace tarnholm {

namespace {

bool isShipOrStation(Entity e) { return kind::isPlayerSpaceship(e) || kind::isCpuShip(e) || kind::isSpaceStation(e); }

// The text with each run of digits as one '#': two banners of one countdown have the same shape.
std::string shapeOf(std::string_view text) {
  std::string shape;
  for (const char c : text) {
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (!digit) {
      shape += c;
    } else if (shape.empty() || shape.back() != '#') {
      shape += '#';
    }
  }
  return shape;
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
  return {what, object.getCallSign(), object.getTypeName().value_or(""), object.getFaction().value_or(""),
          object.getSectorName()};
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
}

Transcript::~Transcript() { host_.hooks().destroying = nullptr; }

void Transcript::destroying(Entity object) {
  if (object.id().seq >= in_sight_below_ || !isShipOrStation(object)) return;
  const double now = host_.game().time();
  ObjectRecord record = recordOf(object);
  if (kind::isPlayerSpaceship(object)) fallen_player_ships_.push_back({object.id().seq, record, now});
  destroyed_.push_back({now, transcript::Destroyed{std::move(record)}});
}

void Transcript::flush(std::vector<TranscriptEvent>& out) {
  const double now = host_.game().time();
  in_sight_below_ = host_.store().nextSequence();
  std::move(destroyed_.begin(), destroyed_.end(), std::back_inserter(out));
  destroyed_.clear();

  const auto& lines = host_.log().lines();
  if (lines.size() < log_lines_) log_lines_ = 0;  // the log was cleared
  for (; log_lines_ < lines.size(); ++log_lines_) out.push_back({now, transcript::Log{lines[log_lines_]}});

  const auto& messages = host_.game().globalMessages();
  for (; messages_ < messages.size(); ++messages_) out.push_back({now, transcript::Message{messages[messages_].text}});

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

  if (const auto& winner = host_.game().winner(); winner && !victory_written_) {
    victory_written_ = true;
    out.push_back({now, transcript::Victory{*winner, crewsWin(*winner)}});
  }
}

void Transcript::flushBanner(std::vector<TranscriptEvent>& out, double now) {
  const std::string& banner = host_.game().banner();
  if (banner == banner_shown_) return;
  if (banner != banner_) {
    banner_ = banner;
    banner_reshaped_ = shapeOf(banner_) != shapeOf(banner_shown_);
  }
  if (!banner_reshaped_ && now - banner_shown_at_ < kBannerCountdownEvery) return;
  banner_shown_ = banner_;
  banner_shown_at_ = now;
  out.push_back({now, transcript::Banner{banner_shown_}});
}

void Transcript::flushGmButtons(std::vector<TranscriptEvent>& out, double now) {
  const auto& buttons = host_.gm().buttons();
  const bool same = std::equal(buttons.begin(), buttons.end(), gm_buttons_.begin(), gm_buttons_.end(),
                               [](const GmConsole::Button& button, const std::string& caption) {
                                 return button.caption == caption;
                               });
  if (same) return;
  gm_buttons_.clear();
  for (const auto& button : buttons) gm_buttons_.push_back(button.caption);
  out.push_back({now, transcript::GmButtons{gm_buttons_}});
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
