#include "host/host.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/components/all.h"
#include "host/console_widgets.h"
#include "host/format.h"
#include "host/log_colour.h"
#include "host/relations.h"
#include "host/ship_log_book.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {
constexpr std::uint64_t kScriptRngSalt = 0x9e3779b97f4a7c15ULL;

// The grid marks that tell factions apart. Factions are mostly made together, so that their
// entities' slots run in a row and each one gets a mark of its own.
constexpr std::uint32_t kFactionMarks = 16;
std::uint32_t factionChoice(EntityHandle faction) { return faction.id().index; }
std::uint32_t factionChoiceOf(const Faction& faction) { return factionChoice(faction.entity); }
}  // namespace

Host::Host(HostOptions options)
    : store_(this),
      rng_(options.seed),
      script_rng_(options.seed ^ kScriptRngSalt),
      hull_mark_(store_.markInGrid<Hull>()),
      faction_marks_(store_.markInGridByValue<Faction, &factionChoiceOf>(kFactionMarks)),
      storage_(options.storage_path.empty() ? defaultStoragePath() : std::string(options.storage_path),
               options.storage_path.empty() ? ScriptStorage::MissingFolders::made
                                            : ScriptStorage::MissingFolders::refused) {}

Host::~Host() = default;

void Host::tick(double delta) {
  game_.advance(delta);
  runTickSystems(*this, delta);
  // A snapshot: an update may start another script.
  const std::vector<ScriptEnvironment*> updated = updated_;
  for (ScriptEnvironment* env : updated) {
    if (!env->wantsNoMoreUpdates()) call(env, "update", [&] { env->update(delta); });
  }
  std::erase_if(updated_, [](const ScriptEnvironment* env) { return env->wantsNoMoreUpdates(); });
}

EntityHandle Host::createEntity() { return EntityHandle(&store_, store_.create()); }

void Host::destroy(EntityHandle entity) {
  if (!entity.isValid() || store_.isDying(entity.id())) return;
  store_.markDying(entity.id());
  if (hooks_.destroying) hooks_.destroying(entity);
  if (const auto* on_destroyed = entity.get<OnDestroyed>(); on_destroyed && on_destroyed->callback) {
    // Copy: the callback may change the component it lives in.
    const EntityCallback callback = on_destroyed->callback;
    call(currentEnvironment(), "on_destroyed", [&] { callback(entity); });
  }
  store_.release(entity.id());
}

const std::vector<EntityId>& Host::enemiesInRadiusFor(EntityHandle entity, double radius) {
  enemy_ids_.clear();
  const auto* transform = entity.get<Transform>();
  if (!transform) return enemy_ids_;
  const FactionRelations relations(entity);
  for (const EntityId id : store_.grid().query(transform->position(), radius)) {
    const EntityHandle other(&store_, id);
    if (other != entity && relations.isEnemy(other)) enemy_ids_.push_back(id);
  }
  return enemy_ids_;
}

SpatialGrid::Marks Host::enemyMarks(const FactionRelations& relations) const {
  SpatialGrid::Marks marks = 0;
  relations.forEachMaybeEnemyFaction([&](EntityHandle faction) {
    marks |= faction_marks_.of(factionChoice(faction));
  });
  return marks;
}

namespace {

// The shield segment (from 0) that faces `from`: the segments share the circle equally, clockwise
// from the one centred on the bow. Without a point, or with one at the ship's centre, the bow's.
std::size_t facingSegment(EntityHandle target, const std::optional<Vec2>& from, std::size_t count) {
  const auto* transform = target.get<Transform>();
  if (!from || !transform) return 0;
  const double dx = from->x - transform->position().x;
  const double dy = from->y - transform->position().y;
  if (dx == 0.0 && dy == 0.0) return 0;
  const double width = 360.0 / static_cast<double>(count);
  const double off_bow = std::atan2(dy, dx) * 180.0 / std::numbers::pi - transform->rotation;
  double from_segment_start = std::fmod(off_bow + width / 2.0, 360.0);
  if (from_segment_start < 0.0) from_segment_start += 360.0;
  // min: rounding can put a point just short of the bow at 360.
  return std::min(static_cast<std::size_t>(from_segment_start / width), count - 1);
}

void runDamageCallback(Host& host, std::string_view where, EntityPairCallback callback, EntityHandle target,
                       EntityHandle instigator) {
  if (callback) host.call(host.currentEnvironment(), where, [&] { callback(target, instigator); });
}

}  // namespace

