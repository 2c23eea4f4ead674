#include "game/game_session.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/component_id.h"
#include "game/game_setup.h"
#include "host/components/all.h"
#include "host/ship_log_book.h"
#include "host/systems/piloting.h"

namespace tarnholm {

GameSession::GameSession(SessionOptions options)
    : storage_path_(std::move(options.storage_path)),
      host_(std::make_unique<Host>(HostOptions{.seed = options.seed, .storage_path = storage_path_})),
      transcript_(*host_) {
  setUpGame(*host_);
}

Scenario* GameSession::start(std::string_view module, const ScenarioSettings& settings,
                             const ScenarioRegistry& scenarios) {
  scenario_ = startScenario(*host_, scenarios.get(module), settings);
  transcript_.flush(events_);
  return scenario_;
}

void GameSession::step() {
  steer();
  host_->tick(kStep);
  transcript_.flush(events_);
}

void GameSession::stepPaused() {
  host_->tick(0.0);
  transcript_.flush(events_);
}

void GameSession::run(double seconds) {
  const double end = time() + seconds;
  while (time() + kStep / 2 < end) step();
}

bool GameSession::runUntilVictory(double at_most) {
  return runWhile([this] { return !winner(); }, at_most);
}

bool GameSession::logged(std::string_view text) const {
  return std::ranges::any_of(log(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> GameSession::messages() const {
  std::vector<std::string> texts;
  for (const auto& message : host_->game().globalMessages()) texts.push_back(message.text);
  return texts;
}

std::vector<TranscriptEvent> GameSession::takeEvents() {
  transcript_.flush(events_);
  return std::exchange(events_, {});
}

void GameSession::note(TranscriptEvent::What what) {
  transcript_.flush(events_);
  events_.push_back({time(), std::move(what)});
}

void GameSession::noteFates() {
  transcript_.flush(events_);
  transcript_.appendFates(events_);
}

std::string GameSession::transcript() {
  transcript_.flush(events_);
  std::string text;
  for (const TranscriptEvent& event : events_) appendText(text, event);
  return text;
}

std::vector<std::string> GameSession::gmButtons() const {
  std::vector<std::string> captions;
  for (const auto& button : host_->gm().buttons()) captions.push_back(button.caption);
  return captions;
}

Entity GameSession::selectAt(Vec2 at) {
  const Entity picked = nearest(at, false);
  host_->gm().setSelection(picked.isValid() ? std::vector<Entity>{picked} : std::vector<Entity>{});
  return picked;
}

Entity GameSession::nearest(Vec2 at, bool with_body) {
  Entity nearest;
  double nearest_distance = 0.0;
  for (const Entity object : host_->getObjectsInRadius<Entity>(at.x, at.y, kPickRadius)) {
    if (with_body && !object.has<Physics>()) continue;
    const Vec2 position = object.getChecked<Transform>().position();
    const double d = std::hypot(position.x - at.x, position.y - at.y);
    if (!nearest.isValid() || d < nearest_distance) {
      nearest = object;
      nearest_distance = d;
    }
  }
  return nearest;
}

Entity GameSession::findByCallSign(std::string_view call_sign) {
  for (const std::uint32_t index : host_->store().withComponent(componentId<Callsign>())) {
    const Entity object = host_->handle(index);
    if (object.getChecked<Callsign>().callsign == call_sign) return object;
  }
  return {};
}

Entity GameSession::spawnPlayerShip(std::string_view template_name) {
  const auto data = host_->registries().findTemplate(template_name);
  if (!scenario_ || !data || data->type != "playership" || !scenario_->allowNewPlayerShips()) return {};
  Entity ship;
  host_->call(scenario_, "new player ship", [&] { ship = scenario_->spawnPlayerShipFunc(std::string(template_name))(); });
  transcript_.flush(events_);  // the ship appears with the crew's taking it
  return ship;
}

void GameSession::undock(Entity ship) {
  if (!ship.getDockedWith()) return;
  ship.commandUndock();
  step();
}

bool GameSession::dockAt(Entity ship, Entity station) {
  undock(ship);
  const Vec2 at = station.getPosition().value_or(Vec2{});
  ship.setPosition(at.x + station.getSize() + ship.getSize() + 200, at.y);
  dock(ship, station);
  return runWhile([&] { return !ship.isDocked(station); }, 60);
}

std::vector<std::string> GameSession::shipLog(Entity ship) {
  std::vector<std::string> texts;
  if (const auto* book = ship.get<ShipLogBook>()) {
    for (const auto& entry : book->entries) texts.push_back(entry.text);
  }
  return texts;
}

void GameSession::flyTo(Entity ship, Vec2 point) {
  std::erase_if(courses_, [&](const Course& c) { return c.ship == ship; });
  courses_.push_back({ship, point, {}, false});
}

void GameSession::flyTo(Entity ship, Entity target) {
  std::erase_if(courses_, [&](const Course& c) { return c.ship == ship; });
  courses_.push_back({ship, target.getPosition().value_or(Vec2{}), target, true});
}

void GameSession::dock(Entity ship, Entity target) {
  std::erase_if(courses_, [&](const Course& c) { return c.ship == ship; });
  courses_.push_back({ship, target.getPosition().value_or(Vec2{}), target, true, true});
}

bool GameSession::flying(Entity ship) const {
  return std::ranges::any_of(courses_, [&](const Course& c) { return c.ship == ship; });
}

void GameSession::cruiseAtWarp(Entity ship, int level) {
  std::erase_if(cruise_warps_, [&](const CruiseWarp& c) { return c.ship == ship || !c.ship.isValid(); });
  cruise_warps_.push_back({ship, std::clamp(level, 0, kMostWarp)});
  if (!flying(ship)) ship.commandWarp(0);
}

namespace {

// Where a followed course arrives: within `kArrival` of the hull of a ship or station, so that
// beams bear on it without circling it; halfway into anything else, so that the bodies touch, as
// a pickup needs.
double arrivalAt(Entity ship, Entity target) {
  const double touching = ship.getSize() + target.getSize();
  return target.has<Hull>() ? touching + GameSession::kArrival : touching / 2;
}

// Degrees off the heading within which the helm goes to warp: more, and it would fly an arc.
constexpr double kWarpAlignment = 5.0;

}  // namespace

int GameSession::warpFor(Entity ship, double remaining, double off) const {
  const auto cruise = std::ranges::find(cruise_warps_, ship, &CruiseWarp::ship);
  const auto* drive = ship.get<WarpDrive>();
  if (cruise == cruise_warps_.end() || !drive || std::abs(off) > kWarpAlignment) return 0;
  const double per_level = drive->speed_per_level * effectiveness(drive->system);
  if (!(per_level > 0.0)) return 0;
  // The drive drops a level a second, so from level w it covers less than w (w + 1) / 2 levels'
  // seconds before it rests.
  int level = cruise->level;
  while (level > 0 && per_level * level * (level + 1) / 2.0 > remaining) --level;
  return level;
}

void GameSession::steer() {
  std::erase_if(courses_, [this](Course& course) {
    const auto at = course.ship.getPosition();
    if (course.follows) {
      const auto target_at = course.target.getPosition();
      if (!target_at) {
        course.ship.commandImpulse(0);
        course.ship.commandWarp(0);
        return true;
      }
      course.point = *target_at;
    }
    if (!at) return true;
    const double dx = course.point.x - at->x;
    const double dy = course.point.y - at->y;
    const double heading = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    const double arrival = course.follows ? arrivalAt(course.ship, course.target) : kArrival;
    const double to_go = std::hypot(dx, dy);
    if (to_go <= arrival) {
      course.ship.commandImpulse(0);
      course.ship.commandWarp(0);
      if (!course.follows) return true;
      // Asked again on every tick until the docking begins: the target may refuse it for now.
      if (course.docks) {
        if (course.ship.getDockingState() != 0) return true;
        course.ship.commandDock(course.target);
      }
      course.ship.commandTargetRotation(heading);
      return false;
    }
    // Full ahead once the bow points near the heading; slower while it turns, or the ship would
    // circle a point closer than its turning circle.
    const double off = std::remainder(heading - course.ship.getRotation().value_or(heading), 360.0);
    course.ship.commandTargetRotation(heading);
    course.ship.commandImpulse(std::max(0.0, std::cos(off * std::numbers::pi / 180.0)));
    course.ship.commandWarp(warpFor(course.ship, to_go - arrival, off));
    return false;
  });
}

std::vector<std::string> GameSession::replies(Entity ship) const {
  std::vector<std::string> captions;
  if (const CommsPage* page = commsPage(ship)) {
    for (const CommsReply& reply : page->replies) captions.push_back(reply.caption);
  }
  return captions;
}

void GameSession::fire(Entity ship, Entity target) {
  ship.commandSetTarget(target);
  for (int tube = 0; tube < ship.getWeaponTubeCount(); ++tube) {
    if (ship.getWeaponTubeLoadType(tube)) ship.commandFireTubeAtTarget(tube, target);
  }
}

bool GameSession::loadTube(Entity ship, int tube, std::string_view missile_type) {
  ship.commandLoadTube(tube, missile_type);
  const auto loaded = [&] {
    const std::optional<std::string> type = ship.getWeaponTubeLoadType(tube);
    return type && equalsIgnoreCase(*type, missile_type);
  };
  runWhile([&] { return ship.isValid() && !loaded(); }, 60);
  return loaded();
}

}  // namespace tarnholm
