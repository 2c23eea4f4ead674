// The science database: entries form a tree by their parent reference. No list of children is
// kept, so every tree function walks all entries in creation order.
#include <algorithm>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {
namespace {

Entity newEntry(Host& host) {
  const Entity entry = host.createEntity();
  entry.getOrCreate<ScienceDatabaseRecord>();
  return entry;
}

std::vector<Entity> allEntries(Host& host) { return host.getEntitiesWithComponent<Entity>(ScienceDatabaseRecord::kName); }

// A parent that is gone counts as none, so its children move up to the top level.
bool isTopLevel(const ScienceDatabaseRecord& entry) { return !entry.parent.isValid(); }

}  // namespace

// ---- environment functions --------------------------------------------------------------------

Entity Environment::ScienceDatabase() { return newEntry(host()); }

std::optional<std::vector<Entity>> Environment::getScienceDatabases() {
  std::vector<Entity> top;
  for (const Entity entry : allEntries(host())) {
    if (isTopLevel(entry.getChecked<ScienceDatabaseRecord>())) top.push_back(entry);
  }
  if (top.empty()) return std::nullopt;
  return top;
}

std::optional<Entity> Environment::queryScienceDatabasePath(std::span<const std::string_view> path) {
  if (path.empty()) return std::nullopt;
  const std::vector<Entity> entries = allEntries(host());
  std::optional<Entity> current;
  for (const std::string_view name : path) {
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const Entity entry) {
      const auto& record = entry.getChecked<ScienceDatabaseRecord>();
      const bool placed = current ? record.parent == *current : isTopLevel(record);
      return placed && equalsIgnoreCase(record.name, name);
    });
    if (match == entries.end()) return std::nullopt;
    current = *match;
  }
  return current;
}

// ---- tree -------------------------------------------------------------------------------------

std::string Entity::getName() const {
  const auto* entry = get<ScienceDatabaseRecord>();
  return entry ? entry->name : std::string();
}

Entity Entity::getId() const { return *this; }

std::optional<Entity> Entity::getParentId() const {
  const auto* entry = get<ScienceDatabaseRecord>();
  if (!entry || isTopLevel(*entry)) return std::nullopt;
  return entry->parent;
}

std::optional<Entity> Entity::addEntry(std::string_view name) const {
  if (!has<ScienceDatabaseRecord>()) return std::nullopt;
  const Entity child = newEntry(host());
  auto* record = child.get<ScienceDatabaseRecord>();
  record->name = std::string(name);
  record->parent = *this;
  return child;
}

std::vector<Entity> Entity::getEntries() const {
  std::vector<Entity> children;
  if (!has<ScienceDatabaseRecord>()) return children;
  for (const Entity entry : allEntries(host())) {
    if (entry.getChecked<ScienceDatabaseRecord>().parent == *this) children.push_back(entry);
  }
  return children;
}

std::optional<Entity> Entity::getEntryByName(std::string_view name) const {
  for (const Entity child : getEntries()) {
    if (equalsIgnoreCase(child.getChecked<ScienceDatabaseRecord>().name, name)) return child;
  }
  return std::nullopt;
}

bool Entity::hasEntries() const { return !getEntries().empty(); }

// ---- key/value lines --------------------------------------------------------------------------

Entity Entity::addKeyValue(std::string_view key, std::string_view value) const {
  if (auto* entry = get<ScienceDatabaseRecord>()) entry->key_values.push_back({std::string(key), std::string(value)});
  return *this;
}

Entity Entity::setKeyValue(std::string_view key, std::string_view value) const {
  auto* entry = get<ScienceDatabaseRecord>();
  if (!entry) return *this;
  auto& lines = entry->key_values;
  const auto line = std::find_if(lines.begin(), lines.end(), [&](const KeyValue& kv) { return kv.key == key; });
  if (line == lines.end()) return addKeyValue(key, value);
  line->value = std::string(value);
  return *this;
}

std::string Entity::getKeyValue(std::string_view key) const {
  const auto* entry = get<ScienceDatabaseRecord>();
  if (!entry) return {};
  const auto& lines = entry->key_values;
  const auto line = std::find_if(lines.begin(), lines.end(), [&](const KeyValue& kv) { return kv.key == key; });
  return line == lines.end() ? std::string() : line->value;
}

std::map<std::string, std::string> Entity::getKeyValues() const {
  std::map<std::string, std::string> out;
  if (const auto* entry = get<ScienceDatabaseRecord>()) {
    for (const KeyValue& kv : entry->key_values) out.insert_or_assign(kv.key, kv.value);
  }
  return out;
}

Entity Entity::removeKey(std::string_view key) const {
  if (auto* entry = get<ScienceDatabaseRecord>()) {
    std::erase_if(entry->key_values, [&](const KeyValue& kv) { return kv.key == key; });
  }
  return *this;
}

// ---- description, image and model -------------------------------------------------------------

Entity Entity::setLongDescription(std::string_view text) const {
  if (auto* entry = get<ScienceDatabaseRecord>()) entry->description = std::string(text);
  return *this;
}

std::string Entity::getLongDescription() const {
  const auto* entry = get<ScienceDatabaseRecord>();
  return entry ? entry->description : std::string();
}

Entity Entity::setImage(std::string_view file) const {
  if (auto* entry = get<ScienceDatabaseRecord>()) entry->image = std::string(file);
  return *this;
}

std::string Entity::getImage() const {
  const auto* entry = get<ScienceDatabaseRecord>();
  return entry ? entry->image : std::string();
}

Entity Entity::setModelDataName(std::string_view model_name) const {
  if (!isValid()) return *this;
  // Replaced, not merged: a page shown with a second model keeps nothing of the first.
  remove<MeshRender>();
  const auto model = host().registries().findModel(model_name);
  if (const Patch<MeshRender>* mesh = model ? model->components.find<MeshRender>() : nullptr) assign(*mesh);
  return *this;
}

}  // namespace tarnholm