void Host::applyDamageToEntity(EntityHandle target, double amount, DamageInfo info) {
  if (!(amount > 0.0)) return;
  auto* shields = target.get<Shields>();
  auto* hull = target.get<Hull>();
  double to_hull = amount;
  double to_shields = 0.0;
  bool shields_hit = false;
  if (shields && shields->active && !shields->segments.empty()) {
    ShieldSegment& segment = shields->segments[facingSegment(target, info.position, shields->segments.size())];
    if (segment.level > 0.0) {
      to_shields = std::min(segment.level, to_hull);
      segment.level -= to_shields;
      to_hull -= to_shields;
      shields_hit = true;
    }
  }
  if (equalsIgnoreCase(info.type, "emp")) to_hull = 0.0;
  const bool hull_hit = hull && to_hull > 0.0;
  if (hull_hit) hull->current = std::max(0.0, hull->current - to_hull);
  if (!shields_hit && !hull_hit) return;
  if (hooks_.damaged) hooks_.damaged(target, info.instigator, info.type, to_shields, hull_hit ? to_hull : 0.0);

  // Copies: a callback may replace itself, and no component pointer survives a callback.
  const EntityPairCallback on_shield_damage = shields_hit ? shields->settings->on_taking_damage : nullptr;
  const EntityPairCallback on_damage = hull ? hull->on_taking_damage : nullptr;
  runDamageCallback(*this, "on_taking_damage", on_shield_damage, target, info.instigator);
  runDamageCallback(*this, "on_taking_damage", on_damage, target, info.instigator);
  if (!hull_hit) return;

  // Read again: the callbacks may have repaired, protected or removed the target.
  hull = target.get<Hull>();
  if (!hull || hull->current > 0.0 || !hull->allow_destruction) return;
  runDamageCallback(*this, "on_destruction", hull->on_destruction, target, info.instigator);
  destroy(target);
}

void Host::addEntryToShipsLog(EntityHandle ship, std::string_view text, std::string_view colour) {
  if (!ship.has<ShipLog>()) return;
  ship.getOrCreate<ShipLogBook>()->entries.push_back(
      {game_.time(), std::string(text), std::string(colour), parseLogColour(colour).value_or(kDefaultLogColour)});
}

void Host::addEntryToShipsLog(EntityHandle ship, std::string_view text, Color colour) {
  if (!ship.has<ShipLog>()) return;
  const std::string written = "{" + numberText(colour.r) + ", " + numberText(colour.g) + ", " +
                              numberText(colour.b) + ", " + numberText(colour.a) + "}";
  ship.getOrCreate<ShipLogBook>()->entries.push_back({game_.time(), std::string(text), written, colour});
}

bool Host::pressCustomButton(EntityHandle ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  const ConsoleWidget* button = widgets ? widgets->find(key) : nullptr;
  if (!button || button->kind != ConsoleWidget::Kind::Button) return false;
  const auto callback = button->callback;  // the callback may remove or replace its own button
  if (callback) call(currentEnvironment(), "custom button", callback);
  return true;
}

bool Host::dismissCustomMessage(EntityHandle ship, std::string_view key) {
  auto* widgets = ship.get<ConsoleWidgets>();
  const ConsoleWidget* message = widgets ? widgets->find(key) : nullptr;
  if (!message || message->kind != ConsoleWidget::Kind::Message) return false;
  const auto callback = message->callback;
  // Gone before the callback runs, which may show a new message under the same key.
  widgets->remove(key);
  if (callback) call(currentEnvironment(), "custom message", callback);
  return true;
}

bool Host::pressGMFunction(std::string_view caption) {
  const auto callback = gm_.findFunction(caption);
  if (!callback) return false;
  call(currentEnvironment(), "GM button", callback);
  return true;
}

bool Host::clickGMMap(double x, double y) {
  const auto handler = gm_.clickHandler();  // a copy: the handler may clear itself
  if (!handler) return false;
  call(currentEnvironment(), "GM map click", [&] { handler(x, y); });
  return true;
}

EntityHandle Host::findFaction(std::string_view name) const {
  auto it = factions_.find(name);
  return it == factions_.end() ? EntityHandle() : it->second;
}

ScriptEnvironment* Host::currentEnvironment() const {
  if (!env_stack_.empty() && env_stack_.back() != nullptr) return env_stack_.back();
  return environments_.empty() ? nullptr : environments_.front();
}

void Host::addEnvironment(ScriptEnvironment& env) { environments_.push_back(&env); }

void Host::removeEnvironment(ScriptEnvironment& env) { std::erase(environments_, &env); }

void Host::reportError(std::string_view where, std::string_view message) {
  log_.write("ERROR: " + std::string(where) + ": " + std::string(message));
}

}  // namespace tarnholm
